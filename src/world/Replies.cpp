/*
 * Chooses how a person reacts to one answer of the player, out of a table searched from the top.
 * Reply::to returns the first row of the answer's kind whose condition holds, so within a kind the
 * narrow rows must stand above the broad ones. Conditions just read the Exchange; effects change
 * the person, the avatar's meeting state or the ending that follows the line. Reply::to runs no
 * effect itself: whoever asks for the row has to call it, after testing for null.
 */
#include "world/Replies.h"

#include "core/MyPlayer.h"
#include "data/ActionMyPlayer.h"
#include "data/Build.h"
#include "data/DataGame.h"
#include "data/DefaultsData.h"
#include "data/GlobalFunctions.h"
#include "world/Human.h"

#include <algorithm>

namespace game {
namespace {

using Kind = typeDialog;
using Check = Reply::Check;
using Condition = bool (*)(const Exchange&);
using Effect = void (*)(Exchange&);
using GlobalFunctions::locText;

// The two bars are alternatives, for shyOfHome refuses only while both are missed. Sympathy 20
// with friendship 25 is enough for a visit, and so is sympathy 35 with friendship 0.
constexpr int kSympathyToComeHome = 35;
constexpr int kFriendshipToComeHome = 25;

// Conditions. `from` and `below` measure the effective sympathy.
// clang-format off
template <int least> bool from(const Exchange& e)  { return e.sympathy >= least; }
// Rows of a kind stack these thresholds, and a row gets only what the rows above it let through.
// For `contacts`, sympathy 8 gives the number, 5 to 7 meets the friendly delay of the `from<5>`
// row, and 4 or less falls to `always`, which hurts.
template <int limit> bool below(const Exchange& e) { return e.sympathy < limit; }
// Includes its bound. For `finish`, step 4 takes the first row, steps 5 to 9 the second and step
// 10 the third, so a meeting costs points unless it has gone past step 9.
template <int last> bool untilStep(const Exchange& e)     { return e.person.stepDialog <= last; }
template <int intox> bool drunkerThan(const Exchange& e)  { return e.person.intox > intox; }
template <Condition... each> bool all(const Exchange& e)  { return (each(e) && ...); }
template <Condition... each> bool any(const Exchange& e)  { return (each(e) || ...); }

// Closes each kind in the table. Such a row must stay the last of its kind, as no row of that kind
// below it could be reached.
bool always(const Exchange&)           { return true; }
// Its place in the order matters. For `kiss` the row with it comes before `justAFriend`, so test
// mode gets the kiss in any case; for `kiss_2` and `sex`, `justAFriend` comes first and still
// refuses.
bool testMode(const Exchange&)         { return DefaultsData::testModeGame; }
bool female(const Exchange& e)         { return e.person.sex == sex::female; }
bool male(const Exchange& e)           { return e.person.sex == sex::male; }
bool otherSex(const Exchange& e)       { return e.otherSex; }
// Some rows with this condition have no lines, yet they end the search. For `insult` at sympathy 5
// or more, a person of the same sex stops at the empty row and does not reach the flirting lines
// under it.
bool sameSex(const Exchange& e)        { return !e.otherSex; }
bool charming(const Exchange& e)       { return e.person.points_charm >= 10; }
// Friendship has to be at least one and a half times the sympathy: 10 against 15 holds, 10 against
// 14 does not. The factor makes this a comparison of doubles, so nothing is rounded off. Zero
// against zero holds too.
bool justAFriend(const Exchange& e)    { return e.otherSex && e.sympathy * 1.5 <= e.friendship; }
bool hasNoInterests(const Exchange& e) { return e.person.structInterestsHuman.empty(); }
bool sharesInterest(const Exchange& e) { return e.person.hasInterest(e.option.interest); }
bool inFastfood(const Exchange&)       { return isInside(typeBuilds::fastfood); }
bool awayFromHome(const Exchange&)     { return !isInsideHome(); }
// Reads the ending before the effect has run, so for `treat` the order has to be filled in before
// a row is asked for. The rows for the fast food place and for being away from home come earlier,
// which leaves this test to treats at home.
bool orderedNothing(const Exchange& e) { return e.ending.empty(); }
// The option may carry no action, hence the null test. An action with both food and intox counts
// as food, since that row of `usePlaceAction` stands first.
bool ordersFood(const Exchange& e)     { return e.option.action && e.option.action->food > 0; }
bool ordersAlcohol(const Exchange& e)  { return e.option.action && e.option.action->intox > 0; }
// clang-format on

bool shyOfHome(const Exchange& e) {
    // Without a `build_date` there is nothing to refuse, and testing it first guards the call
    // after it. When this holds, the `place` row leaves the dialog's status alone, since
    // tellTheBar sets none, while the row below moves it on to `timeMeet`.
    return e.person.build_date && e.person.build_date->isHome() && e.otherSex && e.sympathy < kSympathyToComeHome &&
           e.friendship < kFriendshipToComeHome && !DefaultsData::testModeGame;
}

// Effects.
template <int sympathy, int friendship>
void points(Exchange& e) {
    // Changes the person's own points, not the figures in the Exchange. Those were taken earlier,
    // so `from` and `below` give the same answer whether they are asked before or after the
    // effect.
    e.person.pointsSympathy += sympathy;
    e.person.pointsFriend += friendship;
}

template <int sympathy, int friendship>
void hurt(Exchange& e) {
    points<sympathy, friendship>(e);
    e.person.negative_ = true;
}

// clang-format off
template <Effect... each> void doAll(Exchange& e)   { (each(e), ...); }
template <statusDialog status> void go(Exchange& e) { e.person.statusDialog = status; }
template <int same, int other> void nudge(Exchange& e) { e.person.updatePoints(same, other); }
// The loss falls on sympathy for the other sex and on friendship for the same sex. `hurtOwn<-2>`
// gives -2 and 0 in the first case, 0 and -2 in the second, and marks the person as negative in
// both.
template <int by> void hurtOwn(Exchange& e)         { e.otherSex ? hurt<by, 0>(e) : hurt<0, by>(e); }
template <modeHuman how> void kissBack(Exchange& e) { e.person.mode = how; points<1, 0>(e); }
template <int minutes> void meetIn(Exchange& e)     { e.person.fixDate(minutes); go<statusDialog::end>(e); }

// The one effect that is null. It can stand alone in a row but not inside doAll, which calls its
// effects without a test.
constexpr Effect nothing = nullptr;
constexpr Effect refuse = hurt<-1, -1>;
constexpr Effect warm = points<1, 1>;

void blush(Exchange& e)           { e.person.blushes_ = true; }
// Assigns either way, so for the same sex it clears a blush set earlier, which `blush` never does.
void blushIfOtherSex(Exchange& e) { e.person.blushes_ = e.otherSex; }
void tellName(Exchange& e)        { e.ending = " " + e.person.nameHuman + "."; }
// Finishes the bracket that the line of the `place` row leaves open, giving `(Need sympathy
// points: 35)`. The number comes from the constant, so the text follows when the bar is changed.
void tellTheBar(Exchange& e)      { e.ending = format(" {0})", kSympathyToComeHome); }
// clang-format on

void laugh(Exchange& e) {
    // Works on the stored points, not on the effective ones in the Exchange. Above 4 a joke adds
    // one, so 5 becomes 6; from 2 to 4 nothing happens; at 1 or less the other sex loses a point
    // of sympathy and turns negative, while the same sex stays as it is.
    int& own = e.otherSex ? e.person.pointsSympathy : e.person.pointsFriend;
    if (own > 4)
        ++own;
    else if (e.otherSex && own <= 1)
        hurt<-1, 0>(e);
}

void appreciate(Exchange& e) {
    // Each comparison counts as 0 or 1. With sympathy 5 and friendship 4, sympathy gains a point
    // and friendship none. The effective values decide, and the stored ones change.
    e.person.pointsSympathy += e.sympathy > 4;
    e.person.pointsFriend += e.friendship > 4;
}

void giveNumber(Exchange& e) {
    e.person.statusDialog = statusDialog::contacts;
    e.person.growCloser(typeRapport::familiar);
}

void tellInterests(Exchange& e) {
    // An empty ending marks the first name, which gets a space, while later ones get a comma: ` A,
    // B.` for two. The ending must therefore be empty at the start. The `hasNoInterests` row
    // stands higher in the table, so there is at least one name here. `at` throws for a topic that
    // the dictionary lacks.
    for (const auto& [name, topic] : e.person.structInterestsHuman)
        e.ending += (e.ending.empty() ? " " : ", ") + locText(DataGame::dict_namesInterests.at(topic));
    e.ending += ".";
}

void makeLove(Exchange& e) {
    e.person.mode = modeHuman::sex;
    e.person.sex_effect = true;
    e.person.growCloser(e.person.partnerRapport());
    e.ending = "❤️❤️❤️";
}

// Ends the meeting on both sides. In the `finish` rows for short meetings doAll runs it after the
// loss of points.
void leaveDate(Exchange& e) {
    avatar().human_dating = nullptr;
    avatar().mode_meeting = false;
    e.person.statusDialog = statusDialog::end;
}

void order(Exchange& e) {
    if (e.option.action)
        e.person.executePlaceAction(e.option.action);
}

// A row: the kind, the condition, the check and the effect; then the lines, each with its own condition if it has one.
// Translated later.
// clang-format off
const Reply kReplies[] = {
    {Kind::none, below<3>, Check::friendship, nothing,
        {"Hmm, interesting", "Understand", "I don' t know what to tell you..."}},
    {Kind::none, always, Check::full, nothing,
        {"Hmm, interesting", "Understand", "I don' t know what to tell you...", "Yes, I suppose so",
         "I'd love to get to know you better.", "Tell me something else...."}},

    {Kind::hello, any<sameSex, below<3>>, Check::full, nothing,
        {"Hello!", "Hi, how are you!?"}},
    {Kind::hello, always, Check::full, nothing,
        {"Hello!", "Hi, how are you!?", "And I keep thinking, will you come to meet me or not..."}},

    {Kind::fun, always, Check::full, laugh,
        {{"Hee-hee", female}, {"It's so cute... hee", female}, {"It's very funny!", female},
         {"Ha-ha", male}, {"Yes, it was funny!", male}, {"Sounds cool, huh", male},
         "Continue...", "Tell me about yourself", "Cool joke!",
         {"You're cool", from<5>}, {"And you're funny...", from<5>}, {"I like your sense of humor!", from<5>}}},

    {Kind::compliment, all<below<2>, charming>, Check::friendship, nothing,
        {{"Yes, I know!", female}, {"Can you tell something else to surprise me!?", female},
         "It's too trivial!", "Yeah, I hear that often.", "Well, cool!"}},
    {Kind::compliment, sameSex, Check::full, nothing,
        {"Thanks..."}},
    {Kind::compliment, below<6>, Check::friendship, blush,
        {"Thanks...", "Nice to meet you", "(Confused)", "How sweet... do you often come to people like this?"}},
    {Kind::compliment, always, Check::full, blush,
        {"Thanks...", "Nice to meet you", "(Confused)", "How sweet... do you often come to people like this?",
         "I like you too!", "Come on, don't embarrass me."}},

    {Kind::insult, all<from<5>, sameSex>, Check::full, nothing, {}},
    {Kind::insult, from<5>, Check::full, nothing,
        {{"What an bad boy you are... hee-hee", female}, {"Okay, you're making me awkward here.", female},
         {"Do you always flirt like that!? I like it even...", female},
         {"What an bad girl you are... ha-ha", male}, {"And you are a very persistent girl!", male},
         {"I like your boldness.", male}}},
    {Kind::insult, always, Check::friendship, hurt<-2, -2>,
        {"Hey, easy!", "Do you always behave like this!?", "Stop it!", "It's not interesting!"}},

    {Kind::ignore, from<4>, Check::full, nudge<10, 10>,
        {"Why are you so silent?", "Tell me something...", "You can't keep ignoring me.",
         {"Do you like me?", otherSex}}},
    {Kind::ignore, always, Check::full, nudge<10, 10>,
        {"You are acting a little strange.", "Are you okay?", "Yeah..."}},

    {Kind::smile, all<below<2>, sameSex>, Check::friendship, nothing, {}},
    {Kind::smile, below<2>, Check::friendship, nothing,
        {"?", "Did you want something?", "(Turning away)"}},
    {Kind::smile, sameSex, Check::full, nothing, {}},
    {Kind::smile, always, Check::full, blush,
        {"You're embarrassing me...", "You have a beautiful smile!", "(Smiling)"}},

    {Kind::contacts, from<8>, Check::full, giveNumber,
        {{"Write down my number... I'll be waiting for your call!", otherSex},
         "I will be happy to exchange contacts with you!", "Write down my number!"}},
    {Kind::contacts, from<5>, Check::friendship, nothing,
        {"I can't give you my number yet!", "Let's talk a little more...", "It's early to give you my number."}},
    {Kind::contacts, always, Check::friendship, hurt<-2, -1>,
        {{"I don't want to talk to you!", otherSex},
         "I don't think it's worth exchanging contacts!", "I don't give my number to someone."}},

    {Kind::name, from<2>, Check::full, tellName,
        {"Pleased to meet you!", "My name is"}},
    {Kind::name, always, Check::friendship, refuse,
        {"Why would you know?", "I won't tell you!", "Slow down."}},

    {Kind::done, always, Check::full, appreciate, {}},

    // These answer `hobby` too.
    {Kind::interest, below<5>, Check::friendship, refuse,
        {"We are too little get acquainted!", "I don't want to talk about myself so far!",
         "Why me? You'd better tell me first!"}},
    {Kind::interest, hasNoInterests, Check::full, warm,
        {"I don't have any hobbies right now."}},
    {Kind::interest, always, Check::full, doAll<warm, tellInterests>,
        {"Let me think... I like:", "Lately I started to like:", "I am interested in",
         "It's cool that you asked about interests. Who knows if we have something in common. I like:"}},

    {Kind::kiss, any<from<15>, testMode>, Check::full, kissBack<modeHuman::kiss_1>,
        {"(Kissing back)"}},
    {Kind::kiss, justAFriend, Check::friendship, hurt<-1, 0>,
        {"I'm sorry, but I like you more as a friend.", "Let's not spoil our friendship."}},
    {Kind::kiss, below<8>, Check::friendship, hurt<-2, 0>,
        {"Hey stop that!", "This is crazy! We don't know each other very well!"}},
    {Kind::kiss, always, Check::friendship, hurt<-1, 0>,
        {"I'm not ready!", "We really don't know each other very well...", "I don' t feel like kissing you now."}},

    {Kind::kiss_2, justAFriend, Check::full, hurt<-1, 0>,
        {"I'm sorry, but I like you more as a friend.", "Let's not spoil our friendship."}},
    {Kind::kiss_2, any<from<25>, all<from<15>, drunkerThan<65>>, testMode>, Check::full, kissBack<modeHuman::kiss_2>,
        {"(Reciprocate)", "(Kissing back)"}},
    {Kind::kiss_2, always, Check::friendship, hurt<-2, 0>,
        {"I'm not ready!", "We really don't know each other very well...", "I don' t feel like kissing you now."}},

    {Kind::aboutSelf, below<5>, Check::friendship, refuse,
        {"Let's talk about it another day, okay?", "Enough of this!", "I'm not interested."}},
    {Kind::aboutSelf, always, Check::full, warm,
        {"You seem to be a very exciting person...", "Do you know? And it's nice to talk to you!",
         "But maybe you could tell me something more.", "What else are you interested in!?"}},

    {Kind::persistence, below<5>, Check::friendship, refuse,
        {"Not so fast!", "You're crossing a line!", "Stop doing that!"}},
    {Kind::persistence, always, Check::full, blush,
        {"I like your persistence!", "Okay, you're making me feel uncomfortable here.", "(Confused)"}},

    {Kind::offetToSee, any<from<9>, testMode>, Check::full, go<statusDialog::placeMeet>,
        {"Okay, where do you want to meet?"}},
    {Kind::offetToSee, always, Check::friendship, refuse,
        {"I'm not sure.", "Some other time.", "Sorry! I got things to do."}},

    {Kind::place, shyOfHome, Check::none, tellTheBar,
        {"I'm not ready to go to your home!\n(Need sympathy points:"}},
    {Kind::place, always, Check::full, go<statusDialog::timeMeet>,
        {"What time do you want to meet?"}},

    {Kind::time_1, always, Check::full, meetIn<90>,  {"Great, see you!"}},
    {Kind::time_2, always, Check::full, meetIn<150>, {"Great, see you!"}},
    {Kind::time_3, always, Check::full, meetIn<210>, {"Great, see you!"}},

    {Kind::whatsapp, below<9>, Check::friendship, nothing,
        {"I'm all right.", "I'm not complaining, it's fine.", "Everything is cool!"}},
    {Kind::whatsapp, always, Check::full, nothing,
        {"I'm all right.", "I'm not complaining, it's fine.", "Everything is cool!", "Great to hear from you.",
         "Everything is cool, and yours?"}},

    {Kind::discontent, always, Check::full, nothing,
        {"I don't know what you're so mad about.", "Why do you say that?", "Why did you start behaving differently?!"}},

    {Kind::commonInterest, always, Check::full, nothing,
        {"I'm very comfortable with you...", "I like to be with you.",
         "I wish I could meet someone like you for a long time!"}},

    {Kind::sex, justAFriend, Check::full, hurt<-1, 0>,
        {"I'm sorry, but I like you more as a friend.", "Let's not spoil our friendship."}},
    {Kind::sex, any<from<50>, all<from<40>, drunkerThan<75>>, testMode>, Check::full, makeLove,
        {"Reciprocate"}},
    {Kind::sex, always, Check::friendship, nothing,
        {"We need to slow down a bit for now.", "Let's not rush things!", "I like you, but I have to wait a little..."}},

    {Kind::talkAboutInterest, sharesInterest, Check::full, warm,
        {"Cool, you and I have common interests!", "I like it too! I miss it...",
         "It's very interesting to communicate with you, what else are you interested in?"}},
    {Kind::talkAboutInterest, from<6>, Check::full, nothing,
        {"Sorry, but that's not my interest!", "Can I change the subject?", "Do you have other interests!?"}},
    {Kind::talkAboutInterest, always, Check::friendship, refuse,
        {"Sorry, but that's not my interest!", "Can I change the subject?", "Do you have other interests!?",
         "This is definitely not interesting to me!", "That's not for me..."}},

    {Kind::tease, below<6>, Check::full, nudge<5, 5>,
        {"I don't appreciate jokes of the sort.", "That one actually hurt a little.", "I don't understand you!"}},
    {Kind::tease, always, Check::full, nudge<5, 5>,
        {"Ha-ha... well, you give!", "Cool joke, have to remember!", "Heh... can you stop joking around!?"}},

    {Kind::treat, inFastfood, Check::full, nudge<20, 10>,
        {"You certainly chose a strange place to meet...", "It's certainly strange, but I won't refuse."}},
    {Kind::treat, awayFromHome, Check::full, nudge<10, 10>,
        {"Great, I won't refuse!", "Thanks. I think..."}},
    {Kind::treat, orderedNothing, Check::full, refuse,
        {"You don't have food and drinks at home. What are you going to treat me to!?",
         "Maybe we should go to the store first for drinks and food!?"}},
    {Kind::treat, always, Check::full, warm,
        {"Well, thank you, that's very nice of you.", "It looks quite tasty!"}},

    {Kind::finish, untilStep<4>, Check::full, doAll<hurtOwn<-2>, leaveDate>,
        {"Why were you calling for me? We haven't even talked!!!"}},
    {Kind::finish, untilStep<9>, Check::full, doAll<hurtOwn<-1>, leaveDate>,
        {"I don't like such short meetings. Bye!"}},
    {Kind::finish, always, Check::full, leaveDate,
        {"It was nice spending time with you!", "We should do this again sometime. Goodbye!",
         {"Thank you for your time!", otherSex}, {"I'll wait for the call, bye!", otherSex},
         "Had a good time, see you later!"}},

    {Kind::finishMobile, always, Check::full, go<statusDialog::end>,
        {"Okey, goodbye!", "Good talking to you."}},

    {Kind::usePlaceAction, ordersFood,    Check::full, order, {"Enjoy your meal!"}},
    {Kind::usePlaceAction, ordersAlcohol, Check::full, order, {"Good choice!"}},
    {Kind::usePlaceAction, always,        Check::full, order, {}},

    {Kind::extraAction_1, always, Check::full, nothing,
        {"Thank you, it was very unusual!", "And you know how to seduce!", "I appreciate that."}},
    {Kind::extraAction_2, always, Check::full, nothing,
        {"I don't even know what to say... but I like it!", "Okay, that was kind of fun.",
         "I think we have a lot in common, don't you think!?"}},
    {Kind::extraAction_3, always, Check::full, blushIfOtherSex,
        {{"Aa.. stop embarrassing me!", otherSex}, {"I have no words... (greatly embarrassed)", otherSex},
         "You're just an amazing person..."}},
};
// clang-format on

const Reply kSilence{Kind::none, always, Check::full, nothing, {}};

} // namespace

// The result refers to the table or to `kSilence`, both of which last as long as the program, so a
// caller may keep it. Every row needs a condition, for it is called without a null test.
const Reply& Reply::to(const Exchange& exchange) {
    // Swapped before the search, as a row holds just one kind. A row added for `hobby` itself
    // would never be found.
    const Kind asked = exchange.option.typeDialog == Kind::hobby ? Kind::interest : exchange.option.typeDialog;
    const auto row = std::ranges::find_if(
        kReplies, [&](const Reply& reply) { return reply.kind == asked && reply.condition(exchange); });
    // Since each kind in the table ends in `always`, the fallback serves the kinds that have no
    // rows.
    return row != std::end(kReplies) ? *row : kSilence;
}

} // namespace game
