/*
 * Sells courses in one view and starts their lectures in another, with showView() switching
 * between the two. Both work on choosedCourse, which is the catalogue's entry until the lecture
 * view replaces it with the player's own. Starting a lecture hands an action to the hub and
 * remembers its row. updateCourses() resets all of this, and the way back from the lectures goes
 * through it too.
 */
#include "panels/Panel_Courses.h"

#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SoundManager.h"
#include "data/ActionMyPlayer.h"
#include "data/Course.h"
#include "data/DataGame.h"
#include "data/DefaultsData.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"
#include "panels/Shopping.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

using namespace GlobalFunctions;
using namespace Shopping;

namespace {

constexpr const char* kLectureModel = "TSP_Book_02A";
constexpr const char* kBackModel = "FX_Arrow_01";

// A course below level 2 or without a parent is open from the start. A level 3 course with a
// parent stays locked while that parent is missing from the player's courses, and also while it is
// owned but not done.
bool isLocked(const Course& course) {
    if (course.idParentCourse.empty() || course.level < 2)
        return false;
    const auto parent = findRow(playerData().courses, course.idParentCourse);
    return !parent || !parent->done;
}

} // namespace

void Panel_Courses::showView(bool lectures) {
    panel_courses->setActive(!lectures);
    panel_lectures->setActive(lectures);
    layerSlider->setActive(lectures);
}

void Panel_Courses::updateCourses() {
    // The clock credits a lecture to the chosen course, so none may run on while another can be chosen.
    if (hub().selectedAction && hub().selectedAction->type == typeActions::lecture)
        hub().clearAction();
    lectureCurrentObject = nullptr;
    choosedCourse = nullptr;

    showView(false);
    showModel(*layerPreview, "");
    text_nameCourse->setText("");
    text_pointsForCourse->setText(locText("Choose a course!"));
    labelButton(*buttonBuy, locText("Buy"), false);
    contentCoursesTable.clear();
    int number = 0;
    for (const auto& [id, course] : DataGame::dict_Courses)
        addCourseRow(course, ++number);
}

void Panel_Courses::addCourseRow(const std::shared_ptr<Course>& course, int number) {
    GameObject& row =
        contentCoursesTable.addChoice(format("course_{}", number), [this, course] { chooseCourse(course); });
    const auto owned = findRow(playerData().courses, course->id);
    // The share of the lecture time that is done, 0 for a course not owned. A share of 0.25 reads
    // "25/100%"; a half goes to the even number, so 0.125 reads "12/100%".
    const float done = owned ? owned->getTotalTimeDoneLectures() / course->totalTime : 0;
    showModel(row, course->id_item);
    setShown(row, "LayerUnavailable", isLocked(*course));
    setText(row, "Name", course->name);
    setText(row, "Level", format("{} {}", locText("Level"), course->level));
    setText(row, "Price", owned ? "" : moneyText(course->price));
    setText(row, "Text_Done", numberText(roundHalfEven(done * 100)) + "/100%");
    setShown(row, "Slider_Complete", owned != nullptr);
    partOf(row, "Slider_Complete").get<Slider>()->setValue(done);
}

void Panel_Courses::chooseCourse(const std::shared_ptr<Course>& course) {
    sounds().playDrop();
    choosedCourse = course;
    showModel(*layerPreview, course->id_item);
    text_nameCourse->setText(course->name);
    text_pointsForCourse->setText(pointsText(course->dict_improvements, "+"));
    updateEnableBuyButton();
}

// An owned course leads straight to its lectures, so this also switches the view, both on a click
// in the catalogue and right after a purchase. A locked course names the level below its own:
// level 3 asks for level 2.
void Panel_Courses::updateEnableBuyButton() {
    if (playerData().courses.contains(choosedCourse->id)) {
        labelButton(*buttonBuy, locText("Buy"), false);
        updateLectures();
    } else if (isLocked(*choosedCourse)) {
        labelButton(*buttonBuy, format("{} {}", locText("Need Level"), choosedCourse->level - 1), false);
    } else {
        labelOffer(*buttonBuy, locText("Buy"), choosedCourse->price);
    }
}

void Panel_Courses::buyAction() {
    sounds().playDrop();
    if (!choosedCourse)
        return;
    // The course is added first, since updateEnableBuyButton() looks for it among the player's
    // courses and opens the lectures when it finds it.
    addRow(playerData().courses, choosedCourse->id, choosedCourse);
    avatar().updateBalance(-choosedCourse->price);
    updateEnableBuyButton();
    playPurchaseEffect(*buttonBuy);
}

void Panel_Courses::updateLectures() {
    showView(true);
    // From here on the progress is read from the player's entry, not from the catalogue's. The
    // rows below and startLecture() use this same object.
    if (const auto owned = findRow(playerData().courses, choosedCourse->id))
        choosedCourse = owned;

    contentLecturesTable.clear();
    GameObject& back = contentLecturesTable.add("lecture_0", [this] {
        sounds().playDrop();
        backAction();
    });
    showModel(back, kBackModel);
    styleBackRow(back);

    int number = 0;
    // A lecture opens once the one before it has minutes done, and the first counts as having such
    // a predecessor. With minutes 45, 0, 0 the first lecture is done, the second is open and the
    // third is locked.
    bool previousDone = true;
    for (const auto& [key, minutesDone] : choosedCourse->dict_lectures) {
        addLectureRow(key, ++number, previousDone, minutesDone != 0);
        previousDone = minutesDone != 0;
    }
}

void Panel_Courses::addLectureRow(const std::string& key, int number, bool free, bool done) {
    const bool open = free && !done;
    GameObject& row = contentLecturesTable.add(format("lecture_{}", number));
    // The handler is attached after the row exists because it keeps a reference to that row, which
    // startLecture() marks. A closed row still clicks, but only makes the sound.
    row.get<Button>()->onClick = [this, key, open, clicked = Ref<GameObject>(row)] {
        sounds().playDrop();
        if (open)
            startLecture(key, *clicked);
    };
    showModel(row, kLectureModel);
    setText(row, "Text_Name", format("{} {}", locText("Lecture"), number));
    setText(row, "Text_Time", getTimeText(choosedCourse->lectureTime));
    setShown(row, "LayerImage", !open);
    setSprite(row, "Image_Small", done ? imageDoneLecture : imageLockLecture);
}

void Panel_Courses::startLecture(const std::string& key, GameObject& row) {
    const auto lecture = std::make_shared<ActionMyPlayer>();
    lecture->id = key;
    // updateCourses() recognises a running lecture by this type and cancels it.
    lecture->type = typeActions::lecture;
    lecture->time = choosedCourse->lectureTime;
    lecture->beginAt(playerData().timeValue);
    // The hub gets the action only when its id, type, length and start are all set.
    hub().selectedAction = lecture;
    hub().speedTime = DefaultsData::fastTime;
    hub().mode = modeGame::doAction;
    lectureCurrentObject = row;
    contentLecturesTable.mark(&row);
    progressSlider->setValue(0);
}

void Panel_Courses::backAction() {
    // Going back ends a lecture that is still running, because updateCourses() clears the hub's
    // action.
    sounds().playClick();
    updateCourses();
}

void Panel_Courses::closePanel() {
    gameUI().close_lowerPanel(object());
}

} // namespace game
