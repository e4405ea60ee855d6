/*
 * Tests the fog of war at two levels. FieldOfView runs the bare scan over small text pictures,
 * where a digit tells how often a cell was applied. FogOfWar runs the whole component in an engine
 * with a walker, and reads the result from the projector's texture or from a drawn frame.
 */
#include "platform/render/Projector.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "support/RenderTest.h"
#include "world/Fow.h"

namespace game {
namespace {

using namespace FOV;
using enum fov_direction_type;
using Picture = std::vector<std::string>;

// Scans from the middle of a square picture, and marks each cell with the number of times it was applied.
class FieldOfView : public testing::Test {
protected:
    Picture scan(Picture picture, unsigned radius, fov_direction_type direction = FOV_EAST, float angle = 360) {
        const int side = int(picture.size());
        map grid(side, side);
        // Splits n into column and row: with a side of 11, n = 27 gives x = 5, y = 2.
        for (int n = 0; n < side * side; ++n)
            grid.initBlock(n % side, n / side, picture[n / side][n % side] == '#');
        settings.m_OnOpaqueEventHandler = &map::blockLOS;
        // The handler refers to this call's picture, so every scan installs a new one. Cells
        // beyond the edge are ignored. A second visit turns '1' into '2', which makes a double
        // application visible.
        settings.m_OnApplyEventHandler = [&picture](map& on, int x, int y, int, int, Color) {
            if (on.onMap(x, y))
                picture[y][x] = std::isdigit(picture[y][x]) ? picture[y][x] + 1 : '1';
        };
        fov::fov_beam(settings, grid, {}, side / 2, side / 2, radius, direction, angle);
        return picture;
    }

    static Picture open(int side) { return Picture(side, std::string(side, '.')); }

    fov_settings_type settings;
};

TEST_F(FieldOfView, EachShapeAppliesItsCellsOnceAndNeverTheSource) {
    // clang-format off
    const Picture circle{"...........",
                         "..1111111..",
                         ".111111111.",
                         ".111111111.",
                         ".111111111.",
                         ".1111.1111.",
                         ".111111111.",
                         ".111111111.",
                         ".111111111.",
                         "..1111111..",
                         "..........."};
    // clang-format on
    EXPECT_EQ(scan(open(11), 5), circle);
    // The entries match the circle above: the column 4 cells from the middle reaches 3 cells up
    // and down, and the column 5 cells away has none.
    EXPECT_EQ(settings.heights.at(4), (std::vector<unsigned>{5, 4, 4, 4, 3, 0, 0}));
    // The same scan must come out unchanged after the tables are freed.
    fov::fov_settings_free(settings);
    EXPECT_EQ(scan(open(11), 5), circle);

    fov::fov_settings_set_shape(settings, fov_shape_type::FOV_SHAPE_CIRCLE);
    EXPECT_EQ(scan(open(11), 5), circle);
    fov::fov_settings_set_shape(settings, fov_shape_type::FOV_SHAPE_OCTAGON);
    EXPECT_EQ(scan(open(11), 5)[1], "...11111...");
    fov::fov_settings_set_shape(settings, fov_shape_type::FOV_SHAPE_SQUARE);
    EXPECT_EQ(scan(open(11), 5)[0], "11111111111");
}

TEST_F(FieldOfView, AWallShowsAndHidesWhatIsBehindIt) {
    Picture walled = open(11);
    // Two cells to the right of the source. The wall itself is applied, and the cells at x = 8 and
    // 9 stay dark.
    walled[5][7] = '#';
    EXPECT_EQ(scan(walled, 5)[5], ".1111.11...");
    fov::fov_settings_set_opaque_apply(settings, fov_opaque_apply_type::FOV_OPAQUE_NOAPPLY);
    EXPECT_EQ(scan(walled, 5)[5], ".1111.1#...");
}

TEST_F(FieldOfView, ABeamOfAnyWidthLiesAroundItsDirection) {
    constexpr int kMiddle = 9;
    for (int direction = 0; direction < 8; ++direction) {
        for (const float angle : {60.0f, 130.0f, 220.0f, 300.0f}) {
            const Picture seen = scan(open(19), 12, fov_direction_type(direction), angle);
            for (int bearing = 0; bearing < 360; bearing += 15) {
                // The remainder brings the difference into -180 to 180 degrees: bearing 345
                // against direction 0 gives -15, so 15 off.
                const float off = std::abs(std::remainder(float(bearing - direction * 45), 360.0f));
                const glm::ivec2 at =
                    glm::round(glm::angleAxis(glm::radians(float(bearing)), kForward) * kRight * 8.0f);
                // Bearings within 12 degrees of the beam's edge are left out, since whole cells
                // cannot follow it exactly. For a beam of 60 the edge is at 30, so 15 must be lit,
                // 45 dark, and 30 goes unchecked.
                if (std::abs(off - angle / 2) > 12) {
                    EXPECT_EQ(seen[kMiddle - at.y][kMiddle + at.x], off < angle / 2 ? '1' : '.')
                        << "direction " << direction << ", angle " << angle << ", bearing " << bearing;
                }
            }
        }
    }
    EXPECT_EQ(scan(open(5), 5, FOV_EAST, 0), open(5));
}

class FogOfWar : public RenderTest {
protected:
    FogOfWar() {
        // The only wall is the cell (6, 0).
        fog.InitMap(40, 20, std::vector<std::uint8_t>{0b0100'0000});
        walker.setPosition({2.25f, 0, 0.25f});
        fog.StartFow(walker);
        engine.step();
    }

    Color32 texel(int x, int y) const { return projector._ShadowTex->pixel(x, y); }

    // The order matters: fog is added to the projector's object, and the constructor's body uses
    // all three.
    Projector& projector = GameObject::create("Fog").add<Projector>();
    Fow& fog = projector.object().add<Fow>();
    GameObject& walker = GameObject::create("Walker");
};

TEST_F(FogOfWar, MaskTellsSeenFromRememberedAndUnknown) {
    // Red tells the states apart: 255 in view, 32 remembered, 0 unknown.
    EXPECT_EQ(texel(4, 0), (Color32{255, 255, 255}));
    EXPECT_EQ(texel(6, 0), (Color32{255, 0, 255}));
    EXPECT_EQ(texel(7, 0), (Color32{0, 0, 0})) << "behind the wall";

    walker.setPosition({-30, 0, 0});
    engine.step();
    EXPECT_EQ(texel(6, 0), (Color32{32, 255, 32}));

    fog.EndFow();
    EXPECT_FALSE(projector.enabled());
    // What was seen before EndFow() is still remembered after a new start: red stays at 32.
    fog.StartFow(walker);
    engine.run(0.6);
    EXPECT_EQ(texel(6, 0), (Color32{32, 0, 32}));
}

TEST_F(FogOfWar, PassesComeWithANewCellOrAfterHalfASecond) {
    const int before = projector._ShadowTex->revision();
    // This move has to stay within the walker's cell, or it would bring a pass at once. The two
    // runs then add up to 0.55 s, just past the half second.
    walker.setPosition({2.45f, 0, 0.05f});
    engine.run(0.45);
    EXPECT_EQ(projector._ShadowTex->revision(), before);
    engine.run(0.1);
    EXPECT_EQ(projector._ShadowTex->revision(), before + 1);
}

TEST_F(FogOfWar, BeamTurnsWithTheWalker) {
    fog.ViewBeam = true;
    for (const auto& [yaw, direction] :
         {std::pair{90, FOV_EAST}, {180, FOV_NORTH}, {20, FOV_SOUTH}, {-25, FOV_SOUTHWEST}}) {
        // The yaw goes to the nearest eighth of a turn, with borders at 22.5 degrees: 20 still
        // counts as 0, south, while -25 counts as -45, southwest.
        walker.setLocalEuler({0, yaw, 0});
        engine.run(0.6);
        EXPECT_EQ(fog.ViewBeamDirection, direction);
    }
}

TEST_F(FogOfWar, TheSettingsShapeANewFogWithinBounds) {
    Files::write(Files::dataPath("settings.json"),
                 R"({"ViewRadius": 2, "DarkFogGray": 64, "ViewBeamAngle": 400, "ViewBeamDirection": "FOV_NORTH"})");
    Settings::load();
    Fow& fromSettings = GameObject::create("Fog 2").add<Fow>();
    engine.step();
    EXPECT_EQ(fromSettings.ViewRadius, 2u);
    EXPECT_EQ(fromSettings.DarkFogGray, 64);
    EXPECT_EQ(fromSettings.ViewBeamAngle, 130) << "beyond a full turn";
    EXPECT_EQ(fromSettings.ViewBeamDirection, FOV_NORTH);
    // Loads an empty file, so that later tests do not start with these values.
    Files::write(Files::dataPath("settings.json"), "{}");
    Settings::load();
}

TEST_F(FogOfWar, ProjectorDarkensTheGround) {
    addBox({}, {0, -0.5f, 0}, {80, 1, 80});
    // The fixture's first step saw the ground near the old place. After the move that ground is
    // only remembered, and the point (2, 0, 7) has been in view from neither place.
    walker.setPosition({8, 0, 3});
    engine.run(0.4);
    const int seen = colorAt({8, 0, 4}).r;
    const int remembered = colorAt({1.5f, 0, 1.2f}).r;
    EXPECT_GT(seen, remembered * 2);
    EXPECT_GT(remembered, 20);
    EXPECT_EQ(colorAt({2, 0, 7}).r, 0);

    fog.EndFow();
    // Without the fog the same point shows the full colour of the ground.
    EXPECT_EQ(colorAt({2, 0, 7}).r, seen);
}

} // namespace
} // namespace game
