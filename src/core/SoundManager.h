#pragma once

#include "core/Hub.h"
#include "platform/scene/GameObject.h"

namespace platform {
class AudioSource;
}

namespace game {

// The game's one audio player; reach it with `sounds()`. It plays the named sources at the volume of the preference
// "soundLevel", and the music at a quarter of that.
class SoundManager final : public Component {
public:
    static constexpr float kMusicShare = 0.25f;

    // How `playSound` plays.
    struct Manner {
        bool loop = false;
        // Stops the source last played in this manner.
        bool stopLast = false;
        // When this object has a source of its own, that one plays the clip.
        GameObject* sourceObject = nullptr;
        float pointStart = 0;
        bool fade = false;
    };

    // Each is the source on the scene object of that name.
    Ref<AudioSource> Audio_backgroundMusic_1;
    Ref<AudioSource> Audio_click_1;
    Ref<AudioSource> Audio_swipe_1;
    Ref<AudioSource> Audio_drop_1;
    Ref<AudioSource> Audio_complete_1;
    Ref<AudioSource> Audio_cheers_1;
    Ref<AudioSource> Audio_whoosh_1;

    void playClick();
    void playSwipe();
    void playDrop();
    void playComplete();
    void playCheers();
    void playWhoosh();
    void playSound(AudioSource* source, const Manner& manner);

    // Sets the music's volume for a sound level from 0 to 1.
    void setMusicLevel(float soundLevel);
    // Fades the music in, unless it is playing.
    void startMusicGame();

    static AudioSource* tryGet(const std::string& name_object);
    // Plays the source from silence up to the volume it has, or until another volume is set.
    static Routine FadeIn(Ref<AudioSource> source, float FadeTime);
    static Routine FadeOut(Ref<AudioSource> source, float FadeTime);

    void onCreate() override;
    void onStart() override;

private:
    void loadAllSounds();

    static Ref<SoundManager> _instance;

    Ref<AudioSource> audio;
};

} // namespace game
