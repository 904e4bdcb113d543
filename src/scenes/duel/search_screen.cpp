/*
 * Builds the screen shown while an opponent is sought: the player's card, a duel icon and the
 * opponent's card in one row. SearchingController receives pointers to the labels and objects that
 * change, so this code makes the parts and leaves the names and powers to be filled in through
 * them. The opponent's card holds two views, a loading text with its sonar and a hidden portrait.
 */
#include "duel/search/searching_controller.h"
#include "platform/timing/animator.h"
#include "platform/timing/easing.h"
#include "scenes/duel/duel_screens.h"
#include "scenes/theme/controls.h"

namespace skarnwall {
namespace {

constexpr Vec2 kCardSize{520, 560};
constexpr float kPortraitSize = 280;
constexpr int kSonarRings = 3;

struct Portrait {
    Label* name;
    Label* power;
};

Widget AddCard(Widget row, Color side) {
    return row.Panel(theme::kSheet.edged(side)).Size(kCardSize.x, kCardSize.y);
}

// Serves both cards, so it names no label and sets no text: the name and the power start empty,
// and the caller gets pointers to fill and name them.
Portrait AddPortrait(Widget card, std::string_view avatar, Color side) {
    card.Column(14).Padding(30, 0);
    card.Icon(avatar, kPortraitSize);
    Label* name = card.Text("", theme::kTitle.in(side)).label();
    const Widget power = card.Panel(theme::kWell).Size(360, 96).Row().Padding(22, 0);
    power.Icon("icons/power", 52);
    power.Caption("power", theme::kLabel.in(theme::kMuted)).Flex().Left();
    return {name, power.Text("", theme::kHeading.in(theme::kGold)).Hug(170).label()};
}

/// Rings that spread from a radar, for as long as the search lasts.
void AddSonar(Widget sonar) {
    for (int ring = 0; ring < kSonarRings; ++ring) {
        const Widget wave = sonar.Picture("ui/ring");
        wave.object()->Add<Flourish>(Animator::Time::Real, [ring](GameObject& object, float seconds) {
            // Each ring runs the same 2.4 second cycle, shifted by a third of it. At 0 seconds the
            // ages are 0, 0.33 and 0.67; at 1.2 seconds they are 0.5, 0.83 and 0.17, the last ring
            // having started again. Age drives size and fading together, so a ring is invisible
            // when it jumps back to its smallest.
            const float age = std::fmod(seconds / 2.4f + static_cast<float>(ring) / kSonarRings, 1.0f);
            object.localScale = Vec2{1, 1} * Lerp(0.35f, 1.15f, age);
            object.Get<Image>().color = theme::kRed.withAlpha(1 - age);
        });
    }
    sonar.Icon("icons/radar", 120);
}

void AddOpponentCard(Widget row, SearchingController& search, Label* title) {
    const Widget card = AddCard(row, theme::kRed);
    const Widget loading =
        card.Caption("duel_search_loading", theme::kTitle.in(theme::kMuted)).Named("EnemyLoading");
    loading.Size(300, 0).At(kBottom, {50, 70}).Left();
    AddSonar(loading.Box().Size(kPortraitSize, kPortraitSize).At(kBottom, {-50, 140}));
    search.EnemyLoading = loading.label();

    const Widget revealed = card.Box().Named("Enemy").Hidden();
    const Portrait portrait = AddPortrait(revealed, "menu/avatar_enemy", theme::kRed);
    // The headline changes in the same state that scales the portrait up, so the two cannot get
    // out of step. OutBack grows a little past full size before it settles at 1. The widget and
    // the label pointer are captured by value, since the state outlives this function.
    const auto reveal = [revealed, title](float t) {
        revealed.object()->localScale = Vec2{1, 1} * Eased(Ease::OutBack, t);
        title->SetKey("duel_search_found");
    };
    revealed.object()->Add<Animator>().AddState({"reveal", 0.35f, reveal});
    search.Enemy = revealed.object();
    search.EnemyName = portrait.name;
    search.EnemyPower = portrait.power;
    portrait.name->object().name = "EnemyName";
    portrait.power->object().name = "EnemyPower";
}

}  // namespace

void AddSearchScreen(Scene& scene, PlayerInput& input) {
    const Widget screen = Widget::Screen(scene, "Searching", theme::kTutorialOrder + 1);
    auto& search = screen.object()->Add<SearchingController>();
    screen.Picture("pictures/title", Image::Mode::Cover).Solid();
    screen.Wash({theme::kInk.withAlpha(0.55f), theme::kInk.withAlpha(0.88f)});
    const Widget title =
        screen.Caption("duel_search_title", theme::kDisplay).At(kCenter, {0, 400}).Shadowed();
    screen.Caption("duel_search_goal", {34, theme::kText, false})
        .Lines(3)
        .Size(1240, 0)
        .At(kCenter, {0, -400});
    // Leaving the search has its own handler, apart from the OnBack that the trays' back buttons
    // call.
    search.back = screen.IconButton("back", "icons/back")
                      .At(kTopLeft, {theme::kMargin, -theme::kMargin})
                      .OnClick([&input] { input.OnSearchingBack(); })
                      .button();

    const Widget row = screen.Box().Size(0, kCardSize.y).Row(50);
    const Portrait own = AddPortrait(AddCard(row, theme::kTeal), "menu/avatar_player", theme::kTeal);
    // The player's name is a fixed localized word, so it is set here; the power stays empty until
    // it is written through YourPower.
    own.name->SetKey("you");
    own.power->object().name = "YourPower";
    search.YourPower = own.power;
    Pulse(row.Icon("icons/duel", 170));
    // The title is handed over because the opponent's reveal rewrites it.
    AddOpponentCard(row, search, title.label());
}

}  // namespace skarnwall
