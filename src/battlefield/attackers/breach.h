// Why an attacker got through to what it struck, or would get through: the one account that fire control
// gives, that the judgement of a base foresees, and that a lost level's line names.
#pragma once

#include <initializer_list>

namespace skarnwall {

enum class Breach {
    /// Nothing got through: it was stopped, or would be. Also what a shot carries that fire control never
    /// answers, such as a tank's.
    None,
    /// No battery of its level could reach it anywhere on its way. Where none of its level stands any more, a
    /// battle names instead what let through the missile that felled the last.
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

/// The graver of two foreseen breaches: out of reach, which no radar can mend, before unseen, which a radar
/// can, before reloading, which a battery more can; before none.
constexpr Breach Graver(Breach a, Breach b) {
    for (const Breach graver : {Breach::OutOfReach, Breach::Unseen, Breach::Reloading}) {
        if (a == graver || b == graver) return graver;
    }
    return Breach::None;
}

}  // namespace skarnwall
