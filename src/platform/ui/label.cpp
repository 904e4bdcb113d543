#include "platform/ui/label.h"

#include "platform/engine.h"

namespace skarnwall {

void Label::SetText(std::string_view text) {
    content = text;
    bound = false;
}

void Label::SetKey(std::string_view key) {
    content = key;
    bound = true;
}

std::string_view Label::text() const {
    // A label bound to no entry yet, such as advice with nothing to say, shows nothing.
    return bound && !content.empty() ? engine().localization.text(content) : std::string_view(content);
}

TextMetrics Label::metrics() const {
    return engine().platform.graphics.MeasureText(request(object().Get<RectTransform>().size()));
}

Rect Label::screenTextRect() const {
    const auto& transform = object().Get<RectTransform>();
    const Rect box = transform.screenRect();
    const Vec2 units = transform.size();
    Vec2 size = metrics().size *
                Vec2{units.x > 0 ? box.size().x / units.x : 1, units.y > 0 ? box.size().y / units.y : 1};
    if (style.wrap) size.x = box.size().x;
    // As `Painter::DrawText` places it: by the alignment across, in the middle up and down.
    const float side = style.align == TextAlign::Left ? 0.0f : style.align == TextAlign::Right ? 1.0f : 0.5f;
    const Vec2 corner = box.min + (box.size() - size) * Vec2{side, 0.5f};
    return {corner, corner + size};
}

void Label::Draw(Painter& painter, Rect rect) {
    const TextRequest wanted = request(rect.size());
    if (shadow) {
        const Vec2 drop{0, -std::max(2.0f, style.size / 16)};
        painter.DrawText(wanted, {rect.min + drop, rect.max + drop}, kBlack.withAlpha(0.55f * color.a));
    }
    painter.DrawText(wanted, rect, color);
}

Vec2 Label::preferredSize(Vec2 sizeDelta) const {
    if (!fitWidth) return sizeDelta;
    // A little slack, so that rounding never makes the text shrink in the box that was cut for it.
    const float width = std::ceil(engine().platform.graphics.MeasureText(request({})).size.x) + 2;
    return {std::min(width, sizeDelta.x), sizeDelta.y};
}

TextRequest Label::request(Vec2 box) const {
    // Whole units keep the text cache from seeing a new box at every wobble of the layout.
    return {text(), style, {std::round(box.x), std::round(box.y)}, engine().localization.locale()};
}

}  // namespace skarnwall
