/*
 * Gives tests the steps of a conversation: find a person, reach them on the spot or by phone, and
 * pick answers. The helpers read the offered answers from gameUI().actions and then tap the
 * matching row as a player would. Each answer waits until the reply has been typed, so calls can
 * follow one another directly. A missing person, answer or place throws instead of being skipped.
 */
#pragma once

#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/Panel_Dialog.h"
#include "data/ActionMyPlayer.h"
#include "support/ClockTest.h"
#include "world/Human.h"

namespace game {

// A man in free play, with the ways to talk to the city's people.
class TalkTest : public ClockTest {
protected:
    static Human& stranger(sex gender) {
        // Takes the first match in the folder. Each child there must carry a Human, since the
        // pointer is used unchecked.
        for (const GameObject* body : sceneData().humans_folder->childView())
            if (Human& person = *body->get<Human>(); person.sex == gender)
                return person;
        throw std::logic_error("the crowd has nobody of that sex");
    }

    static Human& contact(sex gender, int points) {
        Human& person = stranger(gender);
        // Both scores are set first, so that the saving and updating below work with the new
        // points.
        person.pointsSympathy = person.pointsFriend = points;
        avatar().save_Contacts(person);
        sceneData().addContacts(&person);
        person.update_point_human();
        return person;
    }

    static bool talking() { return gameUI().panel_CharactersDialog->activeSelf(); }

    // Null when no such answer can be given.
    static const ActionMyPlayer* offered(typeDialog kind) {
        for (const auto& [id, option] : gameUI().actions)
            if (option->type == typeActions::answer && option->type_dialog == kind && option->active)
                return option.get();
        return nullptr;
    }

    void waitForSilence() {
        waitFor([] { return !gameUI().panel_dialog->printModeMessage; });
    }

    // Taps the row, and waits until the reply has been typed.
    void choose(const std::string& id) {
        tapWhenReady("contentActions/" + id);
        waitForSilence();
    }

    void say(typeDialog kind) {
        if (!offered(kind))
            throw std::logic_error("not on offer: " + enumName(kind));
        // The id is copied, so it stays valid even if the tap replaces the list of options.
        choose(std::string(offered(kind)->id));
    }

    void propose(const BuildObject& place) {
        for (const auto& [id, option] : gameUI().actions)
            if (option->build_ == place.build_data)
                return choose(std::string(id));
        throw std::logic_error("not on offer: " + place.idBuild);
    }

    void approach(const Human& person) {
        waitForSilence();
        tapWhenReady("button_Humans");
        tapWhenReady("panel_Humans/" + person.id);
    }

    void openContacts() {
        waitForSilence();
        tapWhenReady("Button_MobileMenu");
        // The fixed pauses give the phone and then the contact list time to open; phone() taps
        // without waiting.
        game.wait(1);
        tapWhenReady("List_contacts");
        game.wait(1.5);
    }

    void phone(const Human& person) {
        openContacts();
        game.tap("contentContacts/" + person.id);
        game.tap("button_call");
        waitFor(talking);
    }

    // The answers must come in this order, as each is looked up among those on offer at that
    // moment.
    void inviteInAnHour(const Human& person, const BuildObject& place) {
        phone(person);
        say(typeDialog::hello);
        say(typeDialog::offetToSee);
        propose(place);
        say(typeDialog::time_1);
    }

    // Begins a date on the spot, without the call.
    void beginDate(Human& person, BuildObject& place) {
        // The place and the date are set before the move, so that the conversation can begin on
        // arrival.
        person.build_date = place.build_data;
        person.fixDate(0);
        hub().movePlayerInThePlace(place, 0);
        waitFor(talking);
        waitForSilence();
    }
};

} // namespace game
