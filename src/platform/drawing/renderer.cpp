/*
 * Enabled renderers are listed with the stage, which sorts them for each picture and lets each one
 * draw from the same starting state.
 */
#include "platform/drawing/renderer.h"

#include "platform/engine.h"

namespace skarnwall {

void Renderer::OnEnable() {
    engine().stage.renderers.Add(*this);
}

void Renderer::OnDisable() {
    engine().stage.renderers.Remove(*this);
}

SpriteRenderer::SpriteRenderer(const Sprite& picture, int drawOrder) {
    order = drawOrder;
    SetSprite(picture);
}

void SpriteRenderer::SetSprite(const Sprite& picture) {
    sprite = &picture;
    SetSize(picture.worldSize());
}

void SpriteRenderer::SetSize(Vec2 size) {
    // Measured from the pivot: size (2, 1) with pivot (0.5, 0) spans (-1, 0) to (1, 1).
    rect = {-sprite->pivot * size, (Vec2{1, 1} - sprite->pivot) * size};
}

void SpriteRenderer::Draw(Painter& painter) {
    EnterLocalSpace(painter);
    painter.DrawSprite(*sprite, rect, {}, part);
}

void Stage::Draw(Painter& painter) {
    queue.clear();
    renderers.ForEach([this](Renderer& renderer) {
        queue.push_back({renderer.order, queue.size(), &renderer});
    });
    // The sort is not stable, so the arrival number keeps equal orders in the roster's sequence.
    std::ranges::sort(queue, {},
                      [](const Queued& queued) { return std::pair(queued.order, queued.arrival); });

    const Painter::State world = painter.state;
    for (const Queued& queued : queue) {
        painter.state.tint = queued.renderer->color;
        painter.state.blend = queued.renderer->blend;
        queued.renderer->Draw(painter);
        // Renderers may change the state freely, as `EnterLocalSpace` does; without this the next
        // would inherit it.
        painter.state = world;
    }
}

}  // namespace skarnwall
