#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "desktop/text/text_cache.h"

namespace skarnwall {
namespace {

class TextTest : public testing::Test {
protected:
    std::vector<Pixel> PixelsOf(std::string_view words, std::string_view locale) {
        return sources.at(text.Render({words, {}, {}, locale}, 1).region.texture).load().pixels;
    }

    /// How much ink each column holds, from the first that holds any.
    std::vector<int> InkByColumn(std::string_view words, std::string_view locale) {
        const Bitmap bitmap = sources.at(text.Render({words, {}, {}, locale}, 1).region.texture).load();
        std::vector<int> columns(bitmap.width);
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) columns[x] += bitmap.at(x, y).a;
        }
        columns.erase(columns.begin(), std::ranges::find_if(columns, [](int ink) { return ink > 0; }));
        return columns;
    }

    struct Breaks {
        /// A bar ends each line but the last, in place of the space around it where there is one.
        std::string_view lines;
        const char* locale;
        /// The box is as wide as this text, or else as the widest line.
        std::string room;
    };

    void ExpectBreaks(const Breaks& words) {
        std::string whole;
        std::string broken;
        for (std::size_t from = 0;;) {
            const std::size_t bar = words.lines.find('|', from);
            std::string_view line = words.lines.substr(from, bar - from);
            if (from > 0 && line.starts_with(' ')) line.remove_prefix(1);
            whole += line;
            if (bar == std::string_view::npos) {
                broken += line;
                break;
            }
            broken += line.substr(0, line.find_last_not_of(' ') + 1);
            broken += '\n';
            from = bar + 1;
        }
        const Vec2 block = text.Measure({broken, {}, {}, words.locale}).size;
        const float room =
            words.room.empty() ? block.x : text.Measure({words.room, {}, {}, words.locale}).size.x;
        const TextMetrics wrapped = text.Measure({whole, {.wrap = true}, {room, 0}, words.locale});
        EXPECT_NEAR(wrapped.size.x, block.x, 1) << whole;
        EXPECT_NEAR(wrapped.size.y, block.y, 1) << whole;
    }

    TextureSources sources;
    TextCache text{sources};
};

TEST_F(TextTest, EveryScriptHasItsGlyphs) {
    for (const char* sample : {"Tiếng Việt", "Русский", "العربية", "עברית", "မြန်မာ", "中文", "한국어"}) {
        EXPECT_FALSE(text.Measure({sample, {}, {}, "en"}).missingGlyphs) << sample;
    }
    EXPECT_TRUE(text.Measure({"\U0010fffd", {}, {}, "en"}).missingGlyphs);
    EXPECT_GT(text.Measure({"not UTF-8: \xff", {}, {}, "en"}).size.x, 0);
}

TEST_F(TextTest, FiguresKeepTheirOrderWhereSentencesRunFromTheRight) {
    for (const char* figures : {"3/5", "+12", "$0.5", "-0.05s", "00:59", "3 / 5"}) {
        EXPECT_TRUE(PixelsOf(figures, "he") == PixelsOf(figures, "en")) << figures;
    }
    EXPECT_FALSE(PixelsOf("שלום!", "he") == PixelsOf("שלום!", "en"));
    const TextStyle paragraph{.align = TextAlign::Left, .wrap = true};
    EXPECT_EQ(text.Render({"שלום!", paragraph, {300, 0}, "he"}, 1).align, TextAlign::Right);
}

TEST_F(TextTest, WrapsThenShrinksThenSaysThatItDoesNotFit) {
    const auto measure = [this](Vec2 box, bool wrap) {
        return text.Measure({"Hold the line until the last wave", {.wrap = wrap}, box, "en"});
    };
    const Vec2 free = measure({}, false).size;

    const TextMetrics shrunk = measure({free.x * 0.7f, 0}, false);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_NEAR(shrunk.size.y, free.y * 0.7f, 0.1f);
    EXPECT_FALSE(measure({free.x * 0.5f, 0}, false).fits);

    EXPECT_GT(measure({free.x * 0.7f, 0}, true).size.y, free.y * 2);
    const TextMetrics squeezed = measure({free.x * 0.5f, free.y * 1.6f}, true);
    EXPECT_TRUE(squeezed.fits);
    EXPECT_LE(squeezed.size.y, free.y * 1.6f);
}

TEST_F(TextTest, ANumberStaysOnTheLineOfItsWord) {
    // Each box is too narrow for the whole text but wide enough for all of it but the number.
    struct Case {
        std::string whole, first, second;
        const char* locale;
    };
    const Case cases[] = {
        {"Batterie Stufe 1", "Batterie", "Stufe 1", "de"},
        {"بطارية المستوى 1", "بطارية", "المستوى 1", "ar"},
        {"Zins je Welle +3", "Zins je", "Welle +3", "de"},
        // A count and its unit stay together too.
        {"Einnahmen seit 6 s", "Einnahmen", "seit 6 s", "de"},
    };
    for (const Case& words : cases) {
        const auto width = [&](std::string_view shown) {
            return text.Measure({shown, {}, {}, words.locale}).size.x;
        };
        const Vec2 box{(width(words.whole.substr(0, words.whole.rfind(' '))) + width(words.whole)) / 2, 0};
        const TextMetrics wrapped = text.Measure({words.whole, {.wrap = true}, box, words.locale});
        EXPECT_NEAR(wrapped.size.x, std::max(width(words.first), width(words.second)), 1) << words.whole;
    }
}

TEST_F(TextTest, ANumberBindsOnlyTheWordsNextToIt) {
    // A word between two numbers goes with the second, or with the first where units follow numbers, so a
    // narrow box breaks between words at full size. Scripts that break between any two letters keep a unit
    // on its number too, and a clause before a number lets go of it.
    const Breaks cases[] = {
        {"Raketen der Stufen 1 | bis 4 sowie | Artillerieraketen", "de"},
        {"ဝင်ငွေ၊ | 5 စက္ကန့်တိုင်း 1/6", "my"},
        {"收入，|每 5 秒发|放 1/6", "zh", "收入，每 5"},
        {"수입, | 5초", "ko", "수입, 5"},
    };
    for (const Breaks& words : cases) ExpectBreaks(words);
}

TEST_F(TextTest, KoreanBreaksBetweenWordsAndChineseLeavesNoCharacterAlone) {
    // Each box has room for one more letter on the first line than is wanted there.
    const Breaks cases[] = {
        {"게임을 일시 | 정지", "ko", "게임을 일시 정"},
        {"방어선 | 하나에", "ko", "방어선 하나"},
        // Closing marks stay with the character before them, and that character does not go down alone.
        {"放在紧挨它的|前方。", "zh", "放在紧挨它的前"},
        {"单位放好|了，走。", "zh", "单位放好了，"},
    };
    for (const Breaks& words : cases) ExpectBreaks(words);
}

TEST_F(TextTest, AFigureInASentenceThatRunsFromTheRightReadsAsItDoesAlone) {
    // A figure alone is set from the left, as a price on a card; in the sentence it stands at the left end.
    struct Case {
        const char* sentence;
        const char* locale;
        const char* figure;
        const char* reversed;
    };
    const Case cases[] = {
        {"ثمنها $18", "ar", "$18", "18$"},
        {"עולה +3", "he", "+3", "3+"},
    };
    for (const Case& words : cases) {
        const std::vector<int> sentence = InkByColumn(words.sentence, words.locale);
        const auto distance = [&](std::string_view figure) {
            const std::vector<int> alone = InkByColumn(figure, words.locale);
            int apart = 0;
            for (std::size_t x = 0; x < alone.size() && x < sentence.size(); ++x) {
                apart += std::abs(alone[x] - sentence[x]);
            }
            return apart;
        };
        EXPECT_LT(distance(words.figure), distance(words.reversed) / 2) << words.sentence;
    }
}

TEST_F(TextTest, KeepsWhatIsDrawnAndDropsTheRest) {
    const auto draw = [this](std::string_view words) {
        return text.Render({words, {}, {}, "en"}, 1).region.texture;
    };
    const TextureId once = draw("once");
    const TextureId always = draw("always");
    for (int picture = 0; picture < 300; ++picture) {
        ASSERT_EQ(draw("always"), always);
        text.EndPicture();
    }
    EXPECT_THROW(sources.at(once), std::out_of_range);
}

}  // namespace
}  // namespace skarnwall
