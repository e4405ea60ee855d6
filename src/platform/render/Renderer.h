#pragma once

#include "platform/render/Gl.h"
#include "platform/render/Texture.h"
#include "platform/render/View.h"

#include <memory>

namespace platform {

class GameObject;
class ParticleSystem;
class Window;

// Draws frames into a window: the cameras, then the interface. It keeps what it has put on the graphics card for as
// long as the meshes and textures live, and may outlive any number of engines.
class Renderer {
public:
    explicit Renderer(Window& window);
    ~Renderer();

    // Draws a frame and shows it on the window. In software the processor is both the graphics card and what feeds it,
    // so a frame is shown only once the next one's world is under way, and its pixels are drawn meanwhile.
    void drawFrame();
    // Frees what was kept for things that are gone, as each frame does first.
    void releaseUnused();
    // Waits until the graphics card has drawn everything.
    void finish();
    // Of the last frame, shadows and interface included.
    gl::Statistics statistics() const;

    // What the window holds, before it is presented; the first row is the top one.
    Texture capture();
    void savePng(const std::string& path) { capture().savePng(path); }

    // Draws `root` and the active objects below it under studio lights, with smooth edges on a clear background, over
    // all of `target`, in premultiplied colours. `placement` stands in for the world matrix of `root`, which may be
    // inactive or a template. It may be called in the middle of other drawing: see `gl::TargetScope`.
    void drawModel(const GameObject& root, const Mat4& placement, const View& view, gl::Framebuffer& target);
    // The same in two steps, so that several pictures can be drawn before any is read: in software the first one read
    // waits for all that has been drawn, and a picture shrunk by the rasteriser would wait again for each. The first
    // draws into `large`, of `largeModelSize`; the second shrinks that picture into a part of `target` by the
    // processor.
    static glm::ivec2 largeModelSize(Viewport area);
    void drawModelLarge(const GameObject& root, const Mat4& placement, const View& view, gl::Framebuffer& large);
    void shrinkModel(const gl::Framebuffer& large, gl::Texture& target, Viewport part);
    // The same, into memory: plain colours, the first row at the top.
    Texture photograph(const GameObject& root, const Mat4& placement, const View& view, int width, int height);
    // Changes whenever `drawModel` would draw something else from the same place, so that its picture can be kept.
    static std::size_t appearance(const GameObject& root);

    // Draws particles flat on the x-y plane of their object, into the current target, for the interface.
    void drawParticles(const ParticleSystem& system, const Mat4& objectToClip);

    const gl::Texture& textureOf(const TexturePtr& texture);
    const gl::Texture& textureOf(const RenderTexturePtr& texture);

private:
    struct Parts;

    Window& window_;
    std::unique_ptr<Parts> parts_;
};

} // namespace platform
