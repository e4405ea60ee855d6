/*
 * Builds the main menu's canvas and wires it to one MainMenu component. That component is attached
 * first, because the pages that follow bind their buttons to it and store in it the widgets it has
 * to show, hide or read. The pages start hidden and lie in one group on the right; which of them
 * opens is left to the MainMenu.
 */
#include "scenes/menu/MainMenuScreen.h"

#include "panels/MainMenu.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "scenes/menu/MenuPages.h"
#include "scenes/people/Body.h"

namespace game {
namespace {

// Less than the loading screen's 100, so that screen still covers the menu.
constexpr int kOverTheHud = 10;
// Long enough for the marker of the test mode.
constexpr int kLongestName = 24;
constexpr float kEdge = 2 * Theme::kMargin;
constexpr float kDuskHeight = 260;
constexpr float kSwatchSize = 56;

// Sinks its button into the page while it cannot be pressed, so that a warning on it has a dark ground.
class SunkenWhileDisabled final : public Component {
public:
    // Sets the sprite anew on each update, so a sprite given to this button elsewhere does not
    // last. The object must carry a Button.
    void onRealTimeUpdate() override {
        Widget button = object();
        button.sprite(button.get<Button>().interactable ? Theme::button(Role::confirm) : Theme::well());
    }
};

void addTitle(Widget canvas) {
    canvas.addImage("Dusk", Theme::dusk()).at(Anchor::top).fillWidth().height(kDuskHeight);
    Widget title = canvas.addColumn("Title", 0).at(Anchor::topLeft, {kEdge, Theme::kMargin});
    title.addText("Name", Theme::kDisplay).text("Vessandrix").get<Text>().style.shadow = true;
    Widget tagLine = title.addGlassPanel("TagLine").padding({Theme::kGap, Theme::kSmallGap});
    tagLine.addLabel("Make a life in the city", Theme::kHeading).centered();
}

// Stays hidden until the menu shows it. The menu gets the panel and its text separately, so it can
// also change the wording.
void addNotice(Widget canvas, MainMenu& menu) {
    Widget notice = canvas.addGlassPanel("notice_saveUnreadable").at(Anchor::bottomLeft, kEdge).row().hidden();
    menu.notice_saveUnreadable = notice;
    notice.addIcon("alert", Theme::kOrange);
    menu.text_notice = notice.addLabel("The saved game could not be read.").lines(1);
}

// The arrows do not step: left picks male and right picks female, whatever was chosen before, so
// pressing one twice changes nothing more.
void addGenderChoice(Widget page, MainMenu& menu) {
    Widget row = page.addRow("Gender");
    menu.button_Gender_Left = row.addIconButton("button_Gender_Left", "chevron-left", Role::neutral,
                                                call(menu, &MainMenu::choose_gender, sex::male));
    Widget well = row.addWell("Chosen").padding(0).align(Align::center).grow();
    menu.gender_text = well.addText("gender_text", Theme::kValue);
    menu.button_Gender_Right = row.addIconButton("button_Gender_Right", "chevron-right", Role::neutral,
                                                 call(menu, &MainMenu::choose_gender, sex::female));
}

void addSkinChoice(Widget page, MainMenu& menu) {
    Widget row = page.addRow("Skin", 0);
    // Narrows the arrows to the width of a swatch, which leaves the rest of the row to the
    // swatches.
    const auto addArrow = [&](std::string name, std::string_view icon, void (MainMenu::*step)()) {
        return row.addIconButton(std::move(name), icon, Role::neutral, call(menu, step)).width(kSwatchSize);
    };
    menu.button_Skin_Left = addArrow("button_Skin_Left", "chevron-left", &MainMenu::skinLeftAction);
    Widget swatches = row.addRow("Swatches", 0).align(Align::center).grow();
    // Names and chooseSkinAction count from 1, colours and rings from 0: "button_skin_1" shows
    // skinColor(0) and its ring is focus_skin[0].
    for (int skin = 1; skin <= MainMenu::kSkinCount; ++skin) {
        Widget swatch = swatches.addGroup(format("button_skin_{0}", skin)).size(kSwatchSize, kSwatchSize);
        swatch.onClick(call(menu, &MainMenu::chooseSkinAction, skin));
        swatch.addImage("Tone", Sprite::circle(skinColor(skin - 1))).fill(Theme::kSmallGap);
        // Added after the tone, so the ring lies over it. Unlike the mark of addFocus it is not
        // hidden here; the menu reaches each ring through focus_skin.
        menu.focus_skin[skin - 1] = swatch.addImage(format("focus_skin_{0}", skin), Theme::focusRing()).fill();
    }
    menu.button_Skin_Right = addArrow("button_Skin_Right", "chevron-right", &MainMenu::skinRightAction);
}

void addHeroPage(Widget pages, MainMenu& menu) {
    Widget page = addMenuPage(pages, "panel_chooseHero").column(Theme::kPadding);
    menu.panel_chooseHero = page;
    // "Save and exit" leads here too, where a player would otherwise see only the way to replace that save.
    Widget saved = page.addColumn("group_savedGame", Theme::kPadding);
    // The button and the divider are in one group, so hiding it when there is no save leaves no
    // stray line.
    menu.group_savedGame = saved;
    saved.addButton("button_ContinueSaved", "Continue", Role::confirm, call(menu, &MainMenu::continueAction))
        .icon("play");
    saved.addDivider();
    page.addHeader("Your hero", call(menu, &MainMenu::closeChooseHeroAction));
    // Finds the header's close button by name and gives it a quiet look and a menu icon, since
    // here it leads back and does not dismiss anything.
    page.child("button_close").sprite(Theme::button(Role::quiet)).child("Icon").sprite(Sprite::icon("menu"));
    // Copies the page's Widget, which still refers to the same page, so sections appear in the
    // order of the calls.
    const auto addSection = [page](std::string label) {
        Widget section = page.addColumn("Section", Theme::kSmallGap);
        section.addLabel(std::move(label), Theme::kCaption);
        return section;
    };
    // The name comes first, to stay clear of a phone's keyboard.
    menu.enteredName =
        addSection("Name").addField("enteredName", "Your name", kLongestName, call(menu, &MainMenu::changeNameAction));
    addGenderChoice(addSection("Gender"), menu);
    addSkinChoice(addSection("Skin"), menu);
    page.addDivider();
    menu.button_Begin = page.addButton("button_Begin", "Begin", Role::confirm, call(menu, &MainMenu::beginAction));
    // Comes after addButton, which gives the object the Button that this component reads.
    menu.button_Begin->object().add<SunkenWhileDisabled>();
}

} // namespace

MainMenu& createMainMenu() {
    Widget canvas = Widget::createCanvas("MainMenu", kOverTheHud);
    auto& menu = canvas.attach<MainMenu>();
    menu.canvasScaler = canvas;
    addTitle(canvas);
    addNotice(canvas, menu);

    // Runs from 55% of the canvas's width to its right edge over the full height, leaving the left
    // side free for the title and the hero.
    Widget pages = canvas.addGroup("Pages").span({0.55f, 0}, {1, 1}, Theme::kMargin);
    Widget first = addMenuPage(pages, "panel_first");
    menu.panel_first = first;
    // Added before the shared entries, so that "Continue" is at the top of the page.
    first.addButton("button_Continue", "Continue", Role::confirm, call(menu, &MainMenu::continueAction)).icon("play");
    addMenuEntries(first, menu, call(menu, &MainMenu::newGameAction));
    addQuestionPage(pages, menu, call(menu, &MainMenu::yesNewGameAction));
    addHeroPage(pages, menu);
    addSettingsPage(pages, menu, call(menu, &MainMenu::SetLevelSound), call(menu, &MainMenu::closeSettingsAction));
    return menu;
}

} // namespace game
