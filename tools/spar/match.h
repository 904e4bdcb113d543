// Sets duels up without the search screen, and plays them out against the sparring partner.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "drive/driver.h"
#include "duel/battle_controller.h"
#include "duel/search/searching_controller.h"
#include "spar/sparring_partner.h"

namespace skarnwall {

struct BotStrategy {
    std::string_view name;
    /// A value that selects it.
    float actionType;
};

inline constexpr std::array kBotStrategies{BotStrategy{"BotBase", 0}, BotStrategy{"BotAdvance", 0.3f},
                                           BotStrategy{"BotAdvance2", 0.5f},
                                           BotStrategy{"BotAdvance3", 0.7f}};

struct DuelSetup {
    BattleSide playerSide = BattleSide::Left;
    /// Without a strategy the opponent does nothing at all.
    std::optional<BotStrategy> strategy;
    int intelligence = kLowestIntelligence;
};

/// From the menu, or from a duel, which it leaves first. It marks the tutorial as played. The search finds
/// nobody by itself.
SearchingController& OpenEndlessSearch(Engine& engine, Driver& driver);
/// Likewise, and goes straight on to the duel.
BattleController& StartDuel(Engine& engine, Driver& driver, const DuelSetup& setup);

struct MatchResult {
    enum class Winner { Nobody, Partner, Bot };

    Winner winner = Winner::Nobody;
    float seconds = 0;
    ResultLevel partner;
    ResultLevel bot;
};

struct MatchRules {
    /// Game time after which the match stays open.
    float minutes = 15;
    int firstAttackTick = SparringPartner::kUsualFirstAttackTick;
};

MatchResult PlayMatch(Engine& engine, Driver& driver, const DuelSetup& setup, MatchRules rules);

}  // namespace skarnwall
