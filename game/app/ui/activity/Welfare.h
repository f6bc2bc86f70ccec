#pragma once

#include "app/public/WelfarePacket.h"
#include "app/ui/GameUI/WidgetRef.h"

// The weekly welfare page (`Welfare`, "每周福利"): the week's task chains (login, single recharge) and the
// discounted purchases that the server sends, the claims and purchases, the page's tip and the countdown to
// the week's end. The server owns every counter; the client shows them and patches the records from replies.

#include "engine/base/Scheduler.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The server's `Type` numbers; they also order records of different kinds on the task tab.
enum class WeekBenefitsType : std::uint32_t { Login = 1, SingleCharge = 2 };

namespace WelfareRules {

// Count × bonus, rounded to two decimals and then up: 10 at 0.25 → 3, 10 at 0.3 → 3.
std::int64_t bonusAmount(std::uint32_t count, float bonus);
// Count × the tier's factor rounded the same way (100 at 0.8 → 80); the plain count for a factor of 0.
std::int64_t discountedPrice(std::uint32_t count, float factor);
// The last tier whose `LimitCount` is at most `factor`; null when none is reached.
const pkt::WeekBenefitsDisCount* currentTier(const pkt::WeekBenefitsItem& item, std::uint32_t factor);
// The first tier above `factor`; null when all are reached.
const pkt::WeekBenefitsDisCount* nextTier(const pkt::WeekBenefitsItem& item, std::uint32_t factor);
// Entry `index` (from 1) of a list, 0 when missing.
std::uint32_t entry(const std::vector<std::uint32_t>& list, std::size_t index);
bool isCurrent(const pkt::WeekBenefitsItem& item);
bool isFinished(const pkt::WeekBenefitsItem& item);
std::uint32_t remaining(const pkt::WeekBenefitsItem& item);
// The badge image's number: the factor at two decimals, × 100, down (0.8 → 80).
int badgeNumber(float factor);
// "1天1时1分1秒"; every part only when above 0; "" for 0.
std::string endTimeText(std::int64_t seconds);

}  // namespace WelfareRules

// The week's state, kept across page instances for the whole run.
struct WelfareData {
    static WelfareData& get();

    std::optional<pkt::S2C_GetWeekBenefitsData> week;
    // Positions in week->List.
    std::vector<std::size_t> taskList;
    std::vector<std::size_t> shownTaskList;
    std::vector<std::size_t> discountList;
    std::int64_t leftTime = 0;
    bool accepted = false;
    bool firstTip = false;
    engine::Scheduler::Handle timer = 0;

    pkt::WeekBenefitsItem& record(std::size_t position) { return week->List[position]; }
    void reset();
};

void setWelfareInfoList();
void setInfoList1();
void sortWelfareInfoList();
// Whether some task can be claimed; reports the tip.
bool checkWelfareShowRedPoint();
void welfareStartTimer();
void welfareUpdateTime();
void sendGetWeekBenefitsData();
void sendGetWeekBenefitsReward(std::uint32_t defineId, std::uint32_t choice);
void S2C_GetWeekBenefitsData_func(const pkt::S2C_GetWeekBenefitsData& msg);
void S2C_GetWeekBenefitsReward_func(const pkt::S2C_GetWeekBenefitsReward& msg);
void S2C_UpdateWeekBenefits_func(const pkt::S2C_UpdateWeekBenefits& msg);

class Welfare : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "activity_ActivityWelfare";

    void build();
    void checkBoxEvent(int tab);
    int tab() const { return tab_; }
    void setModelInfo1(engine::Node& cell, const pkt::WeekBenefitsItem& record);
    void setScrollInfo1(engine::Node& strip, const pkt::WeekBenefitsItem& record);
    void setModelInfo2(engine::Node& cell, const pkt::WeekBenefitsItem& record);
    void setScrollInfo2(engine::Node& strip, const pkt::WeekBenefitsItem& record, float factor);
    void updateCell1(std::uint32_t defineId);
    void updateCell2(std::uint32_t defineId);
    void choiseResult(std::uint32_t index);
    void updateEndTime();
    void reloadData();

    // The claim or purchase of a row's button (the test road's and the cells' one way in).
    void claim(std::uint32_t defineId);
    void buy(std::uint32_t defineId);

    engine::ui::ListView* taskView() const { return widgets_ ? widgets_->taskView.get() : nullptr; }
    const engine::ui::Text* endTimeLabel() const { return widgets_ ? widgets_->endTime.get() : nullptr; }
    engine::ui::ListView* discountView() const { return widgets_ ? widgets_->discountView.get() : nullptr; }
    std::uint32_t choiceDefine() const { return choiceDefine_; }
    std::uint32_t choiceIndex() const { return choiceIndex_; }
    void clearChoice() { choiceIndex_ = 0; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel1;
        WidgetRef<engine::Node> panel2;
        WidgetRef<engine::ui::ListView> taskView;
        WidgetRef<engine::ui::ListView> discountView;
        WidgetRef<engine::ui::Text> endTime;
        std::array<WidgetRef<engine::ui::CheckBox>, 2> tabs;
    };
    std::optional<Widgets> widgets_;
    void fill(engine::ui::ListView* view, const std::vector<std::size_t>& list, int tab);
    void startChoice(const pkt::WeekBenefitsItem& record, bool withBonus);

    engine::Node::Ptr cell1_;
    engine::Node::Ptr cell2_;
    engine::Node::Ptr item_;
    int tab_ = 0;
    std::uint32_t choiceDefine_ = 0;
    std::uint32_t choiceIndex_ = 0;
};

namespace WelfarePage {
// The page while it exists, else null.
Welfare* instance();
}  // namespace WelfarePage
