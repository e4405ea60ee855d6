/*
 * Plays clips through SDL_mixer's dummy driver, and with no device at all, counting engine frames
 * until a sound ends. Sources are set up through their public fields, and the mixer's own queries
 * then show which channel or music slot is in use, how loud it is and whether it is paused. The
 * engine has to be stepped for a sound to run its course or for a destroyed source to fall silent.
 */
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Files.h"
#include "support/CapturedLog.h"
#include "support/EngineTest.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {
namespace {

constexpr int kAllChannels = -1;

class AudioTest : public EngineTest {
protected:
    // The hint is global to the process, so it must not outlive the test.
    ~AudioTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    static AudioDevice openDevice(const char* driver) {
        // The override priority beats an SDL_AUDIODRIVER set in the environment. The hint has to
        // be in place before the device is opened by the return below.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        return {};
    }

    static AudioSource& sourceOf(std::string clip) {
        auto& source = GameObject::create("Sound").add<AudioSource>();
        source.clip = std::move(clip);
        return source;
    }

    int framesToEnd(AudioSource& source) {
        int frames = 0;
        // A result of 600 means the sound was still playing when the count gave up, which is what
        // the loop tests expect.
        for (source.play(); source.playing() && frames < 600; ++frames)
            engine.step();
        return frames;
    }

    CapturedLog log;
};

TEST_F(AudioTest, AClipLastsAsLongWithoutADeviceAsWithOne) {
    AudioSource& source = sourceOf("sounds/cheers.wav");
    int heard = 0;
    {
        // The block closes this device before the next one is opened.
        const AudioDevice device = openDevice("dummy");
        ASSERT_TRUE(device.isOpen());
        heard = framesToEnd(source);
        EXPECT_GT(heard, 30);
        EXPECT_LT(heard, 600);
    }
    const AudioDevice none = openDevice("no such driver");
    EXPECT_FALSE(none.isOpen());
    EXPECT_NEAR(framesToEnd(source), heard, 1);
    source.startTime = 0.5f;
    // Starting half a second in saves 30 frames at 60 a second; the check above makes sure the
    // clip is longer than that.
    EXPECT_NEAR(framesToEnd(source), heard - 30, 1);
}

TEST_F(AudioTest, ALoopHoldsOneChannelThatFollowsItsSource) {
    AudioDevice device = openDevice("dummy");
    AudioSource& source = sourceOf("sounds/click.wav");
    source.loop = true;
    source.play();
    // This plays the source a second time while it is still sounding, and yet only one channel may
    // be taken.
    EXPECT_EQ(framesToEnd(source), 600);
    EXPECT_EQ(Mix_Playing(kAllChannels), 1);

    source.setVolume(0.25f);
    // A volume of -1 only asks for the current value.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
    // The mixer marks a pause with the milliseconds since start-up, and so cannot mark one in the first.
    SDL_Delay(2);
    device.setPaused(true);
    EXPECT_EQ(Mix_Paused(kAllChannels), 1);
    device.setPaused(false);
    EXPECT_EQ(Mix_Paused(kAllChannels), 0);

    source.object().destroy();
    engine.step();
    EXPECT_EQ(Mix_Playing(kAllChannels), 0);
}

TEST_F(AudioTest, AStreamedLoopPlaysAsMusicThatFollowsItsSource) {
    AudioDevice device = openDevice("dummy");
    AudioSource& source = sourceOf("sounds/music.wav");
    source.stream = source.loop = true;
    source.startTime = 2;
    source.play();
    EXPECT_EQ(framesToEnd(source), 600);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // A streamed sound uses the mixer's single music slot and leaves the channels free.
    EXPECT_EQ(Mix_Playing(kAllChannels), 0);

    source.setVolume(0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    SDL_Delay(2);
    device.setPaused(true);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    device.setPaused(false);
    EXPECT_EQ(Mix_PausedMusic(), 0);

    source.object().destroy();
    engine.step();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(AudioTest, AMissingClipIsAnErrorBeforeItIsEverPlayed) {
    sourceOf("sounds/absent.wav");
    // The source was never played: the frame after it was made is enough to find the file missing.
    EXPECT_THROW(engine.step(), FileError);
}

} // namespace
} // namespace platform
