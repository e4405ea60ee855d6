#pragma once

#include "data/Prelude.h"
#include "platform/base/Math.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "world/fov/fov.h"

#include <span>

namespace platform {
class Projector;
}

namespace game {

namespace FOV = Game::Tools::FOV;

// A fog of war, thrown by the projector on the same object: black where the tracked object has never looked, grey where
// it once did, clear where it looks now. The grid's cells are half a unit wide, from the origin along +x and +z. Call
// `InitMap`, then `StartFow`.
class Fow final : public Component {
public:
    // Each of these may be changed in the settings, under its own name, when the component starts. The direction is
    // named as in `fov_direction_type`.
    // In cells.
    unsigned ViewRadius = 5;
    std::uint8_t DarkFogGray = 32;
    // A beam in the direction that the object faces, instead of a circle.
    bool ViewBeam = false;
    FOV::fov_direction_type ViewBeamDirection = FOV::fov_direction_type::FOV_EAST;
    float ViewBeamAngle = 130;

    // One bit a cell, row after row, lowest bit first; a set bit is a wall. Cells beyond the buffer are open.
    void InitMap(int width, int height, std::span<const std::uint8_t> MaskBuffer);
    // Throws std::logic_error without a grid.
    void StartFow(GameObject& center);
    // What has been seen stays remembered.
    void EndFow();

    void onStart() override;
    void onFixedUpdate() override;

private:
    static bool opaque(FOV::map& map, int x, int y) { return map.blockLOS(x, y); }
    static void apply(FOV::map& map, int x, int y, int /*dx*/, int /*dy*/, Color /*LihghtSrc*/) { map.setSeen(x, y); }

    void readSettings();
    void scan();
    void paintMask();

    FOV::fov_settings_type fov_settings;
    FOV::fov m_BlockFov;
    FOV::map m_BlockMap;
    // The grid's size and the mask's, in cells.
    int m_TexWidth = 0;
    int m_TexHeight = 0;
    Ref<GameObject> m_Center;
    Ref<Projector> m_Projector;
    TexturePtr m_MaskTex;
    // The mask's texels, row after row.
    std::vector<Color32> m_TexColor;
    // The cell and the time of the last pass.
    int m_OldgridX = 0;
    int m_OldgridZ = 0;
    double m_LastUpdateTime = 0;
};

} // namespace game
