// The bar and the captions that the boot sequence shows its progress on.
#pragma once

#include <string_view>

#include "platform/scene/game_object.h"

namespace skarnwall {

class Label;
class RectTransform;

class LoadingScreen : public Component {
public:
    /// The bar at 100%, in canvas units.
    static constexpr int kBarWidth = 1800;

    enum class Caption { Data, Images, NothingToDownload };

    RectTransform* progress = nullptr;
    Label* progressText = nullptr;
    GameObject* loadDataText = nullptr;
    GameObject* loadImageText = nullptr;
    GameObject* loadnoDataText = nullptr;
    Label* debugText = nullptr;

    /// `rate` is in percent.
    void UpdateProgress(int rate);
    /// Hides the other two.
    void ShowCaption(Caption caption);
    void updateError(std::string_view err);
};

}  // namespace skarnwall
