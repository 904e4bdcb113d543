// Another program, run by a test.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace skarnwall {

/// One that still runs at the end is terminated.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { Terminate(); }

    /// Both return the exit code, or minus the number of the signal that killed it.
    int Wait();
    int Terminate();
    /// Standard output and standard error so far.
    std::string output() const;

private:
    TempFolder folder;
    pid_t id = 0;
    std::optional<int> exitCode;
};

/// Asks again and again, in real time. False when it has not come true after a generous while.
bool Eventually(const std::function<bool()>& condition);

}  // namespace skarnwall
