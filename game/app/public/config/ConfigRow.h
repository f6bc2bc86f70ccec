#pragma once

// Typed rows over the JSON of a config table. A row type is a plain struct whose members are the columns a
// reader uses, declared once with HG_CONFIG_ROW: a misspelt column is then a compile error, a column the data
// lacks keeps the member's default, and a value of the wrong kind is logged with table, row and column.

#include "app/public/config/AttrMap.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <cstring>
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
    // A row by its numeric key, written out only for a report.
    ReadContext(std::string_view table, std::int64_t rowKey, int* errorBudget = nullptr);

    void error(std::string_view message) const;

    // Column path handling: `enter` appends a column or list position for the lifetime of the guard. The
    // path is kept as steps and written out only for a report; the names entered must outlive the guard.
    class Scope {
      public:
        Scope(ReadContext& context, std::size_t mark) : context_(context), mark_(mark) {}
        ~Scope() { context_.depth_ = mark_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        ReadContext& context_;
        std::size_t mark_;
    };
    [[nodiscard]] Scope enter(std::string_view column) {
        const auto mark = depth_;
        push({column.data(), column.size(), 0});
        return Scope(*this, mark);
    }
    [[nodiscard]] Scope enterIndex(std::int64_t index) {
        const auto mark = depth_;
        push({nullptr, 0, index});
        return Scope(*this, mark);
    }

    std::string_view table() const { return table_; }
    std::string rowKey() const;
    std::string path() const;

  private:
    // A column name, or a list position when `text` is null.
    struct Step {
        const char* text;
        std::size_t size;
        std::int64_t index;
    };
    static constexpr std::size_t kDepth = 16;

    void push(const Step& step) {
        if (depth_ < kDepth) {
            steps_[depth_] = step;
        }
        ++depth_;
    }

    std::string_view table_;
    std::string rowText_;
    std::int64_t rowNumber_ = 0;
    bool numbered_ = false;
    std::array<Step, kDepth> steps_;
    std::size_t depth_ = 0;
    int* errorBudget_;
};

// A value of a data file as simdjson parsed it, read in place so that typed rows need no JSON tree. The
// tape holds one 64-bit word per value with its kind in the top byte: a record or list word holds the index
// past its closing word, a number is followed by a word with its bits, and a text holds an offset into the
// text buffer, where a 32-bit length comes before the bytes. Valid while its table is loaded.
class TapeValue {
  public:
    TapeValue() = default;
    TapeValue(const std::uint64_t* tape, const std::uint8_t* texts, std::size_t index)
        : tape_(tape), texts_(texts), index_(index) {}

    char kind() const { return static_cast<char>(tape_[index_] >> 56); }
    bool is_null() const { return kind() == 'n'; }
    bool is_array() const { return kind() == '['; }
    bool is_object() const { return kind() == '{'; }
    bool is_string() const { return kind() == '"'; }
    // Records and lists only.
    bool empty() const { return index_ + 2 == end(); }
    // Entries of a list, members of a record; counts the entries when the tape's count is saturated.
    std::size_t size() const;

    std::int64_t asInt64() const { return static_cast<std::int64_t>(tape_[index_ + 1]); }
    std::uint64_t asUint64() const { return tape_[index_ + 1]; }
    double asDouble() const {
        double value;
        std::memcpy(&value, &tape_[index_ + 1], sizeof value);
        return value;
    }
    std::string_view text() const {
        const std::uint8_t* at = texts_ + (tape_[index_] & kPayload);
        std::uint32_t length;
        std::memcpy(&length, at, sizeof length);
        return {reinterpret_cast<const char*>(at + sizeof length), length};
    }
    // Where the value stands in its tape.
    std::size_t index() const { return index_; }
    // The value at another place of the same tape.
    TapeValue at(std::size_t index) const { return {tape_, texts_, index}; }

    // Each entry of a list, in order.
    template <class Body>
    void forEachEntry(Body&& body) const {
        const std::size_t stop = end() - 1;
        for (std::size_t at = index_ + 1; at < stop;) {
            const TapeValue entry(tape_, texts_, at);
            body(entry);
            at = entry.next();
        }
    }
    // Each member of a record as (key, value), in the file's order.
    template <class Body>
    void forEachMember(Body&& body) const {
        const std::size_t stop = end() - 1;
        for (std::size_t at = index_ + 1; at < stop;) {
            const TapeValue key(tape_, texts_, at);
            const TapeValue value(tape_, texts_, at + 1);
            body(key.text(), value);
            at = value.next();
        }
    }
    // The member under the key; the last one when the key repeats, as a JSON parse keeps it.
    std::optional<TapeValue> member(std::string_view key) const;

  private:
    static constexpr std::uint64_t kPayload = 0x00FFFFFFFFFFFFFF;

    std::size_t end() const { return static_cast<std::uint32_t>(tape_[index_]); }
    std::size_t next() const {
        switch (kind()) {
            case '[':
            case '{':
                return end();
            case 'l':
            case 'u':
            case 'd':
                return index_ + 2;
            default:
                return index_ + 1;
        }
    }

    const std::uint64_t* tape_;
    const std::uint8_t* texts_;
    std::size_t index_;
};

// The members of a parsed record, listed once so that each column of a row is found in a step or two: the
// search starts after the previous column's member, since the columns mostly come in the file's order. Of
// a repeated key only the last member counts, as a JSON parse keeps it.
class TapeMembers {
  public:
    explicit TapeMembers(const TapeValue& record);
    TapeMembers(const TapeMembers&) = delete;
    TapeMembers& operator=(const TapeMembers&) = delete;

    std::optional<TapeValue> find(std::string_view key) {
        for (std::size_t step = 0; step < count_; ++step) {
            const std::size_t at = cursor_ + step < count_ ? cursor_ + step : cursor_ + step - count_;
            const Member& member = members_[at];
            if (member.live && member.keySize == key.size() &&
                std::memcmp(member.key, key.data(), key.size()) == 0) {
                cursor_ = at + 1 == count_ ? 0 : at + 1;
                return record_.at(member.value);
            }
        }
        return std::nullopt;
    }

  private:
    // Written field by field: a whole record built on the stack and copied in stalled every row's listing.
    struct Member {
        const char* key;
        std::uint32_t keySize;
        bool live;
        std::size_t value;
    };
    static constexpr std::size_t kInline = 24;

    TapeValue record_;
    std::array<Member, kInline> inline_;
    std::vector<Member> spill_;
    Member* members_ = nullptr;
    std::size_t count_ = 0;
    std::size_t cursor_ = 0;
};

// The JSON value of a parsed one, typed as a JSON parse types it (whole numbers from 0 up unsigned).
Json toJson(const TapeValue& value);

template <class V>
concept RawValue = std::same_as<V, Json> || std::same_as<V, TapeValue>;

// Scalars. Null or a missing cell keeps the default; "" and "none" count as not set for numbers.
void readValue(const Json& value, std::int64_t& out, ReadContext& context);
void readValue(const Json& value, double& out, ReadContext& context);
void readValue(const Json& value, bool& out, ReadContext& context);
void readValue(const Json& value, std::string& out, ReadContext& context);
void readValue(const Json& value, Json& out, ReadContext& context);
void readValue(const TapeValue& value, std::int64_t& out, ReadContext& context);
void readValue(const TapeValue& value, double& out, ReadContext& context);
void readValue(const TapeValue& value, bool& out, ReadContext& context);
void readValue(const TapeValue& value, std::string& out, ReadContext& context);
void readValue(const TapeValue& value, Json& out, ReadContext& context);

// The same walks over either kind of value.
inline std::size_t entryCount(const Json& value) {
    return value.size();
}
inline std::size_t entryCount(const TapeValue& value) {
    return value.size();
}
template <class Body>
void forEachEntry(const Json& value, Body&& body) {
    for (const auto& entry : value) {
        body(entry);
    }
}
template <class Body>
void forEachEntry(const TapeValue& value, Body&& body) {
    value.forEachEntry(body);
}
template <class Body>
void forEachMember(const Json& value, Body&& body) {
    for (const auto& [key, item] : value.items()) {
        body(std::string_view(key), item);
    }
}
template <class Body>
void forEachMember(const TapeValue& value, Body&& body) {
    value.forEachMember(body);
}
// An object of named amounts; an empty array or null is an empty map.
template <RawValue V>
void readValue(const V& value, AttrMap& out, ReadContext& context) {
    out.clear();
    if (value.is_null() || (value.is_array() && value.empty())) {
        return;
    }
    if (!value.is_object()) {
        context.error("expected a record of named entries");
        return;
    }
    forEachMember(value, [&](std::string_view key, const V& item) {
        auto scope = context.enter(key);
        readValue(item, out[key], context);
    });
}
inline const Json* findMember(const Json& row, std::string_view column) {
    const auto found = row.find(column);
    return found == row.end() ? nullptr : &*found;
}
inline std::optional<TapeValue> findMember(const TapeValue& row, std::string_view column) {
    return row.is_object() ? row.member(column) : std::nullopt;
}

template <class Row>
concept ColumnRow = requires(Row& row) {
    visitColumns(row, [](const char*, auto&) {});
};

template <RawValue V, class T>
void readValue(const V& value, std::optional<T>& out, ReadContext& context) {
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
template <RawValue V, class T>
void readValue(const V& value, std::vector<T>& out, ReadContext& context) {
    out.clear();
    if (value.is_null()) {
        return;
    }
    if (value.is_array()) {
        out.resize(entryCount(value));
        std::size_t i = 0;
        forEachEntry(value, [&](const V& entry) {
            auto scope = context.enterIndex(static_cast<std::int64_t>(i + 1));
            readValue(entry, out[i], context);
            ++i;
        });
        return;
    }
    if (value.is_object()) {
        forEachMember(value, [&](std::string_view key, const V& item) {
            const auto index = numericKey(key);
            if (!index || *index < 1 || *index > 100000) {
                context.error("a list holds the key '" + std::string(key) + "'");
                return;
            }
            if (out.size() < static_cast<std::size_t>(*index)) {
                out.resize(static_cast<std::size_t>(*index));
            }
            auto scope = context.enterIndex(*index);
            T& slot = out[static_cast<std::size_t>(*index - 1)];
            slot = T{};
            readValue(item, slot, context);
        });
        return;
    }
    context.error("expected a list");
}

template <RawValue V, class T, std::size_t N>
void readValue(const V& value, std::array<T, N>& out, ReadContext& context) {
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
template <RawValue V, class T>
void readValue(const V& value, std::map<std::string, T, std::less<>>& out, ReadContext& context) {
    out.clear();
    if (value.is_null() || (value.is_array() && value.empty())) {
        return;
    }
    if (!value.is_object()) {
        context.error("expected a record of named entries");
        return;
    }
    forEachMember(value, [&](std::string_view key, const V& item) {
        auto scope = context.enter(key);
        T& slot = out[std::string(key)];
        slot = T{};
        readValue(item, slot, context);
    });
}

// A map by number: an object with numeric keys, or an array taken as positions 1..n (null entries absent).
template <RawValue V, class T>
void readValue(const V& value, std::map<std::int64_t, T>& out, ReadContext& context) {
    out.clear();
    if (value.is_null()) {
        return;
    }
    if (value.is_array()) {
        std::int64_t index = 0;
        forEachEntry(value, [&](const V& entry) {
            ++index;
            if (entry.is_null()) {
                return;
            }
            auto scope = context.enterIndex(index);
            readValue(entry, out[index], context);
        });
        return;
    }
    if (!value.is_object()) {
        context.error("expected entries keyed by number");
        return;
    }
    forEachMember(value, [&](std::string_view key, const V& item) {
        const auto index = numericKey(key);
        if (!index) {
            context.error("the key '" + std::string(key) + "' is not a number");
            return;
        }
        auto scope = context.enter(key);
        T& slot = out[*index];
        slot = T{};
        readValue(item, slot, context);
    });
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
template <RawValue V, class T>
bool readColumn(const V& row, std::string_view column, T& out, ReadContext& context) {
    const auto found = findMember(row, column);
    if (!found) {
        return false;
    }
    auto scope = context.enter(column);
    readValue(*found, out, context);
    return true;
}

template <RawValue V, ColumnRow Row>
void readValue(const V& value, Row& out, ReadContext& context) {
    if (value.is_null()) {
        return;
    }
    if (!value.is_object()) {
        context.error("expected a record");
        return;
    }
    if constexpr (std::same_as<V, TapeValue>) {
        if constexpr (requires(const Json& raw) { out.onLoaded(raw, context); }) {
            // The hook reads columns by built names from the JSON row.
            readValue(toJson(value), out, context);
        } else {
            TapeMembers members(value);
            visitColumns(out, [&](const char* column, auto& member) {
                if (const auto found = members.find(column)) {
                    auto scope = context.enter(column);
                    readValue(*found, member, context);
                }
            });
        }
    } else {
        visitColumns(out,
                     [&](const char* column, auto& member) { readColumn(value, column, member, context); });
        if constexpr (requires { out.onLoaded(value, context); }) {
            out.onLoaded(value, context);
        }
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

// A row type that extends `Base` (a row type itself) reads the base's columns, then its own.
#define HG_CONFIG_ROW_EXTENDING(Type, Base, ...)                \
    template <class Visitor>                                    \
    inline void visitColumns(Type& row, Visitor&& visitor) {    \
        visitColumns(static_cast<Base&>(row), visitor);         \
        HG_CONFIG_FOR_EACH(HG_CONFIG_VISIT_COLUMN, __VA_ARGS__) \
    }                                                           \
    static_assert(true, "HG_CONFIG_ROW_EXTENDING ends with a semicolon")
