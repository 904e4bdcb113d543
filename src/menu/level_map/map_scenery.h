// What lies behind the level buttons: the map's terrain, and a road through the buttons.
#pragma once

#include <span>
#include <vector>

#include "platform/ui/image.h"

namespace skarnwall {

/// It draws the road, around the centre of its element.
class MapScenery : public Graphic {
public:
    /// `terrainImage` shows one of the pictures for each map, in turn.
    MapScenery(Image& terrainImage, std::vector<const Sprite*> terrainPictures, Color travelledColor)
        : terrain(terrainImage), pictures(std::move(terrainPictures)), travelled(travelledColor) {}

    /// The road is lit through the first `reached` stops.
    void Show(int mapIndex, std::span<const Vec2> stops, int reached);
    void Draw(Painter& painter, Rect rect) override;

private:
    struct Stone {
        Vec2 position;
        bool lit = false;
    };

    Image& terrain;
    std::vector<const Sprite*> pictures;
    Color travelled;
    std::vector<Stone> road;
};

}  // namespace skarnwall
