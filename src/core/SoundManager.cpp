/*
 * Finds the named sources in the scene and plays them at the saved sound level, with the music at
 * a fixed share of it. One instance survives scene changes. The play methods all end in
 * `playSound`, which picks the source, sets its volume and starts it at once or through a fade
 * routine that runs frame by frame.
 */
#include "core/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Time.h"
#include "platform/storage/Preferences.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 2.5f;
// The share of full volume that a fade-in gains in its fade time.
constexpr float kFadeInPace = 0.2f;
constexpr float kNearlyFull = 0.95f;
constexpr float kNearlySilent = 0.06f;

float soundLevel() {
    return Preferences::getFloat("soundLevel");
}

} // namespace

Ref<SoundManager> SoundManager::_instance;

void SoundManager::onCreate() {
    // A later instance removes itself, so the first one and its state stay in use.
    if (_instance)
        return object().destroy();
    _instance = this;
    object().keepAcrossScenes();
}

void SoundManager::onStart() {
    loadAllSounds();
    // Has to follow the loading, since it does nothing while the music source is unset.
    setMusicLevel(soundLevel());
}

void SoundManager::loadAllSounds() {
    Audio_backgroundMusic_1 = tryGet("Audio_backgroundMusic_1");
    Audio_click_1 = tryGet("Audio_click_1");
    Audio_swipe_1 = tryGet("Audio_swipe_1");
    Audio_drop_1 = tryGet("Audio_drop_1");
    Audio_complete_1 = tryGet("Audio_complete_1");
    Audio_cheers_1 = tryGet("Audio_cheers_1");
    Audio_whoosh_1 = tryGet("Audio_whoosh_1");
    audio = object().get<AudioSource>();
}

AudioSource* SoundManager::tryGet(const std::string& name_object) {
    const GameObject* found = GameObject::find(name_object);
    // Null for a missing object; `playSound` then skips the sound.
    return found ? found->get<AudioSource>() : nullptr;
}

void SoundManager::playClick() {
    playSound(Audio_click_1, {});
}

void SoundManager::playSwipe() {
    playSound(Audio_swipe_1, {});
}

void SoundManager::playDrop() {
    playSound(Audio_drop_1, {});
}

void SoundManager::playComplete() {
    playSound(Audio_complete_1, {});
}

void SoundManager::playCheers() {
    playSound(Audio_cheers_1, {});
}

void SoundManager::playWhoosh() {
    playSound(Audio_whoosh_1, {});
}

void SoundManager::playSound(AudioSource* source, const Manner& manner) {
    // Happens even when there is no new source to play.
    if (manner.stopLast && audio)
        audio->stop();
    if (!source)
        return;
    // The object's own source takes over only the clip and the loop flag. Volume, start point and
    // fade are not applied, and it is not remembered for `stopLast`.
    if (AudioSource* speaker = manner.sourceObject ? manner.sourceObject->get<AudioSource>() : nullptr) {
        speaker->clip = source->clip;
        speaker->loop = manner.loop;
        return speaker->play();
    }

    if (manner.stopLast)
        audio = source;
    source->loop = manner.loop;
    source->startTime = manner.pointStart;
    // At a level of 0.8 a click plays at 0.8 and the music at 0.2. This must precede the fade,
    // which takes the volume set here as its goal.
    source->setVolume(soundLevel() * (source == Audio_backgroundMusic_1 ? kMusicShare : 1));
    if (manner.fade)
        startRoutine(FadeIn(source, kFadeSeconds));
    else
        source->play();
}

void SoundManager::setMusicLevel(float soundLevel) {
    if (Audio_backgroundMusic_1)
        Audio_backgroundMusic_1->setVolume(soundLevel * kMusicShare);
}

void SoundManager::startMusicGame() {
    // Music that is already playing goes on without a restart.
    if (Audio_backgroundMusic_1 && !Audio_backgroundMusic_1->playing())
        playSound(Audio_backgroundMusic_1, {.loop = true, .stopLast = true, .fade = true});
}

Routine SoundManager::FadeIn(Ref<AudioSource> source, float FadeTime) {
    // The fade rises to the volume that the source was given, so that quiet music stays quiet.
    const float level = source->volume();
    source->setVolume(0);
    source->play();
    while (source->volume() < kNearlyFull * level) {
        // The step does not depend on the goal: over 2.5 seconds the volume gains 0.2, so music
        // bound for 0.25 needs about 3 seconds to pass 0.2375.
        source->setVolume(source->volume() + kFadeInPace * Time::kFrameSeconds / FadeTime);
        const float faded = source->volume();
        co_await nextFrame();
        // A volume set meanwhile, as by the sound slider, is the one that holds.
        if (source->volume() != faded)
            co_return;
    }
    source->setVolume(level);
}

Routine SoundManager::FadeOut(Ref<AudioSource> source, float FadeTime) {
    const float startVolume = source->volume();
    while (source->volume() > kNearlySilent) {
        source->setVolume(source->volume() - startVolume * Time::kFrameSeconds / FadeTime);
        co_await nextFrame();
    }
    source->stop();
    // Restored after the stop, so that the source is not left nearly silent.
    source->setVolume(startVolume);
}

} // namespace game
