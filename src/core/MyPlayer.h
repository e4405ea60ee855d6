#pragma once

#include "core/Hub.h"
#include "data/Enums.h"
#include "platform/scene/GameObject.h"

namespace game {

class BuildObject;
class Human;
struct Build;
struct Car;
struct Food;
struct Job;
struct structClothesPlayer;
struct structHumans;

// A line of the timetable. Hours of 0 and 0 mean a day off.
struct TimeTableEntry {
    std::string text;
    int startHour = 0;
    int endHour = 0;

    bool isDayOff() const { return startHour == 0 && endHour == 0; }
    // "09-18:00", or "Holiday".
    std::string hoursText() const;
};

// Day number -> entry key (the job's id) -> entry. Day 0 holds the agreed date, under the key "date".
using TimeTable = OrderedMap<int, OrderedMap<std::string, TimeTableEntry>>;

// A regular income or expense.
struct AccountingRow {
    enum class Kind { income, expense };

    std::string title;
    std::string period;
    double amount = 0;
    Kind kind = Kind::income;
};

struct CarWithModel {
    std::shared_ptr<Car> car;
    Ref<GameObject> model;
};

// The component on the avatar; reach it with `avatar()`. It owns the player's record, builds it for a new game, loads
// and saves it, and is the one way to change money and points. It also runs the work day and the periodic payments,
// and dresses, hides and places the avatar.
class MyPlayer final : public Component {
public:
    using Jobs = std::vector<std::shared_ptr<Job>>;

    std::shared_ptr<PlayerData> player_data;

    Ref<GameObject> bag;
    // The phone in the right hand.
    Ref<GameObject> mobile_object;
    Ref<GameObject> footstepEffect1;
    Ref<GameObject> footstepEffect2;
    // The camera of the player screen.
    Ref<GameObject> camera;

    // The date partner.
    Ref<Human> human_dating;
    // The building that the avatar is in or at, and the one that the navigator tracks.
    Ref<BuildObject> current_buildObject;
    Ref<BuildObject> tracking_buildObject;
    modePlayer mode = modePlayer::none;
    modeVisiblePlayer mode_visible = modeVisiblePlayer::none;
    bool mode_meeting = false;

    // By character creation; it decides the avatar's model.
    static bool maleIsChosen();
    // In the hospital, and too ill to leave.
    bool keptInHospital() const;

    // Saving.
    void saveData(bool backup_data = false);
    void savePositionHero();
    void save_Contacts(const Human& human);
    static void load_Contacts(Human& target, const structHumans& saved);

    // Money and points.
    void updateBalance(double value);
    // Credits points. With `returnText` the report of the gain is returned instead of shown.
    std::string updateParametr(const std::string& idParametr, int count, bool showText = true, bool useCoef = true,
                               bool returnText = false);
    // The jobs that have requirements, all of them met.
    Jobs getAvailableJobs() const;
    static Jobs getNewJobs(const Jobs& list_before, const Jobs& list_after);
    // Scales a walking speed by how tired, drunk or rested the hero is.
    void updateSpeed_Effect(float& speed) const;

    // Work.
    // Seven days from `day`; 0 means today. `dayGraph` counts back in the rota.
    TimeTable getTimeTable(int day = 0, int dayWeek = 0, int dayGraph = 0) const;
    bool checkWorkDay(int dayGraph = 0) const;
    bool workToday(const Build& build) const;
    // In the current building.
    bool workToday() const;
    void checkHolidayToday();
    // The end-of-shift evaluation; it acts once a working day.
    void checkDataWorkAndSetPoints();

    // The steps of the day rollover, which saves once they are all done.
    void writeRent();
    void writeBillsForRealties();
    void calculateTaxFromBusiness();
    void calculateProfitFromBusiness();
    void updateWeight();

    // Possessions.
    std::vector<AccountingRow> getProfitAndExpenses();
    // The cars parked at the current building come first.
    std::vector<CarWithModel> getCarsInThePlace() const;
    void saveNewCar(const Car& car);
    void save_Book(const std::string& id, float doneTime = 0);
    void save_Product(const std::string& id, double count);
    // Adds the calories of a dish's ingredients, and takes them from the stock of `home`, if there is one.
    void eatIngredients(const Food& dish, Build* home);

    // Looks.
    // The paths, in a character model, of the groups of beards and of that sex's hairstyles.
    static constexpr const char* kBeards = "Hairstyles/Beards";
    static const char* hairstylesOf(sex gender) { return gender == sex::male ? "Hairstyles/Hairstyles" : "Hairstyles"; }
    // Stores `look` under a new id and makes it the current one.
    void save_Clothes(structClothesPlayer look);
    // Dresses the avatar in the current look.
    void addClothes();
    // With `barbershop` hides the hair and beard of a character model; without, everything else.
    void hideAllClothes(GameObject& playerObject, bool barbershop) const;
    void updateVisualFatness();

    // Shows or hides the avatar as `mode_visible` says, with the effects of entering `build_object`, or of coming out.
    void updateVisiblePlayer(BuildObject* build_object = nullptr);
    // Places the avatar rather than walking it there. Without `tr_parent` it keeps its parent.
    void setPosition(Vec3 pos_hero, GameObject* tr_parent = nullptr);
    void setEnableComponents(bool enable);
    void showFootsteps(bool show);

    void onStart() override;

private:
    void findParts();
    void returnToCharacterCreation();
    void buildNewGame();
    void loadSetsOfGoalsAfterStartNewGame();
    void loadData();
    bool hasTestMarker() const;
    void setModeTestData();
    void postScore() const;
    void refreshWorld();
    void setPlayerPosition();
    void saveAllContacts();
    void saveAllContactsForDistrict(const GameObject& folder);
};

} // namespace game
