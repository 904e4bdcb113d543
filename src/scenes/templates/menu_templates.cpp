#include "scenes/templates/templates.h"

namespace skarnwall {

void DefineMenuTemplates(PoolTemplates& /*templates*/) {}

}  // namespace skarnwall
