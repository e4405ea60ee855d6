#pragma once

#include "core/Panel.h"

namespace game {

class BuildObject;
struct Build;
struct HomeGoods;

// PENDING
class Panel_HomeGoods : public Panel {
public:
    void fill(BuildObject& /*home*/) {}
    void addHomegoodsInThePlace(Build& /*choosedRealty*/, const std::shared_ptr<HomeGoods>& /*item*/) {}
};

} // namespace game
