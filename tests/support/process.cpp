/*
 * Runs a command as a child process and keeps what it prints in a file of its own temporary
 * folder, where `output` can read it even while the child runs. The exit code is stored once the
 * child has been waited for, so `Wait` and `Terminate` may be called repeatedly and in either
 * order.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/files.h"

namespace skarnwall {

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // These pointers lead into `command`, which must not change before the spawn. The null after
    // them ends the list.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (folder / "output").c_str(), O_WRONLY | O_CREAT,
                                     S_IRUSR | S_IWUSR);
    // This must follow the opening of standard output. Both streams then share one file position
    // and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A throwing constructor skips the destructor, so `Terminate` never signals id 0, which would
    // mean the caller's whole process group.
    if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
}

int Process::Wait() {
    if (!exitCode) {
        int status = 0;
        waitpid(id, &status, 0);
        // Exit code 3 gives 3, and death by SIGTERM gives -15.
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return *exitCode;
}

int Process::Terminate() {
    // A child already waited for gets no signal, because the system may have given its id to
    // another process.
    if (!exitCode) kill(id, SIGTERM);
    return Wait();
}

std::string Process::output() const {
    return files::Read(folder / "output");
}

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto end = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

}  // namespace skarnwall
