/*
 * Starts a clip with pan and volume worked out once from the object's place in the view, and holds
 * the voice so it can be stopped.
 */
#include "platform/audio_source.h"

#include "platform/drawing/camera.h"
#include "platform/engine.h"

namespace skarnwall {

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    Playback playback{volume, 0, loop};
    if (const Camera* camera = engine().stage.mainCamera()) {
        // -1 and 1 are the edges of the view; the sound fades only beyond them.
        const float offset = camera->WorldToScreen(object().position()).x / engine().screenSize().x * 2 - 1;
        playback.pan = std::clamp(offset, -1.0f, 1.0f) * spatialBlend;
        // At 1.5 screen widths the offset is 2, so full blend gives pan 1 and half the volume.
        playback.volume *= Lerp(1.0f, 1 / std::max(std::abs(offset), 1.0f), spatialBlend);
    }
    voice = engine().platform.audio.Play(clip, playback);
}

void AudioSource::Stop() {
    // Zero means no voice, so repeated stops do nothing.
    if (voice != 0) engine().platform.audio.Stop(std::exchange(voice, 0));
}

bool AudioSource::isPlaying() const {
    return voice != 0 && engine().platform.audio.isPlaying(voice);
}

}  // namespace skarnwall
