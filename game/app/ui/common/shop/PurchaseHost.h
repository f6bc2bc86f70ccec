#pragma once

// The purchase host: the window (or window class) that opens a purchase dialog and owns the pricing and the
// request. The quantity dialog asks it for the totals of a count and hands it the chosen count; the confirm
// dialog hands it count 1. The dialogs never talk to the server and never check balances.

#include "app/ui/GameUI/GameUI.h"

#include "engine/base/Crash.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

// What the opener passed with the purchase record, one value of a type its host knows (a struct when it is
// several things), handed back unchanged on every host call.
class PurchaseExtras {
  public:
    PurchaseExtras() = default;
    template <class T>
    requires(!std::same_as<std::remove_cvref_t<T>, PurchaseExtras>) explicit PurchaseExtras(T&& value)
        : value_(UIArgs::of(std::forward<T>(value))) {}

    bool empty() const { return value_.empty(); }
    // The value when the opener passed a T; null otherwise.
    template <class T>
    const T* find() const {
        return value_.single<T>();
    }
    // The value; a host and an opener that disagree on its type fail loudly.
    template <class T>
    const T& as() const {
        if (const T* value = find<T>()) {
            return *value;
        }
        throw engine::ScriptError(std::string("purchase extras: the host wants a ") + typeid(T).name() +
                                  ", the opener passed something else");
    }

  private:
    UIArgs value_;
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
