// The battlefield's templates, by family.
#pragma once

#include "core/pools/pool_kind.h"

namespace skarnwall {

void DefineDefenderTemplates(PoolTemplates& templates);
void DefineProjectileTemplates(PoolTemplates& templates);
void DefineVehicleTemplates(PoolTemplates& templates);
void DefineEffectTemplates(PoolTemplates& templates);
// Unlike the four above, this is a builder itself: it furnishes the panel it is given and
// registers nothing.
void BuildBackdropPanel(GameObject& panel);

}  // namespace skarnwall
