/*
 * Hands a valid level to the object's own LevelLook, whose stored function dresses it.
 */
#include "battlefield/level_look.h"

#include "core/records/by_level.h"

namespace skarnwall {

void LevelLook::Show(const GameObject& object, int level) {
    const auto* look = object.Find<LevelLook>();
    if (look && IsMissileLevel(level)) look->show(level);
}

}  // namespace skarnwall
