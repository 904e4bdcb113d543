/*
 * Sends presses, moves, releases and wheel turns straight to the bare engine's pointer and checks
 * what buttons, lists and sliders make of them. Widgets are built on screens of the persistent
 * scene, and positions come from their rectangles on the screen.
 */
#include "platform/engine_test.h"
#include "scenes/theme/controls.h"

namespace skarnwall {
namespace {

class PointerTest : public EngineTest {
protected:
    Widget Screen(int order = 0) { return Widget::Screen(bare->world.persistentScene(), {}, order); }
    static Vec2 Middle(Widget widget) { return widget.rect()->screenRect().center(); }

    void Swipe(Vec2 from, Vec2 to) {
        bare->pointer().Press(from);
        bare->pointer().Move(to);
        bare->pointer().Release(to);
    }
    // A tap is a swipe that goes nowhere.
    void Tap(Widget widget) { Swipe(Middle(widget), Middle(widget)); }

    int clicks = 0;
};

TEST_F(PointerTest, AButtonIsClickedOnlyWhenUsableUncoveredAndReleasedOn) {
    const Widget button = Screen().Pad("button").Size(200, 100).OnClick([this] { ++clicks; });
    Tap(button);
    EXPECT_EQ(clicks, 1);

    // Pressed on the button but released off it, which is no click.
    Swipe(Middle(button), {5, 5});
    const Widget cover = Screen(1).Solid();
    Tap(button);
    // Lets the pointer through the cover, so that the next tap fails only because the button is
    // not interactable.
    cover.object()->Add<CanvasGroup>().blocksRaycasts = false;
    button.button()->interactable = false;
    Tap(button);
    EXPECT_EQ(clicks, 1);

    button.button()->interactable = true;
    Tap(button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, AListScrollsWithinItsContentAndTakesThePressFromItsButtons) {
    const Widget view = Screen().Box().Size(400, 300);
    // The content is three times as high as the view. Shared 1 to 2, the upper button gets 300 and
    // fills the view, and the lower one gets 600.
    const Widget content = AddScrolledContent(view, {0, 900}).Column(0);
    const Widget top = content.Pad("top").Flex().OnClick([this] { ++clicks; });
    const Widget below = content.Pad("below").Flex(2).OnClick([this] { ++clicks; });
    auto& scroll = view.object()->Get<ScrollView>();
    // The view ends 150 below its middle, so this point lies on the lower button but outside the
    // view.
    Swipe(Middle(view) - Vec2{0, 200}, Middle(view) - Vec2{0, 200});
    EXPECT_EQ(clicks, 0) << "what is cut off cannot be tapped";

    Swipe(Middle(top), Middle(top) + Vec2{0, 40});
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(scroll.normalizedPosition().y, 1);
    // Far more than the list can scroll, so it must stop at 0, its lower end.
    bare->pointer().Wheel(Middle(view), -50);
    EXPECT_EQ(scroll.normalizedPosition().y, 0);
    EXPECT_NEAR(below.rect()->screenRect().min.y, view.rect()->screenRect().min.y, 0.01);
}

TEST_F(PointerTest, ASliderFollowsThePointerAndStopsAtItsEnds) {
    Slider& slider = AddSlider(Screen().Box().Size(400, 100), "slider");
    std::vector<float> heard;
    slider.onValueChanged.Connect([&] { heard.push_back(slider.value()); });
    // Already connected, yet 0.9 is not among the values heard: only the pointer's changes are
    // told.
    slider.SetValue(0.9f);
    // The press alone moves the slider to a quarter, and the move far past its end stops at 1.
    Swipe(Widget(slider.object()).rect()->screenRect().at({0.25f, 0.5f}), {5000, 0});
    EXPECT_THAT(heard, testing::ElementsAre(testing::FloatNear(0.25f, 1e-4f), 1));
}

}  // namespace
}  // namespace skarnwall
