// Where the view, whose shape is fixed at the start, lies in a window of any other shape.
#pragma once

#include "platform/math.h"

namespace skarnwall {

/// The largest view that fits an area and has a shape that the game supports, 4:3 to 21:9.
Vec2 SupportedView(Vec2 area);

/// As large as fits and centred between bars, in whole pixels from the top left of the window.
Rect FitView(Vec2 view, Vec2 window);

/// From a window point (from the top left) to a screen point of the game (from the bottom left).
Vec2 WindowToView(Vec2 point, Vec2 view, Vec2 window);

}  // namespace skarnwall
