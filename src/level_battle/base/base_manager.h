// What the level battle and the two-sided battle share: one base with its money, its shop and its fire
// control. The economy is in base_economy.cpp, the shooting in base_fire_control.cpp and the rest in
// base_manager.cpp.
#pragma once

#include <optional>
#include <vector>

#include "battlefield/attackers/breach.h"
#include "battlefield/battle_hooks.h"
#include "core/records/result_data.h"
#include "core/records/shop_rows.h"
#include "level_battle/fire_control/battery_choice.h"
#include "level_battle/fire_control/defence.h"
#include "platform/scene/game_object.h"
#include "platform/signal.h"

namespace skarnwall {

class Image;
class Label;
class Missile;
class Defender;
class ShopHud;
struct Sprite;

/// No operation checks what it is asked: the shop offers only what is allowed.
class BaseManager : public Component, public virtual BaseBattle {
public:
    /// Intercept points below this are refused.
    static constexpr float minHeightDefense = 2;
    /// Radars that may stand at once, whatever the radar row's own limit says.
    static constexpr int kMostRadars = 2;

    // Set by the scene.
    ShopHud* hud = nullptr;
    GameObject* backgroundCanvasTF = nullptr;
    GameObject* hiddenAnimationOpen = nullptr;
    GameObject* hiddenAnimationClose = nullptr;
    Image* btnBorderLight = nullptr;
    const Sprite* spriteLight = nullptr;
    const Sprite* spriteUnLight = nullptr;
    Label* cash = nullptr;
    Label* income = nullptr;
    Label* speed = nullptr;
    /// The higher, the earlier an interceptor bursts before a very fast missile.
    float fps = 30;

    Decimal balance;
    Decimal incomeRate = 1;
    /// What the standing buildings earn at each pay-out.
    Decimal incomePerStep;
    ShopRows rows;
    /// The rounds that one tap buys.
    int multiple = 1;
    ResultLevel resultLevel;
    /// For each way through, the buildings lost to a missile that got through so.
    std::array<int, kBreaches> breaches{};
    /// The way through of the last building lost.
    Breach lastBreach = Breach::None;
    /// How the missile got through that struck the last radar, while none has been placed since.
    std::optional<Breach> blindedBy;
    /// For each missile level: how the missile got through that felled the last battery able to stop that
    /// level, while none has been placed since. Unknown where nothing that fire control answers felled it.
    ByLevel<std::optional<Breach>> disarmedBy;
    /// Each unit that leaves the lists, destroyed.
    Signal<const Defender&> unitLost;

    // In the order of placement or launch. Pooled objects outlive the battle.
    std::vector<Building*> buildings;
    std::vector<Radar*> radars;
    std::vector<AntiAir*> antiAirs;
    std::vector<AntiTank*> antiTanks;
    /// Those four lists.
    Defence defence() const { return {buildings, antiAirs, radars, antiTanks}; }
    /// Missiles and shells in flight.
    std::vector<GameObject*> enemies;
    /// Vehicles on the field.
    std::vector<GameObject*> targetEnemies;

    // Economy

    void SpawnBuilding(GameObject& obj) override;
    void SpawnRadar(GameObject& obj) override;
    void SpawnAntiAir(GameObject& obj) override;
    void SpawnAntiTank(GameObject& obj) override;
    void RemoveBuilding(Building& building) override;
    void RemoveRadar(Radar& radar) override;
    void RemoveAntiAir(AntiAir& battery) override;
    void RemoveAntiTank(AntiTank& gun) override;
    /// Both are 0 for a kind that does not exist.
    Decimal GetBuildingCost(int level) const;
    Decimal GetBuildingIncome(int level) const;

    void UnlockBuilding(int lv);
    void UnlockAntiAir(int lv);
    virtual void UnlockAntiTank();
    void BuyAntiAirMissile(int lv);
    virtual void BuyAntiTankMissile();
    void BuyMultiple();
    /// Shows the money and refreshes the shop.
    void ReloadActiveButton() const;

    // Enemies and fire control

    void SpawnEnemies(GameObject& obj) override { enemies.push_back(&obj); }
    void SpawnTargetEnemies(GameObject& obj) { targetEnemies.push_back(&obj); }
    void RemoveEnemies(GameObject& obj, bool isDefenseDestroy, int mach) override;
    void RemoveTargetEnemies(GameObject& obj, bool isDefenseDestroy) override;

    /// How fire control reads the missile where it is now.
    Engagement MissileEngagement(const Missile& attack) const;
    CorrectAntiAir CheckCorrectMissileAntiAir(std::span<AntiAir* const> batteries, const Missile& attack,
                                              int lowestLevel = 1) const;
    CorrectAntiAir CheckCorrectAntiAir(std::span<AntiAir* const> batteries,
                                       const RocketArtilleryShell& attack) const;
    void MatchWeaponsToRocketArtillerySell(RocketArtilleryShell& attack) override;
    /// The factor on the flight time of an interceptor against a missile of that top speed.
    float fastRate(float topSpeed) const;
    bool CheckMissilesCount(int lv) const { return IsMissileLevel(lv) && rows.antiAirMissile(lv).count > 0; }
    void UseAntiAirMissile(int lv);

    void AntiTankScan(bool waitting) override;
    void AntiTankFire(Vehicle& target, bool waitting) override;
    void UseAntiTankMissile() override;
    void ReleaseAntiTankMissile() override { --rows.antiTankMissile.readyCount; }

    // Controls

    void ChangeSpeed();
    void OnOffBorderLight();
    void Vibrate() override;
    /// Draws the curtain, returns the backdrop and stops the music.
    virtual void Quit();

protected:
    /// Runs after every loss of a building.
    virtual void DetectedGameOver() = 0;
    /// Runs whenever a shot or a vehicle has left the field.
    virtual void OnEnemyRemoved() {}
    /// A further term of `fastRate`.
    virtual float extraHaste(float /*topSpeed*/) const { return 0; }

    /// The backdrop with the picture of that number, the border-light button and the opening curtain.
    void OpenStage(int pictureNumber);
    void OpenAccounts(Decimal startingMoney, Decimal rate, const ShopRows& shop);
    void Earn(Decimal amount);
    /// Takes every unit and shot off the field and out of the lists.
    void ClearField();
    void SetSpeed(float timeScale) const;
    void ShowIncome() const;
    /// Chooses a battery and spends its round.
    CorrectAntiAir Engage(const Missile& attack);

private:
    void SpendOnDefence(Decimal amount);
    void CountLoss(UnitInfo& row);
    void UnlockWeapon(LockableUnitInfo& row);
    void BuyRounds(AntiAirMissileInfo& row);
    void ShowBorderLight() const;
};

}  // namespace skarnwall
