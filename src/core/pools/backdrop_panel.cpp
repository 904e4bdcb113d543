/*
 * Lays out one reused panel: `Show` clears it, makes it if needed, hangs it in the given parent,
 * then places one random hill and a random share of the clouds. Children are addressed by
 * position, so the template's order must agree with `kHills` and `kClouds`.
 */
#include "core/pools/backdrop_panel.h"

#include "platform/engine.h"

namespace skarnwall {
namespace {

/// How far hills and clouds lie from the middle of a single field at most.
constexpr float kHalfSpread = 40;
constexpr float kLowestHill = -12;
constexpr float kHighestHill = 20;
constexpr float kLargestCloudScale = 5;
constexpr float kCloudRowDepth = 4;

/// The double-width surface counts where there are both.
const BackdropSurface* FindSurface(const Scene& scene) {
    const BackdropSurface* found = nullptr;
    for (const auto& root : scene.roots()) {
        root->ForEach<BackdropSurface>([&](const BackdropSurface& surface) {
            // The first surface stands until a double-width one replaces it; among several of
            // those the last wins.
            if (!found || surface.doubleWidth()) found = &surface;
        });
    }
    return found;
}

}  // namespace

void BackdropPanel::Make() {
    // The handle is also empty once a scene has taken the panel down with it, so a lost panel is
    // made anew.
    if (panel) return;
    const auto build = [this](GameObject& copy) {
        if (panelTemplate) panelTemplate(copy);
    };
    panel = &home.engine().world.Instantiate(build, home);
    Hide();
}

GameObject& BackdropPanel::Show(GameObject& parent, float rate) {
    // The last battle may have left without returning the panel, or have taken it along.
    Hide();
    Make();
    panel->Get<RectTransform>().Stretch();
    panel->SetParent(parent);

    Random& random = home.engine().effectsRandom;
    GameObject& hill = panel->child(random.Range(0, kHills));
    // The rate widens the spread: 1 gives -40 to 40, and 2 gives -80 to 80.
    hill.localPosition = {random.Range(-kHalfSpread * rate, kHalfSpread * rate),
                          random.Range(kLowestHill, kHighestHill)};
    hill.SetActive(true);
    ScatterClouds(rate);
    panel->SetActive(true);
    return *panel;
}

void BackdropPanel::ScatterClouds(float rate) {
    Random& random = home.engine().effectsRandom;
    std::vector<GameObject*> kept;
    for (int index = kHills; index < kHills + kClouds; ++index) {
        // At rate 1 the draw runs to 2 and about half the clouds stay; at rate 2 it runs to 4 and
        // about three quarters do. At 0.5 or less none do.
        if (random.Range(0.0f, 2 * rate) > 1) kept.push_back(&panel->child(index));
    }
    const int direction = random.Range(0, 2) == 1 ? 1 : -1;
    // Needs the panel already hung in its parent, or the search would go through the home scene.
    const BackdropSurface* surface = FindSurface(panel->scene());
    const float height = surface ? surface->backdropHeight() : 0;

    // From the largest and highest down to the smallest and lowest.
    auto size = static_cast<int>(kept.size());
    for (GameObject* cloud : kept) {
        // With four clouds kept and a height of 20, the shares are 1, 0.75, 0.5 and 0.25, the
        // scales 5, 3.75, 2.5 and 1.25, and the rows 10, 5, 0 and -5.
        const float share = static_cast<float>(size) / static_cast<float>(kept.size());
        const float row = height * share - height / 2;
        cloud->localScale = Vec2{1, 1} * (kLargestCloudScale * share);
        cloud->localPosition = {random.Range(-kHalfSpread * rate, kHalfSpread * rate),
                                random.Range(row - kCloudRowDepth, row)};
        cloud->SetActive(true);
        auto& drift = cloud->Get<DriftingCloud>();
        drift.Init(size, direction);
        if (surface && surface->doubleWidth()) drift.Initx2(size, direction);
        --size;
    }
}

void BackdropPanel::Hide() {
    if (!panel) return;
    panel->ForEach<DriftingCloud>([](DriftingCloud& cloud) { cloud.Stop(); });
    for (const auto& child : panel->children()) child->SetActive(false);
    panel->SetActive(false);
    panel->MoveToScene(home);
}

}  // namespace skarnwall
