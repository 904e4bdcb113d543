// What the duel's advice line asks of a player whose base has a gap.
#include "duel/screen/advice.h"
#include "battlefield/defenders/anti_air.h"
#include "support/duel_test.h"

namespace skarnwall {
namespace {

TEST_F(DuelTest, AdviceTellsOfABuildingOutsideEveryBatterysRing) {
    Begin();
    constexpr float kBattery = 30;
    SparringPartner base(own());
    base.PlaceDefence(1, kBattery, 1);
    ASSERT_EQ(own().antiAirs.size(), 1);
    const float reach = own().antiAirs.front()->radius.toFloat();

    base.PlaceBuilding(1, kBattery - reach + 0.5f);
    ASSERT_EQ(own().buildings.size(), 1);
    EXPECT_EQ(BaseAdvice(own()), "");

    base.PlaceBuilding(1, kBattery - reach - 0.5f);
    ASSERT_EQ(own().buildings.size(), 2);
    EXPECT_EQ(BaseAdvice(own()), "duel_advice_uncovered");
}

}  // namespace
}  // namespace skarnwall
