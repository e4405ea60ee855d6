/*
 * Builds small live scenes, lets the engine run for a while and captures whole frames, unlike the
 * sheets that photograph a single object. Both sheets start from the same yard of ground, sun and
 * camera, and then add blocks for walls. Effects are played one at a time from a table, each
 * destroyed before the next; the fog sheet keeps one scene and moves a walker through it between
 * pictures.
 */
#include "Kinds.h"
#include "platform/Engine.h"
#include "platform/model/Library.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Projector.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "scenes/district/CityView.h"
#include "scenes/effects/Daylight.h"
#include "scenes/effects/Effects.h"
#include "scenes/kit/Theme.h"
#include "world/Fow.h"

using namespace game;

namespace sheets {
namespace {

constexpr Color kPavement = Color::hex(0xC9C2B6);
constexpr Color kBrick = Color::hex(0xB5533C);

void addBlock(Vec3 centre, Vec3 size, Color color) {
    // The library is static, so the one-unit box is parsed once; size comes from the object's
    // scale and colour from the model's parameter.
    static model::Library blocks({model::Library::File{"block", "model block(paint) { box 1 color=paint }"}});
    GameObject& block = GameObject::create("Block");
    block.setPosition(centre);
    block.setLocalScale(size);
    block.add<MeshRenderer>(blocks.nodes("block", {{"paint", color}}).mesh).isStatic = true;
}

// A sunlit pavement, and a camera turned as the city's is.
Camera& addYard() {
    // A slab one unit thick, centred half a unit down, has its top at height 0.
    addBlock(-kUp / 2.0f, {200, 1, 200}, kPavement);
    Daylight::addSun(GameObject::create("Sun"));
    Camera& camera = GameObject::create("Camera").add<Camera>();
    camera.layers = kAllLayers;
    camera.object().setLocalEuler(CityView::kCameraEuler);
    return camera;
}

// Backs away from the point along the camera's present direction, so the camera must be turned
// before it is aimed.
void aim(Camera& camera, Vec3 point, float distance) {
    camera.object().setPosition(point - camera.object().forward() * distance);
}

void shoot(Sheet& sheet, const std::string& label) {
    // The capture is of the whole window, which main.cpp opens at the size of a cell.
    sheet.renderer().drawFrame();
    sheet.addPicture(label, sheet.renderer().capture());
}

struct Effect {
    const char* name;
    // Plays it at the origin.
    GameObject& (*play)();
    // Decides the camera's distance and the height it looks at.
    float height;
    float secondsApart;
};

GameObject& playFeeling(std::string_view name) {
    // All the conversation effects go under one parent and only the named one is switched on;
    // returning the parent lets the caller destroy the lot.
    GameObject& parent = GameObject::create("Parent");
    Effects::addConversationEffects(parent);
    parent.findChild(name)->setActive(true);
    return parent;
}

// clang-format off
const Effect kEffects[]{
    {"firework", []() -> auto& { return Effects::firework().copy(); }, 9, 0.5f},
    {"arrival",  []() -> auto& { return Effects::arrivalCircle().copy(); }, 3, 0.2f},
    {"door",     []() -> auto& { return Effects::doorGlow().copy(); }, 3, 0.7f},
    {"open",     []() -> auto& { return Effects::addOpenIndicator(GameObject::create("Door")); }, 2, 0.4f},
    {"arrow",    []() -> auto& { return Effects::trackingArrow().copyAt(kUp / 2.0f, fromEuler({0, 50, 0})); }, 2, 0.4f},
    {"marker",   []() -> auto& { return Effects::minimapMarker(Theme::kRed).copyAt(kUp / 2.0f, kNoRotation); }, 2, 0.1f},
    {"footstep", []() -> auto& { return Effects::addFootstep(GameObject::create("Foot"), "Dust"); }, 1, 0.2f},
    {"friend",   []() -> auto& { return playFeeling("Effect_Friend"); }, 3, 0.45f},
    {"love",     []() -> auto& { return playFeeling("Effect_Love"); }, 3, 0.45f},
    {"passion",  []() -> auto& { return playFeeling("Effect_Sex"); }, 3, 0.9f},
};
// clang-format on

} // namespace

void addEffects(Sheet& sheet) {
    constexpr int kMoments = 3;
    const std::vector<std::string>& wanted = sheet.options().subjects;
    Camera& camera = addYard();
    addBlock({0, 5, 3}, {40, 10, 1}, kBrick);
    for (const Effect& effect : kEffects) {
        if (!wanted.empty() && std::ranges::find(wanted, effect.name) == wanted.end())
            continue;
        // A firework of height 9 is viewed from 19 units away, looking at a point 4.05 up.
        aim(camera, kUp * effect.height * 0.45f, effect.height * 2 + 1);
        GameObject& playing = effect.play();
        for (int moment = 1; moment <= kMoments; ++moment) {
            // Time runs before each picture, so the firework is seen at 0.5, 1 and 1.5 seconds,
            // never at its start.
            sheet.engine().run(effect.secondsApart);
            shoot(sheet, format("{} {}", effect.name, moment));
        }
        playing.destroy();
    }
}

void addFog(Sheet& sheet) {
    // Rooms in a row, with a doorway in the middle of each wall.
    constexpr int kWidth = 48, kDepth = 32, kRoom = 12;
    constexpr float kCell = 0.5f;
    Camera& camera = addYard();
    // Replaces the yard's camera angle with a steeper one, before aim uses it.
    camera.object().setLocalEuler({62, 0, 0});
    aim(camera, Vec3(kWidth, 0, kDepth) * kCell / 2.0f, 28);

    std::vector<std::uint8_t> walls(kWidth * kDepth / 8);
    for (int n = 0; n < kWidth * kDepth; ++n) {
        const int x = n % kWidth, z = n / kWidth;
        // Full walls stand at x = 0, 12, 24 and 36, open for z from 14 to 18. Single pillars stand
        // midway between them.
        if ((x % kRoom == 0 && std::abs(z - kDepth / 2) > 2) || (x % kRoom == 6 && z % 8 == 4)) {
            // One bit for each cell, row by row, lowest bit first: the wall at x = 12, z = 0 is n
            // = 12, bit 4 of byte 1.
            walls[n / 8] |= 1 << n % 8;
            // The half cell centres the block on its cell, and a centre at height 0.5 stands it on
            // the ground.
            addBlock((Vec3(x, 1, z) + Vec3(0.5f, 0, 0.5f)) * kCell, {kCell, 1, kCell}, kBrick);
        }
    }

    // Starts on the line of the doorways, facing along the row.
    GameObject& walker = Effects::trackingArrow().copyAt({2, kCell, kDepth * kCell / 2}, fromEuler({0, 90, 0}));
    Fow& fog = GameObject::create("Fog").add<Projector>().object().add<Fow>();
    fog.ViewRadius = 13;
    fog.InitMap(kWidth, kDepth, walls);
    fog.StartFow(walker);
    // Eight half-unit steps come before each picture, so the walker is seen at x = 6, 10, 14 and
    // 18, twice in each mode of view.
    for (const bool beam : {false, false, true, true}) {
        fog.ViewBeam = beam;
        for (int step = 0; step < 8; ++step) {
            walker.setPosition(walker.position() + kRight * kCell);
            sheet.engine().run(0.3);
        }
        shoot(sheet, beam ? "beam" : "circle");
    }
}

} // namespace sheets
