// The duel's times: the truce, the pay-out, and the countdown that ends it. The texts that explain the duel
// state these figures, and a test holds them to these.
#pragma once

namespace skarnwall {

/// For so long neither side can attack, or lose.
inline constexpr float kTruceSeconds = 60;
/// Once the truce is over, a side that has no income for so long decides the duel.
inline constexpr float kEndCountdownSeconds = 6;
/// Between two pay-outs.
inline constexpr float kTickSeconds = 5;
/// An income is paid out over this many ticks.
inline constexpr int kTicksPerIncome = 6;

}  // namespace skarnwall
