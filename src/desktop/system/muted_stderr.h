// Silences standard error for a scope. System libraries print pages about a device that is merely absent,
// where the game has one line to say.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace skarnwall {

class MutedStderr {
public:
    MutedStderr() : original(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (original >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~MutedStderr() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    int original;
};

}  // namespace skarnwall
