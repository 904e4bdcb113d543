// What a strategy hands the bot: a weight for each thing it could do, and how one of them is picked.
#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "platform/random.h"

namespace skarnwall {

/// The things a bot can do in one decision, in the order of the weights.
enum BotSlot : int {
    kNoSlot = -1,
    kBuildingSlot,
    kRadarSlot,
    /// From here each missile level has two: its battery, then its interceptors.
    kFirstBatterySlot,
    kAttackSlot = 12,
    kUnlockSlot,
    kRadiusSlot,
    kReloadSlot,
    kIdleSlot,
    kSlotCount,
};

constexpr int BatterySlot(int level) {
    return kFirstBatterySlot + 2 * (level - 1);
}

constexpr int InterceptorSlot(int level) {
    return BatterySlot(level) + 1;
}

/// From this weight on there is no lottery: the heaviest slot wins.
inline constexpr int kUrgentWeight = 100;

/// One cell of a strategy's table.
struct Weight {
    constexpr Weight(int weight = 0, int interceptors = 0) : rate(weight), count(interceptors) {}

    int rate;
    /// How many to buy, in an interceptor slot.
    int count;
};

struct RandomAI {
    /// In slot order. Only a strategy that may idle by weight lists the idle slot.
    RandomAI(std::initializer_list<Weight> cells);
    /// Always picks the idle slot.
    static RandomAI Idle();

    std::array<float, kSlotCount> rate{};
    std::array<int, kSlotCount> value{};
    size_t slots = 0;

    std::span<const float> weights() const { return std::span(rate).first(slots); }
    /// One of the heaviest slots if they are urgent, else any by its weight; `kNoSlot` if all weigh nothing.
    int Choose(Random& random) const;
};

int GetWeightedRandomIndex(std::span<const float> weights, Random& random);

}  // namespace skarnwall
