// The panel behind every battle: the downloaded picture, with hills and clouds in front of it.
#include <fmt/core.h>

#include "battlefield/view/cloud.h"
#include "platform/timing/animator.h"
#include "platform/ui/image.h"
#include "scenes/templates/battle_templates.h"
#include "scenes/templates/parts.h"

namespace skarnwall {
namespace {

constexpr int kCloudPictures = 4;
constexpr float kHillWidth = 70;

void AddHill(GameObject& panel, int number) {
    GameObject& hill = panel.AddChild();
    auto& look = AddSprite(hill, fmt::format("backdrop/hill_{}", number), kHillOrder);
    // Wherever the panel puts it, it stands on the ground; a higher place makes it taller.
    hill.Add<Flourish>(Animator::Time::Game, [&look](GameObject& self, float) {
        const float ground = -self.position().y;
        const float height = 17.5f + 0.2f * self.localPosition.y;
        look.rect = {{-kHillWidth / 2, ground}, {kHillWidth / 2, ground + height}};
    });
}

}  // namespace

void BuildBackdropPanel(GameObject& panel) {
    panel.Add<RectTransform>();
    panel.Add<Image>().focus = {0.5f, 0};
    for (int hill = 1; hill <= BackdropPanel::kHills; ++hill) AddHill(panel, hill);
    for (int cloud = 0; cloud < BackdropPanel::kClouds; ++cloud) {
        GameObject& puff =
            AddPart(panel, fmt::format("backdrop/cloud_{}", cloud % kCloudPictures + 1), kCloudOrder);
        puff.Get<SpriteRenderer>().color.a = 0.6f;
        puff.Add<Cloud>();
    }
}

}  // namespace skarnwall
