/*
 * Checks when the controller writes the profile and the results, how it treats odd stored values,
 * and how alerts queue and run their actions. Expectations about saving decode the files in the
 * data folder instead of looking at memory, so they see only what has really been written. Several
 * tests stop game time, which shows that delayed saves and alerts do not depend on it.
 */
#include "core/play_controler.h"

#include "core/alert_controler.h"
#include "core/localization_manager.h"
#include "core/save/save_codec.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace skarnwall {
namespace {

class PlayControlerTest : public GameTest {
protected:
    PlayControler& Boot() {
        Start();
        driver().RunFrames(1);
        return *PlayControler::Instance();
    }

    std::filesystem::path profileFile() const { return dataFolder() / "system-data.dat"; }
    SystemData savedProfile() const { return DecodeProfile(files::Read(profileFile())); }
    ResultData savedResults() const { return DecodeResults(files::Read(dataFolder() / "result-data.dat")); }
};

TEST_F(PlayControlerTest, TheEndOfALevelIsSavedAndALossLeavesTheProfileAlone) {
    PlayControler& controller = Boot();
    controller.systemData.medal = 5;
    controller.LossLevel(0, 0, {.tankDestroyCount = 2});
    EXPECT_EQ(savedResults().resultLevels.at(0).tankDestroyCount, 2);
    // The medals were changed in memory only, so the 0 on disk shows that a loss writes the
    // results and not the profile.
    EXPECT_EQ(savedProfile().medal, 0);

    controller.SuccessLevel(0, 0, {});
    EXPECT_TRUE(savedResults().resultLevels.at(0).isWin);
    EXPECT_EQ(savedProfile().ruby, 10);
    EXPECT_EQ(savedProfile().levelIndex, 1);
}

TEST_F(PlayControlerTest, AStrayFrontierAndAnUnknownLocaleDoNoHarm) {
    SystemData profile = NewPlayerProfile("en");
    profile.mapIndex = 99;
    profile.levelIndex = 99;
    profile.setting.locale = "xx";
    files::WriteAtomically(profileFile(), EncodeProfile(profile));
    PlayControler& controller = Boot();
    // Clamped to the last level of the last of the four shipped maps.
    EXPECT_EQ(controller.systemData.mapIndex, 3);
    EXPECT_EQ(controller.systemData.levelIndex, 11);

    LocalizationManager& texts = *LocalizationManager::Instance();
    int refreshes = 0;
    texts.onLanguageChanged.Connect([&] { ++refreshes; });
    // An unknown locale is ignored without a signal, so the one refresh comes from the change to
    // "en".
    texts.ChangeLanguage("xx");
    texts.ChangeLanguage("en");
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(texts.GetText("free"), "Free");
}

TEST_F(PlayControlerTest, ARunOfChangesIsSavedWhenItPausesOrTheGameEnds) {
    PlayControler& controller = Boot();
    engine().clock.timeScale = 0;
    for (int change = 1; change <= 200; ++change) {
        controller.systemData.ruby = change;
        controller.SaveProfileSoon();
        driver().RunFrames(1);
    }
    // Every change puts the save off again, so none of the 200 has reached the disk while they
    // keep coming.
    EXPECT_EQ(savedProfile().ruby, 0);
    driver().Wait(0.5f);
    EXPECT_EQ(savedProfile().ruby, 200);

    controller.systemData.ruby = 201;
    controller.SaveProfileSoon();
    // No pause has passed since the last change, so ending the game has to write it.
    Stop();
    EXPECT_EQ(savedProfile().ruby, 201);
}

TEST_F(PlayControlerTest, AFailedSaveIsToldWithoutDisplacingAnotherAlert) {
    PlayControler& controller = Boot();
    engine().clock.timeScale = 0;
    int presses = 0;
    AlertControler::Instance()->Init(
        "First", "", [&] { ++presses; }, "Go");
    // A folder under the temporary file's name makes the write fail.
    std::filesystem::create_directory(profileFile().string() + ".tmp");
    EXPECT_FALSE(controller.SaveProfile());
    driver().RunScript("wait 1\nexpect alertTitle First\ntap btnAlert\nuntil alertTitle Progress not saved");
    driver().RunScript("tap btnAlert\nwait 1");
    // The second tap answered the alert about the save, and must not run the first alert's action
    // again.
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(driver().visible("btnAlert"));
}

TEST_F(PlayControlerTest, AnAlertRunsItsActionOnceAndKeepsTheLastCaption) {
    Boot();
    engine().clock.timeScale = 0;
    AlertControler& alert = *AlertControler::Instance();
    int presses = 0;
    // The action opens another alert from within the press, which must survive the closing of the
    // first. The second gives no caption, so the button keeps "Go".
    alert.Init(
        "First", "", [&] { alert.Init("Second", "", [&] { ++presses; }); }, "Go");
    driver().RunScript("tap btnAlert\nuntil alertTitle Second\nexpect btnAlert Go\ntap btnAlert");
    EXPECT_FALSE(driver().usable("btnAlert"));
    // Hiding an alert that has already been answered must not run its action again.
    alert.Hide();
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace skarnwall
