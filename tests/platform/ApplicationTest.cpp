/*
 * Queues two taps and a quit before the application starts, and checks that the two clicks on one
 * button fall in different frames.
 */
#include "platform/system/Application.h"

#include "platform/render/Window.h"
#include "platform/scene/Time.h"
#include "platform/ui/InterfaceFixture.h"
#include "support/EngineTest.h"

#include <SDL.h>

namespace platform {
namespace {

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, TapsThatArriveTogetherAreHandledAFrameApart) {
    // The last argument keeps a driver that the environment already names.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", false);
    Window window({.width = 320, .height = 240, .offScreen = true});
    Application application(window, engine);
    std::vector<std::int64_t> frames;
    addRect(addCanvas(), {500, 500}).add<Button>().onClick = [&frames] { frames.push_back(Time::frameCount()); };

    // The quit comes last, so that run() returns once both taps are through. SDL gives finger
    // positions as fractions of the window.
    for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP, SDL_FINGERDOWN, SDL_FINGERUP, SDL_QUIT}) {
        SDL_Event event{.tfinger = {.type = type, .x = 0.01f, .y = 0.01f}};
        SDL_PushEvent(&event);
    }
    application.run();

    ASSERT_EQ(frames.size(), 2u);
    EXPECT_LT(frames[0], frames[1]);
}

} // namespace
} // namespace platform
