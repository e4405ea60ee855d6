/*
 * Photographs each item template on a card of its own and adds the picture to the sheet under the
 * item's name.
 */
#include "Kinds.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ModelFraming.h"
#include "platform/ui/ModelView.h"
#include "scenes/items/Items.h"

#include <algorithm>

using namespace platform;

namespace sheets {

void addItems(Sheet& sheet) {
    const Options& options = sheet.options();
    for (const Ref<GameObject>& item : game::Items::createItemTemplates()) {
        // A subject is a model file under items/, written without its extension. An item passes if
        // any listed file has its name.
        const auto holdsItem = [&item](const std::string& file) {
            return std::ranges::count(Models::namesIn("items/" + file + ".model"), item->name()) > 0;
        };
        if (!options.subjects.empty() && std::ranges::none_of(options.subjects, holdsItem))
            continue;

        GameObject& card = GameObject::createTemplate("Card");
        const ModelView& well = card.add<ModelView>();
        item->copy(&card);
        // The casts keep the fraction: 400 by 300 gives 1.33, where whole numbers would give 1.
        const ModelFraming framing = ModelFraming::of(well, float(options.cellWidth) / float(options.cellHeight));
        sheet.addPicture(item->name(), sheet.renderer().photograph(card, framing.placement(well), framing.view,
                                                                   options.cellWidth, options.cellHeight));
    }
}

} // namespace sheets
