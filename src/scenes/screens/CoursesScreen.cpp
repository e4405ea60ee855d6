/*
 * Builds the courses screen: two shelves in one body, one of courses and one of lectures, with a
 * column of details and a buy button beside them. The lecture shelf starts hidden, and the panel
 * holds both views so that it can swap them. It also gets the lock and done icons and a function
 * that restyles a lecture card as the way back.
 */
#include "panels/Panel_Courses.h"
#include "platform/ui/Slider.h"
#include "scenes/screens/Screens.h"
#include "scenes/screens/ShopParts.h"

namespace game {
namespace {

using namespace ShopParts;

constexpr float kCourseWidth = 180;
constexpr float kCourseHeight = 204;
constexpr float kLectureHeight = 248;
constexpr float kFootHeight = 26;

void addCourses(Widget body, Panel_Courses& courses) {
    // Three to a line, so that each line is one subject.
    const ListWidget shelf = addShelf(body, "contentCoursesTable", kCourseHeight);
    // The shelf is given only a height, so the width of its cells is set here.
    shelf.content.get<LayoutGroup>().cellSize.x = kCourseWidth;
    courses.panel_courses = shelf.view.named("panel_courses");
    courses.contentCoursesTable = shelf.content.object();

    Widget card = shelf.item;
    // Adds to the padding the shelf already gave the card, rather than replacing it.
    card.get<LayoutGroup>().padding.top += kFootHeight;
    card.addText("Name", Theme::kSmall).centered().lines(1);
    Widget foot = card.addGroup("Foot").height(kFootHeight);
    // The price and the progress bar lie in the same foot, so showing both at once would put one
    // over the other.
    addPrice(foot).fill();
    Widget progress = foot.addBar("Slider_Complete", Theme::fillOf(Role::confirm)).height(kFootHeight);
    progress.at(Anchor::center).fillWidth().addText("Text_Done", Theme::kSmall).fill().centered();
    card.addBadge("LayerLevel").at(Anchor::topLeft, Theme::kSmallGap).child("Text").named("Level").color(Theme::kBlue);
    // Added last, so that the cover lies over everything else on the card.
    addCover(card, "LayerUnavailable", "lock");
}

// Turns a lecture card into a plain row by clearing its sprite, hiding its usual parts and
// widening the padding. The panel gets it as a function and decides which row to give it.
void styleBackRow(GameObject& row) {
    const Widget card = Widget(row).sprite({});
    // These names must match the children of the card that addLectures builds. Rename one there
    // and it has to change here too.
    for (const char* part : {"Glow", "Text_Name", "Duration", "LayerImage"})
        card.child(part).hidden();
    card.padding(2 * Theme::kPadding);
}

void addLectures(Widget body, Panel_Courses& courses) {
    const ListWidget shelf = addShelf(body, "contentLecturesTable", kLectureHeight);
    // Hidden from the start, as the courses take up the same body.
    courses.panel_lectures = shelf.view.named("panel_lectures").hidden();
    courses.contentLecturesTable = shelf.content.object();

    Widget card = shelf.item;
    card.padding(Theme::kGap);
    card.addText("Text_Name", Theme::kName).centered().lines(1);
    card.addRow("Duration").align(Align::center).addBadge("Text_Time", "clock").child("Icon").named("Icon_Time");
    addCover(card, "LayerImage", {}).named("Image_Small");
    courses.imageLockLecture = Sprite::icon("lock", Theme::kWhite);
    courses.imageDoneLecture = Sprite::icon("check-circle", Theme::kGreen);
    courses.styleBackRow = styleBackRow;
}

} // namespace

void buildCoursesScreen(GameObject& screen, SceneControl& /*hub*/) {
    auto& courses = screen.add<Panel_Courses>();
    const Widget window(screen);
    Widget header = window.addHeader("Courses", call(courses, &Panel_Courses::closePanel));
    Widget progress = header.addRow("layerSlider").align(Align::center).padding({Theme::kPadding, 0}).grow(3);
    // The header's own parts were added before this row, which would leave it at the end. Index 1
    // moves it to second place, counting from 0.
    progress.object().setSiblingIndex(1);
    courses.layerSlider = progress;
    courses.progressSlider = progress.addBar("progressSlider", Theme::kBlue).grow();

    Widget body = window.addRow("Body").grow();
    addCourses(body, courses);
    addLectures(body, courses);

    Widget details = body.addColumn("Details").width(kDetailsWidth);
    courses.layerPreview = addPreview(details, "school");
    courses.text_nameCourse = details.addText("text_nameCourse", Theme::kHeading).centered();
    courses.text_pointsForCourse = details.addText("text_pointsForCourse", Theme::kBody).centered();
    courses.buttonBuy = addBuyButton(details, "buttonBuy", call(courses, &Panel_Courses::buyAction));
}

} // namespace game
