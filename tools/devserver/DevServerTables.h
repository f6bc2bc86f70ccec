#pragma once

// Reading the client's config tables that several answer files share. A table is an object keyed by
// `defineid` or a list of rows that carry it; a missing table, row or field reads as empty or zero, so one
// bad data file leaves the server answering.

#include "devserver/Accounts.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace devserver {

// `kind` names the feature in the log line.
inline nlohmann::json readTable(const std::string& folder, const char* name, const char* kind) {
    std::optional<nlohmann::json> table = readJsonFile(folder + "/" + name + ".json");
    if (!table || !(table->is_object() || table->is_array())) {
        engine::log::error("devserver: {} table {} is missing or not a table", kind, name);
        return nlohmann::json::object();
    }
    return *table;
}

// A set of tables read once per data folder: each listed member is filled from its file, the first time.
template <class Tables>
const Tables& tablesOf(const std::string& folder, const char* kind,
                       std::initializer_list<std::pair<nlohmann::json Tables::*, const char*>> files) {
    static std::map<std::string, Tables> loaded;
    auto [found, made] = loaded.try_emplace(folder);
    if (made) {
        for (const auto& [member, name] : files) {
            found->second.*member = readTable(folder, name, kind);
        }
    }
    return found->second;
}

inline const nlohmann::json* tableRow(const nlohmann::json& table, std::int64_t key) {
    if (table.is_array()) {
        for (const nlohmann::json& entry : table) {
            if (entry.is_object() && entry.value("defineid", std::int64_t{-1}) == key) {
                return &entry;
            }
        }
        return nullptr;
    }
    const auto found = table.find(std::to_string(key));
    return found != table.end() && found->is_object() ? &*found : nullptr;
}

// The fallback does not pick T, so a whole-number fallback still reads a double.
template <class T = double>
T tableNumber(const nlohmann::json* row, const char* key, std::type_identity_t<T> fallback = T{}) {
    if (row == nullptr) {
        return fallback;
    }
    const auto found = row->find(key);
    return found != row->end() && found->is_number() ? found->get<T>() : fallback;
}

}  // namespace devserver
