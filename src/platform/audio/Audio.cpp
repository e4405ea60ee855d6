/*
 * Plays clips through SDL_mixer: short ones from memory on one of sixteen channels, long ones
 * through its single music stream. AudioDevice opens and closes the mixer, and the sources share
 * its state through the globals below, where `deviceOpen` decides whether a source touches the
 * mixer. Loaded files are kept until the device closes. Each source also works out when its clip
 * ends, so `playing` answers from the clock and not from the mixer.
 */
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/scene/Time.h"
#include "platform/storage/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace platform {
namespace {

// That of the clips, which then load without being converted.
constexpr int kSampleRate = 32000;
constexpr int kFrameBytes = 2 * sizeof(std::int16_t);
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 16;

// A mixer channel, the source that last used it, and the stretch of samples that it plays.
struct Voice {
    Ref<AudioSource> source;
    Mix_Chunk samples{};
};

bool deviceOpen = false;
// A channel plays straight from its entry's `samples`, which points into a buffer of
// `loadedClips`, so neither may move or be freed while it sounds.
std::array<Voice, kChannels> voices;
std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> loadedClips;
// The mixer plays one streamed clip at a time, apart from the channels.
Ref<AudioSource> musicSource;
std::map<std::string, std::unique_ptr<Mix_Music, void (*)(Mix_Music*)>> openedStreams;

[[noreturn]] void failToLoad(const std::string& clip) {
    throw FileError(format("cannot read {}: {}", Files::assetPath(clip), SDL_GetError()));
}

// Uses SDL without the mixer, so lengths are known even with no device, and keeps each result.
// 128000 bytes of 16-bit stereo at 32000 Hz give 128000 * 8 / (16 * 2 * 32000) = 1 second.
double clipSeconds(const std::string& clip) {
    static std::map<std::string, double> known;
    if (!known.contains(clip)) {
        SDL_AudioSpec layout;
        Uint8* samples = nullptr;
        Uint32 bytes = 0;
        if (!SDL_LoadWAV(Files::assetPath(clip).c_str(), &layout, &samples, &bytes))
            failToLoad(clip);
        SDL_FreeWAV(samples);
        known[clip] = bytes * 8.0 / (SDL_AUDIO_BITSIZE(layout.format) * layout.channels * layout.freq);
    }
    return known[clip];
}

// Needs the device open, as the mixer converts the samples to the device's format on loading.
const Mix_Chunk& loadClip(const std::string& clip) {
    if (!loadedClips.contains(clip)) {
        Mix_Chunk* samples = Mix_LoadWAV(Files::assetPath(clip).c_str());
        if (!samples)
            failToLoad(clip);
        loadedClips.try_emplace(clip, samples, Mix_FreeChunk);
    }
    return *loadedClips.at(clip);
}

Mix_Music& openStream(const std::string& clip) {
    if (!openedStreams.contains(clip)) {
        Mix_Music* music = Mix_LoadMUS(Files::assetPath(clip).c_str());
        if (!music)
            failToLoad(clip);
        openedStreams.try_emplace(clip, music, Mix_FreeMusic);
    }
    return *openedStreams.at(clip);
}

bool playsMusic(const AudioSource& source) {
    return deviceOpen && musicSource.get() == &source;
}

// The channel that this source last played on, or -1.
int channelOf(const AudioSource& source) {
    // A finished sound keeps its entry until the channel is used again, so a match does not mean
    // that it still sounds.
    for (int channel = 0; deviceOpen && channel < kChannels; ++channel)
        if (voices[channel].source.get() == &source)
            return channel;
    return -1;
}

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card, ALSA writes a line to standard error for each thing that it tries. The library stays loaded,
// so that it keeps the handler.
void silenceAlsa() {
    static void* const library = SDL_LoadObject("libasound.so.2");
    if (void* setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(decltype(&ignoreAlsaError))>(setHandler)(ignoreAlsaError);
}

} // namespace

AudioDevice::AudioDevice() {
    // Comes first, since starting SDL's audio already makes ALSA look for cards.
    silenceAlsa();
    // The last 0 allows no change of format, so SDL converts for the hardware and the byte offsets
    // in `play` hold.
    deviceOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
    if (deviceOpen)
        Mix_AllocateChannels(kChannels);
    else
        logInfo(format("No sound device, playing silently: {}", SDL_GetError()));
}

AudioDevice::~AudioDevice() {
    // With the flag down first, sources stopped later leave the closed mixer alone. Halting comes
    // before freeing, as the channels read from the loaded clips, and freeing comes before closing
    // the mixer.
    if (std::exchange(deviceOpen, false)) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        musicSource = nullptr;
        loadedClips.clear();
        openedStreams.clear();
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::isOpen() const {
    return deviceOpen;
}

void AudioDevice::setPaused(bool paused) {
    if (deviceOpen) {
        (paused ? Mix_Pause : Mix_Resume)(-1);
        (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
    }
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (const int channel = channelOf(*this); channel >= 0)
        Mix_Volume(channel, mixerVolume(volume_));
    if (playsMusic(*this))
        Mix_VolumeMusic(mixerVolume(volume_));
}

void AudioSource::play() {
    // Gives up the channel it last used, so that a source never holds two.
    stop();
    if (clip.empty() || !running())
        return;
    // Set before the device is looked at, so `playing` gives the same answer with no device or no
    // free channel.
    endTime_ = loop ? HUGE_VAL : Time::now() + clipSeconds(clip) - startTime;

    if (stream) {
        if (!deviceOpen)
            return;
        Mix_Music& music = openStream(clip);
        musicSource = this;
        Mix_VolumeMusic(mixerVolume(volume_));
        // Used for its start position; the fade lasts 0 ms. Here 1 means once, while
        // Mix_PlayChannel counts the extra repeats and takes 0.
        if (Mix_FadeInMusicPos(&music, loop ? -1 : 1, 0, std::max(0.0f, startTime)) != 0)
            musicSource = nullptr;
        return;
    }
    const int channel = deviceOpen ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0)
        return;
    const Mix_Chunk& whole = loadClip(clip);
    // Casting before multiplying keeps the offset on a whole frame: 0.5 s gives 16000 frames of 4
    // bytes, or 64000.
    const auto skipped = static_cast<Uint32>(std::max(0.0f, startTime) * kSampleRate) * kFrameBytes;
    // Past this check the unsigned length below cannot wrap round.
    if (skipped >= whole.alen)
        return;
    // The stretch borrows the clip's memory, and its leading 0 tells the mixer not to free it. A
    // loop repeats from `startTime`, not from the clip's beginning.
    voices[channel] = {this, {0, whole.abuf + skipped, whole.alen - skipped, MIX_MAX_VOLUME}};
    Mix_Volume(channel, mixerVolume(volume_));
    Mix_PlayChannel(channel, &voices[channel].samples, loop ? -1 : 0);
}

void AudioSource::stop() {
    endTime_ = 0;
    if (playsMusic(*this)) {
        Mix_HaltMusic();
        musicSource = nullptr;
    }
    if (const int channel = channelOf(*this); channel >= 0) {
        Mix_HaltChannel(channel);
        voices[channel].source = nullptr;
    }
}

bool AudioSource::playing() const {
    return Time::now() < endTime_;
}

void AudioSource::onStart() {
    if (!clip.empty() && !Files::exists(Files::assetPath(clip)))
        throw FileError(format("cannot read {}: there is no such file", Files::assetPath(clip)));
}

void AudioSource::onEnable() {
    if (playWhenActive)
        play();
}

void AudioSource::onDisable() {
    stop();
}

} // namespace platform
