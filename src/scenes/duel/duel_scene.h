// The duel's scene: the search screen and, behind it, the double field with its controls and the tutorial.
#pragma once

#include "core/settings.h"
#include "platform/scene/world.h"

namespace skarnwall {

void BuildDuelScene(Scene& scene, const Settings& settings);

}  // namespace skarnwall
