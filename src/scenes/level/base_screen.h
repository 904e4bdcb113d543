// The part of the screen that the level battle and the two-sided battle have in common.
#pragma once

#include "level_battle/base/base_manager.h"
#include "level_battle/hud/shop_hud.h"
#include "scenes/battle/field.h"
#include "scenes/battle/hud_parts.h"

namespace skarnwall {

struct BaseScreen {
    Widget screen;
    Widget toolbar;
    /// Holds the shop's buttons so far.
    Widget tray;

    /// Builds purse, toolbar, shop and curtains, and binds them to the manager and its HUD.
    static BaseScreen Add(Scene& scene, const Field& field, BaseManager& manager, ShopHud& hud,
                          bool withAntiTank);

    /// The large button at the right end of the tray.
    Widget AddFireButton() const;
};

}  // namespace skarnwall
