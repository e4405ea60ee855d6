#pragma once

#include "core/Panel.h"

namespace game {

struct Course;

// PENDING
class Panel_Courses : public Panel {
public:
    void updateCourses() {}
    void updateLectures() {}

    std::shared_ptr<Course> choosedCourse;
    Ref<Slider> progressSlider;
    Ref<GameObject> lectureCurrentObject;
};

} // namespace game
