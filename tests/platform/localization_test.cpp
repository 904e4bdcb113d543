/*
 * Checks how texts are loaded from one JSON file per language, looked up and filled in. Each test
 * writes its own en.json and de.json into a temporary folder, loads them as one table and, where
 * loading succeeds, selects German. What German lacks or gets wrong must come out in English, and
 * a key that nobody knows comes out as itself.
 */
#include "platform/localization.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/log.h"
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
    // There is no pt.json, so the choice is refused and German stays selected, as the next line
    // shows.
    EXPECT_FALSE(texts.Select("pt"));
    EXPECT_EQ(texts.text("play"), "Spielen");
    EXPECT_EQ(texts.text("texts", "shop"), "Shop");
    EXPECT_EQ(texts.text("nothing"), "nothing");
    EXPECT_EQ(texts.text("other table", "play"), "play");
    // Both kinds of gap are listed, the one that English filled and the one that nothing filled.
    // The order is not that of asking, and the lookup in an unknown table adds nothing.
    EXPECT_THAT(texts.gaps(), testing::ElementsAre("nothing", "shop"));
}

TEST(LocalizationTest, AFileThatNamesAKeyTwiceIsRefusedNamingTheFileAndTheKey) {
    // A key may not stand twice in a group, nor in two groups, since text() looks it up without
    // naming its group. A group may not stand twice either. Read into a plain JSON object, one of
    // two equal names would be lost without a word.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"menu": {"play": "Spielen", "shop": "Laden", "play": "Los"}})", "play"},
        {R"({"menu": {"play": "Spielen"}, "shop": {"play": "Los"}})", "play"},
        {R"({"menu": {"play": "Spielen"}, "menu": {"shop": "Laden"}})", "menu"},
    };
    for (const auto& [german, twice] : cases) {
        const TempFolder folder;
        std::ofstream(folder / "en.json") << R"({"menu": {"play": "Play", "shop": "Shop"}})";
        std::ofstream(folder / "de.json") << german;
        Localization texts;
        // The load is wrapped in a lambda because ThrowsMessage calls what it is given and catches
        // the exception itself.
        EXPECT_THAT([&] { texts.LoadTable("texts", folder.path.string()); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(testing::HasSubstr("de.json"),
                                       testing::HasSubstr(fmt::format(R"("{}" stands twice)", twice)))))
            << german;
    }
}

TEST(LocalizationTest, ATranslationWithOtherBlanksThanEnglishIsLoggedAndEnglishStandsIn) {
    struct Case {
        const char* english;
        const char* german;
        bool kept;
    };
    // Blanks must agree in number, position and format. Doubled braces are literal text, so
    // "{{{}}}" holds one blank. A stray brace is refused even where English has no blank at all.
    // The position in this list gives the key, so key3 below is the case with "{1}": put new cases
    // at the end.
    const Case cases[] = {
        {"{} left", "noch {}", true},
        {"{{{}}} left", "noch {{{}}}", true},
        {"{} of {:.1f}", "{} von {:.1f}", true},
        {"{} left", "noch {1}", false},
        {"{} left", "noch {:d}", false},
        {"{} left", "noch }{", false},
        {"{} left", "noch", false},
        {"{} of {}", "{} von {} und {}", false},
        {"Done", "Fertig}", false},
        {"Done", "{Fertig", false},
    };
    nlohmann::json english;
    nlohmann::json german;
    for (size_t i = 0; i < std::size(cases); ++i) {
        english["menu"][fmt::format("key{}", i)] = cases[i].english;
        german["menu"][fmt::format("key{}", i)] = cases[i].german;
    }
    const TempFolder folder;
    std::ofstream(folder / "en.json") << english;
    std::ofstream(folder / "de.json") << german;
    std::vector<std::string> warnings;
    // Listens before the table is loaded, so that warnings from loading and from selecting are
    // both caught.
    const log::Listener listener([&](log::Level level, std::string_view line) {
        if (level == log::Level::Warning) warnings.emplace_back(line);
    });
    Localization texts;
    texts.LoadTable("texts", folder.path.string());
    texts.Select("de");

    std::vector<std::string> refused;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& [inEnglish, inGerman, kept] = cases[i];
        const std::string key = fmt::format("key{}", i);
        // A refused entry does not spoil its file: its neighbours stay German and it alone reads
        // in English.
        EXPECT_EQ(texts.text(key), kept ? inGerman : inEnglish) << inGerman;
        if (!kept) refused.push_back("de: " + key);
    }
    EXPECT_THAT(texts.refused(), testing::UnorderedElementsAreArray(refused));
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(R"("key3" has other blanks)")));
}

TEST(LocalizationTest, FormatGivesTheTextUnfilledWhenNoLanguageCanTakeTheFigures) {
    const TempFolder folder;
    std::ofstream(folder / "en.json")
        << R"({"menu": {"left": "{} left", "pair": "{} of {}", "whole": "{:d}"}})";
    std::ofstream(folder / "de.json")
        << R"({"menu": {"left": "noch {}", "pair": "{} von {}", "whole": "{:d}"}})";
    Localization texts;
    texts.LoadTable("texts", folder.path.string());
    texts.Select("de");
    // The figures are named parameters because the format arguments only refer to them, and they
    // must live until Format() returns.
    const auto format = [&texts](std::string_view key, const auto&... figures) {
        return texts.Format("texts", key, fmt::make_format_args(figures...));
    };

    EXPECT_EQ(format("left", 3), "noch 3");
    // One figure cannot fill two blanks in German or in English, so the selected language's text
    // comes back as it stands.
    EXPECT_EQ(format("pair", 3), "{} von {}");
    // A fraction does not fit "{:d}", and the mismatch gives the raw text instead of an exception.
    EXPECT_EQ(format("whole", 2.5), "{:d}");
    EXPECT_EQ(format("absent", 1), "absent");
}

}  // namespace
}  // namespace skarnwall
