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
