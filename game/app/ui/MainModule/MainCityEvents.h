#pragma once

// What features tell the main city's registries and screens: red points, quick entries, top buttons.

#include "app/global/EventManager.h"
#include "app/global/EventPayload.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/MainModule/RedPoint.h"

#include <optional>
#include <string>
#include <variant>

namespace evt {
// A red-point key: a window's own key, or a `RedPoint::Key` number.
using RedPointKey = std::variant<eUI, RedPoint::Key>;
// A quick-entry kind: its number, or its `FenZhengquickEntry::TYPE` name ("DB").
using QuickEntryKind = std::variant<int, std::string>;
}  // namespace evt

HG_EVENT(UI_RED_POINT_OPEN, (evt::RedPointKey, key));
HG_EVENT(UI_RED_POINT_CLOSE, (evt::RedPointKey, key));
// Posts the quick entry of the kind and status, with its click action.
HG_EVENT(FENZHEN_BTNSHOW_NOTICE, (evt::QuickEntryKind, kind), (int, status),
         (std::optional<FenZhengquickEntry::Callback>, onClick));
HG_EVENT(FENZHEN_BTNHIDE_NOTICE, (evt::QuickEntryKind, kind), (int, status));
// Shows or hides the top button with the index.
HG_EVENT(UPDATE_MAIN_TOPBTN, (int, index), (bool, visible));
// Shows or hides the top button with the index, with the text under it (a countdown).
HG_EVENT(UPDATE_MAIN_TOPBTNCD, (int, index), (bool, visible), (std::string, text));
HG_EVENT(ONLINEGIFT_ICON, (bool, visible));

namespace RedPoint {
// Lights the key (UI_RED_POINT_OPEN) or clears it (UI_RED_POINT_CLOSE).
inline void sendRedPoint(bool lit, const evt::RedPointKey& key) {
    if (lit) {
        EventManager::sendEvent(evt::UI_RED_POINT_OPEN{key});
    } else {
        EventManager::sendEvent(evt::UI_RED_POINT_CLOSE{key});
    }
}
}  // namespace RedPoint
