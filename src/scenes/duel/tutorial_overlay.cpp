// The look of the lesson: a note at the top that says what to do, and a hand that shows it. The hand and its
// ring keep off every count, price and text of the screen, and off the note.
#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "duel/tutorial/tutorial.h"
#include "platform/drawing/camera.h"
#include "platform/engine.h"
#include "platform/timing/animator.h"
#include "scenes/duel/duel_screens.h"
#include "scenes/theme/controls.h"

namespace skarnwall {
namespace {

constexpr float kHandSize = 130;
/// Where the fingertip is in the picture of the hand.
constexpr Vec2 kFingertip{0.375f, 0.97f};
/// Straight down, so that the hand stands above what it points at: below a card's top edge lie its count, its
/// picture and its price.
constexpr float kHandDegrees = 180;
/// How high the fingertip stays above the edge that it points at, at rest and lifted between taps.
constexpr float kHover = 4;
constexpr float kLift = 34;
/// Where along the top edge of a control the finger may come down, in order of preference.
constexpr float kTouchPlaces[] = {0.5f, 0.75f, 0.25f, 0.9f, 0.1f};
constexpr float kRippleSide = 200;
/// The ripple spreads this far from the fingertip, or less where a text stands nearer.
constexpr float kRippleReach = 70;
/// Kept free around a text.
constexpr float kTextMargin = 6;
constexpr float kTapSeconds = 1;
constexpr float kDragSeconds = 2.2f;

/// One showing of a drag hint.
struct Drop {
    std::string state;
    std::string_view key;
    float worldX;
};

void MoveTo(Widget widget, Vec2 screenPoint) {
    widget.object()->SetPosition(screenPoint);
}

/// Where a hint touches its control, in screen pixels.
struct Touch {
    Vec2 point;
    /// How far the ripple may spread before it reaches a text.
    float room = 0;
};

class Hints {
public:
    /// The hand and the ring keep off every text of `screen`, and off the note of their own hint.
    Hints(Widget overlay, GameObject& screen)
        : root(overlay), texts(&screen), engine(overlay.object()->engine()) {}

    /// A note alone, over a clear screen.
    GameObject* Notice(std::string name, std::string_view key) const {
        const Widget hint = Add(std::move(name));
        AddNote(hint, key);
        return hint.object();
    }

    /// The hand taps whatever the hole stands over: a control from above, or the field where it is aimed at.
    GameObject* Tap(std::string name, std::string_view key, std::string state = "tap",
                    bool onField = false) const {
        const Widget hint(*Notice(std::move(name), key));
        const Widget ripple = hint.Icon("ui/ring", kRippleSide).Named("hintRing");
        const Widget hand = AddHand(hint);
        const RectTransform* note = &NoteOf(hint);
        const auto pose = [=, self = *this](float t) {
            const Touch touch = self.Place(hand, *note, onField);
            const float age = std::fmod(t + 0.5f, 1.0f);
            MoveTo(ripple.Tint(theme::kTeal.withAlpha(1 - age)), touch.point);
            const float fullSize = kRippleSide / 2 * self.pixelsPerUnit();
            ripple.object()->localScale = Vec2{1, 1} * (Lerp(0.4f, 1.0f, age) * touch.room / fullSize);
            const float lift = std::abs(std::cos(t * kPi));
            self.Lift(hand, touch.point, lift);
            hand.object()->localScale = Vec2{1, 1} * Lerp(0.88f, 1.0f, lift);
        };
        hint.object()->Add<Animator>().AddState({std::move(state), kTapSeconds, pose, true});
        return hint.object();
    }

    /// The hand drags from the hole's control to a marked place on the ground.
    GameObject* Drag(std::string name, std::initializer_list<Drop> drops) const {
        const Widget hint = Add(std::move(name));
        Label* note = AddNote(hint, {}).label();
        const RectTransform* panel = &NoteOf(hint);
        const Widget marker = hint.Box().Named("dropMarker").Size(120, 120);
        marker.Picture("ui/disc").Tint(theme::kTeal.withAlpha(0.3f));
        Pulse(marker.Picture("ui/ring").Tint(theme::kTeal), 0.1f);
        const Widget hand = AddHand(hint);
        auto& animator = hint.object()->Add<Animator>();
        for (const Drop& drop : drops) {
            const auto pose = [=, self = *this](float t) {
                const Vec2 ground = self.engine.stage.mainCamera()->WorldToScreen({drop.worldX, 4});
                const float way = Eased(Ease::InOutCubic, Clamp01((t - 0.15f) / 0.6f));
                note->SetKey(drop.key);
                MoveTo(marker, ground);
                const Vec2 start = self.Place(hand, *panel, false).point;
                self.Lift(hand, Lerp(start, ground, way), 0);
                hand.Tint(kWhite.withAlpha(Clamp01(std::min(t * 10 + 0.3f, (1 - t) * 10))));
            };
            animator.AddState({drop.state, kDragSeconds, pose, true});
        }
        return hint.object();
    }

private:
    Widget Add(std::string name) const { return root.Box().Named(std::move(name)).Hidden(); }

    static Widget AddNote(Widget hint, std::string_view key) {
        const Widget note = hint.Panel(theme::kSheet.edged(theme::kTeal)).Size(1120, 176).At(kTop, {0, -126});
        note.Row(24).Padding(28, 0).Icon("menu/avatar_player", 128);
        return note.Caption(key, {36, theme::kText, false}).Named("hintText").Lines(3).Flex().Left();
    }

    /// The panel that holds the lesson's text.
    static const RectTransform& NoteOf(Widget hint) {
        return hint.object()->find("hintText")->parent()->Get<RectTransform>();
    }

    static Widget AddHand(Widget hint) {
        const Widget hand = hint.Icon("icons/hand", kHandSize).Named("hintHand");
        hand.object()->localRotation = kHandDegrees;
        hand.rect()->pivot = kFingertip;
        return hand;
    }

    float pixelsPerUnit() const { return root.rect()->screenRect().size().x / root.rect()->size().x; }

    /// The fingertip hovers over `point`, raised by `lift` of its way between taps.
    void Lift(Widget hand, Vec2 point, float lift) const {
        MoveTo(hand, point + Vec2{0, (kHover + kLift * lift) * pixelsPerUnit()});
    }

    /// The place on the hole's control from which the hand, at rest and lifted, stays on the screen and
    /// covers no text; else the first place. Leaves the hand at its full size.
    Touch Place(Widget hand, const RectTransform& note, bool onField) const {
        const Rect target = root.object()->Get<RaycastHole>().hole->screenRect();
        const std::vector<Rect> keepClear = TextsAnd(note.screenRect());
        hand.object()->localScale = {1, 1};
        const auto onTop = [&](float place) {
            return Vec2{Lerp(target.min.x, target.max.x, place), target.max.y};
        };
        Vec2 chosen = onField ? target.center() : onTop(kTouchPlaces[0]);
        for (const float place : onField ? std::span<const float>() : kTouchPlaces) {
            if (Clear(hand, onTop(place), keepClear)) {
                chosen = onTop(place);
                break;
            }
        }
        float room = std::numeric_limits<float>::max();
        for (const Rect& text : keepClear) room = std::min(room, text.distanceTo(chosen));
        const float unit = pixelsPerUnit();
        return {chosen, std::clamp(room - kTextMargin * unit, 0.0f, kRippleReach * unit)};
    }

    /// Whether the hand over `point` stays on the screen and off every one of `keepClear` on all its way.
    bool Clear(Widget hand, Vec2 point, std::span<const Rect> keepClear) const {
        Lift(hand, point, 1);
        const Rect lifted = hand.rect()->screenRect();
        Lift(hand, point, 0);
        const Rect resting = hand.rect()->screenRect();
        const Rect reach{{std::min(lifted.min.x, resting.min.x), std::min(lifted.min.y, resting.min.y)},
                         {std::max(lifted.max.x, resting.max.x), std::max(lifted.max.y, resting.max.y)}};
        const Rect screen{{}, engine.screenSize()};
        return screen.clippedTo(reach) == reach &&
               std::ranges::none_of(keepClear, [&](const Rect& text) { return reach.overlaps(text); });
    }

    /// `lesson`, and where every text that the duel's screen shows now stands. Each is laid out to find it,
    /// so a placement gathers them once.
    std::vector<Rect> TextsAnd(Rect lesson) const {
        std::vector<Rect> found{lesson};
        texts->ForEachObject([&](GameObject& object) {
            const auto* label = object.active() ? object.Find<Label>() : nullptr;
            if (label && label->running() && !label->text().empty()) found.push_back(label->screenTextRect());
        });
        return found;
    }

    Widget root;
    GameObject* texts;
    Engine& engine;
};

/// The attack button sleeps through the truce, so its hint first shows the countdown.
void ExplainTruce(GameObject& hint, const BattleUI& ui) {
    auto* note = hint.FindInChildren<Label>();
    GameObject* hand = hint.find("hintHand");
    const Widget clock =
        Widget(hint).Panel(theme::kGlass.edged(theme::kGold)).Size(300, 96).At(kTop, {0, -318});
    clock.Row().Icon("icons/clock", 56);
    Label* time = clock.Text("", theme::kTitle.in(theme::kGold)).Named("hintTime").Size(160, 0).label();
    const auto follow = [=, &ui](float) {
        const bool truce = ui.truceBanner->activeSelf();
        note->SetKey(truce ? "tutorial_truce" : "tutorial_pick_missile");
        clock.object()->SetActive(truce);
        hand->SetActive(!truce);
        time->SetText(ui.BattleStartTimeout->text());
    };
    hint.Add<Animator>().AddState({"following", 1, follow, true});
}

void AddHints(const Hints& hints, Tutorial& lesson) {
    lesson.house = hints.Tap("house", "tutorial_open_buildings");
    // The base that holds: buildings side by side, all behind the battery and inside its ring, and the radar
    // right beside the battery, its dome over them all.
    lesson.dragHouse = hints.Drag("dragHouse", {{"2_1", "tutorial_building_1", 12.6f},
                                                {"2_2", "tutorial_building_2", 15.2f},
                                                {"step2", "tutorial_building_3", 17.8f},
                                                {"2_3", "tutorial_building_4", 20.4f}});
    lesson.back = hints.Tap("backHint", "tutorial_back");
    lesson.anti = hints.Tap("anti", "tutorial_open_weapons", "step4");
    lesson.dragRadar = hints.Drag("dragRadar", {{"step5", "tutorial_radar", 23.6f}});
    lesson.dragAnti = hints.Drag("dragAnti", {{"step6", "tutorial_battery", 21.4f}});
    lesson.missile = hints.Tap("missile", "tutorial_open_interceptors");
    lesson.missileDef = hints.Tap("missileDef", "tutorial_interceptor");
    lesson.noti_defense = hints.Notice("noti_defense", "tutorial_incoming");
    lesson.right = hints.Tap("right", "tutorial_look_across");
    lesson.icbm = hints.Tap("icbm", "tutorial_pick_missile");
    lesson.icbmAttack = hints.Tap("icbmAttack", "tutorial_aim", "tap", true);
    lesson.attack = hints.Tap("attack", "tutorial_fire");
    lesson.noti_attack = hints.Notice("noti_attack", "tutorial_done");
}

void SetTargets(Tutorial& lesson, GameObject& screen) {
    const auto control = [&](std::string_view name) { return &screen.find(name)->Get<RectTransform>(); };
    lesson.targetBuildings = control("btnCenterBuilding");
    lesson.targetBuilding5 = control("btnBuildingLv5");
    lesson.targetBuilding4 = control("btnBuildingLv4");
    lesson.targetBuilding3 = control("btnBuildingLv3");
    lesson.targetBack = control("btnBack");
    lesson.targetAnti = control("btnCenterWeapon");
    lesson.targetRadar = control("btnWeaponRadar");
    lesson.targetAnti1 = control("btnWeaponAntiAirLv1");
    lesson.targetMissile = control("btnCenterWar");
    lesson.targetMissile1 = control("btnWeaponAntiAirMissileLv1");
    lesson.targetRight = control("btnRight");
    lesson.targetIcbm1 = control("btnAttackMissileLv1");
    lesson.targetAttack = control("btnFire");
}

}  // namespace

void AddTutorial(Scene& scene, const BattleUI& ui) {
    const Widget screen = Widget::Screen(scene, {}, theme::kTutorialOrder, Canvas::Fit::Width);
    auto& lesson = screen.object()->Add<Tutorial>();
    const Widget overlay = screen.Box().Named("tutorial").Hidden();
    lesson.tutorial = overlay.object();
    lesson.overlay = &lesson.tutorial->Add<HoleOverlay>();
    lesson.overlay->raycastTarget = true;
    lesson.shade = theme::kInk.withAlpha(0.62f);
    lesson.tutorial->Add<RaycastHole>();

    SetTargets(lesson, ui.object());
    AddHints(Hints(overlay, ui.object()), lesson);
    ExplainTruce(*lesson.icbm, ui);

    const Widget skip = overlay.TextButton("btnSkip", "tutorial_skip", theme::kGlass);
    skip.Size(276, theme::kTouchSize).At(kTopRight, {-theme::kMargin, -126});
    skip.OnClick([&lesson] { lesson.StepStartEnd(); }).object()->tag = Tutorial::kSkipTag;
}

}  // namespace skarnwall
