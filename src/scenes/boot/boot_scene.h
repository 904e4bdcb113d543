// "PreloadScene": the loading screen, and everything that lasts for the whole run.
#pragma once

#include "core/records/campaign_data.h"
#include "core/settings.h"
#include "platform/scene/world.h"

namespace skarnwall {

void BuildBootScene(Scene& scene, const Settings& settings, JsonData campaign);

}  // namespace skarnwall
