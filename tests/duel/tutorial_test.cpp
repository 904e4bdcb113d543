// The first duel, played as a newcomer would: by doing what the hand shows.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"
#include "core/scene_names.h"
#include "drive/controls.h"
#include "duel/battle_controller.h"
#include "duel/tutorial/tutorial.h"
#include "level_battle/fire_control/cover.h"
#include "menu/main_menu.h"
#include "support/duel_test.h"

namespace skarnwall {
namespace {

/// Where each text stands in a picture of the whole screen, shadow and all, in screen pixels. A text is a
/// texture of its own, while the art shares the pages of the atlas.
std::vector<Rect> TextsIn(const DrawList& picture, const TextureSources& textures, Vec2 screen) {
    std::vector<Rect> texts;
    for (const Batch& batch : picture.batches) {
        // Pages of the atlas are resident and hold art, so their batches are passed over.
        if (textures.at(batch.texture).resident) continue;
        // Text stands upright, so the first corner of its quad and the last lie across from each other.
        for (int quad = batch.firstVertex; quad + 4 <= batch.firstVertex + batch.vertexCount; quad += 4) {
            const Vec2 one = picture.vertices[quad].position;
            const Vec2 other = picture.vertices[quad + 3].position;
            // Sorting the corners on each axis gives a proper rectangle whichever way the quad
            // runs, and clipping leaves only what can be seen. The flip below swaps top and
            // bottom: on a screen 720 high, rows 10 to 30 from the top become 690 to 710 from the
            // bottom.
            const Rect drawn = Rect{{std::min(one.x, other.x), std::min(one.y, other.y)},
                                    {std::max(one.x, other.x), std::max(one.y, other.y)}}
                                   .clippedTo(batch.clip);
            // The picture counts its rows from the top.
            texts.push_back({{drawn.min.x, screen.y - drawn.max.y}, {drawn.max.x, screen.y - drawn.min.y}});
        }
    }
    return texts;
}

class TutorialTest : public DuelTest {
protected:
    // Takes the game that DuelTest has started from the menu into the duel, loading the new scene
    // before the old one goes.
    void SetUp() override {
        DuelTest::SetUp();
        engine().world.LoadScene(kPlayPVEScene);
        engine().world.UnloadScene(kMenuScene);
    }

    static Tutorial& lesson() { return *Tutorial::Instance(); }
    // The overlay keeps its centre as a fraction of the screen: 0.5 by 0.5 on 1280 x 720 is the
    // pixel 640, 360.
    Vec2 hole() { return lesson().overlay->center * engine().screenSize(); }

    /// Draws a picture and gives each text in it to the label that wrote it: the smallest whose box holds the
    /// text's middle, as boxes may overlap.
    std::vector<std::pair<const Label*, Rect>> DrawnTexts(const std::vector<Label*>& labels) {
        engine().Draw(picture, engine().screenSize());
        std::vector<std::pair<Rect, const Label*>> boxes;
        boxes.reserve(labels.size());
        for (const Label* label : labels) boxes.emplace_back(controls::ScreenRect(label->object()), label);
        // Sorted by area, so that the first box found to hold a text is also the smallest.
        std::ranges::sort(boxes, {}, [](const auto& box) { return box.first.size().x * box.first.size().y; });
        std::vector<std::pair<const Label*, Rect>> texts;
        for (const Rect& text : TextsIn(picture, desktop().graphics.textures(), engine().screenSize())) {
            const auto box = std::ranges::find_if(
                boxes, [&](const auto& entry) { return entry.first.contains(text.center()); });
            // A text whose middle lies in no box is left out; ExpectAllReadable then reports its
            // label as lacking from the picture.
            if (box != boxes.end()) texts.emplace_back(box->second, text);
        }
        // Ends the picture only after its textures have been looked up.
        desktop().graphics.EndPicture();
        return texts;
    }

    /// Through a whole showing of the hint on screen, neither the hand nor a ring stands over a text of the
    /// screen or the lesson's own note.
    void ExpectAllReadable(std::string_view step) {
        driver().Until([&] { return driver().visible("hintHand"); }, "a hand");
        // The parent's rectangle covers the whole note and not just its letters. It is measured
        // once, before the samples.
        const Rect note = controls::ScreenRect(*controls::Find(engine(), "hintText")->parent());
        // 45 samples, 6 frames apart, follow the moving hand through 270 frames.
        for (int sample = 0; sample < 45; ++sample) {
            driver().RunFrames(6);
            std::vector<std::pair<std::string, Rect>> texts{{"the note", note}};
            // Labels are gathered anew for each sample, since the pointers are only good for the
            // screen as it stands now.
            const std::vector<Label*> labels = controls::Labels(engine());
            std::set<const Label*> drawn;
            for (const auto& [label, where] : DrawnTexts(labels)) {
                // The lesson's own labels are skipped, as the note already stands for them in the
                // list.
                if (label->object().isWithin(*lesson().tutorial)) continue;
                texts.emplace_back(label->text(), where);
                drawn.insert(label);
            }
            // Without this check, a label whose text was not found in the picture would escape the
            // comparison below unnoticed.
            for (const Label* label : labels) {
                EXPECT_TRUE(drawn.contains(label) || label->object().isWithin(*lesson().tutorial))
                    << "the picture lacks \"" << label->text() << "\" at " << step;
            }
            const Rect hand = driver().rect("hintHand");
            for (const auto& [text, where] : texts) {
                EXPECT_FALSE(hand.overlaps(where)) << "the hand covers \"" << text << "\" at " << step;
                for (const char* ring : {"hintRing", "dropMarker"}) {
                    if (!driver().visible(ring)) continue;
                    const Rect circle = driver().rect(ring);
                    // A ring is round, so its distance counts and not its box: one 100 pixels wide
                    // must have its centre more than 50 from the nearest edge of a text, while a
                    // text in the empty corner of the box is fine.
                    EXPECT_GT(where.distanceTo(circle.center()), circle.size().x / 2)
                        << "the ring covers \"" << text << "\" at " << step;
                }
            }
            // One bad sample is enough; the rest would repeat the same message.
            if (HasFailure()) return;
        }
    }

    // Does the one action that the lesson asks for and checks that it moved the lesson on by
    // exactly one step. The control is named only to check that the hole lies over it; the tap or
    // drag goes where the hint points. A fatal failure leaves only this function, so callers that
    // must stop wrap it in ASSERT_NO_FATAL_FAILURE.
    void FollowHint(std::string_view control) {
        driver().Until([&] { return driver().usable(control); }, control);
        const int step = lesson().tutorialStep;
        EXPECT_LT((hole() - driver().rect(control).center()).length(), 1) << control;
        // A drop marker means that a unit is to be dragged from the hole to the marker; otherwise
        // the step is a tap.
        if (driver().visible("dropMarker")) {
            driver().DragBetween(hole(), driver().rect("dropMarker").center());
        } else {
            driver().TapAt(hole());
        }
        ASSERT_EQ(lesson().tutorialStep, step + 1) << control;
    }

    /// Reused for each sample, as a picture is large.
    DrawList picture;
};

TEST_F(TutorialTest, NineteenStepsBuildABaseStopAMissileAndFireOne) {
    driver().Until("EnemyName");
    EXPECT_FALSE(driver().usable("back"));
    driver().Until("house");
    // The hole is over another control at this point, so the tray must stay as it is.
    driver().TapAt(driver().rect("btnCenterWeapon").center());
    EXPECT_EQ(own().activeMenu, DuelTray::Main) << "the overlay swallows what is beside the hole";

    for (const char* control :
         {"btnCenterBuilding", "btnBuildingLv5", "btnBuildingLv4", "btnBuildingLv3", "btnBuildingLv4",
          "btnBack", "btnCenterWeapon", "btnWeaponRadar", "btnWeaponAntiAirLv1", "btnBack", "btnCenterWar",
          "btnWeaponAntiAirMissileLv1", "btnBack", "btnRight"}) {
        ASSERT_NO_FATAL_FAILURE(FollowHint(control));
    }
    // Dropped where the rings are, the base holds: fire control would stop a missile aimed anywhere at it.
    ASSERT_EQ(own().buildings.size(), 4);
    ASSERT_EQ(own().antiAirs.size(), 1);
    ASSERT_EQ(own().radars.size(), 1);
    EXPECT_TRUE(BattleController::Instance()->CoverOf(own()).holds());
    driver().Until("hintTime", "00:05");
    // The interceptor bought above has been spent and nothing was lost, so the incoming missile
    // was stopped.
    EXPECT_EQ(own().antiAirMissile(1).count, 0);
    EXPECT_EQ(own().yourResult.damage, 0);

    FollowHint("btnAttackMissileLv1");
    driver().Until("icbmAttack");
    // The target is a spot on the field, so it is tapped without FollowHint; btnFire in the next
    // step shows that the aim was taken.
    driver().TapAt(hole());
    FollowHint("btnFire");
    driver().Until("noti_attack");
    driver().Wait(4.1f);
    EXPECT_EQ(lesson().tutorialStep, 19);
    EXPECT_FALSE(driver().visible("tutorial"));
    EXPECT_FALSE(savedProfile().tutorial);

    // Leaves the missile time to fly and strike.
    driver().Wait(20);
    // Either sign of a strike will do, damage booked to the enemy or smoke still in use, so the
    // two are added.
    EXPECT_GT(enemy().yourResult.damage + inUse(PoolKind::SmokeEffect), 0) << "a house stood at the target";
    EXPECT_EQ(enemy().yourResult.attackBudget, "1.5"_dec);
}

TEST_F(TutorialTest, TheHandAndTheRingLeaveEveryCountPriceAndTextReadable) {
    // Two wide screens and one of 4:3, with texts of different lengths and, in Arabic, running
    // from right to left.
    const std::pair<Vec2, const char*> screens[] = {
        {{1280, 720}, "en"}, {{1920, 1080}, "de"}, {{1024, 768}, "ar"}};
    for (const auto& [size, locale] : screens) {
        // The size is set before the game starts anew, so that each screen begins the lesson from
        // its first step.
        options.size = size;
        StartInMenu();
        // The language is chosen through the menu, so this comes before the menu's scene is
        // unloaded.
        MainMenu::Instance()->ChangeLanguage(locale);
        engine().world.LoadScene(kPlayPVEScene);
        engine().world.UnloadScene(kMenuScene);
        const std::string screen = fmt::format("{} x {} in {}", size.x, size.y, locale);
        for (const char* control :
             {"btnCenterBuilding", "btnBuildingLv5", "btnBuildingLv4", "btnBuildingLv3", "btnBuildingLv4",
              "btnBack", "btnCenterWeapon", "btnWeaponRadar", "btnWeaponAntiAirLv1", "btnBack",
              "btnCenterWar", "btnWeaponAntiAirMissileLv1", "btnBack", "btnRight", "btnAttackMissileLv1"}) {
            // The look at the hint comes before the action, because following it moves the lesson
            // on to the next one.
            ASSERT_NO_FATAL_FAILURE(ExpectAllReadable(fmt::format("{}, {}", control, screen)));
            ASSERT_NO_FATAL_FAILURE(FollowHint(control));
        }
        driver().Until("icbmAttack");
        ExpectAllReadable("the aim, " + screen);
        driver().TapAt(hole());
        ExpectAllReadable("btnFire, " + screen);
        // Failures of ExpectAllReadable are not fatal, so this is what keeps a bad screen from
        // being followed by the next.
        ASSERT_FALSE(HasFailure());
    }
}

TEST_F(TutorialTest, StepCountsOnceAndSkipEndsTheLessonEvenBetweenSteps) {
    driver().Until("house");
    // Two calls in a row stand for one action reported twice; the second must not skip a step. The
    // lesson is then between steps when btnSkip is tapped.
    lesson().CheckTutorialAction();
    lesson().CheckTutorialAction();
    EXPECT_EQ(lesson().tutorialStep, 1);
    driver().RunScript("tap btnSkip\nwait 1");
    EXPECT_FALSE(driver().visible("tutorial"));
    EXPECT_FALSE(savedProfile().tutorial);
}

TEST_F(TutorialTest, PlayerWhoOnlyWaitsLosesAndCanStillLeave) {
    driver().RunScript("until menuTitle Defeat\ntap btnMenuInGameMainMenu\nwait 1");
    EXPECT_TRUE(engine().world.isLoaded(kMenuScene));
    // Losing does not finish the lesson: the saved flag stays set, whereas finishing or skipping
    // clears it.
    EXPECT_TRUE(savedProfile().tutorial);
}

TEST_F(TutorialTest, SearchCanBeLeftBeforeTheReveal) {
    // While the search still shows its loading text, back works; once the enemy's name is up, the
    // first test finds it unusable.
    driver().RunScript("until EnemyLoading Loading…\ntap back\nwait 1");
    EXPECT_TRUE(engine().world.isLoaded(kMenuScene));
    EXPECT_FALSE(engine().world.isLoaded(kPlayPVEScene));
}

}  // namespace
}  // namespace skarnwall
