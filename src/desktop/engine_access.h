// How a service that shows dialogs reaches the engine, which is made after it and destroyed before it.
#pragma once

#include <functional>

namespace skarnwall {

class Engine;

/// Not to be called from the service's constructor or destructor.
using EngineAccess = std::function<Engine&()>;

}  // namespace skarnwall
