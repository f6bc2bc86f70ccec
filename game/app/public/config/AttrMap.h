#pragma once

// Attribute maps: attribute name -> amount (plain keys) or fraction of 1 (percent, chance and damage keys).
// They read and iterate like a std::map by name, but hold a short array of (id, amount) sorted by name: the
// lineup power sums a few thousand attributes per recomputation, and string-keyed tree nodes made most of its
// cost. The names the code uses get fixed ids (`Attr`), in alphabetical order so that id order is name order;
// any other name from the data gets an id the first time it is seen.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace gamedata {

// Kept in alphabetical order (checked at compile time).
#define HG_ATTR_NAMES(X) \
    X(anger)             \
    X(anticrichance)     \
    X(aqaddper)          \
    X(atk)               \
    X(atkanger)          \
    X(atkpercent)        \
    X(battlebase)        \
    X(castparam1)        \
    X(crichance)         \
    X(damadd)            \
    X(damadde)           \
    X(damaddshan)        \
    X(damaddshou)        \
    X(damaddzhongli)     \
    X(damsub)            \
    X(def)               \
    X(defineid)          \
    X(defpercent)        \
    X(dodge)             \
    X(eqgmaddper)        \
    X(eqjladdper)        \
    X(faction)           \
    X(fslevel)           \
    X(hit)               \
    X(hp)                \
    X(hurtadd)           \
    X(hurtsub)           \
    X(hurtsube)          \
    X(hurtsubshan)       \
    X(hurtsubshou)       \
    X(hurtsubzhongli)    \
    X(jinjiang)          \
    X(level)             \
    X(lyghaddper)        \
    X(maxanger)          \
    X(maxhp)             \
    X(maxhppercent)      \
    X(mdef)              \
    X(mdefpercent)       \
    X(occupation)        \
    X(pvpdamadd)         \
    X(pvpdamsub)         \
    X(quality)           \
    X(speed)             \
    X(stage)             \
    X(tmlevel)           \
    X(tplevel)           \
    X(updressid)         \
    X(value)             \
    X(wing)              \
    X(zdl)

// The id of an attribute name. The named ones are fixed; ids from kKnownAttributes on are names met in data.
enum class Attr : std::uint32_t {
#define HG_ATTR_ENUMERATOR(name) name,
    HG_ATTR_NAMES(HG_ATTR_ENUMERATOR)
#undef HG_ATTR_ENUMERATOR
};

#define HG_ATTR_COUNT(name) +1
inline constexpr std::uint32_t kKnownAttributes = 0 HG_ATTR_NAMES(HG_ATTR_COUNT);
#undef HG_ATTR_COUNT

// The id of a name, given one at first sight.
Attr attrId(std::string_view name);
// The id of a name seen before; nothing for a name no map has held.
std::optional<Attr> findAttrId(std::string_view name);
const std::string& attrName(Attr id);

namespace detail {
bool attrNameBefore(Attr a, Attr b);
}  // namespace detail

// Name order of two ids.
inline bool attrBefore(Attr a, Attr b) {
    const auto x = static_cast<std::uint32_t>(a);
    const auto y = static_cast<std::uint32_t>(b);
    if (x < kKnownAttributes && y < kKnownAttributes) {
        return x < y;
    }
    return detail::attrNameBefore(a, b);
}

class AttrMap {
  public:
    struct Slot {
        Attr id;
        double amount;
        friend bool operator==(const Slot&, const Slot&) = default;
    };

    template <bool Const>
    class Iterator {
      public:
        using Amount = std::conditional_t<Const, const double, double>;
        using SlotPointer = std::conditional_t<Const, const Slot*, Slot*>;
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = std::pair<const std::string, double>;
        using difference_type = std::ptrdiff_t;
        using reference = std::pair<const std::string&, Amount&>;
        struct pointer {
            reference entry;
            const reference* operator->() const { return &entry; }
        };

        Iterator() = default;
        explicit Iterator(SlotPointer slot) : slot_(slot) {}
        template <bool WasConst, class = std::enable_if_t<Const && !WasConst>>
        Iterator(const Iterator<WasConst>& other)
            : slot_(other.slot()) {}  // NOLINT: iterator to const_iterator

        reference operator*() const { return {attrName(slot_->id), slot_->amount}; }
        pointer operator->() const { return pointer{**this}; }
        Iterator& operator++() {
            ++slot_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++slot_;
            return before;
        }
        Iterator& operator--() {
            --slot_;
            return *this;
        }
        Iterator operator--(int) {
            Iterator before = *this;
            --slot_;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.slot_ == b.slot_; }

        SlotPointer slot() const { return slot_; }
        Attr id() const { return slot_->id; }

      private:
        SlotPointer slot_ = nullptr;
    };

    using key_type = std::string;
    using mapped_type = double;
    using value_type = std::pair<const std::string, double>;
    using size_type = std::size_t;
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    AttrMap() = default;
    AttrMap(std::initializer_list<std::pair<std::string_view, double>> entries);
    template <class InputIt>
    AttrMap(InputIt first, InputIt last) {
        for (; first != last; ++first) {
            const auto& [key, amount] = *first;
            emplace(key, amount);
        }
    }

    iterator begin() { return iterator(slots_.data()); }
    iterator end() { return iterator(slots_.data() + slots_.size()); }
    const_iterator begin() const { return const_iterator(slots_.data()); }
    const_iterator end() const { return const_iterator(slots_.data() + slots_.size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    bool empty() const { return slots_.empty(); }
    size_type size() const { return slots_.size(); }
    void clear() { slots_.clear(); }

    // The amount of a key, inserted as 0 when absent.
    double& operator[](Attr id);
    // For keys given in name order, after every key held (a sum copied out): appended without a search.
    void append(Attr id, double amount) {
        assert(slots_.empty() || attrBefore(slots_.back().id, id));
        slots_.push_back(Slot{id, amount});
    }
    double& operator[](std::string_view key) { return (*this)[attrId(key)]; }

    iterator find(Attr id);
    const_iterator find(Attr id) const;
    iterator find(std::string_view key);
    const_iterator find(std::string_view key) const;
    size_type count(std::string_view key) const { return find(key) == end() ? 0 : 1; }
    size_type count(Attr id) const { return find(id) == end() ? 0 : 1; }
    bool contains(std::string_view key) const { return count(key) != 0; }
    bool contains(Attr id) const { return count(id) != 0; }
    // Throws std::out_of_range when absent, as a map does.
    double& at(std::string_view key);
    const double& at(std::string_view key) const;

    // The amount of a key, 0 when absent.
    double get(Attr id) const {
        const auto found = find(id);
        return found == end() ? 0.0 : found.slot()->amount;
    }

    std::pair<iterator, bool> emplace(std::string_view key, double amount) {
        return tryEmplace(attrId(key), amount);
    }
    std::pair<iterator, bool> try_emplace(std::string_view key, double amount = 0) {
        return tryEmplace(attrId(key), amount);
    }
    std::pair<iterator, bool> insert(const std::pair<std::string_view, double>& entry) {
        return tryEmplace(attrId(entry.first), entry.second);
    }
    std::pair<iterator, bool> insert_or_assign(std::string_view key, double amount);
    size_type erase(std::string_view key);
    size_type erase(Attr id);
    iterator erase(const_iterator position);

    // The stored (id, amount) pairs in name order.
    const std::vector<Slot>& slots() const { return slots_; }
    // Adds every key of `bonus` × factor, as `sum[key] += amount * factor` key by key.
    void add(const AttrMap& bonus, double factor = 1.0);

    friend bool operator==(const AttrMap&, const AttrMap&) = default;

  private:
    std::vector<Slot>::iterator lowerBound(Attr id);
    std::vector<Slot>::const_iterator lowerBound(Attr id) const;
    std::pair<iterator, bool> tryEmplace(Attr id, double amount);

    std::vector<Slot> slots_;
};

}  // namespace gamedata
