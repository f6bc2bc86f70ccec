/*
 * Gives attribute names numeric ids and keeps each map as a vector of (id, amount) slots sorted by
 * name. One shared registry turns names into ids and back; a string-keyed call resolves its name
 * there, then works by id through a binary search of the slots. Lookups and erasures leave an
 * unknown name unregistered, while calls that may insert register it. Insertions and erasures can
 * move slots, so iterators and references taken earlier may not outlive them.
 */
#include "app/public/config/AttrMap.h"

#include <algorithm>
#include <array>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace gamedata {
namespace {

constexpr std::array<std::string_view, kKnownAttributes> kKnownNames = {
#define HG_ATTR_NAME(name) #name,
    HG_ATTR_NAMES(HG_ATTR_NAME)
#undef HG_ATTR_NAME
};
// attrBefore compares two fixed ids as plain numbers, so a name out of order would break the
// sorting that the binary searches rely on.
static_assert(std::is_sorted(kKnownNames.begin(), kKnownNames.end()),
              "attribute ids must follow name order: keep HG_ATTR_NAMES alphabetical");

// Names are never removed, so ids and the strings behind them stay valid for the program's life. The named
// ones are read without a lock; names met in data go through the lock (config loading is their only
// source, off the hot path).
struct Registry {
    std::array<std::string, kKnownAttributes> known;
    std::unordered_map<std::string_view, Attr> knownIds;
    std::mutex mutex;
    // A deque, because adding at its end leaves the existing strings in place: metIds holds views
    // into them, and attrName returns references that are used after the lock is released.
    std::deque<std::string> met;
    std::unordered_map<std::string_view, Attr> metIds;

    Registry() {
        for (std::uint32_t i = 0; i < kKnownAttributes; ++i) {
            known[i] = std::string(kKnownNames[i]);
            knownIds.emplace(known[i], static_cast<Attr>(i));
        }
    }
};

Registry& registry() {
    // kept across resets: registrations made when the program or a module loads
    static Registry instance;
    return instance;
}

// Maps that grow key by key (the sums of a calculation) start with room for a few keys instead of doubling
// from one.
constexpr std::size_t kFirstCapacity = 8;

void makeRoom(std::vector<AttrMap::Slot>& slots) {
    // Grows only when full, with capacity going 0, 8, 16, 32. Iterators taken before the call may
    // dangle after it.
    if (slots.size() == slots.capacity()) {
        slots.reserve(std::max(kFirstCapacity, slots.capacity() * 2));
    }
}

}  // namespace

std::optional<Attr> findAttrId(std::string_view name) {
    Registry& names = registry();
    if (const auto found = names.knownIds.find(name); found != names.knownIds.end()) {
        return found->second;
    }
    const std::lock_guard lock(names.mutex);
    if (const auto found = names.metIds.find(name); found != names.metIds.end()) {
        return found->second;
    }
    return std::nullopt;
}

Attr attrId(std::string_view name) {
    Registry& names = registry();
    if (const auto found = names.knownIds.find(name); found != names.knownIds.end()) {
        return found->second;
    }
    // Held across both the search and the insertion, so two threads meeting the same new name get
    // one id.
    const std::lock_guard lock(names.mutex);
    if (const auto found = names.metIds.find(name); found != names.metIds.end()) {
        return found->second;
    }
    // The id encodes the position in met: the first met name gets kKnownAttributes, the next one
    // more, and attrName subtracts it again. It has to be computed before the name is added.
    const auto id = static_cast<Attr>(kKnownAttributes + names.met.size());
    const std::string& stored = names.met.emplace_back(name);
    names.metIds.emplace(stored, id);
    return id;
}

const std::string& attrName(Attr id) {
    Registry& names = registry();
    const auto index = static_cast<std::uint32_t>(id);
    if (index < kKnownAttributes) {
        return names.known[index];
    }
    const std::lock_guard lock(names.mutex);
    // Throws std::out_of_range for an id that was never given out.
    return names.met.at(index - kKnownAttributes);
}

// Ids met in data follow order of arrival, not name order: a met name "aaa" sorts before anger
// despite its larger id, so the strings decide.
bool detail::attrNameBefore(Attr a, Attr b) {
    return attrName(a) < attrName(b);
}

// A key listed twice keeps its last amount, unlike the iterator-range constructor, where emplace
// keeps the first.
AttrMap::AttrMap(std::initializer_list<std::pair<std::string_view, double>> entries) {
    slots_.reserve(entries.size());
    for (const auto& [key, amount] : entries) {
        (*this)[key] = amount;
    }
}

std::vector<AttrMap::Slot>::iterator AttrMap::lowerBound(Attr id) {
    return std::lower_bound(slots_.begin(), slots_.end(), id,
                            [](const Slot& slot, Attr wanted) { return attrBefore(slot.id, wanted); });
}

std::vector<AttrMap::Slot>::const_iterator AttrMap::lowerBound(Attr id) const {
    return std::lower_bound(slots_.begin(), slots_.end(), id,
                            [](const Slot& slot, Attr wanted) { return attrBefore(slot.id, wanted); });
}

double& AttrMap::operator[](Attr id) {
    // Keys written in name order (a sum copied out, a record built column by column) append.
    if (slots_.empty() || attrBefore(slots_.back().id, id)) {
        makeRoom(slots_);
        return slots_.emplace_back(Slot{id, 0.0}).amount;
    }
    // The last key is not before id here, so the search cannot return end and the result can be
    // dereferenced.
    const auto at = lowerBound(id);
    if (at->id == id) {
        return at->amount;
    }
    makeRoom(slots_);
    // Searched again because makeRoom may have moved the slots and left the earlier iterator
    // dangling.
    return slots_.insert(lowerBound(id), Slot{id, 0.0})->amount;
}

AttrMap::iterator AttrMap::find(Attr id) {
    const auto at = lowerBound(id);
    return at != slots_.end() && at->id == id ? iterator(&*at) : end();
}

AttrMap::const_iterator AttrMap::find(Attr id) const {
    const auto at = lowerBound(id);
    return at != slots_.end() && at->id == id ? const_iterator(&*at) : end();
}

AttrMap::iterator AttrMap::find(std::string_view key) {
    const auto id = findAttrId(key);
    return id ? find(*id) : end();
}

AttrMap::const_iterator AttrMap::find(std::string_view key) const {
    const auto id = findAttrId(key);
    return id ? find(*id) : end();
}

double& AttrMap::at(std::string_view key) {
    const auto found = find(key);
    if (found == end()) {
        throw std::out_of_range("no attribute '" + std::string(key) + "'");
    }
    return found.slot()->amount;
}

const double& AttrMap::at(std::string_view key) const {
    const auto found = find(key);
    if (found == end()) {
        throw std::out_of_range("no attribute '" + std::string(key) + "'");
    }
    return found.slot()->amount;
}

std::pair<AttrMap::iterator, bool> AttrMap::tryEmplace(Attr id, double amount) {
    const auto at = lowerBound(id);
    if (at != slots_.end() && at->id == id) {
        return {iterator(&*at), false};
    }
    // An index survives the reallocation that makeRoom may cause; an iterator would not.
    const auto index = at - slots_.begin();
    makeRoom(slots_);
    return {iterator(&*slots_.insert(slots_.begin() + index, Slot{id, amount})), true};
}

std::pair<AttrMap::iterator, bool> AttrMap::insert_or_assign(std::string_view key, double amount) {
    // An existing amount is left alone by tryEmplace, so it is written afterwards in both cases.
    auto [where, inserted] = tryEmplace(attrId(key), amount);
    where.slot()->amount = amount;
    return {where, inserted};
}

AttrMap::size_type AttrMap::erase(Attr id) {
    const auto at = lowerBound(id);
    if (at == slots_.end() || at->id != id) {
        return 0;
    }
    slots_.erase(at);
    return 1;
}

AttrMap::size_type AttrMap::erase(std::string_view key) {
    const auto id = findAttrId(key);
    return id ? erase(*id) : 0;
}

AttrMap::iterator AttrMap::erase(const_iterator position) {
    // Map iterators wrap raw pointers, so the position goes through an index to reach the vector
    // and come back. It must point at a held slot, not end(); erasing the last slot returns end().
    const auto index = static_cast<std::size_t>(position.slot() - slots_.data());
    const auto next = slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(index));
    return iterator(slots_.data() + (next - slots_.begin()));
}

void AttrMap::add(const AttrMap& bonus, double factor) {
    // Both sides are in name order: one forward walk finds every key's place.
    if (slots_.capacity() < bonus.slots_.size()) {
        slots_.reserve(std::max(kFirstCapacity, bonus.slots_.size()));
    }
    auto at = slots_.begin();
    for (const Slot& extra : bonus.slots_) {
        while (at != slots_.end() && attrBefore(at->id, extra.id)) {
            ++at;
        }
        if (at == slots_.end() || at->id != extra.id) {
            // The iterator returned by insert stays valid even if the slots moved, so the walk
            // goes on from the new slot.
            at = slots_.insert(at, Slot{extra.id, 0.0});
        }
        at->amount += extra.amount * factor;
        // The next bonus key sorts after this one, so the slot can be passed. With atk 10 and hp 5
        // held, adding def 4 and hp 2 at factor 0.5 gives atk 10, def 2, hp 6.
        ++at;
    }
}

}  // namespace gamedata
