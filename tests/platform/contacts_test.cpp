/*
 * Checks when a shot is told that it touches a wall, and where a collider's closest points lie.
 * Walls are squares without a body, and shots are moving bodies whose Probe writes each contact
 * into the shared journal. A test moves, switches or scales the objects, runs frames and reads
 * only the lines about touching.
 */
#include "platform/engine_test.h"

namespace skarnwall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ContactsTest : public EngineTest {
protected:
    void SetUp() override {
        // The base makes the bare engine, so it must run before the layers are set.
        EngineTest::SetUp();
        bare->physics.layers.Allow("Shot", {"Wall"});
    }

    GameObject& AddWall(std::string name) {
        GameObject& wall = Add(std::move(name));
        wall.SetLayer("Wall");
        // Reaches 1 from the middle to each side, before scaling.
        wall.Add<PolygonCollider>(Rect{{-1, -1}, {1, 1}});
        return wall;
    }

    /// Its collider is a child, and only its root listens.
    Probe& AddShot(std::string name, Vec2 position) {
        GameObject& shot = Add(std::move(name));
        shot.localPosition = position;
        shot.Add<Rigidbody>(Rigidbody::Motion::Moving);
        // The layer goes on the child because that is the object which holds the collider.
        shot.AddChild().Add<CircleCollider>(0.5f).object().SetLayer("Shot");
        return shot.Add<Probe>(journal);
    }

    std::vector<std::string> Contacts() {
        Run(2);
        // Drops the awake and start lines of new probes. Journal() then empties the list, so each
        // call reports its own two frames only.
        std::erase_if(journal,
                      [](const std::string& line) { return line.find("touches") == std::string::npos; });
        return Journal();
    }
};

TEST_F(ContactsTest, AContactBeginsOnceForEveryWayOfComingToTouch) {
    GameObject& wall = AddWall("wall");
    GameObject& shot = AddShot("shot", {5, 0}).object();
    EXPECT_THAT(Contacts(), IsEmpty());

    // The ways run in this order on the same pair, and each starts from the touching state that
    // the one before it left.
    const std::vector<std::pair<std::string, std::function<void()>>> ways{
        {"moving in",
         [&] {
             shot.SetPosition({1.2f, 0});
         }},
        {"being returned and taken again within a frame",
         [&] {
             // No frame runs between the two calls, yet the contact counts as a new one.
             shot.SetActive(false);
             shot.SetActive(true);
         }},
        {"changing its layer inside",
         [&] {
             wall.SetLayer("Default");
             // Without this frame the wall would be back on its layer before the engine had seen
             // it leave.
             Run(1);
             wall.SetLayer("Wall");
         }},
        {"growing into it",
         [&] {
             // At 3 the shot's near edge is at 2.5, clear of the wall's edge at 1. Scaled by 3,
             // the wall reaches 3 and takes it in.
             shot.SetPosition({3, 0});
             Run(1);
             wall.localScale = {3, 3};
         }},
    };
    for (const auto& [way, act] : ways) {
        act();
        EXPECT_THAT(Contacts(), ElementsAre("shot touches wall")) << way;
        // The pair still touches here, and a lasting contact is not told again.
        EXPECT_THAT(Contacts(), IsEmpty()) << way;
    }
}

TEST_F(ContactsTest, AShotMovingByLittleStepsIsToldInTheStepItArrives) {
    AddWall("wall");
    GameObject& late = AddWall("late");
    late.SetActive(false);
    GameObject& shot = AddShot("shot", {4, 0}).object();
    const auto step = [&](float x) {
        shot.SetPosition({x, 0});
        Run(1);
        std::erase_if(journal,
                      [](const std::string& line) { return line.find("touches") == std::string::npos; });
        return Journal();
    };
    // The shot's reach ends 1.5 from the wall's middle.
    EXPECT_THAT(step(3.7f), IsEmpty());
    EXPECT_THAT(step(3.4f), IsEmpty());

    // A wall coming in where the shot was a step ago is behind it now.
    late.SetPosition({4.75f, 0});
    late.SetActive(true);
    // The late wall spans 3.75 to 5.75. The shot reached 3.9 a step ago but only 3.6 now, so a
    // test against its old place would wrongly report a touch.
    EXPECT_THAT(step(3.1f), IsEmpty());
    late.SetActive(false);

    EXPECT_THAT(step(2.8f), IsEmpty());
    EXPECT_THAT(step(1.6f), IsEmpty());
    EXPECT_THAT(step(1.4f), ElementsAre("shot touches wall"));

    // And one coming in where the shot now is touches it at once.
    late.SetPosition({-0.25f, 0});
    late.SetActive(true);
    // The late wall now ends at 0.75. The shot's near edge was at 0.9 and is now at 0.6, so only
    // its new place touches.
    EXPECT_THAT(step(1.1f), ElementsAre("shot touches late"));
}

TEST_F(ContactsTest, NothingIsDeliveredToWhatAnEarlierHandlerReturned) {
    AddWall("first");
    GameObject& second = AddWall("second");
    AddWall("third");
    // All three walls lie on the shot, so their contacts are due in the same step when this
    // handler runs for the first.
    AddShot("shot", {}).onContact = [&](Collider& other) {
        if (other.object().name != "first") return;
        // As a pool does that hands the same object out again, somewhere else.
        second.SetActive(false);
        second.SetPosition({50, 0});
        second.SetActive(true);
    };
    EXPECT_THAT(Contacts(), ElementsAre("shot touches first", "shot touches third"));

    Probe& spent = AddShot("spent", {});
    // Destroying itself in the first contact must drop the one still due with the third wall. The
    // second is away at 50 by now.
    spent.onContact = [&](Collider&) { spent.object().Destroy(); };
    EXPECT_THAT(Contacts(), ElementsAre("spent touches first"));
}

TEST_F(ContactsTest, ClosestPointsFollowPlaceAndScale) {
    GameObject& wall = AddWall("wall");
    wall.localPosition = {10, 0};
    // The box now spans 8 to 12 across and -2 to 2 up, and the circle's radius of 1 counts as 2. A
    // point inside the box is its own closest point.
    wall.localScale = {2, 2};
    const auto& circle = wall.Add<CircleCollider>(1.0f);
    const auto& box = wall.Get<PolygonCollider>();
    EXPECT_EQ(box.ClosestPoint({20, 1}), (Vec2{12, 1}));
    EXPECT_EQ(box.ClosestPoint({0, 9}), (Vec2{8, 2}));
    EXPECT_EQ(box.ClosestPoint({11, 1}), (Vec2{11, 1}));
    EXPECT_EQ(circle.ClosestPoint({10, 8}), (Vec2{10, 2}));
}

}  // namespace
}  // namespace skarnwall
