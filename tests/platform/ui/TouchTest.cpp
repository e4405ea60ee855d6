/*
 * Sends fingers, the wheel, text and keys through Interface to real widgets and checks what they
 * report. Most handlers append a word to one string, so a single comparison shows which of them
 * ran, how often and in what order.
 */
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/InterfaceFixture.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/Slider.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

class TouchTest : public EngineTest {
protected:
    static void tap(Vec2 point, int finger = 0) {
        Interface::pointerDown(finger, point);
        Interface::pointerUp(finger, point);
    }
    std::function<void()> note(std::string word) {
        // The handler owns its copy of the word but only points at the fixture, so it must not
        // outlive the test.
        return [this, word] { heard += word; };
    }

    GameObject& canvas = addCanvas();
    std::string heard;
};

TEST_F(TouchTest, EveryListenerRunsAfterTheOwnHandlerWhateverTheFirstDoes) {
    Button& button = addRect(canvas, {100, 100}).add<Button>();
    button.addListener(note("dropped"));
    button.onClick = note("own ");
    button.removeAllListeners();
    // This listener empties the list and destroys the button while the click is still being handed
    // out; "last " must be heard all the same.
    button.addListener([&] {
        button.removeAllListeners();
        button.object().destroy();
    });
    button.removeListener(button.addListener(note("removed")));
    button.addListener(note("last "));
    // The copy takes onClick along but not the listeners, so its tap adds just "own ". The second
    // tap at {50, 50} finds the original gone and adds nothing.
    button.object().copy(&canvas).setLocalPosition({200, 0, 0});
    tap({50, 50});
    tap({50, 50});
    tap({250, 50});
    EXPECT_EQ(heard, "own last own ");
}

TEST_F(TouchTest, ARingLetsATouchThroughButAPanelAndADisabledButtonDoNot) {
    addRect(canvas, {100, 100}).add<Button>().onClick = note("x");
    Image& cover = addRect(canvas, {100, 100}).add<Image>();
    tap({50, 50});
    EXPECT_EQ(heard, "x");

    // The press starts on the button, but the cover begins to block before the lift, so no click
    // may follow.
    Interface::pointerDown(0, {50, 50});
    cover.blocksTouches = true;
    Interface::pointerUp(0, {50, 50});
    tap({50, 50});
    cover.blocksTouches = false;
    // A disabled button still takes the touch, so the one below stays silent too.
    Button& disabled = cover.object().add<Button>();
    disabled.onClick = note("disabled");
    disabled.interactable = false;
    tap({50, 50});
    EXPECT_EQ(heard, "x");
}

TEST_F(TouchTest, ADragGlidesAndIsNeverATap) {
    ScrollList& list = addList(canvas);
    for (Button* row : canvas.getAllInChildren<Button>())
        row->onClick = note(row->object().name());
    Interface::pointerDown(0, {100, 280});
    for (float y = 260; y >= 180; y -= 20) {
        Interface::pointerMove(0, {100, y});
        engine.step();
    }
    Interface::pointerUp(0, {100, 180});
    // The list follows the finger exactly: 280 - 180 = 100. The speed of the drag then carries it
    // on after the lift.
    EXPECT_EQ(list.offset(), 100);
    engine.run(0.1);
    const float glided = list.offset();
    EXPECT_GT(glided, 150);
    // This touch lands on a row in mid-glide: it stops the list and must not count as a click.
    tap({100, 100});
    engine.run(1);
    EXPECT_EQ(list.offset(), glided);
    EXPECT_EQ(heard, "");

    Interface::wheel({100, 100}, -100);
    // The wheel's step would go past the end, so the offset stops at 1000 - 300 = 700. The next
    // tap is below the window and reaches no row.
    EXPECT_EQ(list.offset(), 700);
    tap({100, 350});
    Interface::scrollIntoView(*GameObject::find("row_3"));
    Interface::pointerDown(0, {100, 50});
    // The finger slips by 3 and 4, a distance of 5, which still counts as a tap.
    Interface::pointerUp(0, {103, 54});
    EXPECT_EQ(heard, "row_3");
}

TEST_F(TouchTest, OneFingerSteersWhileAnotherTaps) {
    PointerArea& stick = addRect(canvas, {200, 200}).add<PointerArea>();
    Vec2 position(0);
    stick.onDown = stick.onDrag = [&](const PointerEvent& event) { position = event.position; };
    stick.onUp = note("up");
    GameObject& button = addRect(canvas, {100, 100});
    button.setLocalPosition({500, 0, 0});
    button.add<Button>().onClick = note("tap ");

    Interface::pointerDown(1, {150, 100});
    tap({550, 50}, 2);
    tap({10, 10}, 2);
    // Positions are measured from the area's centre at {100, 100} with y upward, so {150, 100}
    // gives {50, 0}. The second finger's tap at {10, 10} is ignored while the first one holds the
    // area.
    EXPECT_EQ(position, Vec2(50, 0));
    Interface::pointerMove(1, {550, 50});
    EXPECT_EQ(position, Vec2(450, 50));
    // Hiding the area ends the hold at once and calls onUp; the real lift later must not call it
    // again.
    stick.object().setActive(false);
    EXPECT_EQ(heard, "tap up");
    Interface::pointerUp(1, {550, 50});
    EXPECT_EQ(heard, "tap up");
}

TEST_F(TouchTest, OnlyASliderWithAHandleMoves) {
    Slider& slider = addRect(canvas, {240, 60}).add<Slider>();
    slider.handleSize = 40;
    slider.onChanged = note("x");
    slider.setValue(7);
    tap({70, 30});
    EXPECT_EQ(slider.value(), 1);
    slider.handle = Sprite::circle({});
    tap({70, 30});
    // The handle's centre runs from 20 to 220, so a tap at 70 gives (70 - 20) / 200 = 0.25. One
    // notification is expected from setValue and both taps together.
    EXPECT_EQ(slider.value(), 0.25f);
    EXPECT_EQ(heard, "x");
}

TEST_F(TouchTest, AFieldEditsByCharacterWithinItsLimits) {
    InputField& field = addRect(canvas, {200, 60}).add<InputField>();
    field.maxLength = 4;
    Interface::typeText("lost");
    tap({50, 30});
    // The line break is dropped and the "!" exceeds the limit of four, which leaves "Юлия". The
    // keys then remove "и" before the cursor, do nothing at the start, and delete "Ю", so the
    // typed letter completes "Оля".
    Interface::typeText("Юл\nия!");
    for (const char* key : {"Left", "Backspace", "Home", "Backspace", "Delete"})
        Interface::pressKey(key);
    Interface::typeText("О");
    EXPECT_EQ(field.text(), "Оля");

    tap({500, 500});
    EXPECT_FALSE(Interface::fieldHasFocus());
}

} // namespace
} // namespace platform
