#pragma once

// How the devserver's state is written to its store and read back: nlohmann's to_json/from_json for every
// type a feature keeps, pkt:: messages in the schemas' own JSON form.
//
// The convention, beside each state struct (at namespace scope, in the struct's namespace):
//
//   HG_DEVSERVER_STATE(ArenaState, "arena", roles, bossHp);     // reached through featureState<ArenaState>()
//   HG_DEVSERVER_STATE(SweepSettings, "sweep", sweepCheck);     // or roleFeatureState<SweepSettings>(role)
//   HG_DEVSERVER_FIELDS(ArenaRole, rank, best, energy);         // a type such a state holds
//   HG_DEVSERVER_CACHE(TablesState);                            // only a cache of tables: never stored
//
// The key names the state's row in the store; once given it stays, like a message id. Members left out of
// the list are not stored (caches of tables, test switches) and come back at their defaults after a restart;
// members missing from a stored row also keep their defaults.
//
// A state's `roles`, when it is a RoleEntries (by role guid), is kept apart: each role's entry in a row of
// its own, written only when a handler reached for it.

#include "engine/net/Json.h"
#include "engine/net/Schema.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace nlohmann {

template <engine::net::Schema S>
struct adl_serializer<S, void> {
    static void to_json(json& out, const S& msg) { out = engine::net::toJson(msg); }
    static void from_json(const json& in, S& msg) {
        std::string error;
        if (!engine::net::fromJson(in, msg, error)) {
            throw std::runtime_error(error);
        }
    }
};

// Not for optional<json>, which nlohmann's own checks may have instantiated before this header.
template <class T>
requires(!std::is_same_v<T, json>) struct adl_serializer<std::optional<T>, void> {
    static void to_json(json& out, const std::optional<T>& value) {
        if (value) {
            out = *value;
        } else {
            out = nullptr;
        }
    }
    static void from_json(const json& in, std::optional<T>& value) {
        if (in.is_null()) {
            value.reset();
        } else {
            value = in.get<T>();
        }
    }
};

}  // namespace nlohmann

namespace devserver {

// A state reached through featureState<S>() or roleFeatureState<S>(): serialisable, with its store key.
template <class S>
concept StoredState = requires(const S* state) {
    { hgStateKey(state) } -> std::convertible_to<std::string_view>;
}
&&std::is_constructible_v<nlohmann::json, const S&>&&
    nlohmann::detail::has_from_json<nlohmann::json, S>::value;

// A state that only caches tables: made again from the data after a restart, never stored.
template <class S>
concept CachedState = requires(const S* state) {
    { hgStateCache(state) } -> std::same_as<bool>;
};

// The entries of a RoleEntries reached for change since the server last stored them.
struct RoleEntriesTouch {
    std::set<std::string> guids;
    bool all = false;
};

// A map by role guid whose entries the server stores one row each. Every way to reach an entry for change
// notes its guid (a walk over all of them, or a change of the whole, notes all), so that a message writes
// only the roles it reached; reads through a const reference note nothing.
template <class V>
class RoleEntries : public std::map<std::string, V> {
    using Base = std::map<std::string, V>;

  public:
    using typename Base::const_iterator;
    using typename Base::iterator;

    RoleEntries() = default;
    RoleEntries(const RoleEntries& other) : Base(other) {}
    RoleEntries(RoleEntries&& other) noexcept : Base(std::move(other)) {}
    RoleEntries& operator=(const RoleEntries& other) {
        touchAll();
        Base::operator=(other);
        return *this;
    }
    RoleEntries& operator=(RoleEntries&& other) noexcept {
        touchAll();
        Base::operator=(std::move(other));
        return *this;
    }
    ~RoleEntries() = default;

    using Base::at;
    using Base::begin;
    using Base::end;
    using Base::find;
    V& operator[](const std::string& guid) {
        touch(guid);
        return Base::operator[](guid);
    }
    V& at(const std::string& guid) {
        touch(guid);
        return Base::at(guid);
    }
    iterator find(const std::string& guid) {
        touch(guid);
        return Base::find(guid);
    }
    iterator begin() {
        touchAll();
        return Base::begin();
    }
    iterator end() { return Base::end(); }
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const std::string& guid, Args&&... args) {
        touch(guid);
        return Base::try_emplace(guid, std::forward<Args>(args)...);
    }
    template <class Key, class... Args>
    std::pair<iterator, bool> emplace(Key&& key, Args&&... args) {
        if constexpr (std::is_convertible_v<const Key&, const std::string&>) {
            touch(key);
        } else {
            touchAll();
        }
        return Base::emplace(std::forward<Key>(key), std::forward<Args>(args)...);
    }
    std::pair<iterator, bool> insert(const typename Base::value_type& entry) {
        touch(entry.first);
        return Base::insert(entry);
    }
    template <class... Args>
    auto insert(Args&&... args) {
        touchAll();
        return Base::insert(std::forward<Args>(args)...);
    }
    std::size_t erase(const std::string& guid) {
        touch(guid);
        return Base::erase(guid);
    }
    iterator erase(const_iterator at) {
        touch(at->first);
        return Base::erase(at);
    }
    iterator erase(iterator at) {
        touch(at->first);
        return Base::erase(at);
    }
    void clear() {
        touchAll();
        Base::clear();
    }

    // The server's own ways in, which note nothing: it reads and restores the entries itself.
    void watch(RoleEntriesTouch* touched) { touched_ = touched; }
    Base& untracked() { return *this; }

  private:
    void touch(const std::string& guid) const {
        if (touched_ != nullptr && !touched_->all) {
            touched_->guids.insert(guid);
        }
    }
    void touchAll() const {
        if (touched_ != nullptr) {
            touched_->all = true;
        }
    }

    RoleEntriesTouch* touched_ = nullptr;
};

template <class S>
std::string_view stateKey() {
    return hgStateKey(static_cast<const S*>(nullptr));
}

}  // namespace devserver

#define HG_DEVSERVER_FIELDS(Type, ...) NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)

#define HG_DEVSERVER_STATE(Type, key, ...)                                       \
    [[maybe_unused]] inline constexpr std::string_view hgStateKey(const Type*) { \
        return key;                                                              \
    }                                                                            \
    HG_DEVSERVER_FIELDS(Type, __VA_ARGS__)

#define HG_DEVSERVER_CACHE(Type)                                       \
    [[maybe_unused]] inline constexpr bool hgStateCache(const Type*) { \
        return true;                                                   \
    }                                                                  \
    static_assert(true, "")
