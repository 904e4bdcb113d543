/*
 * Plays the shop through its own buttons and checks what reaches the player's purse and the save
 * file. Scripts given to `Do` press buttons and wait for texts, `profile()` reads the rubies in
 * memory, and `saved()` loads them from disk. A further `OpenMenu` in the same test acts as a
 * restart: the running game quits, the data folder stays, and orders left in `store-orders.json`
 * get their chance to be paid. Tests that need a failing disk or store arrange it before the step
 * it should hit.
 */
#include <fstream>

#include "platform/files.h"
#include "support/menu_test.h"

namespace skarnwall {
namespace {

namespace fs = std::filesystem;

using ShopTest = MenuTest;

TEST_F(ShopTest, EachPackPaysItsRubiesOnceAndACancelledOneNothing) {
    OpenMenu();
    Do("tap btnShop\nexpect btnSmalltext $0.99\ntap btnSuper\nuntil standInNote\ntap btnStoreCancel\nwait 1");
    EXPECT_EQ(profile().ruby, 0);

    int total = 0;
    for (const auto& [pack, rubies] : {std::pair{"btnSmall", 50},
                                       {"btnMedium", 156},
                                       {"btnMediumPlus", 325},
                                       {"btnLarge", 1687},
                                       {"btnXlarge", 3500},
                                       {"btnSuper", 18125}}) {
        // `total` grows inside the argument list, so each pass expects the running sum: 50, 206,
        // 531, 2218, 5718 and finally 23843.
        Do(fmt::format("tap {}\ntap btnStoreBuy\nwait 0.6\nexpect rubyText {}", pack, total += rubies));
        EXPECT_EQ(saved().ruby, total);
    }
    OpenMenu();
    EXPECT_EQ(profile().ruby, total);
}

TEST_F(ShopTest, APaidPackOutlivesAStopAndAFailedSave) {
    OpenMenu();
    // Without listeners, this run never learns of the paid order, so the save stays at 0. The next
    // `OpenMenu` builds a new game with its listeners in place, and that one pays the 156.
    desktop().store.onPurchasePending.Clear();
    Do("tap btnShop\ntap btnMedium\ntap btnStoreBuy\nwait 1");
    EXPECT_EQ(saved().ruby, 0);
    OpenMenu();
    Do("expect rubyText 156");

    // A folder under the name of the temporary file keeps the save from being written until it is
    // removed.
    const fs::path obstacle = dataFolder() / "system-data.dat.tmp";
    fs::create_directory(obstacle);
    Do("tap btnShop\ntap btnSmall\ntap btnStoreBuy\nuntil alertTitle Progress not saved");
    // The game stops while the obstacle is still there, so nothing it might write on quitting can
    // rescue the rubies. Only the kept order can bring them back.
    Stop();
    fs::remove(obstacle);
    // The first start pays the missing 50 on top of 156. The second must still find 206, which
    // shows that the order was closed.
    for (int start = 0; start < 2; ++start) {
        OpenMenu();
        EXPECT_EQ(saved().ruby, 206);
    }

    // A later save takes the unsaved pack along, which must then not be paid again.
    fs::create_directory(obstacle);
    Do("tap btnShop\ntap btnSmall\ntap btnStoreBuy\nuntil alertTitle Progress not saved\ntap btnAlert");
    fs::remove(obstacle);
    Do("tap btnMedium\ntap btnStoreBuy\nwait 1");
    OpenMenu();
    // That makes 412. Paying the small pack again at this start would give 462.
    EXPECT_EQ(saved().ruby, 206 + 50 + 156);
}

TEST_F(ShopTest, AnOrderThatCannotBeKeptIsNotTakenAndADamagedBookIsSetAside) {
    // The text breaks off inside a string, so it does not parse as JSON. The folder on the next
    // line then blocks writing a new book, and an order that cannot be noted must pay nothing.
    std::ofstream(dataFolder() / "store-orders.json") << "[\"com.tolv";
    fs::create_directory(dataFolder() / "store-orders.json.tmp");
    OpenMenu();
    Do("tap btnShop\ntap btnSmall\ntap btnStoreBuy\nwait 1\nexpect rubyText 0");
    EXPECT_TRUE(files::Exists(dataFolder() / "store-orders.json.damaged"));
}

TEST_F(ShopTest, AnOrderThatPaysNoPackIsFinishedAtOnce) {
    // One for a product that no pack sells, one that names no product, one for a real pack.
    std::ofstream(dataFolder() / "store-orders.json")
        << R"(["org.example.gone", "", "com.tolvaren.skarnwall.small"])";
    // The first start pays only the third entry and empties the book. The second proves that none
    // of the three comes back.
    for (int start = 0; start < 2; ++start) {
        OpenMenu();
        Do("wait 1");
        EXPECT_EQ(saved().ruby, 50);
        EXPECT_EQ(files::Read(dataFolder() / "store-orders.json"), "[]\n");
    }
}

TEST_F(ShopTest, WithoutProductsThePacksDoNothing) {
    for (const LocalStore::Faults faults : {LocalStore::Faults{.noConnection = true}, {.noProducts = true}}) {
        // The faults are set in `prepare`, before the first frame, so the game never sees a
        // working store.
        OpenMenu([&] { desktop().store.faults = faults; });
        Do("tap btnShop\ntap btnSmall\nwait 1\nexpect btnSmalltext Buy");
        EXPECT_FALSE(driver().visible("btnStoreBuy"));
    }
}

TEST_F(ShopTest, ProductIdsComeFromTheSettingsAndAStrangeOrderPaysNothing) {
    UseSettings(R"({"productSmallId": "org.example.pouch"})");
    OpenMenu();
    // The settings gave the small pack another id, so its usual one now matches no pack. The order
    // after it names no product at all.
    desktop().store.onPurchaseConfirmed.Emit({.productIds = {"com.tolvaren.skarnwall.small"}});
    desktop().store.onPurchaseConfirmed.Emit({});
    EXPECT_EQ(profile().ruby, 0);
    menu().BuyProduct("org.example.pouch");
    Do("tap btnStoreBuy\nuntil rubyText 50");
}

TEST_F(ShopTest, SharingPaysOnceHoweverItEnds) {
    OpenMenu([&] { desktop().shareSheet.unsupported = true; });
    // An unsupported share sheet leaves the reward on offer at x100. Cancelling a sheet that did
    // open takes it, and the later copy adds nothing, so the purse ends at 100.
    Do("tap btnShop\ntap btnShare\nwait 1\nexpect shopShareText x100");
    EXPECT_FALSE(driver().visible("btnShareCopy"));

    desktop().shareSheet.unsupported = false;
    Do("tap btnShare\ntap btnShareCancel\nexpect shopShareText x0\ntap btnShare\ntap btnShareCopy");
    EXPECT_EQ(desktop().device.clipboard(),
              desktop().settings.shareTitle + "\n" + desktop().settings.shareLink);
    OpenMenu();
    Do("tap btnShop\nexpect shopShareText x0\nexpect rubyText 100");
}

}  // namespace
}  // namespace skarnwall
