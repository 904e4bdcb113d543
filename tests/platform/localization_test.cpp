#include "platform/localization.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/temp_folder.h"

namespace skarnwall {
namespace {

TEST(LocalizationTest, AnEntryMissingFromALanguageFallsBackToEnglishAndThenToItsKey) {
    const TempFolder folder;
    std::ofstream(folder / "en.json") << R"({"menu": {"play": "Play", "shop": "Shop"}})";
    std::ofstream(folder / "de.json") << R"({"menu": {"play": "Spielen"}})";
    Localization texts;
    texts.LoadTable("texts", folder.path.string());

    ASSERT_TRUE(texts.Select("de"));
    EXPECT_FALSE(texts.Select("pt"));
    EXPECT_EQ(texts.text("play"), "Spielen");
    EXPECT_EQ(texts.text("texts", "shop"), "Shop");
    EXPECT_EQ(texts.text("nothing"), "nothing");
    EXPECT_EQ(texts.text("other table", "play"), "play");
    EXPECT_THAT(texts.gaps(), testing::ElementsAre("nothing", "shop"));
}

}  // namespace
}  // namespace skarnwall
