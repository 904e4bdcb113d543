/*
 * Assembles the campaign battle. The manager and the HUD are created first, because the shared
 * base screen and everything after it are bound to them. The wave plate, the advice and the fire
 * button then join that screen, while the menu gets a layer of its own. That menu doubles as the
 * result: the HUD's resume entry decides which of the two it shows, and its summary reads the
 * manager's tally by itself.
 */
#include <numeric>

#include "battlefield/defenders/anti_air.h"
#include "level_battle/advice/level_advice.h"
#include "level_battle/battle_manager.h"
#include "level_battle/hud/game_menu_control.h"
#include "platform/engine.h"
#include "platform/timing/animator.h"
#include "scenes/level/base_screen.h"
#include "scenes/level/level_scenes.h"
#include "scenes/theme/controls.h"

namespace skarnwall {
namespace {

constexpr Vec2 kPauseSize{620, 500};
/// The pause menu's, grown by the summary and the reason line.
constexpr Vec2 kResultSize{980, 750};
constexpr Color kGiftColor = Color::Hex(0xffe9a8);

void AddWavePlate(Widget screen, BattleManager& manager) {
    const Widget plate = screen.Panel(theme::kGlass)
                             .Size(560, theme::kTouchSize)
                             .At(kTop, {0, -theme::kMargin})
                             .Row(18)
                             .Padding(22, 0);
    // Both texts flex around the thin line between them, and the level's name is aligned right so
    // that it ends at that line.
    manager.levelName = plate.Text({}, theme::kCaption).Named("levelName").Size(0, 72).Flex().Right().label();
    plate.Wash(theme::kGlass.edge).Size(2, 52);
    manager.wave = plate.Text({}, theme::kHeading).Named("wave").Flex().label();
}

Label& AddFigure(Widget list, std::string name, std::string_view icon, std::string_view key, Color color) {
    const Widget line = list.Box().Flex().Row(14);
    line.Icon(icon, 44);
    // The caption flexes with 2, which gives it more of the line than the figure at its right.
    line.Caption(key, theme::kBody).Flex(2).Left();
    return *line.Text({}, theme::kLabel.in(color)).Named(std::move(name)).Flex().Right().label();
}

/// The tally of the attempt, filled in whenever the result is drawn.
Widget AddSummary(Widget body, const BattleManager& manager) {
    const Widget summary = body.Box().Flex().Row(24);
    Image& picture = *summary.Picture("menu/result_win").Size(360, 0).image();
    const Widget list = summary.Panel(theme::kWell).Flex().Column(0).Padding(26, 14);
    Label& kills = AddFigure(list, "resultKills", "icons/attack_1", "summary_destroyed", theme::kText);
    Label& earned = AddFigure(list, "resultIncome", "icons/coin", "summary_income", theme::kGold);
    Label& spent = AddFigure(list, "resultBudget", "icons/defense", "summary_spent", theme::kGold);
    Label& damage = AddFigure(list, "resultDamage", "icons/damage", "summary_damage", theme::kLoss);
    Label& rubies = AddFigure(list, "resultRubies", "icons/ruby", "summary_reward", theme::kRuby);
    // The captured locals are references to components or to the manager, so the callback reaches
    // those objects and not the ended function's variables. A plain local value used in here would
    // have to be captured by copy.
    summary.object()->Add<Flourish>(Animator::Time::Real, [&](GameObject& self, float) {
        const ResultLevel& tally = manager.resultLevel;
        // Serves as the starting value of the sum below. Two tanks and one rocket artillery give
        // 3; with missile counts of 4 and 1 the label shows 8.
        const int vehicles = tally.tankDestroyCount + tally.rocketArtilleryDestroyCount;
        picture.sprite = &self.engine().sprite(tally.isWin ? "menu/result_win" : "menu/result_loss");
        kills.SetText(std::to_string(
            std::accumulate(tally.missileDestroyCount.begin(), tally.missileDestroyCount.end(), vehicles)));
        earned.SetText("$" + tally.income.textOnePlace());
        spent.SetText("$" + tally.defenseBudget.textOnePlace());
        damage.SetText("$" + tally.damage.textOnePlace());
        // The reward comes from the manager itself, unlike the figures above, which come from its
        // tally.
        rubies.SetText(fmt::format("+{}", manager.rubiesWon));
    });
    return summary;
}

/// One dialog is both the pause menu and, without its resume entry, the result.
class MenuShape : public Component {
public:
    // The resume entry is held by reference and has to live as long as this component; both belong
    // to the same menu.
    MenuShape(Dialog menu, Widget why, Widget tally, const GameObject& resumeEntry)
        : dialog(menu), reason(why), summary(tally), resume(resumeEntry) {}

    // Reads the resume entry at the moment the menu is enabled, so the entry must be shown or
    // hidden before the menu is activated. A change while the menu is open takes effect at the
    // next opening. With the entry hidden, the reason and the summary appear and the sheet grows
    // from 620 by 500 to 980 by 750.
    void OnEnable() override {
        const bool result = !resume.activeSelf();
        reason.object()->SetActive(result);
        summary.object()->SetActive(result);
        dialog.sheet.rect()->sizeDelta = result ? kResultSize : kPauseSize;
    }

private:
    Dialog dialog;
    Widget reason;
    Widget summary;
    const GameObject& resume;
};

void AddMenu(Scene& scene, BattleManager& manager, GameMenuControl& hud) {
    // A separate layer, so that kDialogOrder places the menu relative to the battle's screen,
    // whichever is built first.
    const Widget layer = Widget::Screen(scene, {}, theme::kDialogOrder, Canvas::Fit::Width);
    const Dialog dialog = Dialog::Add(layer, "options", kPauseSize);
    hud.menu = dialog.OpenOnActivation().root.Named("menu").Hidden().object();
    hud.menuTitle = dialog.title.Named("menuTitle").label();
    const Widget reason = AddEndingLine(dialog.body);
    hud.menuReason = reason.label();
    const Widget summary = AddSummary(dialog.body, manager);
    hud.menuContinue = dialog.body.TextButton("menuContinue", "resume", theme::kPrimary)
                           .OnClick([&] { hud.OnGame(); })
                           .object();
    dialog.body.TextButton("menuRestart", "restart").OnClick([&] { hud.OnRestart(); });
    dialog.body.TextButton("menuMainMenu", "back_to_map").OnClick([&] { hud.OnQuit(); });
    // Comes after the buttons because it needs the resume entry, and sits on the menu's root so
    // that opening the menu enables it.
    hud.menu->Add<MenuShape>(dialog, reason, summary, *hud.menuContinue);

    // In front of the menu, which it also closes.
    const Widget pause =
        layer.IconButton("btnPlayPause", "icons/pause").At(kTopRight, {-theme::kMargin, -theme::kMargin});
    // A child of the layer and not of the menu, so it stays when the menu is hidden.
    hud.btnPlayPause = pause.OnClick([&] { hud.OnPLayPause(); }).object();
    hud.spritePause = &scene.engine().sprite("icons/pause");
    hud.spritePlay = &scene.engine().sprite("icons/play");
}

}  // namespace

void BuildLevelScene(Scene& scene) {
    const Field field = Field::Add(scene, Field::Width::Single);
    auto& manager = scene.Add("BattleManager").Add<BattleManager>();
    auto& hud = scene.Add("GameMenuControl").Add<GameMenuControl>();

    const BaseScreen base = BaseScreen::Add(scene, field, manager, hud, true);
    // The pause button's place.
    base.toolbar.Box().Size(theme::kTouchSize, 0);
    AddWavePlate(base.screen, manager);
    // The advice is worked out by a callback on the manager, which the scene holds beyond the end
    // of this function.
    AddAdvice(base.screen, [&manager] { return LevelAdvice(manager); });

    const Widget fire = base.AddFireButton().OnClick([&manager] { manager.Fire(); });
    hud.btnFire = fire.object();
    // What clearing the wave pays, read as that and not as a price.
    const Widget gift = fire.Box().Size(236, 40).At(kBottom, {0, 14}).Row(8).Gather(kCenter);
    gift.Caption("fire_reward", {24, kGiftColor}).Hug(160);
    manager.fireGift = gift.Text({}, theme::kLabel.in(kGiftColor)).Named("fireGift").Hug(80).label();
    manager.fireReward = gift.object();
    // Has the same size and place as the gift above, so the two must not be shown together. It
    // starts hidden, the gift does not.
    manager.lastWave = fire.Caption("fire_last_wave", {24, kGiftColor})
                           .Named("lastWave")
                           .Size(236, 40)
                           .At(kBottom, {0, 14})
                           .Hidden()
                           .object();
    AddMenu(scene, manager, hud);
}

}  // namespace skarnwall
