/*
 * Imitates an ad service by playing a placeholder. Calls return without a result, and the outcome
 * arrives later through events. An ad must be loaded before it is shown, and each successful load
 * is good for one showing.
 */
#include "desktop/ads/local_ad_mediation.h"

#include "desktop/ads/placeholder_ad.h"

namespace skarnwall {
namespace {

/// The game owns it, so an answer may find it gone.
class LocalMediatedAd final : public MediatedAd, public Tracked {
public:
    LocalMediatedAd(std::string adUnit, StandInHost& standInHost, const LocalAdMediation::Faults& injected)
        : unit(std::move(adUnit)), host(standInHost), faults(injected) {}

    std::string adUnitId() const override { return unit; }
    bool IsAdReady() const override { return ready; }

    void LoadAd() override {
        Later([this] {
            // The fault is looked up when the answer runs, so a test can still set it after
            // calling LoadAd. A failed load also makes a ready ad unready.
            ready = !faults.load;
            ready ? onLoaded.Emit() : onLoadFailed.Emit(faults.load);
        });
    }

    void ShowAd() override {
        // A refusal leaves ready unchanged, so an ad turned away by a busy host can be shown
        // afterwards.
        if (!ready || host.busy()) {
            return Later(
                [this] { onDisplayFailed.Emit(MediationError{.message = "No ad can be shown now"}); });
        }
        ready = false;
        Later([this] { onDisplayed.Emit(); });
        PlayPlaceholderAd(host, [self = Handle(this)](bool watched) {
            if (self && watched) self->onRewarded.Emit();
            // Checked again, because a listener to onRewarded may have destroyed the ad.
            if (self) self->onClosed.Emit();
        });
    }

private:
    void Later(std::function<void()> answer) {
        host.Later([self = Handle(this), answer = std::move(answer)] {
            if (self) answer();
        });
    }

    std::string unit;
    StandInHost& host;
    const LocalAdMediation::Faults& faults;
    bool ready = false;
};

}  // namespace

void LocalAdMediation::Init(const std::string& /*appKey*/) {
    host.Later([this] { faults.init ? onInitFailed.Emit(faults.init) : onInitSuccess.Emit(); });
}

// The ad keeps references to host and faults, so it must not outlive this object.
std::unique_ptr<MediatedAd> LocalAdMediation::CreateRewardedAd(const std::string& adUnitId) {
    return std::make_unique<LocalMediatedAd>(adUnitId, host, faults);
}

}  // namespace skarnwall
