// Sound on SDL2_mixer.
#pragma once

#include <array>

#include "platform/services/audio.h"

namespace skarnwall {

class MixerAudio : public Audio {
public:
    enum class Output { Speakers, None };

    /// Without a sound device it says so in the log and goes on as with `Output::None`.
    explicit MixerAudio(Output output);
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    std::shared_ptr<AudioClip> Decode(std::string bytes, Use use) override;
    /// 0 when every channel is taken.
    Voice Play(const std::shared_ptr<AudioClip>& clip, Playback playback) override;
    void Stop(Voice voice) override;
    bool isPlaying(Voice voice) const override;

private:
    class Mixer;
    class Clip;

    struct Playing {
        Voice voice = 0;
        std::shared_ptr<AudioClip> clip;
    };

    /// -1 when the voice is no effect, or its channel has been given to another.
    int channelOf(Voice voice) const;

    /// Shared with the clips, which can only be freed while the mixer is open.
    std::shared_ptr<Mixer> mixer;
    std::array<Playing, 32> channels;
    Playing music;
    Voice lastVoice = 0;
};

}  // namespace skarnwall
