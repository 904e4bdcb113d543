// Plays one clip at a time from a place in the scene.
#pragma once

#include "platform/scene/game_object.h"
#include "platform/services/audio.h"

namespace skarnwall {

class AudioSource : public Component {
public:
    // Read when a playing starts.
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    /// 0 is plain stereo; 1 pans and fades fully with the object's place in the main camera's view.
    float spatialBlend = 0;

    /// Cuts off what it was playing. Without a clip it plays nothing.
    void Play();
    void Stop();
    bool isPlaying() const;

    void OnDisable() override { Stop(); }

private:
    Audio::Voice voice = 0;
};

}  // namespace skarnwall
