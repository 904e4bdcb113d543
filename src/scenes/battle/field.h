// The stage of a battle: camera, backdrop, ground and the walls at its ends.
#pragma once

#include "battlefield/view/battle_camera.h"
#include "platform/scene/world.h"

namespace skarnwall {

struct Field {
    enum class Width { Single, Double };

    FixedWidthBottomAlignCamera* camera;
    /// The rectangle of the world that the backdrop panel is hung under. It takes the taps on the field.
    GameObject* backdrop;

    /// Add it before the battle's manager, which needs the backdrop to have started.
    static Field Add(Scene& scene, Width width);
};

}  // namespace skarnwall
