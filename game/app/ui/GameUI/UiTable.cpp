#include "app/ui/GameUI/UiTable.h"

#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/WindowId.h"

#include <map>
#include <memory>

namespace UiTable {
namespace {

std::map<std::int64_t, std::unique_ptr<UiRow>>& addedRows() {
    // kept across resets: reset in its place by TestClient::resetAll
    static std::map<std::int64_t, std::unique_ptr<UiRow>> rows;
    return rows;
}

}  // namespace

UiRow* setRow(const UiRow& row) {
    auto& slot = addedRows()[row.defineid];
    if (!slot) {
        slot = std::make_unique<UiRow>(row);
    } else {
        // The same object, so windows already open keep seeing their row.
        *slot = row;
    }
    return slot.get();
}

void clearAddedRows() {
    addedRows().clear();
}

UiRow* row(WindowId id) {
    if (const auto found = addedRows().find(toInt(id)); found != addedRows().end()) {
        return found->second.get();
    }
    try {
        return gamedata::loader().row<UiRow>(toInt(id));
    } catch (const gamedata::ConfigError&) {
        // The loader has logged the missing table; a window without a row is dropped.
        return nullptr;
    }
}

}  // namespace UiTable
