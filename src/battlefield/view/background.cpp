/*
 * Derives the backdrop's height from the screen's proportions at a fixed view width, and hangs the
 * chosen picture on it.
 */
#include "battlefield/view/background.h"

#include "battlefield/field.h"
#include "core/play_controler.h"
#include "platform/engine.h"
#include "platform/ui/image.h"

namespace skarnwall {

void BackgroundWordSpace::Start() {
    const Vec2 screen = engine().screenSize();
    publicHeight = field::kViewWidth / screen.x * screen.y;
    object().Get<RectTransform>().sizeDelta.y = publicHeight;
    // The position is the rectangle's middle, so its bottom edge comes to lie at -`kSoilDepth`.
    object().SetPosition({object().position().x, publicHeight / 2 - field::kSoilDepth});
}

void BackgroundWordSpacex2::Start() {
    // Must run first: it sets the height and the y that the lines below keep.
    BackgroundWordSpace::Start();
    object().Get<RectTransform>().sizeDelta.x *= 2;
    object().SetPosition({field::kDuelWidth / 2, object().position().y});
}

void ShowBackdrop(GameObject& surface, int rate, int pictureNumber) {
    PlayControler& root = *PlayControler::Instance();
    auto& picture = root.GetbgPanel(surface, static_cast<float>(rate)).Get<Image>();
    picture.sprite = root.GetSpriteBackground(pictureNumber);
    picture.mode = rate > 1 ? Image::Mode::Mirror : Image::Mode::Cover;
}

}  // namespace skarnwall
