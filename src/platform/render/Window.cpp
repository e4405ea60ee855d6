#include "platform/render/Window.h"

#include "platform/base/Text.h"
#include "platform/render/Texture.h"

#include <SDL.h>

#include <cctype>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few tables for good. Once it is unloaded nothing points at them, and they pass for leaks.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace platform {
namespace {

constexpr int kSmallestWidth = 640;
constexpr int kSmallestHeight = 360;

[[noreturn]] void fail(std::string_view what) {
    throw GraphicsError(format("{} ({})", what, SDL_GetError()));
}

// Without a display SDL falls back to a driver that shows nothing, unless it was the one asked for.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

// Where there can be no Wayland session, its library prints an error of its own when SDL tries it.
void skipAbsentWayland() {
    if (SDL_GetPlatform() == std::string_view("Linux") && !SDL_getenv("XDG_RUNTIME_DIR") &&
        !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
}

glm::ivec2 drawableSize(SDL_Window* window) {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

} // namespace

Window::Window(const Options& options) {
    if (options.offScreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        skipAbsentWayland();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("There is no display to open a window on");
    try {
        open(options);
    } catch (...) {
        close();
        throw;
    }
}

Window::~Window() {
    close();
}

void Window::open(const Options& options) {
    if (fellBackToNoDisplay())
        throw GraphicsError("There is no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_)
        fail("OpenGL ES 3.0 is not available");
    if (!options.offScreen) {
        SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
        SDL_GL_SetSwapInterval(1);
    }
}

void Window::close() {
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::width() const {
    return drawableSize(window_).x;
}

int Window::height() const {
    return drawableSize(window_).y;
}

float Window::pixelDensity() const {
    int units = 1;
    SDL_GetWindowSize(window_, &units, nullptr);
    return float(width()) / float(units);
}

void Window::showFault(const std::string& title, const std::string& fault) {
    skipAbsentWayland();
    // The box is all that is left, so a request to stop ends the program rather than waiting for the player.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy") {
        // A sentence of its own, where the log's line began in the middle of one.
        std::string sentence = fault;
        if (!sentence.empty())
            sentence.front() = char(std::toupper(static_cast<unsigned char>(sentence.front())));
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), sentence.c_str(), nullptr);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setIcon(const Texture& icon) {
    std::vector<Color32> pixels = icon.pixels();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width(), icon.height(), 32,
                                                              icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

} // namespace platform
