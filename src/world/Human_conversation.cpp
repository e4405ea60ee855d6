#include "world/Human.h"

namespace game {

void Human::getDialog() {} // PENDING

std::string Human::getAnswer() {
    return "..."; // PENDING
}

std::string Human::getRandomSMS() const {
    return {}; // PENDING
}

} // namespace game
