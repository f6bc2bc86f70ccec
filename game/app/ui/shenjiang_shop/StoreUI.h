// stand-in: store
#pragma once

// Stand-in for the item store window `StoreUI` as the quantity dialog's purchase host, used as a class by
// `storePurse` (the store feature of subsystem 13 will own it). Its extra argument is the store item record.

#include "app/ui/common/shop/PurchaseHost.h"

class StoreUI {
  public:
    // The host shared by every opening: it keeps no state.
    static PurchaseHost::Ptr purchaseHost();
};
