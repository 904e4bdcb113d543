/*
 * Plays decoded clips through SDL_mixer: one music stream and up to 32 effects at a time. Decode
 * makes a clip, Play gives it a fresh voice number, and Stop and isPlaying look that number up. A
 * playing clip is held by its `Playing` entry, and each clip holds the mixer, so neither goes away
 * too early.
 */
#include "desktop/sound/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <stdexcept>

#include "desktop/owned.h"
#include "desktop/system/muted_stderr.h"
#include "platform/log.h"
#include "platform/math.h"

namespace skarnwall {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 512;
// 2 bytes per sample, 44100 samples and 2 speakers make 176400 bytes for each second of sound.
constexpr auto kBytesPerSecond = static_cast<float>(sizeof(Sint16) * kSampleRate * kSpeakers);
/// Headroom, so that several blasts at once do not clip.
constexpr float kMasterGain = 0.5f;

// Full volume gives 64 of SDL_mixer's 128, and 0.001 gives 0.064, rounded up to 1.
int MixerVolume(float volume) {
    // Rounded up, so that only 0 is silent.
    return static_cast<int>(std::ceil(Clamp01(volume) * kMasterGain * MIX_MAX_VOLUME));
}

Uint8 SpeakerLevel(float share) {
    return static_cast<Uint8>(std::lround(Clamp01(share) * 255));
}

bool OpenMixer() {
    const MutedStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0)
        return true;
    // SDL counts the starts of a subsystem, so the successful one above is undone before a second
    // attempt.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

// Owns the open audio device. When the speakers fail, it falls back to SDL's dummy driver; if that
// fails too, the constructor throws.
class MixerAudio::Mixer {
public:
    explicit Mixer(Output output) {
        // Without a window nobody reads SDL's events, so SDL must not turn Ctrl-C into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (output == Output::Speakers) {
            if (OpenMixer()) return;
            log::Warning("No sound device; playing without sound ({})", SDL_GetError());
        }
        // The mixer decodes only while it is open.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const bool open = OpenMixer();
        // The dummy driver is wanted for this one opening only.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!open) throw std::runtime_error(std::string("cannot start the mixer: ") + SDL_GetError());
    }

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // Runs only when nobody else in the process still uses SDL audio.
        if (SDL_WasInit(SDL_INIT_AUDIO) == 0) Mix_Quit();
    }
};

class MixerAudio::Clip : public AudioClip {
public:
    Clip(std::shared_ptr<Mixer> openMixer, std::string file, Use use)
        : mixer(std::move(openMixer)), bytes(std::move(file)) {
        // SDL reads straight from `bytes` without copying. Empty input yields no source, so the
        // clip has length 0 and Decode rejects it.
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (!source) return;
        if (use == Use::Music) {
            stream.reset(Mix_LoadMUS_RW(source, SDL_TRUE));
        } else {
            samples.reset(Mix_LoadWAV_RW(source, SDL_TRUE));
            // Effects are fully decoded into `samples` by now, so the encoded bytes can be
            // released.
            std::string().swap(bytes);
        }
    }

    float length() const override {
        if (stream) return static_cast<float>(Mix_MusicDuration(stream.get()));
        return samples ? static_cast<float>(samples->alen) / kBytesPerSecond : 0;
    }

    // Members are destroyed from the last to the first: the SDL objects go before the bytes that
    // music reads, and the mixer goes last.
    std::shared_ptr<Mixer> mixer;
    /// Music is read from here as it plays.
    std::string bytes;
    Owned<Mix_Music, Mix_FreeMusic> stream;
    Owned<Mix_Chunk, Mix_FreeChunk> samples;
};

MixerAudio::MixerAudio(Output output) : mixer(std::make_shared<Mixer>(output)) {
    // As many channels as `channels` has entries, so that a channel number from SDL_mixer is also
    // an index there.
    Mix_AllocateChannels(static_cast<int>(channels.size()));
}

MixerAudio::~MixerAudio() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
}

std::shared_ptr<AudioClip> MixerAudio::Decode(std::string bytes, Use use) {
    auto clip = std::make_shared<Clip>(mixer, std::move(bytes), use);
    // A failed load has length 0, and an unknown music duration is negative; both give null.
    return clip->length() > 0 ? clip : nullptr;
}

Audio::Voice MixerAudio::Play(const std::shared_ptr<AudioClip>& clip, Playback playback) {
    // Null, or a clip of another class, gives voice 0, which means that nothing plays.
    const auto* sound = dynamic_cast<const Clip*>(clip.get());
    if (!sound) return 0;
    const int repeats = playback.loop ? -1 : 0;
    if (sound->stream) {
        Mix_VolumeMusic(MixerVolume(playback.volume));
        if (Mix_PlayMusic(sound->stream.get(), repeats) != 0) return 0;
        music = {++lastVoice, clip};
        return lastVoice;
    }

    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return 0;
    // Volume and panning stay with a channel from one sound to the next, so both are set before
    // each start.
    Mix_Volume(channel, MixerVolume(playback.volume));
    // The nearer side stays full and the other fades: pan 0.5 gives 128 on the left and 255 on the
    // right.
    Mix_SetPanning(channel, SpeakerLevel(1 - playback.pan), SpeakerLevel(1 + playback.pan));
    if (Mix_PlayChannel(channel, sound->samples.get(), repeats) < 0) return 0;
    // The entry's former clip is let go here, not when its sound ends.
    channels.at(static_cast<size_t>(channel)) = {++lastVoice, clip};
    return lastVoice;
}

void MixerAudio::Stop(Voice voice) {
    // Voice 0 is excluded because `music.voice` is 0 until the first music plays.
    if (voice != 0 && voice == music.voice) Mix_HaltMusic();
    if (const int channel = channelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool MixerAudio::isPlaying(Voice voice) const {
    if (voice != 0 && voice == music.voice) return Mix_PlayingMusic() != 0;
    const int channel = channelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

// If voice 7 has ended and its channel now plays voice 9, looking for 7 finds nothing, so a late
// Stop(7) does not cut off 9. Unused entries carry voice 0, hence the separate test for it.
int MixerAudio::channelOf(Voice voice) const {
    const auto found = std::ranges::find(channels, voice, &Playing::voice);
    return voice == 0 || found == channels.end() ? -1 : static_cast<int>(found - channels.begin());
}

}  // namespace skarnwall
