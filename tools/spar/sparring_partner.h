// A fixed, sensible player for the human's side of a duel, to measure bots against.
#pragma once

#include "duel/bot/bot_controller.h"

namespace skarnwall {

/// It grows its income, adds a battery level every half minute, keeps the batteries stocked, and spends what
/// is left on salvos at the opponent's buildings.
class SparringPartner {
public:
    /// Game seconds between two moves: a brisk pace for a person.
    static constexpr float kPace = 2;
    /// Four minutes, by which its own base is complete.
    static constexpr int kUsualFirstAttackTick = 48;

    explicit SparringPartner(PlayerState& own) : side(own), hands(own, kHighestIntelligence, dice) {}

    /// The tick of the duel's clock until which it only builds and defends.
    int firstAttackTick = kUsualFirstAttackTick;

    /// Makes one purchase at most.
    void Move(int frameTime);

    /// These two place a unit whatever the balance and the limit. `depth` is from the side's own end.
    void PlaceBuilding(int level, float depth);
    void PlaceDefence(int level, float depth, int interceptors);

private:
    Vec2 spot(float depth) const;
    bool Defend(int frameTime);
    bool Grow(int frameTime);
    bool Attack();

    PlayerState& side;
    Random dice{1};
    /// Only for putting units on the field; it decides nothing.
    BotController hands;
};

}  // namespace skarnwall
