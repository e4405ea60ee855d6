#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/GameObject.h"
#include "platform/system/System.h"
#include "support/EngineTest.h"

namespace platform {

// A box of side 1 about its origin.
inline MeshPtr cubeMesh(Color color) {
    return std::make_shared<Mesh>([color] {
        MeshData face{.indices = {0, 1, 2, 0, 2, 3}};
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
            face.vertices.push_back({Vec3(corner, 1) / 2.0f, kForward, Color32::from(color)});
        MeshData cube;
        for (const Vec2 turn : {Vec2(0, 0), Vec2(0, 90), Vec2(0, 180), Vec2(0, 270), Vec2(90, 0), Vec2(270, 0)})
            cube.append(face, glm::mat4_cast(fromEuler({turn, 0})));
        return cube;
    });
}

// A running engine that draws off the screen, through a camera that looks down at the origin from the south.
class RenderTest : public EngineTest {
protected:
    static constexpr Screen kScreen{320, 180};

    RenderTest() {
        System::setScreenSize(kScreen.width, kScreen.height);
        camera.object().setPosition({0, 16, -16});
        camera.object().lookAt(kZero);
    }
    // The tests that follow in the same process find the screen as it was.
    ~RenderTest() override { System::setScreenSize(screenBefore_.width, screenBefore_.height); }

    static MeshRenderer& addBox(Color color, Vec3 centre, Vec3 size, GameObject* parent = nullptr) {
        GameObject& box = GameObject::create("Box", parent);
        box.setLocalPosition(centre);
        box.setLocalScale(size);
        return box.add<MeshRenderer>(cubeMesh(color));
    }

    // Draws a frame, and gives the colour in which that point of the world shows.
    Color32 colorAt(Vec3 point) {
        renderer.drawFrame();
        const Vec2 pixel = camera.worldToScreen(point).value();
        return renderer.capture().pixel(int(pixel.x), int(pixel.y));
    }

private:
    const Screen screenBefore_ = System::screen();

protected:
    Window window{{.width = kScreen.width, .height = kScreen.height, .offScreen = true}};
    Renderer renderer{window};
    Camera& camera = GameObject::create("Camera").add<Camera>();
};

} // namespace platform
