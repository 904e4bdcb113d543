// The English texts that explain the duel state the figures of its clock. Held here to the rules, a changed
// rule cannot leave them saying what the game no longer does.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>

#include "desktop/system/locations.h"
#include "duel/duel_clock.h"
#include "platform/localization.h"

namespace skarnwall {
namespace {

/// How the texts name a length of time.
std::string Spelled(float seconds) {
    constexpr std::array kNumbers{"zero", "one", "two",   "three", "four",
                                  "five", "six", "seven", "eight", "nine"};
    if (seconds == 60) return "minute";
    const auto whole = static_cast<std::size_t>(seconds);
    return static_cast<float>(whole) == seconds && whole < kNumbers.size() ? kNumbers.at(whole)
                                                                           : fmt::format("{}", seconds);
}

TEST(DuelClockTextsTest, EnglishStatesTheFiguresOfTheRules) {
    Localization texts;
    texts.LoadTable("texts", FindAssetFolder() + "/text");
    const auto& english = texts.entries("texts", "en");
    const std::string countdown = fmt::format("no income for {} seconds", kEndCountdownSeconds);
    const std::string truce = "the first " + Spelled(kTruceSeconds);
    const std::pair<const char*, std::string> stated[] = {
        {"duel_search_goal", truce},
        {"duel_search_goal", fmt::format("a {}-second countdown", kEndCountdownSeconds)},
        {"tutorial_truce", truce},
        {"tutorial_done", countdown},
        {"duel_income", fmt::format("paid 1/{} every {} s", kTicksPerIncome, kTickSeconds)},
        {"tutorial_building_2", fmt::format("every {} seconds", Spelled(kTickSeconds))},
    };
    for (const auto& [key, words] : stated) {
        EXPECT_NE(english.at(key).find(words), std::string::npos)
            << key << " does not say \"" << words << '"';
    }
}

}  // namespace
}  // namespace skarnwall
