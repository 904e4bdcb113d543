// What a player who does not know the game should do next in a level battle.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "level_battle/fire_control/cover.h"

namespace skarnwall {

class BattleManager;

/// The units of the defence that the verdict finds would fall, in the defence's order.
std::vector<const Defender*> Falling(const Verdict& verdict, const Defence& defence);
/// Whether the verdict finds that some unit would fall so.
bool AnyFalls(const Verdict& verdict, Cover cover, const Defence& defence);

/// The key of a text, the figures for its blanks, and the units that it speaks of.
struct AdviceLine {
    std::string_view key;
    std::vector<int> figures;
    std::vector<const Defender*> marked;

    bool operator==(const AdviceLine&) const = default;
};

/// The most pressing gap, in the order in which a base is best laid out; empty when there is none. The
/// judgement of the base is taken on by a picture's share of work.
AdviceLine LevelAdvice(BattleManager& battle);

/// The line names no gap in the base and no want of interceptors: the wave would be held.
bool SaysReady(const AdviceLine& line);

}  // namespace skarnwall
