/*
 * Looks up shown texts by id through one helper that turns a loader failure into a missing row, so
 * callers get an empty or fallback text instead of an exception.
 */
#include "app/public/config/TextTable.h"

#include "app/public/config/GameDataLoader.h"

namespace gamedata {
namespace {

// `getText` returns a reference, so its empty result needs an object that outlives the call.
const std::string kEmpty;

const TextRow* findText(std::int64_t id) {
    try {
        return loader().row<TextRow>(id);
    } catch (const ConfigError&) {
        // Already logged by the loader; a text lookup shows an empty label instead of ending the caller.
        return nullptr;
    }
}

}  // namespace

bool loadTexts() {
    try {
        loader().table<TextRow>();
        return true;
    } catch (const ConfigError&) {
        return false;
    }
}

const std::string& getText(std::int64_t id) {
    const TextRow* row = findText(id);
    return row == nullptr ? kEmpty : row->CH;
}

std::string getConsStr(std::int64_t id, std::span<const TextArg> values) {
    const TextRow* row = findText(id);
    if (row == nullptr) {
        return {};
    }
    // Without values the text skips formatting, so "%%" stays two signs.
    return values.empty() ? row->CH : formatText(row->CH, values);
}

std::string getConsStr(std::int64_t id, std::initializer_list<TextArg> values) {
    return getConsStr(id, std::span<const TextArg>(values.begin(), values.size()));
}

std::string getStrFromCsv(std::int64_t id, std::string_view fallback) {
    const TextRow* row = findText(id);
    if (row != nullptr) {
        return row->CH;
    }
    // Only id 0 gets the fallback; another id without a row gives "".
    return id == 0 ? std::string(fallback) : std::string();
}

}  // namespace gamedata
