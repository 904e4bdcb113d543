/*
 * Turns scene objects into interface elements through calls that can be chained. A `Widget` holds
 * only a pointer, so its copies share one object and its const methods change that object. The
 * methods that add an element go through `Box` and return the child, while those that change one
 * return the same element. Order matters in places: `Padding` and `Gather` use the layout that
 * `Row`, `Column` or `Grid` has added, and `Lines` reads the size that `Text` gave the label.
 */
#include "scenes/theme/widget.h"

#include "platform/engine.h"
#include "platform/ui/layouts.h"

namespace skarnwall {
namespace {

// Height of a line's box as a multiple of the font size, rounded up by its users: size 30 gives
// 42.6, so 43.
constexpr float kLineHeight = 1.42f;
/// The corner of the plate's pictures as they are drawn.
constexpr float kDrawnRadius = 18;
// Lets `Size` and `At` treat x and y in one loop.
constexpr float Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};

}  // namespace

// Only a newly added transform is stretched, so wrapping an object that already has one keeps its
// placement.
Widget::Widget(GameObject& element) : node(&element) {
    if (!node->Find<RectTransform>()) node->Add<RectTransform>().Stretch();
}

Widget Widget::Screen(Scene& scene, std::string name, int order, Canvas::Fit fit) {
    const Widget screen(scene.Add(std::move(name)));
    screen.node->Add<Canvas>(fit, order);
    return screen;
}

Widget Widget::Box() const {
    return Widget(node->AddChild());
}

Widget Widget::Wash(Gradient color) const {
    const Widget wash = Picture("ui/white", Image::Mode::Stretch);
    wash.image()->color = color;
    return wash;
}

Widget Widget::Picture(std::string_view sprite, Image::Mode mode) const {
    const Widget picture = Box();
    picture.node->Add<Image>(&node->engine().sprite(sprite), mode);
    return picture;
}

// The width of 0 leaves the line filling its parent sideways; only the height is fixed.
Widget Widget::Text(std::string_view text, theme::Font font) const {
    const Widget line = Box().Size(0, std::ceil(font.size * kLineHeight));
    line.node->Add<Label>(TextStyle{.size = font.size, .bold = font.bold}, font.color).SetText(text);
    return line;
}

Widget Widget::Caption(std::string_view key, theme::Font font) const {
    const Widget line = Text({}, font);
    line.label()->SetKey(key);
    return line;
}

Widget Widget::Pad(std::string name, const theme::Surface& surface) const {
    return Panel(surface).Named(std::move(name)).Clickable();
}

// The height is 84 + 12 = 96. The pad is returned and not its caption, so further calls act on the
// button.
Widget Widget::TextButton(std::string name, std::string_view key, const theme::Surface& surface) const {
    const Widget pad = Pad(std::move(name), surface).Size(0, theme::kTouchSize + theme::kGap);
    pad.Caption(key, theme::kHeading).Fill(20, 6).Shadowed();
    return pad;
}

Widget Widget::IconButton(std::string name, std::string_view sprite, const theme::Surface& surface) const {
    const Widget pad = Pad(std::move(name), surface).Size(theme::kTouchSize, theme::kTouchSize);
    pad.Icon(sprite, 54);
    return pad;
}

Widget Widget::Named(std::string name) const {
    node->name = std::move(name);
    return *this;
}

// Equal anchors mean that an axis no longer fills, which is what `At` tests. They collapse onto
// the pivot, so calling `Size` after `At` pins the element to the same point as calling it before.
Widget Widget::Size(float width, float height) const {
    RectTransform& element = *rect();
    const Vec2 size{width, height};
    for (const auto axis : kAxes) {
        // Skipped whole, so the axis keeps both its size and its anchors.
        if (size.*axis == 0) continue;
        element.sizeDelta.*axis = size.*axis;
        element.anchorMin.*axis = element.anchorMax.*axis = element.pivot.*axis;
    }
    return *this;
}

// Pivot and anchor become the same point, and y grows upwards: `kTopLeft` with {26, -26} puts the
// top left corner 26 to the right of the parent's and 26 below it.
Widget Widget::At(Vec2 anchor, Vec2 offset) const {
    RectTransform& element = *rect();
    element.pivot = anchor;
    element.ignoreLayout = true;
    for (const auto axis : kAxes) {
        // An axis that still fills keeps its anchors, so a bar made with `Size(0, 84)` stays as
        // wide as its parent while its height is pinned.
        const bool fills = element.anchorMin.*axis != element.anchorMax.*axis;
        if (!fills) element.anchorMin.*axis = element.anchorMax.*axis = anchor.*axis;
    }
    node->localPosition = offset;
    return *this;
}

Widget Widget::Fill(float marginX, float marginY) const {
    return Inset(marginX, marginY, marginX, marginY);
}

// Stretches with the mean margin of each axis, then shifts by half the difference. With left 20
// and right 0, both sides get 10 and the element moves 10 to the right, which leaves 20 and 0.
Widget Widget::Inset(float left, float top, float right, float bottom) const {
    rect()->Stretch(Vec2{left + right, top + bottom} / 2);
    rect()->ignoreLayout = true;
    node->localPosition = Vec2{left - right, bottom - top} / 2;
    return *this;
}

Widget Widget::Flex(float share) const {
    rect()->flex = share;
    return *this;
}

Widget Widget::Hidden() const {
    node->SetActive(false);
    return *this;
}

Widget Widget::Row(float spacing) const {
    node->Add<StackLayout>(StackLayout::Axis::Row).spacing = spacing;
    return *this;
}

Widget Widget::Column(float spacing) const {
    node->Add<StackLayout>(StackLayout::Axis::Column).spacing = spacing;
    return *this;
}

Widget Widget::Grid(int columns, float rowHeight, float spacing) const {
    node->Add<GridLayout>(columns, rowHeight).spacing = spacing;
    return *this;
}

Widget Widget::Padding(float x, float y) const {
    node->Get<LayoutGroup>().padding = {x, y};
    return *this;
}

Widget Widget::Gather(Vec2 alignment) const {
    node->Get<LayoutGroup>().alignment = alignment;
    return *this;
}

// The limit goes to `Size` for the fitted axis alone: the width of a label or row, the height of a
// column. The 0 leaves the other side as it was.
Widget Widget::Hug(float limit) const {
    if (auto* text = node->Find<Label>()) {
        text->fitWidth = true;
        return Size(limit, 0);
    }
    auto& stack = node->Get<StackLayout>();
    stack.fitContent = true;
    return stack.axis == StackLayout::Axis::Row ? Size(limit, 0) : Size(0, limit);
}

Widget Widget::Plate(const theme::Surface& surface) const {
    const auto addLayer = [this](std::string_view sprite, Gradient color, float scale) -> Image& {
        auto& layer = node->Add<Image>(&node->engine().sprite(sprite), Image::Mode::Stretch, color);
        layer.borderScale = scale;
        return layer;
    };
    // The shadow reaches 40 beyond the element and sits 10 lower, so more of it shows below than
    // above.
    if (surface.shadow) {
        Image& shadow = addLayer("ui/shadow", kBlack.withAlpha(0.55f), 1.3f);
        shadow.outset = 40;
        shadow.offset = {0, -10};
    }
    // The scale brings the drawn corner to the wanted radius: 18 gives 1, and the 28 of `kSheet`
    // about 1.56. Fill and rim must share it, or their corners would part.
    addLayer("ui/round", surface.fill, surface.radius / kDrawnRadius);
    // The rim catches the light from above.
    addLayer("ui/round_edge", {surface.edge, surface.edge.shaded(0.72f)}, surface.radius / kDrawnRadius);
    return *this;
}

// A label is preferred to a picture. Only the element itself is looked at, so tinting a text
// button leaves its caption alone.
Widget Widget::Tint(Color color) const {
    if (auto* text = node->Find<Label>()) {
        text->color = color;
    } else {
        node->Get<Image>().color = color;
    }
    return *this;
}

// An element with nothing drawn on it, such as a bare `Box`, gets an image to catch the pointer
// with.
Widget Widget::Solid() const {
    auto* graphic = node->Find<Graphic>();
    (graphic ? *graphic : node->Add<Image>()).raycastTarget = true;
    return *this;
}

Widget Widget::Clip() const {
    node->Add<Mask>();
    return *this;
}

// Can be repeated, since an existing button is kept. `OnClick` relies on this to connect to the
// same button.
Widget Widget::Clickable() const {
    if (!node->Find<Button>()) node->Add<Button>();
    return Solid();
}

Widget Widget::OnClick(std::function<void()> action) const {
    Clickable().node->Get<Button>().onClick.Connect(std::move(action));
    return *this;
}

Widget Widget::Align(TextAlign align) const {
    label()->style.align = align;
    return *this;
}

// Rounds once for the whole box: three lines of size 24 need 102.24, so 103, and not three times
// 35.
Widget Widget::Lines(int count) const {
    label()->style.wrap = true;
    return Size(0, std::ceil(label()->style.size * kLineHeight * static_cast<float>(count)));
}

Widget Widget::Shadowed() const {
    label()->shadow = true;
    return *this;
}

}  // namespace skarnwall
