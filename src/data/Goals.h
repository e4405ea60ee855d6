#pragma once

#include "data/Enums.h"
#include "data/Forward.h"

namespace game {

// A numbered list of targets with a reward.
struct SetOfGoals {
    int number = 0;
    std::string id;
    std::string nameOfSet;
    int numberDistrict = 0;
    bool completed = false;
    bool active = false;
    TaskTable dict_targets;
    PointsTable dict_rewards;

    // Copies the list. The targets themselves stay shared with `data`.
    void fill(const SetOfGoals& data) { *this = data; }

    SAVED_FIELDS(SetOfGoals, number, id, nameOfSet, numberDistrict, completed, active, dict_targets, dict_rewards)
};

// One target of a goal list, or one step of the tutorial.
struct Task {
    int number = 0;
    std::string id;
    std::string name;
    std::string text;
    // The list that the target was made for. Weak, since a list holds its targets.
    std::weak_ptr<SetOfGoals> set;
    bool completed = false;
    bool active = false;
    typeOfTarget type{};
    int count_actions_done = 0;
    // 0 when nothing is counted.
    int count_actions = 0;

    // What a tutorial step shows, and what it waits for.
    OrderedMap<std::string, bool> dict_darkEffectsForUI;
    bool miniTutor = false;
    bool arrowUI = false;
    bool effect_cell = false;
    std::string cond_nameElementUI;
    std::string cond_nameButtonUI;
    bool cond_endText = false;
    bool cond_endEvent = false;
    bool miniTutorParentMainPanel = false;
    std::string id_event;
    TypeEvent typeEvent_1{};
    int valueEvent_1 = 0;
    std::string valueEvent_id_1;
    TypeEvent typeEvent_2{};
    int valueEvent_2 = 0;
    std::string valueEvent_id_2;
    TypeEvent typeEvent_3{};
    int valueEvent_3 = 0;
    std::string valueEvent_id_3;
    TypeBranch typeBranch{}, typeBranch_1{}, typeBranch_2{}, typeBranch_3{};
    TypeEvent typeEvent_Begin_1{};
    int valueEvent_Begin_1 = 0;
    std::string valueEvent_Begin_id_1;
    std::string info;
    float tutor_pos_x = 0, tutor_pos_y = 0, tutor_pos_z = 0, tutor_scale = 0;
    float arrow_pos_x = 0, arrow_pos_y = 0, arrow_pos_z = 0, arrow_scale = 0;
    float circle_pos_x = 0, circle_pos_y = 0, circle_pos_z = 0, circle_scale = 0;

    PointsTable dict_rewards;

    // Copies what a goal's target needs, and none of a tutorial step's fields.
    void fill(const Task& data);
    // What must be reached, translated.
    std::string getTextTask() const;
    // How far the player has come, as rich text.
    std::string getTextCountTask(const MyPlayer& myPlayer) const;

    SAVED_FIELDS(Task, number, id, name, text, set, completed, active, type, count_actions_done, count_actions,
                 dict_darkEffectsForUI, miniTutor, arrowUI, effect_cell, cond_nameElementUI, cond_nameButtonUI,
                 cond_endText, cond_endEvent, miniTutorParentMainPanel, id_event, typeEvent_1, valueEvent_1,
                 valueEvent_id_1, typeEvent_2, valueEvent_2, valueEvent_id_2, typeEvent_3, valueEvent_3,
                 valueEvent_id_3, typeBranch, typeBranch_1, typeBranch_2, typeBranch_3, typeEvent_Begin_1,
                 valueEvent_Begin_1, valueEvent_Begin_id_1, info, tutor_pos_x, tutor_pos_y, tutor_pos_z, tutor_scale,
                 arrow_pos_x, arrow_pos_y, arrow_pos_z, arrow_scale, circle_pos_x, circle_pos_y, circle_pos_z,
                 circle_scale, dict_rewards)
};

} // namespace game
