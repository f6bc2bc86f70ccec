/*
 * Registers the probe class and writes registry rows that name it by text, so the ClassName string
 * must match the registered class.
 */
#include "support/ProbeWindow.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/WindowId.h"

#include <string>

HG_REGISTER_WINDOW(ProbeWindowUI);

void probeWindow(WindowId id, std::int64_t layer) {
    UiRow row;
    row.defineid = static_cast<std::int64_t>(id);
    row.ClassName = "ProbeWindowUI";
    row.IsSingle = 1;
    row.UiType = layer;
    row.UiName = std::string(eUIToString(id));
    UiTable::setRow(row);
}
