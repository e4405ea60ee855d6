/*
 * Builds the numbered steps of the tutorial as Task objects and files them in dict_tasks. Small
 * builder functions turn a text, a screen element and a finishing condition into a Task, and
 * script lists the results as rows. fill passes each row to addTask, which adds the player's name,
 * the translated text and the placement looked up by number. That number ties everything together:
 * the layout table, the arrow and the closing hint all refer to steps by it, so no row can be
 * renumbered on its own.
 */
#include "core/Hub.h"
#include "data/GlobalFunctions.h"
#include "data/Goals.h"
#include "data/PlayerData.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>

namespace game {
namespace {

// The message box types through these, so that a finished line stays readable before it closes.
constexpr int kTrailingBlanks = 113;

// What has to happen before a step is done: the event, an id for events about a named thing, and a
// number to reach. Rows fill it from the front, so {get_food, "", 80} sets the value and leaves
// the day at 0, while {} leaves the kind at none, which stands for no condition.
struct Condition {
    TypeEvent kind = TypeEvent::none;
    const char* id = "";
    int value = 0;
    // The day that goes with a time.
    int day = 0;
};

// The members go in order of declaration, so the minute comes before the day, the reverse of the
// parameters. at(2, 420) yields value 420 and day 2, which is seven in the morning of the second
// day.
Condition at(int day, int minute) {
    return {TypeEvent::timeValue, "", minute, day};
}

// The hero speaks, and the step is done when the condition holds or, without one, when the ringed element is pressed.
Task ring(const char* element, Condition condition, const char* text) {
    // The builders fill in only what the row itself says. Number, branch, speaker's name and
    // placement are still missing here and are set by fill and addTask.
    Task step;
    step.info = text;
    step.cond_nameElementUI = element;
    step.typeEvent_1 = condition.kind;
    step.valueEvent_id_1 = condition.id;
    step.valueEvent_1 = condition.value;
    // Day 0 means that no day was given, so the second event is switched on only for a condition
    // that carries one. Step 3 gets timeValue and day 1 together, while {get_food, "", 80} puts 80
    // in the first event and none in the second.
    step.typeEvent_2 = condition.day != 0 ? TypeEvent::day : TypeEvent::none;
    step.valueEvent_2 = condition.day;
    return step;
}

// Names no element, so the condition alone can finish the step. An empty condition would leave
// nothing to finish it, which is the case that line handles with a flag of its own.
Task lineUntil(Condition condition, const char* text) {
    return ring("", condition, text);
}

Task line(const char* text) {
    Task step = lineUntil({}, text);
    // With neither a condition nor an element to press, the end of the text is what finishes the
    // step.
    step.cond_endText = true;
    return step;
}

// Ends with its text like any line, and offers two ways to go on. These two fields name the ways
// offered, whereas typeBranch, set by fill, is the branch that the step itself belongs to. Step 40
// offers bar and fitness but is itself common.
Task choice(TypeBranch first, TypeBranch second, const char* text) {
    Task step = line(text);
    step.typeBranch_1 = first;
    step.typeBranch_2 = second;
    return step;
}

// miniTutor is what separates a hint from a ring; steps 23 and 87 go through ring and lack the
// flag. A condition serves where a press isn't the sign to wait for: step 36 waits for
// Panel_MobileMenu to open, and steps 34 and 39 wait for a panel to close.
Task hintUntil(const char* element, Condition condition, const char* text) {
    Task step = ring(element, condition, text);
    step.miniTutor = true;
    return step;
}

// The empty condition leaves the press on the element as the one thing awaited, so a plain hint
// needs an element name.
Task hint(const char* element, const char* text) {
    return hintUntil(element, {}, text);
}

// The branch sits beside the step because the builders don't take one; fill copies it into the
// Task. A step is filed under the number written here and not under its place in the list, so
// moving a row without changing its number has no effect.
struct ScriptRow {
    int number;
    TypeBranch branch;
    Task step;
};

// Translated later.
std::vector<ScriptRow> script(int setUpTime) {
    using enum TypeEvent;
    // Marks the steps that lie on neither side of a choice. Each choice is followed by eight rows
    // for its first branch, eight for its second and then a common row where both meet: 40 offers
    // bar (41 to 48) and fitness (49 to 56), and 57 is common again. A step inserted in the middle
    // shifts the numbers after it, and kLayouts, kArrowStep and kModelOfClosingHint have to shift
    // along.
    constexpr TypeBranch common = TypeBranch::none;
    using TypeBranch::bar, TypeBranch::fitness, TypeBranch::fastfood, TypeBranch::restaurant;
    using TypeBranch::bowling, TypeBranch::gameClub, TypeBranch::boutique, TypeBranch::salon;
    // clang-format off
    return {
        {  1, common,     line("I see nothing has changed here since my last visit. It's time to start a new life...")},
        {  2, common,     line("It's not the best area to live in, but I can make it through!")},
        {  3, common,     lineUntil(at(1, setUpTime + 20), "Oh, finally. Here's the station! It's been a long journey, but the weather is cool.")},
        {  4, common,     line("Okay, it's time to find a rental apartment.")},
        {  5, common,     hint("Button_Minimap", "Open the navigation.")},
        {  6, common,     hint("id_d1_apartment_r_1", "Choose a rented apartment.")},
        {  7, common,     hint("button_tracking", "Click the tracking.")},
        {  8, common,     lineUntil({type_buildObject, "apartment"}, "It's a little chilly here in the morning... Okay, it's time to go to the rented apartment.")},
        {  9, common,     hint("Button_RentRealty", "Click the Rent.")},
        { 10, common,     line("Well! It will do for the first housing. But there is practically nothing here.")},
        { 11, common,     hint("Button_Buy_household_items", "Click the Household items.")},
        { 12, common,     lineUntil({complete_listGoals, "task_d_1_2"}, "Buy a refrigerator, TV and a couch.")},
        { 13, common,     hint("Button_Close_HG", "Close the panel.")},
        { 14, common,     line("Yes, that's much better! But I'm hungry, and the fridge is empty. I need to find the nearest supermarket and buy groceries.")},
        { 15, common,     hint("Button_Minimap", "Open the navigation.")},
        { 16, common,     hint("id_d1_supermarket_6", "Find a market.")},
        { 17, common,     hint("button_tracking", "Click the tracking.")},
        { 18, common,     lineUntil({type_buildObject, "supermarket"}, "Now I need to get to the market.")},
        { 19, common,     hint("Button_Visit", "Click the Visit.")},
        { 20, common,     lineUntil({complete_listGoals, "task_d_1_3"}, "Buy 3 buns, 3 chickens, 2 servings of potatoes and 1 pack of juice.")},
        { 21, common,     hint("Button_Close", "Close the panel.")},
        { 22, common,     lineUntil({type_place, "apartment"}, "It's time to take the groceries home.")},
        { 23, common,     ring("Action_place_refrigerator", {}, "Open the refrigerator.")},
        { 24, common,     lineUntil({get_food, "", 80}, "It would be nice to have a snack. (Satiety 80%)")},
        { 25, common,     hint("Button_CancelAction", "Close the panel.")},
        { 26, common,     line("Great, on a full stomach and it feels better. It's time to learn the basics of some profession.")},
        { 27, common,     hint("Button_Minimap", "Open the navigation.")},
        { 28, common,     hint("id_d1_university_1", "Find a university.")},
        { 29, common,     hint("button_tracking", "Click the tracking.")},
        { 30, common,     lineUntil({type_buildObject, "university"}, "Now I need to get to the university.")},
        { 31, common,     hint("Button_Visit", "Click the Visit.")},
        { 32, common,     lineUntil({buy_course, "", 1}, "It's time to choose a profession.")},
        { 33, common,     lineUntil({complete_course, "", 1}, "Okay, now I need to listen to all the lectures.")},
        { 34, common,     hintUntil("", {closed_panel, "Panel_Courses_Bottom"}, "Close the panel.")},
        { 35, common,     line("Cool, I'm making progress! It's time to find a job.")},
        { 36, common,     hintUntil("Button_MobileMenu", {open_panel, "Panel_MobileMenu"}, "Open the mobile menu.")},
        { 37, common,     hint("List_job", "Open the app - Job.")},
        { 38, common,     lineUntil({complete_listGoals, "task_d_1_4"}, "It's time to get a job that suits me the most.")},
        { 39, common,     hintUntil("", {closed_panel, "Panel_FindingJob"}, "Close the mobile menu.")},
        { 40, common,     choice(bar, fitness, "That's enough for today, I'd like to rest and explore the city a bit.")},
        { 41, bar,        hint("Button_Minimap", "Open the navigation.")},
        { 42, bar,        hint("button_fun", "Click on the place filter.")},
        { 43, bar,        hint("id_d1_bar_2", "Choose a bar.")},
        { 44, bar,        hint("button_tracking", "Click the tracking.")},
        { 45, bar,        lineUntil({type_buildObject, "bar"}, "Now I need to get to the bar.")},
        { 46, bar,        hint("Button_Visit", "Click the Visit.")},
        { 47, bar,        lineUntil({get_drunk, "", 51}, "I want to get drunk. What would I like to drink? (Drunk 50%)")},
        { 48, bar,        hint("Button_CancelAction", "Close the panel.")},
        { 49, fitness,    hint("Button_Minimap", "Open the navigation.")},
        { 50, fitness,    hint("button_fun", "Click on the place filter.")},
        { 51, fitness,    hint("id_d1_fitness_2", "Choose a fitness hall.")},
        { 52, fitness,    hint("button_tracking", "Click the tracking.")},
        { 53, fitness,    lineUntil({type_buildObject, "fitness"}, "Now I need to get to the fitness hall.")},
        { 54, fitness,    hint("Button_Visit", "Click the Visit.")},
        { 55, fitness,    lineUntil({workout_calories, "", 300}, "It's time to burn some calories. (-300 Calories)")},
        { 56, fitness,    hint("Button_CancelAction", "Close the panel.")},
        { 57, common,     choice(fastfood, restaurant, "I think it would be nice to eat?!")},
        { 58, fastfood,   hint("Button_Minimap", "Open the navigation.")},
        { 59, fastfood,   hint("button_food", "Click on the place filter.")},
        { 60, fastfood,   hint("id_d1_fastfood_1", "Choose a fastfood cafe.")},
        { 61, fastfood,   hint("button_tracking", "Click the tracking.")},
        { 62, fastfood,   lineUntil({type_buildObject, "fastfood"}, "Now I need to get to the fastfood cafe.")},
        { 63, fastfood,   hint("Button_Visit", "Click the Visit.")},
        { 64, fastfood,   lineUntil({get_food, "", 80}, "Okay, what would I eat now?! (Satiety 80%)")},
        { 65, fastfood,   hint("Button_CancelAction", "Close the panel.")},
        { 66, restaurant, hint("Button_Minimap", "Open the navigation.")},
        { 67, restaurant, hint("button_food", "Click on the place filter.")},
        { 68, restaurant, hint("id_d1_restaurant_1", "Choose a restaurant.")},
        { 69, restaurant, hint("button_tracking", "Click the tracking.")},
        { 70, restaurant, lineUntil({type_buildObject, "restaurant"}, "Now I need to get to the restaurant.")},
        { 71, restaurant, hint("Button_Visit", "Click the Visit.")},
        { 72, restaurant, lineUntil({get_food, "", 80}, "Okay, what would I eat now?! (Satiety 80%)")},
        { 73, restaurant, hint("Button_CancelAction", "Close the panel.")},
        { 74, common,     line("Oh, today was a productive day. I'm very tired.")},
        { 75, common,     lineUntil({type_place, "apartment"}, "It's time to go home.")},
        { 76, common,     lineUntil(at(2, 420), "Cool, I'm home! It's time to get some sleep. Tomorrow is a working day...")},
        { 77, common,     line("I'd like to get some more sleep, but it's time to get up for work!")},
        { 78, common,     lineUntil({get_food, "", 60}, "A new day - new achievements! I'd like to have breakfast. (60% saturation)")},
        { 79, common,     line("Okay, I'm full. It's time to get to work place.")},
        { 80, common,     hint("Button_CancelAction", "Close the panel.")},
        { 81, common,     hint("Button_Minimap", "Open the navigation.")},
        { 82, common,     hint("button_workAndMyCompanies", "Click on the place filter.")},
        { 83, common,     hint("Place_work", "Choose the job place in the list.")},
        { 84, common,     hint("button_tracking", "Click the tracking.")},
        { 85, common,     lineUntil({type_buildObject, "work"}, "Okay, now we need to get to work place and not be late.")},
        { 86, common,     hint("ButtonWork", "Click the Work.")},
        { 87, common,     ring("Action_workout", {get_work_plan, "", 80}, "It's time for me to get to work and complete at least 80%.")},
        { 88, common,     hint("Button_CancelAction", "Close the panel.")},
        { 89, common,     choice(bowling, gameClub, "It didn't go so bad! Now I wanted to see how you can have fun in this city.")},
        { 90, bowling,    hint("Button_Minimap", "Open the navigation.")},
        { 91, bowling,    hint("button_fun", "Click on the place filter.")},
        { 92, bowling,    hint("id_d1_bowling_1", "Choose a bowling.")},
        { 93, bowling,    hint("button_tracking", "Click the tracking.")},
        { 94, bowling,    lineUntil({type_buildObject, "bowling"}, "Now I need to get to the bowling.")},
        { 95, bowling,    hint("Button_Visit", "Click the Visit.")},
        { 96, bowling,    lineUntil({get_mood, "", 60}, "Okay, it's time to have fun! (Mood 60%)")},
        { 97, bowling,    hint("Button_CancelAction", "Close the panel.")},
        { 98, gameClub,   hint("Button_Minimap", "Open the navigation.")},
        { 99, gameClub,   hint("button_fun", "Click on the place filter.")},
        {100, gameClub,   hint("id_d1_gameClub_1", "Choose a game club.")},
        {101, gameClub,   hint("button_tracking", "Click the tracking.")},
        {102, gameClub,   lineUntil({type_buildObject, "gameClub"}, "Now I need to get to the game club.")},
        {103, gameClub,   hint("Button_Visit", "Click the Visit.")},
        {104, gameClub,   lineUntil({get_mood, "", 60}, "Okay, it's time to have fun! (Mood 60%)")},
        {105, gameClub,   hint("Button_CancelAction", "Close the panel.")},
        {106, common,     line("I had a good time! It's time to change the style a bit.")},
        {107, common,     choice(boutique, salon, "What would I like now?")},
        {108, boutique,   hint("Button_Minimap", "Open the navigation.")},
        {109, boutique,   hint("id_d1_boutique_1", "Find a boutique.")},
        {110, boutique,   hint("button_tracking", "Click the tracking.")},
        {111, boutique,   lineUntil({type_buildObject, "butik"}, "Now I need to get to the boutique.")},
        {112, boutique,   hint("Button_Visit", "Click the Visit.")},
        {113, boutique,   hint("ButtonUpdate", "Click the Update.")},
        {114, boutique,   hint("ButtonBuy", "Click the Buy.")},
        {115, boutique,   hint("ButtonExit", "Click the Exit.")},
        {116, salon,      hint("Button_Minimap", "Open the navigation.")},
        {117, salon,      hint("id_d1_beautySalon_1", "Find a beauty salon.")},
        {118, salon,      hint("button_tracking", "Click the tracking.")},
        {119, salon,      lineUntil({type_buildObject, "barbershop"}, "Now I need to get to the beauty salon.")},
        {120, salon,      hint("Button_Visit", "Click the Visit.")},
        {121, salon,      hint("ButtonUpdate", "Click the Update.")},
        {122, salon,      hint("ButtonBuy", "Click the Buy.")},
        {123, salon,      hint("ButtonExit", "Click the Exit.")},
        {124, common,     line("It's a completely different matter, isn't it?!")},
    };
    // clang-format on
}

// Chooses the parent of the bubble. The rows with mainPanel are those for picking a list entry,
// step 37, and steps 34 and 39, which name no element that a bubble could hang on.
enum class BubbleOn { element, mainPanel };
// The value cell sets effect_cell and goes with the steps that pick an entry from a list, such as
// 6, 16 and 83. The other rows use target.
enum class Ring { target, cell };

// One placement shared by several steps. Each step made by hint or hintUntil, and steps 23 and 87
// besides, stands in exactly one row of the table; spoken lines stand in none. A new hint needs
// its number added to a row, or it keeps the placement that a Task starts with.
struct Layout {
    std::vector<int> steps;
    Vec2 bubble;
    float bubbleScale;
    BubbleOn bubbleOn;
    Ring ring;
    float ringScale;
    // Step 23 alone shifts its ring, by -10 and 5. Rows that leave this out get no shift.
    Vec2 ringOffset{0};
};

// clang-format off
const Layout kLayouts[] = {
    {{5},                                                        {-150,  250}, 1,    BubbleOn::element,   Ring::target, 1},
    {{15, 27, 41, 49, 58, 66, 81, 90, 98, 108, 116},             {-200,  200}, 1,    BubbleOn::element,   Ring::target, 1},
    {{7, 17, 29, 44, 52, 61, 69, 84, 93, 101, 110, 118},         {-150, -200}, 1,    BubbleOn::element,   Ring::target, 1.5f},
    {{6, 16, 28, 43, 51, 60, 68, 83, 92, 100, 109, 117},         {   0,   50}, 0.4f, BubbleOn::mainPanel, Ring::cell,   1},
    {{9, 11, 19, 31, 46, 54, 63, 71, 86, 95, 103, 112, 115, 120, 123}, {-200, 0}, 0.3f, BubbleOn::element, Ring::target, 1},
    {{113, 114, 121, 122},                                       {-200,    0}, 0.3f, BubbleOn::element,   Ring::target, 0.6f},
    {{13},                                                       {-200,   20}, 0.4f, BubbleOn::element,   Ring::target, 1},
    {{21},                                                       {-200,   20}, 0.4f, BubbleOn::element,   Ring::target, 0.7f},
    {{25, 48, 56, 65, 73, 80, 88, 97, 105},                      {-170,   80}, 0.3f, BubbleOn::element,   Ring::target, 0.7f},
    {{42, 50, 59, 67, 82, 91, 99},                               {   0, -200}, 1,    BubbleOn::element,   Ring::target, 1},
    {{36},                                                       {-150,   70}, 0.2f, BubbleOn::element,   Ring::target, 0.5f},
    {{37},                                                       {  70,    0}, 0.4f, BubbleOn::mainPanel, Ring::target, 1.2f},
    {{34},                                                       {-150,  -10}, 0.4f, BubbleOn::mainPanel, Ring::target, 1},
    {{39},                                                       {  40,    0}, 0.4f, BubbleOn::mainPanel, Ring::target, 1},
    {{23},                                                       {   0,    0}, 1,    BubbleOn::element,   Ring::target, 1, {-10, 5}},
    {{87},                                                       {   0,    0}, 1,    BubbleOn::element,   Ring::target, 1},
};
// clang-format on

constexpr int kModelOfClosingHint = 13;
// Step 16, the choice of the market, is the only one with an arrow.
constexpr int kArrowStep = 16;
constexpr float kArrowX = 200;

// Writes the arrow fields for every step, so 16 gets an x of 200 and the others get 0. The bubble
// and ring fields change only if a row of the table lists the step.
void layOut(Task& step) {
    step.arrowUI = step.number == kArrowStep;
    step.arrow_pos_x = step.arrowUI ? kArrowX : 0;
    step.arrow_scale = 1;
    for (const Layout& layout : kLayouts) {
        // Tests whether this row lists the step. The loop goes on after a match, so if a number
        // stood in two rows, the later one would win.
        if (std::ranges::count(layout.steps, step.number) == 0)
            continue;
        step.tutor_pos_x = layout.bubble.x;
        step.tutor_pos_y = layout.bubble.y;
        step.tutor_scale = layout.bubbleScale;
        step.miniTutorParentMainPanel = layout.bubbleOn == BubbleOn::mainPanel;
        step.effect_cell = layout.ring == Ring::cell;
        step.circle_scale = layout.ringScale;
        step.circle_pos_x = layout.ringOffset.x;
        step.circle_pos_y = layout.ringOffset.y;
    }
}

} // namespace

// Completes a step from the builders and files it. The Task comes by value, so fill can move it
// out of its row, and the changes made here affect this copy alone.
void TutorialManager::addTask(int number, Task step) {
    step.number = number;
    // The id joins the name of TypeTask::none and the number with an underscore, so it is as
    // unique as the number.
    step.id = format("{0}_{1}", enumName(TypeTask::none), number);
    step.name = playerData().namePlayer;
    // Translation comes first and padding second. The other way round, the lookup would be given
    // the sentence with 113 blanks on its end instead of the sentence as script has it.
    step.info = GlobalFunctions::locText(step.info) + std::string(kTrailingBlanks, ' ');
    step.active = true;
    // Needs the number assigned above, as that is the key into the layout table.
    layOut(step);
    // A number that is already filed keeps its step: a second row numbered 12 would be dropped
    // silently and the first would stay, so the numbers in script have to be unique. The step is
    // moved away here, and nothing may read it afterwards.
    dict_tasks.try_emplace(number, std::make_shared<Task>(std::move(step)));
}

// Makes the whole set anew. The player's name, the clock and the translations are read at this
// moment, so they have to be in place before the call.
void TutorialManager::fill() {
    // Without this a second run would change nothing, since addTask doesn't replace a step. Step 3
    // would go on waiting for the time worked out in the first run.
    dict_tasks.clear();
    // Conditions hold whole numbers, so the clock is converted first. With a time of 480, step 3
    // waits for 500 on day 1. The loop keeps the returned vector alive, and the binding isn't
    // const, so each step can be moved out of its row.
    for (auto& [number, branch, step] : script(truncateToInt(playerData().timeValue))) {
        step.typeBranch = branch;
        addTask(number, std::move(step));
    }
    // Copies step 13 into a Task of its own, so the edits below leave the real step 13 as it is.
    // This has to come after the loop, when the step exists with its text translated and padded
    // and its layout applied.
    closingHint_ = std::make_shared<Task>(*getTask(kModelOfClosingHint));
    // The copy still names the close button of step 13. Once that is cleared, the hint isn't tied
    // to one button, and the closed_panel event decides when it is done.
    closingHint_->cond_nameElementUI.clear();
    // As with any bubble that asks for this, the current step's condition is tested meanwhile.
    closingHint_->typeEvent_1 = TypeEvent::closed_panel;
}

} // namespace game
