#pragma once

#include "core/Panel.h"
#include "platform/ui/Sprite.h"

namespace game {

struct Course;

// The university's screen, which is a phone application too. Its course view sells the catalogue's courses, each level
// after the one before; its lecture view starts the lectures of an owned course in order. The clock runs a lecture and
// marks it done.
class Panel_Courses final : public Panel {
public:
    void updateCourses();
    void updateLectures();
    void buyAction();
    void backAction();
    void closePanel();

    Ref<GameObject> panel_courses, panel_lectures, layerSlider;
    // Shows the chosen course's model.
    Ref<GameObject> layerPreview;
    Ref<Text> text_nameCourse, text_pointsForCourse;
    Ref<Button> buttonBuy;
    Ref<Slider> progressSlider;
    RowList contentCoursesTable, contentLecturesTable;
    Sprite imageLockLecture, imageDoneLecture;
    // Set by the scene: leaves a lecture's row nothing but its model.
    std::function<void(GameObject& row)> styleBackRow;

    std::shared_ptr<Course> choosedCourse;
    // The row of the running lecture.
    Ref<GameObject> lectureCurrentObject;

private:
    void addCourseRow(const std::shared_ptr<Course>& course, int number);
    void chooseCourse(const std::shared_ptr<Course>& course);
    void updateEnableBuyButton();
    void addLectureRow(const std::string& key, int number, bool free, bool done);
    void startLecture(const std::string& key, GameObject& row);
    void showView(bool lectures);
};

} // namespace game
