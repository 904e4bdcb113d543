/*
 * Checks sequences, repeated calls, tweens, animators, scenes and curves by counting frames. The
 * engine steps 120 times a second, so 0.1 seconds are 12 frames and 0.2 are 24. Most tests start a
 * few counters on a component, run an exact number of frames and compare the counts.
 */
#include "platform/curve.h"
#include "platform/engine_test.h"
#include "platform/timing/animator.h"

namespace skarnwall {
namespace {

using testing::ElementsAre;

using TimingTest = EngineTest;

Sequence Count(int& count, Wait wait) {
    while (true) {
        // Counts before it waits, so the count is 1 as soon as the sequence starts. It never ends
        // by itself.
        ++count;
        co_await wait;
    }
}

Sequence DoThenCount(std::function<void()> act, int& count) {
    // Puts the act into a later frame, when the scheduler is resuming this sequence and not
    // StartSequence().
    co_await NextFrame();
    act();
    co_await Count(count, NextFrame());
}

TEST_F(TimingTest, ASequenceRunsAtOnceAndWaitsWholeSteps) {
    auto& owner = Add().Add<Component>();
    int fifths = 0;
    int frames = 0;
    owner.StartSequence(Count(fifths, Seconds(0.2f)));
    owner.StartSequence(Count(frames, Seconds(0)));
    EXPECT_EQ(fifths, 1);
    Run(23);
    EXPECT_EQ(fifths, 1);
    Run(1);
    EXPECT_EQ(fifths, 2);
    // One at the start and one for each of the 24 frames: a wait of no seconds still lasts a
    // frame.
    EXPECT_EQ(frames, 25);
}

/// Starts enough others, each time it runs, to move every sequence that the scheduler holds.
Sequence StartOthersThenWait(Component& owner, int& rounds, int& others) {
    while (true) {
        ++rounds;
        for (int i = 0; i < 100; ++i) owner.StartSequence(Count(others, NextFrame()));
        co_await Seconds(0.2f);
    }
}

TEST_F(TimingTest, ASequenceThatStartsOthersKeepsItsOwnWait) {
    auto& owner = Add().Add<Component>();
    int rounds = 0;
    int others = 0;
    owner.StartSequence(StartOthersThenWait(owner, rounds, others));
    Run(23);
    EXPECT_EQ(rounds, 1);
    Run(1);
    EXPECT_EQ(rounds, 2);
    // The first hundred have counted once at the start and once in each of 24 frames, which makes
    // 2,500. The second hundred have just started and add 100.
    EXPECT_EQ(others, 100 * 25 + 100);
}

TEST_F(TimingTest, ASequenceThatEndsItselfRunsOnToItsNextWait) {
    const std::vector<std::function<void(Component&)>> endings{
        [](Component& owner) { owner.StopAllSequences(); },
        [](Component& owner) { owner.object().parent()->SetActive(false); },
        [](Component& owner) { owner.object().Destroy(); },
        [](Component& owner) {
            // Switching the object on again does not bring back the sequence that switching it off
            // ended.
            owner.object().SetActive(false);
            owner.object().SetActive(true);
        },
    };
    for (const auto& end : endings) {
        // The owner is a child because one of the endings switches off its parent.
        auto& owner = Add().AddChild().Add<Component>();
        int count = 0;
        const SequenceId id = owner.StartSequence(DoThenCount([&] { end(owner); }, count));
        Run(5);
        // The act does not cut the sequence short: it still enters Count() and counts once. Had it
        // lived on, the five frames would have given 5.
        EXPECT_EQ(count, 1);
        // Stopping a sequence that has already ended must do no harm.
        bare->scheduler.Stop(id);
    }
}

TEST_F(TimingTest, DeactivationEndsInvocationsButNotTweens) {
    GameObject& object = Add();
    auto& owner = object.Add<Component>();
    int calls = 0;
    bool completed = false;
    owner.InvokeRepeating([&] { ++calls; }, 0.1f, 0.1f);
    bare->tweens.MoveX(object, 10, 1).OnComplete([&] { completed = true; });
    // Ends sequences only, so the repeated call still comes at frames 12 and 24.
    owner.StopAllSequences();
    Run(24);
    object.SetActive(false);
    // With the 24 before, this makes the 120 frames of the tween's one second, most of them spent
    // inactive.
    Run(96);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(object.position().x, 10);
    EXPECT_TRUE(completed);

    bare->tweens.MoveX(object, 20, 1).OnComplete([] { ADD_FAILURE() << "its object is gone"; });
    object.Destroy();
    // Longer than the tween would have lasted, so a late completion would show.
    Run(130);
}

TEST_F(TimingTest, AtTimeScaleZeroOnlyFramesAndTheInterfaceGoOn) {
    GameObject& object = Add();
    auto& owner = object.Add<Component>();
    int timed = 0;
    int frames = 0;
    float posed = 0;
    owner.StartSequence(Count(timed, Seconds(0.1f)));
    owner.StartSequence(Count(frames, NextFrame()));
    bare->tweens.MoveX(object, 10, 0.1f);
    object.Add<Animator>().AddState({"open", 0.1f, [&](float t) { posed = t; }});
    bare->clock.timeScale = 0;
    Run(50);
    // The seconds and the tween stand still, the frame counter has its first count and 50 more,
    // and the animator has finished its 0.1 seconds regardless of the time scale.
    EXPECT_EQ(std::tuple(timed, frames, object.position().x, posed), std::tuple(1, 51, 0.0f, 1.0f));
    bare->clock.timeScale = 2;
    Run(12);
    EXPECT_EQ(std::tuple(timed, object.position().x), std::tuple(2, 10.0f));
}

Sequence Fail() {
    // Waits first, so that the error is thrown while the engine runs a frame and not inside
    // StartSequence().
    co_await NextFrame();
    throw std::runtime_error("broken");
}

Sequence CallFail() {
    // The error passes through this wait into the outer sequence and ends it too, so the line
    // below is not reached.
    co_await Fail();
    ADD_FAILURE() << "the error was lost";
}

TEST_F(TimingTest, AnErrorEndsItsOwnSequenceAndNoOther) {
    auto& owner = Add().Add<Component>();
    int frames = 0;
    owner.StartSequence(CallFail());
    owner.StartSequence(Count(frames, NextFrame()));
    Run(3);
    EXPECT_EQ(frames, 4);
    // Takes the error out of the list, which TearDown() expects to find empty.
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("broken"));
}

TEST_F(TimingTest, ASceneIsWholeBeforeAnythingStartsAndItsHandlesDieWithIt) {
    bare->world.RegisterScene("Stage", [this](Scene& scene) {
        GameObject& first = scene.Add("first");
        GameObject& dialog = scene.Add("dialog");
        dialog.SetActive(false);
        // Adding a component to a scene that is still being built wakes nothing, as the check
        // below shows. The probes wake in this order once the scene is whole.
        for (GameObject* object : {&first, &dialog, &first.AddChild("last")}) object->Add<Probe>(journal);
        EXPECT_THAT(journal, testing::IsEmpty());
    });
    bare->world.LoadScene("Stage");
    Run(1);
    // An inactive object is woken with the rest but not started. Its start comes after it is
    // switched on, below, and it is not woken again.
    EXPECT_THAT(Journal(),
                ElementsAre("first awake", "dialog awake", "last awake", "first start", "last start"));

    const Handle<GameObject> dialog = bare->world.find("dialog");
    const Handle<Probe> probe = &bare->world.find("last")->Get<Probe>();
    dialog->KeepAcrossLoads();
    dialog->SetActive(true);
    bare->world.UnloadScene("Stage");
    // The handle is empty straight after unloading, before another frame has run.
    EXPECT_FALSE(probe);
    Run(2);
    EXPECT_TRUE(dialog);
    EXPECT_THAT(Journal(), ElementsAre("dialog start"));
}

TEST(Curve, TheArchIsAnExactParabolaAndHoldsItsEnds) {
    const Curve arch = Curve::Arch();
    for (const float t : {0.1f, 0.5f, 0.8f}) EXPECT_NEAR(arch(t), 4 * t * (1 - t), 1e-6);
    // Outside 0 to 1 the end values hold. The bare formula would give -8 here.
    EXPECT_EQ(arch(-1), 0);
    EXPECT_EQ(Curve::Line(0.85f, 1)(3), 1);
}

}  // namespace
}  // namespace skarnwall
