/*
 * Lets the monkey play a whole game and fails if a kind of battle is left out, then damages the
 * state of a sound game twice to prove that the invariant checks notice.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/scene_names.h"
#include "level_battle/battle_manager.h"
#include "monkey/invariants.h"
#include "monkey/monkey.h"
#include "support/game_test.h"

namespace skarnwall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using MonkeyTest = GameTest;

TEST_F(MonkeyTest, PlaysLevelsDuelsAndMenusWithoutAFault) {
    Start();
    Monkey monkey(desktop(), driver(), 7);
    // The advice line is chosen only for a picture, so seeing it shows that the battles were looked at.
    std::set<std::string> advised;
    monkey.onDeed = [&](const std::string&) {
        if (!driver().visible("advice") || driver().text("advice").empty()) return;
        for (const char* battle : {kPlayScene, kPlayPVEScene}) {
            if (engine().world.isLoaded(battle)) advised.insert(battle);
        }
    };
    monkey.Play(20 * 60, 120);
    EXPECT_GT(monkey.visits["PlayScene"], 0);
    EXPECT_GT(monkey.visits["PlayPVEScene"], 0);
    // A set iterates in sorted order, so the names are listed sorted here, whichever battle the
    // monkey reached first.
    EXPECT_THAT(advised, ElementsAre(kPlayPVEScene, kPlayScene));
}

TEST_F(MonkeyTest, ItsChecksSeeABrokenRule) {
    StartInMenu();
    // An empty string means no fault. Without this baseline, a later match could not be put down
    // to the damage done here.
    EXPECT_EQ(invariants::FirstFault(engine()), "");

    GameObject& stray = engine().world.persistentScene().Add("stray");
    stray.localPosition.y = std::numeric_limits<float>::infinity();
    EXPECT_THAT(invariants::FirstFault(engine()), HasSubstr("stray"));
    // Finite again, so that the next check for no fault can pass.
    stray.localPosition.y = 0;

    driver().RunScript("tap btnCampaign\ntap btnMapLevel[0]\ntap btnPlayLevel\nuntil btnFire");
    EXPECT_EQ(invariants::FirstFault(engine()), "");
    BattleManager::Instance()->rows.antiAirMissile(1).readyCount = -1;
    EXPECT_THAT(invariants::FirstFault(engine()), HasSubstr("negative stock at level 1"));
}

}  // namespace
}  // namespace skarnwall
