#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Records by the uuid each holds, in uuid order (the order of a std::map of them): one sorted array of the
// record and its own uuid's address. A bag of ten thousand then keeps neither a tree node nor a second copy
// of each uuid. A stored record's uuid never changes. A full list is appended as it comes and put in order
// at the next read; reads, like every change, are the frame thread's. Iterated like a map: each element is
// a pair of the uuid and the record.
template <class Ptr>
class UuidIndex {
    struct Entry {
        const std::string* uuid;
        Ptr record;
    };
    using Entries = std::vector<Entry>;

  public:
    using key_type = std::string;
    using mapped_type = Ptr;
    using value_type = std::pair<const std::string&, const Ptr&>;

    class const_iterator {
      public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = UuidIndex::value_type;
        using reference = value_type;
        using difference_type = std::ptrdiff_t;
        struct pointer {
            value_type pair;
            const value_type* operator->() const { return &pair; }
        };

        const_iterator() = default;
        reference operator*() const { return {*at_->uuid, at_->record}; }
        pointer operator->() const { return {**this}; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) { return const_iterator(at_++); }
        const_iterator& operator--() {
            --at_;
            return *this;
        }
        const_iterator operator--(int) { return const_iterator(at_--); }
        bool operator==(const const_iterator& other) const = default;

      private:
        friend class UuidIndex;
        explicit const_iterator(typename Entries::const_iterator at) : at_(at) {}
        typename Entries::const_iterator at_;
    };
    using iterator = const_iterator;

    const_iterator begin() const {
        settle();
        return const_iterator(entries_.begin());
    }
    const_iterator end() const {
        settle();
        return const_iterator(entries_.end());
    }
    std::size_t size() const {
        settle();
        return entries_.size();
    }
    bool empty() const { return entries_.empty(); }
    const_iterator find(std::string_view uuid) const {
        const auto found = lowerBound(uuid);
        return const_iterator(found != entries_.end() && *found->uuid == uuid ? found : entries_.end());
    }
    std::size_t count(std::string_view uuid) const { return find(uuid) == end() ? 0 : 1; }
    bool contains(std::string_view uuid) const { return count(uuid) != 0; }
    const Ptr& at(std::string_view uuid) const {
        const auto found = find(uuid);
        if (found == end()) {
            throw std::out_of_range("no record of that uuid");
        }
        return found.at_->record;
    }

    // Stores the record under its uuid, replacing what was there.
    void put(Ptr record) {
        const std::string* const uuid = &record->data.uuid;
        if (sorted_ == entries_.size()) {
            const auto place = lowerBound(*uuid);
            if (place != entries_.end() && *place->uuid == *uuid) {
                entries_[static_cast<std::size_t>(place - entries_.begin())] = Entry{uuid, std::move(record)};
                return;
            }
            if (place == entries_.end()) {
                entries_.push_back(Entry{uuid, std::move(record)});
                ++sorted_;
                return;
            }
        }
        entries_.push_back(Entry{uuid, std::move(record)});
    }
    std::size_t erase(std::string_view uuid) {
        const auto found = find(uuid);
        if (found == end()) {
            return 0;
        }
        entries_.erase(found.at_);
        --sorted_;
        return 1;
    }
    void clear() {
        entries_.clear();
        sorted_ = 0;
    }
    // Room for `count` records: a full list of known length is stored without the array growing.
    void reserve(std::size_t count) { entries_.reserve(count); }

  private:
    typename Entries::const_iterator lowerBound(std::string_view uuid) const {
        settle();
        return std::lower_bound(entries_.begin(), entries_.end(), uuid,
                                [](const Entry& entry, std::string_view key) { return *entry.uuid < key; });
    }
    // Appended records in order; of two under one uuid the later stays.
    void settle() const {
        if (sorted_ == entries_.size()) {
            return;
        }
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return *a.uuid < *b.uuid; });
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (i + 1 < entries_.size() && *entries_[i + 1].uuid == *entries_[i].uuid) {
                continue;
            }
            if (kept != i) {
                entries_[kept] = std::move(entries_[i]);
            }
            ++kept;
        }
        entries_.resize(kept);
        sorted_ = kept;
    }

    mutable Entries entries_;
    // entries_[0, sorted_) are in uuid order, each uuid once.
    mutable std::size_t sorted_ = 0;
};

// One keyed list of a data pool: records by key (a uuid, which the record holds, or a definition id), stored,
// replaced and removed as the list messages say.
// Every change is noted, and `takeChanges()` hands over what changed since the last call, so a handler
// reports what one message did however many items it stored.
template <class Key, class Record>
class KeyedStore {
  public:
    using Ptr = std::shared_ptr<Record>;
    using Map = std::conditional_t<std::is_same_v<Key, std::string>, UuidIndex<Ptr>, std::map<Key, Ptr>>;
    using key_type = Key;
    using mapped_type = Ptr;
    using const_iterator = typename Map::const_iterator;

    struct Changes {
        // A full list came: every record before it went, and what the store holds now is the list's.
        bool replacedAll = false;
        // Stored (added or replaced) and removed keys, in the order of the message. After a full list only
        // what changed after it: a list of every key of a large bag would be its size again.
        std::vector<Key> stored;
        std::vector<Key> removed;
        bool empty() const { return !replacedAll && stored.empty() && removed.empty(); }
    };

    const Map& all() const { return records_; }
    const_iterator begin() const { return records_.begin(); }
    const_iterator end() const { return records_.end(); }
    const_iterator find(const Key& key) const { return records_.find(key); }
    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    Ptr get(const Key& key) const {
        const auto found = records_.find(key);
        return found == records_.end() ? nullptr : found->second;
    }

    // Stores the record under its key (a uuid key is the record's own), replacing what was there.
    void put(const Key& key, Ptr record) {
        if constexpr (std::is_same_v<Key, std::string>) {
            records_.put(std::move(record));
        } else {
            records_[key] = std::move(record);
        }
        if (!changes_.replacedAll) {
            changes_.stored.push_back(key);
        }
    }
    // Whether there was a record to remove.
    bool erase(const Key& key) {
        if (records_.erase(key) == 0) {
            return false;
        }
        changes_.removed.push_back(key);
        return true;
    }
    // The start of a full list of `count` records: everything goes.
    void replaceAll(std::size_t count = 0) {
        // The old list's room goes with it; the new one takes what it needs.
        records_ = Map();
        if constexpr (std::is_same_v<Key, std::string>) {
            records_.reserve(count);
        }
        changes_ = Changes();
        changes_.replacedAll = true;
    }
    // Back to empty without a change to report (a reset).
    void clear() {
        records_.clear();
        changes_ = Changes();
    }
    Changes takeChanges() { return std::exchange(changes_, Changes()); }

  private:
    Map records_;
    Changes changes_;
};
