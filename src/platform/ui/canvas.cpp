/*
 * Lays out, draws and hit-tests trees of interface elements. Enabled canvases sit in one sorted
 * list, which `Draw` walks from back to front and `Raycast` from front to back. Both lay a canvas
 * out first, then recurse through its objects, multiplying transforms on the way down. An inactive
 * object, or one without a `RectTransform`, cuts off its whole branch.
 */
#include "platform/ui/canvas.h"

#include "platform/drawing/camera.h"
#include "platform/engine.h"
#include "platform/ui/graphic.h"

namespace skarnwall {
namespace {

void DrawBranch(const GameObject& object, Painter& painter) {
    const RectTransform* element = object.active() ? object.Find<RectTransform>() : nullptr;
    if (!element) return;
    const Painter::State outer = painter.state;
    painter.state.space = outer.space * object.localToParent();
    // Effects come before all graphics, whatever the order of the components, so that they cover
    // the object's own graphics and its children. They apply even when not running, which lets a
    // disabled button look unusable.
    for (const auto& component : object.components()) {
        if (auto* effect = dynamic_cast<BranchEffect*>(component.get()))
            effect->Apply(painter, element->rect());
    }
    if (painter.state.tint.a > 0) {
        for (const auto& component : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->running()) graphic->Draw(painter, element->rect());
        }
        for (const auto& child : object.children()) DrawBranch(*child, painter);
    }
    // Keeps this branch's effects and transform from reaching its siblings.
    painter.state = outer;
}

Graphic* RaycastBranch(const GameObject& object, const Affine& parentToScreen, Vec2 point) {
    const RectTransform* element = object.active() ? object.Find<RectTransform>() : nullptr;
    if (!element) return nullptr;
    for (const auto& component : object.components()) {
        const auto* filter = dynamic_cast<RaycastFilter*>(component.get());
        if (filter && component->running() && !filter->IsRaycastLocationValid(point)) return nullptr;
    }
    const Affine toScreen = parentToScreen * object.localToParent();
    // Children are drawn over their parent, the last on top, so they are asked first and in
    // reverse. They come before the parent's rectangle test, so a child that sticks out can still
    // be hit.
    for (int i = object.childCount() - 1; i >= 0; --i) {
        if (Graphic* hit = RaycastBranch(object.child(i), toScreen, point)) return hit;
    }
    if (!toScreen(element->rect()).contains(point)) return nullptr;
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->running() && graphic->raycastTarget) return graphic;
    }
    return nullptr;
}

/// From the space that the canvas's own object is placed in to the screen.
Affine ParentToScreen(const Canvas& canvas) {
    // Leaves out the canvas's own transform, which the branch functions multiply in themselves.
    const GameObject* parent = canvas.object().parent();
    return parent ? canvas.toScreen() * parent->localToWorld() : canvas.toScreen();
}

}  // namespace

Affine Canvas::toScreen() const {
    const Camera* camera = engine().stage.mainCamera();
    return fit == Fit::World && camera ? camera->worldToScreen() : Affine{};
}

void Canvas::LayOut() {
    auto& element = object().Get<RectTransform>();
    if (fit != Fit::World) {
        const Vec2 screen = engine().screenSize();
        const float byWidth = screen.x / kReferenceSize.x;
        // With a screen 2 times the reference width and 1.5 times its height, `Width` scales by 2
        // and the other screen fit by 1.5, so that the whole reference area stays visible.
        const float scale = fit == Fit::Width ? byWidth : std::min(byWidth, screen.y / kReferenceSize.y);
        // Divided by the scale, so that the scaled element covers the screen exactly.
        element.sizeDelta = screen / scale;
        object().localScale = {scale, scale};
        object().SetPosition(screen * element.pivot);
    }
    element.PlaceByAnchors({});
}

void Canvas::OnEnable() {
    auto& sorted = engine().canvases.sorted;
    const auto depth = [](const Canvas* canvas) {
        // World canvases sort before screen ones, then by `order`. Among equals, `upper_bound`
        // puts the one enabled last on top.
        return std::pair(canvas->fit != Fit::World, canvas->order);
    };
    sorted.insert(std::ranges::upper_bound(sorted, depth(this), {}, depth), this);
}

void Canvas::OnDisable() {
    std::erase(engine().canvases.sorted, this);
}

Graphic* Canvases::Raycast(Vec2 point) {
    for (auto canvas = sorted.rbegin(); canvas != sorted.rend(); ++canvas) {
        (*canvas)->LayOut();
        if (Graphic* hit = RaycastBranch((*canvas)->object(), ParentToScreen(**canvas), point)) return hit;
    }
    return nullptr;
}

void Canvases::LayOut() {
    for (Canvas* canvas : sorted) canvas->LayOut();
}

void Canvases::Draw(Painter& painter, Space space) {
    const Affine screenToOutput = painter.state.space;
    for (Canvas* canvas : sorted) {
        if ((canvas->fit == Canvas::Fit::World) != (space == Space::World)) continue;
        canvas->LayOut();
        painter.state.space = screenToOutput * ParentToScreen(*canvas);
        // `DrawBranch` has yet to apply the canvas's own scale, so it is included here to get
        // output pixels per canvas unit.
        painter.state.textScale = (painter.state.space * canvas->object().localToParent()).scale().x;
        DrawBranch(canvas->object(), painter);
    }
    painter.state.space = screenToOutput;
}

}  // namespace skarnwall
