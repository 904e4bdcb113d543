// The one look of every screen: colours, type and surfaces.
#pragma once

#include <array>

#include "platform/drawing/painter.h"

namespace skarnwall::theme {

inline constexpr Color kInk = Color::Hex(0x0b1020);
inline constexpr Color kText = Color::Hex(0xf2f5fc);
inline constexpr Color kMuted = Color::Hex(0xa9b8d8);
/// The player's side.
inline constexpr Color kTeal = Color::Hex(0x45e0cf);
/// The enemy's side.
inline constexpr Color kRed = Color::Hex(0xea5242);
inline constexpr Color kGold = Color::Hex(0xffc53d);
inline constexpr Color kGain = Color::Hex(0x8ee88a);
inline constexpr Color kLoss = Color::Hex(0xff8d7a);
inline constexpr Color kRuby = Color::Hex(0xff7a9c);

/// On the missile of that level, on its battery and on its buttons.
constexpr Color LevelColor(int level) {
    constexpr std::array kColors{Color::Hex(0x7ee081), Color::Hex(0x4fc3f7), Color::Hex(0xc792ff),
                                 Color::Hex(0xffb340), Color::Hex(0xff5d6c)};
    return kColors.at(static_cast<size_t>(level - 1));
}

struct Font {
    float size = 0;
    Color color = kText;
    bool bold = true;

    constexpr Font in(Color other) const { return {size, other, bold}; }
};

inline constexpr Font kDisplay{72};
inline constexpr Font kTitle{48};
inline constexpr Font kHeading{38};
inline constexpr Font kLabel{30};
inline constexpr Font kBody{30, kText, false};
inline constexpr Font kCaption{24, kMuted};

/// A rounded plate.
struct Surface {
    Gradient fill;
    Color edge = kTransparent;
    float radius = 18;
    bool shadow = false;

    constexpr Surface edged(Color other) const { return {fill, other, radius, shadow}; }
    constexpr Surface rounded(float other) const { return {fill, edge, other, shadow}; }
};

/// Dialogs.
inline constexpr Surface kSheet{{Color::Hex(0x222e4d), Color::Hex(0x131a2e)}, Color::Hex(0x4b5f8c), 28, true};
/// Read-outs and small buttons over a picture.
inline constexpr Surface kGlass{{Color::Hex(0x18213a, 0.92f), Color::Hex(0x111729, 0.92f)},
                                Color::Hex(0x44567f)};
/// Sunk into a sheet: lists, tracks, figures.
inline constexpr Surface kWell{Color::Hex(0x0a0f1e, 0.6f), Color::Hex(0x2b3859)};
/// Ordinary buttons and shop cards.
inline constexpr Surface kCard{{Color::Hex(0x384a72), Color::Hex(0x232f4d)}, Color::Hex(0x5569a0)};
/// The one thing to do next.
inline constexpr Surface kPrimary{{Color::Hex(0x22b8a8), Color::Hex(0x0f7f7c)}, Color::Hex(0x7af0e2)};
/// Attacking and giving up.
inline constexpr Surface kDanger{{Color::Hex(0xee5f4b), Color::Hex(0xc0352c)}, Color::Hex(0xff9d8c)};
/// Spending and earning.
inline constexpr Surface kReward{{Color::Hex(0xdf961c), Color::Hex(0xad630e)}, Color::Hex(0xffd977)};
/// Laid over the control that is selected.
inline constexpr Surface kSelection{kTeal.withAlpha(0.16f), kTeal};

/// The least side of anything that is tapped.
inline constexpr float kTouchSize = 84;
/// Between the edge of the screen and what stands near it.
inline constexpr float kMargin = 26;
inline constexpr float kGap = 12;

/// Canvases, back to front.
enum CanvasOrder : int {
    kScreenOrder = 0,
    kDialogOrder = 10,
    kTutorialOrder = 20,
    kCurtainOrder = 30,
    kLoadingOrder = 40,
    kServiceOrder = 50,
    kAlertOrder = 60,
};

}  // namespace skarnwall::theme
