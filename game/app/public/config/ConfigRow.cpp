/*
 * Converts raw cells of configuration tables into typed C++ values, from either an nlohmann JSON
 * tree or a simdjson tape read in place. Each scalar readValue overload switches on the kind of
 * the cell; the text and fractional cases of both sources go through the same small helpers, so
 * the two follow one set of rules. A cell that cannot be converted is reported through
 * ReadContext::error rather than by a return value, and the output normally keeps what it held, so
 * defaults must be in place before reading. ReadContext turns its recorded steps into a readable
 * path for that report. TapeMembers lists a tape record once for repeated column lookups, and
 * toJson rebuilds a tape value as a tree.
 */
#include "app/public/config/ConfigRow.h"

#include "app/public/config/ConfigValue.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace gamedata {

// The table name is kept as a view and the budget as a plain pointer, so both must outlive the
// context. A null budget means every error is logged; one counter can be passed to several
// contexts to limit them together.
ReadContext::ReadContext(std::string_view table, std::string rowKey, int* errorBudget)
    : table_(table), rowText_(std::move(rowKey)), errorBudget_(errorBudget) {}

ReadContext::ReadContext(std::string_view table, std::int64_t rowKey, int* errorBudget)
    : table_(table), rowNumber_(rowKey), numbered_(true), errorBudget_(errorBudget) {}

// `numbered_` decides which of the two key fields is meaningful, since each constructor fills only
// one of them.
std::string ReadContext::rowKey() const {
    return numbered_ ? std::to_string(rowNumber_) : rowText_;
}

// Joins the recorded steps into one text: entering "items", then position 3, then "id" gives
// "items[3].id". A dot goes only before a name that follows something, so a path never starts with
// one.
std::string ReadContext::path() const {
    std::string text;
    // `depth_` keeps counting past the fixed array while push stores nothing there, so the loop
    // must stop at kDepth to stay inside `steps_`.
    for (std::size_t i = 0; i < std::min(depth_, kDepth); ++i) {
        const Step& step = steps_[i];
        if (step.text == nullptr) {
            text += '[' + std::to_string(step.index) + ']';
            continue;
        }
        if (!text.empty()) {
            text += '.';
        }
        text.append(step.text, step.size);
    }
    // Steps beyond the sixteenth were counted but not stored; the dots show that the path is cut
    // off.
    if (depth_ > kDepth) {
        text += "...";
    }
    return text;
}

// Logs the message with its place, as long as the budget lasts. The row key and path are built
// only when a line is really logged, which keeps suppressed errors cheap.
void ReadContext::error(std::string_view message) const {
    if (errorBudget_ != nullptr) {
        if (*errorBudget_ <= 0) {
            // The counter goes on falling below zero, so its negative value tells how many errors
            // were suppressed: a budget of 2 with five errors logs two and ends at -3.
            --*errorBudget_;
            return;
        }
        --*errorBudget_;
    }
    engine::log::error("config table '{}' row {} column '{}': {}", table_, rowKey(), path(), message);
}

std::optional<std::int64_t> numericKey(std::string_view key) {
    return parseInteger(key);
}

std::size_t TapeValue::size() const {
    constexpr std::uint64_t kSaturated = 0xFFFFFF;
    // The count sits in the 24 bits between the kind byte and the low 32 bits that hold the end
    // index. The mask drops the kind.
    const std::uint64_t count = (tape_[index_] >> 32) & kSaturated;
    if (count < kSaturated) {
        return static_cast<std::size_t>(count);
    }
    // A count of 0xFFFFFF means "this many or more", so the exact number comes from walking the
    // entries. TapeMembers sizes its storage from this result and relies on it matching the walk.
    std::size_t counted = 0;
    if (is_array()) {
        forEachEntry([&](const TapeValue&) { ++counted; });
    } else {
        forEachMember([&](std::string_view, const TapeValue&) { ++counted; });
    }
    return counted;
}

// Walks the whole record without stopping at the first match, because a later member with the same
// key must replace an earlier one. The value must be a record; findMember checks that before
// calling.
std::optional<TapeValue> TapeValue::member(std::string_view key) const {
    std::optional<TapeValue> found;
    forEachMember([&](std::string_view name, const TapeValue& value) {
        if (name == key) {
            found = value;
        }
    });
    return found;
}

// Lists the members in file order, then marks all but the last of each repeated key as not live,
// so find skips them. The value must be a record. Up to 24 members fit in the object itself; a
// larger record uses the vector.
TapeMembers::TapeMembers(const TapeValue& record) : record_(record) {
    count_ = record.size();
    if (count_ <= kInline) {
        members_ = inline_.data();
    } else {
        spill_.resize(count_);
        members_ = spill_.data();
    }
    std::size_t at = 0;
    record.forEachMember([&](std::string_view key, const TapeValue& value) {
        Member& member = members_[at++];
        // Only a pointer into the tape's text buffer is stored, not a copy, so the listing is
        // valid no longer than the tape is.
        member.key = key.data();
        member.keySize = static_cast<std::uint32_t>(key.size());
        member.live = true;
        // The tape index is enough to rebuild the value later through `record_.at`.
        member.value = value.index();
    });
    // Lengths are compared first, so memcmp never reads past the end of the shorter key.
    const auto sameKey = [&](std::size_t a, std::size_t b) {
        return members_[a].keySize == members_[b].keySize &&
               std::memcmp(members_[a].key, members_[b].key, members_[a].keySize) == 0;
    };
    if (count_ <= kInline) {
        // Comparing every pair costs at most 276 comparisons for 24 members and needs no
        // allocation. Writing `i + 1 < count_` also keeps an empty record from wrapping around, as
        // `count_ - 1` would.
        for (std::size_t i = 0; i + 1 < count_; ++i) {
            for (std::size_t j = i + 1; j < count_; ++j) {
                if (sameKey(i, j)) {
                    // One later duplicate is enough to retire this entry. With "a" at positions 0,
                    // 5 and 9, the first two are retired and 9 stays live.
                    members_[i].live = false;
                    break;
                }
            }
        }
        return;
    }
    const auto key = [&](std::size_t i) { return std::string_view(members_[i].key, members_[i].keySize); };
    // Positions are sorted instead of the members, so `members_` keeps the file order that the
    // cursor in find benefits from.
    std::vector<std::size_t> order(count_);
    for (std::size_t i = 0; i < count_; ++i) {
        order[i] = i;
    }
    // Equal keys are ordered by position, which puts the last one in the file at the end of its
    // run. Without this tie-break the wrong duplicate could survive.
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return key(a) != key(b) ? key(a) < key(b) : a < b; });
    for (std::size_t i = 0; i + 1 < count_; ++i) {
        // Each entry followed by an equal key is retired, so only the end of each run stays live.
        if (sameKey(order[i], order[i + 1])) {
            members_[order[i]].live = false;
        }
    }
}

// Builds the tree recursively, copying texts, so the result does not depend on the tape
// afterwards. A null, or a kind not listed, becomes a JSON null.
Json toJson(const TapeValue& value) {
    switch (value.kind()) {
        case '{': {
            Json record = Json::object();
            auto& members = record.get_ref<Json::object_t&>();
            value.forEachMember([&](std::string_view key, const TapeValue& item) {
                // Overwrites an earlier entry of the same key, so the last duplicate wins here as
                // it does in `member` and TapeMembers.
                members.insert_or_assign(std::string(key), toJson(item));
            });
            return record;
        }
        case '[': {
            Json list = Json::array();
            auto& entries = list.get_ref<Json::array_t&>();
            entries.reserve(value.size());
            value.forEachEntry([&](const TapeValue& item) { entries.push_back(toJson(item)); });
            return list;
        }
        case '"':
            return Json(std::string(value.text()));
        case 'l':
            // The tape marks 5 and -5 both as signed; the tree stores 5 as unsigned and -5 as
            // signed, so code that inspects the type sees what a parsed file would give.
            if (value.asInt64() >= 0) {
                return Json(static_cast<std::uint64_t>(value.asInt64()));
            }
            return Json(value.asInt64());
        case 'u':
            return Json(value.asUint64());
        case 'd':
            return Json(value.asDouble());
        case 't':
            return Json(true);
        case 'f':
            return Json(false);
        default:
            return Json();
    }
}

namespace {

const char* kindName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "nothing";
        case Json::value_t::object:
            return "a record";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::string:
            return "a text";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        default:
            return "an unknown value";
    }
}

// Applies to number cells only. Flags treat "none" as an error, and text cells store it as it
// stands.
bool isUnsetText(std::string_view text) {
    return text.empty() || text == "none";
}

const char* kindName(const TapeValue& value) {
    switch (value.kind()) {
        case 'n':
            return "nothing";
        case '{':
            return "a record";
        case '[':
            return "a list";
        case '"':
            return "a text";
        case 't':
        case 'f':
            return "a boolean";
        case 'l':
        case 'u':
        case 'd':
            return "a number";
        default:
            return "an unknown value";
    }
}

// Reports a fraction but still stores its whole part, unlike the other failures, which leave `out`
// alone: a rejected 3.7 logs an error and gives 3.
void readWholeFromDouble(double number, std::int64_t& out, ReadContext& context) {
    if (const auto whole = wholeNumber(number)) {
        out = *whole;
        return;
    }
    context.error("expected a whole number, got " + numberText(number));
    // Casting a double outside the int64 range is undefined behaviour. The bound lies just under
    // 2^63, about 9.223e18, so whatever passes fits; NaN, infinities and larger values leave `out`
    // unchanged.
    if (std::isfinite(number) && std::fabs(number) < 9.2e18) {
        out = static_cast<std::int64_t>(number);
    }
}

void readWholeFromText(std::string_view text, std::int64_t& out, ReadContext& context) {
    if (isUnsetText(text)) {
        return;
    }
    if (const auto parsed = parseInteger(text)) {
        out = *parsed;
        return;
    }
    context.error("expected a whole number, got the text '" + std::string(text) + "'");
}

void readNumberFromText(std::string_view text, double& out, ReadContext& context) {
    if (isUnsetText(text)) {
        return;
    }
    if (const auto parsed = parseNumber(text)) {
        out = *parsed;
        return;
    }
    context.error("expected a number, got the text '" + std::string(text) + "'");
}

// An empty text sets the flag to false even when its default is true, whereas an empty number cell
// keeps its default. Matching is exact, so "True" is reported and `out` stays as it was.
void readFlagFromText(std::string_view text, bool& out, ReadContext& context) {
    if (text == "true" || text == "1") {
        out = true;
    } else if (text == "false" || text == "0" || text.empty()) {
        out = false;
    } else {
        context.error("expected true or false, got the text '" + std::string(text) + "'");
    }
}

}  // namespace

// Null returns without touching `out`, which is how an empty cell keeps the column's default.
// Records and lists are reported.
void readValue(const Json& value, std::int64_t& out, ReadContext& context) {
    switch (value.type()) {
        case Json::value_t::null:
            return;
        case Json::value_t::number_integer:
            out = value.get<std::int64_t>();
            return;
        // nlohmann parses whole numbers from 0 up as unsigned, so this is the usual path for
        // ordinary positive cells. Only values above 9223372036854775807 are refused, before the
        // cast could turn them negative.
        case Json::value_t::number_unsigned: {
            const auto unsignedValue = value.get<std::uint64_t>();
            if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                context.error("the number is too large");
                return;
            }
            out = static_cast<std::int64_t>(unsignedValue);
            return;
        }
        case Json::value_t::number_float:
            readWholeFromDouble(value.get<double>(), out, context);
            return;
        case Json::value_t::boolean:
            out = value.get<bool>() ? 1 : 0;
            return;
        case Json::value_t::string:
            readWholeFromText(value.get_ref<const std::string&>(), out, context);
            return;
        default:
            context.error(std::string("expected a whole number, got ") + kindName(value));
    }
}

void readValue(const Json& value, double& out, ReadContext& context) {
    switch (value.type()) {
        case Json::value_t::null:
            return;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            // Whole numbers beyond 2^53 may be rounded, since a double cannot hold them all:
            // 9007199254740993 becomes 9007199254740992.
            out = value.get<double>();
            return;
        case Json::value_t::boolean:
            out = value.get<bool>() ? 1.0 : 0.0;
            return;
        case Json::value_t::string:
            readNumberFromText(value.get_ref<const std::string&>(), out, context);
            return;
        default:
            context.error(std::string("expected a number, got ") + kindName(value));
    }
}

void readValue(const Json& value, bool& out, ReadContext& context) {
    switch (value.type()) {
        case Json::value_t::null:
            return;
        case Json::value_t::boolean:
            out = value.get<bool>();
            return;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            // One comparison serves all three number types, because a nonzero integer never rounds
            // to zero as a double. Any nonzero number, negative ones included, is true.
            out = value.get<double>() != 0.0;
            return;
        case Json::value_t::string:
            readFlagFromText(value.get_ref<const std::string&>(), out, context);
            return;
        default:
            context.error(std::string("expected true or false, got ") + kindName(value));
    }
}

void readValue(const Json& value, std::string& out, ReadContext& context) {
    switch (value.type()) {
        case Json::value_t::null:
            return;
        case Json::value_t::string:
            out = value.get<std::string>();
            return;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            // Spreadsheet exports write digit-only texts as numbers.
            if (value.is_number_float()) {
                out = numberText(value.get<double>());
            } else if (value.is_number_unsigned()) {
                // Unsigned values have their own branch so that those above the int64 range keep
                // their digits.
                out = std::to_string(value.get<std::uint64_t>());
            } else {
                out = std::to_string(value.get<std::int64_t>());
            }
            return;
        case Json::value_t::boolean:
            out = value.get<bool>() ? "true" : "false";
            return;
        default:
            context.error(std::string("expected a text, got ") + kindName(value));
    }
}

// Copies the cell whole, whatever its kind. Unlike the scalar readers, a null replaces the default
// here.
void readValue(const Json& value, Json& out, ReadContext&) {
    out = value;
}

// Tape counterpart of the JSON reader, switching on the kind byte. Signed values need no range
// check, as they already are int64.
void readValue(const TapeValue& value, std::int64_t& out, ReadContext& context) {
    switch (value.kind()) {
        case 'n':
            return;
        case 'l':
            out = value.asInt64();
            return;
        case 'u':
            // The tape keeps unsigned only what passes the signed range.
            context.error("the number is too large");
            return;
        case 'd':
            readWholeFromDouble(value.asDouble(), out, context);
            return;
        case 't':
        case 'f':
            out = value.kind() == 't' ? 1 : 0;
            return;
        case '"':
            readWholeFromText(value.text(), out, context);
            return;
        default:
            context.error(std::string("expected a whole number, got ") + kindName(value));
    }
}

void readValue(const TapeValue& value, double& out, ReadContext& context) {
    switch (value.kind()) {
        case 'n':
            return;
        case 'l':
            // The kind must be checked before the bits are read: the word after an 'l' holds an
            // integer, and asDouble would reinterpret it instead of converting it.
            out = static_cast<double>(value.asInt64());
            return;
        case 'u':
            out = static_cast<double>(value.asUint64());
            return;
        case 'd':
            out = value.asDouble();
            return;
        case 't':
        case 'f':
            out = value.kind() == 't' ? 1.0 : 0.0;
            return;
        case '"':
            readNumberFromText(value.text(), out, context);
            return;
        default:
            context.error(std::string("expected a number, got ") + kindName(value));
    }
}

void readValue(const TapeValue& value, bool& out, ReadContext& context) {
    switch (value.kind()) {
        case 'n':
            return;
        case 't':
        case 'f':
            out = value.kind() == 't';
            return;
        case 'l':
            out = value.asInt64() != 0;
            return;
        case 'u':
            out = value.asUint64() != 0;
            return;
        case 'd':
            out = value.asDouble() != 0.0;
            return;
        case '"':
            readFlagFromText(value.text(), out, context);
            return;
        default:
            context.error(std::string("expected true or false, got ") + kindName(value));
    }
}

void readValue(const TapeValue& value, std::string& out, ReadContext& context) {
    switch (value.kind()) {
        case 'n':
            return;
        case '"':
            // Copies the bytes out of the tape's buffer, so the stored text stays valid after the
            // tape is gone.
            out = value.text();
            return;
        // Spreadsheet exports write digit-only texts as numbers.
        case 'l':
            out = std::to_string(value.asInt64());
            return;
        case 'u':
            out = std::to_string(value.asUint64());
            return;
        case 'd':
            out = numberText(value.asDouble());
            return;
        case 't':
        case 'f':
            out = value.kind() == 't' ? "true" : "false";
            return;
        default:
            context.error(std::string("expected a text, got ") + kindName(value));
    }
}

// Used for columns declared as Json in a tape row: the whole subtree is built, which costs more
// than a typed column, and a null cell overwrites the default.
void readValue(const TapeValue& value, Json& out, ReadContext&) {
    out = toJson(value);
}

}  // namespace gamedata
