#pragma once

// The purchase host: the window (or window class) that opens a purchase dialog and owns the pricing and the
// request. The quantity dialog asks it for the totals of a count and hands it the chosen count; the confirm
// dialog hands it count 1. The dialogs never talk to the server and never check balances.

#include "app/ui/GameUI/GameUI.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// What the opener passed after the purchase record, handed back unchanged on every host call. Read with the
// typed getters of the window arguments (a wrong type fails loudly).
class PurchaseExtras {
  public:
    PurchaseExtras() = default;
    PurchaseExtras(UIArgs all, std::size_t first) : all_(std::move(all)), first_(first) {}

    std::size_t size() const { return all_.size() > first_ ? all_.size() - first_ : 0; }
    bool has(std::size_t index) const { return all_.has(first_ + index); }
    template <class T>
    T get(std::size_t index) const {
        return all_.get<T>(first_ + index);
    }
    template <class T>
    T getOr(std::size_t index, T fallback) const {
        return all_.getOr<T>(first_ + index, std::move(fallback));
    }

  private:
    UIArgs all_;
    std::size_t first_ = 0;
};

// What `calPrice` answers: the count it takes (at most the count asked, 0 when not even one is affordable)
// and the total of each cost line for that count.
struct PurchaseQuote {
    std::int64_t count = 0;
    std::vector<double> totals;
};

class PurchaseHost {
  public:
    // Dialogs take the host as this pointer type; a window host passes
    // std::dynamic_pointer_cast<PurchaseHost>(shared_from_this()).
    using Ptr = std::shared_ptr<PurchaseHost>;

    virtual ~PurchaseHost() = default;
    virtual PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras& extras) = 0;
    virtual void purchase(std::int64_t count, const PurchaseExtras& extras) = 0;
};
