#pragma once

#include "customers/customer_object.h"
#include "kitchen/item_click.h"
#include "kitchen/kitchen_rules.h"
#include "level/game_manage.h"

namespace dunelark {

// Customers of the Seafood restaurant and of the SteakHouse do not find the bar by themselves.
// The order is the number of one of the level's rows.
inline void StandAtBar(CustomerObject& customer, int slot, int order) {
    GameManage& level = *GameManage::Existing();
    ItemClick& bar = *level.LstItemClick.at(CurrentKitchen().bars.at(slot));
    bar.ObjCustomerCurrent = customer;
    bar.IsLock = true;
    customer._itemClick = bar;
    customer.object().position = level.barPosObjects.at(slot).pos;
    customer.MoveTarget = Target::GOTOBAR;
    customer.ID_Cus = order;
    customer.StatusPopup->SetActive(true);
    customer.LoaddingProduct();
}

}  // namespace dunelark
