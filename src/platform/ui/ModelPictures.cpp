#include "platform/ui/ModelPictures.h"

#include "platform/render/Hash.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ModelView.h"

#include <GLES3/gl3.h>

namespace platform {
namespace {

constexpr int kFramesKept = 120;
constexpr int kRedrawsPerFrame = 5;

std::size_t signatureOf(const ModelView& model) {
    if (model.live)
        return ModelFraming::liveSignature(model);
    return hashBytes(Renderer::appearance(model.object()), model.object().localRotation(), model.fill, model.pitch,
                     model.frame.value_or(Bounds()));
}

} // namespace

const gl::Texture* ModelPictures::pictureOf(ModelView& model, int width, int height) {
    auto entry = std::ranges::find(entries_, &model, [](const Entry& each) { return each.model.get(); });
    if (entry == entries_.end()) {
        entry = entries_.emplace(entry);
        entry->model = model;
    }
    entry->framesUnused = 0;
    if (entry->due)
        return &entry->shown->texture();

    const std::size_t signature = signatureOf(model);
    const bool resized = !entry->shown || entry->shown->area() != Viewport{0, 0, width, height};
    const bool changed = entry->signature != signature || resized;
    if (changed && !resized && !entry->empty && (frame_ + changedCount_++) % framesPerTurn_ != 0)
        return &entry->shown->texture();
    entry->signature = signature;
    const bool wasEmpty = entry->empty;
    if (changed)
        entry->empty = drawnBounds(model.object()).empty();
    if (entry->empty)
        return nullptr;
    if (resized) {
        const gl::TargetScope scope;
        entry->drawn.emplace(width, height, gl::Texture::rgba, gl::Framebuffer::flat);
        entry->shown.emplace(width, height, gl::Texture::rgba, gl::Framebuffer::flat);
    }
    if (changed || (model.live && model.frame))
        entry->framing = ModelFraming::of(model, float(width) / float(height));
    // What has no picture yet is drawn at once, so that it shows from its first frame.
    if (resized || wasEmpty) {
        draw(*entry);
        show(*entry);
    } else {
        entry->due = changed || model.live;
    }
    return &entry->shown->texture();
}

void ModelPictures::draw(Entry& entry) const {
    renderer_.drawModel(entry.model->object(), entry.framing.placement(*entry.model), entry.framing.view, *entry.drawn);
}

// A plain copy is made by the processor, so the rasteriser does not count the copy as drawn by it.
void ModelPictures::show(Entry& entry) {
    const gl::TargetScope scope;
    const Viewport area = entry.shown->area();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, entry.drawn->id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, entry.shown->id());
    glBlitFramebuffer(0, 0, area.width, area.height, 0, 0, area.width, area.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void ModelPictures::finishFrame() {
    std::vector<Entry*> due;
    for (Entry& entry : entries_)
        if (std::exchange(entry.due, false) && entry.model)
            due.push_back(&entry);
    // All are drawn before any is copied, which waits for them.
    for (Entry* entry : due)
        draw(*entry);
    for (Entry* entry : due)
        show(*entry);
    ++frame_;
    framesPerTurn_ = 1 + std::max(std::exchange(changedCount_, 0) - 1, 0) / kRedrawsPerFrame;
    entries_.remove_if([](Entry& entry) { return !entry.model || ++entry.framesUnused > kFramesKept; });
}

} // namespace platform
