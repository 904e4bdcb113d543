/*
 * Works out the rectangles of elements from their parents' rectangles. `PlaceByAnchors` derives a
 * rectangle and hands it to `Place`, which stores it and goes on to the children, through a layout
 * group if there is one. Sizes are therefore settled from the root down.
 */
#include "platform/ui/rect_transform.h"

#include "platform/ui/canvas.h"
#include "platform/ui/layouts.h"

namespace skarnwall {

void RectTransform::Stretch(Vec2 margin) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = -margin * 2;
}

Rect RectTransform::screenRect() const {
    auto* canvas = object().FindInParents<Canvas>();
    // Without a canvas there is no layout to rely on, so `sizeDelta` stands in for the laid out
    // size.
    if (!canvas) return object().localToWorld()(Rect{-pivot * sizeDelta, (Vec2{1, 1} - pivot) * sizeDelta});
    canvas->LayOut();
    return (canvas->toScreen() * object().localToWorld())(rect());
}

Vec2 RectTransform::preferredSize() const {
    const auto* content = object().Find<ContentSize>();
    return content ? content->preferredSize(sizeDelta) : sizeDelta;
}

void RectTransform::Place(Rect inParent) {
    // Must come first: `rect()` reads this size, and the group and the children are placed from
    // it.
    laidOutSize = inParent.size();
    object().anchorPoint = inParent.at(pivot);

    auto* group = object().Find<LayoutGroup>();
    if (group) group->Arrange({rect().min + group->padding, rect().max - group->padding});
    for (const auto& child : object().children()) {
        RectTransform* element = child->activeSelf() ? child->Find<RectTransform>() : nullptr;
        if (element && (!group || element->ignoreLayout)) element->PlaceByAnchors(rect());
    }
}

void RectTransform::PlaceByAnchors(Rect parentRect) {
    const Rect anchors{parentRect.at(anchorMin), parentRect.at(anchorMax)};
    // In a parent 200 wide, anchors at 0 and 1 with a `sizeDelta` of -20 give a width of 180.
    const Vec2 placedSize = anchors.size() + preferredSize();
    const Vec2 corner = anchors.at(pivot) - placedSize * pivot;
    Place({corner, corner + placedSize});
}

}  // namespace skarnwall
