/*
 * Gives a course one row of zero minutes for each lecture, and sums the rows to tell how much has
 * been heard.
 */
#include "data/Course.h"

namespace game {

void Course::loadLectures() {
    dict_lectures.clear();
    for (int number = 1; number <= countLectures; ++number)
        dict_lectures[format("lecture_{}", number)] = 0;
}

float Course::getTotalTimeDoneLectures() const {
    float total = 0;
    for (const auto& [lecture, minutes] : dict_lectures)
        total += minutes;
    return total;
}

} // namespace game
