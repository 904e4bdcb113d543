/*
 * Takes one rewarded ad object through its life, driven by the service's events. `Start` checks
 * the keys and initialises the service, success creates the ad and loads it, and closing the ad
 * loads the next video. Listeners follow `isReady` and the two signals, while `ShowAd` asks the ad
 * itself. Progress and failures go through `LogUi`, which masks the keys and queues its lines
 * until there is a menu to take them.
 */
#include "services/ads/mediation_rewarded_ad_manager.h"

#include <charconv>

#include "platform/log.h"
#include "services/live_menu.h"

namespace skarnwall {
namespace {

using Manager = MediationRewardedAdManager;

/// The service's code for an ad unit that it does not know under the app key.
constexpr int kUnknownAdUnit = 626;

// Text of blanks alone gives an empty string. For " ab\n" the first and last kept positions are 1
// and 2, so 2 - 1 + 1 = 2 characters remain.
std::string Trimmed(const std::string& text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A code comes as a number or as text; both are printed the same way.
std::string CodeText(const std::variant<int, std::string>& code) {
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, code);
}

}  // namespace

// The keys are trimmed once here, so a key of blanks alone is empty by the time `Start` tests it.
MediationRewardedAdManager::MediationRewardedAdManager(AdMediation& mediation, const Settings& settings)
    : sdk(mediation),
      appKey(Trimmed(settings.mediationAndroidAppKey)),
      rewardedAdUnitId(Trimmed(settings.mediationAndroidRewardedAd)) {}

void MediationRewardedAdManager::Start() {
    // Without both values the service is never initialised, `RewardedAd` stays null and `ShowAd`
    // only logs.
    if (appKey.empty() || rewardedAdUnitId.empty()) {
        return LogUi("Lỗi: appKey hoặc rewardedAdUnitId rỗng sau Trim.");
    }
    try {
        Initialize();
    } catch (const std::exception& error) {
        // The text may quote a key, so it is masked here; `LogUi` does its own masking.
        log::Error("Ad mediation could not start: {}", masked(error.what()));
        LogUi(fmt::format("Init exception: {}", error.what()));
    }
}

void MediationRewardedAdManager::Initialize() {
    // The unit itself comes out as stars, so its length is what the log can still tell about it.
    LogUi(fmt::format("Start Init appKey={} adUnit={} len={}", appKey, rewardedAdUnitId,
                      rewardedAdUnitId.size()));
    try {
        LogUi("Mediation plugin version " + sdk.pluginVersion());
    } catch (const std::exception&) {
        // Ads run without a known version.
    }
    // Both outcomes are connected before `Init`, or one reported at once would be lost.
    sdk.onInitSuccess.Connect(*this, std::bind_front(&Manager::SdkInitializationCompletedEvent, this));
    sdk.onInitFailed.Connect(*this, std::bind_front(&Manager::SdkInitializationFailedEvent, this));
    sdk.Init(appKey);
}

void MediationRewardedAdManager::SdkInitializationCompletedEvent() {
    log::Info("Ad mediation is ready for unit {}", masked(rewardedAdUnitId));
    LogUi("Init OK → LoadAd unit=" + rewardedAdUnitId);
    RewardedAd = sdk.CreateRewardedAd(rewardedAdUnitId);
    try {
        LogUi("RewardedAd created AdUnitId=" + RewardedAd->adUnitId());
    } catch (const std::exception&) {
        // The ad works without its id in the log.
    }

    // A click and a change of the ad's details need no answer.
    MediatedAd& ad = *RewardedAd;
    // Connected before the first `LoadAd` for the same reason: its result arrives only through
    // these events.
    ad.onLoaded.Connect(*this, std::bind_front(&Manager::RewardedOnAdLoadedEvent, this));
    ad.onLoadFailed.Connect(*this, std::bind_front(&Manager::RewardedOnAdLoadFailedEvent, this));
    ad.onDisplayed.Connect(*this, std::bind_front(&Manager::RewardedOnAdDisplayedEvent, this));
    ad.onDisplayFailed.Connect(*this, std::bind_front(&Manager::RewardedOnAdDisplayFailedEvent, this));
    ad.onRewarded.Connect(*this, std::bind_front(&Manager::RewardedOnAdRewardedEvent, this));
    ad.onClosed.Connect(*this, std::bind_front(&Manager::RewardedOnAdClosedEvent, this));
    ad.LoadAd();
}

void MediationRewardedAdManager::SdkInitializationFailedEvent(MediationFailure error) {
    const std::string text = FormatMediationAdError(error);
    log::Warning("Ad mediation failed to initialise: {}", masked(text));
    LogUi("Init FAILED: " + text);
}

void MediationRewardedAdManager::RewardedOnAdLoadedEvent() {
    // Set before the signal, so that a listener that reads `isReady` finds it true.
    isReady = true;
    OnRewardedReady.Emit();
    LogUi("OnAdLoaded → isReady=true");
}

void MediationRewardedAdManager::RewardedOnAdLoadFailedEvent(MediationFailure error) {
    const std::string text = FormatMediationAdError(error);
    log::Warning("Rewarded ad load failed: unit={} {}", masked(rewardedAdUnitId), masked(text));
    LogUi("OnAdLoad FAILED: " + text);
    if (GetMediationErrorCode(error) == kUnknownAdUnit) LogUi626Hint();
    isReady = false;
}

void MediationRewardedAdManager::RewardedOnAdDisplayedEvent() {
    LogUi("OnAdDisplayed");
}

void MediationRewardedAdManager::RewardedOnAdDisplayFailedEvent(MediationFailure error) {
    LogUi("OnAdDisplayFailed: " + FormatMediationAdError(error));
}

// The reward hangs on this event and not on closing, so a video closed without it pays nothing.
void MediationRewardedAdManager::RewardedOnAdRewardedEvent() {
    OnRewarded.Emit();
}

void MediationRewardedAdManager::RewardedOnAdClosedEvent() {
    // Lowered before the reload, so that a load that succeeds at once can raise it again.
    isReady = false;
    LogUi("OnAdClosed → reload");
    RewardedAd->LoadAd();
}

// Asks the ad at the moment of showing instead of trusting `isReady`, which only repeats what the
// last event said.
void MediationRewardedAdManager::ShowAd() {
    if (RewardedAd && RewardedAd->IsAdReady()) return RewardedAd->ShowAd();
    // The ad is asked a second time here; "?" means that it became ready between the two
    // questions.
    const std::string reason = !RewardedAd               ? "RewardedAd null"
                               : RewardedAd->IsAdReady() ? "?"
                                                         : "IsAdReady=false";
    log::Warning("Rewarded ad not ready: {}", reason);
    LogUi("ShowAd skip: " + reason);
}

void MediationRewardedAdManager::LoadInterstitialAd() {
    if (RewardedAd) RewardedAd->LoadAd();
}

void MediationRewardedAdManager::LogUi(std::string message) {
    // Masked before the choice below, so the queue holds only masked lines and flushing can pass
    // them on as they are.
    message = masked(std::move(message));
    if (LiveMenu* menu = LiveMenu::Instance()) {
        // The lines that waited for the menu come first, whenever the menu takes them.
        FlushPendingLogsToMainMenu();
        return menu->AppendMediationDebug(message);
    }
    // The queue may hold 81 lines for a moment; the oldest then goes, and the newest 80 stay.
    PendingDebugLines.push_back(std::move(message));
    if (PendingDebugLines.size() > MaxPendingLines) PendingDebugLines.pop_front();
}

void MediationRewardedAdManager::FlushPendingLogsToMainMenu() {
    LiveMenu* menu = LiveMenu::Instance();
    if (!menu) return;
    // The queue is emptied before the first line is handed over, so a `LogUi` call made meanwhile
    // finds nothing to send twice and cannot disturb the loop.
    for (const std::string& line : std::exchange(PendingDebugLines, {})) menu->AppendMediationDebug(line);
}

void MediationRewardedAdManager::LogUi626Hint() {
    LogUi(
        ">>> The ad unit does not match the app key on the server, or the app is not linked to its store "
        "entry.");
    LogUi(
        ">>> Copy the 16-character Android rewarded unit from the ad units page of the mediation dashboard.");
    LogUi(
        ">>> If both are right, ask the service's support, giving the app key, the unit and the application "
        "id.");
    LogUi(">>> The service's public developer forum discusses this under error code 626.");
}

// Gives, for example, "No fill | ErrorCode=509 | details". Without a code the middle part is left
// out, and a null error reads "null".
std::string MediationRewardedAdManager::FormatMediationAdError(MediationFailure error) {
    if (!error) return "null";
    const std::string code = error->code ? " | ErrorCode=" + CodeText(*error->code) : "";
    return error->message + code + " | " + error->fullText;
}

int MediationRewardedAdManager::GetMediationErrorCode(MediationFailure error) {
    if (!error || !error->code) return kNoErrorCode;
    const std::string text = Trimmed(CodeText(*error->code));
    const char* end = text.data() + text.size();
    int code = 0;
    const auto parsed = std::from_chars(text.data(), end, code);
    // The whole text must be a number that fits an int: "626" gives 626, while "626a", empty text
    // and an overflowing number give `kNoErrorCode`.
    return parsed.ec == std::errc{} && parsed.ptr == end ? code : kNoErrorCode;
}

std::string MediationRewardedAdManager::masked(std::string text) const {
    // Searched in a copy, since one secret may hold or overlap the other.
    const std::string clear = text;
    // Stars replace a secret one for one, so positions found in the copy stay right in `text`.
    for (const std::string& secret : {appKey, rewardedAdUnitId}) {
        if (secret.empty()) continue;
        // Steps on by one and not by the secret's length, to catch occurrences that overlap: "aba"
        // is found in "ababa" at 0 and 2, and all five characters are starred.
        for (size_t at = clear.find(secret); at != std::string::npos; at = clear.find(secret, at + 1)) {
            text.replace(at, secret.size(), secret.size(), '*');
        }
    }
    return text;
}

}  // namespace skarnwall
