/*
 * Evaluates the curve by finding the keys around a time and joining them with a cubic that meets
 * both values and slopes.
 */
#include "platform/curve.h"

#include <algorithm>

namespace skarnwall {

float Curve::operator()(float time) const {
    if (keys.empty()) return 0;
    // Strictly later, so `span` stays above zero even when two ordered keys share a time.
    const auto after =
        std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;

    const Key& from = *(after - 1);
    const Key& to = *after;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    const float bendAtStart = from.slope * span - rise;
    const float bendAtEnd = rise - to.slope * span;
    return from.value + t * (rise + (1 - t) * ((1 - t) * bendAtStart + t * bendAtEnd));
}

}  // namespace skarnwall
