/*
 * Places the children of a group in a row, a column or a grid. `RectTransform::Place` calls
 * `Arrange` with the padding already taken off, and `Arrange` calls `Place` on each member, so
 * layout runs down the tree. A stack measures its members through their preferred sizes, which
 * need no earlier placement.
 */
#include "platform/ui/layouts.h"

namespace skarnwall {

// Inactive children and those with `ignoreLayout` yield null, so they take up neither room nor a
// gap.
RectTransform* LayoutGroup::member(const GameObject& child) {
    RectTransform* element = child.activeSelf() ? child.Find<RectTransform>() : nullptr;
    return element && !element->ignoreLayout ? element : nullptr;
}

float StackLayout::fixedLength() const {
    // Starts one gap short, since n members have n - 1 gaps. Members of 100 and 50 and a flexible
    // one, at spacing 10, give 170. With no members the result would be negative, hence the clamp.
    float length = -spacing;
    for (const auto& child : object().children()) {
        if (const RectTransform* element = member(*child)) {
            length += spacing + (element->flex > 0 ? 0 : along(element->preferredSize()));
        }
    }
    return std::max(length, 0.0f);
}

Vec2 StackLayout::preferredSize(Vec2 sizeDelta) const {
    return fitContent ? compose(fixedLength() + 2 * along(padding), across(sizeDelta)) : sizeDelta;
}

void StackLayout::Arrange(Rect area) {
    float totalFlex = 0;
    for (const auto& child : object().children()) {
        if (const RectTransform* element = member(*child)) totalFlex += element->flex;
    }
    const float spare = along(area.size()) - fixedLength();
    // A column counts from the top, against the y axis.
    const float share = axis == Axis::Row ? alignment.x : 1 - alignment.y;
    // Flexible members use up the spare room, so there is nothing left to align. Without them a
    // negative `spare` spreads the overflow by the same alignment.
    float start = totalFlex > 0 ? 0 : spare * share;

    for (const auto& child : object().children()) {
        RectTransform* element = member(*child);
        if (!element) continue;
        const Vec2 wanted = element->preferredSize();
        const float length =
            element->flex > 0 ? std::max(spare, 0.0f) * element->flex / totalFlex : along(wanted);
        const float breadth = across(wanted) > 0 ? across(wanted) : across(area.size());
        // In a column 400 high, a first member of 100 that starts at 0 gets its lower edge at 300.
        const Vec2 corner = area.min + compose(axis == Axis::Row ? start : area.size().y - start - length,
                                               (across(area.size()) - breadth) * across(alignment));
        element->Place({corner, corner + compose(length, breadth)});
        start += length + spacing;
    }
}

void GridLayout::Arrange(Rect area) {
    const auto members =
        std::ranges::count_if(object().children(), [](const auto& child) { return member(*child); });
    // One gap is added to the width because the last column has none after it: 320 wide with 3
    // columns and spacing 10 gives a pitch of 110 and cells of 100.
    const Vec2 pitch{(area.size().x + spacing) / static_cast<float>(columns), rowHeight + spacing};
    const float height =
        std::ceil(static_cast<float>(members) / static_cast<float>(columns)) * pitch.y - spacing;
    const float top = area.max.y - (area.size().y - height) * (1 - alignment.y);

    int index = 0;
    for (const auto& child : object().children()) {
        RectTransform* element = member(*child);
        if (!element) continue;
        const auto [row, column] = std::div(index++, columns);
        const Vec2 corner{area.min.x + pitch.x * static_cast<float>(column),
                          top - pitch.y * static_cast<float>(row) - rowHeight};
        element->Place({corner, corner + Vec2{pitch.x - spacing, rowHeight}});
    }
}

}  // namespace skarnwall
