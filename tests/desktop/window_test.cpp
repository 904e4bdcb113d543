/*
 * Checks when pictures are due, where the view lies in the window and which batches can be kept
 * from one picture to the next. The pacer runs on made-up times, so an hour's stall costs nothing.
 * The last test hands events straight to a main loop on SDL's dummy video driver and compares the
 * order in which the game heard of them.
 */
#include <gmock/gmock.h>

#include "desktop/window/main_loop.h"
#include "desktop/window/still_layers.h"
#include "desktop/window/viewport.h"
#include "scenes/theme/widget.h"
#include "support/game_test.h"

namespace skarnwall {
namespace {

using namespace std::chrono_literals;

// Begins a picture that much after it was due, then counts the frames until the pacer grants no
// more. A negative lateness is not used here.
int FramesOfPicture(Pacer& pacer, Pacer::Time::duration late, float speed) {
    pacer.BeginPicture(pacer.nextPicture() + late);
    int frames = 0;
    while (pacer.TakeFrame(Clock::kStepsPerSecond * speed)) ++frames;
    return frames;
}

TEST(Pacer, GivesEveryPictureTheSameStepsDespiteJitter) {
    for (const auto& [speed, steps] : {std::pair{1.0f, 2}, {1.5f, 3}, {2.0f, 4}}) {
        Pacer pacer(59, {});
        for (int picture = 0; picture < 60 * 60; ++picture) {
            ASSERT_EQ(FramesOfPicture(pacer, picture % 7 * 2ms, speed), steps) << picture;
        }
        // 3600 pictures end at 60 s, so a display that reports 59 is paced at 60; at a true 59
        // they would take about 61 s.
        EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(pacer.nextPicture().time_since_epoch()), 60s);
    }
}

TEST(Pacer, MakesUpForAMissedPictureButNotForAStall) {
    Pacer pacer(60, {});
    // A picture lasts about 16.7 ms, so 20 ms late means one was missed, and its 2 steps are added
    // to the usual 2.
    EXPECT_EQ(FramesOfPicture(pacer, 20ms, 1), 4);
    // The catching up stops at 12 steps, and the schedule jumps past the stall, so that the next
    // picture is back to 2.
    EXPECT_EQ(FramesOfPicture(pacer, 1h, 1), 12);
    EXPECT_GT(pacer.nextPicture(), Pacer::Time(1h));
    EXPECT_EQ(FramesOfPicture(pacer, 0ms, 1), 2);
}

TEST(Viewport, KeepsTheShapeBetweenBars) {
    EXPECT_EQ(FitView({1280, 720}, {2560, 1080}), (Rect{{320, 0}, {2240, 1080}}));
    EXPECT_EQ(WindowToView({320, 1080}, {1280, 720}, {2560, 1080}), (Vec2{0, 0}));
    // The view is halved to 640 x 360 between bars of (800 - 360) / 2 = 220. Window y runs down
    // and view y runs up, so the top right corner of the picture is (1280, 720).
    EXPECT_EQ(WindowToView({640, 220}, {1280, 720}, {640, 800}), (Vec2{1280, 720}));
    EXPECT_EQ(SupportedView({3440, 1440}), (Vec2{3440, 1440}));
    EXPECT_EQ(SupportedView({1080, 1920}), (Vec2{1080, 810}));
}

/// One batch a texture, of a quad over each place.
DrawList Picture(std::initializer_list<std::pair<TextureId, std::vector<Rect>>> batches) {
    DrawList list;
    for (const auto& [texture, places] : batches) {
        Batch& batch = list.batches.emplace_back(Batch{texture, Blend::Alpha, {{0, 0}, {1280, 720}}});
        batch.firstVertex = static_cast<int>(list.vertices.size());
        batch.firstIndex = static_cast<int>(list.indices.size());
        for (const Rect& place : places) {
            // Indices count from the batch's own first vertex, so a batch keeps the same indices
            // when one before it grows.
            const int corner = batch.vertexCount;
            for (const Vec2 at :
                 {place.min, Vec2{place.max.x, place.min.y}, place.max, Vec2{place.min.x, place.max.y}})
                list.vertices.push_back({at, 255, 255, 255, 255, {}});
            list.indices.insert(list.indices.end(),
                                {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
            batch.vertexCount += 4;
            batch.indexCount += 6;
        }
    }
    return list;
}

/// A backdrop, something that moves, something over it and something aside.
DrawList Scene(std::vector<Rect> moving) {
    return Picture({{1, {{{0, 0}, {1280, 720}}}},
                    {2, std::move(moving)},
                    {3, {{{100, 100}, {300, 300}}}},
                    {4, {{{900, 500}, {1000, 600}}}}});
}

TEST(StillBatches, KeepsWhatStaysTheSameUnlessItCoversWhatChangedUnderIt) {
    const DrawList before = Scene({{{150, 150}, {250, 250}}});
    EXPECT_THAT(StillBatches(before, before), testing::ElementsAre(true, true, true, true));
    EXPECT_THAT(StillBatches(Scene({{{160, 150}, {260, 250}}}), before),
                testing::ElementsAre(true, false, false, true));
    // What counts is where the changed batch lies now: at 400 to 500 it is clear of the third
    // batch, which ends at 300, so the third is kept although the quad was under it before.
    EXPECT_THAT(StillBatches(Scene({{{400, 150}, {500, 250}}}), before),
                testing::ElementsAre(true, false, true, true));
    // What follows a batch that grew lies elsewhere in the list, and is still the same.
    EXPECT_THAT(StillBatches(Scene({{{150, 150}, {250, 250}}, {{600, 150}, {700, 250}}}), before),
                testing::ElementsAre(true, false, false, true));
    DrawList more = before;
    more.batches.push_back(more.batches.back());
    EXPECT_THAT(StillBatches(more, before), testing::ElementsAre(true, true, true, true, false));
    DrawList darker = before;
    darker.background = kBlack.withAlpha(0.5f);
    EXPECT_THAT(StillBatches(darker, before), testing::Each(false));
}

using MainLoopTest = GameTest;

TEST_F(MainLoopTest, OnePointerAtATimeAndOneNotificationForEachChange) {
    // Has to come before the window is made, since SDL picks its video driver when video starts.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Window window(options.size, false);
    Start();
    std::vector<std::string> heard;
    engine().onApplicationPause.Connect(
        [&](bool paused) { heard.emplace_back(paused ? "pause" : "resume"); });
    engine().onApplicationQuit.Connect([&] { heard.emplace_back("quit"); });
    Widget::Screen(engine().world.persistentScene(), "", 100).Pad("pad").Size(200, 200).OnClick([&] {
        heard.emplace_back("click");
    });

    MainLoop loop(window, desktop());
    const auto button = [&](Uint32 device, Uint8 state, int x) {
        const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        loop.Handle(
            {.button = {.type = type, .which = device, .button = 1, .state = state, .x = x, .y = 360}});
    };
    // The touch holds the pointer from press to release, so the mouse's press and release at 10 in
    // between are passed over and one click is heard.
    button(SDL_TOUCH_MOUSEID, SDL_PRESSED, 640);
    button(0, SDL_PRESSED, 10);
    button(0, SDL_RELEASED, 10);
    button(SDL_TOUCH_MOUSEID, SDL_RELEASED, 640);
    // The first event finds the game running and so reports nothing. After the pause, two events
    // could each resume it, but one resume is heard.
    for (const Uint8 change : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN,
                               SDL_WINDOWEVENT_RESTORED}) {
        loop.Handle({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    }
    // Queued before Run, which meets it and returns; nothing else here would end the loop.
    SDL_Event close{.type = SDL_QUIT};
    SDL_PushEvent(&close);
    loop.Run();

    EXPECT_THAT(heard, testing::ElementsAre("click", "pause", "resume", "quit"));
    Stop();
}

}  // namespace
}  // namespace skarnwall
