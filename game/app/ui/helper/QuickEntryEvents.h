#pragma once

// The quick entries' two notices: a feature posts or withdraws its entry, and the main city shows the list.
// Here, below every feature, so that the features the main city is built on can post theirs too.

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/EventPayload.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace engine::ui {
class Widget;
}

namespace FenZhengquickEntry {

// The entry kinds (`TYPE`).
enum TYPE : int {
    DB = 1,
    SZRQ = 2,
    SJZD = 3,
    JDXL = 4,
    SJBS = 5,
    KFZB = 6,
    DFZL = 7,
    LWCS = 8,
    VIPDUP = 9,
    YGYJ = 10,
    ZCCZ = 11,
    SMKD = 12,
    PEAKARENA = 13,
    GROUPDUP = 14,
    GENERICARENA = 15,
};
inline constexpr int kKindCount = 15;

// What a click on the entry's button does; it is given the button.
using Callback = std::function<void(engine::ui::Widget*)>;

struct Entry {
    std::string btnImage;
    std::string tipImage;
    std::string tipText;
    // Does nothing until a poster supplies one; a callback once given stays with the record.
    Callback callback;
    int type = 0;
    int status = 0;
};

}  // namespace FenZhengquickEntry

namespace evt {
// A quick-entry kind: its number, or its `FenZhengquickEntry::TYPE` name ("DB").
using QuickEntryKind = std::variant<int, std::string>;
}  // namespace evt

// Posts the quick entry of the kind and status, with its click action.
HG_EVENT(FENZHEN_BTNSHOW_NOTICE, (evt::QuickEntryKind, kind), (int, status),
         (std::optional<FenZhengquickEntry::Callback>, onClick));
HG_EVENT(FENZHEN_BTNHIDE_NOTICE, (evt::QuickEntryKind, kind), (int, status));
