#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// One keyed list of a data pool: records by key, stored, replaced and removed as the list messages say.
// Every change is noted, and `takeChanges()` hands over what changed since the last call, so a handler
// reports what one message did however many items it stored.
template <class Key, class Record>
class KeyedStore {
  public:
    using Ptr = std::shared_ptr<Record>;
    using Map = std::map<Key, Ptr>;
    using key_type = Key;
    using mapped_type = Ptr;
    using const_iterator = typename Map::const_iterator;

    struct Changes {
        // A full list came: every record before it went.
        bool replacedAll = false;
        // Stored (added or replaced) and removed keys, in the order of the message.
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

    // Stores the record under its key, replacing what was there.
    void put(const Key& key, Ptr record) {
        records_[key] = std::move(record);
        changes_.stored.push_back(key);
    }
    // Whether there was a record to remove.
    bool erase(const Key& key) {
        if (records_.erase(key) == 0) {
            return false;
        }
        changes_.removed.push_back(key);
        return true;
    }
    // The start of a full list: everything goes.
    void replaceAll() {
        records_.clear();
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
