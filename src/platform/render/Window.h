#pragma once

#include <stdexcept>
#include <string>

struct SDL_Window;

namespace platform {

class Texture;

// There is no display, no OpenGL ES 3, or the driver refused something. The message is one line for the user.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A window, or a surface that no display shows, with a current OpenGL ES 3 context. There is one at a time, and it
// outlives everything that draws.
class Window {
public:
    struct Options {
        std::string title;
        int width = 1280;
        int height = 720;
        bool offScreen = false;
    };

    // Throws GraphicsError.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // In pixels.
    int width() const;
    int height() const;
    // Pixels to one unit of the system's pointer events.
    float pixelDensity() const;

    void setIcon(const Texture& icon);
    // Tells why the game stopped in a box on the display, for a player who has no terminal to read. With no display,
    // or off the screen, it does nothing.
    static void showFault(const std::string& title, const std::string& fault);
    // Shows the frame that was drawn.
    void present();

private:
    void open(const Options& options);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace platform
