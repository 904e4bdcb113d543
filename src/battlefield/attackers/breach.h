// Why an attacker got through to what it struck, as fire control last found it.
#pragma once

namespace skarnwall {

enum class Breach {
    /// Not a missile that fire control could have answered, such as a tank's shell.
    None,
    /// No battery of its level could reach it anywhere on its way.
    OutOfReach,
    /// A battery could have reached it, but no radar ring saw it while one still could.
    Unseen,
    /// A battery could reach it, but none of its level had a round left.
    NoInterceptors,
    /// A battery could reach it, but every such battery was reloading.
    Reloading,
    /// A battery fired at it, and the interceptor missed.
    Missed,
};

inline constexpr int kBreaches = static_cast<int>(Breach::Missed) + 1;

}  // namespace skarnwall
