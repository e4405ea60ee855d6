#include "platform/ui/ModelPictures.h"

#include "platform/render/Hash.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ModelView.h"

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

    const std::size_t signature = signatureOf(model);
    const bool resized = !entry->target || entry->target->area() != Viewport{0, 0, width, height};
    const bool changed = entry->signature != signature || resized;
    if (changed && !resized && !entry->empty && (frame_ + changedCount_++) % framesPerTurn_ != 0)
        return &entry->target->texture();
    entry->signature = signature;
    if (changed)
        entry->empty = drawnBounds(model.object()).empty();
    if (entry->empty)
        return nullptr;
    if (resized) {
        const gl::TargetScope scope;
        entry->target.emplace(width, height, gl::Texture::rgba, gl::Framebuffer::flat);
    }
    if (changed || (model.live && model.frame))
        entry->framing = ModelFraming::of(model, float(width) / float(height));
    if (changed || model.live)
        renderer_.drawModel(model.object(), entry->framing.placement(model), entry->framing.view, *entry->target);
    return &entry->target->texture();
}

void ModelPictures::age() {
    ++frame_;
    framesPerTurn_ = 1 + std::max(std::exchange(changedCount_, 0) - 1, 0) / kRedrawsPerFrame;
    entries_.remove_if([](Entry& entry) { return !entry.model || ++entry.framesUnused > kFramesKept; });
}

} // namespace platform
