/*
 * Builds what lies over the field during a duel: purse, scoreboard, tool buttons, the switches
 * between the halves, the advice line and the two countdown banners. The helpers make the widgets
 * and store in BattleUI those that change later, while taps are passed on to methods of
 * PlayerInput. The callbacks hold both by reference, so both must outlive the screen. AddDuelHud
 * and AddDuelCountdowns fill different fields of the same BattleUI, and the advice reads fields
 * from both, so a duel needs the two calls.
 */
#include "duel/screen/advice.h"
#include "duel/tutorial/tutorial.h"
#include "platform/engine.h"
#include "platform/timing/animator.h"
#include "scenes/battle/hud_parts.h"
#include "scenes/duel/duel_screens.h"
#include "scenes/theme/controls.h"

namespace skarnwall {
namespace {

// The extra 44 leaves 22 on each side of the centred bar.
constexpr float kScoreWidth = BattleUI::kProgressWidth + 44;
constexpr float kNameWidth = 204;
constexpr float kPurseWidth = 540;
constexpr float kIncomeWidth = 300;

void AddPurse(Widget screen, BattleUI& ui) {
    // The figure is a bare number here, so it needs a heading, which also says how it is paid: the clock
    // of the duel pays a sixth of it every 5 s. The purse is wider than the level's to hold that.
    const Purse purse = Purse::Add(screen, "balanceText", "incomeText", kPurseWidth);
    ui.balanceText = purse.cash;
    ui.incomeText = purse.income;
    // The label made by Purse::Add is wrapped again and given a fixed width, 300 of the purse's
    // 540. The heading is then hung on it as a child, 26 above its top, and moves with it.
    const Widget income = Widget(purse.income->object()).Size(kIncomeWidth, 0).At(kBottomRight, {-18, 5});
    income.Caption("duel_income", {20, theme::kMuted}).At(kTop, {0, 26}).Right();
}

void AddScoreboard(Widget screen, BattleUI& ui) {
    const Widget board = screen.Panel(theme::kGlass).Size(kScoreWidth, theme::kTouchSize);
    board.At(kTop, {0, -theme::kMargin}).Solid();
    const Widget names = board.Box().Size(BattleUI::kProgressWidth, 44).At(kTop, {0, -4}).Row(4);
    // Both names have the same fixed width and the clock takes what is left, so a long name does
    // not push the clock off centre.
    ui.leftName = names.Text({}, {26}).Named("leftName").Size(kNameWidth, 0).Left().label();
    ui.BattleTime = names.Text("00:00:00", theme::kCaption).Named("BattleTime").Flex().label();
    ui.rightName = names.Text({}, {26}).Named("rightName").Size(kNameWidth, 0).Right().label();
    ui.ownColor = theme::kTeal;
    ui.enemyColor = theme::kLoss;

    // The bar itself is painted in the danger colour, and the teal part lies on top of it.
    // Whatever the teal does not cover therefore reads as the other side's share.
    const Widget bar =
        board.Wash(theme::kDanger.fill).Size(BattleUI::kProgressWidth, 18).At(kBottom, {0, 14}).Row();
    ui.gridLayoutLine = &bar.object()->Get<LayoutGroup>();
    ui.progressRectTransform =
        bar.Wash({theme::kTeal, theme::kPrimary.fill.top}).Named("progress").Size(1, 0).rect();
    // At 26 high on a bar of 18, the middle mark stands out 4 above and 4 below.
    bar.Wash(theme::kText).Size(3, 26).At(kCenter);
}

void AddTools(Widget toolbar, BattleUI& ui, PlayerInput& input) {
    ui.spriteLight = &ui.engine().sprite("icons/range_on");
    ui.spriteUnLight = &ui.engine().sprite("icons/range_off");
    ui.spritezoomIn = &ui.engine().sprite("icons/zoom_in");
    ui.spritezoomOut = &ui.engine().sprite("icons/zoom_out");
    // Returns the image of the button's child 0, its icon, so that the picture can be swapped
    // later. The handler is a pointer to a method, which lets one lambda serve all three tools.
    const auto add = [&](std::string name, std::string_view icon, void (PlayerInput::*handler)()) {
        const Widget button = toolbar.IconButton(std::move(name), icon);
        return &button.OnClick([&input, handler] { (input.*handler)(); }).object()->child(0).Get<Image>();
    };
    // In spite of its name this field holds the icon's image, not the button. The icons set here
    // are the same as spriteLight and, for the zoom, spritezoomIn.
    ui.btnBorderLight = add("btnBorderLight", "icons/range_on", &PlayerInput::OnLight);
    ui.zoomImage = add("btnZoom", "icons/zoom_in", &PlayerInput::OnZoom);
    add("btnGameMenu", "icons/menu", &PlayerInput::OnGameMenu);
}

/// At the edge of the screen that leads to the other half. Which half is whose is known only once the duel
/// runs, so it takes its caption and colour then.
GameObject* AddHalfSwitch(Widget screen, const BattleUI& ui, PlayerInput& input, BattleSide leadsTo) {
    const bool right = leadsTo == BattleSide::Right;
    const Widget button = screen.Pad(right ? "btnRight" : "btnLeft", theme::kGlass).Size(150, 136).Hidden();
    // Measured from the bottom, 192 for the tray and 26 of space put the button 218 up, clear of
    // the cards.
    button.At(right ? kBottomRight : kBottomLeft,
              {right ? -theme::kMargin : theme::kMargin, kTrayHeight + 26});
    // Two faces are laid over each other, one for the enemy's half and one for the player's own.
    // `dress` turns on exactly one of them.
    const Widget attack = button.Panel(theme::kDanger);
    const Widget home = button.Panel(theme::kPrimary);
    for (const auto& [face, key] : {std::pair{attack, "duel_to_enemy"}, {home, "duel_to_base"}}) {
        face.Icon(right ? "icons/next" : "icons/back", 66).At(kTop, {0, -14});
        face.Caption(key, theme::kLabel).Size(134, 0).At(kBottom, {0, 10}).Shadowed();
    }
    // For a player on the left, btnRight shows the attack face and btnLeft the home face. It reads
    // ui.state without a check, so the state must be set before the button is first shown.
    const auto dress = [=, &ui](float) {
        attack.object()->SetActive(ui.state->side != leadsTo);
        home.object()->SetActive(ui.state->side == leadsTo);
    };
    button.object()->Add<Animator>().AddState({"shown", 0, dress});
    return button.OnClick([&input, right] { input.OnScreenLR(right); }).object();
}

}  // namespace

void AddDuelHud(Widget screen, BattleUI& ui, PlayerInput& input) {
    AddPurse(screen, ui);
    AddScoreboard(screen, ui);
    AddTools(AddToolbar(screen), ui, input);
    ui.btnLeft = AddHalfSwitch(screen, ui, input, BattleSide::Left);
    ui.btnRight = AddHalfSwitch(screen, ui, input, BattleSide::Right);
    AddAdvice(screen, [&ui] {
        // The test for a missing state comes first, and BaseAdvice is reached only when there is
        // one. The banner is made by AddDuelCountdowns, so that must have run before the state is
        // set. A quiet moment gives an empty line, whose empty key hides the plate.
        const bool quiet =
            !ui.state || ui.endGameBanner->active() || Tutorial::Instance()->tutorial->active();
        return quiet ? AdviceLine{} : BaseAdvice(*ui.state);
    });
}

void AddDuelCountdowns(Widget screen, BattleUI& ui) {
    const Widget truce =
        screen.Panel(theme::kGlass.edged(theme::kGold)).Size(260, theme::kTouchSize).Column(-8);
    // The offset is from the middle of the screen: half the scoreboard, a gap, and 130 for half of
    // the banner's own 260. A change to either width has to be carried over here.
    ui.truceBanner = truce.At(kTop, {kScoreWidth / 2 + theme::kGap + 130, -theme::kMargin}).Solid().object();
    truce.Caption("duel_truce", theme::kCaption).Size(236, 0);
    ui.BattleStartTimeout =
        truce.Text({}, theme::kHeading.in(theme::kGold)).Named("BattleStartTimeout").label();

    const Widget end = screen.Panel(theme::kGlass.edged(theme::kGold)).Size(980, 150).Row(24).Padding(36, 0);
    // Clear of the place of the tutorial's notes: a player who only reads them runs out of time too.
    ui.endGameBanner = end.At(kTop, {0, -320}).Hidden().object();
    // The fixed width keeps the words beside the figure from shifting as its digits change.
    const Widget figure = end.Text({}, theme::kDisplay.in(theme::kGold)).Named("endGame").Size(80, 0);
    Pulse(figure, 0.1f);
    ui.endGame = figure.label();
    const Widget words = end.Box().Flex().Column(4).Padding(0, 12);
    ui.endGameReason = words.Text({}, theme::kHeading).Flex().Left().label();
    ui.endGameRule = words.Text({}, theme::kBody.in(theme::kMuted)).Flex().Left().label();
}

}  // namespace skarnwall
