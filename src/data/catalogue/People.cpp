/*
 * Holds the data about people: the animations they can play, the interests they can have and the
 * first names they can be given. The two loaders clear and refill their tables in DataGame, while
 * names are drawn straight from the constant lists and need no loading.
 */
#include "data/DataGame.h"
#include "platform/system/Random.h"

namespace game {
namespace {

// Shared by all animations; a different length for one of them would need a column in the table.
constexpr float kAnimationLength = 5;

// clang-format off
constexpr TypeAnimations kAnimations[] = {
    TypeAnimations::Idle,
    TypeAnimations::Animation_Excited,
    TypeAnimations::Animation_Drunk,
    TypeAnimations::Animation_BlowKiss,
    TypeAnimations::Animation_Talk_1,
    TypeAnimations::Animation_Talk_2,
    TypeAnimations::Animation_Talk_3,
    TypeAnimations::Animation_Talk_Negative_1,
    TypeAnimations::Animation_Kiss_Male_1,
    TypeAnimations::Animation_Kiss_Female_1,
    TypeAnimations::Animation_Kiss_Male_2,
    TypeAnimations::Animation_Kiss_Female_2,
    TypeAnimations::Animation_Talk_Phone_1,
    TypeAnimations::Animation_Smile_1,
    TypeAnimations::Animation_blushes_1,
    TypeAnimations::Animation_Run,
    TypeAnimations::Animation_Run_Drunk,
    TypeAnimations::Animation_Walk_Drunk,
    TypeAnimations::Animation_Walk_Male,
    TypeAnimations::Animation_Walk_Female,
};

// Translated later.
constexpr std::pair<interest, const char*> kInterests[] = {
    {interest::art, "Art"},
    {interest::bars, "Bars"},
    {interest::bikes, "Bikes"},
    {interest::bowling, "Bowling"},
    {interest::cars, "Sport cars"},
    {interest::casino, "Casino"},
    {interest::fitness, "Fitness"},
    {interest::hookah, "Hookah"},
    {interest::iceRink, "Ice rink"},
    {interest::karts, "Karting"},
    {interest::movies, "Cinema"},
    {interest::museum, "Museum"},
    {interest::nature, "Nature"},
    {interest::nightClubs, "Night clubs"},
    {interest::restaurants, "Restaurants"},
    {interest::shootingGallery, "Shooting gallery"},
    {interest::shopping, "Shopping"},
    {interest::theaters, "Theaters"},
    {interest::travels, "Travels"},
};

// Entries are drawn directly from this list, so a name can be added or removed without touching
// other code here.
constexpr const char* kMenNames[] = {
    "Aaron", "Abraham", "Adam", "Adrian", "Alan", "Albert", "Alex", "Alfred", "Andrew", "Anthony", "Arnold", "Arthur",
    "Austin", "Barry", "Benjamin", "Bernard", "Blake", "Bradley", "Brandon", "Brian", "Bruce", "Caleb", "Calvin",
    "Cameron", "Carl", "Charles", "Chris", "Clark", "Cody", "Colin", "Connor", "Craig", "Daniel", "David", "Dennis",
    "Derek", "Dominic", "Donald", "Douglas", "Dylan", "Edgar", "Edward", "Elijah", "Elliot", "Eric", "Ethan", "Evan",
    "Felix", "Francis", "Frank", "Gabriel", "Gavin", "George", "Gordon", "Graham", "Gregory", "Harold", "Harry",
    "Henry", "Howard", "Hugo", "Ian", "Isaac", "Jack", "Jacob", "James", "Jason", "Jeremy", "John", "Jordan", "Joseph",
    "Julian", "Justin", "Keith", "Kevin", "Kyle", "Leo", "Lewis", "Liam", "Logan", "Louis", "Lucas", "Mark", "Martin",
    "Mason", "Matthew", "Michael", "Nathan", "Neil", "Noah", "Oliver", "Oscar", "Owen", "Patrick", "Paul", "Peter",
    "Philip", "Richard", "Robert", "Ryan", "Samuel", "Simon", "Thomas", "Victor", "William", "Wilson", "Xavier",
    "Zachary",
};

// Used for every gender other than male.
constexpr const char* kWomenNames[] = {
    "Kate", "Emma", "Olivia", "Ava", "Isabella", "Mia", "Charlotte", "Amelia", "Harper", "Evelyn", "Abigail", "Emily",
    "Ella", "Elizabeth", "Camila", "Luna", "Sofia", "Avery", "Mila", "Aria", "Scarlett", "Penelope", "Layla", "Chloe",
    "Victoria", "Madison", "Eleanor", "Grace", "Nora", "Riley", "Zoey", "Hannah", "Hazel", "Lily", "Ellie", "Violet",
    "Lillian", "Stella", "Aurora", "Natalie", "Emilia", "Leah", "Aubrey", "Willow", "Addison", "Lucy", "Audrey",
    "Bella", "Claire", "Skylar", "Isla", "Naomi", "Elena", "Caroline", "Eliana", "Anna", "Maya", "Valentina", "Ruby",
    "Ivy", "Ariana", "Cora", "Alice", "Hailey", "Gabriella", "Sadie", "Autumn", "Quinn", "Piper", "Sarah", "Eva",
    "Clara", "Vivian", "Julia", "Lydia", "Josephine", "Delilah", "Jade", "Maria", "Rose", "Melody", "Iris", "Sophie",
    "Madeline", "Hadley",
};
// clang-format on

void addAnimation(int key, const std::string& idAnimation) {
    // The same text fills the first two fields of the record, so each animation is known by one
    // string throughout.
    addRow(DataGame::dict_Animations, key, {idAnimation, idAnimation, kAnimationLength});
}

} // namespace

// Keys are positions in kAnimations counted from 1: Idle is 1, Animation_Excited is 2. Moving a
// row changes the keys of those around it, so new animations belong at the end.
void DataGame_Fill::loadAnimations() {
    DataGame::dict_Animations.clear();
    int key = 0;
    // The text comes from the enum value itself, so the table needs no separate strings, but
    // renaming a value can change the id that is stored.
    for (const TypeAnimations animation : kAnimations)
        addAnimation(++key, enumName(animation));
}

// Fills two tables from the same rows, so that each listed interest also has a name. Both are
// cleared together to keep them in step, and a repeated call does not double the list.
void DataGame_Fill::loadInterests() {
    DataGame::listInterests.clear();
    DataGame::dict_namesInterests.clear();
    for (const auto& [value, name] : kInterests) {
        // Keeps the order of the table. An interest entered twice would be listed twice, while its
        // name would be the later one.
        DataGame::listInterests.push_back(value);
        // Stored untranslated, so whoever shows the name has to translate it.
        DataGame::dict_namesInterests[value] = name;
    }
}

// Draws a new name on each call and remembers nothing, so two people can end up with the same one.
std::string DataGame::getName(sex gender) {
    return gender == sex::male ? Random::pick(kMenNames) : Random::pick(kWomenNames);
}

} // namespace game
