/*
 * Advances the running action by one clock tick and settles it at its end. updateAction() sends a
 * lecture to the course screen's slider and a timed action to the main one; other selections are
 * left alone. The end is found by comparing endTime with the player's clock, while the sliders
 * only show progress. Rewards are paid before clearAction() lets go of the action and resets the
 * mode and the speed.
 */
#include "core/GameTime.h"
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "data/ActionMyPlayer.h"
#include "data/GlobalFunctions.h"
#include "data/Records.h"
#include "panels/Panel_Courses.h"
#include "platform/ui/Slider.h"
#include "tutorial/TutorialManager.h"
#include "world/Human.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using namespace GameTime;
using GlobalFunctions::locText;

// What a shared pastime must do for the mood to count as fun.
constexpr float kLeastFun = 15;
constexpr float kMostFun = 85;

// The end is a minute of the day. Once the clock has passed it, the way round to it is longer than the whole action.
bool reachedItsEnd(const ActionMyPlayer& action) {
    // Two days are added because fmod keeps the sign of its first argument, which must not be
    // negative. With 1440 minutes in a day, an end at 60 seen from 1380 leaves 120. Seen from 61
    // it leaves 1439, which is more than the length of a 180-minute action, so that action has
    // ended.
    const float remaining = std::fmod(action.endTime - playerData().timeValue + 2 * kMinutesPerDay, kMinutesPerDay);
    return remaining == 0 || remaining > action.length();
}

// Whoever the tutorial has sent to bed sleeps on until the morning that it waits for.
bool restedEnough(const ActionMyPlayer& action) {
    // Only an action that gives energy can end early, once the need is full; one with a
    // human_treat runs its whole time.
    return action.energy > 0 && !action.human_treat && playerData().energy >= PlayerData::kFullNeed &&
           !hub().tutorialManager->waitsForTime();
}

void advance(Slider& progress, const ActionMyPlayer& action) {
    // One tick is one game minute, so a 60-minute action moves the slider by 1/60 each time.
    progress.setValue(progress.value() + 1 / action.length());
}

void creditPoints(const PointsTable& improvements) {
    for (const auto& [key, points] : improvements)
        avatar().updateParametr(key, points);
}

void completeCourse(Course& course) {
    PlayerData& player = playerData();
    // A level outside 1 to 3 raises no counter, but the course is still marked done and its points
    // are paid.
    switch (course.level) {
    case 1: player.count_completedCourses_level_1 += 1; break;
    case 2: player.count_completedCourses_level_2 += 1; break;
    case 3: player.count_completedCourses_level_3 += 1; break;
    }
    course.done = true;
    creditPoints(course.dict_improvements);
}

void finishLecture(Course& course, const std::string& lecture) {
    if (!course.dict_lectures.contains(lecture))
        return;
    // Stored before the total is taken below, so that the last lecture can complete its course.
    course.dict_lectures[lecture] = course.lectureTime;
    if (course.getTotalTimeDoneLectures() >= course.totalTime)
        completeCourse(course);
    avatar().saveData();
}

void updateLecture(const ActionMyPlayer& lecture) {
    Panel_Courses* screen = gameUI().panel_Courses_data;
    if (!screen || !screen->choosedCourse)
        return;
    advance(*screen->progressSlider, lecture);
    if (!reachedItsEnd(lecture))
        return;

    finishLecture(*screen->choosedCourse, lecture.id);
    screen->progressSlider->setValue(0);
    hub().clearAction();
    screen->lectureCurrentObject = nullptr;
    screen->updateLectures();
}

void pleaseCompanion(const ActionMyPlayer& action) {
    Human* companion = action.human_commonAction;
    // Both bounds count as fun: 15 and 85 qualify, 14 and 86 do not. A companion without a
    // begining_date gains nothing.
    if (!companion || !companion->begining_date || action.emotions < kLeastFun || action.emotions > kMostFun)
        return;
    showMessage(locText("Wow, it was fun!"), companion->nameHuman);
    companion->energy += action.energy;
    companion->emotions += action.emotions;
    companion->pointsFriend += 1;
    companion->setAnimation("Animation_Talk_1", 1, 1, true, false);
}

void finishReadingStretch(const std::string& bookId) {
    PlayerData& player = playerData();
    if (!player.books.contains(bookId))
        return;
    Book& book = *player.books.at(bookId);
    // When less than a whole stretch is left, only the remainder counts, so timeDone does not pass
    // the book's time.
    book.timeDone = std::min(book.time, book.timeDone + GameTime::kReadingStretch);
    if (book.timeDone >= book.time) {
        creditPoints(book.dict_Improvements);
        book.complete = true;
        player.count_readedBooks += 1;
    }
    avatar().saveData();
    gameUI().updateActions(true, false);
}

void finishAction(ActionMyPlayer& action) {
    pleaseCompanion(action);
    if (action.type == typeActions::book)
        finishReadingStretch(action.id);
    gameUI().progressSlider->setValue(0);
    action.human_treat = nullptr;
    action.human_commonAction = nullptr;

    const bool cookedAtHome = action.type == typeActions::food && isInsideHome();
    if (cookedAtHome || action.food_ || action.type == typeActions::refuelCar)
        gameUI().updateActions(false, cookedAtHome);
    hub().clearAction();
}

} // namespace

void SceneControl::updateAction() {
    // Its own share: finishing the action lets go of the hub's.
    const auto action = selectedAction;
    if (!action)
        return;
    if (action->type == typeActions::lecture) {
        updateLecture(*action);
    } else if (action->actionWitnTime) {
        advance(*gameUI->progressSlider, *action);
        if (reachedItsEnd(*action) || restedEnough(*action))
            finishAction(*action);
    }
}

void SceneControl::clearAction() {
    selectedAction = nullptr;
    mode = modeGame::none;
    // timer() waits 1 / speedTime seconds, so this brings back one game minute per second.
    speedTime = 1;
}

} // namespace game
