#pragma once

// The text table `String`: text id to the shown text `CH`, which may hold printf-style placeholders.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/TextFormat.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace gamedata {

struct TextRow {
    static constexpr std::string_view kTable = "String";
    std::int64_t defineid = 0;
    std::string CH;
};
HG_CONFIG_ROW(TextRow, defineid, CH);

// Loads the text table at start-up (it is the same table `getTable("String")` serves); false when it cannot
// be loaded, which the loader has logged.
bool loadTexts();

// The text of an id exactly as stored; "" when the id has no row. Nothing is logged for a missing id.
const std::string& getText(std::int64_t id);

// `getConsStr`: the text filled with the values when any are given, else as stored; "" for a missing id. A
// text whose placeholders do not fit the values is logged and shown unformatted.
std::string getConsStr(std::int64_t id, std::span<const TextArg> values);
std::string getConsStr(std::int64_t id, std::initializer_list<TextArg> values = {});

// `getStrFromCsv`: the text as stored; for a missing id the fallback when the id is 0, else "".
std::string getStrFromCsv(std::int64_t id, std::string_view fallback);

}  // namespace gamedata
