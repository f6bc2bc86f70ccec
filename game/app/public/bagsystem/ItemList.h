#pragma once

#include "engine/net/ListInTurn.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

namespace bag {

// The items of a list message: a decoded list, or the message's list read in turn from its frame, so that a
// full bag is stored as it is decoded and never held decoded whole beside its records.
template <class Item>
class ItemList {
  public:
    ItemList(std::span<const Item> items) : items_(items) {}
    ItemList(const std::vector<Item>& items) : items_(items) {}
    ItemList(std::initializer_list<Item> items) : items_(items.begin(), items.size()) {}
    explicit ItemList(engine::net::ListInTurn<Item>& inTurn) : inTurn_(&inTurn) {}

    std::size_t size() const { return inTurn_ != nullptr ? inTurn_->size() : items_.size(); }
    // Each item in message order, once.
    template <class Fn>
    void each(Fn&& fn) {
        if (inTurn_ == nullptr) {
            for (const Item& item : items_) {
                fn(item);
            }
            return;
        }
        Item item;
        while (inTurn_->next(item)) {
            fn(item);
        }
    }
    // The items at once, for the messages that look at them by place (a development update's few).
    std::span<const Item> whole() {
        if (inTurn_ != nullptr) {
            decoded_ = inTurn_->rest();
            items_ = decoded_;
            inTurn_ = nullptr;
        }
        return items_;
    }

  private:
    std::span<const Item> items_;
    engine::net::ListInTurn<Item>* inTurn_ = nullptr;
    std::vector<Item> decoded_;
};

}  // namespace bag
