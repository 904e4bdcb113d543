/*
 * Fills a dialog with a video icon and a ring that shows the seconds left, then reports the
 * outcome through one callback. The countdown sits on the dialog's root and ends with true; the
 * close button ends with false.
 */
#include "desktop/ads/placeholder_ad.h"

#include "platform/engine.h"

namespace skarnwall {
namespace {

constexpr double kAdSeconds = 5;

/// In real time, like a video. It destroys its object at the end.
class AdCountdown : public Component {
public:
    AdCountdown(Label& secondsLabel, std::function<void(bool)> onEnd)
        : label(secondsLabel), ended(std::move(onEnd)) {}

    void Update() override {
        left -= engine().clock.realDelta();
        // Rounded up, so 4.2 seconds left still show as 5 and the label reaches 0 no sooner than
        // the end.
        label.SetText(std::to_string(static_cast<int>(std::ceil(left))));
        if (left > 0) return;
        object().Destroy();
        ended(true);
    }

private:
    Label& label;
    std::function<void(bool)> ended;
    double left = kAdSeconds;
};

}  // namespace

// The countdown and the button each keep a copy of `ended`, so the caller's may be a temporary.
void PlayPlaceholderAd(StandInHost& host, const std::function<void(bool)>& ended) {
    const StandInDialog dialog = host.OpenDialog("ad_title", "ad_note");
    const Widget stage = dialog.content.Box().Flex().Row(56);
    stage.Icon("icons/video", 190).Tint(theme::kMuted);
    const Widget seconds = stage.Icon("ui/ring", 170).Tint(theme::kTeal).Text("", theme::kDisplay);
    dialog.root->Add<AdCountdown>(*seconds.Named("adCountdown").label(), ended);
    dialog.AddButton("btnAdClose", "ad_close", theme::kCard, [ended] { ended(false); });
}

}  // namespace skarnwall
