// The shop's free reward: a rewarded video for rubies, and then a cooldown.
#pragma once

#include "platform/scene/singleton.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace skarnwall {

/// Its object must stay active while the shop is closed, or the countdown would end with it.
class AdsBtn : public Singleton<AdsBtn> {
public:
    AdsBtn(Button& freeButton, Label& caption) : button(freeButton), buttonText(caption) {}

    /// Seconds of game time.
    float cooldownTime = 60;

    /// The button is usable when the cooldown is over and a video is playable.
    void UpdateButtonState();
    void OnClickRewarded();
    /// A video of either ad service was watched.
    void AdsRewarded();

    void Start() override;

private:
    Sequence UpdateCooldownText(float duration);

    Button& button;
    Label& buttonText;
    SequenceId countdown{};
};

}  // namespace skarnwall
