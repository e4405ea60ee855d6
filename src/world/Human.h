#pragma once

#include "core/Hub.h"
#include "data/Enums.h"
#include "data/People.h"
#include "platform/scene/GameObject.h"

namespace game {

struct ActionMyPlayer;
struct Build;

// One thing that the player can say or do in a conversation.
struct DialogOption {
    std::string text;
    // What choosing it adds to the person's sympathy or friendship.
    int points = 0;
    game::typeDialog typeDialog = game::typeDialog::none;
    // The building proposed for a date.
    std::shared_ptr<Build> place;
    int needRhetoric = 0;
    game::interest interest = game::interest::none;
    // What is ordered on a date.
    std::shared_ptr<ActionMyPlayer> action;
};

// A person of the city: one of the street crowd, or a contact. What is kept from one run to the next (name, needs,
// points, looks, interests, feelings for the player) is the `structHumans` it derives from; the state of a conversation
// and of an agreed date is here.
class Human final : public Component, public structHumans {
public:
    using Orders = std::vector<std::shared_ptr<ActionMyPlayer>>;

    // The phone in the right hand.
    Ref<GameObject> mobile_object;
    modeHuman mode = modeHuman::none;
    std::shared_ptr<Build> currentBuild_Data;

    // The agreed date. Its three times count minutes from the midnight that begins `day_date`, and may pass 1440.
    std::shared_ptr<Build> build_date;
    float time_date = 0;
    float time_date_sms_1 = 0;
    float time_date_finish = 0;
    int day_date = 0;
    bool begining_date = false;

    // The running conversation; step 0 means none.
    int stepDialog = 0;
    game::statusDialog statusDialog = game::statusDialog::none;
    game::typeEventDialog typeEventDialog = game::typeEventDialog::firstDialog;
    OrderedMap<std::string, DialogOption> structDialog;
    std::string choosedDialogID;

    // How the person took the last answer.
    bool pointsFriend_effect = false;
    bool pointsSympathy_effect = false;
    bool sex_effect = false;
    bool blushes_ = false;
    bool negative_ = false;

    std::string currentAnimation;
    // A timed animation is playing, and no other may replace it.
    bool anim_active = false;
    // This contact has sent its one text message.
    bool checkEventSMS = false;

    Human();

    // Draws a new person's values unless `load` is set, then applies the looks to the model.
    void generateData(bool load);
    void generateInterests();

    void createMobileObject();
    // Moves the person onto the conversation stage while the view is a conversation, and otherwise back.
    void update_point_human();
    void hideHuman(bool hide, modeHuman mode_);
    void hideChildrenObjects(bool hide);
    void getOutBuild();
    void reloadComponents(bool enable);

    // With a `resetTime`, the animation holds for that many seconds and then gives way to idling.
    void setAnimation(const std::string& id, float resetTime = 0, float speed = 1, bool pointsFriend_effect_ = false,
                      bool pointsSympathy_effect_ = false);
    void resetAnim();

    // A place and a time are agreed, and the date has not begun.
    bool awaitsDate() const { return build_date && day_date != 0 && !begining_date; }
    void initiate_date();
    void del_date();

    // What the player may say (Human_options.cpp).
    // Rebuilds `structDialog` for the present step.
    void getDialog();
    // One of the kind's labels by chance; empty when it has none.
    static std::string getTextDialog(typeDialog type);
    void addDialogInterest();
    // The person's interests, and up to `mostOthers` more.
    std::vector<interest> getRandomIdInterestsFromTalking(int mostOthers = 3) const;

    // How the person takes it (Human_answers.cpp, with the table in Replies.cpp).
    // Applies the option `choosedDialogID`, and returns the reply.
    std::string getAnswer();
    // Back to no conversation. An agreed date stays agreed.
    void forgetConversation();
    void getVisualSympathy();
    int getBonusSympathy() const;
    // The sympathy points and the first impression together; a man's count double.
    int effectiveSympathy() const;
    bool hasPlayersSex() const;
    bool hasInterest(interest topic) const;
    // The person's own points rise by one from their limit on, and fall by one below it.
    void updatePoints(int limitPoints_oneGender, int limitPoints_notOneGender);
    // A relationship never goes back, so each friend and each partner is counted once.
    void growCloser(game::typeRapport rapport);
    game::typeRapport partnerRapport() const {
        return sex == sex::male ? typeRapport::boyfriend : typeRapport::girlfriend;
    }

    // Dates (Human_dates.cpp).
    // At the last whole hour that is at most that far off.
    void fixDate(int minutesAhead);
    std::string describeDate() const;
    // Fresh records of what can be had or done at `build_date`.
    Orders offerOfDatePlace() const;
    // The person orders at the player's expense; returns the end of a reply, which is empty when there is nothing.
    std::string selectRandomOrder();
    void executePlaceAction(const std::shared_ptr<ActionMyPlayer>& list_Action);

    // Translated.
    std::string getRandomSMS() const;
    // Shows it in the message box as a text message from this person.
    void sendTextMessage(const std::string& text) const;

    void onStart() override;

private:
    // Draws the options of the present step, and gives each its label.
    void getDialogGenerator();
    void forgetDateTime();
    void forgetReaction();

    // Where the person stood in the street before the conversation stage.
    Vec3 streetPosition_ = kZero;
    Vec3 streetScale_ = kOne;
};

} // namespace game
