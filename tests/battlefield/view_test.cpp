/*
 * Checks what the battle camera shows on screens of different shapes, that units at the ends of a
 * strip fit in that view, and how a cloud travels. The camera tests stop the game, set a new
 * screen size and start the level again for each screen. They map the screen's rectangle back into
 * the world through the inverse of the camera's transform and compare in world units.
 */
#include "battlefield/defenders/building.h"
#include "battlefield/view/battle_camera.h"
#include "battlefield/view/cloud.h"
#include "platform/drawing/camera.h"
#include "support/level_test.h"

namespace skarnwall {
namespace {

using ViewTest = LevelTest;

TEST_F(ViewTest, TheCameraShowsTheSameWidthAndSoilOnAnyScreen) {
    for (const Vec2 screen : {Vec2{1024, 768}, Vec2{2520, 1080}}) {
        Stop();
        options.size = screen;
        StartLevel();
        auto& fitter = *FixedWidthBottomAlignCamera::Instance();
        const auto expectView = [&](float left, float right, float bottom) {
            const Rect view = engine().stage.mainCamera()->worldToScreen().inverse()(Rect{{}, screen});
            // The top edge is not compared, because it depends on the shape of the screen.
            EXPECT_LT((view.min - Vec2{left, bottom}).length() + std::abs(view.max.x - right), 1e-3) << left;
        };
        // A little beyond each end of the field, for a unit that stands at the very end.
        expectView(-2, 102, -10);
        // Zooming halves both the width, 104 to 52, and the soil below zero, 10 to 5.
        fitter.ZoomInOut();
        expectView(-2, 50, -5);
        fitter.OnRight();
        driver().Wait(0.5f);
        expectView(150, 202, -5);

        // A pan under way would end off the field at the new zoom, so the zoom ends it.
        fitter.OnLeft();
        driver().Wait(0.2f);
        fitter.ZoomInOutPVE(true);
        EXPECT_FALSE(fitter.zoom);
        driver().Wait(0.5f);
        expectView(-2, 102, -10);
    }
}

TEST_F(ViewTest, AUnitAtEitherEndOfAStripIsDrawnWholeWithItsSign) {
    for (const Vec2 screen : {Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{1080, 1920}}) {
        Stop();
        options.size = screen;
        StartLevel();
        const auto expectWhole = [&](float x) {
            // Computed on each call, because the camera moves to the right-hand strip between
            // calls.
            const Rect view = engine().stage.mainCamera()->worldToScreen().inverse()(Rect{{}, screen});
            // The widest unit.
            Building& unit = AddBuilding(kBuildingLevels, x);
            // The sign is switched on together with its child, since inactive parts are passed
            // over below.
            unit.coverMark->SetActive(true);
            unit.coverMark->child(0).SetActive(true);
            int parts = 0;
            unit.object().ForEachObject([&](GameObject& part) {
                const auto* look = part.Find<SpriteRenderer>();
                if (!part.active() || !look) return;
                const Rect drawn = part.localToWorld()(look->rect);
                EXPECT_TRUE(view.min.x <= drawn.min.x && drawn.max.x <= view.max.x)
                    << part.name << " at " << x << " on " << screen.x << "x" << screen.y;
                ++parts;
            });
            // Without this the check would pass even if no part had been measured.
            EXPECT_GE(parts, 2);
        };
        expectWhole(0);
        expectWhole(field::kStripWidth);
        // A duel's right-hand strip, as its camera shows it.
        FixedWidthBottomAlignCamera::Instance()->OnRight();
        driver().Wait(0.5f);
        expectWhole(field::kDuelWidth);
        expectWhole(field::kDuelWidth - field::kStripWidth);
    }
}

TEST_F(ViewTest, ACloudComesRoundUntilItIsStopped) {
    StartLevel();
    GameObject& object = engine().world.persistentScene().Add();
    auto& cloud = object.Add<Cloud>();
    cloud.Init(1000, 1);
    // One pass takes 2 s here: just before that the cloud is near the right end, just after it is
    // back at the left.
    driver().Wait(1.99f);
    EXPECT_NEAR(object.position().x, 115, 1);
    driver().Wait(0.02f);
    EXPECT_NEAR(object.position().x, -15, 1.5);

    cloud.Initx2(1000, 1);
    driver().Wait(3.8f + 4);
    cloud.Stop();
    // Longer than a whole 8 s way, so a cloud that had not stopped would be found elsewhere.
    driver().Wait(10);
    EXPECT_NEAR(object.position().x, 100, 3) << "half of the 8 s way from the right end";
}

}  // namespace
}  // namespace skarnwall
