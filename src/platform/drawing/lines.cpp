/*
 * Both renderers gather points in world space for each picture and leave the stroking to
 * `Painter::DrawLine`. The fixed line maps its own positions, while the trail reads past ones that
 * `Sample` records as long as the object is enabled. `count` tells how many of those samples are
 * valid.
 */
#include "platform/drawing/lines.h"

#include "platform/engine.h"

namespace skarnwall {

void LineRenderer::Draw(Painter& painter) {
    const Affine toWorld = object().localToWorld();
    points.clear();
    for (const Vec2 position : positions) points.push_back({toWorld(position), kWhite, width});
    if (!dashed) return painter.DrawLine(points);
    // Takes the points in pairs, 0-1, 2-3 and so on. Of five points the last is left over and not
    // drawn.
    for (size_t i = 0; i + 1 < points.size(); i += 2) painter.DrawLine(std::span(points).subspan(i, 2));
}

// The wait between samples is at least one step, since `Draw` divides by it.
TrailRenderer::TrailRenderer(float seconds, float widthAtHead, float widthAtTail)
    : stepsPerSample(std::max<std::int64_t>(1, std::lround(seconds * Clock::kStepsPerSecond / kSamples))),
      headWidth(widthAtHead),
      tailWidth(widthAtTail) {}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    Clear();
    sampling = StartSequence(Sample());
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    StopSequence(sampling);
}

Sequence TrailRenderer::Sample() {
    // Not yet: whoever enables a pooled object puts it in its place afterwards.
    co_await NextFrame();
    while (true) {
        count = std::min(count + 1, kSamples);
        std::shift_right(samples.begin(), samples.end(), 1);
        samples.front() = object().position();
        sampledAt = engine().clock.step();
        co_await Steps(stepsPerSample);
    }
}

void TrailRenderer::Draw(Painter& painter) {
    if (count == 0) return;
    std::array<Painter::Point, kSamples + 1> points;
    points.front() = {object().position(), kWhite, headWidth};
    const float sinceSample =
        static_cast<float>(engine().clock.step() - sampledAt) / static_cast<float>(stepsPerSample);
    for (size_t i = 0; i < count; ++i) {
        // The time since the last sample keeps the ages running between samples. Index 14 starts
        // at 14/15 and reaches 1, where alpha is 0, just as the next sample moves it to index 15,
        // so the tail does not jump.
        const float age = Clamp01((static_cast<float>(i) + sinceSample) / (kSamples - 1));
        points[i + 1] = {samples[i], kWhite.withAlpha((1 - age) * (1 - age)),
                         Lerp(headWidth, tailWidth, age)};
    }
    const Vec2 reach = points[count].position - points.front().position;
    const float span = 2 * (reach.length() + tailWidth);
    if (!painter.hides(Rect::Around(points.front().position, {span, span}))) {
        painter.DrawLine(std::span(points).first(count + 1));
    }
}

}  // namespace skarnwall
