#pragma once

// The monster treasure's key-task dialog (`UI_HSJBGetKeyUI`): the day's tasks of `hunshou_mission_cd` that
// pay vault keys, claimable first, and the key popup when a claim moved a chain on.

#include "app/public/CommonPacketBeastTreasure.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ListView.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct HSJBTaskRow {
    std::uint32_t defineid = 0;
    std::int64_t MissionType = 0;
    std::string Describe;
    std::int64_t Param1 = 0;
    std::int64_t OrderWeight = 0;
    std::int64_t JumpTo = 0;
    std::int64_t money = 0;
};

struct HSJBShownTask {
    pkt::TianLongXianBaoDailyTask task;
    HSJBTaskRow row;
    std::int64_t key = 0;
};

namespace HSJBKeyRules {
inline constexpr std::int64_t kKeyId = 50034;
std::optional<HSJBTaskRow> row(std::uint32_t taskid);
// The tasks with a config row, claimable first, then in progress, then claimed, each by `OrderWeight`.
std::vector<HSJBShownTask> shownList(const std::vector<pkt::TianLongXianBaoDailyTask>& tasks);
// The keys of each previous task that the new list shows paid (claimed, or its chain moved on).
std::vector<std::int64_t> paidKeys(const std::vector<HSJBShownTask>& before,
                                   const std::vector<HSJBShownTask>& after);
std::string progress(std::int64_t done, std::int64_t target);
}  // namespace HSJBKeyRules

class HSJBGetKeyUI : public GameUI {
  public:
    static constexpr const char* kLayout = "activity_HSJBdayTaskDialog";

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void reloadData(const std::optional<std::vector<pkt::TianLongXianBaoDailyTask>>& tasks);
    void initData(const std::optional<std::vector<pkt::TianLongXianBaoDailyTask>>& tasks);
    void updateCellData(engine::Node& cell, const HSJBShownTask& task);

    const std::vector<HSJBShownTask>& shown() const { return shown_; }
    engine::ui::ListView* list() const { return widgets_->list; }

  protected:
    void build() override;
    void teardown() override;

  private:
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> content;
    };

    std::vector<HSJBShownTask> shown_;
    std::optional<Widgets> widgets_;
    engine::Node::Ptr cell_;
};
