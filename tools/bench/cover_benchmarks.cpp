// What one whole judgement of cover costs: every foreseen missile flown across its ranges at the fullest
// base.
#include <benchmark/benchmark.h>

#include "battlefield/attackers/attack_missile.h"
#include "battlefield/placement/deployment.h"
#include "bench/fresh_game.h"
#include "bench/heavy_level.h"
#include "bench/live_duel.h"
#include "core/play_controler.h"
#include "duel/battle_controller.h"
#include "level_battle/battle_manager.h"

namespace skarnwall {
namespace {

void HeavyBaseCover(benchmark::State& state) {
    LiveDuel();
    BattleController& duel = *BattleController::Instance();
    PlayerState& side = duel.LocalPlayer();
    const std::vector<Threat> threats = duel.ThreatsTo(side);
    const FireControlProbe probe = duel.CoverProbe(side);
    long long steps = 0;
    for ([[maybe_unused]] auto _ : state) {
        CoverWatch watch;
        benchmark::DoNotOptimize(watch.Settle(side.defence(), {threats}, probe));
        steps += watch.stepsFlown();
    }
    state.counters["buildings"] = static_cast<double>(side.buildings.size());
    state.counters["batteries"] = static_cast<double>(side.antiAirs.size());
    state.counters["threats"] = static_cast<double>(threats.size());
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}

/// What a picture pays to find that the judgement in hand still holds for the fullest base.
void FollowSettled(benchmark::State& state) {
    LiveDuel();
    BattleController& duel = *BattleController::Instance();
    const PlayerState& side = duel.LocalPlayer();
    duel.CoverOf(side);
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(duel.FollowCover(side));
}

/// What a missile that no ring saw costs as it strikes, when the level judges why it got through: one
/// foreseen flight at the fullest level base, in the contact's own frame.
void UnsightedStrike(benchmark::State& state) {
    HeavyLevel level;
    BattleManager& battle = HeavyLevel::battle();
    GameObject& body = PlayControler::Instance()->Get();
    auto& missile = body.Get<AttackMissile>();
    // The fastest of the highest level, aimed into the middle of the buildings.
    missile.Init(BattleManager::kMissileOrigin, {9, 0}, 44, 29, 5);
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(battle.WhyUnsighted(missile));
    PlayControler::Instance()->Return(body);
}

/// Where the first level's units stand: two buildings side by side, a battery and, placed last, a radar.
struct FirstLevelLayout {
    float buildings = 0;
    float battery = 0;
    float radar = 0;
};

/// The most pictures, at the level's budget, that the line takes to judge a base of the first level once
/// its radar is placed last, over a grid of layouts across the strip: to judge one that holds, and to find
/// that one does not.
void FirstLevelPictures(benchmark::State& state) {
    TempFolder scratch;
    DesktopGame game(OptionsIn(scratch));
    Driver driver(game);
    RunToMenu(game, driver);
    driver.Tap("btnCampaign");
    driver.Tap("btnMapLevel[0]");
    driver.Tap("btnPlayLevel");
    driver.Until("btnFire");
    BattleManager& battle = *BattleManager::Instance();
    PlayControler& pools = *PlayControler::Instance();
    std::vector<FirstLevelLayout> layouts;
    // Buildings every 7 units from 3, batteries every 6 from 4, radars every 7 from 2.
    for (int buildings = 0; buildings < 5; ++buildings) {
        for (int battery = 0; battery < 6; ++battery) {
            for (int radar = 0; radar < 6; ++radar) {
                layouts.push_back({static_cast<float>(3 + 7 * buildings), static_cast<float>(4 + 6 * battery),
                                   static_cast<float>(2 + 7 * radar)});
            }
        }
    }
    int mostToHold = 0;
    int mostToFall = 0;
    for ([[maybe_unused]] auto _ : state) {
        for (const FirstLevelLayout& layout : layouts) {
            battle.Reset();
            battle.RestartGame();
            for (const float x : {layout.buildings, layout.buildings + 1.5f}) {
                GameObject& unit = pools.GetBuilding(1, {x, 0});
                DeployBuilding(unit, 0, std::nullopt);
                battle.SpawnBuilding(unit);
            }
            GameObject& battery = pools.GetAntiAir(1, {layout.battery, 0});
            DeployAntiAir(battery);
            battle.SpawnAntiAir(battery);
            GameObject& radar = pools.GetRadar({layout.radar, 0});
            DeployRadar(radar, std::nullopt);
            battle.SpawnRadar(radar);
            // As the line reads the judgement before a picture, which judges on after it.
            int pictures = 1;
            for (; !battle.WatchCover().known(); ++pictures) battle.FollowCover();
            int& most = battle.coverWatch().known()->holds() ? mostToHold : mostToFall;
            most = std::max(most, pictures);
        }
    }
    state.counters["layouts"] = static_cast<double>(layouts.size());
    state.counters["to hold"] = mostToHold;
    state.counters["to fall"] = mostToFall;
}

}  // namespace

BENCHMARK(FirstLevelPictures)->Name("Cover/FirstLevelPictures")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(UnsightedStrike)->Name("Cover/UnsightedStrike")->Unit(benchmark::kMicrosecond);
BENCHMARK(HeavyBaseCover)->Name("Cover/HeavyDuel")->Unit(benchmark::kMillisecond);
BENCHMARK(FollowSettled)->Name("Cover/FollowSettled")->Unit(benchmark::kMicrosecond);

}  // namespace skarnwall
