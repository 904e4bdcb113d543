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
            EXPECT_LT((view.min - Vec2{left, bottom}).length() + std::abs(view.max.x - right), 1e-3) << left;
        };
        expectView(0, 100, -10);
        fitter.ZoomInOut();
        expectView(0, 50, -5);
        fitter.OnRight();
        driver().Wait(0.5f);
        expectView(150, 200, -5);

        // A pan under way would end off the field at the new zoom, so the zoom ends it.
        fitter.OnLeft();
        driver().Wait(0.2f);
        fitter.ZoomInOutPVE(true);
        EXPECT_FALSE(fitter.zoom);
        driver().Wait(0.5f);
        expectView(0, 100, -10);
    }
}

TEST_F(ViewTest, ACloudComesRoundUntilItIsStopped) {
    StartLevel();
    GameObject& object = engine().world.persistentScene().Add();
    auto& cloud = object.Add<Cloud>();
    cloud.Init(1000, 1);
    driver().Wait(1.99f);
    EXPECT_NEAR(object.position().x, 115, 1);
    driver().Wait(0.02f);
    EXPECT_NEAR(object.position().x, -15, 1.5);

    cloud.Initx2(1000, 1);
    driver().Wait(3.8f + 4);
    cloud.Stop();
    driver().Wait(10);
    EXPECT_NEAR(object.position().x, 100, 3) << "half of the 8 s way from the right end";
}

}  // namespace
}  // namespace skarnwall
