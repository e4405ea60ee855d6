/*
 * Works out how a person responds to the chosen dialog option. `getAnswer` refreshes the first
 * impression, clears the last reaction and passes the option to `replyTo`, which adds its points,
 * decides whether the person leaves, and takes a matching reply from the table. The reply's effect
 * runs next, then the relationship check, and last a line is picked. Back in `getAnswer`, the
 * points before and after give the visible effects and the change in the player's mood.
 */
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"
#include "platform/system/Random.h"
#include "world/Human.h"
#include "world/Replies.h"

namespace game {
namespace {

constexpr char kSilence[] = "...";

// The first impression.
constexpr int kPointsPerGrade = 5;
constexpr int kFlawPenalty = 2;
constexpr float kVisiblyDrunk = 60;
constexpr float kHeavyWoman = 70;
constexpr float kHeavyMan = 90;
constexpr int kIdealGrade = 10;
// From `veryBad` to `ideal`.
constexpr int kImpressionBonus[] = {-2, -1, 0, 2, 4, 8};

constexpr int kLeastBearableFeeling = -2;
// A stranger who feels nothing by this step leaves.
constexpr int kStepsOfPatience = 11;
constexpr int kFriendshipOfFriend = 25;
constexpr int kSympathyOfPartner = 50;
constexpr float kMoodPerPoint = 1.5f;

// Charm and rhetoric are divided separately, so remainders do not add up, and negative values
// count as 0. Charm 12 and rhetoric 7 give 2 + 1 = 3; one flaw, such as being visibly drunk,
// brings that down to 1.
int gradeOf(const PlayerData& player) {
    const bool heavy = player.weight >= (player.sex == sex::male ? kHeavyMan : kHeavyWoman);
    const int flaws = int{heavy} + int{player.intox >= kVisiblyDrunk};
    return std::max(player.getCharm().total(), 0) / kPointsPerGrade +
           std::max(player.points_rhetoric, 0) / kPointsPerGrade - flaws * kFlawPenalty;
}

bool walksAway(const Exchange& exchange) {
    // The lower of the two feelings decides: with a sympathy of 20, a friendship of -3 still
    // offends, while -2 is bearable.
    const bool offended = std::min(exchange.sympathy, exchange.friendship) < kLeastBearableFeeling;
    const bool bored = exchange.sympathy <= 0 && exchange.person.stepDialog >= kStepsOfPatience;
    // Nobody walks away unless the tutorial number is 0.
    return (offended || bored) && playerData().task_tutorial_number == 0;
}

// What happens before the reply is chosen, since the choice depends on it.
void prepare(Exchange& exchange) {
    if (exchange.option.typeDialog == typeDialog::place && exchange.option.place)
        exchange.person.build_date = exchange.option.place;
    if (exchange.option.typeDialog == typeDialog::treat)
        exchange.ending = exchange.person.selectRandomOrder();
}

void checkRelationship(const Exchange& exchange, Reply::Check check) {
    Human& person = exchange.person;
    // Partnership is tested first, so a person who qualifies for both skips the friend step. With
    // any check but `full`, friendship is the most that can come of it.
    if (check == Reply::Check::full && exchange.sympathy >= kSympathyOfPartner)
        person.growCloser(person.partnerRapport());
    else if (check != Reply::Check::none && exchange.friendship >= kFriendshipOfFriend)
        person.growCloser(typeRapport::friend_);
}

std::string pickLine(const Reply& reply, const Exchange& exchange) {
    std::vector<const char*> texts;
    // A line without a condition always fits. If no line fits, the answer is silence, and the
    // ending is dropped with it.
    for (const Reply::Line& line : reply.lines)
        if (!line.condition || line.condition(exchange))
            texts.push_back(line.text);
    return texts.empty() ? kSilence : GlobalFunctions::locText(Random::pick(texts)) + exchange.ending;
}

std::string replyTo(const DialogOption& option, Human& person) {
    // The option's points go to sympathy for the other sex and to friendship for the player's own.
    // They are added before the exchange is built, so the feelings in it already include this
    // answer.
    const bool otherSex = !person.hasPlayersSex();
    (otherSex ? person.pointsSympathy : person.pointsFriend) += option.points;
    Exchange exchange{person, option, otherSex, person.effectiveSympathy(),
                      person.pointsFriend + person.getBonusSympathy()};

    person.mode = modeHuman::talking;
    const bool over = walksAway(exchange) || person.statusDialog == statusDialog::end;
    // Only a first conversation is ended here; in other kinds the person stays in talking mode
    // even when `over` is true.
    if (over && person.typeEventDialog == typeEventDialog::firstDialog) {
        person.mode = modeHuman::none;
        person.statusDialog = statusDialog::end;
    }

    prepare(exchange);
    const Reply& reply = Reply::to(exchange);
    if (reply.effect)
        reply.effect(exchange);
    checkRelationship(exchange, reply.check);
    return pickLine(reply, exchange);
}

// Ranks the relationships for `growCloser`: none, then the kinds not named here, then friend, then
// partner. Both partner kinds rank alike, so neither can replace the other.
int closenessOf(typeRapport rapport) {
    switch (rapport) {
    case typeRapport::none: return 0;
    case typeRapport::friend_: return 2;
    case typeRapport::boyfriend:
    case typeRapport::girlfriend: return 3;
    default: return 1;
    }
}

} // namespace

std::string Human::getAnswer() {
    // This comes first because the bonus used in the exchange depends on the impression.
    getVisualSympathy();
    forgetReaction();
    if (!structDialog.contains(choosedDialogID))
        return kSilence;

    // The totals are compared across the whole reply, so points that its effect adds or takes
    // count as well as the option's own.
    const int sympathyBefore = pointsSympathy;
    const int friendshipBefore = pointsFriend;
    const std::string reply = replyTo(structDialog.at(choosedDialogID), *this);
    pointsSympathy_effect = pointsSympathy > sympathyBefore;
    pointsFriend_effect = pointsFriend > friendshipBefore;
    // A gain of 2 points raises the emotions by 3, and a loss lowers them at the same rate.
    playerData().emotions += kMoodPerPoint * float(pointsSympathy - sympathyBefore + pointsFriend - friendshipBefore);
    return reply;
}

void Human::forgetReaction() {
    pointsFriend_effect = pointsSympathy_effect = sex_effect = blushes_ = negative_ = false;
}

void Human::forgetConversation() {
    forgetReaction();
    choosedDialogID.clear();
    mode = modeHuman::none;
    statusDialog = statusDialog::none;
    typeEventDialog = typeEventDialog::none;
    stepDialog = 0;
    // `awaitsDate` is false for a date that has begun, so ending the conversation also ends that
    // date and frees the avatar.
    if (!awaitsDate())
        del_date();
}

void Human::getVisualSympathy() {
    // Grade 1 is good, 2 to 9 very good, and 10 or more ideal. Grades -1 and 0 keep the impression
    // the person already has, which starts as normal.
    const int grade = gradeOf(playerData());
    if (grade < -1)
        sympathy = typeVisualSympathy::veryBad;
    else if (grade == 1)
        sympathy = typeVisualSympathy::good;
    else if (grade > 1)
        sympathy = grade >= kIdealGrade ? typeVisualSympathy::ideal : typeVisualSympathy::veryGood;
}

int Human::getBonusSympathy() const {
    // The index is unsigned, so a value outside the table on either side fails the check below and
    // earns no bonus.
    const auto index = static_cast<std::size_t>(sympathy);
    return index < std::size(kImpressionBonus) ? kImpressionBonus[index] : 0;
}

int Human::effectiveSympathy() const {
    // With 10 points and a bonus of 2, a man comes to 24 and a woman to 12.
    return (pointsSympathy + getBonusSympathy()) * (sex == sex::male ? 2 : 1);
}

bool Human::hasPlayersSex() const {
    return sex == playerData().sex;
}

bool Human::hasInterest(interest topic) const {
    return structInterestsHuman.contains(enumName(topic));
}

void Human::updatePoints(int limitPoints_oneGender, int limitPoints_notOneGender) {
    if (hasPlayersSex())
        pointsFriend += pointsFriend >= limitPoints_oneGender ? 1 : -1;
    else
        pointsSympathy += pointsSympathy >= limitPoints_notOneGender ? 1 : -1;
}

void Human::growCloser(game::typeRapport rapport) {
    // Only a strict rise passes, so repeating the same relationship cannot count twice.
    if (closenessOf(rapport) <= closenessOf(typeRapport))
        return;
    typeRapport = rapport;
    // The comparisons add 1 or 0. A friend who later becomes a partner is counted in both totals.
    playerData().count_friends += rapport == typeRapport::friend_;
    playerData().count_loves += rapport == partnerRapport();
}

} // namespace game
