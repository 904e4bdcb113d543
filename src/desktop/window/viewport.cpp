/*
 * Fits a view of fixed shape into a window and maps window points back into that view.
 */
#include "desktop/window/viewport.h"

namespace skarnwall {
namespace {

constexpr float kSquarest = 4.0f / 3;
/// Screens sold as 21:9 are a little wider than that.
constexpr float kWidest = 2.4f;

Vec2 WholePixels(Vec2 size) {
    // At least one pixel each way, so that later divisions by a size never meet zero.
    return {std::max(1.0f, std::round(size.x)), std::max(1.0f, std::round(size.y))};
}

}  // namespace

Vec2 SupportedView(Vec2 area) {
    // An area of 3000 by 1000 is cut to 2400 by 1000, and one of 1000 by 1000 to 1000 by 750.
    return WholePixels({std::min(area.x, area.y * kWidest), std::min(area.y, area.x / kSquarest)});
}

Rect FitView(Vec2 view, Vec2 window) {
    const Vec2 size = WholePixels(view * std::min(window.x / view.x, window.y / view.y));
    const Vec2 corner{std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)};
    return {corner, corner + size};
}

Vec2 WindowToView(Vec2 point, Vec2 view, Vec2 window) {
    const Rect area = FitView(view, window);
    // Measured up from the area's lower edge, which turns y over. Points on the bars fall outside
    // the view.
    return {(point.x - area.min.x) / area.size().x * view.x, (area.max.y - point.y) / area.size().y * view.y};
}

}  // namespace skarnwall
