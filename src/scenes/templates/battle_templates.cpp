/*
 * Fills the pools' table of templates for the battlefield, one family after another, and sets the
 * backdrop's builder last.
 */
#include "scenes/templates/battle_templates.h"

#include "scenes/templates/templates.h"

namespace skarnwall {

void DefineBattleTemplates(PoolTemplates& templates) {
    DefineDefenderTemplates(templates);
    DefineProjectileTemplates(templates);
    DefineVehicleTemplates(templates);
    DefineEffectTemplates(templates);
    templates.bgPanel = BuildBackdropPanel;
}

}  // namespace skarnwall
