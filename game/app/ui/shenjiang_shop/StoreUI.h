#pragma once

// The store's class-level operations, usable without an open window: the recruit-in-progress flag, the
// price rule of store goods and the quantity dialog's purchase host for them (`storePurse` passes it).

#include "app/ui/common/shop/PurchaseHost.h"

#include <cstdint>
#include <optional>
#include <vector>

struct StoreItem;

class StoreUI {
  public:
    // The host shared by every opening: it keeps no state.
    static PurchaseHost::Ptr purchaseHost();

    // Set after a draw is sent; while set the recruitment entries do nothing.
    static void setIsZhaoJiang(bool flag);
    static bool isZhaoJiang();

    struct PurchaseNumber {
        std::int64_t count = 0;
        std::int64_t total = 0;
    };
    // How many of the wanted count the diamond balance pays for, from purchase number `first` on, and their
    // price: a `storeitemprice` ladder with the store's discount, or the entry's flat price without one.
    static PurchaseNumber calPurchaseNumber(const StoreItem& entry, std::int64_t defineid,
                                            std::int64_t wanted, std::int64_t first = 1);
    // The same rule on given inputs (a ladder, or none for the flat price).
    static PurchaseNumber priceRule(const std::optional<std::vector<double>>& ladder, double flatPrice,
                                    double priceoff, double diamonds, std::int64_t wanted,
                                    std::int64_t first);
};
