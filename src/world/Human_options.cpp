/*
 * Works out what the player can say at each step of a conversation and fills structDialog with it.
 * getDialog settles whether this is a first talk, empties the map and calls getDialogGenerator,
 * which has an OptionSet choose the options from the human's event, step and status and then adds
 * their texts. A call can ask for a place or a time; otherwise a fixed option, if one applies, is
 * joined by random ones from a pool. As the picks are random, the same step can give another set
 * next time.
 */
#include "core/GameTime.h"
#include "core/MyPlayer.h"
#include "core/SceneData.h"
#include "data/ActionMyPlayer.h"
#include "data/DataGame.h"
#include "data/GlobalFunctions.h"
#include "data/OpeningHours.h"
#include "data/Records.h"
#include "platform/system/Random.h"
#include "world/BuildObject.h"
#include "world/Human.h"

#include <algorithm>

namespace game {
namespace {

using Kind = typeDialog;
using Options = OrderedMap<std::string, DialogOption>;
using GlobalFunctions::locText;

// The greeting is step 1.
constexpr int kFirstStepOfTalk = 2;
// From this step on the talk has warmed up: the sets change their size, and a stranger can be asked for a number.
constexpr int kFirstLateStep = 7;
// The set sizes count the fixed option, but not what addTail adds.
constexpr int kEarlySetSize = 4;
constexpr int kLateSetSize = 3;
constexpr int kLateSetSizeOnDate = 5;
constexpr int kMostOtherTopics = 7;
constexpr int kOrderDraws = 3;
constexpr float kCompanyNameSize = 28;
// Also the beginning of the key under which addTail offers to take contacts.
constexpr char kGoodbyeKey[] = "dialog_99";

enum class Offered { always, toOtherSex, toOtherSexInPerson, toOtherSexOnDate, toOtherSexOnDateAtHome };

// points and needRhetoric are copied into the option. A needRhetoric above 0 marks the rows of
// which addTalk takes at most one.
struct PoolRow {
    Kind kind;
    int points;
    int needRhetoric;
    Offered offered;
};

struct Label {
    Kind kind;
    const char* text;
};

// clang-format off
constexpr PoolRow kPool[] = {
    {Kind::extraAction_1, 1,  6, Offered::always},
    {Kind::extraAction_2, 2, 10, Offered::always},
    {Kind::extraAction_3, 3, 15, Offered::always},
    {Kind::whatsapp,      0,  0, Offered::always},
    {Kind::compliment,    1,  0, Offered::always},
    {Kind::fun,           0,  0, Offered::always},
    {Kind::aboutSelf,     0,  0, Offered::always},
    {Kind::interest,      0,  0, Offered::always},
    {Kind::none,          0,  0, Offered::always},
    {Kind::tease,         0,  0, Offered::always},
    {Kind::insult,        0,  0, Offered::always},
    {Kind::hobby,         0,  0, Offered::always},
    {Kind::ignore,        0,  0, Offered::always},
    {Kind::persistence,   0,  0, Offered::toOtherSex},
    {Kind::kiss,          0,  0, Offered::toOtherSexInPerson},
    {Kind::kiss_2,        0,  0, Offered::toOtherSexOnDate},
    {Kind::smile,         0,  0, Offered::toOtherSexInPerson},
    {Kind::sex,           0,  0, Offered::toOtherSexOnDateAtHome},
};

// A kind with several rows gets one of them by chance.
// Translated later.
constexpr Label kLabels[] = {
    {Kind::none,          "Talking about nothing"},
    {Kind::none,          "To boast"},
    {Kind::hello,         "Say hello"},
    {Kind::fun,           "Tell a banal joke"},
    {Kind::fun,           "Fooling"},
    {Kind::history,       "Tell a funny story"},
    {Kind::compliment,    "Make a compliment"},
    {Kind::compliment,    "Have a good day"},
    {Kind::insult,        "Offend"},
    {Kind::ignore,        "Ignore"},
    {Kind::touch,         "Touch a hand"},
    {Kind::touch_2,       "Hug"},
    {Kind::smile,         "Smile"},
    {Kind::contacts,      "Take contacts"},
    {Kind::name,          "Ask for a name"},
    {Kind::interest,      "Show interest"},
    {Kind::hobby,         "Ask about hobbies"},
    {Kind::kiss,          "Light kiss"},
    {Kind::kiss_2,        "Passionate kiss"},
    {Kind::aboutSelf,     "Tell about yourself"},
    {Kind::persistence,   "Show insistency"},
    {Kind::offetToSee,    "Invite for a date"},
    {Kind::time_1,        "After 1 hour"},
    {Kind::time_2,        "After 2 hours"},
    {Kind::time_3,        "After 3 hours"},
    {Kind::whatsapp,      "How are you?!"},
    {Kind::discontent,    "Show discontent"},
    {Kind::sex,           "Make Love"},
    {Kind::tease,         "Make fun"},
    {Kind::treat,         "Treat"},
    {Kind::finish,        "Say goodbye"},
    {Kind::finishMobile,  "Finish the talk"},
    {Kind::extraAction_1, "An original compliment"},
    {Kind::extraAction_2, "Manipulate"},
    {Kind::extraAction_3, "Provoke to emotions"},
};

constexpr typeBuilds kPlacesToTreatIn[] = {
    typeBuilds::apartment, typeBuilds::house, typeBuilds::fastfood, typeBuilds::cafe, typeBuilds::bar,
    typeBuilds::nightClub, typeBuilds::restaurant,
};

// Homes are not listed here, as suitsADate judges them by whether the player owns them.
constexpr typeBuilds kNoPlacesForDates[] = {
    typeBuilds::hotel, typeBuilds::supermarket, typeBuilds::butik, typeBuilds::carDealirship, typeBuilds::gasStation,
    typeBuilds::office, typeBuilds::fitness, typeBuilds::hospital, typeBuilds::barbershop,
};
// clang-format on

std::string keyOf(int number) {
    return format("dialog_{0}", number);
}

// Leaves everything but the kind at its default, for the caller to fill in.
DialogOption optionOf(Kind kind) {
    DialogOption option;
    option.typeDialog = kind;
    return option;
}

// The place must lie in the player's district, read from the current building while there is one,
// and be open an hour from now: at 20:30 it is asked about 21:30. Of the homes, just the player's
// own realty passes.
bool suitsADate(const Build& place) {
    const PlayerData& player = playerData();
    const int district = player.currentBuild ? player.currentBuild->numberDistrict : player.numberDistrict;
    return place.numberDistrict == district && std::ranges::count(kNoPlacesForDates, place.typeBuild) == 0 &&
           (!place.isHome() || player.realty.contains(place.idBuild)) &&
           OpeningHours::of(place).openAt(player.timeValue + GameTime::hours(1));
}

// An interest is looked for first, then a place, then an action; the label table serves whatever
// is left.
std::string labelOf(const DialogOption& option) {
    if (option.typeDialog == Kind::talkAboutInterest)
        return locText("Talk about") + " " + locText(DataGame::dict_namesInterests.at(option.interest));
    if (option.place) {
        // A home of the player's has no company name: its second line says whose it is.
        const Company* owner = option.place->company.get();
        const std::string company = owner && !owner->name.empty() ? owner->name
                                    : option.place->isHome()      ? locText("My realty")
                                                                  : "";
        return locText(option.place->nameOfPlace) + "\n" +
               GlobalFunctions::getFormattedString(company, kCompanyNameSize, "yellow");
    }
    return option.action ? option.action->nameAction : Human::getTextDialog(option.typeDialog);
}

// Puts together the options of one step of a conversation, still without their labels.
class OptionSet {
public:
    // Holds the human by reference but copies event and step, so these two stay the same for the
    // whole build.
    explicit OptionSet(const Human& person)
        : person_(person), event_(person.typeEventDialog), step_(person.stepDialog) {}

    // Meant for one call, since it moves the options out. addTail comes last because its goodbye
    // has to replace whatever holds that key.
    Options build() {
        const bool call = event_ == typeEventDialog::mobile;
        if (call && person_.statusDialog == statusDialog::placeMeet)
            addPlaces();
        else if (call && person_.statusDialog == statusDialog::timeMeet)
            addTimes();
        else
            addTalk();
        addTail();
        // options_ is a member, so without std::move the map would be copied.
        return std::move(options_);
    }

private:
    bool onDate() const { return event_ == typeEventDialog::meeting; }
    void add(DialogOption option) { options_.try_emplace(keyOf(number_++), std::move(option)); }

    void addPlaces() {
        for (const auto& [id, building] : sceneData().dict_builds) {
            DialogOption option = optionOf(Kind::place);
            option.place = building->build_data;
            // An unsuitable place is dropped before add, so it uses up no number.
            if (suitsADate(*option.place))
                add(std::move(option));
        }
    }

    void addTimes() {
        for (const Kind time : {Kind::time_1, Kind::time_2, Kind::time_3})
            add(optionOf(time));
    }

    // Puts in the fixed option, if there is one, then random picks until the set is full. At step
    // 1 the greeting leaves room for 3 more; at step 7 on a date there are 5 in all.
    void addTalk() {
        if (const auto kind = fixedKind())
            add(optionOf(*kind));
        // The pool's keys carry on from number_, so they cannot clash with the key of the fixed
        // option.
        const Options pool = makePool();
        const int size = step_ < kFirstLateStep ? kEarlySetSize : onDate() ? kLateSetSizeOnDate : kLateSetSize;
        bool hasNeed = false;
        // A pick that is already in the set, or a second one that needs rhetoric, is passed over
        // and another is drawn. The loop can always fill the set: 10 rows of kPool are offered to
        // everybody and need no rhetoric, twice the largest size.
        while (std::ssize(options_) < size) {
            const auto& [key, option] = Random::pick(pool);
            const bool needs = option.needRhetoric > 0;
            if (!(needs && hasNeed) && options_.try_emplace(key, option).second)
                hasNeed = hasNeed || needs;
        }
    }

    // The first test that holds wins, so the greeting goes before a name, an invitation or a
    // treat. If none holds, the whole set comes from the pool.
    std::optional<Kind> fixedKind() const {
        if (step_ < kFirstStepOfTalk)
            return Kind::hello;
        if (event_ == typeEventDialog::firstDialog && step_ == kFirstStepOfTalk)
            return Kind::name;
        // While human_dating names somebody, a call offers no further invitation.
        if (event_ == typeEventDialog::mobile && !avatar().human_dating)
            return Kind::offetToSee;
        const bool served = std::ranges::any_of(kPlacesToTreatIn, [](typeBuilds type) { return isInside(type); });
        if (onDate() && served && !person_.hasPlayersSex())
            return Kind::treat;
        return std::nullopt;
    }

    bool holds(Offered offered) const {
        const bool otherSex = !person_.hasPlayersSex();
        switch (offered) {
        case Offered::always: break;
        case Offered::toOtherSex: return otherSex;
        // On a call the event is mobile, so neither test holds and the light kiss and the smile
        // drop out.
        case Offered::toOtherSexInPerson: return otherSex && (onDate() || event_ == typeEventDialog::firstDialog);
        case Offered::toOtherSexOnDate: return otherSex && onDate();
        case Offered::toOtherSexOnDateAtHome:
            return otherSex && onDate() && step_ >= kFirstStepOfTalk && isInsideHome();
        }
        return true;
    }

    // Builds all that the talk can draw from at this step. A row whose condition fails takes no
    // number.
    Options makePool() {
        Options pool;
        // Hands back the stored option so that the caller can complete it; each one is filled in
        // before the next is entered.
        const auto enter = [&](Kind kind) -> DialogOption& { return pool[keyOf(number_++)] = optionOf(kind); };
        for (const PoolRow& row : kPool) {
            if (!holds(row.offered))
                continue;
            DialogOption& option = enter(row.kind);
            option.points = row.points;
            option.needRhetoric = row.needRhetoric;
        }
        // Each topic becomes an entry of its own, so a human with many interests has more of them
        // in the draw.
        if (step_ >= kFirstStepOfTalk)
            for (const interest topic : person_.getRandomIdInterestsFromTalking(kMostOtherTopics))
                enter(Kind::talkAboutInterest).interest = topic;
        return pool;
    }

    void addOrders() {
        Human::Orders orders = person_.offerOfDatePlace();
        // Keeps food, plain actions and whatever else has food_, as long as the balance covers it:
        // with 50 left, a price of 50 stays and 51 goes.
        std::erase_if(orders, [](const auto& action) {
            const bool fits = action->type == typeActions::food || action->type == typeActions::action || action->food_;
            return !fits || action->price > playerData().balance;
        });
        for (int draw = 0; draw < kOrderDraws && !orders.empty(); ++draw) {
            DialogOption option = optionOf(Kind::usePlaceAction);
            option.action = Random::pick(orders);
            // Keyed by the action's id, so an order drawn twice shows once, and three draws can
            // give fewer than three orders.
            options_.try_emplace(option.action->id, option);
        }
    }

    void addTail() {
        // The number keeps this key apart from the goodbye's: after 13 pool entries and no fixed
        // option, number_ is 14 and the key is dialog_9914.
        if (event_ == typeEventDialog::firstDialog && step_ >= kFirstLateStep)
            options_.try_emplace(format("{}{}", kGoodbyeKey, number_), optionOf(Kind::contacts));
        if (onDate() && step_ >= kFirstStepOfTalk)
            addOrders();
        // A first talk gets no goodbye from here. insert_or_assign gives the goodbye its key even
        // if a numbered option has reached it.
        if (onDate() || event_ == typeEventDialog::mobile)
            options_.insert_or_assign(kGoodbyeKey, optionOf(onDate() ? Kind::finish : Kind::finishMobile));
    }

    const Human& person_;
    const typeEventDialog event_;
    const int step_;
    Options options_;
    // Shared by add and makePool, which is what keeps their keys distinct.
    int number_ = 1;
};

} // namespace

void Human::getDialog() {
    // The screen opens at step 1, also on a stranger who has been spoken to before.
    if (stepDialog <= 1 && typeEventDialog == typeEventDialog::none && !playerData().contacts.contains(id))
        typeEventDialog = typeEventDialog::firstDialog;
    // The old options must go first, since try_emplace would keep them under the same keys. At
    // step 0 the map is left empty.
    structDialog.clear();
    if (stepDialog != 0)
        getDialogGenerator();
}

void Human::getDialogGenerator() {
    // build returns the map by value, so it outlives the temporary OptionSet. Each entry is a copy
    // that can take its text and then be moved on.
    for (auto [key, option] : OptionSet(*this).build()) {
        option.text = labelOf(option);
        structDialog.try_emplace(key, std::move(option));
    }
}

// A kind without a row in kLabels gives an empty text, and one with several rows can change its
// wording from call to call.
std::string Human::getTextDialog(typeDialog type) {
    std::vector<const char*> texts;
    for (const Label& label : kLabels)
        if (label.kind == type)
            texts.push_back(label.text);
    if (texts.empty())
        return {};
    // The list translates a label, but not one to which it has added the line of the needed rhetoric.
    const bool needsRhetoric = type >= Kind::extraAction_1;
    // Rests on the order of typeDialog: extraAction_1 and whatever follows it are translated here.
    return needsRhetoric ? locText(Random::pick(texts)) : Random::pick(texts);
}

// Adds to structDialog without emptying it. Three topics get dialog_9 to dialog_11; one whose key
// is already taken is left out.
void Human::addDialogInterest() {
    constexpr int kFirstNumber = 9;
    int number = kFirstNumber;
    for (const interest topic : getRandomIdInterestsFromTalking()) {
        DialogOption option = optionOf(Kind::talkAboutInterest);
        option.interest = topic;
        option.text = labelOf(option);
        structDialog.try_emplace(keyOf(number++), std::move(option));
    }
}

// Gives all of the human's own interests, then up to mostOthers foreign ones. With 7,
// Random::range(0, 8) allows 0 to 7 draws. A draw that hits an own interest is lost, not repeated,
// while a foreign topic drawn twice is listed twice.
std::vector<interest> Human::getRandomIdInterestsFromTalking(int mostOthers) const {
    std::vector<interest> topics;
    for (const auto& [name, topic] : structInterestsHuman)
        topics.push_back(topic);
    for (int draws = Random::range(0, mostOthers + 1); draws > 0; --draws)
        if (const interest topic = Random::pick(DataGame::listInterests); !hasInterest(topic))
            topics.push_back(topic);
    return topics;
}

} // namespace game
