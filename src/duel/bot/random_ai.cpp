/*
 * Turns a strategy's cells into one chosen slot. The constructor lays them out by position, then
 * Choose takes the heaviest slot if it is urgent or passes the listed weights to a lottery.
 */
#include "duel/bot/random_ai.h"

#include <algorithm>
#include <numeric>

namespace skarnwall {

RandomAI::RandomAI(std::initializer_list<Weight> cells) {
    for (const Weight& cell : cells) {
        rate.at(slots) = static_cast<float>(cell.rate);
        value.at(slots) = cell.count;
        ++slots;
    }
}

RandomAI RandomAI::Idle() {
    RandomAI idle{Weight()};
    idle.slots = kSlotCount;
    idle.rate[kIdleSlot] = kUrgentWeight;
    return idle;
}

int RandomAI::Choose(Random& random) const {
    const float heaviest = std::ranges::max(rate);
    if (heaviest < kUrgentWeight) return GetWeightedRandomIndex(weights(), random);

    std::array<int, kSlotCount> tied{};
    int count = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (rate[slot] == heaviest) tied[count++] = slot;
    }
    return tied[random.Range(0, count)];
}

int GetWeightedRandomIndex(std::span<const float> weights, Random& random) {
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // An empty or all-zero list ends here, before `last` could become -1.
    if (total <= 0) return kNoSlot;
    const int last = static_cast<int>(weights.size()) - 1;
    float rest = random.Range(0.0f, total);
    // With weights 20, 30 and 50 and a rest of 60, 20 and 30 are taken off and index 2 remains.
    // The last index needs no comparison, so rounding cannot run past the end.
    for (int index = 0; index < last; ++index) {
        if (rest < weights[index]) return index;
        rest -= weights[index];
    }
    return last;
}

}  // namespace skarnwall
