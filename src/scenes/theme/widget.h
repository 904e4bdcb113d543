// The vocabulary that screens are written in:
//
//     Widget purse = screen.Panel(theme::kGlass).Size(320, 84).At(kTopLeft, {26, -26}).Row().Padding(20, 0);
//     purse.Icon("icons/coin", 52);
//     manager.cash = purse.Text("0", theme::kHeading).Named("cash").Flex().Left().label();
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "scenes/theme/theme.h"

namespace skarnwall {

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// A cheap reference to an interface element. A new element fills its parent, or the breadth of its row or
/// column, until it is given a size.
class Widget {
public:
    /// Makes the object an element if it is not one yet.
    explicit Widget(GameObject& element);

    /// A new canvas in the scene.
    static Widget Screen(Scene& scene, std::string name, int order, Canvas::Fit fit = Canvas::Fit::Expand);

    GameObject* object() const { return node; }
    RectTransform* rect() const { return &node->Get<RectTransform>(); }
    Label* label() const { return node->FindInChildren<Label>(); }
    Image* image() const { return node->FindInChildren<Image>(); }
    Button* button() const { return node->FindInChildren<Button>(); }

    // Each of these adds a child and returns it.

    Widget Box() const;
    Widget Panel(const theme::Surface& surface) const { return Box().Plate(surface); }
    /// A plain rectangle of colour.
    Widget Wash(Gradient color) const;
    Widget Picture(std::string_view sprite, Image::Mode mode = Image::Mode::Fit) const;
    Widget Icon(std::string_view sprite, float side) const { return Picture(sprite).Size(side, side); }
    /// One line high.
    Widget Text(std::string_view text, theme::Font font) const;
    /// Like `Text`, from the string table and following the language.
    Widget Caption(std::string_view key, theme::Font font) const;
    /// A bare button, to be filled.
    Widget Pad(std::string name, const theme::Surface& surface = theme::kCard) const;
    Widget TextButton(std::string name, std::string_view key,
                      const theme::Surface& surface = theme::kCard) const;
    /// The icon is its child 0.
    Widget IconButton(std::string name, std::string_view sprite,
                      const theme::Surface& surface = theme::kGlass) const;

    // Each of these changes the element and returns it.

    /// The name that scripts know the control by.
    Widget Named(std::string name) const;
    /// A side of 0 goes on filling.
    Widget Size(float width, float height) const;
    /// Puts that point of the element on the same point of its parent, also inside a row or column.
    Widget At(Vec2 anchor, Vec2 offset = {}) const;
    /// Covers the parent less margins, also inside a row or column.
    Widget Fill(float marginX = 0, float marginY = 0) const;
    Widget Inset(float left, float top, float right, float bottom) const;
    /// Takes a share of the room that its row or column has left.
    Widget Flex(float share = 1) const;
    Widget Hidden() const;

    Widget Row(float spacing = theme::kGap) const;
    Widget Column(float spacing = theme::kGap) const;
    Widget Grid(int columns, float rowHeight, float spacing = theme::kGap) const;
    Widget Padding(float x, float y) const;
    /// Where the children of a row, column or grid gather.
    Widget Gather(Vec2 alignment) const;
    /// A label as wide as its text, at most `limit`; a row or column as long as its children.
    Widget Hug(float limit = 1000) const;

    Widget Plate(const theme::Surface& surface) const;
    /// Of its label or its picture.
    Widget Tint(Color color) const;
    /// Keeps the pointer from whatever lies behind.
    Widget Solid() const;
    /// Cuts its children off at its edges.
    Widget Clip() const;
    /// Both make it a button if it is not one yet.
    Widget Clickable() const;
    Widget OnClick(std::function<void()> action) const;

    Widget Left() const { return Align(TextAlign::Left); }
    Widget Right() const { return Align(TextAlign::Right); }
    /// Wraps, in a box of so many lines.
    Widget Lines(int count) const;
    Widget Shadowed() const;

private:
    Widget Align(TextAlign align) const;

    GameObject* node = nullptr;
};

}  // namespace skarnwall
