#pragma once

// The opening level race page `ActivityOpenServer`: one reward per level of `OpenServerUpg` reached while a
// new server's race runs. The race state is kept for the whole run and replaced by each race reply.

#include "app/public/OpenServerLevelPacket.h"
#include "app/ui/GameUI/WidgetRef.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <vector>

struct OpenServerUpgRow {
    std::int64_t level = 0;
    std::int64_t rewardType = 0;
    std::int64_t count = 0;
};

struct ActivityOpenServerData {
    static ActivityOpenServerData& get();

    std::vector<pkt::OpenserverUpgState> rows;
    std::uint32_t endtime = 0;
    std::uint8_t actover = 0;
    bool firstTip = false;
    bool registered = false;

    void reset() { *this = ActivityOpenServerData{}; }
};

void SendCS_OpenserverUpgMain();
void SendCS_GetOpenserverUpgReward(std::uint32_t level);
void ActivityOpenServerRedPoint();

class ActivityOpenServer : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "activity_ActivityOpenServer";

    static std::optional<OpenServerUpgRow> getCfgDataByLevel(std::int64_t level);

    void build();
    void updateUI();
    std::size_t cellCount() const { return cells_.size(); }
    engine::Node* cell(std::size_t index) const { return cells_[index].node.get(); }
    engine::ui::Text* endLabel() const { return widgets_ ? widgets_->end.get() : nullptr; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Text> end;
    };
    std::optional<Widgets> widgets_;
    struct Cell {
        engine::Node::Ptr node;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::Node> claimed;
        WidgetRef<engine::ui::Button> button;
        // The light over a level that can be claimed; none otherwise.
        MadeWidget<engine::Node> effect = nullptr;
    };

    void drawCell(Cell& cell, const pkt::OpenserverUpgState& row);

    std::vector<Cell> cells_;
};

namespace ActivityOpenServerPage {
ActivityOpenServer* instance();
}  // namespace ActivityOpenServerPage
