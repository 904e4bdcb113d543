// The shell scripts of tools/, on a bare machine: a PATH of only the commands that a case gives them.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/files.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace skarnwall {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// Where the test's own PATH finds a command; empty when it finds none.
fs::path Which(const std::string& command) {
    // `getenv` gives null when PATH is unset, and a string must not be built from null.
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    // Folders are tried in PATH order and the first match wins, as in a shell.
    for (std::string folder; std::getline(folders, folder, ':');) {
        fs::path candidate = fs::path(folder) / command;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

/// A machine with nothing installed but the commands it is given, and a copy of the scripts in `tree()`.
class BareMachine {
public:
    // Copies the scripts into the tree, then links the basic commands and those of the case into
    // `bin`. A command that is neither linked here nor stood in for later does not exist for the
    // scripts.
    explicit BareMachine(std::initializer_list<const char*> commands) {
        // Makes `tree` and `tools` at once; `copy_file` would fail without the folder it copies
        // into.
        fs::create_directories(tree() / "tools");
        for (const char* script : {"tools/tidy", "tools/install-packages", "packages.txt"})
            fs::copy_file(fs::path(SKARNWALL_SOURCE_DIR) / script, tree() / script);
        fs::create_directory(bin);
        for (const char* command : {"bash", "cat", "dirname", "grep", "nproc", "readlink", "realpath"})
            Install(command);
        for (const char* command : commands) Install(command);
    }

    const fs::path& tree() const { return treeFolder; }

    /// A stand-in command that adds its arguments, a line each, to what `Calls` returns, then runs `body`.
    void StandIn(const std::string& command, std::string_view body = "") const {
        // The log is appended to, so calls add up over several runs. A call of `apt-get install -y
        // xvfb` leaves "install\n-y\nxvfb\n". The exit code is that of `body`, or of the `printf`
        // when `body` is empty.
        files::WriteAtomically(bin / command, fmt::format("#!/bin/sh\nprintf '%s\\n' \"$@\" >>'{}'\n{}\n",
                                                          (folder / (command + ".calls")).string(), body));
        // The shell can start the file only once it has the execute permission.
        fs::permissions(bin / command, fs::perms::owner_all);
    }
    std::string Calls(const std::string& command) const {
        // The log lies beside `bin` and not in it, so it never shows up on the PATH.
        const fs::path calls = folder / (command + ".calls");
        // No log means that the command was never called. A call without arguments still leaves
        // one empty line, so the two can be told apart.
        return files::Exists(calls) ? files::Read(calls) : "";
    }
    void Uninstall(const std::string& command) const { fs::remove(bin / command); }

    /// Runs in `tree()` with that PATH alone; returns the exit code and the output.
    std::pair<int, std::string> Run(const std::vector<std::string>& command) const {
        // `-i` drops the inherited environment and `-C` sets the working folder. HOME points into
        // the temporary folder, so the user's own settings, such as those of git, have no effect.
        std::vector<std::string> line{
            "env", "-i", "-C", treeFolder, "PATH=" + bin.string(), "HOME=" + folder.path.string()};
        line.insert(line.end(), command.begin(), command.end());
        Process process(line);
        const int code = process.Wait();
        return {code, process.output()};
    }

private:
    void Install(const std::string& command) const {
        const fs::path real = Which(command);
        // A failed ASSERT leaves only this function: the constructor goes on and the test is
        // marked as failed, with the name of the command.
        ASSERT_FALSE(real.empty()) << command;
        fs::create_symlink(real, bin / command);
    }

    // Must stay the first member, since `bin` and `treeFolder` are built from it and members are
    // initialised in the order of their declaration.
    TempFolder folder;
    const fs::path bin = folder / "bin";
    // Real, as the scripts see it.
    const fs::path treeFolder = fs::canonical(folder.path) / "tree";
};

// Every package is there but xvfb, which only ./check needs.
constexpr const char* kXvfbMissing = R"([ "$4" = xvfb ] && exit 1; printf 'installed ')";

TEST(InstallPackages, WithoutRootOrSudoSaysWhatToRunAsRoot) {
    const BareMachine machine({});
    machine.StandIn("dpkg-query", kXvfbMissing);
    // Present but expected to stay unused, so that its empty log proves that nothing was
    // installed.
    machine.StandIn("apt-get");
    // Any user id but 0 is an ordinary user, and this machine has no `sudo` either.
    machine.StandIn("id", "echo 1000");

    const auto [code, output] = machine.Run({"tools/install-packages", "check"});
    EXPECT_NE(code, 0);
    EXPECT_THAT(output, HasSubstr("missing: xvfb\n"));
    EXPECT_THAT(output, HasSubstr("needs root, or sudo"));
    EXPECT_THAT(output, HasSubstr("As root, run:\n    apt-get update && apt-get install -y "
                                  "--no-install-recommends xvfb\n"));
    // A shell reports a missing command with these words, so this shows that the script did not
    // stumble over one on the bare PATH.
    EXPECT_THAT(output, Not(HasSubstr("not found")));
    EXPECT_THAT(output, Not(HasSubstr("could not be refreshed")));
    EXPECT_EQ(machine.Calls("apt-get"), "");
}

// Both `apt-get` and `sudo` exist in both rounds, so only the user id that `id` prints can decide
// which one is called.
TEST(InstallPackages, GoesThroughSudoOnlyForAnOrdinaryUser) {
    for (const bool root : {true, false}) {
        SCOPED_TRACE(root);
        const BareMachine machine({"env"});
        machine.StandIn("dpkg-query", kXvfbMissing);
        machine.StandIn("apt-get");
        machine.StandIn("sudo");
        machine.StandIn("id", root ? "echo 0" : "echo 1000");

        EXPECT_EQ(machine.Run({"tools/install-packages", "check"}).first, 0);
        EXPECT_THAT(machine.Calls(root ? "apt-get" : "sudo"),
                    HasSubstr("install\n-y\n--no-install-recommends\nxvfb\n"));
        EXPECT_EQ(machine.Calls(root ? "sudo" : "apt-get"), "");
    }
}

TEST(Tidy, TidiesTheWholeTreeWhereGitCannotTellWhatChanged) {
    // The machines below link the real git, even for the row that ends up without it, because the
    // commits are made with it first.
    if (Which("git").empty()) GTEST_SKIP() << "no git";
    struct Case {
        // Whether git is still there when `tidy` runs.
        bool git;
        int commits;  // Of a clone made in the tree; none is no clone.
        // What `tidy` gives as its reason for taking the whole tree; empty when it should narrow
        // its work to the changed file.
        std::string reason;
    };
    const Case cases[] = {
        {false, 2, "git is not installed"},
        {true, 0, "is not a git clone"},
        {true, 1, "there is no earlier commit to compare with"},
        // What changed is known, and only that is tidied.
        {true, 2, ""},
    };
    for (const auto& [git, commits, reason] : cases) {
        SCOPED_TRACE(reason);
        const BareMachine machine({"env", "git"});
        // Reports each package that is asked about as installed.
        machine.StandIn("dpkg-query", "printf 'installed '");
        machine.StandIn("cmake");
        machine.StandIn("run-clang-tidy-14");
        if (commits > 0) {
            ASSERT_EQ(machine.Run({"git", "init", "-q"}).first, 0);
        }
        for (int commit = 1; commit <= commits; ++commit) {
            // The number makes each version differ. With the same text twice, the second commit
            // would have nothing to record and git would fail.
            files::WriteAtomically(machine.tree() / "src/a.cpp", fmt::format("int a = {};\n", commit));
            // The first commit also takes in the copied scripts, so the second one changes
            // `src/a.cpp` alone, which is the one file that the narrow filter names.
            ASSERT_EQ(machine.Run({"git", "add", "-A"}).first, 0);
            // The identity is passed on the command line because HOME holds no git settings to
            // take it from.
            ASSERT_EQ(
                machine.Run({"git", "-c", "user.name=A", "-c", "user.email=a@a", "commit", "-qm", "A"}).first,
                0);
        }
        // Only now, after the commits: the first row needs a tree with history but no git to read
        // it.
        if (!git) machine.Uninstall("git");

        const auto [code, output] = machine.Run({"tools/tidy", "--changed"});
        EXPECT_EQ(code, 0) << output;
        const std::string tree = machine.tree().string();
        const std::string filter = reason.empty() ? fmt::format("^{}/src/a.cpp$", tree)
                                                  : fmt::format("^{}/(src|tools|tests)/", tree);
        // The log has one argument a line, so the line breaks on both sides prove that the filter
        // is a whole argument and not part of a longer one.
        EXPECT_THAT(machine.Calls("run-clang-tidy-14"), HasSubstr("\n" + filter + "\n"));
        if (reason.empty())
            EXPECT_THAT(output, Not(HasSubstr("whole tree")));
        else
            EXPECT_THAT(output, HasSubstr(reason + ", so what changed is unknown; tidying the whole tree"));
    }
}

// Git is present but fails with a message on its error output. `tidy` has to quote that message,
// fall back to the whole tree and still succeed.
TEST(Tidy, SaysWhyGitRefusesToReadTheTree) {
    const BareMachine machine({"env"});
    machine.StandIn("dpkg-query", "printf 'installed '");
    machine.StandIn("cmake");
    machine.StandIn("run-clang-tidy-14");
    machine.StandIn("git", "echo 'fatal: detected dubious ownership in repository' >&2; exit 128");
    const auto [code, output] = machine.Run({"tools/tidy", "--changed"});
    EXPECT_EQ(code, 0) << output;
    EXPECT_THAT(output, HasSubstr("git cannot read"));
    EXPECT_THAT(output,
                HasSubstr("(fatal: detected dubious ownership in repository), so what changed is unknown; "
                          "tidying the whole tree"));
}

}  // namespace
}  // namespace skarnwall
