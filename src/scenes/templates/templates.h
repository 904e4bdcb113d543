// The templates of everything that is pooled. core/pools/pooled_units.h tells what the pools expect of them.
#pragma once

#include "core/pools/pool_kind.h"

namespace skarnwall {

/// Every kind but the menu's widgets, and the backdrop panel.
void DefineBattleTemplates(PoolTemplates& templates);

/// The level button and the upgrade row.
void DefineMenuTemplates(PoolTemplates& templates);

}  // namespace skarnwall
