/*
 * Finds the cells of a grid that can be seen from a source cell, by casting shadows through eight
 * octants, and hands them to the apply handler. fov_circle scans all the octants whole, and
 * fov_beam up to four pairs of them, cut down by slope at the beam's edges. Both end in
 * fov_octant, which works outwards column by column and calls itself for the open gaps between
 * walls. The opacity and apply handlers must be set first, as they are called without a test. The
 * source cell itself is not reported.
 */
#include "world/fov/fov.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Tools::FOV {
namespace {

using enum fov_octants_part;

constexpr float kTiniest = std::numeric_limits<float>::denorm_min();
constexpr int kOctantCount = 8;

// For each direction, the pairs of octants that a beam takes in as it widens, one to either side.
// clang-format off
constexpr fov_octants_part kBeamOctants[][4][2] = {
    /* east      */ {{FOV_OCTANT_PPN, FOV_OCTANT_PMN}, {FOV_OCTANT_PPY, FOV_OCTANT_MPY}, {FOV_OCTANT_PMY, FOV_OCTANT_MMY}, {FOV_OCTANT_MPN, FOV_OCTANT_MMN}},
    /* northeast */ {{FOV_OCTANT_PMN, FOV_OCTANT_MPY}, {FOV_OCTANT_MMY, FOV_OCTANT_PPN}, {FOV_OCTANT_MMN, FOV_OCTANT_PPY}, {FOV_OCTANT_MPN, FOV_OCTANT_PMY}},
    /* north     */ {{FOV_OCTANT_MPY, FOV_OCTANT_MMY}, {FOV_OCTANT_MMN, FOV_OCTANT_PMN}, {FOV_OCTANT_MPN, FOV_OCTANT_PPN}, {FOV_OCTANT_PMY, FOV_OCTANT_PPY}},
    /* northwest */ {{FOV_OCTANT_MMN, FOV_OCTANT_MMY}, {FOV_OCTANT_MPN, FOV_OCTANT_MPY}, {FOV_OCTANT_PMY, FOV_OCTANT_PMN}, {FOV_OCTANT_PPY, FOV_OCTANT_PPN}},
    /* west      */ {{FOV_OCTANT_MPN, FOV_OCTANT_MMN}, {FOV_OCTANT_PMY, FOV_OCTANT_MMY}, {FOV_OCTANT_PPY, FOV_OCTANT_MPY}, {FOV_OCTANT_PPN, FOV_OCTANT_PMN}},
    /* southwest */ {{FOV_OCTANT_PMY, FOV_OCTANT_MPN}, {FOV_OCTANT_PPY, FOV_OCTANT_MMN}, {FOV_OCTANT_PPN, FOV_OCTANT_MMY}, {FOV_OCTANT_PMN, FOV_OCTANT_MPY}},
    /* south     */ {{FOV_OCTANT_PMY, FOV_OCTANT_PPY}, {FOV_OCTANT_MPN, FOV_OCTANT_PPN}, {FOV_OCTANT_MMN, FOV_OCTANT_PMN}, {FOV_OCTANT_MMY, FOV_OCTANT_MPY}},
    /* southeast */ {{FOV_OCTANT_PPN, FOV_OCTANT_PPY}, {FOV_OCTANT_PMY, FOV_OCTANT_PMN}, {FOV_OCTANT_MPN, FOV_OCTANT_MPY}, {FOV_OCTANT_MMN, FOV_OCTANT_MMY}},
};
// clang-format on

unsigned circleHeight(unsigned radius, unsigned x) {
    return unsigned(std::sqrt(double(radius) * radius - double(x) * x));
}

} // namespace

// Maps a scan in which dx runs outwards and dy sideways onto the grid. With signs +1 and -1 and
// `alongY` set, dx 3 and dy 1 become source_x - 1 and source_y + 3.
struct fov::Octant {
    int signx;
    int signy;
    bool alongY;
    // Each axis and each diagonal belongs to just one of the two octants that it parts.
    bool apply_edge;
    bool apply_diag;
};

void fov::fov_settings_set_corner_peek(fov_settings_type& settings, fov_corner_peek_type value) {
    settings.corner_peek = value;
}

void fov::fov_settings_set_opaque_apply(fov_settings_type& settings, fov_opaque_apply_type value) {
    settings.opaque_apply = value;
}

void fov::fov_settings_set_opacity_test_function(fov_settings_type& settings, OnOpaqueEventHandler handler) {
    settings.m_OnOpaqueEventHandler = std::move(handler);
}

void fov::fov_settings_set_apply_lighting_function(fov_settings_type& settings, OnApplyEventHandler handler) {
    settings.m_OnApplyEventHandler = std::move(handler);
}

void fov::fov_settings_free(fov_settings_type& settings) {
    settings.heights.clear();
    settings.numheights = 0;
}

void fov::fov_circle(fov_settings_type& settings, map& _map, platform::Color source, int source_x, int source_y,
                     unsigned radius) {
    _fov_circle({settings, _map, source, source_x, source_y, radius});
}

void fov::fov_beam(fov_settings_type& settings, map& _map, platform::Color source, int source_x, int source_y,
                   unsigned radius, fov_direction_type direction, float angle) {
    const fov_private_data_type data{settings, _map, source, source_x, source_y, radius};
    if (angle <= 0)
        return;
    if (angle >= 360)
        return _fov_circle(data);

    // Half the angle to either side, counted in octants of 45 degrees. Facing east with 135
    // degrees this is 1.5: the first pair is scanned whole, the second, which runs from the
    // diagonal to the next axis, from slope 0.5 to 1, and the third is not begun.
    const float octantsEachSide = angle / 90;
    // The beam's edges cross the octants from an axis to a diagonal and from a diagonal to an axis in turn.
    bool fromAxis = int(direction) % 2 == 0;
    float crossed = 0;
    for (const auto& pair : kBeamOctants[int(direction)]) {
        if (crossed > 0 && octantsEachSide - crossed <= kTiniest)
            return;
        const float start = fromAxis ? 0 : betweenf(crossed + 1 - octantsEachSide, 0, 1);
        const float end = fromAxis ? betweenf(octantsEachSide - crossed, 0, 1) : 1;
        for (const fov_octants_part part : pair)
            _fov_octant_part(part, data, 1, start, end);
        fromAxis = !fromAxis;
        ++crossed;
    }
}

std::vector<unsigned> fov::precalculate_heights(unsigned maxdist) {
    std::vector<unsigned> heights;
    for (unsigned x = 0; x <= maxdist; ++x)
        heights.push_back(circleHeight(maxdist, x));
    heights.push_back(0);
    return heights;
}

// A list is made once for each radius and kept in the settings until fov_settings_free. The index
// `maxdist - 1` needs a radius of 1 or more, which fov_octant ensures by leaving when dx, at least
// 1, exceeds the radius.
unsigned fov::height(fov_settings_type& settings, int x, unsigned maxdist) {
    settings.numheights = std::max(settings.numheights, maxdist);
    std::vector<unsigned>& heights = settings.heights[maxdist - 1];
    if (heights.empty())
        heights = precalculate_heights(maxdist);
    return heights.at(std::abs(x));
}

float fov::fov_slope(float dx, float dy) {
    return std::abs(dx) < kTiniest ? 0 : dy / dx;
}

float fov::betweenf(float x, float a, float b) {
    return x - a < kTiniest ? a : x - b > kTiniest ? b : x;
}

unsigned fov::columnHeight(const fov_private_data_type& data, int dx) {
    using enum fov_shape_type;
    // At radius 5, column 4 reaches 3 cells sideways for either circle, 2 for the octagon and 5
    // for the square, where the diagonal is already the tighter bound. dx must not exceed the
    // radius, or the octagon's unsigned subtraction would wrap.
    switch (data.settings.shape) {
    case FOV_SHAPE_CIRCLE_PRECALCULATE: return height(data.settings, dx, data.radius);
    case FOV_SHAPE_CIRCLE: return circleHeight(data.radius, dx);
    case FOV_SHAPE_OCTAGON: return (data.radius - dx) * 2;
    case FOV_SHAPE_SQUARE: break;
    }
    return data.radius;
}

void fov::fov_octant(const fov_private_data_type& data, int dx, float start_slope, float end_slope,
                     const Octant& octant) {
    // The source's own column is never scanned.
    dx = std::max(dx, 1);
    if (unsigned(dx) > data.radius)
        return;

    const float column = float(dx);
    const int first = int(column * start_slope + 0.5f);
    int last = int(column * end_slope + 0.5f);
    // The other octant at this diagonal takes it, so here it is neither tested nor reported. Cells
    // on an axis differ: both octants test them, for the shadows they cast, and one reports them.
    if (!octant.apply_diag && last == dx)
        --last;
    if (const int limit = int(columnHeight(data, dx)); last > limit) {
        if (limit == 0)
            return;
        last = limit;
    }

    const fov_settings_type& settings = data.settings;
    const bool wallsAreSeen = settings.opaque_apply == fov_opaque_apply_type::FOV_OPAQUE_APPLY;
    enum class Cell { none, open, blocked } previous = Cell::none;
    for (int dy = first; dy <= last; ++dy) {
        const int along = octant.signx * dx;
        const int across = octant.signy * dy;
        const int x = data.source_x + (octant.alongY ? across : along);
        const int y = data.source_y + (octant.alongY ? along : across);
        const bool blocked = settings.m_OnOpaqueEventHandler(data._map, x, y);
        if ((!blocked || wallsAreSeen) && (octant.apply_edge || dy > 0))
            settings.m_OnApplyEventHandler(data._map, x, y, dx, dy, data.source);

        // A wall after open cells closes a gap, which is followed outwards at once, up to the
        // slope that grazes the wall's corner. When the wall ends, start_slope moves past its
        // other side. With one wall at dx 4, dy 2, the gap before it gets an end slope of 1.5 /
        // 4.5 = 0.333 and the rest a start slope of 2.5 / 3.5 = 0.714, so column 5 is scanned up
        // to cell 2 and again from cell 4.
        if (blocked && previous == Cell::open)
            fov_octant(data, dx + 1, start_slope, fov_slope(column + 0.5f, float(dy) - 0.5f), octant);
        else if (!blocked && previous == Cell::blocked)
            start_slope = fov_slope(column - 0.5f, float(dy) - 0.5f);
        previous = blocked ? Cell::blocked : Cell::open;
    }
    // A column that ends in a wall has nothing left to follow, since the gaps before it were
    // already passed on.
    if (previous == Cell::open)
        fov_octant(data, dx + 1, start_slope, end_slope, octant);
}

// The table is indexed by the value of `part`, so its rows must keep the order of the enumerators.
void fov::_fov_octant_part(fov_octants_part part, const fov_private_data_type& data, int dx, float start_slope,
                           float end_slope) {
    // clang-format off
    static constexpr Octant kOctants[kOctantCount] = {
        /* PPN */ {+1, +1, false, true,  true},
        /* PPY */ {+1, +1, true,  true,  false},
        /* PMN */ {+1, -1, false, false, true},
        /* PMY */ {+1, -1, true,  false, false},
        /* MPN */ {-1, +1, false, true,  true},
        /* MPY */ {-1, +1, true,  true,  false},
        /* MMN */ {-1, -1, false, false, true},
        /* MMY */ {-1, -1, true,  false, false},
    };
    // clang-format on
    fov_octant(data, dx, start_slope, end_slope, kOctants[int(part)]);
}

void fov::_fov_circle(const fov_private_data_type& data) {
    for (int part = 0; part < kOctantCount; ++part)
        _fov_octant_part(fov_octants_part(part), data, 1, 0, 1);
}

} // namespace Game::Tools::FOV
