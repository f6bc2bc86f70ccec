// stand-in: activity pages
#pragma once

// The all-server recharge ranking page, as far as the common-activity renderer needs it: the one page node
// it shows for a common activity of kind `QFChargeRank`, and the redraw from a fetched record. The activity
// pages' own module draws the ranking, its end time and its end notes.

#include "app/public/CommonPacketActivity.h"

#include "engine/ui/Layout.h"

#include <cstdint>
#include <optional>

class ActivityQFCongZhiRank : public engine::ui::Layout {
  public:
    // The page, made on the first call after each ACTIVITY_REMOVEPAGE.
    static engine::Node::Ptr create();
    // The record fetched again for the activity id.
    static void updateInfo(const pkt::ActivityOneItem& record, std::int64_t id);
    // The activity id of the last record the page was given; nothing on a new page.
    static std::optional<std::int64_t> shownActivity();

    void build() {}
};
