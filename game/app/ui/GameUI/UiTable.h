#pragma once

#include "app/public/config/ConfigRow.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>
#include <string>
#include <string_view>

// A row of the window registry, the config table "ui" (one row per window id). Rows are the loader's shared
// objects: a field changed at run time (the battle moves the story talk to another layer) applies to the next
// window created or placed for that id.
struct UiRow {
    static constexpr std::string_view kTable = "ui";
    std::int64_t defineid = 0;
    std::string ClassName;
    std::int64_t IsSingle = 1;
    std::int64_t HideOther = 0;
    std::int64_t Zorder = 0;
    std::int64_t UiType = 1;
    std::string Textures;
    std::int64_t Group = 0;
    std::int64_t IsClose = 0;
    std::string UiName;

    WindowId id() const { return static_cast<WindowId>(defineid); }
    // "", missing or "0": no sprite sheet.
    bool hasTextures() const { return !Textures.empty() && Textures != "0"; }
};
HG_CONFIG_ROW(UiRow, defineid, ClassName, IsSingle, HideOther, Zorder, UiType, Textures, Group, IsClose,
              UiName);

namespace UiTable {
// The shared row of the id, read on every request; null (silently) when the id has none or the table is
// missing (that is logged once by the loader).
UiRow* row(WindowId id);
// Rows added at run time (tests, tools); they come before the table's own. The returned row is shared like
// the table's.
UiRow* setRow(const UiRow& row);
void clearAddedRows();
}  // namespace UiTable
