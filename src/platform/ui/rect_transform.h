// The rectangle of an interface element, tied to its parent's by anchors.
#pragma once

#include "platform/scene/game_object.h"

namespace skarnwall {

/// The object's `localPosition` is the pivot's offset from the anchor, in canvas units.
class RectTransform : public Component {
public:
    /// Fractions of the parent's rectangle. Where the two differ, the element stretches between them.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    /// The size beyond the span of the anchors.
    Vec2 sizeDelta{100, 100};
    /// In a row or column: its share of the room that is left over.
    float flex = 0;
    /// A row, column or grid leaves it to its anchors.
    bool ignoreLayout = false;

    /// Covers the parent, less a margin on each side.
    void Stretch(Vec2 margin = {});

    /// As of the last layout, which runs before every picture and pointer event.
    Vec2 size() const { return laidOutSize; }
    Rect rect() const { return {-pivot * laidOutSize, (Vec2{1, 1} - pivot) * laidOutSize}; }
    /// In screen pixels. It lays its canvas out first, so it is always current.
    Rect screenRect() const;

    /// Its `sizeDelta`, unless a component of its object sizes it by the content.
    Vec2 preferredSize() const;
    /// Takes a rectangle of the parent's space and lays out everything below.
    void Place(Rect inParent);
    void PlaceByAnchors(Rect parentRect);

private:
    Vec2 laidOutSize;
};

/// A component that knows how large its element wants to be.
class ContentSize {
public:
    virtual Vec2 preferredSize(Vec2 sizeDelta) const = 0;

protected:
    ~ContentSize() = default;
};

}  // namespace skarnwall
