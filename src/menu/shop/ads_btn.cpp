/*
 * Keeps the free-reward button in step with ads and cooldown. Start subscribes to both ad
 * services, and their events lead to UpdateButtonState, which either enables the button or starts
 * a countdown that calls it again at the end. The cooldown is measured from lastAdTime in
 * AdsManagerDirect, so without that manager the button stays disabled.
 */
#include "menu/shop/ads_btn.h"

#include "core/localization_manager.h"
#include "menu/main_menu.h"
#include "platform/engine.h"
#include "services/ads/ads_manager_direct.h"
#include "services/ads/mediation_rewarded_ad_manager.h"

namespace skarnwall {

void AdsBtn::Start() {
    const auto reward = [this] { AdsRewarded(); };
    if (auto* direct = AdsManagerDirect::Instance()) {
        direct->OnRewardedReady.Connect(*this, [this] { UpdateButtonState(); });
        direct->OnRewarded.Connect(*this, reward);
    }
    if (auto* mediation = MediationRewardedAdManager::Instance())
        mediation->OnRewarded.Connect(*this, reward);
    UpdateButtonState();
}

void AdsBtn::UpdateButtonState() {
    button.interactable = false;
    const auto* direct = AdsManagerDirect::Instance();
    if (!direct) return;

    StopSequence(countdown);
    const float remaining = direct->lastAdTime ? cooldownTime - engine().clock.since(*direct->lastAdTime) : 0;
    if (remaining > 0) {
        countdown = StartSequence(UpdateCooldownText(remaining));
    } else {
        button.interactable = direct->checkAdsReady();
        buttonText.SetKey("free");
    }
}

Sequence AdsBtn::UpdateCooldownText(float duration) {
    // Rounding up makes 12.3 remaining seconds count from 13s down to 1s, so the text never shows
    // 0s.
    for (int left = static_cast<int>(std::ceil(duration)); left > 0; --left) {
        buttonText.SetText(fmt::format("{} {}s", LocalizationManager::Instance()->GetText("wait"), left));
        co_await Seconds(1);
    }
    UpdateButtonState();
}

void AdsBtn::OnClickRewarded() {
    if (auto* direct = AdsManagerDirect::Instance()) direct->ShowAd();
}

void AdsBtn::AdsRewarded() {
    MainMenu::Instance()->OnShopFree();
    // The time must be stamped before UpdateButtonState, which would otherwise see no new
    // cooldown.
    if (auto* direct = AdsManagerDirect::Instance()) direct->lastAdTime = engine().clock.step();
    UpdateButtonState();
}

}  // namespace skarnwall
