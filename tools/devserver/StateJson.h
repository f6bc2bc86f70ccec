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

#include "engine/net/Json.h"
#include "engine/net/Schema.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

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
