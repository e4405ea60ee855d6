/*
 * Draws the interface over a small world and reads the picture back pixel by pixel. The background
 * is black and a canvas unit is one pixel, so the area that isn't black can be compared directly
 * with a card's size and place. Rows of the picture count from the top while y on the canvas
 * points up, so a card is moved down by a negative y.
 */
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceFixture.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/Text.h"
#include "support/RenderTest.h"

namespace platform {
namespace {

constexpr Color kRed = Color::hex(0xFF0000);
constexpr Color kBlue = Color::hex(0x0000FF);

class DrawingTest : public RenderTest {
protected:
    DrawingTest() {
        camera.background = Color::hex(0x000000);
        canvas.get<Canvas>()->referenceResolution = {kScreen.width, kScreen.height};
    }

    Texture draw() {
        renderer.drawFrame();
        return renderer.capture();
    }

    // Around every pixel that is not black.
    Rect drawnArea() {
        const Texture picture = draw();
        Bounds box;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != Color32{0, 0, 0})
                    box.include(Vec3(x, y, 0));
        // Pixels are included by their upper left corners, so 1 is added for the far edge: the
        // single pixel (3, 4) gives an area from (3, 4) to (4, 5).
        return box.empty() ? Rect{} : Rect::between(box.min, box.max + 1.0f);
    }

    // A model's picture that is already on the screen is drawn anew at the end of a frame, and shows in the next.
    Rect drawnAreaOnceRedrawn() {
        renderer.drawFrame();
        return drawnArea();
    }

    // Members are initialised before the constructor's body runs, so the canvas is there when the
    // body uses it.
    GameObject& canvas = addCanvas();
};

TEST_F(DrawingTest, BatchingKeepsTheOrderAndTakesFewDraws) {
    renderer.drawFrame();
    const int worldDraws = renderer.statistics().drawCalls;
    for (int i = 0; i < 4; ++i) {
        GameObject& card = addRect(canvas, {78, 100});
        card.setLocalPosition({80 * i, 0, 0});
        card.add<Image>(Sprite::panel(kRed, 10));
        // The text holds a broken UTF-8 byte and an unfinished tag, and neither may stop the
        // drawing.
        card.add<Text>().setText("Щи\xFF <color=#");
    }
    // Added last, this strip has to cover the first card and its text, however the draws are
    // batched.
    addRect(canvas, {20, 100}).add<Image>(Sprite::panel(kBlue));
    const Texture picture = draw();
    for (int y = 0; y < 100; ++y)
        ASSERT_EQ(picture.pixel(12, y), Color32::from(kBlue)) << y;
    // The second card begins at x = 80, and its rounded corner leaves this pixel black.
    EXPECT_EQ(picture.pixel(80, 0), (Color32{0, 0, 0}));
    EXPECT_EQ(picture.pixel(120, 0), Color32::from(kRed));
    EXPECT_LE(renderer.statistics().drawCalls - worldDraws, 5);
}

TEST_F(DrawingTest, WhatAnOpaquePanelCoversIsLeftOutUnnoticed) {
    addBox(kBlue, {0, -1, 0}, {100, 1, 100});
    for (int i = -6; i <= 6; ++i)
        addBox(Color(), {i * 3, 0, i}, {1, 1, 1}).object().setLocalEuler({0, 30, 0});
    GameObject& panel = addRect(canvas, {171, 131});
    panel.setLocalPosition({70, -20, 0});
    panel.add<Image>(Sprite::panel(kRed, 30));
    const Texture sparing = draw();
    const int triangles = renderer.statistics().triangles;

    // Too little to show, but the panel is opaque no more.
    panel.get<ScreenRect>()->opacity = 0.99999f;
    // 0.99999 of 255 still rounds to 255, so the pixels match, but what lies behind the panel now
    // has to be drawn too.
    EXPECT_TRUE(draw().pixels() == sparing.pixels());
    EXPECT_GT(renderer.statistics().triangles, triangles);
}

TEST_F(DrawingTest, AModelFillsItsCardWhereverTheRulesPutIt) {
    GameObject& card = addRect(canvas, {200, 100});
    card.add<ModelView>();
    GameObject& model = addBox(kRed, {900, -40, 70}, Vec3(0.01f), &card).object();
    // The second scale is 30000 times the first, and the box lies far off its card, yet both have
    // to fill about 90 of the card's 100 pixels of height.
    for (const float scale : {0.01f, 300.0f}) {
        model.setLocalScale(Vec3(scale));
        model.rotate({20, 30, 0});
        const Rect area = drawnArea();
        EXPECT_NEAR(area.height, 90, 3) << scale;
        EXPECT_NEAR(area.center().x, 100, 10) << scale;
    }
    model.destroy();
    EXPECT_TRUE(drawnArea().empty());
}

TEST_F(DrawingTest, ATurntableHoldsItsFrameAndAFixedFrameShowsThingsMove) {
    GameObject& card = addRect(canvas, {160, 160});
    ModelView& view = card.add<ModelView>();
    view.live = true;
    GameObject& model = addBox(kRed, {50, 0, 0}, {4, 1, 1}, &card).object();
    const Rect sideOn = drawnArea();
    model.rotate({0, 90, 0});
    EXPECT_NEAR(sideOn.width, 135, 10);
    // The box is 4 long and 1 deep, so it looks a quarter as wide from its end. A view that fitted
    // its frame anew would show it larger.
    EXPECT_NEAR(drawnAreaOnceRedrawn().width, sideOn.width / 4, 10);

    view.live = false;
    // The frame is 10 units high around the box. When the box sinks by 4 of them, its picture
    // moves down by about 50 pixels; a view fitted to the model would keep it at 80.
    view.frame = Bounds{{45, -5, -2}, {55, 5, 2}};
    EXPECT_NEAR(drawnAreaOnceRedrawn().center().y, 80, 5);
    model.setLocalPosition({50, -4, 0});
    EXPECT_NEAR(drawnAreaOnceRedrawn().center().y, 130, 10);
}

TEST_F(DrawingTest, APictureStandsUprightAndTurnsWithItsObject) {
    const auto texture = std::make_shared<Texture>(1, 2);
    texture->setPixels({Color32::from(kRed), Color32::from(kBlue)});
    GameObject& image = addRect(canvas, {100, 100});
    // With its pivot in the middle the image turns on the spot and still covers the same 100 by
    // 100 pixels, its red top now at the left.
    image.get<ScreenRect>()->pivot = Vec2(0.5f);
    image.setLocalPosition({50, -50, 0});
    image.add<Image>(Sprite::picture(texture, 12));
    EXPECT_EQ(draw().pixel(50, 20), Color32::from(kRed));
    image.setLocalEuler({0, 0, 90});
    EXPECT_EQ(draw().pixel(20, 50), Color32::from(kRed));
    EXPECT_EQ(draw().pixel(80, 50), Color32::from(kBlue));
}

TEST_F(DrawingTest, ACameraPictureStaysWhileItsCameraRests) {
    MeshRenderer& box = addBox(kRed, kZero, Vec3(20));
    box.layer = kMapLayer;
    Camera& mapCamera = *camera.object().copy().get<Camera>();
    // The main camera leaves this layer out, so red on the screen can only have come through the
    // image.
    mapCamera.layers = kMapLayer;
    mapCamera.background = kBlue;
    mapCamera.target = std::make_shared<RenderTexture>();
    addRect(canvas, {100, 100}).add<Image>(Sprite::picture(mapCamera.target));
    const auto redAtTheMiddle = [this] {
        const Color32 shown = draw().pixel(50, 50);
        return shown.r > 80 && shown.g < 20 && shown.b < 20;
    };
    EXPECT_TRUE(redAtTheMiddle());

    mapCamera.setEnabled(false);
    box.setEnabled(false);
    // A hundred frames without a new picture must not cost the old one, which is still on show.
    for (int frame = 0; frame < 100; ++frame)
        renderer.drawFrame();
    EXPECT_TRUE(redAtTheMiddle()) << "the last picture stays";
    // The box is switched off by now, so the next picture is bare background.
    mapCamera.setEnabled(true);
    EXPECT_EQ(draw().pixel(50, 50), Color32::from(kBlue)) << "and gives way to the next";
}

TEST_F(DrawingTest, ASignFollowsItsPlaceInTheWorldUntilItIsCoveredOrTooFar) {
    Canvas& sign = *canvas.get<Canvas>();
    sign.inWorld = true;
    canvas.setPosition({3, 1, 0});
    addRect(canvas, {40, 20}).add<Image>(Sprite::panel(kRed)).blocksTouches = true;
    // The sign's upper left corner is set on a whole pixel, and its size stays 40 by 20 at
    // whatever distance.
    const Vec2 point = glm::round(*camera.worldToScreen(canvas.position()));
    EXPECT_EQ(drawnArea(), (Rect{point.x, point.y, 40, 20}));
    // A sign in the world takes no touches, even where its image is marked to block them.
    EXPECT_EQ(Interface::hitTest(point + 5.0f), nullptr);

    GameObject& screen = GameObject::create("Screen");
    screen.add<Canvas>().referenceResolution = sign.referenceResolution;
    // The panel overlaps only 5 by 5 pixels at the sign's corner, yet the whole sign goes: the
    // drawn area ends with the panel.
    addRect(screen, point + 5.0f).add<Image>(Sprite::panel(kBlue));
    EXPECT_EQ(drawnArea(), Rect::between({0, 0}, point + 5.0f));
    screen.setActive(false);

    // The camera is farther than 10 from the sign.
    sign.visibleDistance = 10;
    EXPECT_TRUE(drawnArea().empty());
}

} // namespace
} // namespace platform
