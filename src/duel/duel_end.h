// The ways a duel ends. The controller keeps the one that ended it, so that the result can say why.
#pragma once

namespace skarnwall {

enum class DuelEnd {
    /// At the end of the countdown the enemy had no income and the player had some.
    EnemyWithoutIncome,
    /// Neither side had income, which counts as the player's win.
    NeitherWithIncome,
    /// The enemy had income and the player had none.
    OwnWithoutIncome,
    GaveUp,
};

constexpr bool IsWin(DuelEnd end) {
    return end == DuelEnd::EnemyWithoutIncome || end == DuelEnd::NeitherWithIncome;
}

}  // namespace skarnwall
