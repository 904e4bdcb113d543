/*
 * Plays effects on sources made in `Awake`, and music on a source of its own that is added when
 * needed. An effect passes from `PlayEffect`, which applies the player's setting, through
 * `PlayRandom`, which picks a clip, to `PlaySound`, which limits repeats and takes a source.
 */
#include "core/audio_manager.h"

#include "core/play_controler.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace skarnwall {
namespace {

constexpr float kHalfPositional = 0.5f;

const SettingInfo& PlayerSettings() {
    return PlayControler::Instance()->systemData.setting;
}

}  // namespace

void AudioManager::Awake() {
    if (!Persist()) return;
    for (int i = 0; i < poolSize; ++i) {
        sources.push_back(&object().AddChild(fmt::format("EffectSource{}", i)).Add<AudioSource>());
    }
}

void AudioManager::PlayEffect(const std::vector<Clip>& clips, Vec2 pos, float volume) {
    const float setting = PlayerSettings().sound;
    // With the sound off nothing is started, so no source is taken and no count rises.
    if (setting != 0) PlayRandom(clips, setting * volume, pos);
}

void AudioManager::PlayRandom(const std::vector<Clip>& clips, float volume, std::optional<Vec2> position) {
    if (clips.empty()) return;
    // Not the rules' generator: the sound setting must not change a battle.
    PlaySound(clips[engine().effectsRandom.Range(0, static_cast<int>(clips.size()))], volume, position);
}

void AudioManager::PlaySound(const Clip& clip, float volume, std::optional<Vec2> position) {
    // At the limit of 6, a seventh play of the clip is dropped until one of the counts has run
    // out.
    if (!clip || clipCounter[clip] >= maxSameClip) return;
    AudioSource& source = GetFreeSource();
    if (position) source.object().SetPosition(*position);
    // Sources are reused, so the blend is set back to 0 for a sound without a place; otherwise it
    // would keep that of an earlier effect.
    source.spatialBlend = position ? kHalfPositional : 0;
    source.clip = clip;
    source.volume = volume;
    source.Play();
    ++clipCounter[clip];
    // The count falls by the clip's length, not by the source: a play that is cut off still counts
    // until its time has passed.
    StartSequence(ResetCounter(clip, clip->length()));
}

AudioSource& AudioManager::GetFreeSource() const {
    const auto silent = std::ranges::find_if_not(sources, &AudioSource::isPlaying);
    return silent != sources.end() ? **silent : *sources.front();
}

Sequence AudioManager::ResetCounter(Clip clip, float delay) {
    co_await Seconds(delay);
    int& playing = clipCounter[clip];
    playing = std::max(playing - 1, 0);
}

void AudioManager::PlayMusic() {
    if (PlayerSettings().music == 0 || musicSource) return;
    musicSource = &object().Add<AudioSource>();
    musicSource->clip = PlayControler::Instance()->musicClip;
    musicSource->loop = true;
    log::Debug("Music volume: {}", PlayerSettings().music);
    musicSource->volume = PlayerSettings().music;
    musicSource->Play();
}

void AudioManager::StopMusic() {
    // Music that is switched off was never started: the setting changes only outside battles.
    if (PlayerSettings().music == 0 || !musicSource) return;
    musicSource->Stop();
    // Clearing the pointer lets the next `PlayMusic` add a new source.
    object().Remove(*std::exchange(musicSource, nullptr));
}

}  // namespace skarnwall
