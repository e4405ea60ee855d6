/*
 * Shows the chosen district's name and lights its tab, switching the others off in the same pass.
 */
#include "panels/DistrictTabs.h"

#include "data/DefaultsData.h"
#include "data/GlobalFunctions.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

void DistrictTabs::mark(int number) const {
    text_NameDistrict->setText(GlobalFunctions::locText(DefaultsData::getNameDistrict(number)));
    // Districts count from 1 and the array from 0, so district 3 lights focus[2].
    for (int each = 1; each <= DefaultsData::kDistricts; ++each)
        focus[each - 1]->setActive(each == number);
}

} // namespace game
