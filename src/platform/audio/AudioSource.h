#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace platform {

// Plays one clip. It keeps time whether or not there is a sound device, so a silent game behaves the same.
class AudioSource final : public Component {
public:
    // A WAV file, relative to the assets folder.
    std::string clip;
    bool loop = false;
    // Plays whenever its object becomes active.
    bool playWhenActive = false;
    // Where in the clip `play` begins, in seconds.
    float startTime = 0;
    // Read from its file as it plays, rather than held whole: for long music. Only one such source plays at a time.
    bool stream = false;

    float volume() const { return volume_; }
    // From 0 to 1; a playing clip follows at once.
    void setVolume(float volume);

    // Starts again if it is already playing.
    void play();
    void stop();
    bool playing() const;

    // A missing clip throws FileError at launch, rather than in the middle of a game.
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    float volume_ = 1;
    double endTime_ = 0;
};

} // namespace platform
