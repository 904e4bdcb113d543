// What the battlefield's templates are put together from.
#pragma once

#include <string_view>

#include "platform/drawing/particles.h"
#include "platform/drawing/renderer.h"
#include "platform/signal.h"

namespace skarnwall {

/// The world, back to front. What shares an order also shares a blend, so that it is drawn in one batch.
enum DrawOrder : int {
    kCloudOrder,
    kHillOrder,
    kRangeOrder,
    /// The tallest building kind; each lower kind stands one further in front.
    kBuildingOrder,
    kDebrisOrder = kBuildingOrder + 10,
    kTrailOrder,
    kExhaustOrder,
    kProjectileOrder,
    kBehindUnitOrder,
    kUnitOrder,
    kBeforeUnitOrder,
    kSoilOrder,
    kStripOrder,
    kSmokeOrder,
    kFireOrder,
    kGlowOrder,
    kMarkerOrder,
};

SpriteRenderer& AddSprite(GameObject& object, std::string_view sprite, int order);
/// A new child that shows a sprite with its pivot at `position`.
GameObject& AddPart(GameObject& parent, std::string_view sprite, int order, Vec2 position = {});
/// Gives the object a name that contacts go by, as its layer and as its tag.
GameObject& MarkAs(GameObject& object, std::string_view contactName);

/// A flash and a puff at the object, played with its owner's particles. `heading` is where the barrel points.
void AddMuzzleBlast(GameObject& muzzle, float heading, float size);
/// Makes a part jump back by `kick` and slide forward again at every shot.
void AddRecoil(GameObject& part, Vec2 kick, Signal<>& onShot);

}  // namespace skarnwall
