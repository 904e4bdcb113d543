// A test player for one campaign level. It acts only through pointer events, by the shop's own rules, and
// knows of the level only what its preview and the battle show: no wave before it comes.
#pragma once

#include "core/records/by_level.h"
#include "drive/driver.h"
#include "level_battle/advice/advice_line.h"
#include "level_battle/hud/shop_hud.h"

namespace skarnwall {

class BattleManager;
struct UnitInfo;

enum class Style {
    /// Grows its income, defends against what the preview announced and keeps the batteries stocked.
    Full,
    /// Places the free units and whatever the first wave asks for, and buys nothing else.
    Minimal,
};

/// The attackers that a level's preview counts.
struct Sighting {
    ByLevel<int> missiles{};
    int tanks = 0;
    int artillery = 0;
};

/// What a player remembers of a level from its earlier tries.
struct Memory {
    /// The most missiles of each level that were in the air at once.
    ByLevel<int> mostInFlight{};
};

class LevelPlayer : public Tracked {
public:
    /// `tryNumber` counts from 1; a player who lost the level before plays more carefully.
    LevelPlayer(Driver& hands, Style playing, const Sighting& preview, int tryNumber, Memory& earlierTries);

    /// From the first build phase until the end menu shows. True for a win.
    bool Play();
    /// The waves in which the advice line said ready before Fire; and of those, the ones in which the first
    /// unit to fall then fell to a missile that no battery answered, or that found every battery that could
    /// answer it reloading.
    int readyWaves = 0;
    int lostAfterReady = 0;
    int lostToReloadAfterReady = 0;

private:
    BattleManager& battle() const;
    bool over() const;
    /// The advice line as a player who taps Fire as soon as it says ready reads it.
    AdviceLine JudgedLine();
    /// Counts the first unit that the wave destroys against the line's promise.
    void CountLoss(const Defender& unit);
    int waveNumber() const;
    int waveCount() const;
    /// How many missiles of that level the coming wave is expected to send, judged from the preview.
    float expectedMissiles(int mach) const;
    float expectedVehicles() const;
    /// Whether a battery of that level is wanted now: it is cheap, or its level has been seen, or it is the
    /// lowest announced.
    bool awaited(int mach) const;

    void Build();
    void Defend();
    void PlaceFreeUnits();
    void PlaceFirstWaveNeeds();
    void StockAmmunition(float share);
    void ReactToAttackers();
    /// Buildings and further batteries, with what is left above the reserve.
    void Spend(Decimal reserve);
    bool PlaceExtraBattery(Decimal reserve);
    bool PlaceBestBuilding(Decimal reserve);
    Decimal ammunitionReserve() const;

    // Shop actions: each checks that the shop offers it.
    /// False if the battle ended meanwhile.
    bool OpenTray(ShopHud::Tray tray);
    bool PlaceBuilding(int kind);
    bool PlaceRadar();
    bool PlaceBattery(int level);
    bool PlaceGun();
    bool BuyRounds(int level);
    bool BuyShells();
    /// Unlocks the card if it needs that, and places its unit.
    bool Place(const std::string& card, const LockableUnitInfo& row, float x, ShopHud::Tray tray);
    bool Placeable(const UnitInfo& row, Decimal price) const;

    Driver& driver;
    /// The line said ready before the present wave; it has lost a unit since.
    bool promised = false;
    bool lost = false;
    Style style;
    Sighting sighting;
    int attempt;
    Memory& memory;
};

}  // namespace skarnwall
