#pragma once

// The mining investment page `ActivityKuangshi`: the short and the long projects in two lists of three cells,
// the map whose five-segment line follows the selected running stage step by step, and the start/stop
// button. The state and its messages are ActivityKuangshiMsg; the goods offer is ActivityKuangshiBuyUI.

#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/activity/ActivityKuangshiMsg.h"

#include "engine/base/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace KuangshiRules {

inline constexpr int kMaxSteps = 5;
double stepLength(std::uint8_t type);
// Where the steps count from: the start itself for a short stage; for a long one 12:00 (server zone) of the
// start's day when it started at or after noon, else of the day before.
std::int64_t baseTime(std::uint8_t type, std::int64_t investTime);
int stepOf(double elapsed, double length);
// How far the growing segment of `step` is, 0 to 1.
double segmentFraction(std::uint8_t type, int step, double elapsed, std::int64_t investTime);
// The rate at step k (1 at step 0 or less) and whether it rose or held against the step before.
double rateAt(const std::vector<double>& rates, int step);
bool rose(const std::vector<double>& rates, int step);

struct PriceRow {
    std::int64_t Rangemine = 0;
    std::int64_t Rangemax = 0;
    std::int64_t CostPrice = 0;
    double Rebate = 0;
};
std::vector<PriceRow> priceRows();
const PriceRow* priceFor(const std::vector<PriceRow>& rows, std::int64_t price);

}  // namespace KuangshiRules

class ActivityKuangshi : public engine::ui::Layout, public KuangshiPagePort {
  public:
    static constexpr const char* kLayout = "activity_ActivityKuangshi";

    ~ActivityKuangshi() override;
    void build();
    void onHide();

    // KuangshiPagePort
    void updateUI() override;
    void chargeSuccess(std::uint8_t type, std::uint32_t id) override;
    void startInvestAction(std::uint8_t type, std::uint32_t id) override;
    void investEndShowGetUnbindReward(std::uint8_t type, std::uint32_t id) override;
    void showGetReward(std::optional<InvestKey> project, std::uint32_t goodId, std::uint32_t goodType,
                       std::uint32_t goodNum, std::uint32_t price) override;
    void investEndChangeNext(std::uint8_t type, std::uint32_t id) override;
    void investEndRefused() override;

    void updateInvestPanel(std::uint8_t type, std::uint32_t id);
    void projectClick(std::uint8_t type, std::uint32_t id);
    void pressButton();

    const std::optional<InvestKey>& selected() const { return selInvest_; }
    int jinduStep() const { return jinduStep_; }
    bool clicksBlocked() const { return IsClickShouShou_; }
    bool lineRunning() const { return lineUpdate_ != 0; }
    engine::ui::Button* button() const { return widgets_ ? widgets_->button.get() : nullptr; }
    engine::ui::Text* incomeLabel() const { return widgets_ ? widgets_->income.get() : nullptr; }
    engine::ui::Text* bubbleText() const { return widgets_ ? widgets_->tipsText.get() : nullptr; }
    engine::Node* segment(int index) const { return segments_.at(static_cast<std::size_t>(index)).line; }
    // The cell of a project in its list; null before the lists are drawn.
    engine::Node* cell(std::uint8_t type, std::uint32_t id) const;

  private:
    struct Widgets {
        WidgetRef<engine::Node> tips;
        WidgetRef<engine::ui::Text> tipsText;
        WidgetRef<engine::ui::Text> income;
        WidgetRef<engine::Node> map;
        WidgetRef<engine::ui::ListView> shortList;
        WidgetRef<engine::ui::ListView> longList;
        WidgetRef<engine::ui::Button> button;
    };
    std::optional<Widgets> widgets_;
    struct Segment {
        WidgetRef<engine::Node> line;
        WidgetRef<engine::Node> head;
        WidgetRef<engine::ui::ImageView> mark;
    };
    struct Cell {
        engine::Node::Ptr node;
        WidgetRef<engine::ui::Text> title;
        WidgetRef<engine::Node> coupon;
        WidgetRef<engine::ui::Text> price;
        WidgetRef<engine::Node> soldOut;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::Node> investing;
        WidgetRef<engine::Node> selected;
    };

    static Cell bindCell(const engine::Node::Ptr& node);
    void drawCell(const Cell& cell, std::uint8_t type, std::uint32_t id);
    void rebuildLists();
    void resetMap(std::optional<InvestOperationType> state);
    void buttonLook(std::optional<InvestOperationType> state);
    void drawPath();
    void stopLine();
    void lineFrame(double seconds);
    void updateDialogText();
    void highlight(std::uint8_t type, std::uint32_t id);

    std::optional<InvestKey> selInvest_;
    int jinduStep_ = -1;
    bool IsClickShouShou_ = false;
    bool WillEndUnupdate_ = false;
    double elapsed_ = 0;
    engine::Scheduler::Handle lineUpdate_ = 0;
    // The line's five segments in order; bound in build.
    std::vector<Segment> segments_;
    std::array<engine::Vec2, 5> points_{};
    std::array<float, 5> anchorsX_{};
    engine::Node::Ptr model_;
    // Both lists' cells by project, made anew with the lists.
    std::map<InvestKey, Cell> cells_;
    std::vector<std::vector<std::string>> lines_;
};

namespace ActivityKuangshiPage {
ActivityKuangshi* instance();
}  // namespace ActivityKuangshiPage
