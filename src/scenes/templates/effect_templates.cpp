// Blasts, smoke and markers. A blast's ring of shock ends exactly where its collider does.
#include "battlefield/contact_names.h"
#include "battlefield/effects/blasts.h"
#include "core/records/by_level.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/timing/animator.h"
#include "scenes/templates/battle_templates.h"
#include "scenes/templates/parts.h"
#include "scenes/theme/theme.h"

namespace skarnwall {
namespace {

/// By mach level; level 0 is a shell's blast.
constexpr std::array kImpactRadius{1.3f, 1.6f, 2.0f, 2.4f, 2.9f, 3.5f};
constexpr std::array kBrokenRadius{0.8f, 1.0f, 1.15f, 1.3f, 1.5f, 1.7f};
constexpr float kShellBurstRadius = 0.8f;
constexpr float kInterceptionRadius = 2;

constexpr Color kFlash = Color::Hex(0xffe6a8);
constexpr Color kFlame = Color::Hex(0xff7a22);
constexpr Color kSoot = Color::Hex(0x2c2a36);

// The drawing order also decides the blend: `kGlowOrder` adds light, any other order covers. The
// style arrives by value, so a caller can change its own copy and emit it again.
ParticleSystem& Emit(GameObject& object, std::string_view sprite, int order, ParticleStyle style) {
    style.sprite = &object.engine().sprite(sprite);
    style.blend = order == kGlowOrder ? Blend::Additive : Blend::Alpha;
    return object.Add<ParticleSystem>(style, order);
}

void AddFlash(GameObject& blast, float radius, Color color) {
    // The same hue at zero alpha, so the light fades out without drifting towards another colour.
    const Color gone = color.withAlpha(0);
    Emit(blast, "effects/glow", kGlowOrder,
         {.burst = 1,
          .lifetime = 0.5f,
          .size = 3.6f * radius,
          .growth = 1.3f,
          .startColor = color,
          .endColor = gone});
    Emit(blast, "effects/flash", kGlowOrder,
         {.burst = 1,
          .lifetime = 0.16f,
          .size = 2.2f * radius,
          .growth = 1.5f,
          .endColor = gone,
          .colorEase = Ease::InQuad});
    // Starts at 0.4 of the radius and grows fivefold, which makes it twice the radius across: 0.96
    // to 4.8 for a radius of 2.4. Size and growth must change together, or the ring no longer
    // shows the collider's reach.
    Emit(blast, "effects/shock", kGlowOrder,
         {.burst = 1,
          .lifetime = 0.4f,
          .size = 0.4f * radius,
          .growth = 5,
          .startColor = color,
          .endColor = gone,
          .colorEase = Ease::InQuad});
}

// Count and speed both grow with the radius. The count is cut to a whole number: 11 sparks for a
// radius of 1.3 and 20 for 3.5.
void AddSparks(GameObject& blast, float radius, Spread heading, Color color) {
    Emit(blast, "effects/spark", kGlowOrder,
         {.burst = static_cast<int>(6 + 4 * radius),
          .lifetime = {0.35f, 0.8f},
          .heading = heading,
          .speed = {4 * radius, 9 * radius},
          .drag = 4,
          .acceleration = {0, -6},
          .size = {0.9f, 1.6f},
          .growth = 0.4f,
          .startColor = color,
          .endColor = color.withAlpha(0),
          .colorEase = Ease::InQuad});
}

void AddFireball(GameObject& blast, float radius, Spread heading) {
    // The short delay lets the fire show first, and the longer lifetime leaves soot hanging after
    // the flames are gone.
    Emit(blast, "effects/smoke", kSmokeOrder,
         {.burst = 6,
          .delay = {0.04f, 0.14f},
          .lifetime = {0.65f, 0.85f},
          .heading = heading,
          .speed = {1.2f * radius, 2.6f * radius},
          .drag = 3,
          .acceleration = {0, 2.5f * radius},
          .size = {0.7f * radius, radius},
          .growth = 1.7f,
          .spin = {-50, 50},
          .startColor = kSoot.withAlpha(0.85f),
          .endColor = kSoot.shaded(2).withAlpha(0),
          .colorEase = Ease::InQuad,
          .fadeIn = 0.1f});
    // Held in a variable because it is emitted twice. The second time only the count, lifetime,
    // speed and colours change, while drag, growth and spin carry over.
    ParticleStyle fire{.burst = 7,
                       .lifetime = {0.4f, 0.65f},
                       .heading = heading,
                       .speed = {radius, 3.2f * radius},
                       .drag = 6,
                       .acceleration = {0, radius},
                       .size = {0.5f * radius, 0.75f * radius},
                       .growth = 1.9f,
                       .spin = {-90, 90},
                       .startColor = Color::Hex(0xffa530),
                       .endColor = Color::Hex(0xb3261a, 0),
                       .colorEase = Ease::InQuad};
    Emit(blast, "effects/fire", kFireOrder, fire);
    // The white-hot heart.
    fire.burst = 4;
    fire.lifetime = {0.3f, 0.55f};
    fire.speed = {0, 1.6f * radius};
    fire.startColor = kFlash;
    fire.endColor = kFlame.withAlpha(0);
    // Drawn at the glow order this time, so `Emit` makes it additive and it brightens the flames
    // of the first pass.
    Emit(blast, "effects/fire", kGlowOrder, fire);
}

void AddExplosion(GameObject& blast, float radius, bool onGround) {
    // On the ground everything flies upwards, at least 15 degrees above the horizon; in the air it
    // spreads all round.
    const Spread heading = onGround ? Spread{15, 165} : Spread{0, 360};
    AddFireball(blast, radius, heading);
    AddFlash(blast, radius, Color::Hex(0xffb457));
    AddSparks(blast, radius, heading, kFlash);
    // Chunks are thrown upwards even from a blast in the air, and the strong pull brings them down
    // again. A radius of 0.8 throws 2 of them, one of 3.5 throws 10.
    Emit(blast, "effects/chunk", kFireOrder,
         {.burst = static_cast<int>(3 * radius),
          .lifetime = {0.6f, 0.95f},
          .heading = {35, 145},
          .speed = {5, 7 + 2 * radius},
          .acceleration = {0, -24},
          .size = {0.3f, 0.55f},
          .spin = {-500, 500},
          .startColor = kSoot,
          .endColor = kSoot.withAlpha(0),
          .colorEase = Ease::InQuad});
}

// Gives a blast its effect on others: the contact name, a body and a circle of the given radius. A
// blast built without this is only a picture.
void AddReach(GameObject& blast, std::string_view contactName, float radius) {
    MarkAs(blast, contactName).Add<Rigidbody>(Rigidbody::Motion::Moving);
    blast.Add<CircleCollider>(radius);
}

void BuildAttackerBlast(GameObject& root, int level, BlastType type) {
    // Ground and air blasts share the impact radius and differ only in how the debris spreads. A
    // level beyond the table throws.
    const float radius =
        (type == BlastType::Broken ? kBrokenRadius : kImpactRadius).at(static_cast<size_t>(level));
    AddReach(root, contact::kAttackMissileRadius, radius);
    AddExplosion(root, radius, type == BlastType::Ground);
    root.Add<BomAmimation>();
}

// Leaves out `AddReach`, so the burst has no collider and touches nothing.
void BuildShellBurst(GameObject& root, bool onGround) {
    AddExplosion(root, kShellBurstRadius, onGround);
    root.Add<BomAmimation>();
}

// Has one radius for all levels, and only flash and sparks, with no fire, soot or chunks.
void BuildInterceptorBlast(GameObject& root) {
    AddReach(root, contact::kAntiAirFireRadius, kInterceptionRadius);
    AddFlash(root, kInterceptionRadius, Color::Hex(0xa8f0ff, 0.85f));
    AddSparks(root, kInterceptionRadius, {0, 360}, Color::Hex(0xd4faff));
    root.Add<AntiAirBomAmimation>();
}

void BuildSmoke(GameObject& root) {
    // With 4 puffs a second that last up to 3 seconds, about a dozen are in the air at once. The
    // sideways pull bends the column as it rises.
    Emit(root, "effects/smoke", kSmokeOrder,
         {.rate = 4,
          .lifetime = {2.2f, 3},
          .radius = 0.2f,
          .heading = {80, 100},
          .speed = {1.5f, 2},
          .acceleration = {0.45f, 0},
          .size = {0.6f, 0.9f},
          .growth = 3.2f,
          .growthEase = Ease::OutQuad,
          .spin = {-30, 30},
          .startColor = kSoot.withAlpha(0.8f),
          .endColor = kSoot.shaded(2.2f).withAlpha(0),
          .fadeIn = 0.08f});
    Emit(root, "effects/flame", kFireOrder,
         {.rate = 8,
          .lifetime = {0.4f, 0.6f},
          .radius = 0.3f,
          .heading = {-8, 8},
          .acceleration = {0, 4},
          .size = {0.6f, 1},
          .growth = 0.4f,
          .growthEase = Ease::InQuad,
          .colorEase = Ease::InQuad,
          .fadeIn = 0.2f});
    Emit(root, "effects/glow", kGlowOrder,
         {.rate = 4,
          .lifetime = 0.6f,
          .size = {2.2f, 3},
          .startColor = kFlame.withAlpha(0.5f),
          .endColor = kFlame.withAlpha(0),
          .fadeIn = 0.3f});
    // Has to follow the three calls above, as it reaches only the systems that are already on the
    // object.
    root.ForEach<ParticleSystem>([](ParticleSystem& particles) { particles.playOnEnable = true; });
}

void BuildTargetMarker(GameObject& root) {
    AddPart(root, "units/target_marker", kMarkerOrder, {0, 1})
        .Add<Flourish>(Animator::Time::Game, [](GameObject& reticle, float seconds) {
            // Settles within a quarter of a second, quickly at first. At 0.125 seconds the ease
            // stands at 0.875, which gives a scale of 1.35 and a turn of about 79 degrees.
            const float settled = Eased(Ease::OutCubic, Clamp01(seconds * 4));
            reticle.localScale = Vec2{1, 1} * Lerp(2.4f, 1.2f, settled);
            reticle.localRotation = 90 * settled;
        });
    // A new ring every 0.4 seconds with a life of 0.7 means that one or two are always spreading.
    Emit(root, "effects/shock", kGlowOrder,
         {.rate = 2.5f,
          .lifetime = 0.7f,
          .size = 2,
          .growth = 3.5f,
          .startColor = theme::kRed,
          .endColor = theme::kRed.withAlpha(0)})
        .playOnEnable = true;
}

}  // namespace

void DefineEffectTemplates(PoolTemplates& templates) {
    // Starts at 0, unlike the loops over missile pictures and batteries, because level 0 stands
    // for a shell's blast.
    for (int level = 0; level <= kMissileLevels; ++level) {
        for (const BlastType type : {BlastType::Ground, BlastType::Air, BlastType::Broken}) {
            // Captures level and type by value, as the builder is run after both loops have ended.
            templates[BlastKind(level, type)] = [=](GameObject& root) {
                BuildAttackerBlast(root, level, type);
            };
        }
    }
    templates[PoolKind::GroundNoRadiusEffect] = [](GameObject& root) { BuildShellBurst(root, true); };
    templates[PoolKind::AirNoRadiusEffect] = [](GameObject& root) { BuildShellBurst(root, false); };
    templates[PoolKind::DefenseEffect] = BuildInterceptorBlast;
    templates[PoolKind::SmokeEffect] = BuildSmoke;
    templates[PoolKind::AttackTargetEffect] = BuildTargetMarker;
    templates[PoolKind::ErrorPrefab] = [](GameObject& root) {
        AddSprite(root, "units/error_marker", kMarkerOrder);
    };
}

}  // namespace skarnwall
