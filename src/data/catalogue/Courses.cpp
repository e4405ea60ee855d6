/*
 * Builds the courses a player can take from a fixed list in which the position of a row matters.
 * loadCourses empties DataGame::dict_Courses and counts the rows from 1; fillCourse turns that
 * count into the course id and, above level 1, links the course to the one before it. It then sets
 * price, lectures, improvements and display model, and adds the finished course to the table.
 */
#include "data/Course.h"
#include "data/DataGame.h"
#include "data/GlobalFunctions.h"
#include "data/catalogue/Rows.h"

namespace game {
namespace {

using enum TypePoints;

// Shared by the three IT rows, so their laptop models are shown alike; rows that name no placement
// fall back to kUsualPlacement.
constexpr Placement kLaptop{0.04f, -0.03f, 0, 0, 165, 0, 0.7f};
constexpr Placement kPainting{0.02f, 0.1f, 0, -20, 140, 0, 0.3f};
constexpr Placement kMicrophone{0.04f, 0.08f, 0, -62, 165, 0, 1.5f};

// A course above level 1 follows the row before it.
struct CourseRow {
    const char* name;
    // Levels of one course have to stand next to each other in rising order, because the link to
    // the previous level is worked out from the row's position and not from the name.
    int level;
    double price;
    float lectureTime;
    int countLectures;
    PointsRow improvements;
    int indexIcon;
    const char* model;
    Placement placement = kUsualPlacement;
};

// Translated later.
// clang-format off
constexpr CourseRow kCourses[] = {
    {"Sales course", 1, 420, 90, 3, {{{points_sales, 5}, {points_intellect, 1}}}, 36, "SM_Prop_Shop_Scanner_01"},
    {"Sales course", 2, 1900, 90, 5, {{{points_sales, 10}, {points_intellect, 2}}}, 37, "TSP_Register_01A"},
    {"Sales course", 3, 7600, 90, 7, {{{points_sales, 15}, {points_intellect, 3}}}, 38, "SM_Prop_Shop_Cash_Register_06"},
    {"Course IT", 1, 550, 90, 3, {{{points_IT, 5}, {points_intellect, 2}}}, 18, "SM_Prop_Computer_Laptop_03", kLaptop},
    {"Course IT", 2, 2350, 90, 5, {{{points_IT, 10}, {points_intellect, 4}}}, 19, "SM_Prop_Computer_Laptop_02", kLaptop},
    {"Course IT", 3, 10000, 90, 7, {{{points_IT, 15}, {points_intellect, 6}}}, 20, "SM_Prop_Computer_Laptop_01", kLaptop},
    {"Design Course", 1, 300, 90, 3, {{{points_design, 5}, {points_intellect, 1}}}, 12, "SM_Prop_Art_04", kPainting},
    {"Design Course", 2, 1450, 90, 5, {{{points_design, 10}, {points_intellect, 2}}}, 13, "SM_Prop_Art_06", kPainting},
    {"Design Course", 3, 6700, 90, 7, {{{points_design, 15}, {points_intellect, 3}}}, 14, "SM_Prop_Art_07", kPainting},
    {"Course of Rhetoric", 1, 300, 90, 3, {{{points_rhetoric, 3}, {points_intellect, 1}}}, 0, "SM_Prop_Music_Microphone_01", kMicrophone},
    {"Course of Rhetoric", 2, 1500, 90, 5, {{{points_rhetoric, 6}, {points_intellect, 2}}}, 1, "SM_Prop_Music_Microphone_01", kMicrophone},
    {"Course of Rhetoric", 3, 6000, 90, 7, {{{points_rhetoric, 9}, {points_intellect, 3}}}, 2, "SM_Prop_Music_Microphone_01", kMicrophone},
    {"Business course", 1, 500, 120, 3, {{{points_business, 6}, {points_intellect, 2}}}, 48, "SM_Prop_HotDog_Cart_01"},
    {"Business course", 2, 2000, 120, 5, {{{points_business, 12}, {points_intellect, 3}}}, 49, "SM_Prop_Market_Checkout_Shelf_Large_02"},
    {"Business course", 3, 8000, 120, 7, {{{points_business, 18}, {points_intellect, 5}}}, 50, "SM_Prop_Mall_Kiosk_01"},
    {"Music Course", 1, 3500, 90, 3, {{{points_music, 1}}}, 24, "SM_Prop_Music_Acoustic_Guitar_02"},
    {"Music Course", 2, 12000, 90, 5, {{{points_music, 1}}}, 25, "SM_Prop_LargeSign_Guitar_01"},
    {"Music Course", 3, 48000, 90, 7, {{{points_music, 1}}}, 26, "SM_Prop_Music_KeyBoard_01"},
};
// clang-format on

void fillCourse(int number, const CourseRow& row) {
    auto course = std::make_shared<Course>();
    // The second IT row is number 5 with level 2, so its parent is course_4. The Design row after
    // the IT rows is number 7 with level 1 and gets no parent, which is what separates one series
    // from the next.
    course->idParentCourse = row.level > 1 ? format("course_{}", number - 1) : "";
    // Inserting or moving a row renumbers the courses after it, so new courses are best added at
    // the end.
    course->id = format("course_{}", number);
    course->idDistrict = "District_1";
    course->name = GlobalFunctions::locText(row.name);
    course->level = row.level;
    course->indexIcon = row.indexIcon;
    course->price = row.price;
    course->countLectures = row.countLectures;
    course->lectureTime = row.lectureTime;
    // Three lectures of 90 give 270; the top business course has seven of 120 and gives 840.
    course->totalTime = row.lectureTime * static_cast<float>(row.countLectures);
    course->dict_improvements = pointsTable(row.improvements);
    course->setModel(displayModel(row.model, row.placement));
    // Takes no arguments, so whatever it needs from the course must already be set; keep it below
    // the assignments.
    course->loadLectures();
    addRow(DataGame::dict_Courses, course->id, course);
}

} // namespace

void DataGame_Fill::loadCourses() {
    DataGame::dict_Courses.clear();
    int number = 0;
    for (const CourseRow& row : kCourses)
        fillCourse(++number, row);
}

} // namespace game
