// Things that are drawn in the world, and the stage that draws them in order.
#pragma once

#include "platform/drawing/painter.h"
#include "platform/roster.h"
#include "platform/scene/game_object.h"

namespace skarnwall {

class Camera;

class Renderer : public Component {
public:
    /// Higher is in front. Equals are drawn in the order they were enabled.
    int order = 0;
    Color color = kWhite;
    Blend blend = Blend::Alpha;

    /// The painter's space is the world, and its tint is `color`.
    virtual void Draw(Painter& painter) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void EnterLocalSpace(Painter& painter) const {
        painter.state.space = painter.state.space * object().localToWorld();
    }
};

class SpriteRenderer : public Renderer {
public:
    /// At the picture's own size, its pivot on the object.
    SpriteRenderer(const Sprite& picture, int drawOrder);

    void SetSprite(const Sprite& picture);
    /// Keeps the pivot on the object.
    void SetSize(Vec2 size);

    /// Where it is drawn, in the object's space.
    Rect rect;
    /// The share of the picture that is drawn.
    Rect part = Painter::kWhole;

    void Draw(Painter& painter) override;

private:
    const Sprite* sprite = nullptr;
};

class Stage {
public:
    /// Null while no camera runs.
    Camera* mainCamera() const { return cameras.newest(); }

private:
    friend class Camera;
    friend class Engine;
    friend class Renderer;

    /// The painter's space must be the world.
    void Draw(Painter& painter);

    struct Queued {
        int order;
        size_t arrival;
        Renderer* renderer;
    };

    Roster<Camera> cameras;
    Roster<Renderer> renderers;
    std::vector<Queued> queue;
};

}  // namespace skarnwall
