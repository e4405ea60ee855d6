#include "platform/ui/ModelPictures.h"

#include "platform/render/Hash.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ModelView.h"

#include <GLES3/gl3.h>

#include <memory>

namespace platform {
namespace {

constexpr int kFramesKept = 120;
constexpr int kRedrawsPerFrame = 5;
// In pixels: the most that a sheet spans each way, unless one picture is larger, and the gap between its pictures, so
// that none bleeds into another.
constexpr int kSheetSide = 1024;
constexpr int kGap = 2;

std::size_t signatureOf(const ModelView& model) {
    if (model.live)
        return ModelFraming::liveSignature(model);
    return hashBytes(Renderer::appearance(model.object()), model.object().localRotation(), model.fill, model.pitch,
                     model.frame.value_or(Bounds()));
}

} // namespace

ModelPictures::Sheet::Sheet(int width, int height, glm::ivec2 places)
    : target(width, height, gl::Texture::rgba, gl::Framebuffer::flat), places(places),
      taken(std::size_t(places.x * places.y)) {}

std::optional<Painter::Picture> ModelPictures::pictureOf(ModelView& model, int width, int height) {
    auto entry = std::ranges::find(entries_, &model, [](const Entry& each) { return each.model.get(); });
    if (entry == entries_.end()) {
        entry = entries_.emplace(entry);
        entry->model = model;
    }
    entry->framesUnused = 0;
    if (entry->due)
        return pictureIn(*entry);

    const std::size_t signature = signatureOf(model);
    const bool resized = !entry->drawn || entry->drawn->area() != Viewport{0, 0, width, height};
    const bool changed = entry->signature != signature || resized;
    if (changed && !resized && !entry->empty && (frame_ + changedCount_++) % framesPerTurn_ != 0)
        return pictureIn(*entry);
    entry->signature = signature;
    const bool wasEmpty = entry->empty;
    if (changed)
        entry->empty = drawnBounds(model.object()).empty();
    if (entry->empty)
        return std::nullopt;
    if (resized)
        place(*entry, width, height);
    if (changed || (model.live && model.frame))
        entry->framing = ModelFraming::of(model, float(width) / float(height));
    // What has no picture yet is drawn at once, so that it shows from its first frame.
    if (resized || wasEmpty) {
        draw(*entry);
        show(*entry);
    } else {
        entry->due = changed || model.live;
    }
    return pictureIn(*entry);
}

void ModelPictures::place(Entry& entry, int width, int height) {
    const gl::TargetScope scope;
    release(entry);
    entry.drawn.emplace(width, height, gl::Texture::rgba, gl::Framebuffer::flat);
    const glm::ivec2 size(width + kGap, height + kGap);
    for (Sheet& sheet : sheets_) {
        const auto free = std::ranges::find(sheet.taken, false);
        if (sheet.target.area().width / sheet.places.x == size.x &&
            sheet.target.area().height / sheet.places.y == size.y && free != sheet.taken.end()) {
            entry.sheet = &sheet;
            entry.place = int(free - sheet.taken.begin());
            *free = true;
            return;
        }
    }
    const glm::ivec2 places = glm::max(glm::ivec2(kSheetSide) / size, 1);
    Sheet& sheet = sheets_.emplace_back(size.x * places.x, size.y * places.y, places);
    sheet.taken[0] = true;
    entry.sheet = &sheet;
    entry.place = 0;
}

void ModelPictures::release(Entry& entry) {
    if (entry.sheet)
        entry.sheet->taken[std::size_t(entry.place)] = false;
    entry.sheet = nullptr;
}

Viewport ModelPictures::placeOf(const Entry& entry) {
    const glm::ivec2 places = entry.sheet->places;
    const Viewport sheet = entry.sheet->target.area();
    const glm::ivec2 size(sheet.width / places.x, sheet.height / places.y);
    const glm::ivec2 corner = glm::ivec2(entry.place % places.x, entry.place / places.x) * size;
    return {corner.x, corner.y, entry.drawn->area().width, entry.drawn->area().height};
}

Painter::Picture ModelPictures::pictureIn(const Entry& entry) {
    const Viewport place = placeOf(entry);
    const Vec2 sheet(entry.sheet->target.area().width, entry.sheet->target.area().height);
    return {&entry.sheet->target.texture(), true,
            Rect::between(Vec2(place.x, place.y) / sheet, Vec2(place.x + place.width, place.y + place.height) / sheet)};
}

void ModelPictures::draw(Entry& entry) const {
    renderer_.drawModel(entry.model->object(), entry.framing.placement(*entry.model), entry.framing.view, *entry.drawn);
}

// A plain copy is made by the processor, so the rasteriser does not count the sheet as drawn by it.
void ModelPictures::show(Entry& entry) {
    const gl::TargetScope scope;
    const Viewport place = placeOf(entry);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, entry.drawn->id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, entry.sheet->target.id());
    glBlitFramebuffer(0, 0, place.width, place.height, place.x, place.y, place.x + place.width, place.y + place.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void ModelPictures::drawChanged() {
    std::vector<Entry*> due;
    for (Entry& entry : entries_)
        if (std::exchange(entry.due, false) && entry.model)
            due.push_back(&entry);
    if (due.empty())
        return;
    // A graphics card shrinks each as it is drawn, and so does the rasteriser for one alone, which is quicker for a
    // large picture; the processor would make a graphics card stop and hand the pixels over.
    if (due.size() == 1 || !gl::inSoftware()) {
        for (Entry* entry : due)
            draw(*entry);
        for (Entry* entry : due)
            show(*entry);
        return;
    }
    // Each is drawn large in a picture of its own, and none is read before `showChanged`. As many pictures as are
    // usually drawn in a frame are kept for the next.
    showChanged();
    const auto largeFor = [&](std::size_t each, glm::ivec2 size) -> gl::Framebuffer& {
        if (each >= std::size_t(kRedrawsPerFrame))
            return *extra_.emplace_back(std::make_unique<gl::Framebuffer>(size.x, size.y));
        large_.resize(std::max(large_.size(), each + 1));
        if (!large_[each] || large_[each]->area() != Viewport{0, 0, size.x, size.y})
            large_[each] = std::make_unique<gl::Framebuffer>(size.x, size.y);
        return *large_[each];
    };
    for (Entry* entry : due) {
        gl::Framebuffer& large = largeFor(unshown_.size(), Renderer::largeModelSize(entry->drawn->area()));
        renderer_.drawModelLarge(entry->model->object(), entry->framing.placement(*entry->model), entry->framing.view,
                                 large);
        unshown_.emplace_back(entry, &large);
    }
    drewLarge_ = true;
}

void ModelPictures::showChanged() {
    for (const auto& [entry, large] : unshown_)
        renderer_.shrinkModel(*large, entry->sheet->target.texture(), placeOf(*entry));
    unshown_.clear();
    extra_.clear();
}

void ModelPictures::finishFrame() {
    ++frame_;
    if (!std::exchange(drewLarge_, false))
        large_.clear();
    framesPerTurn_ = 1 + std::max(std::exchange(changedCount_, 0) - 1, 0) / kRedrawsPerFrame;
    entries_.remove_if([](Entry& entry) {
        const bool dropped = !entry.model || ++entry.framesUnused > kFramesKept;
        if (dropped)
            release(entry);
        return dropped;
    });
    sheets_.remove_if([](const Sheet& sheet) { return std::ranges::find(sheet.taken, true) == sheet.taken.end(); });
}

} // namespace platform
