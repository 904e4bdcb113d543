// The names that duel opponents go by.
#pragma once

#include <string>

#include "platform/random.h"

namespace skarnwall {

/// A first name and a surname.
std::string RandomName(Random& random);

}  // namespace skarnwall
