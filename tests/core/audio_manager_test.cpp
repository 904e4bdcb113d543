#include "core/audio_manager.h"

#include "core/play_controler.h"
#include "support/stand_in_test.h"

namespace skarnwall {
namespace {

struct SecondLongClip : AudioClip {
    float length() const override { return 1; }
};

/// A voice plays until it is stopped.
struct RecordingAudio : Audio {
    struct Played {
        Playback playback;
        bool stopped = false;
    };

    std::shared_ptr<AudioClip> Decode(std::string, Use) override {
        return std::make_shared<SecondLongClip>();
    }
    Voice Play(const std::shared_ptr<AudioClip>&, Playback playback) override {
        voices.push_back({playback});
        // Voices are numbered from 1, so voice n is entry n - 1 and a voice of 0 makes at() throw.
        return static_cast<Voice>(voices.size());
    }
    void Stop(Voice voice) override { voices.at(voice - 1).stopped = true; }
    bool isPlaying(Voice voice) const override { return !voices.at(voice - 1).stopped; }

    std::vector<Played> voices;
};

class AudioManagerTest : public StandInTest {
protected:
    void SetUp() override { StartWith(&audio, nullptr); }
    static AudioManager& manager() { return *AudioManager::Instance(); }
    static SettingInfo& setting() { return PlayControler::Instance()->systemData.setting; }

    RecordingAudio audio;
};

TEST_F(AudioManagerTest, OneClipPlaysSixTimesWithinItsLengthOfGameTime) {
    const auto clip = std::make_shared<SecondLongClip>();
    for (int request = 0; request < 7; ++request) manager().PlaySound(clip);
    // Two seconds pass with game time standing still, so the six places stay taken and the eighth
    // request is refused like the seventh.
    game->engine.clock.timeScale = 0;
    Run(2);
    manager().PlaySound(clip);
    EXPECT_EQ(audio.voices.size(), 6u);

    game->engine.clock.timeScale = 1;
    // One second of game time is the clip's whole length, which frees its places.
    Run(1);
    manager().PlaySound(clip);
    EXPECT_EQ(audio.voices.size(), 7u);
}

TEST_F(AudioManagerTest, TheEleventhSoundCutsOffTheFirstAndDoesNotInheritItsPlace) {
    // Each request has a clip of its own, so the limit of six for one clip does not come into
    // play. An x of 500 pans to 0.5.
    for (int request = 0; request < 10; ++request)
        manager().PlaySound(std::make_shared<SecondLongClip>(), 1, Vec2{500, 0});
    EXPECT_EQ(audio.voices.at(0).playback.pan, 0.5f);
    EXPECT_FALSE(audio.voices.at(0).stopped);
    manager().PlaySound(std::make_shared<SecondLongClip>());
    EXPECT_TRUE(audio.voices.at(0).stopped);
    EXPECT_FALSE(audio.voices.at(1).stopped);
    // The new sound was given no position, so it must be centred even though it displaced one that
    // was panned.
    EXPECT_EQ(audio.voices.at(10).playback.pan, 0);
}

TEST_F(AudioManagerTest, FollowsTheVolumeSettings) {
    PlayControler::Instance()->musicClip = std::make_shared<SecondLongClip>();
    manager().PlayGun({});
    manager().PlayMusic();
    // Asking again while the music plays starts no second voice.
    manager().PlayMusic();
    ASSERT_EQ(audio.voices.size(), 2u);
    EXPECT_FLOAT_EQ(audio.voices[0].playback.volume, 0.3f);
    EXPECT_FLOAT_EQ(audio.voices[1].playback.volume, 0.5f);
    EXPECT_TRUE(audio.voices[1].playback.loop);

    manager().StopMusic();
    EXPECT_TRUE(audio.voices[1].stopped);
    // At volume 0 nothing is started at all, rather than started silently, and stopping music that
    // never began does no harm.
    setting().sound = setting().music = 0;
    manager().PlayExplosion({});
    manager().PlayMusic();
    manager().StopMusic();
    EXPECT_EQ(audio.voices.size(), 2u);

    setting().music = 1;
    manager().PlayMusic();
    EXPECT_EQ(audio.voices.at(2).playback.volume, 1);
}

}  // namespace
}  // namespace skarnwall
