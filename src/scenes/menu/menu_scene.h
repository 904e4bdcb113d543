// Builds "MenuScene": the title, the level map, the tabs and their dialogs.
#pragma once

#include "core/settings.h"
#include "platform/scene/world.h"

namespace skarnwall {

void BuildMenuScene(Scene& scene, const Settings& settings);

}  // namespace skarnwall
