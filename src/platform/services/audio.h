// Decoding and mixing of sound. Without a sound device, clips still decode and nothing is heard.
#pragma once

#include <memory>
#include <string>

namespace skarnwall {

class AudioClip {
public:
    virtual ~AudioClip() = default;
    /// In seconds.
    virtual float length() const = 0;
};

struct Playback {
    float volume = 1;
    /// -1 is the left speaker alone, 1 the right.
    float pan = 0;
    bool loop = false;
};

class Audio {
public:
    /// Names one playing of a clip and is never used again; 0 names none.
    using Voice = int;

    /// An effect is decoded whole; music is long, decoded as it plays, and plays one piece at a time.
    enum class Use { Effect, Music };

    virtual ~Audio() = default;

    /// The clip in a WAV or MP3 file's bytes; null when they do not decode.
    virtual std::shared_ptr<AudioClip> Decode(std::string bytes, Use use) = 0;
    virtual Voice Play(const std::shared_ptr<AudioClip>& clip, Playback playback) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool isPlaying(Voice voice) const = 0;
};

}  // namespace skarnwall
