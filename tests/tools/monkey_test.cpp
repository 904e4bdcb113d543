#include <gmock/gmock.h>

#include "level_battle/battle_manager.h"
#include "monkey/invariants.h"
#include "monkey/monkey.h"
#include "support/game_test.h"

namespace skarnwall {
namespace {

using testing::HasSubstr;

using MonkeyTest = GameTest;

TEST_F(MonkeyTest, PlaysLevelsDuelsAndMenusWithoutAFault) {
    Start();
    Monkey monkey(desktop(), driver(), 7);
    monkey.Play(20 * 60, 120);
    EXPECT_GT(monkey.visits["PlayScene"], 0);
    EXPECT_GT(monkey.visits["PlayPVEScene"], 0);
}

TEST_F(MonkeyTest, ItsChecksSeeABrokenRule) {
    StartInMenu();
    EXPECT_EQ(invariants::FirstFault(engine()), "");

    GameObject& stray = engine().world.persistentScene().Add("stray");
    stray.localPosition.y = std::numeric_limits<float>::infinity();
    EXPECT_THAT(invariants::FirstFault(engine()), HasSubstr("stray"));
    stray.localPosition.y = 0;

    driver().RunScript("tap btnCampaign\ntap btnMapLevel[0]\ntap btnPlayLevel\nuntil btnFire");
    EXPECT_EQ(invariants::FirstFault(engine()), "");
    BattleManager::Instance()->rows.antiAirMissile(1).readyCount = -1;
    EXPECT_THAT(invariants::FirstFault(engine()), HasSubstr("negative stock at level 1"));
}

}  // namespace
}  // namespace skarnwall
