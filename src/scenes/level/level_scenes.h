// The scenes in which the player defends one base.
#pragma once

namespace skarnwall {

class Scene;

/// "PlayScene": the campaign level that the menu has chosen.
void BuildLevelScene(Scene& scene);

/// The two-sided battle. The menu does not lead to it.
void BuildTwoSidedScene(Scene& scene);

}  // namespace skarnwall
