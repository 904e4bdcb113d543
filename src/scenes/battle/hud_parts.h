// What the screens of all battles are put together from. They belong on a canvas that fits the width.
#pragma once

#include "battlefield/placement/drag_placement.h"
#include "level_battle/advice/advice_line.h"
#include "scenes/theme/widget.h"

namespace skarnwall {

/// The band of soil below the ground line, and a button that lies in it.
inline constexpr float kTrayHeight = 192;
inline constexpr Vec2 kCardSize{150, 150};

/// A row along the soil. It keeps taps from the field behind it.
Widget AddTray(Widget screen);
/// Opens a tray: a picture over a caption.
Widget AddTrayButton(Widget tray, std::string name, std::string_view icon, std::string_view captionKey);
Widget AddBackButton(Widget tray);

/// A hidden shop button. Its children: 0 the button, 1 the lock with its own button, 2 the price, 3 the
/// count, 4 the mark of selection. With a `level`, it carries that missile level's number and colour.
Widget AddShopCard(Widget tray, std::string name, std::string_view sprite, int level = 0);
/// A hidden card whose child 2 shows how many rounds a tap buys.
Widget AddMultipleCard(Widget tray);

inline Widget CardButton(Widget card) {
    return Widget(card.object()->child(0));
}

inline Widget CardLock(Widget card) {
    return Widget(card.object()->child(1));
}

/// The card of a defender under its usual name, such as "btnBuildingLv3", without its placement.
Widget AddUnitCard(Widget tray, UnitKind kind, int level);

/// The same, dragged on to the field by a `DragFromUIButton` or a `DragItem`.
template <typename Placement>
Widget AddPlacementCard(Widget tray, UnitKind kind, int level = 0) {
    const Widget card = AddUnitCard(tray, kind, level);
    CardButton(card).object()->Add<Placement>(kind, level);
    return card;
}

Widget AddInterceptorCard(Widget tray, int level);
Widget AddAttackCard(Widget tray, int level);

/// Money on hand and income, at the top left.
struct Purse {
    Label* cash;
    Label* income;

    static constexpr float kWidth = 380;

    static Purse Add(Widget screen, std::string cashName, std::string incomeName, float width = kWidth);
};

/// A row for icon buttons at the top right.
Widget AddToolbar(Widget screen);

/// A line of advice near the top of the screen. `choose` is asked before every picture for its line; an empty
/// key hides it.
void AddAdvice(Widget screen, std::function<AdviceLine()> choose);

/// The line under a result's title that says what decided the battle.
Widget AddEndingLine(Widget body);

}  // namespace skarnwall
