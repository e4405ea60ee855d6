/*
 * Checks how boxes, groups and text blocks turn their settings into pixels, and how rich text tags
 * are parsed. The layout tests build a tree on a fresh canvas, change a setting and read the
 * rectangle again without an engine step between, so a reading must reflect the latest setting.
 * Text is compared by the relative heights and widths of its glyphs, as their exact sizes depend
 * on the font.
 */
#include "platform/ui/InterfaceFixture.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextBlock.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

// How far down the character's line is set, or -1 if it is not shown.
float heightOf(const TextBlock::Setting& setting, std::size_t character) {
    for (const TextBlock::Glyph& glyph : setting.glyphs)
        if (glyph.character == int(character))
            return glyph.position.y;
    return -1.0f;
}

class LayoutTest : public EngineTest {
protected:
    // The screen size is set through a static call and would outlast the test that changed it. At
    // 1280 x 720 one unit is one pixel, which the expected numbers of the other tests rely on.
    void TearDown() override { System::setScreenSize(1280, 720); }

    GameObject& canvas = addCanvas();
};

TEST_F(LayoutTest, TheReferenceAreaFitsEveryScreenAndAnchorsFollowItsEdges) {
    GameObject& corner = addRect(canvas, {100, 50});
    ScreenRect& rect = *corner.get<ScreenRect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {1, 0};
    rect.margin = 10;
    System::setScreenSize(640, 480);
    // The smaller ratio sets the scale: 640 / 1280 = 0.5 against 480 / 720 = 0.67. The box becomes
    // 50 x 25 with a margin of 5, so x = 640 - 5 - 50 = 585 and y = 480 - 5 - 25 = 450.
    EXPECT_EQ(pixelsOf(corner), (Rect{585, 450, 50, 25}));
    System::setScreenSize(3360, 1440);
    // Here the height decides: 1440 / 720 = 2 against 2.625. The box still hangs on the real right
    // edge of the wide screen: 3360 - 20 - 200 = 3140.
    EXPECT_EQ(pixelsOf(corner), (Rect{3140, 1320, 200, 100}));

    corner.setLocalPosition({-20, 30, -85});
    corner.setLocalScale(Vec3(2));
    EXPECT_EQ(rect.anchoredPosition(), Vec3(-20, 30, -85));
    // The local position adds to the margin, and the box grows from its pivot at the bottom right:
    // x = 3360 - 20 - 40 - 400 = 2900 and y = 1440 - 20 - 60 - 200 = 1160.
    EXPECT_EQ(pixelsOf(corner), (Rect{2900, 1160, 400, 200}));
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndPassesOverHiddenAndFloatingChildren) {
    GameObject& row = addRect(canvas, {460, kFit});
    LayoutGroup& group = row.add<LayoutGroup>();
    group.kind = LayoutGroup::Kind::row;
    group.padding = 10;
    group.spacing = 20;
    addRect(row, {100, 60});
    // The three passed-over children are 500 high, so counting one of them by mistake would also
    // show in the row's height.
    addRect(row, {100, 500}).setActive(false);
    addRect(row, {100, 500}).get<ScreenRect>()->inLayout = false;
    addRect(row, {100, 500}).destroy();
    GameObject& narrow = addRect(row, Vec2(kFit));
    GameObject& wide = addRect(row, {kFit, 20});
    narrow.get<ScreenRect>()->grow = 1;
    wide.get<ScreenRect>()->grow = 2;

    EXPECT_EQ(pixelsOf(row), (Rect{0, 0, 460, 80}));
    // Inside the padding 440 are left; the fixed 100 and two gaps of 20 leave 300, shared 1 to 2
    // as 100 and 200. A child without a height of its own fills the row's 60, while the 20 high
    // one is centred at 10 + 20 = 30.
    EXPECT_EQ(pixelsOf(narrow), (Rect{130, 10, 100, 60}));
    EXPECT_EQ(pixelsOf(wide), (Rect{250, 30, 200, 20}));
    wide.get<ScreenRect>()->maxSize.x = 50;
    // What the capped child cannot take goes back to its neighbour: 300 - 50 = 250.
    EXPECT_EQ(pixelsOf(narrow).width, 250);
}

TEST_F(LayoutTest, AGridTakesAsManyColumnsAsFit) {
    GameObject& grid = addRect(canvas, {350, kFit});
    LayoutGroup& group = grid.add<LayoutGroup>();
    group.kind = LayoutGroup::Kind::grid;
    group.cellSize = {100, 40};
    group.spacing = 10;
    for (int i = 0; i < 5; ++i)
        addRect(grid, Vec2(kFit));
    // Three columns need 320 and a fourth would need 430, so three are stretched to (350 - 20) / 3
    // = 110. The fifth child is then second in the second row, at x = 110 + 10 and y = 40 + 10.
    EXPECT_EQ(pixelsOf(*grid.child(4)), (Rect{120, 50, 110, 40}));
    EXPECT_EQ(pixelsOf(grid).height, 90);
}

TEST_F(LayoutTest, ABubbleEscapesItsListAndStaysOnTheScreen) {
    addList(canvas);
    GameObject& bubble = addRect(*GameObject::find("row_2"), {400, 200});
    bubble.setLocalPosition({-100, 0, 0});
    bubble.add<Button>();
    GameObject& later = addRect(canvas, {1280, 720});
    later.add<Button>();
    // The bubble spans x from -100 to 300 and y from 200 to 400; the list's window cuts it to 200
    // x 100.
    EXPECT_EQ(Interface::visibleRect(bubble), (Rect{0, 200, 200, 100}));
    EXPECT_EQ(Interface::hitTest({100, 250}), &later);

    bubble.get<ScreenRect>()->onTop = bubble.get<ScreenRect>()->keepOnScreen = true;
    // On top it is no longer cut by the window, and staying on the screen moves its left edge from
    // -100 to 8. The point hit next lies outside the list and over the later button, so it also
    // proves the order.
    EXPECT_EQ(Interface::visibleRect(bubble), (Rect{8, 200, 400, 200}));
    EXPECT_EQ(Interface::hitTest({300, 350}), &bubble);
}

TEST_F(LayoutTest, ATextWrapsThenShrinksThenIsCutShort) {
    GameObject& label = addRect(canvas, Vec2(kFit));
    Text& text = label.add<Text>(TextStyle{.size = 20});
    text.setText("Съешь <color=#FF0000>ещё этих</color> мягких булок      ");
    const Rect line = pixelsOf(label);
    label.get<ScreenRect>()->size.x = line.width * 0.7f;
    EXPECT_FLOAT_EQ(pixelsOf(label).height, 2 * line.height);
    label.add<LayoutGroup>().padding = {0, 5};
    EXPECT_FLOAT_EQ(pixelsOf(label).height, 2 * line.height + 10);

    // At 0.8 of the width shrinking is enough to keep one line; at 0.4 it is not, and an ellipsis
    // ends the text. The uncut text must end in its last letter, not in the blanks that follow it.
    for (const auto& [share, cut] : {std::pair(0.8f, false), {0.4f, true}}) {
        const TextBlock::Setting& setting = text.block().setIn({line.width * share, line.height});
        const TextBlock::Glyph& last = setting.glyphs.back();
        EXPECT_EQ(setting.truncated, cut);
        EXPECT_EQ(last.code, cut ? U'…' : U'к');
        EXPECT_LT(last.size, 20);
        EXPECT_LE(last.position.x + last.advance, line.width * share + 0.1f);
    }
}

TEST_F(LayoutTest, ANumberWrapsTogetherWithTheWordBeforeIt) {
    for (const std::string shown :
         {"Complete courses (level 1)", "Payments every 7 days in the amount of 2$", "Points: Work +1, Design +1"}) {
        TextBlock block(shown, TextStyle{.size = 20, .minScale = 1});
        // One unit less than the natural width forces a wrap, and a minScale of 1 keeps the block
        // from shrinking instead.
        const TextBlock::Setting& setting = block.setIn({block.naturalWidth() - 1, 1000});
        const auto lineOf = [&setting](std::size_t character) { return heightOf(setting, character); };
        const std::size_t number = shown.rfind(' ') + 1;
        // Searching from number - 2 skips the blank just before the number. In the first text the
        // number starts at 24 and its word at 17, so word - 2 is the last letter of "courses".
        const std::size_t word = shown.rfind(' ', number - 2) + 1;
        EXPECT_GT(lineOf(number), lineOf(0)) << shown;
        EXPECT_EQ(lineOf(word), lineOf(number)) << shown;
        EXPECT_LT(lineOf(word - 2), lineOf(word)) << shown;
    }
}

TEST_F(LayoutTest, AWordWrapsAfterItsHyphenOrSlashWhenItMust) {
    // The text, and where its second line begins: where a blank can end the line, a slash does not.
    for (const auto& [shown, second] : {std::pair<std::string, std::size_t>{"77000$/50000$", 7},
                                        {"Fitness-club", 8},
                                        {"Rice 0.5/0, Fish 0.5/1", 12}}) {
        TextBlock block(shown, TextStyle{.size = 20, .minScale = 1});
        const TextBlock::Setting& setting = block.setIn({block.naturalWidth() - 1, 1000});
        const auto lineOf = [&setting](std::size_t character) { return heightOf(setting, character); };
        // Going back two characters passes the blank at 11 in the third text and lands on the
        // comma at 10, which ends the first line.
        EXPECT_EQ(lineOf(0), lineOf(second - 2)) << shown;
        EXPECT_LT(lineOf(second - 2), lineOf(second)) << shown;
        EXPECT_EQ(lineOf(second), lineOf(shown.size() - 1)) << shown;
    }
}

// Closing tags without an opening one vanish and an unclosed tag still works, but a malformed tag
// stays as plain text. Each broken UTF-8 byte becomes one replacement character, and escaped text
// comes back as it was.
TEST(RichTextTest, OnlyWellFormedTagsAreRead) {
    const std::pair<std::string, std::string> cases[] = {
        {"<size=39.2><color=#94FF8A>да</color></size>", "да"},
        {"</color></size><color=#FF0000>open", "open"},
        {"1 < 2 <color=#12> <size=x> <color=#FF0000", "1 < 2 <color=#12> <size=x> <color=#FF0000"},
        {"a\xFF\xD0", "a\uFFFD\uFFFD"},
        {RichText::escape("<b><lt><size=99>"), "<b><lt><size=99>"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(RichText::plain(text), shown);
}

TEST(RichTextTest, TypingGoesByVisibleCharacter) {
    const std::string text = "я<color=#FF0000>♥<size=9>b</size></color>c";
    EXPECT_EQ(RichText::visibleLength(text), 4);
    const auto characters = RichText::parse(text);
    // Index 2 is the "b", counted by character and not by byte. It keeps the colour of the outer
    // tag beside its own size, and the "c" after the closing tag has no colour again.
    EXPECT_EQ(characters[2].color, Color::hex(0xFF0000));
    EXPECT_EQ(characters[2].size, 9);
    EXPECT_EQ(characters[3].color, std::nullopt);
}

} // namespace
} // namespace platform
