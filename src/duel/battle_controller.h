// Runs a duel: both sides and the bot, the clock that pays them, their launches, fire control and the end.
#pragma once

#include <array>
#include <optional>

#include "battlefield/battle_hooks.h"
#include "core/pools/pooled_units.h"
#include "duel/bot/bot_controller.h"
#include "duel/duel_end.h"
#include "duel/side/player_state.h"
#include "level_battle/advice/mend_search.h"
#include "level_battle/fire_control/cover.h"
#include "platform/scene/singleton.h"

namespace skarnwall {

class BattleController : public Singleton<BattleController>, public DuelBattle {
public:
    /// Ticks of the five-second clock since the start.
    int frameTime = 0;
    /// No missile is intercepted below this height.
    float minHeightDefense = 2;
    /// Tunes the lead time; from 30 up it is never shortened.
    float fps = 30;
    std::optional<BotController> bot;
    /// What decided the duel; empty while it runs, and after it is left undecided.
    std::optional<DuelEnd> ending;

    /// Both sides and the bot exist.
    Signal<> OnBattleStarted;
    /// Raised once, when the duel is decided or left.
    Signal<> OnBattleEnded;

    // The sides. These throw before `StartBattle`.

    BattleSide PlayerSide() const { return playerSide; }
    BattleSide localSide() const override { return playerSide; }
    PlayerState& LeftPlayer() { return left.value(); }
    PlayerState& RightPlayer() { return right.value(); }
    PlayerState& GetPlayer(BattleSide side) {
        return side == BattleSide::Left ? LeftPlayer() : RightPlayer();
    }
    PlayerState& LocalPlayer() { return GetPlayer(playerSide); }
    PlayerState& EnenyPlayer() { return GetPlayer(Opposite(playerSide)); }
    PlayerState& GetMyPlayer() { return LocalPlayer(); }

    // Start, clock and end

    void StartBattle(BattleSide local, std::string enemyName, const SystemData& enenyData);
    /// Gives the opponent's side a new bot and starts its decisions.
    void SeatBot(int intelligence);
    /// One tick of the clock.
    void ExecuteTask();
    void BotTick() { bot->Tick(frameTime); }
    /// The truce is over.
    void StartAttack();
    void OnGameMenuGiveUp();
    /// Stops game time. Only the first end counts.
    void EndGame(DuelEnd why);
    /// Clears the field and lets game time run, for leaving the scene.
    void Reset();

    // Units. Without a side they are the player's.

    GameObject& GetRadar(Vec2 position, OptionalSide side) override;
    GameObject& GetRadarPreview(Vec2 position, OptionalSide side) override;
    /// Null for a level that does not exist.
    GameObject* GetAntiAir(int level, Vec2 position, OptionalSide side) override;
    void DragItemEndRadar(GameObject& placed) override { LocalPlayer().DragItemEndRadar(placed); }
    void DragItemEndAntiAir(GameObject& placed) override { LocalPlayer().DragItemEndAntiAir(placed); }
    void DragItemEndBuilding(GameObject& placed) override { LocalPlayer().DragItemEndBuilding(placed); }
    void RemoveBuilding(Building& lost) override;
    void RemoveRadar(Radar& lost) override;
    void RemoveAntiAir(AntiAir& lost) override;
    void Vibrate() override;

    // The player's actions

    void OnX2() { LocalPlayer().OnX2(); }
    void OnAntiAirMissile(int level) { LocalPlayer().OnAntiAirMissile(level, 1); }
    void OnAttackMissile(int level) { LocalPlayer().OnAttackMissile(level); }
    void OnScreenLR(bool toRight) { LocalPlayer().OnScreenLR(toRight); }
    void OnBack() { LocalPlayer().OnBack(); }
    void OnMenu(DuelTray tray) { LocalPlayer().OnMenu(tray); }
    void OnLight() { LocalPlayer().OnLight(); }
    void OnZoom() { LocalPlayer().OnZoom(); }
    void OnUpgradeRadar() { LocalPlayer().OnUpgradeRadar(); }
    void OnUpgradeAntiAirRadius(int level) { LocalPlayer().OnUpgradeAntiAirRadius(level); }
    void OnUpgradeAntiAirReload(int level) { LocalPlayer().OnUpgradeAntiAirReload(level); }
    void OnUpgradeAttackReload(int level) { LocalPlayer().OnUpgradeAttackReload(level); }
    void OnAttackEnemy() { LocalPlayer().OnAttackEnemy(); }
    void OnGameMenu() { LocalPlayer().OnGameMenu(); }
    /// A side builds and fires through its `PlayerState` alone, so these two have no effect.
    void BuildTower(BattleSide /*side*/) {}
    void FireMissile(BattleSide /*side*/) {}
    /// A tap on the field: marks the point and buys a missile for it, if the player is aiming.
    void OnAttackMissilePoinDown(Vec2 target);

    // Launches and interception (battle_controller_fire.cpp)

    /// Starts the fire loop of each level that has none running.
    void OnFireAttack(PlayerState& attacker);
    void OnAttackEnemyBySide(BattleSide side) { OnFireAttack(GetPlayer(side)); }
    Sequence FireLoop1(PlayerState& attacker) { return FireLoop(1, &attacker); }
    Sequence FireLoop2(PlayerState& attacker) { return FireLoop(2, &attacker); }
    Sequence FireLoop3(PlayerState& attacker) { return FireLoop(3, &attacker); }
    Sequence FireLoop4(PlayerState& attacker) { return FireLoop(4, &attacker); }
    Sequence FireLoop5(PlayerState& attacker) { return FireLoop(5, &attacker); }
    void FireAttack(const Attack& attack, BattleSide side);

    /// A missile has entered a radar ring of `side`.
    void MatchWeaponsToMissiles(AttackMissilePVE& attack, BattleSide side) override;
    /// How the fire control of `state` reads the missile where it is now.
    Engagement MissileEngagement(const AttackMissilePVE& attack, const PlayerState& state) const;
    CorrectAntiAir CheckCorrectMissileAntiAir(std::span<AntiAir* const> antiAirs,
                                              const AttackMissilePVE& attack, const PlayerState& state) const;
    static bool CheckMissilesCount(int level, const PlayerState& state);
    /// The missiles that the other side could fire at `defender` and that its batteries could stop, over
    /// their ranges of apex and speed, aimed anywhere on its strip.
    std::vector<Threat> ThreatsTo(const PlayerState& defender) const;
    /// How a judgement of `defender`'s base asks its fire control.
    FireControlProbe CoverProbe(const PlayerState& defender);
    /// Which units of `defender` those missiles would destroy, judged to the end.
    const Verdict& CoverOf(const PlayerState& defender);
    /// The same, judged on for a picture's share of work; the verdict in hand until the next is finished.
    CoverWatch& FollowCover(const PlayerState& defender);
    /// Searches on, for a picture's share, for a mend of the side's base as last judged.
    const MendSearch& FollowMend(const PlayerState& defender, const MendAsk& ask);
    /// As a side's line reads them before a picture: the judgement and the search as far as they have come,
    /// for the base as it stands, and followed on after the picture.
    const CoverWatch& WatchCover(const PlayerState& defender);
    const MendSearch& WatchMend(const PlayerState& defender, const MendAsk& ask);
    /// Judges on, and searches on, for what the lines read before the picture, while it is put on the
    /// screen.
    void AfterDraw() override;
    const CoverWatch& coverWatch(const PlayerState& defender) const {
        return covers.at(SideAt(defender.side));
    }
    static void UseAntiAirMissile(int level, PlayerState& state) { state.UseAntiAirMissile(level); }
    /// The share of the missile's remaining flight time that its interceptor gets.
    float fastRate(float speed, float seconds) const;

private:
    Sequence RunEveryInterval();
    Sequence FireLoop(int level, PlayerState* attacker);
    const SystemData* upgradesOf(OptionalSide side);
    void Halt();

    BattleSide playerSide = BattleSide::Left;
    SystemData enemyProfile;
    std::optional<PlayerState> left;
    std::optional<PlayerState> right;
    bool ended = false;
    /// Where a side's entry stands in the arrays below.
    static size_t SideAt(BattleSide side) { return side == BattleSide::Left ? 0 : 1; }
    /// The left side's and the right's.
    std::array<CoverWatch, 2> covers;
    std::array<MendSearch, 2> mends;
    /// What each side's line read before the picture, to follow after it.
    std::array<bool, 2> coverWatched{};
    std::array<std::optional<MendAsk>, 2> mendAsked;
};

}  // namespace skarnwall
