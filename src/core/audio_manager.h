// Plays the battle music, and the sound effects on a small fixed set of sources.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/audio_source.h"
#include "platform/scene/singleton.h"

namespace skarnwall {

/// A request that cannot be served is dropped silently.
class AudioManager : public Singleton<AudioManager> {
public:
    using Clip = std::shared_ptr<AudioClip>;

    static constexpr float kDefaultVolume = 0.6f;

    /// The effect sources made when the manager wakes; at least 1.
    int poolSize = 10;
    /// The most plays of one clip at once, so that a salvo cannot take every source.
    int maxSameClip = 6;

    /// Launches and hits.
    std::vector<Clip> gunClips;
    std::vector<Clip> explosionClips;

    /// A random clip of the kind at a world point; `volume` is scaled by the player's sound setting.
    void PlayGun(Vec2 pos, float volume = kDefaultVolume) { PlayEffect(gunClips, pos, volume); }
    void PlayExplosion(Vec2 pos, float volume = kDefaultVolume) { PlayEffect(explosionClips, pos, volume); }

    void PlayRandom(const std::vector<Clip>& clips, float volume = 1,
                    std::optional<Vec2> position = std::nullopt);
    void PlaySound(const Clip& clip, float volume = 1, std::optional<Vec2> position = std::nullopt);
    /// The first source that is silent; if none is, the first of all, to be cut off.
    AudioSource& GetFreeSource() const;

    /// Starts the loop at the player's music volume, unless that is 0 or the music already plays.
    void PlayMusic();
    void StopMusic();

    void Awake() override;

private:
    void PlayEffect(const std::vector<Clip>& clips, Vec2 pos, float volume);
    Sequence ResetCounter(Clip clip, float delay);

    std::vector<AudioSource*> sources;
    /// For each clip, the plays whose length has not yet passed in game time.
    std::map<Clip, int> clipCounter;
    AudioSource* musicSource = nullptr;
};

}  // namespace skarnwall
