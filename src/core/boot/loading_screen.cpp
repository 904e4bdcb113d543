/*
 * Shows a percentage as a bar and a text, and one caption at a time, through pointers that must be
 * set before the calls.
 */
#include "core/boot/loading_screen.h"

#include <fmt/core.h>

#include "platform/ui/label.h"

namespace skarnwall {

void LoadingScreen::UpdateProgress(int rate) {
    // Multiplies before the whole-number division: 45 gives 45 * 1800 / 100 = 810.
    const int width = rate * kBarWidth / 100;
    progress->sizeDelta.x = static_cast<float>(width);
    progressText->SetText(fmt::format("{}%", rate));
}

void LoadingScreen::ShowCaption(Caption caption) {
    loadDataText->SetActive(caption == Caption::Data);
    loadImageText->SetActive(caption == Caption::Images);
    loadnoDataText->SetActive(caption == Caption::NothingToDownload);
}

void LoadingScreen::updateError(std::string_view err) {
    debugText->SetText(err);
}

}  // namespace skarnwall
