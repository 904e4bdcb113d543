/*
 * Boots the game against loopback servers that deliver the shipped content or a chosen fault, and
 * checks what is downloaded, cached, retried and reported. A test prepares the data folder and the
 * settings first, because both are read while the game starts, then taps through the alerts until
 * the menu appears or an error is shown. A complete boot is judged by the cached files, which must
 * equal the shipped ones byte for byte, and by the fill of the pools. Warnings are collected from
 * the log, so tests can count failed attempts.
 */
#include <gmock/gmock.h>

#include "core/localization_manager.h"
#include "core/play_controler.h"
#include "core/scene_names.h"
#include "desktop/system/locations.h"
#include "platform/files.h"
#include "platform/log.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace skarnwall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The path must begin with a slash, as it is joined on without one.
std::string Shipped(const std::string& path) {
    return files::Read(FindAssetFolder() + "/content" + path);
}

/// Serves the shipped content, except for the paths that it is told to get wrong.
class ContentServer {
public:
    // Stall and CutShort both break off after half the body and differ in the flag passed to
    // BreakOff. Garbage arrives as a successful answer, so the status does not give it away and
    // the content has to be examined.
    enum class Fault { NotFound, Stall, CutShort, Garbage };

    ContentServer() {
        server.Get("/.*", [this](const httplib::Request& request, httplib::Response& answer) {
            Answer(request.path, answer);
        });
        url = server.Listen();
    }

    void SetFaults(std::map<std::string, Fault> byPath) {
        // Requests are answered on the server's own threads while the test changes the faults, so
        // both sides take the lock.
        const std::scoped_lock lock(mutex);
        faults = std::move(byPath);
    }

    std::string url;
    std::atomic<int> requests = 0;

private:
    void Answer(const std::string& path, httplib::Response& answer) {
        const std::scoped_lock lock(mutex);
        ++requests;
        const std::string body = Shipped(path);
        if (!faults.contains(path)) return answer.set_content(body, "application/octet-stream");
        switch (faults[path]) {
            case Fault::NotFound: answer.status = 404; break;
            case Fault::Garbage:
                answer.set_content("<html>Sign in to use this network</html>", "text/html");
                break;
            default: server.BreakOff(answer, body, body.size() / 2, faults[path] == Fault::Stall);
        }
    }

    std::mutex mutex;
    std::map<std::string, Fault> faults;
    // Declared last and so destroyed first, while the mutex and the faults that its handler uses
    // still exist.
    LoopbackServer server;
};

using enum ContentServer::Fault;

class BootTest : public GameTest {
protected:
    static PlayControler& controller() { return *PlayControler::Instance(); }

    // The tap accepts the download prompt; nothing is fetched before it.
    void StartDownloading(const std::string& contentUrl, const std::string& mirrorUrl) {
        UseSettings(fmt::format(R"({{"contentUrl": "{}", "mirrorUrl": "{}"}})", contentUrl, mirrorUrl));
        Start();
        driver().Tap("btnAlert");
    }

    void ExpectCompleteBoot() {
        driver().Until([this] { return engine().world.isLoaded(kMenuScene); }, "the menu");
        driver().RunFrames(1);
        EXPECT_FALSE(engine().world.find("PreloadUI") || engine().world.find("PreloadCamera"));
        EXPECT_FALSE(engine().clock.unpaced);
        EXPECT_TRUE(controller().musicClip);
        // Compared inside EXPECT_TRUE so that a mismatch does not print whole binary files.
        EXPECT_TRUE(files::Read(dataFolder() / "music.mp3") == Shipped(kMusicPath));
        for (int number = 1; number <= PlayControler::kBackgroundCount; ++number) {
            const std::string path = BackgroundPath(number);
            EXPECT_TRUE(controller().GetSpriteBackground(number)) << path;
            EXPECT_TRUE(files::Read(dataFolder() / GetFileNameFromUrl(path)) == Shipped(path)) << path;
        }
        EXPECT_EQ(controller().pool(PoolKind::AttackMissile).idleCount(), 30u);
        EXPECT_EQ(controller().pool(PoolKind::AttackTargetEffect).idleCount(), 5u);
    }

    std::vector<std::string> warnings;
    // Declared after the warnings it fills, so that it is gone before they are.
    log::Listener listener{[this](log::Level level, std::string_view line) {
        if (level == log::Level::Warning) warnings.emplace_back(line);
    }};
};

TEST_F(BootTest, AFirstStartAsksBeforeItFetchesAndASecondDoesNot) {
    Start();
    driver().Wait(0.9f);
    EXPECT_FALSE(driver().visible("btnAlert"));
    driver().RunScript("until btnAlert Download\nwait 5");
    // Five seconds after the prompt appeared there is still no file: the download really waits for
    // the tap.
    EXPECT_FALSE(files::Exists(dataFolder() / "music.mp3"));
    driver().RunScript("tap btnAlert\nuntil loadImageText");
    ExpectCompleteBoot();

    Restart();
    driver().Until("loadnoDataText");
    ExpectCompleteBoot();
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(BootTest, TheMirrorStandsInForAServerThatIsDown) {
    const ContentServer mirror;
    // The temporary server is destroyed at the end of this statement, which leaves an address
    // where nobody answers.
    const std::string down = ContentServer().url;
    StartDownloading(down, mirror.url);
    ExpectCompleteBoot();
    // One for the music and one for each of the eight pictures.
    ASSERT_EQ(warnings.size(), 9u);
    EXPECT_THAT(warnings[0], StartsWith("Download fail: " + down + "/audio/music.mp3 | "));
    EXPECT_EQ(warnings[1], "Fail: " + down + "/images/vardelbg1.jpg");
}

TEST_F(BootTest, ABrokenAnswerFallsBackToTheMirror) {
    ContentServer server;
    const ContentServer mirror;
    server.SetFaults({{kMusicPath, CutShort},
                      {BackgroundPath(1), NotFound},
                      {BackgroundPath(2), Garbage},
                      {BackgroundPath(3), CutShort}});
    StartDownloading(server.url, mirror.url);
    ExpectCompleteBoot();
    // One request for each of the four faults; whatever the first server delivered properly is not
    // fetched again.
    EXPECT_EQ(mirror.requests, 4);
}

TEST_F(BootTest, AStalledDownloadTimesOutAtBothAddresses) {
    ContentServer server;
    server.SetFaults({{BackgroundPath(8), Stall}});
    // Everything is cached except picture 8, so that is the one download and the two warnings are
    // its two attempts.
    CacheContent();
    files::Remove(dataFolder() / "vardelbg8.jpg");
    StartDownloading(server.url, server.url);
    // Shortened so that the stall is given up quickly. The controller exists only once the game
    // has started, so this cannot be set earlier.
    controller().content.imageTimeout = 0.2f;
    driver().Until("alertContent", ".../images/vardelbg8.jpg");
    EXPECT_THAT(warnings, ElementsAre(StartsWith("Fail: "), StartsWith("Fail: ")));
    EXPECT_FALSE(files::Exists(dataFolder() / "vardelbg8.jpg"));
}

TEST_F(BootTest, RetriesCacheNothingBrokenAndFillThePoolsOnce) {
    ContentServer server;
    const auto expectError = [this](std::string_view text) {
        driver().Until("alertContent", text);
        driver().Expect("btnAlert", "Try again");
    };
    server.SetFaults({{kMusicPath, CutShort}});
    StartDownloading(server.url, server.url);
    expectError("/audio/music.mp3");
    EXPECT_FALSE(files::Exists(dataFolder() / "music.mp3"));

    server.SetFaults({{BackgroundPath(3), Garbage}});
    driver().Tap("btnAlert");
    expectError(".../images/vardelbg3.jpg");
    EXPECT_FALSE(files::Exists(dataFolder() / "vardelbg3.jpg"));
    // 533 objects and two pictures, of 533 + 5 x (4 maps + 8 pictures).
    driver().Expect("progressText", "91%");
    // The bar grows by 18 units for each percent shown.
    EXPECT_EQ(driver().find("progress")->Get<RectTransform>().sizeDelta.x, 91 * 18);

    // The music fails during a retry that skips the pools.
    files::Remove(dataFolder() / "music.mp3");
    server.SetFaults({{kMusicPath, Garbage}});
    driver().Tap("btnAlert");
    expectError("/audio/music.mp3");
    server.SetFaults({});
    driver().Tap("btnAlert");
    // The exact idle counts checked in here would be exceeded if a retry had filled the pools
    // again.
    ExpectCompleteBoot();
}

TEST_F(BootTest, ACachedFileThatDoesNotDecodeIsFetchedAgain) {
    CacheContent();
    // Both files exist, one empty and one cut to 5000 bytes, so finding them is not enough; they
    // have to be decoded. No alert is tapped, so the repair must go ahead without asking.
    files::WriteAtomically(dataFolder() / "music.mp3", "");
    files::WriteAtomically(dataFolder() / "vardelbg8.jpg", Shipped(BackgroundPath(8)).substr(0, 5000));
    Start();
    ExpectCompleteBoot();
}

TEST_F(BootTest, TheDownloadPromptWaitsForAnAlertAboutADamagedSave) {
    files::WriteAtomically(dataFolder() / "result-data.dat", "damage");
    Start();
    // After 3 s the download prompt would normally be up, yet the alert about the save must still
    // be showing and give way only when tapped.
    driver().RunScript("wait 3\nexpect alertTitle Damaged save\ntap btnAlert\nuntil btnAlert Download");
}

TEST_F(BootTest, ACampaignFileIsCachedOnlyIfItIsSound) {
    Start();
    driver().RunFrames(1);
    const std::filesystem::path served = scratchFolder() / "extra.json";
    std::vector<std::string> outcomes;
    const auto load = [&] {
        const size_t before = outcomes.size();
        const auto note = [&](const std::optional<JsonData>& data, const std::string& error) {
            // A failed load is recorded by its error text, which is expected to be the address,
            // and a good one by its first map.
            outcomes.push_back(data ? data->maps.at(0).map : error);
        };
        const auto& english = engine().localization.entries(LocalizationManager::kTable, "en");
        controller().StartSequence(
            controller().content.LoadSingleJson("file://" + served.string(), english, note, {}));
        // The load runs as a sequence over several frames, so wait until it has reported.
        driver().Until([&] { return outcomes.size() > before; });
    };
    files::WriteAtomically(served, R"({"maps": []})");
    load();
    const std::filesystem::path firstMap = FindAssetFolder() + "/campaign/1-greenmarch.json";
    files::WriteAtomically(served, R"({"maps": [)" + files::Read(firstMap) + "]}");
    load();
    files::Remove(served);
    load();
    // The empty campaign is refused, the sound one is accepted, and the third load succeeds from
    // the cache alone, as the served file is gone by then.
    EXPECT_THAT(outcomes, ElementsAre("file://" + served.string(), "map_greenmarch", "map_greenmarch"));
}

TEST(GetFileNameFromUrl, CannotLeaveTheFolder) {
    // The query and fragment are cut off and a backslash separates like a slash, but %2F is not
    // decoded and stays part of the name. A last part of ".." gives an empty name rather than a
    // way upwards.
    const std::pair<const char*, const char*> cases[] = {
        {"https://host/a/b.jpg?next=/c#d", "b.jpg"},
        {"https://host/../../b.jpg", "b.jpg"},
        {"https://host/a\\..\\b", "b"},
        {"https://host/a%2F..%2Fb", "a%2F..%2Fb"},
        {"https://host/a/..", ""},
        {"https://host/a/", ""},
    };
    for (const auto& [url, name] : cases) EXPECT_EQ(GetFileNameFromUrl(url), name) << url;
}

}  // namespace
}  // namespace skarnwall
