#include "bench/live_duel.h"

#include <memory>

namespace skarnwall {
namespace {

/// Longer than the slowest flight, and than the launches of the fullest field.
constexpr float kSettleSeconds = 25;

std::unique_ptr<HeavyDuel> live;
int liveMissiles = 0;

}  // namespace

HeavyDuel& LiveDuel(int missiles) {
    if (live && liveMissiles == missiles) return *live;
    EndLiveDuel();
    live = std::make_unique<HeavyDuel>(missiles);
    liveMissiles = missiles;
    live->Settle(kSettleSeconds);
    return *live;
}

void EndLiveDuel() {
    if (live) live->engine().onApplicationQuit.Emit();
    live.reset();
}

}  // namespace skarnwall
