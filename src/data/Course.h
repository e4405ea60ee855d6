#pragma once

#include "data/DisplayModel.h"
#include "data/Enums.h"
#include "data/Forward.h"

namespace game {

// A university course of the catalogue, or a bought one with the lectures heard so far. Times are in game minutes.
struct Course : DisplayModel {
    std::string id;
    // The course that must be done first; empty at level 1.
    std::string idParentCourse;
    std::string idDistrict;
    std::string name;
    bool done = false;
    float totalTime = 0;
    float lectureTime = 0;
    int countLectures = 0;
    double price = 0;
    int level = 0;
    int indexIcon = 0;
    // Granted when the course is done.
    PointsTable dict_improvements;
    // The minutes done of "lecture_1", "lecture_2" and so on.
    OrderedMap<std::string, float> dict_lectures;

    // Starts every lecture afresh.
    void loadLectures();
    float getTotalTimeDoneLectures() const;

    SAVED_FIELDS(Course, id, idParentCourse, idDistrict, name, done, totalTime, lectureTime, countLectures, price,
                 level, indexIcon, DISPLAY_MODEL_FIELDS, dict_improvements, dict_lectures)
};

} // namespace game
