/*
 * Builds the leaderboard dialog in the order of the scores it is given, without sorting them, and
 * shows an invitation in place of rows when there are none. The screen is created hidden, filled,
 * and activated last.
 */
#include "desktop/social/leaderboard_panel.h"

#include <fmt/core.h>

#include "scenes/theme/controls.h"

namespace skarnwall {
namespace {

constexpr Vec2 kPanelSize{920, 780};
constexpr float kRowHeight = 92;
constexpr float kBadgeSide = 76;
constexpr int kMedalPlaces = 3;

void AddPlace(Widget list, int place, std::int64_t score) {
    const Widget row = list.Panel(theme::kCard).Size(0, kRowHeight).Row(20).Padding(24, 0);
    if (place <= kMedalPlaces) {
        row.Icon(fmt::format("menu/medal_{}", place), kBadgeSide);
    } else {
        // As wide as a medal, so that the captions line up in rows with and without one.
        row.Text(std::to_string(place), theme::kHeading.in(theme::kMuted)).Size(kBadgeSide, 0);
    }
    row.Caption("you", theme::kHeading).Flex().Left();
    row.Text(std::to_string(score), theme::kHeading.in(theme::kGold)).Named("leaderboardScore").Hug();
    row.Icon("icons/medal", 52);
}

void AddInvitation(Widget list) {
    list.Icon("icons/ranking", 160).Tint(theme::kMuted);
    list.Caption("leaderboard_empty", theme::kHeading).Named("leaderboardEmpty").Lines(2);
}

}  // namespace

GameObject& OpenLeaderboardPanel(Scene& scene, std::span<const std::int64_t> scores) {
    const Widget screen = Widget::Screen(scene, "leaderboard", theme::kServiceOrder).Hidden();
    const Dialog dialog = Dialog::Add(screen, "leaderboard_title", kPanelSize).OpenOnActivation();
    // After this the reference returned below no longer names a living object, so a caller that
    // keeps it needs a handle.
    dialog.AddCloseButton("btnCloseLeaderboard", [screen] { screen.object()->Destroy(); });

    const Widget list = dialog.body.Panel(theme::kWell).Flex().Column().Padding(18, 18);
    list.Gather(scores.empty() ? kCenter : kTop);
    if (scores.empty()) AddInvitation(list);
    int place = 0;
    // Places count from 1: the first three rows take menu/medal_1 to menu/medal_3, and the fourth
    // shows the number 4.
    for (const std::int64_t score : scores) AddPlace(list, ++place, score);
    dialog.body.Caption("leaderboard_local", theme::kCaption).Named("leaderboardNote");

    // Comes after all widgets are added, since the dialog is set to open on activation.
    screen.object()->SetActive(true);
    return *screen.object();
}

}  // namespace skarnwall
