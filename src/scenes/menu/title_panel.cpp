// The main panel: the logo over the title picture, which searchlights and incoming fire bring to life.
#include "platform/engine.h"
#include "platform/timing/animator.h"
#include "scenes/menu/menu_parts.h"

namespace skarnwall {
namespace {

// Places in the title picture, in its pixels from its centre.
constexpr Vec2 kDomeCenter{0, -262};
constexpr float kDomeRadius = 472;
constexpr std::array<Vec2, 2> kPaintedBlasts{{{-472, 76}, {434, 88}}};
constexpr std::array<Vec2, 2> kSearchlights{{{-300, -120}, {290, -120}}};

/// A missile that dives at the dome and bursts on it, again and again.
struct Raid {
    /// Where on the dome it strikes, and from where it comes, in degrees.
    float strike;
    float bearing;
    // Chooses the missile's picture and nothing else; speed and burst are the same for all raids.
    int level;
    /// Seconds.
    float period;
    // Seconds by which this raid's cycle runs ahead of the clock, which keeps the four from
    // starting together.
    float head;
};

// Flight and burst take 2.9 seconds together, and the rest of a period is a pause: 2.4 seconds for
// the first raid. A period under 2.9 would cut the burst short.
constexpr std::array<Raid, 4> kRaids{
    {{16, 14, 2, 5.3f, 0.9f}, {166, 168, 4, 6.1f, 4.2f}, {64, 20, 5, 7.7f, 4.6f}, {118, 161, 1, 8.9f, 1.7f}}};
constexpr float kRaidDistance = 1000;
constexpr float kFlightSeconds = 2.2f;
constexpr float kBurstSeconds = 0.7f;

// Keeps no state from frame to frame: `Awake` looks up the sprites once, and `Draw` works out
// every position and fade from the clock.
class TitleLife : public Graphic {
public:
    void Awake() override {
        glow = &engine().sprite("effects/glow");
        flash = &engine().sprite("effects/flash");
        shock = &engine().sprite("effects/shock");
        for (int level = 1; level <= kMissileLevels; ++level) {
            missile(level) = &engine().sprite(fmt::format("units/missile_{}", level));
        }
    }

    void Draw(Painter& painter, Rect rect) override {
        const Painter::State outer = painter.state;
        const Vec2 picture = Canvas::kReferenceSize;
        // The larger ratio fills the panel both ways, as the picture's own cover mode does. A
        // panel twice the reference width and 1.5 times its height gives 2, so the effects stay on
        // their painted places.
        const float cover = std::max(rect.size().x / picture.x, rect.size().y / picture.y);
        painter.state.space = outer.space * Affine::Of(rect.center(), 0, {cover, cover});

        const auto now = static_cast<float>(engine().clock.realNow());
        // The foot's x shifts the phase, so the two beams do not swing in step. One sweep there
        // and back takes about 18 seconds.
        for (const Vec2 foot : kSearchlights) DrawSearchlight(painter, foot, now * 0.35f + foot.x);
        for (const Vec2 blast : kPaintedBlasts) {
            // Swings between 0.12 and 0.32, again with x as the phase so that the two fires
            // differ.
            const float flicker = 0.22f + 0.1f * std::sin(now * 5 + blast.x);
            painter.DrawSprite(*glow, Rect::Around(blast, {420, 420}), theme::kGold.withAlpha(flicker));
        }
        for (const Raid& raid : kRaids) DrawRaid(painter, raid, std::fmod(now + raid.head, raid.period));
        painter.state = outer;
    }

private:
    static void DrawSearchlight(Painter& painter, Vec2 foot, float phase) {
        // Swings from 64 to 116 degrees; the beam spreads 4 degrees to each side of it.
        const float heading = 90 + 26 * std::sin(phase);
        const std::array<Painter::Point, 3> beam{{{foot, kWhite.withAlpha(0.2f)},
                                                  {foot + Direction(heading - 4) * 720, kTransparent},
                                                  {foot + Direction(heading + 4) * 720, kTransparent}}};
        painter.FillStrip(beam);
    }

    void DrawRaid(Painter& painter, const Raid& raid, float age) const {
        const Vec2 target = kDomeCenter + Direction(raid.strike) * kDomeRadius;
        // At age 2.2 the burst begins with t = 0, and at 2.9 it reaches 1.
        if (age >= kFlightSeconds) return DrawBurst(painter, target, (age - kFlightSeconds) / kBurstSeconds);

        const Vec2 back = Direction(raid.bearing);
        // Closes in a straight line at an even speed: 1000 from the target at age 0, 500 at 1.1
        // and 0 at 2.2.
        const Vec2 nose = target + back * (kRaidDistance * (1 - age / kFlightSeconds));
        const std::array<Painter::Point, 2> trail{
            {{nose + back * 50, theme::kGold.withAlpha(0.8f), 9}, {nose + back * 300, kTransparent, 2}}};
        painter.DrawLine(trail);

        const Affine space = painter.state.space;
        // The missile flies opposite to its bearing, so a picture drawn nose up needs the bearing
        // plus 90: 104 degrees for a bearing of 14. Multiplying by the current space keeps the
        // scale set in `Draw`.
        painter.state.space = space * Affine::Of(nose + back * 30, raid.bearing + 90, {0.5f, 0.5f});
        painter.DrawSprite(*missile(raid.level), Rect::Around({}, missile(raid.level)->pixels));
        painter.state.space = space;
    }

    void DrawBurst(Painter& painter, Vec2 place, float t) const {
        // Covers the pause until the next raid, when the fades below would turn negative.
        if (t >= 1) return;
        const Vec2 size = Vec2{200, 200} * Eased(Ease::OutCubic, t);
        painter.DrawSprite(*glow, Rect::Around(place, size * 1.8f), theme::kRed.withAlpha(0.8f * (1 - t)));
        painter.DrawSprite(*shock, Rect::Around(place, size), theme::kTeal.withAlpha(1 - t));
        // Squaring t holds the flash longer than the rest: halfway through it is at 0.75, the
        // shock at 0.5 and the glow at 0.4.
        painter.DrawSprite(*flash, Rect::Around(place, size), theme::kGold.withAlpha(1 - t * t));
    }

    const Sprite* glow = nullptr;
    const Sprite* flash = nullptr;
    const Sprite* shock = nullptr;
    ByLevel<const Sprite*> missile;
};

}  // namespace

void AddTitlePanel(Widget screen, MainMenu& menu) {
    const Widget panel = screen.Picture("pictures/title", Image::Mode::Cover).Named("mainMenu");
    panel.object()->Add<TitleLife>();

    // The logo would peep over the top of a dialog, so it fades as one opens.
    const Widget logo = panel.Picture("menu/logo").Size(900, 260).At(kTop, {0, -44});
    logo.object()->Add<Flourish>(Animator::Time::Real, [&menu](GameObject& picture, float /*seconds*/) {
        float covered = 0;
        // Opacities are added up, so while one dialog fades into another at 0.5 each, the logo
        // stays hidden. A tab without a dialog counts for nothing.
        for (const auto& [tab, controls] : menu.tabs) {
            if (controls.dialog) covered += controls.dialog->Get<CanvasGroup>().alpha;
        }
        picture.Get<Image>().color = kWhite.withAlpha(Clamp01(1 - covered));
    });
    menu.mainMenu = panel.object();
}

}  // namespace skarnwall
