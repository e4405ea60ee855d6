#pragma once

namespace platform {

// The sound output, open for as long as this lives. Without one, or where the machine has none, the game is silent.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const;
    // Holds every sound where it is, while the application is in the background.
    void setPaused(bool paused);
};

} // namespace platform
