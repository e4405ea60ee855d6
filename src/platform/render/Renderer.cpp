#include "platform/render/Renderer.h"

#include "platform/animation/Skeleton.h"
#include "platform/render/Camera.h"
#include "platform/render/Cutaway.h"
#include "platform/render/Drawables.h"
#include "platform/render/Hash.h"
#include "platform/render/MeshPainter.h"
#include "platform/render/ParticlePainter.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Projector.h"
#include "platform/render/ScreenPainter.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/SmoothTarget.h"
#include "platform/render/Window.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/InterfaceRenderer.h"
#include "platform/ui/Layout.h"

#include <GLES3/gl3.h>

namespace platform {
namespace {

// A model is drawn this many times as large each way, and shrunk.
constexpr int kModelOversampling = 2;
// A camera's working picture is let go when it has drawn nothing for this long; its finished one stays.
constexpr int kFramesToKeepWorkingPicture = 60;
// Point lights are chosen around the point this far ahead of a camera that has no focus.
constexpr float kUsualSubjectDistance = 8;
// The spot under a character, as a share of the height of its bounds.
constexpr float kContactShadowShare = 0.4f;

// Leaving out less of the picture than this share of it saves nothing.
constexpr float kLeastHiddenShare = 0.1f;

// The part of the picture that the interface will cover, if that is worth leaving out.
Viewport hiddenPart(const Layout& screen, Viewport picture) {
    const Rect covered = InterfaceRenderer::coveredArea(screen);
    const Viewport part{int(covered.x), picture.height - int(covered.max().y), int(covered.width), int(covered.height)};
    return float(part.width * part.height) > kLeastHiddenShare * float(picture.width * picture.height) ? part
                                                                                                       : Viewport{};
}

// Each of the four bytes of a pixel halfway between those of two others, rounded up: the sum of two bytes is twice
// the bits that they share and once the others.
constexpr std::uint32_t halfway(std::uint32_t a, std::uint32_t b) {
    return (a | b) - (((a ^ b) & 0xfefefefeu) >> 1);
}

// The first row is the top one.
std::vector<Color32> readPixels(int width, int height) {
    std::vector<Color32> pixels(std::size_t(width) * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&pixels[y * width], &pixels[y * width] + width, &pixels[(height - 1 - y) * width]);
    return pixels;
}

// The box together with the shadow that it throws at its own foot.
Bounds withShadow(Bounds box, Vec3 sunDirection) {
    const Vec3 cast = sunDirection * box.size().y / std::max(-sunDirection.y, 0.3f);
    if (!box.empty())
        box.include(Bounds{box.min + cast, box.max + cast});
    return box;
}

bool seesAboveHorizon(const View& view) {
    const float top = std::tan(glm::radians(view.lens.fieldOfView) / 2) * (1 - view.lens.shift.y);
    return (view.rotation * Vec3(0, top, 1)).y > 0;
}

// Where a box shows on the screen, in clip space, and how far from the eye its centre is.
struct Cover {
    Vec2 low{kFarAway}, high{-kFarAway};
    float depth = 0;
    bool overlaps(const Cover& other) const {
        return glm::all(glm::lessThan(low, other.high)) && glm::all(glm::lessThan(other.low, high));
    }
};

Cover coverOf(const Bounds& box, const Mat4& worldToClip) {
    Cover cover{.depth = (worldToClip * Vec4(box.center(), 1)).w};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = worldToClip * Vec4(box.corner(corner), 1);
        // Reaching behind the eye, it covers all that is seen.
        if (clip.w <= 0)
            return {Vec2(-kFarAway), Vec2(kFarAway), cover.depth};
        cover.low = glm::min(cover.low, Vec2(clip) / clip.w);
        cover.high = glm::max(cover.high, Vec2(clip) / clip.w);
    }
    return cover;
}

// Leaves out the characters whose centres are nearer to the eye than the front of the focus, and who cover some of it.
void clearSightOf(const GameObject& focus, std::vector<DrawItem>& items, const Mat4& worldToClip) {
    const auto isFocus = [&focus](const DrawItem& item) {
        const GameObject& body = item.skeleton->object();
        return &body == &focus || body.isInside(focus);
    };
    const auto subject =
        std::ranges::find_if(items, [&](const DrawItem& item) { return item.skeleton && isFocus(item); });
    if (subject == items.end())
        return;
    const Cover seen = coverOf(subject->bounds, worldToClip);
    const Vec3 size = subject->bounds.size();
    const float front = seen.depth - std::max(size.x, size.z) / 2;
    std::erase_if(items, [&](const DrawItem& item) {
        if (!item.skeleton || isFocus(item))
            return false;
        const Cover cover = coverOf(item.bounds, worldToClip);
        return cover.depth < front && cover.overlaps(seen);
    });
}

const Projector* workingProjector() {
    for (const Projector* projector : Projector::all())
        if (projector->_ShadowTex)
            return projector;
    return nullptr;
}

} // namespace

struct Renderer::Parts {
    struct UploadedTexture {
        UploadedTexture(int width, int height) : texture(width, height, gl::Texture::rgba) {}

        gl::Texture texture;
        int revision = 0;
    };

    // What a camera with a target draws into, before and after smoothing.
    struct CameraTarget {
        explicit CameraTarget(const RenderTexture& size)
            : smooth(size.width, size.height, gl::Texture::rgba, gl::Framebuffer::flat) {}

        // Made when the camera draws, and let go when it has stopped.
        std::optional<SmoothTarget> rough;
        gl::Framebuffer smooth;
        std::size_t signature = 0;
        int lastDrawn = 0;
    };

    const gl::Texture& upload(const TexturePtr& texture);
    std::size_t signatureOf(const Camera& camera);
    void drawToTarget(Camera& camera);
    void drawCamera(Camera& camera, const SmoothTarget& target);
    void drawWorld(const Camera& camera, const SmoothTarget& target);
    void showDrawnFrame();

    Window* window = nullptr;
    // A frame drawn in software is shown while the next one is on its way.
    bool framePending = false;

    Drawables drawables;
    Cutaway cutaway;
    MeshPainter meshes;
    ScreenPainter screen;
    ParticlePainter particles;
    std::optional<InterfaceRenderer> interface;
    std::optional<ShadowMap> shadows;
    std::optional<SmoothTarget> roughScreen;
    std::optional<gl::Framebuffer> largeModel;
    // Kept, so that shrinking a picture of a model neither asks for memory nor clears it.
    std::vector<std::uint32_t> largePixels;
    std::vector<std::uint32_t> shrunkPixels;
    GpuCache<Texture, UploadedTexture> textures;
    GpuCache<RenderTexture, CameraTarget> targets;
    int frame = 0;
};

const gl::Texture& Renderer::Parts::upload(const TexturePtr& texture) {
    UploadedTexture& uploaded = textures.get(texture, texture->width(), texture->height());
    if (std::exchange(uploaded.revision, texture->revision()) != texture->revision())
        uploaded.texture.update({0, 0, texture->width(), texture->height()}, texture->pixels().data());
    return uploaded.texture;
}

std::size_t Renderer::Parts::signatureOf(const Camera& camera) {
    const View view = camera.view();
    const float pixel = 2 * view.lens.orthographicSize / float(camera.target->height);
    std::size_t signature = hashBytes(0, glm::round(view.position / pixel), view.rotation, pixel);
    for (const DrawItem& item : drawables.moving(camera.layers, [](const Bounds&) { return true; }))
        signature = hashBytes(signature, item.mesh, item.matrix, item.material.tint);
    return signature;
}

void Renderer::Parts::drawToTarget(Camera& camera) {
    CameraTarget& target = targets.get(camera.target, *camera.target);
    if (camera.drawsOnChangeOnly) {
        const std::size_t signature = signatureOf(camera);
        if (std::exchange(target.signature, signature) == signature)
            return;
    }
    if (!target.rough)
        target.rough.emplace(camera.target->width, camera.target->height);
    target.lastDrawn = frame;
    drawCamera(camera, *target.rough);
    target.rough->resolve(target.smooth.id(), screen);
}

void Renderer::Parts::drawCamera(Camera& camera, const SmoothTarget& target) {
    const gl::TargetScope scope;
    for (CameraObserver* observer : CameraObserver::all())
        observer->onBeforeRender(camera);
    drawWorld(camera, target);
    for (CameraObserver* observer : CameraObserver::all())
        observer->onAfterRender(camera);
}

void Renderer::Parts::drawWorld(const Camera& camera, const SmoothTarget& target) {
    const View view = camera.view();
    const float aspect = target.area().aspect();
    const Vec3 subject =
        camera.focus ? camera.focus->position() : view.position + view.rotation * kForward * kUsualSubjectDistance;
    MeshPainter::Scene scene{view.eye(), view.worldToClip(aspect), Lighting::ofWorld(view, subject), target.area()};
    const Lighting& light = scene.lighting;
    const Frustum frustum(scene.worldToClip);

    std::vector<DrawItem> items = drawables.moving(camera.layers, [&](const Bounds& box) {
        return frustum.touches(light.sunCastsShadows ? withShadow(box, light.sunDirection) : box);
    });
    std::erase_if(items, [&](const DrawItem& item) {
        return item.skeleton && glm::distance(item.bounds.center(), view.position) > camera.characterDistance;
    });
    if (camera.clearsSightOfFocus && camera.focus)
        clearSightOf(*camera.focus, items, view.worldToClip(aspect));
    if (light.sunCastsShadows && !camera.target) {
        if (!shadows)
            shadows.emplace();
        shadows->update(view, aspect, light.sunDirection, camera.layers, drawables.batches(), items);
        scene.shadows = &*shadows;
    }
    std::erase_if(items, [&frustum](const DrawItem& item) { return !frustum.touches(item.bounds); });
    std::ranges::copy(drawables.batches().collect(frustum, camera.layers), std::back_inserter(items));

    if (!camera.target) {
        cutaway.update(view.position, camera.focus, drawables.batches());
        scene.cutaway = &cutaway;
    }
    if ((scene.projector = workingProjector()))
        scene.projectedMask = &upload(scene.projector->_ShadowTex);

    for (const DrawItem& item : items)
        if (item.skeleton && item.castShadows)
            particles.addContactShadow(item.matrix[3], item.bounds.size().y * kContactShadowShare);

    std::erase_if(items, [&](const DrawItem& item) { return target.hides(item.bounds, scene.worldToClip); });
    target.begin(camera.background.value_or(Color{light.horizon.r, light.horizon.g, light.horizon.b}));
    meshes.draw(scene, std::move(items), [&] {
        if (!camera.background && seesAboveHorizon(view))
            screen.drawSky(scene.worldToClip, view.position, light);
    });
    for (const ParticleSystem* system : drawables.particleSystems(frustum, camera.layers))
        particles.add(*system, system->object().worldMatrix(), view.rotation);
    particles.draw(scene.worldToClip);
    // The pictures of models drawn before the world are read while the rasteriser finishes it.
    if (!camera.target && interface)
        interface->showModels();
    // The picture is about to be filtered, which waits until the map has been read.
    if (scene.shadows)
        shadows->wipeMoving();
}

void Renderer::Parts::showDrawnFrame() {
    if (!std::exchange(framePending, false))
        return;
    // As a window's swap does in software, so that a surface that no display shows takes as long.
    if (gl::inSoftware())
        glFinish();
    window->present();
}

Renderer::Renderer(Window& window) : window_(window), parts_(std::make_unique<Parts>()) {
    parts_->window = &window;
}

Renderer::~Renderer() = default;

void Renderer::drawFrame() {
    Parts& parts = *parts_;
    gl::statistics() = {};
    glDisable(GL_SCISSOR_TEST);
    releaseUnused();

    for (Camera* camera : Camera::all())
        if (camera->target)
            parts.drawToTarget(*camera);

    if (!parts.interface)
        parts.interface.emplace(*this);
    // In software the rasteriser draws them while the game's thread sends the world.
    parts.interface->drawModels();

    const Layout screen = Layout::ofScreen();
    const Viewport area{0, 0, window_.width(), window_.height()};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, area.width, area.height);
    if (Camera* camera = Camera::onScreen()) {
        std::optional<SmoothTarget>& rough = parts.roughScreen;
        if (!rough || rough->area() != area) {
            parts.showDrawnFrame();
            rough.emplace(area.width, area.height, true);
        }
        // So that this frame's world need not wait for the last one's picture to be filtered.
        rough->turn();
        rough->setHidden(hiddenPart(screen, area));
        parts.drawCamera(*camera, *rough);
        // The last frame waits for this one's world to be under way, and its own window.
        parts.showDrawnFrame();
        // Filtered while the interface is painted, as the filter reads nothing that the painting sends.
        rough->resolve(0, parts.screen);
        parts.interface->prepare(screen);
    } else {
        parts.showDrawnFrame();
        parts.interface->prepare(screen);
        gl::clear(Color::hex(0x000000));
    }
    parts.interface->draw();
    parts.framePending = true;
    if (gl::inSoftware())
        glFlush();
    else
        parts.showDrawnFrame();
}

void Renderer::releaseUnused() {
    Parts& parts = *parts_;
    ++parts.frame;
    parts.textures.dropDead();
    parts.targets.dropDead();
    parts.targets.forEach([&parts](auto& target) {
        if (parts.frame - target.lastDrawn > kFramesToKeepWorkingPicture)
            target.rough.reset();
    });
    parts.drawables.update();
}

void Renderer::finish() {
    glFinish();
}

gl::Statistics Renderer::statistics() const {
    return gl::statistics();
}

Texture Renderer::capture() {
    Texture picture(window_.width(), window_.height());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::vector<Color32> pixels = readPixels(picture.width(), picture.height());
    for (Color32& pixel : pixels)
        pixel.a = 255;
    picture.setPixels(std::move(pixels));
    return picture;
}

void Renderer::drawModel(const GameObject& root, const Mat4& placement, const View& view, gl::Framebuffer& target) {
    const gl::TargetScope scope;
    const Viewport area = target.area();
    const glm::ivec2 size = largeModelSize(area);
    std::optional<gl::Framebuffer>& large = parts_->largeModel;
    if (!large || large->area() != Viewport{0, 0, size.x, size.y})
        large.emplace(size.x, size.y);

    drawModelLarge(root, placement, view, *large);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, large->id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.id());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, area.width, area.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

glm::ivec2 Renderer::largeModelSize(Viewport area) {
    return glm::ivec2(area.width, area.height) * kModelOversampling;
}

void Renderer::drawModelLarge(const GameObject& root, const Mat4& placement, const View& view, gl::Framebuffer& large) {
    const gl::TargetScope scope;
    large.bind();
    gl::clear({0, 0, 0, 0});
    parts_->meshes.draw({view.eye(), view.worldToClip(large.area().aspect()), Lighting::ofStudio(view)},
                        parts_->drawables.model(root, placement));
}

// Each pixel is the mean of the two by two large pixels that it covers, halved across and then up and rounded each
// time, as the rasteriser's filtered copy at half the size has it.
void Renderer::shrinkModel(const gl::Framebuffer& large, gl::Texture& target, Viewport part) {
    static_assert(kModelOversampling == 2, "a pixel is the mean of two by two large ones");
    static_assert(sizeof(Color32) == sizeof(std::uint32_t));
    const gl::TargetScope scope;
    const Viewport from = large.area();
    std::vector<std::uint32_t>& pixels = parts_->largePixels;
    std::vector<std::uint32_t>& shrunk = parts_->shrunkPixels;
    pixels.resize(std::size_t(from.width) * from.height);
    shrunk.resize(std::size_t(part.width) * part.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, large.id());
    glReadPixels(0, 0, from.width, from.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (int y = 0; y < part.height; ++y) {
        const std::uint32_t* low = &pixels[std::size_t(2 * y) * from.width];
        const std::uint32_t* high = low + from.width;
        std::uint32_t* row = &shrunk[std::size_t(y) * part.width];
        for (int x = 0; x < part.width; ++x)
            row[x] = halfway(halfway(low[2 * x], low[2 * x + 1]), halfway(high[2 * x], high[2 * x + 1]));
    }
    target.update(part, shrunk.data());
}

Texture Renderer::photograph(const GameObject& root, const Mat4& placement, const View& view, int width, int height) {
    const gl::TargetScope scope;
    gl::Framebuffer target(width, height);
    drawModel(root, placement, view, target);
    target.bind();
    std::vector<Color32> pixels = readPixels(width, height);
    for (Color32& pixel : pixels)
        if (const float alpha = pixel.a; alpha > 0)
            pixel = Color32::from({pixel.r / alpha, pixel.g / alpha, pixel.b / alpha, alpha / 255});
    Texture picture(width, height);
    picture.setPixels(std::move(pixels));
    return picture;
}

std::size_t Renderer::appearance(const GameObject& root) {
    std::size_t hash = 0;
    for (const Piece& piece : piecesBelow(root, Mat4(1))) {
        hash = hashBytes(hash, piece.mesh.get(), piece.matrix, piece.material.tint, piece.material.unlit);
        if (piece.skeleton) {
            hash = hashBytes(hash, piece.skeleton->heaviness());
            for (const Mat4& bone : piece.skeleton->pose())
                hash = hashBytes(hash, bone);
        }
    }
    return hash;
}

void Renderer::drawParticles(const ParticleSystem& system, const Mat4& objectToClip) {
    ParticlePainter& painter = parts_->particles;
    painter.add(system, Mat4(1), kNoRotation);
    // Flattened, so that none flies out of the depth range.
    painter.draw(objectToClip * composeMatrix(kZero, kNoRotation, {1, 1, 0}));
}

const gl::Texture& Renderer::textureOf(const TexturePtr& texture) {
    return parts_->upload(texture);
}

const gl::Texture& Renderer::textureOf(const RenderTexturePtr& texture) {
    return parts_->targets.get(texture, *texture).smooth.texture();
}

} // namespace platform
