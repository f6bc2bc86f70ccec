#pragma once

#include "app/public/InventoryPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/treasure/TreasureEvents.h"

#include "engine/ui/ListView.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The five-times snatch's results (`UI_TREASURESAODANG`): one row every kRowSeconds until a refused fight,
// whose tip ends the list. Finishing after a capture replaces the opponents list by the composition window.
class TreasureSaoDangUI : public GameUI {
  public:
    static constexpr const char* kLayout = "treasure_TreasureSaoDangLayer";
    static constexpr double kFirstRowSeconds = 0.1;
    static constexpr double kRowSeconds = 0.4;
    static constexpr std::int64_t kTextNumber = 110230;
    static constexpr std::int64_t kTextCardCount = 110229;
    static constexpr std::int64_t kTextMaxLevel = 110241;

    // The tip of a refused fight of the list; empty for a code without one.
    static std::string_view refusal(std::uint32_t errorcode);

    void init(const UIArgs& args) override;
    void onHide() override;

    std::size_t rowCount() const { return w_->list->getItems().size(); }
    bool isSuccess() const { return isSuccess_; }
    void finish();

  private:
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::Widget> finish;
    };

    void build() override;
    void onResults(const evt::UPDATE_TREASURESAODANG& results);
    void rowStep(std::size_t index);
    void addRow(std::size_t index, const pkt::S2C_FabaoMulctPkResult& result);

    std::optional<Widgets> w_;
    engine::Node::Ptr rowTemplate_;
    std::vector<pkt::S2C_FabaoMulctPkResult> dataList_;
    bool isSuccess_ = false;
};
