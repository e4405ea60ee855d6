/*
 * Lists the people found in the scene's folder of humans and opens the dialog with the one picked.
 */
#include "panels/Panel_Humans.h"

#include "core/GameUI.h"
#include "core/SceneData.h"
#include "core/SoundManager.h"
#include "world/Human.h"
#include "world/Likeness.h"

namespace game {

void Panel_Humans::fill() {
    content_.clear();
    for (const GameObject* body : sceneData().humans_folder->childView()) {
        const Ref<Human> person = body->get<Human>();
        // The folder may also hold objects that are not people; they get no row.
        if (!person)
            continue;
        GameObject& row = content_.add(person->id, [this, person] { selectHumanAction(*person); });
        row.setTag("Human_place");
        setText(row, "Name", person->nameHuman);
        addLikeness(partOf(row, "Point"), *body, "Figure");
    }
}

void Panel_Humans::selectHumanAction(Human& selectedHuman) {
    // The list closes before the dialog opens, and closePanel() also supplies the click sound.
    closePanel();
    gameUI().action_openPanelCharactersDialog(selectedHuman);
}

void Panel_Humans::closePanel() {
    sounds().playClick();
    gameUI().close_panel(object());
}

} // namespace game
