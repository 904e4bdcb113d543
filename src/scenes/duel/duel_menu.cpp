/*
 * Builds the one dialog that serves a duel both as its menu and as its result. It is made hidden
 * and in the form of the menu: the result picture, the reason and the main menu button are hidden,
 * while giving up and resuming are offered. BattleUI receives pointers to the parts, so that the
 * dialog can be turned into a result later without being built again. Taps on the buttons go to
 * methods of PlayerInput.
 */
#include "duel/screen/duel_reward.h"
#include "platform/engine.h"
#include "scenes/battle/hud_parts.h"
#include "scenes/duel/duel_screens.h"
#include "scenes/theme/controls.h"

namespace skarnwall {
namespace {

constexpr float kLineHeight = 74;
// Shared by the two headings and the figures under them, which is what keeps the columns in line.
constexpr float kFigureWidth = 210;
/// Room for the result's reason line as well as for every total.
constexpr Vec2 kMenuSize{1280, 780};

struct TotalLine {
    std::string_view icon;
    std::string_view key;
};

// Read with numbers from 1, as the totals are: kTotalLines(1) is income and kTotalLines(4) attack.
// The order here decides which caption stands beside which figure.
constexpr ByLevel<TotalLine, BattleUI::kTotals> kTotalLines{{{
    {"icons/coin", "duel_total_income"},
    {"icons/defense", "duel_total_defence"},
    {"icons/damage", "duel_total_damage"},
    {"icons/tray_attack", "duel_total_attack"},
}}};

// The heading row and the rows of totals both come from here, so they share height and padding and
// their right edges meet.
Widget AddLine(Widget table) {
    return table.Box().Size(0, kLineHeight).Row().Padding(22, 0);
}

void AddTotals(Widget table, BattleUI& ui) {
    const Widget head = AddLine(table);
    // An empty box that takes the room of icon and caption, and so pushes the two headings over
    // the figures.
    head.Box().Flex();
    head.Caption("you", theme::kLabel.in(theme::kTeal)).Size(kFigureWidth, 0).Right();
    head.Caption("duel_enemy", theme::kLabel.in(theme::kLoss)).Size(kFigureWidth, 0).Right();
    for (int total = 1; total <= BattleUI::kTotals; ++total) {
        const Widget line = AddLine(table).Plate(theme::kWell);
        line.Icon(kTotalLines(total).icon, 46);
        line.Caption(kTotalLines(total).key, theme::kBody).Flex().Left();
        const auto addFigure = [&](std::string name) {
            return line.Text("0", theme::kHeading)
                .Named(std::move(name))
                .Size(kFigureWidth, 0)
                .Right()
                .label();
        };
        // The player's figure is added first, to stand under "you". For total 2 the names are
        // "total2Text" and "totalEnemy2Text".
        ui.totalText(total) = addFigure(fmt::format("total{}Text", total));
        ui.totalEnemyText(total) = addFigure(fmt::format("totalEnemy{}Text", total));
    }
}

Widget AddPrize(Widget row, std::string name, std::string_view icon) {
    const Widget prize = row.Panel(theme::kWell).Named(std::move(name)).Flex().Row(8);
    prize.Icon(icon, 54);
    return prize;
}

void AddResult(Widget result, BattleUI& ui) {
    ui.menuInGameResult = result.Named("menuInGameResult").Column().Hidden().object();
    const Widget picture = result.Picture("menu/result_win").Named("winImage").Flex();
    Pulse(picture, 0.02f);
    ui.winImage = picture.image();
    // Taken from the image just made, while it still shows the win. The picture for a loss is not
    // on screen yet and has to be looked up.
    ui.spriteWin = ui.winImage->sprite;
    ui.spriteLoss = &ui.engine().sprite("menu/result_loss");

    const Widget prizes = result.Box().Size(0, kLineHeight).Row();
    const auto addAmount = [](Widget prize, std::string name, std::string_view text, Color color) {
        return prize.Text(text, theme::kHeading.in(color)).Named(std::move(name)).Hug(100);
    };
    // Kept as a label because its text is still empty and has to be filled in for each result.
    ui.medalUp = addAmount(AddPrize(prizes, "rank", "icons/medal"), "medalUp", "", theme::kGold).label();
    const Widget coin = AddPrize(prizes, "coin", "icons/ruby");
    // Both amounts lie in the same prize, with their texts fixed here, and are kept as objects to
    // be switched on and off. Both start out active, so showing a result means hiding one of them.
    ui.coinwin = addAmount(coin, "coinwin", fmt::format("+{}", kDuelWinRubies), theme::kRuby).object();
    ui.coinloss = addAmount(coin, "coinloss", "+0", theme::kMuted).object();
}

}  // namespace

void AddDuelMenu(Widget screen, BattleUI& ui, PlayerInput& input) {
    const Dialog dialog = Dialog::Add(screen, {}, kMenuSize).OpenOnActivation();
    // The dialog opens on activation, so making this root active is enough to show it.
    ui.menuInGame = dialog.root.Named("menuInGame").Hidden().object();
    ui.menuTitle = dialog.title.Named("menuTitle").label();
    ui.menuInGameNotice = dialog.sheet.Caption("duel_goes_on", theme::kTitle)
                              .At(kTop, {0, -24})
                              .Named("menuInGameNotice")
                              .object();
    ui.menuReason = AddEndingLine(dialog.body).Hidden().label();

    const Widget report = dialog.body.Box().Flex().Row(30);
    AddResult(report.Box().Size(380, 0), ui);
    AddTotals(report.Box().Flex().Column(10).Gather(kBottom), ui);

    // Two buttons of 420 and a space of 30 take 870. All three would take 1320, more than the 1280
    // of the whole dialog, so they are not meant to be shown together.
    const Widget buttons = dialog.body.Box().Size(0, 112).Row(30).Gather(kBottom);
    const auto addButton = [&](std::string name, std::string_view key, const theme::Surface& surface,
                               void (PlayerInput::*handler)()) {
        const Widget button = buttons.TextButton(std::move(name), key, surface).Size(420, 0);
        return button.OnClick([&input, handler] { (input.*handler)(); });
    };
    ui.btnMenuInGameGiveUp =
        addButton("btnMenuInGameGiveUp", "duel_give_up", theme::kDanger, &PlayerInput::OnGameMenuGiveUp)
            .object();
    // Uses the same handler as the menu button in the toolbar, so a change to OnGameMenu affects
    // both.
    ui.btnMenuInGameBack =
        addButton("btnMenuInGameBack", "duel_resume", theme::kPrimary, &PlayerInput::OnGameMenu).object();
    // Hidden while the duel can still be resumed. It leads to Quit, not to the handler for giving
    // up.
    ui.btnMenuInGameMainMenu =
        addButton("btnMenuInGameMainMenu", "duel_main_menu", theme::kPrimary, &PlayerInput::Quit)
            .Hidden()
            .object();
}

}  // namespace skarnwall
