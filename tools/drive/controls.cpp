/*
 * Reads the live object tree afresh on every query, from each root down, parents before children,
 * and leaves out inactive branches. The lookups filter that walk by name, canvas and fading, while
 * the text queries descend from one control they are handed. `Obstacle` goes the other way: it
 * casts a ray at the control's centre and climbs from whatever was hit to learn what would receive
 * a press.
 */
#include "drive/controls.h"

#include <charconv>

#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace skarnwall::controls {
namespace {

constexpr float kFaintestAlpha = 0.01f;

// Looks at this object's own group alone. Fading also hides everything below, so callers must
// check the ancestors or stop descending here.
bool FadedOut(const GameObject& object) {
    const auto* group = object.Find<CanvasGroup>();
    return group && group->running() && group->alpha < kFaintestAlpha;
}

// Does not test whether the object is active; callers reach it through `ForEachActive`, which has
// already done so.
bool IsControl(const GameObject& object) {
    if (object.name.empty() || !object.Find<RectTransform>()) return false;
    for (const GameObject* at = &object; at; at = at->parent()) {
        if (FadedOut(*at)) return false;
    }
    return object.FindInParents<Canvas>() != nullptr;
}

template <typename Visit>
void ForEachActive(GameObject& object, Visit& visit) {
    // Returning before the children drops the whole branch, so an active child of an inactive
    // parent is never visited.
    if (!object.active()) return;
    visit(object);
    for (const auto& child : object.children()) ForEachActive(*child, visit);
}

template <typename Visit>
void ForEachActive(Engine& engine, Visit visit) {
    engine.world.ForEachRoot([&visit](GameObject& root) { ForEachActive(root, visit); });
}

void CollectTexts(GameObject& object, std::vector<std::string_view>& texts) {
    if (!object.active() || FadedOut(object)) return;
    if (const auto* label = object.Find<Label>(); label && label->running()) texts.push_back(label->text());
    for (const auto& child : object.children()) CollectTexts(*child, texts);
}

std::vector<std::string_view> Texts(GameObject& control) {
    std::vector<std::string_view> texts;
    CollectTexts(control, texts);
    return texts;
}

bool TakesPointer(const GameObject& object) {
    return std::ranges::any_of(object.components(), [](const auto& component) {
        return component->running() &&
               (dynamic_cast<PressHandler*>(component.get()) || dynamic_cast<DragHandler*>(component.get()));
    });
}

}  // namespace

std::vector<GameObject*> All(Engine& engine) {
    std::vector<GameObject*> all;
    ForEachActive(engine, [&all](GameObject& object) {
        if (IsControl(object)) all.push_back(&object);
    });
    return all;
}

// Nameless objects add no part and no slash: "Menu", a nameless child and "Play" below it give
// "Menu/Play".
std::string Path(const GameObject& object) {
    const std::string above = object.parent() ? Path(*object.parent()) : "";
    return above.empty() || object.name.empty() ? above + object.name : above + "/" + object.name;
}

std::vector<Label*> Labels(Engine& engine) {
    std::vector<Label*> labels;
    ForEachActive(engine, [&labels](GameObject& object) {
        auto* label = object.Find<Label>();
        if (!label || !label->running() || label->text().empty() || !object.FindInParents<Canvas>()) return;
        for (const GameObject* at = &object; at; at = at->parent()) {
            if (FadedOut(*at)) return;
        }
        labels.push_back(label);
    });
    return labels;
}

GameObject* Find(Engine& engine, std::string_view name) {
    int skip = 0;
    // Without a closing bracket at the end, the whole string is taken as the name.
    if (const size_t bracket = name.find('['); bracket != std::string_view::npos && name.ends_with(']')) {
        // The number must run right up to the closing bracket, so `slot[2x]` finds nothing.
        if (std::from_chars(&name[bracket + 1], &name.back(), skip).ptr != &name.back()) return nullptr;
        name = name.substr(0, bracket);
    }
    GameObject* found = nullptr;
    ForEachActive(engine, [&](GameObject& object) {
        // The countdown must stay last in the chain, so that only visible controls of that name
        // use it up. For `slot[2]` it passes 2, then 1, and takes the match that meets 0. `!found`
        // keeps later matches from replacing it.
        if (!found && object.name == name && IsControl(object) && skip-- == 0) found = &object;
    });
    return found;
}

std::string Text(GameObject& control) {
    const std::vector<std::string_view> texts = Texts(control);
    return std::string(texts.empty() ? "" : texts.front());
}

// Compares whole texts: "Wave 1" does not match a label reading "Wave 10".
bool Shows(GameObject& control, std::string_view text) {
    return std::ranges::count(Texts(control), text) > 0;
}

Rect ScreenRect(const GameObject& control) {
    return control.Get<RectTransform>().screenRect();
}

std::string Obstacle(GameObject& control) {
    Engine& engine = control.engine();
    const Vec2 center = ScreenRect(control).center();
    if (!Rect{{}, engine.screenSize()}.contains(center)) return "is off the screen";
    const Graphic* hit = engine.canvases.Raycast(center);
    // The hit may be a child, such as the label on a button, so anything within the control counts
    // as the control itself.
    if (hit && !hit->object().isWithin(control)) return "is covered by " + Path(hit->object());

    // Climbs from the hit object up to and including the control. The first unusable button or
    // running pointer handler on the way decides; handlers above the control do not count. Without
    // a hit the loop is skipped.
    for (const GameObject* at = hit ? &hit->object() : nullptr; at && at != control.parent();
         at = at->parent()) {
        if (const auto* button = at->Find<Button>(); button && !button->usable()) return "is disabled";
        if (TakesPointer(*at)) return "";
    }
    return "takes no pointer events";
}

}  // namespace skarnwall::controls
