#include "duel/search/opponent_profile.h"

#include <optional>

namespace skarnwall {
namespace {

/// Above this power the opponent buys the cheapest upgrade and no longer one at random.
constexpr int kThriftyPower = 500'000;
constexpr int kHighestPower = 853'457;
/// The band of a fair match, as shares of the player's power, and its greatest width.
constexpr float kBandBottom = 0.9f;
constexpr float kBandTop = 1.5f;
constexpr float kWidestBand = 5000;
constexpr float kStopChance = 0.7f;
/// Random growth takes a reload time further down than a player's can go.
constexpr Decimal kShortestReload = "0.5"_dec;

constexpr int BatteryLevelOf(int upgrade) {
    return (upgrade + 1) / 2;
}

constexpr bool IsRangeUpgrade(int upgrade) {
    return upgrade % 2 == 1;
}

/// At these ranges the radar must buy its next ring before it can grow on.
bool NeedsNextRing(const RadarData& radar) {
    return (radar.radius == 25 && radar.superLevel == 1) || (radar.radius == 35 && radar.superLevel == 2);
}

void Pay(SystemData& enemy, int& price, float priceRate) {
    enemy.power += price;
    price += GetPrice(price, priceRate);
}

template <typename Record>
void ExtendRange(SystemData& enemy, Record& record) {
    if (record.radius >= record.radiusMax) return;
    Pay(enemy, record.updatePrice, record.updatePriceRate);
    record.radius += record.updateRadiusUnit;
}

/// Nothing for an upgrade that has reached the end that a player's would have.
std::optional<int> PriceOf(const SystemData& enemy, int upgrade) {
    if (upgrade == 0) {
        const RadarData& radar = enemy.radarData;
        if (radar.radius >= radar.radiusMax) return std::nullopt;
        return NeedsNextRing(radar) ? radar.updateSuperPrice : radar.updatePrice;
    }
    const AntiAirData& battery = enemy.antiAir(BatteryLevelOf(upgrade));
    if (IsRangeUpgrade(upgrade)) {
        if (battery.radius < battery.radiusMax) return battery.updatePrice;
    } else if (battery.delay > battery.maxDelay) {
        return battery.updateDelayPrice;
    }
    return std::nullopt;
}

/// Even the weakest opponent gets ranges that can stop a missile. They add no power.
void LiftRanges(SystemData& enemy, Random& random) {
    constexpr int kRadarFloor = 20;
    constexpr ByLevel<int> kBatteryFloor{13, 15, 17, 18, 18};
    const auto lift = [&](Decimal& radius, int floor, int spread) {
        if (radius < floor) radius = random.Range(floor, floor + spread + 1);
    };
    lift(enemy.radarData.radius, kRadarFloor, 4);
    for (int level = 1; level <= kMissileLevels; ++level) {
        lift(enemy.antiAir(level).radius, kBatteryFloor(level), 2);
    }
}

}  // namespace

SystemData GrowOpponent(int playerPower, Random& random) {
    SystemData enemy = StartingUpgrades();
    do {
        const int upgrade = enemy.power > kThriftyPower ? GetCheapestUpgradeActionIndex(enemy)
                                                        : random.Range(0, kOpponentUpgrades);
        if (upgrade < 0) break;
        ApplyOpponentUpgrade(enemy, upgrade);
    } while (!ShouldStopIncrease(playerPower, enemy.power, random));
    LiftRanges(enemy, random);
    return enemy;
}

void ApplyOpponentUpgrade(SystemData& enemy, int upgrade) {
    if (upgrade == 0) {
        RadarData& radar = enemy.radarData;
        if (NeedsNextRing(radar)) {
            ++radar.superLevel;
            Pay(enemy, radar.updateSuperPrice, radar.updateSuperPriceRate);
        } else {
            ExtendRange(enemy, radar);
        }
        return;
    }
    AntiAirData& battery = enemy.antiAir(BatteryLevelOf(upgrade));
    if (IsRangeUpgrade(upgrade)) {
        ExtendRange(enemy, battery);
    } else if (battery.delay > kShortestReload) {
        Pay(enemy, battery.updateDelayPrice, battery.updateDelayPriceRate);
        battery.delay -= battery.updateDelayUnit;
    }
}

int GetCheapestUpgradeActionIndex(const SystemData& enemy) {
    int cheapest = -1;
    int lowestPrice = 0;
    for (int upgrade = 0; upgrade < kOpponentUpgrades; ++upgrade) {
        const std::optional<int> price = PriceOf(enemy, upgrade);
        if (price && (cheapest < 0 || *price < lowestPrice)) {
            cheapest = upgrade;
            lowestPrice = *price;
        }
    }
    return cheapest;
}

int GetPrice(int currentPrice, float priceRate) {
    const int grown = static_cast<int>(priceRate * static_cast<float>(currentPrice));
    return grown == currentPrice ? 1 : grown - currentPrice;
}

bool ShouldStopIncrease(int playerPower, int enemyPower, Random& random) {
    if (enemyPower > kHighestPower) return true;
    const float bottom = static_cast<float>(playerPower) * kBandBottom;
    float top = static_cast<float>(playerPower) * kBandTop;
    if (top - bottom > kWidestBand) top = bottom + random.Range(0.95f, 1.0f) * kWidestBand;

    const auto power = static_cast<float>(enemyPower);
    if (power >= top) return true;
    return power >= bottom && enemyPower > playerPower && random.Value() < kStopChance;
}

}  // namespace skarnwall
