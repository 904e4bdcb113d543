/*
 * Computes the points of a half ellipse once, at the start, for the line renderer.
 */
#include "battlefield/view/circle.h"

#include "platform/drawing/lines.h"

namespace skarnwall {

std::vector<Vec2> Circle::GenerateCircle() const {
    std::vector<Vec2> points;
    float angle = 0;
    for (int i = 0; i <= pointFidelity; ++i) {
        points.push_back(Direction(angle) * Vec2{radiusSizeX, radiusSizeY});
        // Four segments give steps of 45 degrees and five points.
        angle += 180 / static_cast<float>(std::max(pointFidelity, 1));
    }
    return points;
}

void Circle::Start() {
    object().Get<LineRenderer>().positions = GenerateCircle();
}

}  // namespace skarnwall
