#pragma once

// The red points' two notices: any feature lights or clears a key, and the main city's registry shows it on
// the widgets bound to the key. Here, below every feature, so that the features the main city is built on
// can report their red points too.

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/EventPayload.h"
#include "app/ui/GameUI/WindowId.h"

#include <variant>

namespace RedPoint {
// A red-point key: a window id, a window id plus an offset, or an `ActivityType` value.
using Key = int;
constexpr Key key(WindowId window, int offset = 0) {
    return static_cast<int>(window) + offset;
}

// Offsets of the derived keys.
inline constexpr int kSevenDayFirstWeek = 10000;   // UI_SevenDayUI: days 1 to 7
inline constexpr int kSevenDaySecondWeek = 10001;  // UI_SevenDayUI: days 8 to 14
inline constexpr int kPrivateShop = 10000;         // UI_SHENJINAG: the normal private shop
inline constexpr int kAwakeningPrivateShop = 10001;
inline constexpr int kWeekTargetSlot = 110000;  // UI_DAT7TARGET_MAINUI + 110000 + slot (1 to 4)
// UI_SHOPSCORE + a ShopType value: one currency shop.
}  // namespace RedPoint

namespace evt {
// A red-point key: a window's own key, or a `RedPoint::Key` number.
using RedPointKey = std::variant<WindowId, RedPoint::Key>;
}  // namespace evt

HG_EVENT(UI_RED_POINT_OPEN, (evt::RedPointKey, key));
HG_EVENT(UI_RED_POINT_CLOSE, (evt::RedPointKey, key));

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
