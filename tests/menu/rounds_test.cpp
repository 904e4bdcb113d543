// Going round the game leaves nothing behind: a level and a duel, each left for the menu, again and again.
#include <cstdlib>
#include <fstream>

#include "support/menu_test.h"

namespace skarnwall {
namespace {

class RoundsTest : public MenuTest {
protected:
    /// The objects that are not pooled. Pools keep what they have grown to, and that is all they keep.
    int unpooledObjects() {
        int count = 0;
        engine().world.ForEachRoot([&count](GameObject& root) {
            if (!root.Find<PoolMember>()) root.ForEachObject([&count](GameObject&) { ++count; });
        });
        return count;
    }

    static long residentKilobytes() {
        std::ifstream status("/proc/self/statm");
        long pages = 0, resident = 0;
        status >> pages >> resident;
        return resident * 4;
    }

    void PlayRound(bool first = false) {
        Do(R"(
            tap btnCampaign
            tap btnMapLevel[0]
            tap btnPlayLevel)");
        Do(kFirstBase);
        Do(R"(
            tap btnWeaponAntiAirMissileLv1
            tap btnFire
            wait 12
            tap btnPlayPause
            tap menuMainMenu
            until btnDuel
            tap btnDuel
            until btnGameMenu)");
        if (first) driver().Tap("btnSkip");
        Do(R"(
            wait 20
            tap btnGameMenu
            tap btnMenuInGameGiveUp
            tap btnMenuInGameMainMenu
            until btnCampaign
            wait 1)");
    }
};

TEST_F(RoundsTest, LevelsAndDuelsLeaveTheCountOfObjectsFlat) {
    const char* asked = std::getenv("SKARNWALL_ROUNDS");
    const int rounds = asked ? std::atoi(asked) : 4;
    OpenMenu();
    PlayRound(true);  // with the duel's lesson, which it skips
    PlayRound();
    const int objects = unpooledObjects();
    const long kilobytes = residentKilobytes();
    for (int round = 2; round < rounds; ++round) {
        PlayRound();
        ASSERT_EQ(unpooledObjects(), objects) << "after round " << round + 1;
    }
    RecordProperty("objects", objects);
    RecordProperty("memoryGrowthKilobytes", static_cast<int>(residentKilobytes() - kilobytes));
}

}  // namespace
}  // namespace skarnwall
