/*
 * Shapes text with HarfBuzz and draws glyphs with FreeType, both reading the same font file, so
 * the glyph numbers from `shape` and `iconGlyph` are the ones that `rasterize` takes. Shaping
 * works in shares of the font size and serves any size; only `rasterize` deals in pixels. The
 * opened fonts are shared, and `rasterize` changes its face's size and glyph slot, so two threads
 * must not use a face at once.
 */
#include "platform/ui/Fonts.h"

#include "platform/storage/Files.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <filesystem>

namespace platform::Fonts {
namespace {

// In the order of `Face`, whose value is the index here; `faceOf` also relies on the weights
// coming first.
constexpr std::array kFileNames{"Inter-Medium.otf", "Inter-SemiBold.otf", "Inter-Bold.otf", "Inter-ExtraBold.otf",
                                "materialdesignicons-webfont.ttf"};
// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

// One font file, opened for shaping and for drawing.
class Font {
public:
    explicit Font(Face face) {
        const std::filesystem::path folder = std::filesystem::path(Files::assetsFolder()).replace_filename("fonts");
        const std::string path = folder / kFileNames[static_cast<std::size_t>(face)];
        if (FT_Init_FreeType(&library_) || FT_New_Face(library_, path.c_str(), 0, &outlines)) {
            // A constructor that throws gets no destructor call, so the library is released here.
            FT_Done_FreeType(library_);
            throw FileError(path + ": the font cannot be read");
        }
        hb_blob_t* file = hb_blob_create_from_file(path.c_str());
        hb_face_t* tables = hb_face_create(file, 0);
        shaper = hb_font_create(tables);
        // HarfBuzz counts references: the font holds the face and the face holds the file, so
        // these calls give up only the constructor's own hold.
        hb_face_destroy(tables);
        hb_blob_destroy(file);
    }
    ~Font() {
        hb_font_destroy(shaper);
        // This also frees the face in `outlines`, which therefore needs no call of its own.
        FT_Done_FreeType(library_);
    }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // In a font of 2048 units to the em, an advance of 1024 is 0.5. HarfBuzz's scale is left at
    // its default, so its positions are in these units too.
    float share(int fontUnits) const { return float(fontUnits) / outlines->units_per_EM; }

    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;

private:
    FT_Library library_ = nullptr;
};

Font& fontOf(Face face) {
    static std::array<std::optional<Font>, kFileNames.size()> fonts;
    std::optional<Font>& font = fonts[static_cast<std::size_t>(face)];
    // If opening throws, the slot stays empty and the next use tries again.
    return font ? *font : font.emplace(face);
}

hb_feature_t feature(hb_tag_t tag, bool on) {
    return {tag, on, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

} // namespace

std::vector<ShapedGlyph> shape(Face face, std::span<const char32_t> characters, bool evenDigits) {
    const Font& font = fontOf(face);
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned i = 0; i < characters.size(); ++i)
        hb_buffer_add(buffer.get(), characters[i], i);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Fills in only what is still unset, such as the script; the direction set above stays.
    hb_buffer_guess_segment_properties(buffer.get());
    // The font's contextual forms would turn "->" into an arrow and "2x3" into a product.
    const std::array features{feature(HB_TAG('c', 'a', 'l', 't'), false),
                              feature(HB_TAG('t', 'n', 'u', 'm'), evenDigits)};
    hb_shape(font.shaper, buffer.get(), features.data(), features.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
    std::vector<ShapedGlyph> glyphs(count);
    // After shaping, `codepoint` holds a glyph number, not a character. HarfBuzz's y points up,
    // hence the minus.
    for (unsigned i = 0; i < count; ++i)
        glyphs[i] = {infos[i].codepoint, int(infos[i].cluster), font.share(places[i].x_advance),
                     Vec2(font.share(places[i].x_offset), -font.share(places[i].y_offset))};
    return glyphs;
}

unsigned iconGlyph(std::string_view name) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_glyph_from_name(fontOf(Face::icons).shaper, name.data(), int(name.size()), &glyph) ? glyph : 0;
}

Vec2 iconCenter() {
    const Font& font = fontOf(Face::icons);
    // The descender is negative below the baseline: 1792 and -256 in an em of 2048 give -0.375, a
    // point above the pen.
    return {0.5f, -font.share(font.outlines->ascender + font.outlines->descender) / 2};
}

Bitmap rasterize(Face face, unsigned glyph, float pixelSize, float shift) {
    const FT_Face outlines = fontOf(face).outlines;
    // Light hinting moves outlines only up and down, which sharpens text and keeps its shaped widths.
    const FT_Int32 hinting = face == Face::icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    if (FT_Set_Char_Size(outlines, 0, std::lround(pixelSize * kSubpixels), 0, 0) ||
        FT_Load_Glyph(outlines, glyph, hinting | FT_LOAD_NO_BITMAP))
        return {};
    const FT_GlyphSlot slot = outlines->glyph;
    // The shift comes after hinting and before rendering, so it reaches the coverage: a quarter of
    // a pixel is 16 subpixels.
    FT_Outline_Translate(&slot->outline, std::lround(shift * kSubpixels), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL))
        return {};

    Bitmap bitmap{int(slot->bitmap.width), int(slot->bitmap.rows), {slot->bitmap_left, -slot->bitmap_top}};
    for (int y = 0; y < bitmap.height; ++y) {
        // `pitch` is the distance between rows and may exceed the width, so rows are copied one by
        // one without their padding.
        const std::uint8_t* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + bitmap.width);
    }
    return bitmap;
}

} // namespace platform::Fonts
