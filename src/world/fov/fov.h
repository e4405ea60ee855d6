#pragma once

#include "platform/base/Color.h"
#include "world/fov/map.h"

#include <functional>
#include <map>

namespace Game::Tools::FOV {

enum class fov_shape_type { FOV_SHAPE_CIRCLE_PRECALCULATE, FOV_SHAPE_SQUARE, FOV_SHAPE_CIRCLE, FOV_SHAPE_OCTAGON };
enum class fov_corner_peek_type { FOV_CORNER_NOPEEK, FOV_CORNER_PEEK };
// Whether a wall that is in sight counts as seen.
enum class fov_opaque_apply_type { FOV_OPAQUE_APPLY, FOV_OPAQUE_NOAPPLY };

// East is +x and north is -y.
enum class fov_direction_type {
    FOV_EAST,
    FOV_NORTHEAST,
    FOV_NORTH,
    FOV_NORTHWEST,
    FOV_WEST,
    FOV_SOUTHWEST,
    FOV_SOUTH,
    FOV_SOUTHEAST,
};

// Plus or minus along the main axis, plus or minus across it, and whether the main axis is y.
enum class fov_octants_part {
    FOV_OCTANT_PPN,
    FOV_OCTANT_PPY,
    FOV_OCTANT_PMN,
    FOV_OCTANT_PMY,
    FOV_OCTANT_MPN,
    FOV_OCTANT_MPY,
    FOV_OCTANT_MMN,
    FOV_OCTANT_MMY,
};

// Whether the cell blocks the view.
using OnOpaqueEventHandler = std::function<bool(map& _map, int x, int y)>;
// Told of each visible cell, with its distances along and across the main axis of its octant.
using OnApplyEventHandler = std::function<void(map& _map, int x, int y, int dx, int dy, platform::Color src)>;

// How one user's scans are made.
struct fov_settings_type {
    fov_shape_type shape = fov_shape_type::FOV_SHAPE_CIRCLE_PRECALCULATE;
    fov_corner_peek_type corner_peek = fov_corner_peek_type::FOV_CORNER_NOPEEK;
    fov_opaque_apply_type opaque_apply = fov_opaque_apply_type::FOV_OPAQUE_APPLY;
    OnOpaqueEventHandler m_OnOpaqueEventHandler;
    OnApplyEventHandler m_OnApplyEventHandler;
    // The column heights of each circle scanned so far, by its radius less one, and the largest of those radii.
    std::map<unsigned, std::vector<unsigned>> heights;
    unsigned numheights = 0;
};

// One scan.
struct fov_private_data_type {
    fov_settings_type& settings;
    map& _map;
    platform::Color source;
    int source_x = 0;
    int source_y = 0;
    unsigned radius = 0;
};

// Finds the cells that can be seen from a source cell, itself excluded. Each octant is scanned outwards column by
// column, and every run of open cells goes on in the next column between narrower slopes. What blocks the view and what
// becomes of a visible cell is up to the settings' call-backs; a scan without them throws std::bad_function_call.
class fov {
public:
    static void fov_settings_init(fov_settings_type& settings) { settings = {}; }
    static void fov_settings_set_shape(fov_settings_type& settings, fov_shape_type value) { settings.shape = value; }
    static void fov_settings_set_corner_peek(fov_settings_type& settings, fov_corner_peek_type value);
    static void fov_settings_set_opaque_apply(fov_settings_type& settings, fov_opaque_apply_type value);
    static void fov_settings_set_opacity_test_function(fov_settings_type& settings, OnOpaqueEventHandler handler);
    static void fov_settings_set_apply_lighting_function(fov_settings_type& settings, OnApplyEventHandler handler);
    // Empties the cache of heights.
    static void fov_settings_free(fov_settings_type& settings);

    static void fov_circle(fov_settings_type& settings, map& _map, platform::Color source, int source_x, int source_y,
                           unsigned radius);
    // `angle` is the beam's whole width. Within an octant it is measured by slope: 45 degrees reach a slope of a half
    // to either side.
    static void fov_beam(fov_settings_type& settings, map& _map, platform::Color source, int source_x, int source_y,
                         unsigned radius, fov_direction_type direction, float angle);

    static std::vector<unsigned> precalculate_heights(unsigned maxdist);
    static unsigned height(fov_settings_type& settings, int x, unsigned maxdist);
    static float fov_slope(float dx, float dy);
    static float betweenf(float x, float a, float b);

private:
    struct Octant;

    static unsigned columnHeight(const fov_private_data_type& data, int dx);
    static void fov_octant(const fov_private_data_type& data, int dx, float start_slope, float end_slope,
                           const Octant& octant);
    static void _fov_octant_part(fov_octants_part part, const fov_private_data_type& data, int dx, float start_slope,
                                 float end_slope);
    static void _fov_circle(const fov_private_data_type& data);
};

} // namespace Game::Tools::FOV
