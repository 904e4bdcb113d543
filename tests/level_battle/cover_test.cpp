// The advice's judgement of cover against real missiles: a building is called unguarded exactly where
// missiles aimed at it go unanswered.
#include <fmt/core.h>

#include "battlefield/attackers/attack_missile.h"
#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/building.h"
#include "battlefield/field.h"
#include "duel/battle_controller.h"
#include "support/duel_test.h"
#include "support/level_test.h"

namespace skarnwall {
namespace {

/// What is known of one place of the building: what the judgement says, and what real missiles met.
struct Place {
    float offset = 0;
    Cover judged = Cover::Guarded;
    /// Every one of the missiles fired at it was answered.
    bool answered = false;
};

std::string Describe(const std::vector<Place>& places) {
    std::string table;
    for (const Place& place : places) {
        table += fmt::format("{:+.1f}: judged {}, {}\n", place.offset, static_cast<int>(place.judged),
                             place.answered ? "answered" : "not answered");
    }
    return table;
}

/// Where the judgement and the missiles disagree, the missiles' own verdict must change within a unit.
void ExpectAgreement(const std::vector<Place>& places) {
    for (size_t at = 0; at < places.size(); ++at) {
        if ((places[at].judged == Cover::Guarded) == places[at].answered) continue;
        bool nearEdge = false;
        for (size_t other = 0; other < places.size(); ++other) {
            nearEdge |= std::abs(places[other].offset - places[at].offset) <= 1 &&
                        places[other].answered != places[at].answered;
        }
        EXPECT_TRUE(nearEdge) << "at " << places[at].offset << "\n" << Describe(places);
    }
}

/// The ends of an attack's ranges, where a missile is hardest to answer, and the whole attack twice.
std::vector<Attack> Corners(const Attack& attack) {
    std::vector<Attack> shots{attack, attack};
    for (const float apex : {attack.heightFrom, attack.heightTo}) {
        for (const float pace : {attack.speedFrom, attack.speedTo}) {
            Attack corner = attack;
            corner.heightFrom = corner.heightTo = apex;
            corner.speedFrom = corner.speedTo = pace;
            shots.push_back(corner);
        }
    }
    return shots;
}

class LevelCoverTest : public LevelTest {
protected:
    static constexpr float kBattery = 22;

    /// The building at each offset from the battery, the radar at `radarOffset`.
    std::vector<Place> Survey(float radarOffset, float from, float to, float stride) {
        if (!BattleManager::Instance()) StartLevel();
        std::vector<Place> places;
        for (int step = 0; from + static_cast<float>(step) * stride <= to; ++step) {
            const float offset = from + static_cast<float>(step) * stride;
            Place place{offset};
            int answered = 0;
            const std::vector<Attack> shots = Corners(level.steps.front().attacks.front());
            for (const Attack& shot : shots) {
                battle().Reset();
                battle().RestartGame();
                for (AntiAirMissileInfo& row : battle().rows.antiAirMissile) row.count = 1000;
                Building& building = AddBuilding(1, kBattery + offset);
                building.hp = 100000;
                AddBattery(1, kBattery);
                AddRadar(kBattery + radarOffset);
                place.judged = battle().BaseCover().at(0);
                battle().FireAttack(shot);
                while (!battle().enemies.empty()) engine().RunFrame();
                answered += 1000 - battle().rows.antiAirMissile(1).count;
            }
            place.answered = answered == std::ssize(shots);
            places.push_back(place);
        }
        if (std::getenv("SKARNWALL_COVER_TABLE")) fmt::print("{}", Describe(places));
        return places;
    }
};

class DuelCoverTest : public DuelTest {
protected:
    static constexpr float kBattery = 24;

    static Vec2 Ground(const PlayerState& side, float depth) {
        return {side.side == BattleSide::Left ? depth : field::kDuelWidth - depth, 0};
    }

    /// Offsets count toward the enemy, depths from the side's own end.
    /// `upgrade` runs once the units stand.
    std::vector<Place> Survey(
        BattleSide side, float radarOffset, float from, float to, float stride,
        const std::function<void()>& upgrade = [] {}) {
        constexpr int mach = 1;
        Begin({side});
        SparringPartner(enemy()).PlaceBuilding(1, 2);
        Random dice(3);
        BotController hands(own(), kHighestIntelligence, dice);
        own().DragItemEndBuilding(hands.InstanceBuilding(1, Ground(own(), kBattery)));
        own().DragItemEndAntiAir(hands.InstanceAntiAir(mach, Ground(own(), kBattery)));
        own().DragItemEndRadar(hands.InstanceRadar(Ground(own(), kBattery + radarOffset)));
        Building& building = *own().buildings.back();
        AntiAir& battery = *own().antiAirs.back();
        building.hp = 100000;
        upgrade();
        own().antiAirMissile(mach).count = 1000;
        const FlightRange& flight = AttackFlight(mach);
        std::vector<Place> places;
        for (int step = 0; from + static_cast<float>(step) * stride <= to; ++step) {
            const float offset = from + static_cast<float>(step) * stride;
            const Vec2 at = Ground(own(), kBattery + offset);
            building.object().SetPosition(at);
            Place place{offset, duel().CoverOf(own()).back()};
            const Attack whole{.speedFrom = flight.slowest,
                               .speedTo = flight.fastest,
                               .heightFrom = flight.lowestApex,
                               .heightTo = flight.highestApex,
                               .mach = mach,
                               .position = at};
            const std::vector<Attack> shots = Corners(whole);
            int answered = 0;
            for (Attack shot : shots) {
                driver().Until([&] { return !battery.locked; }, "the reload");
                const int before = own().antiAirMissile(mach).count;
                // A duel's missile takes the lower ends; the whole attack is drawn from its ranges.
                shot.speedFrom = dice.Range(shot.speedFrom, shot.speedTo);
                shot.heightFrom = dice.Range(shot.heightFrom, shot.heightTo);
                duel().FireAttack(shot, enemy().side);
                driver().Until([] { return inUse(PoolKind::AttackMissilePVE) == 0; }, "the landing");
                answered += before - own().antiAirMissile(mach).count;
            }
            place.answered = answered == std::ssize(shots);
            places.push_back(place);
        }
        if (std::getenv("SKARNWALL_COVER_TABLE")) fmt::print("{}", Describe(places));
        return places;
    }
};

TEST_F(LevelCoverTest, AgreesWithRealMissilesBehindAndInFrontOfTheBattery) {
    level.steps = {{1, 0, {Missile(1)}}};
    ExpectAgreement(Survey(4, -17, 10, 1));
}

TEST_F(LevelCoverTest, FollowsTheUpgradedRanges) {
    StartInMenu();
    root().systemData.antiAir(1).radius = 15;
    root().systemData.radarData.radius = 25;
    level.steps = {{1, 0, {Missile(1)}}};
    ExpectAgreement(Survey(4, -24, 16, 1));
}

TEST_F(DuelCoverTest, AgreesWithRealMissilesOnEitherSide) {
    for (const BattleSide side : {BattleSide::Left, BattleSide::Right}) {
        SCOPED_TRACE(side == BattleSide::Left ? "left" : "right");
        ExpectAgreement(Survey(side, 4, -20, 10, 1));
    }
}

TEST_F(DuelCoverTest, FollowsARangeBoughtInTheDuel) {
    ExpectAgreement(Survey(BattleSide::Left, 4, -26, 16, 1, [] {
        own().balance = 100'000;
        for (int step = 0; step < 20; ++step) own().OnUpgradeAntiAirRadius(1);
        for (int step = 0; step < 20; ++step) own().OnUpgradeRadar();
    }));
}

}  // namespace
}  // namespace skarnwall
