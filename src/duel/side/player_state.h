// One side of a duel: its ledger, its units, its attack queues and, for the player's side, what the screen
// shows. Purchases trust their caller to have checked price and limit, unless they say otherwise.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/records/result_data.h"
#include "duel/side/side_ledger.h"
#include "level_battle/fire_control/defence.h"
#include "platform/random.h"
#include "platform/signal.h"

namespace skarnwall {

class AntiAir;
class BotController;
class Building;
class GameObject;
class Radar;

/// The rows of buttons that the duel screen can show.
enum class DuelTray { Main, Buildings, Weapons, Interceptors, Attack, Upgrades };
inline constexpr size_t kDuelTrays = static_cast<size_t>(DuelTray::Upgrades) + 1;

/// What a side's attack missiles of one level are given: an apex, and a speed along x, in these ranges.
struct FlightRange {
    float lowestApex;
    float highestApex;
    float slowest;
    float fastest;
};
const FlightRange& AttackFlight(int level);

inline constexpr int kNoLevelUp = -1;
inline constexpr int kLastLevelUp = 6;

class PlayerState : public SideLedger {
public:
    /// The profile and the generator must outlive the side.
    PlayerState(BattleSide ownSide, int startBalance, SystemData& profile, std::string name, bool allow,
                Random& rules);

    /// The profile that the side came with. The duel changes only its border light.
    SystemData& systemData;
    /// Empty for the player's own side.
    std::string playerName;
    /// This is the side that the screen shows.
    bool allowUpdateUI;
    PlayerState* enemy = nullptr;
    /// Null for the player's side.
    BotController* bot = nullptr;

    /// Standing on the field, in the order of placement. The pools own them.
    std::vector<AntiAir*> antiAirs;
    std::vector<Building*> buildings;
    std::vector<Radar*> radars;
    /// Those lists; a duel has no guns.
    Defence defence() const { return {buildings, antiAirs, radars}; }

    /// Ordered to launch; a level's list is emptied when its fire loop ends.
    AttackStack attackStackRunning;
    /// Of those, the ones that have not left yet.
    ByLevel<int> attackStackCounting;
    AttackRunning attackRunning;

    /// Interceptors bought by one tap.
    int multiple = 1;
    /// The attack level that a tap on the field aims; 0 for none.
    int attackMissileActive = 0;
    bool activeLeftScreen;
    DuelTray activeMenu = DuelTray::Main;
    /// The tray that was open before.
    DuelTray activeMenuLog = DuelTray::Main;
    bool zoom = false;
    bool openMenuInGame = false;

    bool endGame = false;
    bool isWin = false;
    ResultLevel yourResult;
    /// Set when the duel ends.
    ResultLevel enemyResult;

    Signal<PlayerState&> OnStateChanged;
    /// The attack selection or the count of missiles waiting to launch.
    Signal<PlayerState&> OnStateAttackedChanged;
    /// Zoom or border light.
    Signal<PlayerState&> OnStateOtherChanged;
    Signal<PlayerState&> OnStateUpgradeChanged;
    /// The income, which the opponent's screen shows too.
    Signal<PlayerState&> OnStateEnemyChangedUpdate;

    void Notify() { OnStateChanged.Emit(*this); }
    void NotifyAttacked() { OnStateAttackedChanged.Emit(*this); }
    void NotifyOther() { OnStateOtherChanged.Emit(*this); }
    void NotifyUpgrade() { OnStateUpgradeChanged.Emit(*this); }
    void NotifyForEnemy() { OnStateEnemyChangedUpdate.Emit(*this); }

    void setEnemy(PlayerState& other) { enemy = &other; }
    void setBot(BotController& player) { bot = &player; }

    // The clock and the end (player_state.cpp)

    /// 0 starts the shop and the queues afresh; 1 to `kLastLevelUp` raise the limits.
    void initUp(int levelUp);
    /// One tick of the clock: pays a sixth of the income.
    void FrameUp(int levelUp);
    bool SpendGold(Decimal amount);
    void StartAttack();
    void OnGameMenuGiveUp(const ResultLevel& enemyTally) { Conclude(false, enemyTally); }
    void OnGameMenuWin(const ResultLevel& enemyTally) { Conclude(true, enemyTally); }
    /// Also opens the menu, which then shows the result.
    void EndGame(bool win);

    // Units and interceptors (player_state_defence.cpp)

    void DragItemEndRadar(GameObject& placed);
    void DragItemEndAntiAir(GameObject& placed);
    void DragItemEndBuilding(GameObject& placed);
    /// A unit that the side does not own is ignored.
    void RemoveBuilding(Building& lost);
    void RemoveRadar(Radar& lost);
    void RemoveAntiAir(AntiAir& lost);
    void OnX2();
    /// Buys `count` times `multiple`: the free ones first, then the rest if all of it is affordable.
    void OnAntiAirMissile(int level, int count);
    void UseAntiAirMissile(int level);

    // Attack missiles (player_state_attack.cpp)

    /// Selects the level for aiming, or deselects it.
    void OnAttackMissile(int level);
    /// Whether a tap on the field would buy a missile now.
    bool CheckAttackMissilePoinDown() const;
    void OnAttackMissilePoinDown(Vec2 target);
    /// Buys one missile aimed at the point.
    void OnAttacks(int level, Vec2 target);
    void BotAttack(int level, int count, std::span<const float> xs);
    void BotAttackNotify() { Notify(); }
    /// Orders everything that was bought to launch.
    void OnAttackEnemy();
    void OnAttackEnemyUpdateCounting(int level, int launched);
    void OnAttackEnemyEnd(int level);

    // Upgrades (player_state_upgrades.cpp). A step that would leave no reload time is not bought.

    void OnUpgradeRadar();
    /// Also repairs and reloads every battery of the side.
    void OnUpgradeAntiAirRadius(int level);
    /// Standing batteries keep their reload time until the next range upgrade.
    void OnUpgradeAntiAirReload(int level);
    /// Unlocks a locked level instead.
    void OnUpgradeAttackReload(int level) { OnUpgradeMultiAttackReload(level, 1); }
    /// Up to `count` steps; only those after the first must be affordable.
    void OnUpgradeMultiAttackReload(int level, int count);

    // The screen (player_state_view.cpp)

    bool viewsEnemyHalf() const { return activeLeftScreen == (side == BattleSide::Right); }
    /// The opponent's half comes with the attack tray.
    void OnScreenLR(bool right);
    void OnBack() { OnMenu(DuelTray::Main); }
    void OnMenu(DuelTray tray);
    void OnZoom();
    void OnLight();
    void OnGameMenu();

private:
    void Conclude(bool win, const ResultLevel& enemyTally);
    /// `budget` is the tally that the amount is booked to.
    void Pay(Decimal amount, Decimal& budget);
    void ChargeDefender(UnitInfo& row);
    void WriteOff(UnitInfo& row);
    void AlertBot();
    template <typename Record>
    void ExtendRange(Record& record);
    void ShortenReload(AntiAirData& record, Decimal& budget);
    void FinishUpgrade();
    void OpenTray(DuelTray tray);

    Random& random;
};

}  // namespace skarnwall
