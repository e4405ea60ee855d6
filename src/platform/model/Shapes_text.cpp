/*
 * Draws words as flat or solid pen strokes. buildText walks through the letters, takes their
 * strokes from the table and places them side by side in grid units. addStroke widens a line to
 * the pen and adds a piece for each segment to the shared surface. Centring and scaling come last,
 * because the length of the text is known only after its last letter.
 */
#include "platform/base/Text.h"
#include "platform/model/Shapes.h"

#include <algorithm>
#include <cctype>
#include <ranges>

namespace platform::model {
namespace {

// A letter is drawn with a pen on a grid 6 high. Each pair of digits is an x and a y, and a space lifts the pen.
struct Glyph {
    // Letters are stored as capitals. In the strokes of T, "0646 2620", the bar runs from (0, 6)
    // to (4, 6) and the stem from (2, 6) to (2, 0).
    char letter;
    std::string_view strokes;
};

// clang-format off
constexpr Glyph kGlyphs[]{
    {'A', "000516364540 0242"},      {'B', "00063645443342413000 0333"}, {'C', "4536160501103041"},
    {'D', "00063645413000"},         {'E', "46060040 0333"},             {'F', "460600 0333"},
    {'G', "45361605011030414323"},   {'H', "0006 4046 0343"},            {'I', "0006"},
    {'J', "4641301001"},             {'K', "0006 460340"},               {'L', "060040"},
    {'M', "0006336660"},             {'N', "00064046"},                  {'O', "100105163645413010"},
    {'P', "00063645433202"},         {'Q', "100105163645413010 2240"},   {'R', "00063645443303 2340"},
    {'S', "453616050413334241301001"}, {'T', "0646 2620"},               {'U', "060110304146"},
    {'V', "062046"},                 {'W', "0610345066"},                {'X', "0046 0640"},
    {'Y', "062346 2320"},            {'Z', "06460040"},                  {'0', "100105163645413010"},
    {'1', "052620"},                 {'2', "0516364544010040"},          {'3', "05163645443342413010 1001 2333"},
    {'4', "30360242"},               {'5', "460604344341301001"},        {'6', "36160501103041433404"},
    {'7', "064610"},                 {'8', "130405163645443313 130201103041423313"}, {'9', "10304145361605031242"},
    {'$', "45150413334231 3101 2620"}, {'+', "0343 2125"},               {'-', "0333"},
    {'.', "0000"},                   {',', "1100"},                      {':', "0101 0404"},
    {'!', "0602 0000"},              {'?', "05163645442322 2020"},       {'&', "4014152635340201102042"},
    {'%', "0046 0505 4141"},         {'/', "0036"},                      {'\'', "0605"},
    {' ', ""},
};
// clang-format on

constexpr float kGridHeight = 6;
// In grid units, and added to the pen's width between one letter and the next.
constexpr float kLetterGap = 0.9f;
constexpr float kSpaceWidth = 1.5f;

std::string_view strokesOf(char letter, const Place& place) {
    // Small letters are drawn as capitals. The cast is needed because toupper must not be given a
    // negative char.
    const Glyph* glyph = std::ranges::find(kGlyphs, std::toupper(static_cast<unsigned char>(letter)), &Glyph::letter);
    if (glyph == std::end(kGlyphs))
        place.fail(format("there is no letter '{}'", letter));
    return glyph->strokes;
}

// Expects at least two points, which may be the same.
void addStroke(Surface& surface, Outline line, float halfPen, float depth) {
    // A line that ends where it began, as in O, is joined there. Dropping the repeated point lets
    // inset treat that corner like the others.
    const bool closed = line.size() > 2 && line.front() == line.back();
    if (closed) {
        line.pop_back();
    } else {
        // A dot has no direction of its own. Lengthening it up and down by half a pen makes it a
        // square as wide as the pen; other open lines get square ends that reach just as far past
        // their points.
        const bool dot = line[0] == line[1];
        const Vec3 start = dot ? -kUp : glm::normalize(line[0] - line[1]);
        const Vec3 end = dot ? kUp : glm::normalize(line.back() - line[line.size() - 2]);
        line.front() += start * halfPen;
        line.back() += end * halfPen;
    }

    const Outline left = inset(line, halfPen, closed);
    const Outline right = inset(line, -halfPen, closed);
    // A closed line has as many segments as points, an open one has one fewer.
    for (std::size_t i = 0; i < line.size() - !closed; ++i) {
        const std::size_t next = (i + 1) % line.size();
        const auto layer = [&](float z) {
            const Vec3 lift(0, 0, z);
            return surface.addLoop({right[i] + lift, right[next] + lift, left[next] + lift, left[i] + lift});
        };
        const Surface::Loop front = layer(depth / 2);
        surface.addFace(front);
        // Without depth both layers would lie in the same place, so the front face is enough.
        // Otherwise the back is the lower loop of the band, which makes the sides face outwards,
        // and its own face is reversed to look backwards.
        if (depth > 0) {
            const Surface::Loop back = layer(-depth / 2);
            surface.addBand(back, front);
            surface.addFace(back, true);
        }
    }
}

} // namespace

Surface buildText(Attributes& attributes) {
    const auto words = attributes.need<std::string>("words");
    const auto height = attributes.need<float>("height");
    const float depth = attributes.get("depth", 0.0f);
    const float pen = attributes.get("bold", 0.16f) * (kGridHeight + 1);

    Surface surface;
    float start = 0;
    for (const char letter : words) {
        float width = letter == ' ' ? kSpaceWidth : 0;
        for (const auto digits : std::views::split(strokesOf(letter, attributes.place()), ' ')) {
            Outline line;
            for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
                line.emplace_back(start + float(digits[i] - '0'), digits[i + 1] - '0', 0);
                width = std::max(width, line.back().x - start);
            }
            addStroke(surface, std::move(line), pen / 2, depth);
        }
        start += width + pen + kLetterGap;
    }

    // The last letter needs no gap after it. The ink begins half a pen before 0, so its middle is
    // at (length - pen) / 2.
    const float length = start - kLetterGap;
    for (Vec3& point : surface.points)
        point -= Vec3((length - pen) / 2, kGridHeight / 2, 0);
    // Strokes reach half a pen beyond the grid at top and bottom. With the usual pen of 1.12 the
    // letters are 7.12 high, and that is what becomes `height`.
    const float scale = height / (kGridHeight + pen);
    // A `width` can squeeze the text but not stretch it. Depth keeps its size, as z is scaled by
    // 1, and the mirroring in x makes transform turn the faces back.
    const float across = std::min(scale, attributes.get("width", length * scale) / length);
    // Seen from +z, reading runs towards -x.
    surface.transform(composeMatrix(kZero, kNoRotation, {-across, scale, 1}));
    return surface;
}

} // namespace platform::model
