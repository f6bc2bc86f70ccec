#pragma once

// Typed rows over the JSON of a config table. A row type is a plain struct whose members are the columns a
// reader uses, declared once with HG_CONFIG_ROW: a misspelt column is then a compile error, a column the data
// lacks keeps the member's default, and a value of the wrong kind is logged with table, row and column.

#include "app/public/config/AttrMap.h"

#include <nlohmann/json.hpp>

#include <array>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gamedata {

using Json = nlohmann::json;

// Where a value is being read, so that a bad cell is reported by table, row and column.
class ReadContext {
  public:
    ReadContext(std::string_view table, std::string rowKey, int* errorBudget = nullptr);

    void error(std::string_view message) const;

    // Column path handling: `enter` appends a column or list position for the lifetime of the guard.
    class Scope {
      public:
        Scope(ReadContext& context, std::size_t mark) : context_(context), mark_(mark) {}
        ~Scope() { context_.path_.resize(mark_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        ReadContext& context_;
        std::size_t mark_;
    };
    [[nodiscard]] Scope enter(std::string_view column);
    [[nodiscard]] Scope enterIndex(std::int64_t index);

    std::string_view table() const { return table_; }
    const std::string& rowKey() const { return rowKey_; }

  private:
    std::string_view table_;
    std::string rowKey_;
    std::string path_;
    int* errorBudget_;
};

// Scalars. Null or a missing cell keeps the default; "" and "none" count as not set for numbers.
void readValue(const Json& value, std::int64_t& out, ReadContext& context);
void readValue(const Json& value, double& out, ReadContext& context);
void readValue(const Json& value, bool& out, ReadContext& context);
void readValue(const Json& value, std::string& out, ReadContext& context);
void readValue(const Json& value, Json& out, ReadContext& context);

template <class Row>
concept ColumnRow = requires(Row& row) {
    visitColumns(row, [](const char*, auto&) {});
};

template <class T>
void readValue(const Json& value, std::optional<T>& out, ReadContext& context) {
    if (value.is_null()) {
        out.reset();
        return;
    }
    T parsed{};
    readValue(value, parsed, context);
    out = std::move(parsed);
}

// Numeric object keys ("1", "24") as numbers; nullopt for any other key.
std::optional<std::int64_t> numericKey(std::string_view key);

// A list: a JSON array, or an object with numeric keys placed by key (1-based; holes keep the default), or
// an empty object (an empty list exported as a table).
template <class T>
void readValue(const Json& value, std::vector<T>& out, ReadContext& context) {
    out.clear();
    if (value.is_null()) {
        return;
    }
    if (value.is_array()) {
        out.resize(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            auto scope = context.enterIndex(static_cast<std::int64_t>(i + 1));
            readValue(value[i], out[i], context);
        }
        return;
    }
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            const auto index = numericKey(key);
            if (!index || *index < 1 || *index > 100000) {
                context.error("a list holds the key '" + key + "'");
                continue;
            }
            if (out.size() < static_cast<std::size_t>(*index)) {
                out.resize(static_cast<std::size_t>(*index));
            }
            auto scope = context.enterIndex(*index);
            readValue(item, out[static_cast<std::size_t>(*index - 1)], context);
        }
        return;
    }
    context.error("expected a list");
}

template <class T, std::size_t N>
void readValue(const Json& value, std::array<T, N>& out, ReadContext& context) {
    std::vector<T> items;
    readValue(value, items, context);
    if (items.size() > N) {
        context.error("expected at most " + std::to_string(N) + " entries");
    }
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = i < items.size() ? std::move(items[i]) : T{};
    }
}

// A map by text key. An empty array stands for an empty map.
template <class T>
void readValue(const Json& value, std::map<std::string, T, std::less<>>& out, ReadContext& context) {
    out.clear();
    if (value.is_null() || (value.is_array() && value.empty())) {
        return;
    }
    if (!value.is_object()) {
        context.error("expected a record of named entries");
        return;
    }
    for (const auto& [key, item] : value.items()) {
        auto scope = context.enter(key);
        readValue(item, out[key], context);
    }
}

// A map by number: an object with numeric keys, or an array taken as positions 1..n (null entries absent).
template <class T>
void readValue(const Json& value, std::map<std::int64_t, T>& out, ReadContext& context) {
    out.clear();
    if (value.is_null()) {
        return;
    }
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (value[i].is_null()) {
                continue;
            }
            const auto index = static_cast<std::int64_t>(i + 1);
            auto scope = context.enterIndex(index);
            readValue(value[i], out[index], context);
        }
        return;
    }
    if (!value.is_object()) {
        context.error("expected entries keyed by number");
        return;
    }
    for (const auto& [key, item] : value.items()) {
        const auto index = numericKey(key);
        if (!index) {
            context.error("the key '" + key + "' is not a number");
            continue;
        }
        auto scope = context.enter(key);
        readValue(item, out[*index], context);
    }
}

// The columns a row type declares, in declaration order.
template <ColumnRow Row>
std::vector<std::string> columnNames() {
    Row row{};
    std::vector<std::string> names;
    visitColumns(row, [&](const char* column, auto&) { names.emplace_back(column); });
    return names;
}

// Reads one named column of a raw row into `out`, leaving the default when the row lacks it. Row types use it
// in their `onLoaded` hook for columns whose names are built (`shuxing` followed by a colour, `item1`...).
template <class T>
bool readColumn(const Json& row, std::string_view column, T& out, ReadContext& context) {
    const auto found = row.find(column);
    if (found == row.end()) {
        return false;
    }
    auto scope = context.enter(column);
    readValue(*found, out, context);
    return true;
}

template <ColumnRow Row>
void readValue(const Json& value, Row& out, ReadContext& context) {
    if (value.is_null()) {
        return;
    }
    if (!value.is_object()) {
        context.error("expected a record");
        return;
    }
    visitColumns(out, [&](const char* column, auto& member) { readColumn(value, column, member, context); });
    if constexpr (requires { out.onLoaded(value, context); }) {
        out.onLoaded(value, context);
    }
}

}  // namespace gamedata

// Column list machinery: HG_CONFIG_ROW(Type, column...) declares which members are read from which columns
// (the member name is the column name), up to 300 of them. Declare it in the namespace of the type, after the
// struct.
#define HG_CONFIG_PARENS ()
#define HG_CONFIG_EXPAND(...) \
    HG_CONFIG_EXPAND4(HG_CONFIG_EXPAND4(HG_CONFIG_EXPAND4(HG_CONFIG_EXPAND4(__VA_ARGS__))))
#define HG_CONFIG_EXPAND4(...) \
    HG_CONFIG_EXPAND3(HG_CONFIG_EXPAND3(HG_CONFIG_EXPAND3(HG_CONFIG_EXPAND3(__VA_ARGS__))))
#define HG_CONFIG_EXPAND3(...) \
    HG_CONFIG_EXPAND2(HG_CONFIG_EXPAND2(HG_CONFIG_EXPAND2(HG_CONFIG_EXPAND2(__VA_ARGS__))))
#define HG_CONFIG_EXPAND2(...) \
    HG_CONFIG_EXPAND1(HG_CONFIG_EXPAND1(HG_CONFIG_EXPAND1(HG_CONFIG_EXPAND1(__VA_ARGS__))))
#define HG_CONFIG_EXPAND1(...) __VA_ARGS__
#define HG_CONFIG_FOR_EACH(macro, ...) \
    __VA_OPT__(HG_CONFIG_EXPAND(HG_CONFIG_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define HG_CONFIG_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(HG_CONFIG_FOR_EACH_AGAIN HG_CONFIG_PARENS(macro, __VA_ARGS__))
#define HG_CONFIG_FOR_EACH_AGAIN() HG_CONFIG_FOR_EACH_STEP
#define HG_CONFIG_VISIT_COLUMN(member) visitor(#member, row.member);

#define HG_CONFIG_ROW(Type, ...)                                \
    template <class Visitor>                                    \
    inline void visitColumns(Type& row, Visitor&& visitor) {    \
        HG_CONFIG_FOR_EACH(HG_CONFIG_VISIT_COLUMN, __VA_ARGS__) \
    }                                                           \
    static_assert(true, "HG_CONFIG_ROW ends with a semicolon")
