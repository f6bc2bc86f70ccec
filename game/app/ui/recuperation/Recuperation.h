#pragma once

// The recycling and rebirth windows (decomposition, rebirth, magic-stone recovery); this header is all the
// rest of the client may use of it.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/AQPacket.h"
#include "app/public/RecyclePacket.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/enum/RecycleEnums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// One item offered for recycling or chosen: the inventory's own record (a copy for hidden weapons, which
// their store keeps by value), with the uuid and the colour the lists sort and test by.
struct RecycleEntry {
    using Record = std::variant<std::monostate, bag::HeroPtr, bag::EquipPtr, bag::FabaoPtr, bag::WingPtr,
                                bag::SoulWpPtr, bag::SoulToolPtr, pkt::AQItem, bag::StackPtr>;
    std::string uuid;
    std::int64_t defineid = 0;
    // The record's own colour (a hero's `color`, a hidden weapon's quality colour, a wing's `wings` colour).
    std::int64_t color = 0;
    Record record;

    template <class T>
    const T* as() const {
        return std::get_if<T>(&record);
    }
};
using RecycleSelection = std::vector<RecycleEntry>;

// One returned entry of a preview, as the preview windows draw it.
struct RecyclePreviewRecord {
    std::int64_t count = 0;
    std::int64_t defineid = 0;
    std::int64_t showtype = 0;
    std::string icon;
    std::string name;
    std::int64_t color = 0;
    std::int64_t rewardType = 0;
};

// The recycling events. `HUISHOU_UPDATE_CHECKBOXLIST` carries the kind its picks are for, so that a tab
// window kept loaded behind another tab does not take that tab's picks; a list without a kind (the main
// window's emptying on a tab change) is for every window.
HG_EVT(HUISHOU_UPDATE_CHECKBOXLIST, 30176);
HG_EVENT(HUISHOU_UPDATE_CHECKBOXLIST, (RecycleSelection, list), (std::optional<int>, kind));
// A confirmed decompose: the confirm reply's uuids, the stored preview records, the stored kind.
HG_EVT(HUISHOU_FJ_OPERATOR_COMPLETE, 30175);
HG_EVENT(HUISHOU_FJ_OPERATOR_COMPLETE, (std::vector<std::string>, uuids),
         (std::vector<RecyclePreviewRecord>, records), (int, kind));
namespace evt {
using RecycleCompletionFirst = std::variant<std::vector<std::string>, std::vector<pkt::RecycleItem>>;
}
// A confirmed rebirth (uuids, preview records, kind), or a wing-gem decompose done (its returned items
// alone, with no records and no kind).
HG_EVT(HUISHOU_CS_OPERATOR_COMPLETE, 30174);
HG_EVENT(HUISHOU_CS_OPERATOR_COMPLETE, (evt::RecycleCompletionFirst, first),
         (std::optional<std::vector<RecyclePreviewRecord>>, records), (std::optional<int>, kind));
