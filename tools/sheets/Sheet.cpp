/*
 * Collects pictures with their lettered labels and lays them out as one PNG. Each call to add
 * photographs the object at once, for every turn, and passes the result to addPicture, which draws
 * the label beside it. Only save decides the grid, once the number of cells is known, and pastes
 * pictures and labels into a single array of pixels.
 */
#include "Sheet.h"

#include "platform/model/Library.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cctype>
#include <cmath>

using namespace platform;

namespace sheets {
namespace {

constexpr int kGap = 4;
constexpr int kLabelHeight = 18;
constexpr float kLetterHeight = 10;
constexpr Color32 kPaper = Color32::from(Color::hex(0x1B2438));
constexpr Color32 kCard = Color32::from(Color::hex(0x2A3654));

// Lettered by the model language, one unit to a pixel.
Texture drawLabel(Renderer& renderer, std::string words, int width) {
    static model::Library lettering({model::Library::File{
        "label", "model label(words, size, room) { text words, size width=room color=#fff glowing }"}});
    std::ranges::replace_if(
        words, [](unsigned char letter) { return !std::isalnum(letter) && letter != '.'; }, ' ');

    GameObject& label = GameObject::create("Label");
    label.add<MeshRenderer>(
        lettering.nodes("label", {{"words", words}, {"size", kLetterHeight}, {"room", width - kGap}}).mesh);
    // The camera stands in front and looks back at the words. The orthographic size is half the
    // view's height, so 18 units fill 18 pixels.
    const View view{.position = kForward,
                    .rotation = fromEuler({0, 180, 0}),
                    .lens = {.orthographic = true, .orthographicSize = kLabelHeight / 2.0f}};
    Texture picture = renderer.photograph(label, Mat4(1), view, width, kLabelHeight);
    label.destroy();
    return picture;
}

// Nothing is clipped: the picture must fit within the array at that place.
void paste(std::vector<Color32>& pixels, int width, const Texture& picture, int left, int top, Color32 ground) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Color32 over = picture.pixel(x, y);
            const auto blend = [&over](int below, int above) {
                // Alpha 0 leaves the ground and 255 the picture; 200 over 40 at alpha 128 gives 40
                // + 80 = 120.
                return static_cast<std::uint8_t>(below + (above - below) * over.a / 255);
            };
            pixels[left + x + (top + y) * width] = {blend(ground.r, over.r), blend(ground.g, over.g),
                                                    blend(ground.b, over.b)};
        }
    }
}

} // namespace

void Sheet::add(const std::string& label, const GameObject& object, std::optional<Bounds> frame) {
    const int width = options_.cellWidth, height = options_.cellHeight;
    for (const float turn : options_.turns) {
        // Without a frame, the box is measured from what the object draws at this moment.
        const View view = View::framing(frame.value_or(drawnBounds(object)), fromEuler({options_.pitch, 180 + turn, 0}),
                                        float(width) / float(height));
        addPicture(label, renderer_.photograph(object, Mat4(1), view, width, height));
    }
}

void Sheet::addPicture(const std::string& label, Texture picture) {
    cells_.push_back({std::move(picture), drawLabel(renderer_, label, options_.cellWidth)});
}

void Sheet::save(const std::string& path) const {
    // This also guards the layout below, where no cells would mean dividing by zero columns.
    if (cells_.empty())
        throw std::runtime_error("there is nothing to show");
    const int count = static_cast<int>(cells_.size());
    const int stepX = options_.cellWidth + kGap;
    const int stepY = options_.cellHeight + kLabelHeight + kGap;
    // Seeks columns * stepX close to rows * stepY, rounding columns up. Ten cells of 256 by 256
    // have steps of 260 and 278, so the root is 3.27 and the sheet gets 4 columns and 3 rows.
    const int evenColumns = static_cast<int>(std::ceil(std::sqrt(count * stepY / double(stepX))));
    const int columns = std::min(count, options_.columns > 0 ? options_.columns : evenColumns);

    // The row count is rounded up to hold a last, partly filled row. Each step includes the gap
    // after a cell, and the extra kGap is the margin before the first.
    Texture sheet(columns * stepX + kGap, (count + columns - 1) / columns * stepY + kGap, kPaper);
    std::vector<Color32> pixels = sheet.pixels();
    for (int i = 0; i < count; ++i) {
        const int left = kGap + i % columns * stepX, top = kGap + i / columns * stepY;
        paste(pixels, sheet.width(), cells_[i].picture, left, top, kCard);
        paste(pixels, sheet.width(), cells_[i].label, left, top + options_.cellHeight, kPaper);
    }
    sheet.setPixels(std::move(pixels));
    sheet.savePng(path);
}

} // namespace sheets
