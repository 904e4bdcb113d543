// Components that arrange the active children of their element.
#pragma once

#include "platform/ui/rect_transform.h"

namespace skarnwall {

class LayoutGroup : public Component {
public:
    Vec2 padding;
    float spacing = 0;
    /// Where the children gather, as fractions of the free room: {0, 1} is the upper left.
    Vec2 alignment{0.5f, 0.5f};

    virtual void Arrange(Rect area) = 0;

protected:
    /// The rectangle of a child that takes part in the layout, or null.
    static RectTransform* member(const GameObject& child);
};

/// A row from left to right, or a column from top to bottom. A child that is 0 across fills that way.
class StackLayout : public LayoutGroup, public ContentSize {
public:
    enum class Axis { Row, Column };

    explicit StackLayout(Axis direction) : axis(direction) {}

    const Axis axis;
    /// The element is as long as its children need.
    bool fitContent = false;

    void Arrange(Rect area) override;
    Vec2 preferredSize(Vec2 sizeDelta) const override;

private:
    float along(Vec2 v) const { return axis == Axis::Row ? v.x : v.y; }
    float across(Vec2 v) const { return axis == Axis::Row ? v.y : v.x; }
    Vec2 compose(float length, float breadth) const {
        return axis == Axis::Row ? Vec2{length, breadth} : Vec2{breadth, length};
    }
    /// Of the children that do not flex, with the gaps between all.
    float fixedLength() const;
};

/// Equal cells that share the width, filled row by row from the top.
class GridLayout : public LayoutGroup {
public:
    GridLayout(int columnCount, float cellHeight) : columns(columnCount), rowHeight(cellHeight) {}

    void Arrange(Rect area) override;

private:
    int columns;
    float rowHeight;
};

}  // namespace skarnwall
