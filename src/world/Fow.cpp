/*
 * Tracks which grid cells an object can see and turns them into a mask texture for the projector.
 * `InitMap` builds the walls, `StartFow` creates the mask and hands it over, and from then on
 * fixed updates run passes. In a pass, `scan` marks the visible cells in the block map, and
 * `paintMask` turns those marks into texels and wipes them for the next pass. The centre and the
 * projector together act as the switch: without either, no pass runs.
 */
#include "world/Fow.h"

#include "platform/render/Projector.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/storage/Settings.h"

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

using enum FOV::fov_direction_type;

constexpr float kCellsPerUnit = 2;
constexpr double kLongestPauseSeconds = 0.5;
constexpr std::uint8_t kClear = 255;
constexpr Color32 kNeverSeen{0, 0, 0, 255};
// Far beyond a street, and cheap enough to scan every step.
constexpr double kWidestViewRadius = 100;
constexpr double kFullTurn = 360;

using DirectionName = std::pair<std::string_view, FOV::fov_direction_type>;

constexpr DirectionName kDirectionNames[] = {
    {"FOV_EAST", FOV_EAST},           {"FOV_NORTHEAST", FOV_NORTHEAST}, {"FOV_NORTH", FOV_NORTH},
    {"FOV_NORTHWEST", FOV_NORTHWEST}, {"FOV_WEST", FOV_WEST},           {"FOV_SOUTHWEST", FOV_SOUTHWEST},
    {"FOV_SOUTH", FOV_SOUTH},         {"FOV_SOUTHEAST", FOV_SOUTHEAST},
};

// The setting of that name within bounds, else `fallback` and a line in the log.
double boundedSetting(const std::string& name, double fallback, double least, double most) {
    // NaN fails this comparison too, so it also ends in the fallback.
    const double wanted = Settings::number(name, fallback);
    if (wanted >= least && wanted <= most)
        return wanted;
    logError(format("The setting \"{}\" must be from {} to {}, using its default", name, least, most));
    return fallback;
}
// The light that the scan is told of; nothing reads it.
constexpr Color kWhite{1, 1, 1, 1};

// clang-format off
constexpr std::pair<Vec2, FOV::fov_direction_type> kHeadings[] = {
    {{ 0, -1}, FOV_NORTH},
    {{ 1,  0}, FOV_EAST},
    {{-1,  0}, FOV_WEST},
    {{ 0,  1}, FOV_SOUTH},
    {{ 1, -1}, FOV_NORTHEAST},
    {{ 1,  1}, FOV_SOUTHEAST},
    {{-1,  1}, FOV_SOUTHWEST},
    {{-1, -1}, FOV_NORTHWEST},
};
// clang-format on

// The first of the nearest; so north for an axis that points straight up or down.
FOV::fov_direction_type headingOf(Vec3 forward) {
    // The dot product with a heading of length 1 is greatest for the smallest angle between them.
    // For a forward of (0.6, 0, -0.8), north gives 0.8 and northeast about 0.99, so northeast
    // wins. The axis itself needs no normalizing, since its length scales all the products alike.
    constexpr float kNoLength = 1e-10f;
    const Vec2 level(forward.x, forward.z);
    if (lengthSquared(level) < kNoLength)
        return FOV_NORTH;
    const auto nearness = [level](const auto& heading) { return glm::dot(level, glm::normalize(heading.first)); };
    return std::ranges::max_element(kHeadings, {}, nearness)->second;
}

} // namespace

void Fow::InitMap(int width, int height, std::span<const std::uint8_t> MaskBuffer) {
    m_BlockMap = FOV::map(width, height);
    m_TexWidth = width;
    m_TexHeight = height;
    // Cell n is bit n % 8 of byte n / 8. In a grid 8 cells wide, n = 10 is the cell x = 2, y = 1,
    // read from bit 2 of byte 1. The second condition stops at the end of a short buffer.
    for (int n = 0; n < width * height && n / 8 < std::ssize(MaskBuffer); ++n)
        m_BlockMap.initBlock(n % width, n / width, MaskBuffer[n / 8] >> n % 8 & 1);
    // A running overlay needs a mask of the new size.
    if (m_Center)
        StartFow(*m_Center);
}

void Fow::StartFow(GameObject& center) {
    if (m_BlockMap.cells.empty())
        throw std::logic_error("The fog of war has no grid: InitMap comes before StartFow");
    m_Center = center;
    m_Projector = object().get<Projector>();
    if (!m_Projector)
        return;
    // The cast comes before the product, so that a large grid is multiplied as `std::size_t` and
    // not as `int`.
    m_TexColor.assign(std::size_t(m_TexWidth) * m_TexHeight, kNeverSeen);
    m_MaskTex = std::make_shared<Texture>(m_TexWidth, m_TexHeight, kNeverSeen);
    m_Projector->setEnabled(true);
    m_Projector->_ShadowTex = m_MaskTex;
}

void Fow::EndFow() {
    // Without a centre, `onFixedUpdate` returns early, so no pass touches the mask and texels
    // released below.
    m_Center = nullptr;
    if (!m_Projector)
        return;
    m_Projector->_ShadowTex = nullptr;
    m_Projector->setEnabled(false);
    m_MaskTex = nullptr;
    m_TexColor.clear();
}

void Fow::readSettings() {
    // The bounds are checked on the double, before the cast: a negative radius or a grey above 255
    // is refused and cannot wrap round into a valid-looking value.
    ViewRadius = static_cast<unsigned>(boundedSetting("ViewRadius", ViewRadius, 0, kWidestViewRadius));
    DarkFogGray = static_cast<std::uint8_t>(boundedSetting("DarkFogGray", DarkFogGray, 0, kClear));
    ViewBeam = Settings::flag("ViewBeam", ViewBeam);
    ViewBeamAngle = static_cast<float>(boundedSetting("ViewBeamAngle", ViewBeamAngle, 0, kFullTurn));
    const auto current = std::ranges::find(kDirectionNames, ViewBeamDirection, &DirectionName::second);
    const std::string wanted = Settings::text("ViewBeamDirection", std::string(current->first));
    if (const auto named = std::ranges::find(kDirectionNames, wanted, &DirectionName::first);
        named != std::end(kDirectionNames))
        ViewBeamDirection = named->second;
    else
        logError(format("The setting \"ViewBeamDirection\" names no direction: \"{}\", using its default", wanted));
}

void Fow::onStart() {
    readSettings();
    m_BlockFov.fov_settings_init(fov_settings);
    // The scan reaches the map through these two callbacks: `opaque` tells it which cells block
    // the view, and `apply` marks the cells it lights as seen.
    m_BlockFov.fov_settings_set_opacity_test_function(fov_settings, opaque);
    m_BlockFov.fov_settings_set_apply_lighting_function(fov_settings, apply);
}

void Fow::onFixedUpdate() {
    if (!m_Center || !m_Projector)
        return;
    // Rounding down, unlike a plain cast, keeps cells equally wide on both sides of the origin:
    // 3.7 units give cell 7, and -0.2 gives -1 instead of 0.
    const glm::ivec3 cell = glm::floor(m_Center->position() * kCellsPerUnit);
    // Within the same cell, a pass still follows once more than half a second has gone by. That is
    // how a beam follows an object that turns on the spot.
    if (cell.x == m_OldgridX && cell.z == m_OldgridZ && Time::now() - m_LastUpdateTime <= kLongestPauseSeconds)
        return;
    m_OldgridX = cell.x;
    m_OldgridZ = cell.z;
    m_LastUpdateTime = Time::now();

    // The scan reads the cell stored above, and painting uses up the marks that the scan leaves,
    // so this order matters.
    scan();
    paintMask();
    m_Projector->_StartTime = float(Time::sinceSceneLoad());
}

void Fow::scan() {
    if (!ViewBeam)
        return m_BlockFov.fov_circle(fov_settings, m_BlockMap, kWhite, m_OldgridX, m_OldgridZ, ViewRadius);
    ViewBeamDirection = headingOf(m_Center->forward());
    m_BlockFov.fov_beam(fov_settings, m_BlockMap, kWhite, m_OldgridX, m_OldgridZ, ViewRadius, ViewBeamDirection,
                        ViewBeamAngle);
}

// Red and blue hold this pass and green the one before, for the projector to blend from.
void Fow::paintMask() {
    for (int y = 0; y < m_TexHeight; ++y) {
        for (int x = 0; x < m_TexWidth; ++x) {
            const std::uint8_t grey = m_BlockMap.isSeen(x, y)         ? kClear
                                      : m_BlockMap.isRemembered(x, y) ? DarkFogGray
                                                                      : 0;
            Color32& texel = m_TexColor[std::size_t(x + y * m_TexWidth)];
            // The right side is built before the assignment, so green receives the old red. A cell
            // that was clear and is now only remembered goes from red 255 to {32, 255, 32} with
            // the default grey.
            texel = {grey, texel.r, grey};
            // Without this, a cell once seen would stay clear after the object has moved on.
            m_BlockMap.setUnSeen(x, y);
        }
    }
    // The object may stand outside the grid, where this index would hit another row or miss the
    // mask altogether.
    if (m_BlockMap.onMap(m_OldgridX, m_OldgridZ))
        m_TexColor[std::size_t(m_OldgridX + m_OldgridZ * m_TexWidth)] = {};
    m_MaskTex->setPixels(m_TexColor);
}

} // namespace game
