/*
 * Turns laid-out canvases into a list of draw calls. `prepare` lays out the world's signs against
 * the screen's layout, then walks first the signs and then the screen in drawing order; each
 * visible node gets a painter that works on the shared atlas and draw list. `draw` submits that
 * list, so it comes after `prepare`. Pictures of models go their own way through `models_`, and
 * reach the list when a node with a model is painted.
 */
#include "platform/ui/InterfaceRenderer.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/Painter.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextBlock.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform {
namespace {

// In canvas units.
constexpr float kSignReach = 200;
// The gap to the nearest picture at which a sign has its full strength. It fades as the gap closes
// and is gone when they touch.
constexpr float kSignRoom = 20;
constexpr float kShadowReach = 24;
constexpr float kThumbThickness = 4;
constexpr float kLeastThumbLength = 32;
constexpr float kCaretWidth = 2;

// The share of its visible distance at which a sign begins to fade.
constexpr float kSignFadeStart = 0.85f;
// A model's brightness under a light that is off.
constexpr float kUnlitBrightness = 0.84f;
constexpr int kCaretBlinkFrames = 32;

Rect areaOf(const LayoutNode& node) {
    return Rect::between({0, 0}, node.size);
}

// In pixels.
Rect opaqueArea(const LayoutNode& node) {
    // The share of its radius by which a round corner cuts into a rectangle, and the pixels that rounding may.
    constexpr float kCornerCut = 0.3f;
    constexpr float kSlack = 2;
    // A turned panel has no upright rectangle that its own bounds would describe, so it counts as
    // covering nothing.
    if (!node.image || node.image->sprite.kind != Sprite::Kind::panel || node.placement.turned())
        return {};
    const Sprite& sprite = node.image->sprite;
    // One alpha below 1 among the four is enough to let something show through.
    if (std::min({node.opacity, node.image->color.a, sprite.color.a, sprite.bottomColor.a}) < 1)
        return {};
    // The radius is in canvas units, hence the scale. A 200 by 100 pixel panel with a radius of 20
    // at scale 1 loses 6 on each side for its corners and 2 more for rounding, which leaves 184 by
    // 84.
    return node.bounds.grown(-sprite.radius * node.placement.scale.x * kCornerCut)
        .intersection(node.clip)
        .grown(-kSlack);
}

// In pixels: the gap between a sign at `point` and the nearest picture on the screen, negative when they overlap.
float roomAround(const Canvas& sign, Rect point, const Layout& screen) {
    // The sign is laid out in a scratch layout first, because its extent is known only after that.
    // `area` starts as the bare point and grows around whatever the sign draws.
    Layout trial;
    trial.add(sign, point);
    Rect area = point;
    for (const int index : trial.drawingOrder())
        area = Rect::between(glm::min(area.min(), trial[index].bounds.min()),
                             glm::max(area.max(), trial[index].bounds.max()));
    // Stays this large when the screen shows no picture, which gives the sign its full strength.
    float room = std::numeric_limits<float>::max();
    for (const int index : screen.drawingOrder()) {
        const LayoutNode& node = screen[index];
        if (!node.image || !node.image->sprite || node.opacity == 0 || !node.bounds.overlaps(node.clip))
            continue;
        // Per axis, the distance between the two rectangles, negative where they overlap. The
        // larger one counts, since being apart on one axis is enough: gaps of 30 and -10 give 30,
        // while -5 and -12 give -5, an overlap.
        const Vec2 gap = glm::max(node.bounds.min() - area.max(), area.min() - node.bounds.max());
        room = std::min(room, std::max(gap.x, gap.y));
    }
    return room;
}

// The signs that the camera sees, the farthest first.
Layout layOutSigns(const Layout& screen) {
    Layout layout;
    const Camera* camera = Camera::onScreen();
    if (!camera)
        return layout;
    std::vector<std::pair<float, const Canvas*>> signs;
    for (const Canvas* canvas : Canvas::all()) {
        const float distance = glm::distance(canvas->object().position(), camera->object().position());
        if (canvas->inWorld && distance < canvas->visibleDistance)
            signs.emplace_back(distance, canvas);
    }
    // A canvas that is added later lies over the earlier ones, so the nearest sign has to come
    // last. Signs at equal distance keep their order.
    std::ranges::stable_sort(signs, std::greater(), &decltype(signs)::value_type::first);
    for (const auto& [distance, canvas] : signs) {
        const std::optional<Vec2> point = camera->worldToScreen(canvas->object().position());
        // The point may lie somewhat outside the screen, since part of the sign can still reach
        // in.
        if (!point || !screenArea().grown(kSignReach * canvas->pixelsPerUnit()).contains(*point))
            continue;
        const Rect place{point->x, point->y, 0, 0};
        // With 2 pixels to a unit the full gap is 40 pixels: at 20 the sign has half its strength,
        // at 0 or below it has none.
        const float clear =
            glm::smoothstep(0.0f, kSignRoom * canvas->pixelsPerUnit(), roomAround(*canvas, place, screen));
        // The distance is below `visibleDistance` here, so the share is below 1. At 0.85 of it the
        // sign is still whole, at 0.925 it is half gone.
        const float near = 1 - glm::smoothstep(kSignFadeStart, 1.0f, distance / canvas->visibleDistance);
        layout.add(*canvas, place, clear * near);
    }
    return layout;
}

void paintSlider(Painter& painter, const LayoutNode& node) {
    const Slider& slider = *node.slider;
    // With a handle the track is a thin line centred in the node; without one the bar fills the
    // node's height.
    const float thickness = slider.handle ? slider.trackThickness : node.size.y;
    const Rect track{0, (node.size.y - thickness) / 2, node.size.x, thickness};
    // The handle stays within the track at both ends. On a track of 200 with a handle of 20, a
    // share of 0.5 puts its left edge at 90, and the fill ends under its middle at 100.
    const float handleLeft = (track.width - slider.handleSize) * slider.share();
    // A bar's fill is never too short for its round ends.
    const float filled =
        slider.handle ? handleLeft + slider.handleSize / 2 : std::max(track.width * slider.share(), thickness);
    painter.paint(slider.track, track);
    // Needed because the least length of a bar's fill would otherwise show some fill at zero.
    if (slider.share() > 0)
        painter.paint(slider.fill, {0, track.y, filled, thickness});
    painter.paint(slider.handle,
                  {handleLeft, (node.size.y - slider.handleSize) / 2, slider.handleSize, slider.handleSize});
}

void paintThumb(Painter& painter, const LayoutNode& window, const LayoutNode& content) {
    const int axis = int(window.list->axis);
    const float length = window.size[axis];
    const float range = content.size[axis] - length;
    // Content that fits has no thumb. This also keeps the division by `range` below from meeting
    // zero.
    if (range < 1)
        return;
    Vec2 size(kThumbThickness);
    // The thumb is to the window as the window is to the content: a window of 200 over 800 gives
    // 50. Over 2000 it would be 20, and the least length of 32 applies.
    size[axis] = std::max(length * length / content.size[axis], kLeastThumbLength);
    Vec2 corner = window.size - size;
    // `corner` starts at the far end on both axes, so the thumb hugs the far edge across the list.
    // Along the list it is scaled by how far the list has scrolled: 150 units of travel at offset
    // 300 of 600 give 75.
    corner[axis] *= window.list->offset() / range;
    painter.paint(window.list->thumb, Rect::between(corner, corner + size));
}

void paintCaret(Painter& painter, const LayoutNode& label, const InputField& field) {
    // Shown for 32 frames, then hidden for 32.
    if (Time::frameCount() / kCaretBlinkFrames % 2 != 0)
        return;
    // The node is the field's label, not the field, so the caret's place is in the label's own
    // units.
    const TextStyle& style = label.text->style;
    const float x = label.text->block().caretX(field.caret());
    painter.paint(Sprite::panel(style.color), {x, (label.size.y - style.size) / 2, kCaretWidth, style.size});
}

} // namespace

// Picks one panel and does not join several; the result is empty when no panel qualifies.
Rect InterfaceRenderer::coveredArea(const Layout& screen) {
    Rect largest;
    for (const int index : screen.drawingOrder())
        if (const Rect area = opaqueArea(screen[index]);
            !area.empty() && area.width * area.height > largest.width * largest.height)
            largest = area;
    return largest;
}

void InterfaceRenderer::drawModels() {
    models_.drawChanged();
}

void InterfaceRenderer::showModels() {
    models_.showChanged();
}

void InterfaceRenderer::prepare(const Layout& screen) {
    models_.showChanged();
    const Layout signs = layOutSigns(screen);
    const auto paintAll = [&] {
        paint(signs);
        paint(screen);
    };
    paintAll();
    // What is in the list was painted with the masks that are now dropped, so both are emptied
    // together and the same two layouts are painted once more.
    if (atlas_.overflowed()) {
        atlas_.clear();
        list_.clear();
        paintAll();
    }
}

void InterfaceRenderer::draw() {
    list_.draw(screenArea().size());
    models_.finishFrame();
}

void InterfaceRenderer::paint(const Layout& layout) {
    for (const int index : layout.drawingOrder()) {
        const LayoutNode& node = layout[index];
        const Vec2 scale = node.placement.scale;
        // An element just outside its clip may still cast a shadow into it, so its bounds are
        // widened before the test.
        const bool seen = node.bounds.grown(kShadowReach * scale.x).overlaps(node.clip);
        if (seen && node.opacity > 0 && scale.x > 0 && scale.y > 0)
            paint(layout, node);
    }
}

// The order of the steps is the order of the layers within one node: picture, slider, model, text,
// particles, then the marks of focus and scrolling.
void InterfaceRenderer::paint(const Layout& layout, const LayoutNode& node) {
    Painter painter(node, atlas_, list_);
    if (node.image)
        paintImage(painter, node);
    if (node.slider)
        paintSlider(painter, node);
    if (node.model)
        paintModel(painter, node);
    if (node.text)
        painter.paint(*node.text);
    if (node.particles && node.particles->playing())
        paintParticles(node);
    // The field and its label are separate nodes: the one gets the focus mark, the other the
    // caret.
    if (const InputField* field = InputField::focused()) {
        if (node.field == field)
            painter.paint(field->focusMark, areaOf(node));
        else if (node.text && node.text == field->label)
            paintCaret(painter, node, *field);
    }
    // The index comes from the node's address, so `node` must be an element of `layout` itself and
    // not a copy. A list's content is its first child, which directly follows it; a list without
    // children has no thumb.
    if (const int index = int(&node - &layout[0]); node.list && node.end > index + 1)
        paintThumb(painter, node, layout[index + 1]);
}

void InterfaceRenderer::paintImage(Painter& painter, const LayoutNode& node) {
    const Sprite& sprite = node.image->sprite;
    // A texture goes before a render texture. With neither, the picture stays at its default and
    // the sprite is painted without one.
    Painter::Picture picture;
    if (sprite.texture)
        picture = {&renderer_.textureOf(sprite.texture), false};
    else if (sprite.renderTexture)
        picture = {&renderer_.textureOf(sprite.renderTexture), true};
    painter.paint(sprite, areaOf(node), node.image->color, picture);
}

void InterfaceRenderer::paintModel(Painter& painter, const LayoutNode& node) {
    // The picture is asked for at the size that it takes up on the screen, in whole pixels.
    const Rect pixels = painter.pixelsOf(areaOf(node));
    if (pixels.empty())
        return;
    const std::optional<Painter::Picture> picture =
        models_.pictureOf(*node.model, int(pixels.width), int(pixels.height));
    // A view without a light is fully bright. An intensity of 0.5 gives 0.92, halfway between 0.84
    // and 1, and anything above 1 counts as 1.
    const float light = node.model->light ? std::clamp(node.model->light->intensity, 0.0f, 1.0f) : 1;
    const float brightness = glm::mix(kUnlitBrightness, 1.0f, light);
    if (picture)
        painter.paint(Sprite::panel({brightness, brightness, brightness}), areaOf(node), {}, *picture);
}

void InterfaceRenderer::paintParticles(const LayoutNode& node) {
    if (node.particles->particles().empty())
        return;
    // Pixels with y down become clip coordinates from -1 to 1 with y up. On a screen of 1920 by
    // 1080 a centre at (1440, 270) becomes (0.5, 0.5). The zero in the scale flattens the system's
    // depth.
    const Vec2 half = screenArea().size() / 2.0f;
    const Vec2 center = (node.bounds.center() - half) / half;
    const Mat4 toClip =
        glm::scale(glm::translate(Mat4(1), {center.x, -center.y, 0}), Vec3(node.placement.scale / half, 0));
    // The call holds plain pointers to this renderer and the particle system, so both must live
    // until the list is done with it.
    list_.addCall(node.clip, [this, system = node.particles, toClip] { renderer_.drawParticles(*system, toClip); });
}

} // namespace platform
