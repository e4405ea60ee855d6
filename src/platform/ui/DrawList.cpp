/*
 * Gathers a frame's quads into batches and draws them with OpenGL ES. `add` clips the bounds and
 * lets `batchFor` choose a batch that keeps the visible order, while `addCall` puts a function of
 * the caller's between batches. `draw` uploads all quads as one geometry, walks the batches in the
 * same order with a running index offset, and empties the list.
 */
#include "platform/ui/DrawList.h"

#include <GLES3/gl3.h>

namespace platform {
namespace {

constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

// Turns pixels with y down into clip space with y up: in a 200 by 100 target, pixel (50, 25)
// becomes (-0.5, 0.5).
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 mask;
layout(location = 3) in vec2 picture;
uniform vec2 targetSize;
out vec4 tint;
out vec2 maskAt;
out vec2 pictureAt;
void main() {
    tint = color;
    maskAt = mask;
    pictureAt = picture;
    gl_Position = vec4((position / targetSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D masks;
uniform sampler2D picture;
in vec4 tint;
in vec2 maskAt;
in vec2 pictureAt;
out vec4 result;
void main() {
    result = tint;
#ifdef MASK
    result *= texture(masks, maskAt).r;
#endif
#ifdef PICTURE
    result *= texture(picture, pictureAt);
#endif
})";

// Scissor boxes count from the bottom: in a target 100 high, a clip from y 10 to 30 starts at 70.
// Corners are rounded rather than sizes, so adjoining clips share an edge. A negative size would
// be a GL error, hence the floor of 0.
void clipTo(Rect clip, Vec2 targetSize) {
    const glm::ivec2 min(glm::round(clip.min()));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip.max())) - min, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, int(targetSize.y) - min.y - size.y, size.x, size.y);
}

void drawFlat(bool opaque) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    (opaque ? glDisable : glEnable)(GL_BLEND);
    // Colours are premultiplied, so the source is added whole; multiplying by its alpha again
    // would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace

DrawList::DrawList()
    : geometry_(sizeof(Corner), {{2, gl::Attribute::floats, offsetof(Corner, position)},
                                 {4, gl::Attribute::unitBytes, offsetof(Corner, color)},
                                 {2, gl::Attribute::floats, offsetof(Corner, mask)},
                                 {2, gl::Attribute::floats, offsetof(Corner, picture)}}) {}

void DrawList::add(const Kind& kind, Rect bounds, std::span<const Quad> quads) {
    bounds = bounds.intersection(kind.clip);
    if (quads.empty() || bounds.empty())
        return;
    Batch& batch = batchFor(kind, bounds);
    batch.covered.push_back(bounds);
    batch.quads.insert(batch.quads.end(), quads.begin(), quads.end());
}

void DrawList::addCall(Rect clip, std::function<void()> call) {
    // A call counts as covering its whole clip, so later quads that overlap it cannot join a batch
    // beneath it.
    batches_.push_back({.kind = {.clip = clip}, .covered = {clip}, .call = std::move(call)});
}

// Walks back from the newest batch and keeps the earliest match, stopping at the first batch that
// has something under `bounds`. That batch may itself be the match, as the new quads go after its
// own. The reference lasts only until `batches_` next grows.
DrawList::Batch& DrawList::batchFor(const Kind& kind, Rect bounds) {
    Batch* earliest = nullptr;
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
        if (batch->kind == kind && !batch->call)
            earliest = &*batch;
        if (std::ranges::any_of(batch->covered, [&](const Rect& other) { return other.overlaps(bounds); }))
            break;
    }
    return earliest ? *earliest : batches_.emplace_back(Batch{kind});
}

void DrawList::upload() {
    std::vector<Quad> quads;
    for (const Batch& batch : batches_)
        quads.insert(quads.end(), batch.quads.begin(), batch.quads.end());
    std::vector<std::uint32_t> indices;
    indices.reserve(quads.size() * kQuadIndices.size());
    // Quad 2 owns corners 8 to 11 and gets the indices 8, 9, 10, 8, 10, 11.
    for (std::uint32_t quad = 0; quad < quads.size(); ++quad)
        for (const std::uint32_t index : kQuadIndices)
            indices.push_back(quad * std::tuple_size_v<Quad> + index);
    geometry_.upload(quads, indices);
}

void DrawList::useProgram(const Kind& kind, Vec2 targetSize) {
    // Mask adds 1 and picture adds 2, so the four variants have slots 0 to 3. A variant is built
    // on first use and then kept.
    std::optional<gl::Program>& program = programs_[(kind.mask ? 1 : 0) + (kind.picture ? 2 : 0)];
    if (!program) {
        const std::string defines =
            std::string(kind.mask ? "#define MASK\n" : "") + (kind.picture ? "#define PICTURE\n" : "");
        program.emplace(kVertexShader, defines + std::string(kFragmentShader));
    }
    program->use();
    program->set("targetSize", targetSize);
    program->set("picture", 1);
    if (kind.picture)
        kind.picture->bind(1);
    if (kind.mask)
        kind.mask->bind(0);
}

void DrawList::draw(Vec2 targetSize) {
    if (batches_.empty())
        return;
    upload();
    int first = 0;
    for (const Batch& batch : batches_) {
        drawFlat(batch.kind.opaque);
        clipTo(batch.kind.clip, targetSize);
        if (batch.call) {
            // A call's batch has no quads, so `first` stays as it is. State that the call changes
            // is set again for the next batch by `drawFlat`, `clipTo` and `useProgram`.
            batch.call();
            continue;
        }
        const int count = int(batch.quads.size() * kQuadIndices.size());
        useProgram(batch.kind, targetSize);
        geometry_.draw(first, count);
        first += count;
    }
    // Left on, the scissor would also cut later clears and draws into this target.
    glDisable(GL_SCISSOR_TEST);
    clear();
}

} // namespace platform
