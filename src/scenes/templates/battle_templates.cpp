#include "scenes/templates/templates.h"

namespace skarnwall {

void DefineBattleTemplates(PoolTemplates& /*templates*/) {}

}  // namespace skarnwall
