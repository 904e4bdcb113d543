/*
 * Brings the game from the menu or a running duel into a new duel, and plays it to its end or to
 * the time limit. The three functions build on each other: the search scene is opened and
 * quietened, the duel is started from it with or without a bot, and the partner then plays the
 * local side.
 */
#include "spar/match.h"

#include "core/play_controler.h"
#include "core/scene_names.h"
#include "duel/battle_entry.h"
#include "duel/input/player_input.h"

namespace skarnwall {

SearchingController& OpenEndlessSearch(Engine& engine, Driver& driver) {
    World& world = engine.world;
    if (auto* running = BattleController::Instance()) {
        running->object().Get<PlayerInput>().Quit();
        // Quitting takes some frames, and the steps below count on the menu being back.
        driver.Until([&] { return !world.isLoaded(kPlayPVEScene); }, "the menu");
    }
    PlayControler::Instance()->systemData.tutorial = false;
    world.LoadScene(kPlayPVEScene);
    driver.RunFrames(1);
    world.UnloadScene(kMenuScene);

    auto& search = world.find("Searching")->Get<SearchingController>();
    // Stops what the search has begun by itself, so that it does not find an enemy on its own.
    search.StopAllSequences();
    return search;
}

BattleController& StartDuel(Engine& engine, Driver& driver, const DuelSetup& setup) {
    SearchingController& search = OpenEndlessSearch(engine, driver);
    search.Stop();
    search.object().SetActive(false);
    BattleEntry::Instance()->StartGameAs(setup.playerSide, search.enemyName, search.enemy);

    BattleController& duel = *BattleController::Instance();
    if (setup.strategy) {
        duel.SeatBot(setup.intelligence);
        duel.bot->actionType = setup.strategy->actionType;
    } else {
        // Without a strategy the pending calls are cancelled and the bot is taken out, so the
        // opponent stays idle.
        duel.CancelInvoke();
        duel.EnenyPlayer().bot = nullptr;
    }
    return duel;
}

MatchResult PlayMatch(Engine& engine, Driver& driver, const DuelSetup& setup, MatchRules rules) {
    BattleController& duel = StartDuel(engine, driver, setup);
    PlayerState& own = duel.LocalPlayer();
    SparringPartner partner(own);
    partner.firstAttackTick = rules.firstAttackTick;
    MatchResult result;
    // Time is counted in steps of the partner's pace, so a match can run past the limit by less
    // than one step.
    for (; result.seconds < rules.minutes * 60 && !own.endGame; result.seconds += SparringPartner::kPace) {
        partner.Move(duel.frameTime);
        driver.Wait(SparringPartner::kPace);
    }
    // When time runs out first, the winner stays `Nobody` and the match counts as open.
    if (own.endGame) result.winner = own.isWin ? MatchResult::Winner::Partner : MatchResult::Winner::Bot;
    result.partner = own.yourResult;
    result.bot = duel.EnenyPlayer().yourResult;
    return result;
}

}  // namespace skarnwall
