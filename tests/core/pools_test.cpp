#include <gmock/gmock.h>

#include <set>

#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/anti_tank.h"
#include "battlefield/defenders/radar.h"
#include "core/play_controler.h"
#include "core/pools/object_pools.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "support/game_test.h"

namespace skarnwall {
namespace {

/// Stands in for every unit, and notes what the pools tell it.
struct Probe : Component, UpgradedUnit, PooledBuilding, PooledDebris, AttackerBlast, DriftingCloud {
    // Only the side is kept, which is enough to tell whose profile reached the unit last.
    void ApplyProfile(const SystemData& profile) override { side = profile.side; }
    // A fresh building is expected to receive this 70 through Init as its hp.
    int templateHp() const override { return 70; }
    void Init(int hp, OptionalSide owner) override { std::tie(value, side) = std::tie(hp, owner); }
    void ResetFragments() override { value = -1; }
    void Init(int level, BlastType type, int dame) override {
        // Whether the object is active is read at the moment of the call, because a blast must be
        // shown before it is armed; a look at it later in the test could not tell the order.
        blast = {level, type, dame, object().active()};
    }
    void Init(int size, int direction) override { value = size * direction; }
    // Doubles what Init stored, so 2 * size * direction appears only if Init ran first; in the
    // other order Init would overwrite the doubled value.
    void Initx2(int, int) override { value *= 2; }
    void Stop() override { value = 0; }

    // Its meaning depends on the last call: hp for a building, -1 after ResetFragments, size times
    // direction for a cloud, 0 after Stop.
    int value = 0;
    OptionalSide side;
    std::tuple<int, BlastType, int, bool> blast;
};

// The backdrop test calculates with these: 60 enters the expected cloud heights, and the double
// width goes with the doubled cloud values.
struct DoubleSurface : Component, BackdropSurface {
    float backdropHeight() const override { return 60; }
    bool doubleWidth() const override { return true; }
};

/// An object with every child and component that any kind needs.
void BuildAnything(GameObject& object, int children, int depth) {
    object.Add<Probe>();
    object.Add<Button>();
    object.Add<RectTransform>();
    object.Add<SpriteRenderer>(object.engine().sprite("ui/disc"), 0);
    // Depth counts the levels still to add and ends the recursion at 0. With 5 children and depth
    // 2 a template has 1 + 5 + 25 = 31 objects, so paths such as child(3).child(2) exist.
    for (int i = 0; depth > 0 && i < children; ++i) BuildAnything(object.AddChild(), children, depth - 1);
}

struct TestPools final : ObjectPools {
    using ObjectPools::ObjectPools;
    // Stands for the player when a getter is given no profile; the defender test then expects the
    // Left side.
    const SystemData& playerProfile() const override { return profile; }

    // Constructed after the ObjectPools base, so it does not exist yet while the base constructor
    // runs.
    SystemData profile = NewPlayerProfile("en");
};

class PoolsTest : public GameTest {
protected:
    void SetUp() override {
        // The engine has to run before its physics layers and its persistent scene are used below.
        Start();
        engine().physics.layers.Allow("InPlay", {});
        PoolTemplates templates;
        for (const PoolSize& entry : PoolSizes()) {
            templates[entry.kind] = [](GameObject& object) { BuildAnything(object, 5, 2); };
        }
        // Hills and clouds are direct children of the panel, so one level is enough, but there
        // must be a child for each of them.
        templates.bgPanel = [](GameObject& object) {
            BuildAnything(object, BackdropPanel::kHills + BackdropPanel::kClouds, 1);
        };
        pools.emplace(std::move(templates), home());
    }

    Scene& home() { return engine().world.persistentScene(); }
    /// Idle and in use.
    std::pair<int, int> counts(PoolKind kind) const {
        return {pools->pool(kind).idleCount(), pools->pool(kind).inUse().size()};
    }

    // Empty until SetUp, because the pools need a scene that exists only after Start. As a member
    // of the derived class it is destroyed before the GameTest base.
    std::optional<TestPools> pools;
};

TEST(PoolSizes, ListEveryKindOnceAndEndOnTheBar) {
    std::set<PoolKind> kinds;
    int objects = 0;
    for (const PoolSize& entry : PoolSizes()) {
        kinds.insert(entry.kind);
        objects += entry.size;
    }
    // The set swallows a repeated kind, so this count alone does not show that each is listed
    // once; a repeated entry would raise the sum of sizes below.
    EXPECT_EQ(kinds.size(), 51u);
    EXPECT_EQ(objects, 533);
    EXPECT_TRUE(PoolSizes().back().endsBatch);
}

TEST_F(PoolsTest, APoolIsFirstInFirstOutGrowsWhenEmptyAndQueuesNothingTwice) {
    // With one idle copy, the first Get empties the queue and the second has to build an object,
    // which must come out just as active.
    pools->AddIdleCopy(PoolKind::AttackMissile);
    GameObject& first = pools->Get();
    GameObject& second = pools->Get();
    EXPECT_TRUE(second.active());
    EXPECT_EQ(second.position(), (Vec2{110, 0}));
    EXPECT_EQ(counts(PoolKind::AttackMissile), std::pair(0, 2));
    EXPECT_THROW(pools->ReturnAttackMissilePVE(first), std::invalid_argument);

    // A second entry for the same object would make 3 idle instead of 2. The last check then tells
    // the order: a last-in, first-out pool would hand out first.
    pools->Return(second);
    pools->Return(second);
    pools->Return(first);
    EXPECT_FALSE(first.active());
    EXPECT_EQ(counts(PoolKind::AttackMissile), std::pair(2, 0));
    EXPECT_EQ(&pools->Get(), &second);
}

TEST_F(PoolsTest, ResetTakesBackBattleObjectsButNoWidgets) {
    GameObject& shell = pools->GetartilleryShell({});
    // With true the shell becomes idle but stays listed as in use, hence one idle and two in use
    // for only two shells. Reset must end at two idle and not queue that shell again.
    pools->ReturnartilleryShell(pools->GetartilleryShell({}), true);
    EXPECT_EQ(counts(PoolKind::ArtilleryShell), std::pair(1, 2));
    pools->GetBuilding3({});
    pools->ReturnBuilding3(pools->GetBuilding3({}), true);
    GameObject& row = pools->GetbtnUpdateItem({}, home().Add());
    std::vector<std::string> lines;
    // Writes into lines by reference, so it is declared after lines and is gone before lines is
    // destroyed.
    const log::Listener listener([&](log::Level, std::string_view line) {
        if (line.starts_with('B')) lines.emplace_back(line);
    });
    pools->Reset();
    EXPECT_FALSE(shell.active());
    EXPECT_EQ(counts(PoolKind::ArtilleryShell), std::pair(2, 0));
    EXPECT_EQ(counts(PoolKind::Building3), std::pair(2, 0));
    EXPECT_TRUE(row.active());
    // Asserted, because the next check steps six lines into the vector. At two lines per building,
    // 18 lines make nine buildings; the third went through the same steps as the shells and
    // reports 2 and 1.
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 6),
                testing::ElementsAre("B1 - 0", "B1 x - 0", "B2 - 0", "B2 x - 0", "B3 - 2", "B3 x - 1"));
}

TEST_F(PoolsTest, ABlastIsArmedOnceShownAndGoesBackToItsOwnQueue) {
    using Getter = GameObject& (ObjectPools::*)(Vec2, int);
    // The number is the level the blast must be armed with: getters without a number in their name
    // give 0, Air2 gives 2 and Broken5 gives 5.
    const std::tuple<Getter, int, BlastType, PoolKind> cases[] = {
        {&ObjectPools::GetAttackMissileGroundEffect, 0, BlastType::Ground, PoolKind::GroundEffect},
        {&ObjectPools::GetAttackMissileGroundNoRadiusEffect, 0, BlastType::GroundNoRadius,
         PoolKind::GroundNoRadiusEffect},
        {&ObjectPools::GetAttackMissileAirNoRadiusEffect, 0, BlastType::AirNoRadius,
         PoolKind::AirNoRadiusEffect},
        {&ObjectPools::GetAttackMissileAir2Effect, 2, BlastType::Air, PoolKind::Air2Effect},
        {&ObjectPools::GetAttackMissileBroken5Effect, 5, BlastType::Broken, PoolKind::Broken5Effect},
    };
    for (const auto& [get, level, type, kind] : cases) {
        GameObject& blast = (*pools.*get)({}, 50);
        EXPECT_EQ(blast.Get<Probe>().blast, std::tuple(level, type, 50, true));
        // Release is told no kind, so the count in the expected queue shows that the pools know
        // where the blast came from.
        pools->Release(blast);
        EXPECT_EQ(counts(kind), std::pair(1, 0));
    }
}

TEST_F(PoolsTest, ADefenderKeepsNothingOfTheProfileThatUsedItBefore) {
    SystemData enemy = StartingUpgrades();
    enemy.side = BattleSide::Right;
    enemy.radarData.superLevel = 3;
    enemy.antiAir(2).radius = 20;
    // value() throws when no profile was ever applied, which fails the test. Child 1 is the drawn
    // range.
    const auto look = [](const GameObject& unit) {
        return std::tuple(unit.Get<Probe>().side.value(), unit.child(1).localScale.x,
                          unit.child(1).Get<SpriteRenderer>().enabled());
    };

    GameObject& radar = pools->GetRadar({}, &enemy);
    // The enemy's range is scaled but not shown, and its superLevel of 3 switches on children 2
    // and 3.
    EXPECT_EQ(look(radar), std::tuple(BattleSide::Right, 30.0f, false));
    EXPECT_TRUE(radar.child(2).active() && radar.child(3).active());
    radar.child(3).SetLayer("InPlay");
    pools->ReturnRadar(radar);
    // The queue holds just the returned radar, so this Get hands out the same object and the
    // checks on radar below see it under the player's profile.
    EXPECT_EQ(look(pools->GetRadar({})), std::tuple(BattleSide::Left, 30.0f, true));
    EXPECT_FALSE(radar.child(2).active() || radar.child(3).active());
    EXPECT_EQ(radar.child(3).layer(), "Default");
    EXPECT_EQ(look(pools->GetRadarPreview({}, &enemy)), std::tuple(BattleSide::Right, 30.0f, true));

    GameObject& battery = pools->GetAntiAir2({}, &enemy);
    EXPECT_EQ(look(battery), std::tuple(BattleSide::Right, 80.0f, false));
    battery.child(0).SetLayer("InPlay");
    pools->ReturnAntiAir2(battery);
    // Looked at while still in the pool: the return alone puts the player's profile back, with 48
    // in place of the enemy's 4 * 20 = 80.
    EXPECT_EQ(look(battery), std::tuple(BattleSide::Left, 48.0f, true));
    EXPECT_EQ(battery.child(0).layer(), "Default");
}

/// What a unit reads of its upgrades; what it lacks stays 0.
struct Upgraded {
    int hp = 0;
    float range = 0, circle = 0, reload = 0;
    std::optional<BattleSide> side;
    bool locked = false;

    // Lets one EXPECT_EQ cover every field; a field left out of the braces is thereby expected to
    // have its default.
    bool operator==(const Upgraded&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Upgraded& unit) {
    // An absent side prints like a value-initialized BattleSide, though the comparison still tells
    // the two apart.
    return out << fmt::format("hp {}, range {} drawn {}, reload {}, side {}, locked {}", unit.hp, unit.range,
                              unit.circle, unit.reload, static_cast<int>(unit.side.value_or(BattleSide{})),
                              unit.locked);
}

class PooledUnitsTest : public GameTest {
protected:
    void SetUp() override { StartInMenu(); }
};

TEST_F(PooledUnitsTest, AUnitTakesEveryUpgradeOfItsProfileWhateverItHeldInThePool) {
    PlayControler& pools = *PlayControler::Instance();
    SystemData enemy = StartingUpgrades();
    enemy.side = BattleSide::Right;
    enemy.radarData.hp = 321;
    enemy.radarData.radius = "17.5"_dec;
    // Each level gets numbers of its own, so a battery fed from a neighbouring level is noticed:
    // level 2 has hp 202, radius 12 and delay 0.5.
    for (int level = 1; level <= kMissileLevels; ++level) {
        enemy.antiAir(level).hp = 200 + level;
        enemy.antiAir(level).radius = 10 + level;
        enemy.antiAir(level).delay = "0.25"_dec * level;
    }
    // A gun always takes the player's own upgrades.
    pools.systemData.antiTank.hp = 77;
    pools.systemData.antiTank.delay = "3.25"_dec;
    // The pointers lead to the pooled objects themselves, so the loops below plant stale values in
    // every idle object, whichever one the next Get takes.
    const auto idle = [&](PoolKind kind) { return pools.pool(kind).queue(); };

    for (GameObject* radar : idle(PoolKind::Radar)) {
        std::tie(radar->Get<Radar>().hp, radar->Get<Radar>().side) = std::tuple(1, BattleSide::Left);
    }
    const GameObject& radarObject = pools.GetRadar({}, &enemy);
    const auto& radar = radarObject.Get<Radar>();
    // The radar's range is drawn at twice its radius: 2 * 17.5 = 35.
    EXPECT_EQ((Upgraded{radar.hp, 0, radarObject.child(1).localScale.x, 0, radar.side}),
              (Upgraded{321, 0, 35, 0, BattleSide::Right}));

    for (int level = 1; level <= kMissileLevels; ++level) {
        for (GameObject* battery : idle(AntiAirKind(level))) {
            auto& unit = battery->Get<AntiAir>();
            std::tie(unit.hp, unit.radius, unit.delay, unit.side, unit.locked) =
                std::tuple(1, 99, 99, BattleSide::Left, true);
        }
        const GameObject& object = pools.GetAntiAir(level, {}, &enemy);
        const auto& battery = object.Get<AntiAir>();
        const auto reach = static_cast<float>(10 + level);
        // The battery's range is drawn at four times its radius, so level 2 expects 48. The right
        // side leaves out locked, so the planted true must have become false.
        EXPECT_EQ(
            (Upgraded{battery.hp, battery.radius.toFloat(), object.child(1).localScale.x,
                      battery.delay.toFloat(), battery.side, battery.locked}),
            (Upgraded{200 + level, reach, 4 * reach, 0.25f * static_cast<float>(level), BattleSide::Right}));
    }

    for (GameObject* gun : idle(PoolKind::AntiTank)) {
        auto& unit = gun->Get<AntiTank>();
        std::tie(unit.hp, unit.delay, unit.locked) = std::tuple(1, 99, true);
    }
    const auto& gun = pools.GetantiTank({}).Get<AntiTank>();
    EXPECT_EQ((Upgraded{gun.hp, 0, 0, gun.delay, std::nullopt, gun.locked}), (Upgraded{77, 0, 0, 3.25f}));
}

TEST_F(PoolsTest, ABuildingStartsWholeAndComesBackTidy) {
    GameObject& building = pools->GetBuilding9({}, BattleSide::Right);
    EXPECT_EQ(building.Get<Probe>().value, 70);
    building.child(2).SetLayer("InPlay");
    pools->ReturnBuilding9(building);
    const GameObject& debris = building.child(3).child(2);
    // The children's own flags are read, because the building around them is inactive once it is
    // back in the pool.
    EXPECT_FALSE(building.child(2).activeSelf() || debris.activeSelf());
    EXPECT_EQ(building.child(2).layer(), "Default");
    EXPECT_EQ(debris.Get<Probe>().value, -1);
    // The same building again, now without an owner: Right must not linger.
    EXPECT_EQ(pools->GetBuilding9({}).Get<Probe>().side, std::nullopt);
}

TEST_F(PoolsTest, WidgetsComeBackFromAHiddenPageAndSurviveALostOne) {
    GameObject& page = home().Add();
    GameObject& lostPage = home().Add();
    GameObject& button = pools->GetbtnMapLevel({3, 4}, page);
    pools->GetbtnMapLevel({}, lostPage);
    EXPECT_EQ(button.parent(), &page);
    EXPECT_EQ(button.localPosition, (Vec2{3, 4}));
    button.localScale = {2, 2};
    // Must be dropped on the way back to the pool, or the Emit at the end sets it off.
    button.Get<Button>().onClick.Connect([] { ADD_FAILURE() << "an old listener was called"; });
    page.SetActive(false);
    // Takes the second button along while the pool still lists it as in use. Returning them all
    // must forget it, not queue it, which leaves one idle and none in use.
    lostPage.Destroy();

    pools->ReturnbtnMapLevelInUse();
    EXPECT_EQ(counts(PoolKind::BtnMapLevel), std::pair(1, 0));
    EXPECT_EQ(button.parent(), nullptr);
    EXPECT_EQ(button.localScale, (Vec2{1, 1}));
    EXPECT_FALSE(button.child(0).activeSelf() || button.child(1).activeSelf());
    button.Get<Button>().onClick.Emit();
}

TEST_F(PoolsTest, EveryBackdropShowsOneHillAndCloudsThatShrinkDownward) {
    GameObject& canvas = home().Add();
    canvas.Add<DoubleSurface>();
    for (int battle = 0; battle < 3; ++battle) {
        GameObject& panel = pools->GetbgPanel(canvas, 2);
        std::vector<GameObject*> shown;
        for (const auto& child : panel.children()) {
            if (child->active()) shown.push_back(child.get());
        }
        EXPECT_EQ(panel.child(0).active() + panel.child(1).active() + panel.child(2).active(), 1);
        const auto clouds = static_cast<int>(shown.size()) - 1;
        // Clouds stand largest first, so the last child has size 1 and its recorded 2 * 1 *
        // direction yields the direction.
        const int direction = shown.back()->Get<Probe>().value / 2;
        for (int size = 1; size <= clouds; ++size) {
            const GameObject& cloud = *shown[shown.size() - size];
            // With 4 clouds, size 2 has a share of 0.5: scale 2.5 and height 60 * 0.5 - 32 = -2,
            // within the 2 by which heights may vary.
            const float share = static_cast<float>(size) / static_cast<float>(clouds);
            EXPECT_FLOAT_EQ(cloud.localScale.x, 5 * share);
            EXPECT_NEAR(cloud.localPosition.y, 60 * share - 32, 2.001f);
            EXPECT_EQ(cloud.Get<Probe>().value, 2 * size * direction);
        }
    }
    pools->ReturnbgPanel();
    EXPECT_EQ(canvas.childCount(), 0);
}

}  // namespace
}  // namespace skarnwall
