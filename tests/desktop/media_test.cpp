// Pictures and sound, from bytes to what is seen and heard.

#include <gtest/gtest.h>

#include "desktop/graphics/desktop_graphics.h"
#include "desktop/sound/mixer_audio.h"
#include "desktop/system/locations.h"
#include "drive/rasteriser.h"
#include "platform/drawing/painter.h"
#include "platform/files.h"

namespace skarnwall {
namespace {

std::string Asset(const std::string& path) {
    return files::Read(FindAssetFolder() + "/" + path);
}

class Pictures : public testing::Test {
protected:
    static constexpr Vec2 kSize{64, 64};

    Bitmap Show() const { return Rasterise(list, graphics.textures(), kSize); }

    DesktopGraphics graphics{FindAssetFolder() + "/atlas"};
    DrawList list;
    Painter painter{list, graphics, kSize};
};

TEST_F(Pictures, WhiteArtLeavesNoDarkFringeOnWhiteAtAnySize) {
    list.background = kWhite;
    for (const float side : {400.0f, 61.3f, 29.7f, 9.1f}) {
        painter.DrawSprite(graphics.sprite("ui/disc"), {{0.3f, 0.6f}, {side, side}});
    }
    // White over white can darken only where a sprite's soft edge mixes in a darker colour. One
    // step below 255 is left for rounding.
    for (const Pixel pixel : Show().pixels) ASSERT_GE(pixel.r, 254);
}

TEST_F(Pictures, TrianglesMeetWithoutASeamAndStopAtTheClip) {
    painter.state.clip = {{0, 0}, {32, 64}};
    painter.FillRect({{0, 0}, kSize}, kWhite.withAlpha(0.4f));
    const Bitmap shown = Show();
    // Walks one diagonal of the rectangle, where its two triangles meet. White at 0.4 gives 0.4 *
    // 255 = 102. A pixel drawn by both triangles would come near 163, and one drawn by neither
    // would be 0, as it is from x = 32 on, past the clip.
    for (int i = 0; i < 64; ++i) EXPECT_EQ(shown.at(i, 63 - i).r, i < 32 ? 102 : 0) << i;
}

TEST_F(Pictures, AFileDecodesOnlyWhenItIsWhole) {
    for (const std::string& file : {Asset("content/images/vardelbg1.jpg"), Asset("atlas/icon.png")}) {
        const Sprite* picture = graphics.DecodePicture(file);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(graphics.textures().at(picture->levels.at(1).texture).load().width, picture->pixels.x / 2);
        // Half a file still begins as a picture does, so its first bytes alone must not pass for
        // success.
        EXPECT_EQ(graphics.DecodePicture(file.substr(0, file.size() / 2)), nullptr);
    }
    EXPECT_EQ(graphics.DecodePicture(""), nullptr);
    EXPECT_EQ(graphics.DecodePicture("<html>Please sign in to this network</html>"), nullptr);
}

TEST(MixerAudio, AVoiceThatEndedCannotStopItsSuccessor) {
    MixerAudio audio(MixerAudio::Output::None);
    const std::string effect =
        files::Read(*std::filesystem::directory_iterator(FindAssetFolder() + "/sound"));
    for (const auto& [use, bytes] :
         {std::pair{Audio::Use::Effect, effect}, {Audio::Use::Music, Asset("content/audio/music.mp3")}}) {
        EXPECT_EQ(audio.Decode("", use), nullptr);
        EXPECT_EQ(audio.Decode("<html>Please sign in to this network</html>", use), nullptr);
        const auto clip = audio.Decode(bytes, use);
        ASSERT_NE(clip, nullptr);

        // Both voices loop, so neither can end by itself before it is asked about.
        const Audio::Voice first = audio.Play(clip, {.loop = true});
        audio.Stop(first);
        const Audio::Voice second = audio.Play(clip, {.loop = true});
        // Stopped once more after its successor began: a handle that named only a reused place
        // would silence the second voice.
        audio.Stop(first);
        EXPECT_FALSE(audio.isPlaying(first));
        EXPECT_TRUE(audio.isPlaying(second));
    }
}

}  // namespace
}  // namespace skarnwall
