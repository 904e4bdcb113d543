/*
 * Builds what a battle is played on: the camera, the backdrop, the ground with its soil and
 * painted strips, and a wall at each end. Field::Add makes them in the scene and returns pointers
 * to the camera and the backdrop object. Its width argument picks the bounds of the solid parts,
 * the backdrop component and the width that is painted, and these have to agree with each other.
 * The solid parts are box colliders marked with a contact name, which is how a hit on one is told
 * from a hit on another.
 */
#include "scenes/battle/field.h"

#include "battlefield/battle_hooks.h"
#include "battlefield/contact_names.h"
#include "battlefield/defenders/anti_tank.h"
#include "battlefield/placement/drag_placement.h"
#include "battlefield/view/background.h"
#include "platform/drawing/camera.h"
#include "platform/physics/collider.h"
#include "scenes/templates/parts.h"
#include "scenes/theme/widget.h"

namespace skarnwall {
namespace {

/// Where the solid parts of a field begin and end. None may touch the places where missiles are born:
/// x = 110 in a level, and up to 6 beyond each end in a duel.
struct Bounds {
    float groundFrom;
    float groundTo;
    float leftWall;
    float rightWall;
};

// The ground ends at 105 and the right wall begins at 112, so a missile born at x = 110 starts in
// the gap between them. On the left, ground and wall meet at -10.
constexpr Bounds kSingleBounds{-10, 105, -10, 112};
// Ground and wall stand 6 apart at both ends: -9 to -3 on the left, 203 to 209 on the right.
constexpr Bounds kDoubleBounds{-3, 203, -9, 209};
constexpr float kThickness = 20;
constexpr float kSkyHeight = 200;

/// The ground line, with each side's strip marked on it.
class StripRenderer : public Renderer {
public:
    explicit StripRenderer(float fieldWidth) : width(fieldWidth) { order = kStripOrder; }

    void Draw(Painter& painter) override {
        painter.FillRect({{-field::kViewMargin, -0.25f}, {width + field::kViewMargin, 0}},
                         Color::Hex(0x55618a));
        // Looked up at each draw, because the side of the local player belongs to the running
        // duel. Without a duel the player counts as the left side, so the left strip is teal.
        const DuelBattle* duel = DuelBattle::Live();
        const bool playerLeft = !duel || duel->localSide() == BattleSide::Left;
        Mark(painter, 0, field::kStripWidth, playerLeft ? theme::kTeal : theme::kRed);
        // A field no wider than the single one has no strip at its right end. The second strip is
        // measured inward from that end and takes the opposite colour.
        if (width > field::kWidth)
            Mark(painter, width, width - field::kStripWidth, playerLeft ? theme::kRed : theme::kTeal);
    }

private:
    // `outer` is the end of the field and `inner` the edge that faces the middle. The right strip
    // passes them in falling order, say 200 and 190, and minmax turns that into a rectangle from
    // 190 to 200.
    static void Mark(Painter& painter, float outer, float inner, Color side) {
        const auto [from, to] = std::minmax(outer, inner);
        painter.FillRect({{from, -1.2f}, {to, 0}}, {side.withAlpha(0.35f), side.withAlpha(0)});
        painter.FillRect({{from, -0.32f}, {to, 0}}, side);
        // A post 0.16 wide and 3 high stands on the inner edge, the one place where the strip's
        // limit shows above the ground.
        painter.FillRect({{inner - 0.08f, 0}, {inner + 0.08f, 3}}, {side.withAlpha(0), side});
    }

    float width;
};

GameObject& AddTrigger(Scene& scene, std::string_view contactName, Rect box) {
    GameObject& trigger = MarkAs(scene.Add(std::string(contactName)), contactName);
    trigger.Add<PolygonCollider>(box);
    return trigger;
}

void AddGround(Scene& scene, const Bounds& bounds, float width) {
    // The top of the ground is y = 0, the level that the soil, the strips and the anti-tank zone
    // are all measured from.
    GameObject& ground =
        AddTrigger(scene, contact::kGround, {{bounds.groundFrom, -kThickness}, {bounds.groundTo, 0}});
    AddTrigger(scene, contact::kEndLeft,
               {{bounds.leftWall - kThickness, -kThickness}, {bounds.leftWall, kSkyHeight}});
    AddTrigger(scene, contact::kEndRight,
               {{bounds.rightWall, -kThickness}, {bounds.rightWall + kThickness, kSkyHeight}});

    // One tile more at each end, under the margin of the view.
    const int tiles = static_cast<int>(width / field::kSoilDepth);
    // The cast rounds down, and the loop includes `tiles` itself. A width of 100 with tiles of 30
    // gives tiles = 3 and covers -30 to 120; a width that divides evenly gets exactly one extra
    // tile at each end.
    for (int tile = -1; tile <= tiles; ++tile) {
        const float x = static_cast<float>(tile) * field::kSoilDepth;
        AddSprite(ground, "backdrop/soil", kSoilOrder).rect = {{x, -field::kSoilDepth},
                                                               {x + field::kSoilDepth, 0}};
    }
    ground.Add<StripRenderer>(width);
}

}  // namespace

Field Field::Add(Scene& scene, Width width) {
    const bool single = width == Width::Single;

    GameObject& eye = scene.Add("Camera");
    // Both widths start with the view centred on the first single field, so a duel opens on its
    // left half unless the camera is moved.
    eye.localPosition.x = field::kWidth / 2;
    eye.Add<Camera>().background = theme::kInk;
    auto& camera = eye.Add<FixedWidthBottomAlignCamera>();
    camera.targetWidth = field::kViewWidth;
    camera.bottomWorldY = -field::kSoilDepth;
    eye.Add<EventSystemManager>();

    const Widget backdrop =
        Widget::Screen(scene, {}, 0, Canvas::Fit::World).Size(field::kViewWidth, 1).Solid();
    backdrop.object()->localPosition.x = field::kWidth / 2;
    single ? backdrop.object()->Add<BackgroundWordSpace>() : backdrop.object()->Add<BackgroundWordSpacex2>();

    AddGround(scene, single ? kSingleBounds : kDoubleBounds, single ? field::kWidth : field::kDuelWidth);
    // The zone ends 1 short of the field's right end and reaches 5 above the ground. A double
    // field gets no such trigger.
    if (single) {
        // The guns take on a vehicle as soon as it comes into view.
        AddTrigger(scene, contact::kAntiTankZone, {{0, 0}, {field::kWidth - 1, 5}}).Add<TargetDetected>();
    }
    return {&camera, backdrop.object()};
}

}  // namespace skarnwall
