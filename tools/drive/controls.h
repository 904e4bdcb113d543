// The screen as a script sees it. A control is a named, active interface element that is not faded out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/ui/label.h"

namespace skarnwall::controls {

/// In the order of the scenes and their trees.
std::vector<GameObject*> All(Engine& engine);
/// `name` is the first of that name, `name[2]` the third. Null when there is none.
GameObject* Find(Engine& engine, std::string_view name);

/// Of its own label or the first visible one below it; empty without one.
std::string Text(GameObject& control);
/// Whether any visible label on or below it has exactly this text.
bool Shows(GameObject& control, std::string_view text);

/// The names from its root down, for messages.
std::string Path(const GameObject& object);
/// Every label that a player could read now, named or not, with some text.
std::vector<Label*> Labels(Engine& engine);

/// In screen pixels from the bottom left.
Rect ScreenRect(const GameObject& control);
/// Why a press at its centre would not work it; empty when it would.
std::string Obstacle(GameObject& control);

}  // namespace skarnwall::controls
