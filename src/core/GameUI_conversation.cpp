#include "core/GameUI.h"

namespace game {

// PENDING. `updateActions` lists the options and shows `panel_Actions` whenever the view is a conversation.
void GameUI::action_openPanelCharactersDialog(Human& /*choosedHuman*/) {}

void GameUI::start_dialog_timer() {}

void GameUI::showAnswer(const ActionMyPlayer& /*option*/) {}

void GameUI::finishDialogUI(const ClosingMessage& /*values_extra*/, bool updateActions_) {
    if (updateActions_)
        updateActions();
}

} // namespace game
