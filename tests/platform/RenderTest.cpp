/*
 * Draws small scenes and judges the renderer by the pixels and counters that come out, then does
 * the same for photographed models and for particles. Tests change the scene and read colorAt with
 * no drawFrame between, so colorAt has to show the scene as it stands. The shadow tests first
 * measure the open floor as lit: a later reading more than 50 below it counts as shaded, an equal
 * one as untouched.
 */
#include "support/RenderTest.h"

#include "platform/animation/Rig.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"

#include <GLES3/gl3.h>

namespace platform {
namespace {

constexpr Color kWhite;
constexpr Color kRed = Color::hex(0xFF0000);
constexpr Color kGreen = Color::hex(0x00FF00);

// Lenient on red, which light and shade may dim, and strict on green, which tells red from the
// white floor. Blue is not looked at.
bool isRed(Color32 color) {
    return color.r > 80 && color.g < 20;
}

MeshPtr skinnedCube(Color color) {
    return std::make_shared<Mesh>([color] {
        MeshData cube = cubeMesh(color)->data();
        cube.skin.resize(cube.vertices.size());
        return cube;
    });
}

// A character of one bone, which wears the mesh.
GameObject& addFigure(const MeshPtr& mesh, Vec3 place) {
    // All figures share this rig. The mesh sits on a child, below the object that holds the
    // Skeleton.
    static const auto rig = std::make_shared<const Rig>(Rig{{{.name = "Hips"}}});
    GameObject& figure = GameObject::create("Figure");
    figure.setPosition(place);
    figure.add<Skeleton>(rig);
    GameObject::create("Part", &figure).add<SkinnedMeshRenderer>(mesh);
    return figure;
}

class WorldDrawing : public RenderTest {
protected:
    // The floor is 1 high and centred at -0.5, which puts its top at 0.
    WorldDrawing() { addBox(kWhite, {0, -0.5f, 0}, {80, 1, 80}).isStatic = true; }

    static Light& addSunFromTheWest() {
        Light& sun = GameObject::create("Sun").add<Light>(LightType::directional);
        // The light falls at 45 degrees towards positive x, so a shadow is as long as its caster
        // is high: a box 4 high that ends at x = 1 shades the floor up to x = 5.
        sun.object().setLocalEuler({45, 90, 0});
        return sun;
    }
};

TEST_F(WorldDrawing, BatchesStaticRenderersAndFollowsTheirSwitches) {
    renderer.drawFrame();
    const gl::Statistics bare = renderer.statistics();
    std::vector<MeshRenderer*> boxes;
    for (const float x : {2, 4, 6, 8, 500}) {
        boxes.push_back(&addBox(kRed, {x, 0.5f, 1}, kOne));
        boxes.back()->isStatic = true;
    }
    EXPECT_TRUE(isRed(colorAt({4, 1, 1})));
    EXPECT_LE(renderer.statistics().drawCalls, bare.drawCalls + 1);
    // A cube has 12 triangles; without 2 for the back and 2 for the bottom, 8 remain for each of
    // the four near boxes.
    EXPECT_LE(renderer.statistics().triangles, bare.triangles + 4 * 8) << "the far box, backs and bottoms are culled";

    // The box at x = 4 has to leave the batch while its neighbour at x = 6 stays.
    boxes[1]->setEnabled(false);
    EXPECT_FALSE(isRed(colorAt({4, 1, 1})));
    EXPECT_TRUE(isRed(colorAt({6, 1, 1})));
    boxes[1]->setEnabled(true);
    EXPECT_TRUE(isRed(colorAt({4, 1, 1})));
}

TEST_F(WorldDrawing, MeshesLetGoOfWhatIsLongGoneAndComeBackWhole) {
    // One box can move and one is static, so that both ways of drawing are tried. Each is drawn
    // once before it is hidden, or there would be nothing to let go of.
    MeshRenderer& moving = addBox(kRed, {-4, 0.5f, 1}, kOne);
    MeshRenderer& still = addBox(kRed, {4, 0.5f, 1}, kOne);
    still.isStatic = true;
    ASSERT_TRUE(isRed(colorAt({-4, 1, 1})));
    ASSERT_TRUE(isRed(colorAt({4, 1, 1})));
    moving.setEnabled(false);
    still.setEnabled(false);
    for (int frame = 0; frame < 700; ++frame)
        renderer.drawFrame();
    moving.setEnabled(true);
    still.setEnabled(true);
    EXPECT_TRUE(isRed(colorAt({-4, 1, 1})));
    EXPECT_TRUE(isRed(colorAt({4, 1, 1})));
}

TEST_F(WorldDrawing, ShadowsFollowWhatMovesAndTheSun) {
    Light& sun = addSunFromTheWest();
    const int lit = colorAt({3, 0, 0}).r;
    // The static box shades z = 5 and the walker z = 0, so each reading depends on one caster.
    addBox(kRed, {0, 2, 5}, {2, 4, 2}).isStatic = true;
    GameObject& walker = addBox(kRed, {0, 2, 0}, {2, 4, 2}).object();
    EXPECT_LT(colorAt({3, 0, 5}).r, lit - 50);
    EXPECT_LT(colorAt({3, 0, 0}).r, lit - 50);

    walker.setPosition({0, 2, -4});
    EXPECT_EQ(colorAt({3, 0, 0}).r, lit) << "no shadow is left behind";
    EXPECT_LT(colorAt({3, 0, -4}).r, lit - 50);

    // The opposite sun strikes the floor at the same angle, so lit still holds as the measure. The
    // static box now throws its shadow over x = -3, which has to be lit once shadows are off.
    sun.object().setLocalEuler({45, -90, 0});
    EXPECT_EQ(colorAt({3, 0, 5}).r, lit);
    environment().shadowQuality = ShadowQuality::none;
    EXPECT_EQ(colorAt({-3, 0, 5}).r, lit);
}

TEST_F(WorldDrawing, ASimplerCasterCastsTheShadowInItsPlace) {
    addSunFromTheWest();
    const int lit = colorAt({3, 0, 0}).r;
    // The lower half of the unit cube, from -0.5 to 0. In a box 4 high it reaches up to 2, so its
    // shadow ends at x = 3, where the whole box would shade up to 5.
    const MeshPtr lowerHalf = std::make_shared<Mesh>([] {
        MeshData half;
        half.append(cubeMesh(kRed)->data(), composeMatrix({0, -0.25f, 0}, kNoRotation, {1, 0.5f, 1}));
        return half;
    });
    MeshRenderer& box = addBox(kRed, {0, 2, 0}, {2, 4, 2});
    box.mesh = std::make_shared<Mesh>([] { return cubeMesh(kRed)->data(); }, lowerHalf);
    // This point is near the top of the front face and shows that the box itself is still drawn
    // whole.
    EXPECT_TRUE(isRed(colorAt({0, 3.9f, -1})));
    EXPECT_LT(colorAt({2, 0, 0}).r, lit - 50);
    EXPECT_EQ(colorAt({4.2f, 0, 0}).r, lit) << "the top half casts no shadow";
}

TEST_F(WorldDrawing, StaticShadowsStayPutWhileTheViewAndTheSunMoveOn) {
    Light& sun = addSunFromTheWest();
    const int lit = colorAt({3, 0, 0}).r;
    for (float x = -8; x <= 40; x += 8)
        addBox(kRed, {x, 2, 0}, {2, 4, 2}).isStatic = true;
    // In small steps, so that what is drawn ahead of need takes over from what was.
    for (float x = 0; x <= 32; x += 0.5f) {
        camera.object().setPosition({x, 16, -16});
        // The box nearest to the view: at x = 13, 13 / 8 rounds to 2 and gives 16. Its shadow runs
        // from 17 to 21, so 19 is shaded, while 20 at z = -3 lies beside it.
        const float box = std::round(x / 8) * 8;
        ASSERT_LT(colorAt({box + 3, 0, 0}).r, lit - 50) << "at " << x;
        ASSERT_EQ(colorAt({box + 4, 0, -3}).r, lit) << "at " << x;
    }
    // Takes a grid of 17 by 17 points and keeps only shaded or not, so that slight differences of
    // tone don't count.
    const auto shadedAround = [&](Vec3 centre) {
        std::vector<bool> shaded;
        for (float x = -4; x <= 4; x += 0.5f)
            for (float z = -4; z <= 4; z += 0.5f)
                shaded.push_back(colorAt(centre + Vec3(x, 0, z)).r < lit - 50);
        return shaded;
    };
    // Only the yaw turns. The sun keeps its height, and the open floor the brightness measured as
    // lit.
    for (float turn = 90; turn >= 60; turn -= 0.5f) {
        sun.object().setLocalEuler({45, turn, 0});
        renderer.drawFrame();
    }
    const std::vector<bool> followed = shadedAround({32, 0, 0});
    // A frame with the sun facing the other way makes the return to 60 degrees a jump, so the
    // second grid doesn't build on the gradual turn.
    sun.object().setLocalEuler({45, -90, 0});
    renderer.drawFrame();
    sun.object().setLocalEuler({45, 60, 0});
    EXPECT_EQ(followed, shadedAround({32, 0, 0})) << "a sun that turns slowly is followed as one that jumps";
}

TEST_F(WorldDrawing, LampLightsAPoolWithinItsRange) {
    const int dark = colorAt(kZero).r;
    Light& lamp = GameObject::create("Lamp").add<Light>();
    lamp.object().setPosition({0, 2, 0});
    EXPECT_GT(colorAt(kZero).r, dark + 50);
    // This point is about 11.2 away from the lamp, beyond the range that a Light starts with.
    EXPECT_EQ(colorAt({11, 0, 0}).r, dark);
    lamp.range = 0;
    EXPECT_EQ(colorAt(kZero).r, dark);
}

TEST_F(WorldDrawing, CutsAwayOnlyWhatHidesTheFocus) {
    camera.focus = addBox(kRed, {0, 1, 0}, {1, 2, 1}).object();
    for (const float z : {-4, 3}) {
        // The near wall crosses the line from the eye to the focus, and the far one stands behind
        // the focus.
        MeshRenderer& wall = addBox(kGreen, {0, 4, z}, {30, 8, 1});
        wall.isStatic = wall.fadesWhenInTheWay = true;
    }
    // The cut may take time to open, so a second passes before the first look.
    engine.run(1);
    EXPECT_TRUE(isRed(colorAt({0, 1, 0})));
    // The walls are pure green and the floor is white, so a red or blue of 0 means that no floor
    // shows through.
    EXPECT_EQ(colorAt({9, 4, -4.5f}).r, 0) << "the rest of the near wall stands";
    EXPECT_EQ(colorAt({0, 1, 2.5f}).b, 0) << "so does the wall behind";

    camera.focus = nullptr;
    EXPECT_FALSE(isRed(colorAt({0, 1, 0})));
}

TEST_F(WorldDrawing, CamerasKeepToTheirLayersAndOutOfTheInterface) {
    addBox(kRed, {-4, 1, 0}, kOne).layer = kMapLayer;
    GameObject& canvas = GameObject::create("Canvas");
    canvas.add<Canvas>();
    addBox(kRed, {4, 1, 0}, kOne, &canvas);
    EXPECT_FALSE(isRed(colorAt({-4, 1, 0})));
    EXPECT_FALSE(isRed(colorAt({4, 1, 0})));

    // The higher order puts this camera's picture over the first one's. Once it has a target of
    // its own it leaves the screen, which shows the first camera alone again.
    Camera& upper = *camera.object().copy().get<Camera>();
    upper.layers = kAllLayers;
    upper.order = 1;
    EXPECT_TRUE(isRed(colorAt({-4, 1, 0})));
    upper.target = std::make_shared<RenderTexture>();
    EXPECT_FALSE(isRed(colorAt({-4, 1, 0})));
}

TEST_F(RenderTest, CharactersWhoWearOnePartMergeOneCopyAndLetItGo) {
    int sculpted = 0;
    // Counts how often the data is made. Two figures in one frame share one making, and a later
    // third needs another, so the function has to give the same cube at each call.
    const MeshPtr part = std::make_shared<Mesh>([&sculpted] {
        ++sculpted;
        MeshData cube = cubeMesh(kRed)->data();
        cube.skin.resize(cube.vertices.size());
        return cube;
    });
    addFigure(part, {-1, 0, 0});
    addFigure(part, {1, 0, 0});
    renderer.drawFrame();
    EXPECT_EQ(sculpted, 1);
    renderer.drawFrame();
    EXPECT_EQ(sculpted, 1) << "those already merged need nothing more";
    addFigure(part, {3, 0, 0});
    renderer.drawFrame();
    EXPECT_EQ(sculpted, 2) << "the data was let go once it had been merged";
}

TEST_F(RenderTest, ACloseViewLeavesOutTheCharactersWhoHideItsFocus) {
    const MeshPtr red = skinnedCube(kRed), green = skinnedCube(kGreen);
    camera.focus = addFigure(red, kZero);
    // On the line of sight, halfway to the eye, and beside the focus.
    addFigure(green, {0, 8, -8});
    addFigure(green, {1.2f, 0, 0});
    // The green figure halfway to the eye covers the focus until the camera is told to clear its
    // sight.
    EXPECT_FALSE(isRed(colorAt(kZero)));

    camera.clearsSightOfFocus = true;
    EXPECT_TRUE(isRed(colorAt(kZero)));
    const Color32 beside = colorAt({1.2f, 0, 0});
    EXPECT_TRUE(beside.g > 80 && beside.r < 20) << "one who stands beside it stays";
}

TEST_F(RenderTest, PhotographsAModelOnAClearBackground) {
    GameObject& model = GameObject::createTemplate("Model");
    // The negative width mirrors the box and reverses the winding of its triangles, yet its front
    // is what must be drawn.
    MeshRenderer& top = addBox(kRed, {0, 1, 0}, {-1, 1, 1}, &model);
    addBox(kGreen, {0, -1, 0}, kOne, &model);
    const View view = View::framing(drawnBounds(model), kNoRotation, 1);
    const Texture picture = renderer.photograph(model, Mat4(1), view, 60, 60);
    // Row 0 is the top, so row 10 meets the upper box and row 50 the lower. The gap of 1 unit
    // between them leaves row 30 clear.
    EXPECT_TRUE(isRed(picture.pixel(30, 10)));
    EXPECT_GT(picture.pixel(30, 50).g, 80);
    EXPECT_EQ(picture.pixel(2, 30).a, 0);

    const std::size_t before = Renderer::appearance(model);
    top.material.tint = kGreen;
    EXPECT_NE(Renderer::appearance(model), before);
}

// The pixels of a part of a framebuffer, the bottom row first.
std::vector<Color32> pixelsOf(const gl::Framebuffer& target, Viewport part) {
    const gl::TargetScope scope;
    target.bind();
    std::vector<Color32> pixels(std::size_t(part.width) * part.height);
    // A pixel takes four bytes, so rows of any width, such as 61, meet OpenGL's default alignment
    // of 4 and come without gaps.
    glReadPixels(part.x, part.y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

TEST_F(RenderTest, AModelShrunkByTheProcessorIsTheRasterisersToTheLastBit) {
    GameObject& model = GameObject::createTemplate("Model");
    addBox(kRed, {0, 1, 0}, {1, 1, 1}, &model);
    addBox(Color::hex(0x3366CC), {0.3f, -0.4f, 0}, {0.7f, 1.3f, 0.9f}, &model);
    const View view = View::framing(drawnBounds(model), fromEuler({25, 40, 0}), 61.0f / 47);
    gl::Framebuffer alone(61, 47, gl::Texture::rgba, gl::Framebuffer::flat);
    renderer.drawModel(model, Mat4(1), view, alone);

    const glm::ivec2 size = Renderer::largeModelSize(alone.area());
    gl::Framebuffer large(size.x, size.y);
    gl::Framebuffer sheet(90, 70, gl::Texture::rgba, gl::Framebuffer::flat);
    renderer.drawModelLarge(model, Mat4(1), view, large);
    // The part lies off the sheet's corner and is smaller than the sheet, so a mistaken origin or
    // row length would show in the comparison.
    const Viewport part{7, 5, 61, 47};
    renderer.shrinkModel(large, sheet.texture(), part);

    const std::vector<Color32> expected = pixelsOf(alone, alone.area());
    // Without partly transparent pixels, equality would say little about how the edges are
    // averaged.
    EXPECT_GT(std::ranges::count_if(expected, [](Color32 pixel) { return pixel.a > 0 && pixel.a < 255; }), 10)
        << "the edges are soft";
    EXPECT_TRUE(expected == pixelsOf(sheet, part));
}

using Particles = EngineTest;

TEST_F(Particles, BurstEndsAndRestartsWhileALoopKeepsItsNumber) {
    ParticleSystem& burst = GameObject::create("Burst").add<ParticleSystem>(std::vector<Emitter>{{.count = 7}});
    ParticleSystem& loop = GameObject::create("Loop").add<ParticleSystem>(
        std::vector<Emitter>{{.count = 10, .duration = 1, .loop = true}});
    engine.run(0.5);
    EXPECT_EQ(burst.particles().size(), 7u);
    // This makes 30.55 seconds in all, well inside a turn of the loop, which must neither run dry
    // nor pile up.
    engine.run(30.05);
    EXPECT_TRUE(burst.particles().empty());
    EXPECT_EQ(loop.particles().size(), 10u);

    // Both calls act at once, with no frame between them and the checks.
    burst.play();
    loop.stop();
    EXPECT_EQ(burst.particles().size(), 7u);
    EXPECT_TRUE(loop.particles().empty());
}

} // namespace
} // namespace platform
