/*
 * Buys goods, books, courses and looks, attends lectures and takes jobs. Errands on the phone look
 * for their panel first and open the application only when it is absent, so they can go on from a
 * screen that is already up. chooseCourse is the common start of buying a course and hearing a
 * lecture.
 */
#include "core/GameUI.h"
#include "data/Records.h"
#include "player/Player.h"

namespace game {

void Player::buyHomeGoods(typeItem kind) {
    if (!game.find("panel_HomeGoods")) {
        walkTo(home());
        press("Button_Buy_household_items");
    }
    press(format("panel_HomeGoods/goods_{}", enumName(kind)));
    press("panel_HomeGoods/buttonBuy");
}

void Player::buyGroceries(const std::string& idProduct, int count) {
    enter(nearest(typeBuilds::supermarket));
    press("panel_Store/" + idProduct);
    // The number is read anew after each press, so the loop ends on what the store shows, not on a
    // count of presses.
    for (int shown; (shown = std::stoi(game.textOf("panel_Store/text_count"))) != count;)
        press(shown < count ? "plusCountItemButton" : "minusCountItemButton");
    press("panel_Store/buyItemButton");
}

void Player::buyBook(const std::string& id) {
    if (!game.find("panel_BookStore"))
        openApplication("books");
    press("panel_BookStore/" + id);
    press("panel_BookStore/buyItemButton");
}

void Player::chooseCourse(const std::string& id) {
    if (!game.find("Panel_Courses_Bottom"))
        openApplication("courses");
    // Not a lecture itself, as attendLecture counts from 1.
    if (game.find("lecture_0"))
        press("lecture_0");
    press("Panel_Courses_Bottom/" + id);
}

void Player::buyCourse(const std::string& id) {
    chooseCourse(id);
    press("Panel_Courses_Bottom/buttonBuy");
}

void Player::attendLecture(const std::string& id) {
    chooseCourse(id);
    const Course& course = *playerData().courses.at(id);
    // Only whole lectures count: 250 done at 100 each gives 2, so lecture_3 is pressed.
    const int heard = static_cast<int>(course.getTotalTimeDoneLectures() / course.lectureTime);
    press(format("Panel_Courses_Bottom/lecture_{}", heard + 1));
    finishAction();
}

void Player::attendLectures(const std::string& id) {
    // Stops after as many tries as the course has lectures, even if it is not done by then.
    for (int left = playerData().courses.at(id)->countLectures; left > 0 && !playerData().courses.at(id)->done; --left)
        attendLecture(id);
}

void Player::buyLook(const std::string& idBuild) {
    enter(idBuild);
    press("ButtonBuy");
    press("ButtonExit");
}

void Player::takeJob(const std::string& id) {
    if (!game.find("Panel_FindingJob/" + id))
        openApplication("job");
    press("Panel_FindingJob/" + id);
    // With a job already held, the first press and its confirmation give that job up; the press
    // below then takes the new one.
    if (!playerData().jobData->id.empty()) {
        press("buttonGetJob");
        press("buttonYes");
    }
    press("buttonGetJob");
}

} // namespace game
