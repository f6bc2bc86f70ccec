#pragma once

#include "app/public/ShenHePacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <optional>
#include <vector>

// The card bag `ShenHeBagUI` (`UI_SHENHE_BAGUI`): every held card with its count, its charts and the count
// suggested for decomposing; single and batch decompose into soul crystals.
class ShenHeBagUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shenhe_BagLayer.csb";
    static constexpr int kEmptyPage = 10;

    struct Row {
        std::int64_t id = 0;
        std::int64_t count = 0;
        std::int64_t color = 0;
        std::int64_t suggested = 0;
        std::int64_t money = 0;
    };
    // Higher quality first, then the higher suggested count, then the lower card id.
    static void sortRows(std::vector<Row>& rows);
    // "是否分量批解掉所有建议分解的神核？\n本次批量分解可获得魂晶：%d" over the batch.
    static std::string batchText(const std::vector<Row>& rows);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;

    const std::vector<Row>& rows() const { return rows_; }
    const std::vector<pkt::shenHeItem>& batch() const { return batch_; }
    void askBatch();

  private:
    void build() override;
    void teardown() override;
    void redraw();
    // A stack's row, made, bound and drawn; null when the template makes none.
    engine::ui::Widget* makeRow(const Row& row);

    std::vector<Row> rows_;
    std::vector<pkt::shenHeItem> batch_;
    struct Widgets {
        WidgetRef<engine::Node> top;
        WidgetRef<engine::Node> list;
        WidgetRef<engine::Node> rowTemplate;
        WidgetRef<engine::Node> batch;
        WidgetRef<engine::ui::Text> hunjing;
    };
    std::optional<Widgets> w_;
};
