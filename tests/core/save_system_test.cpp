/*
 * Runs SaveSystem on a temporary folder and checks what it returns, which files it leaves and
 * which troubles it reports. Profiles are told apart by a version number, so a test can say which
 * save a file or backup holds. Failures come from three sides: damaged file contents, a file size
 * limit that makes writes fail, and a child process killed in the middle of saving.
 */
#include "core/save/save_system.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "core/save/save_codec.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace skarnwall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A profile that loading leaves as it is, and whose first and last bytes both depend on `version`.
SystemData Profile(int version) {
    SystemData profile = NewPlayerProfile("en");
    profile.levelIndex = 3;
    // Doubles as the version that the kill test reads back from the profile it finds.
    profile.ruby = version;
    profile.setting.locale = std::to_string(version);
    return profile;
}

/// While it lives, no file of this process can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // The hard limit stays as it was, since an unprivileged process could not raise it again
        // and the destructor has to undo this.
        const rlimit tiny{100, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        // The limit goes first and the handler second, so the signal is never deadly while the
        // limit is low.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // Writing past the limit raises SIGXFSZ, which ends the process by default; ignored, it lets
    // the write fail with an error instead. Member initializers run before the constructor body,
    // so this is in place before the limit drops.
    sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};

class SaveSystemTest : public testing::Test {
protected:
    TempFolder folder;
    std::vector<SaveTrouble> troubles;
    // Declared last, because it is built from folder and its callback fills troubles.
    SaveSystem saves{folder / "data", "vi", [this](SaveTrouble trouble) { troubles.push_back(trouble); }};

    std::string Beside(const char* suffix) const { return saves.filePath.string() + suffix; }
};

TEST_F(SaveSystemTest, AFirstStartWritesBothFilesWithUnadjustedDefaults) {
    const SystemData profile = saves.LoadBinary();
    EXPECT_EQ(profile.levelIndex, 0);
    EXPECT_EQ(profile.setting.locale, "vi");
    EXPECT_EQ(DecodeProfile(files::Read(folder / "data/system-data.dat")), profile);
    EXPECT_THAT(saves.LoadResultBinary().resultLevels, IsEmpty());
    EXPECT_EQ(DecodeResults(files::Read(folder / "data/result-data.dat")), ResultData{});
    // A missing file is a first start and no trouble.
    EXPECT_THAT(troubles, IsEmpty());
}

TEST_F(SaveSystemTest, LoadingAdjustsTheProfileButNotItsFile) {
    // The frontier and the reload limits stay as stored, at the first and the eleventh level too.
    for (const int stored : {0, 1, 10, 11}) {
        SystemData profile = Profile(1);
        profile.levelIndex = stored;
        profile.initBalance = stored;
        profile.antiAir(5).maxDelay = 2;
        profile.setting.sound = 40;
        saves.SaveBinary(profile);

        const SystemData adjusted = saves.LoadBinary();
        EXPECT_EQ(adjusted.levelIndex, stored);
        EXPECT_EQ(adjusted.antiAir(5).maxDelay, 2);
        // Only a balance of 0 is adjusted, to 3; 1, 10 and 11 stay.
        EXPECT_EQ(adjusted.initBalance, stored == 0 ? 3 : stored);
        EXPECT_EQ(adjusted.setting.sound, 1);
        EXPECT_EQ(DecodeProfile(files::Read(saves.filePath)), profile);
    }
}

TEST_F(SaveSystemTest, AnUnreadableFileIsSetAsideAndTheBackupOrElseTheDefaultsTakeItsPlace) {
    saves.SaveBinary(Profile(1));
    // The second save turns the first into the backup, which is what the damaged file is replaced
    // by below.
    saves.SaveBinary(Profile(2));
    files::WriteAtomically(saves.filePath, "first damage");
    EXPECT_EQ(saves.LoadBinary(), Profile(1));
    // The first load also repaired the file, so this one reads it normally and reports nothing
    // more.
    EXPECT_EQ(saves.LoadBinary(), Profile(1));
    EXPECT_EQ(files::Read(Beside(".bak")), EncodeProfile(Profile(1)));
    EXPECT_THAT(troubles, ElementsAre(SaveTrouble::RestoredFromBackup));

    files::WriteAtomically(saves.filePath, "second damage");
    files::WriteAtomically(Beside(".bak"), "damaged backup");
    EXPECT_EQ(saves.LoadBinary(), NewPlayerProfile("vi"));
    saves.SaveBinary(Profile(3));
    EXPECT_THAT(troubles, ElementsAre(SaveTrouble::RestoredFromBackup, SaveTrouble::ResetToDefaults));
    // The numbers count up for each file, so later damage does not overwrite what was set aside
    // earlier.
    EXPECT_EQ(files::Read(Beside(".unreadable-1")), "first damage");
    EXPECT_EQ(files::Read(Beside(".unreadable-2")), "second damage");
    EXPECT_EQ(files::Read(Beside(".bak.unreadable-1")), "damaged backup");
}

TEST_F(SaveSystemTest, AFailedSaveIsReportedAndLeavesTheOldFileWhole) {
    saves.SaveBinary(Profile(1));
    // The temporary FullDisk lives to the end of the full expression, so the limit covers the save
    // and is lifted before the checks that follow.
    EXPECT_FALSE((FullDisk(), saves.SaveBinary(Profile(2))));
    EXPECT_THAT(troubles, ElementsAre(SaveTrouble::WriteFailed));
    EXPECT_FALSE(files::Exists(Beside(".tmp")));
    EXPECT_EQ(saves.LoadBinary(), Profile(1));
}

TEST_F(SaveSystemTest, DamageThatCannotBeSetAsideAtOnceNeverBecomesTheBackup) {
    saves.SaveBinary(Profile(1));
    saves.SaveBinary(Profile(2));
    files::WriteAtomically(saves.filePath, "damage");
    EXPECT_EQ((FullDisk(), saves.LoadBinary()), Profile(1));
    // This save finds the damage still in place and has to set it aside first; treating it as the
    // previous save would put it over the good backup.
    EXPECT_TRUE(saves.SaveBinary(Profile(3)));
    EXPECT_EQ(files::Read(Beside(".unreadable-1")), "damage");
    EXPECT_EQ(files::Read(Beside(".bak")), EncodeProfile(Profile(1)));
}

TEST_F(SaveSystemTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewProfile) {
    std::mt19937 random(1);
    int version = 0;
    saves.SaveBinary(Profile(version));
    for (int round = 0; round < 60; ++round) {
        // The child tells of each finished save by one byte.
        int finished[2];
        ASSERT_EQ(pipe(finished), 0);
        // The child counts up its own copy of version; the parent has to work out the number from
        // the bytes in the pipe.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            while (saves.SaveBinary(Profile(++version)) && write(finished[1], "+", 1) == 1) continue;
            // Reached only when a save or a write fails. It ends the child at once, so the child
            // never goes on with the tests.
            _exit(1);
        }
        // With this end left open, the reading loop below would never see the end of the pipe and
        // would hang.
        close(finished[1]);
        char mark = 0;
        // Waits for one finished save, so a backup exists by the time of the kill.
        EXPECT_EQ(read(finished[0], &mark, 1), 1);
        usleep(random() % 5000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // The first step counts the byte read before the kill, the others those still in the pipe:
        // three bytes in all raise version by 3.
        for (++version; read(finished[0], &mark, 1) == 1;) ++version;
        close(finished[0]);

        ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed over what an earlier kill left behind";
        const SystemData found = saves.LoadBinary();
        // The kill can fall between a finished save and its byte, so one version more than counted
        // is right too.
        ASSERT_THAT(found, testing::AnyOf(Profile(version), Profile(version + 1)));
        ASSERT_NO_THROW(DecodeProfile(files::Read(Beside(".bak"))));
        // The next child goes on from what is really on the disk.
        version = found.ruby;
    }
    EXPECT_THAT(troubles, IsEmpty());
}

}  // namespace
}  // namespace skarnwall
