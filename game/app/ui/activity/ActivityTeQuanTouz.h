#pragma once

// The privilege investment (`TeQuanTouZi`): two tiers, VIP5 for 300 coupons and VIP8 for 680, each activated
// once and then paying a reward list on each of seven days. The page `ActivityTequanTouzi` shows one tier's
// days; the dialog `ActivityTequanJihuo` (UI_ActivityTequanJihuo) activates a tier. The server's state lives
// in the module for the run.

#include "app/public/PrivilegeInvestPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TeQuanDay {
    std::int64_t day = 0;
    std::vector<RewardEntry> v5;
    std::vector<RewardEntry> v8;
};

struct TeQuanDayState {
    bool claimed = false;
    bool active = false;
    bool claimable = false;
    bool operator==(const TeQuanDayState&) const = default;
};

struct TeQuanMarks {
    bool mark5 = false;
    bool mark8 = false;
    bool activation = false;
    bool operator==(const TeQuanMarks&) const = default;
};

// What the activation dialog offers at a VIP level.
struct TeQuanOffer {
    bool show5 = false;
    bool show8 = false;
    int chosen = 5;
    bool operator==(const TeQuanOffer&) const = default;
};

namespace TeQuanRules {
inline constexpr int kVip1 = 5;
inline constexpr int kVip2 = 8;
inline constexpr std::int64_t kKeyItem = 40125;
inline constexpr std::int64_t kTextVipLow = 160016;
inline constexpr std::int64_t kTextNothingLeft = 160017;
inline constexpr std::int64_t kTextCoupons = 160020;

std::int64_t cost(int vip);
std::vector<TeQuanDay> days();
TeQuanDayState dayState(const pkt::SC_NewPrivilegeInvestmentMainRet& data, int vip, std::int64_t day);
// Doubled while the tier's state is 1 to 7, or not activated within the first seven open days.
bool doubled(const pkt::SC_NewPrivilegeInvestmentMainRet& data, int vip);
TeQuanMarks marks(const pkt::SC_NewPrivilegeInvestmentMainRet& data, std::int64_t vipLevel,
                  std::int64_t keys);
// The refusal text of the activation button, or nothing when the dialog opens.
std::optional<std::int64_t> activationRefusal(const pkt::SC_NewPrivilegeInvestmentMainRet& data,
                                              std::int64_t vipLevel);
TeQuanOffer offer(const pkt::SC_NewPrivilegeInvestmentMainRet& data, std::int64_t vipLevel);
std::string question(int vip);
std::string tierLabel(int vip);
}  // namespace TeQuanRules

struct TeQuanData {
    static TeQuanData& get();
    // The last main reply with openflag 1.
    std::optional<pkt::SC_NewPrivilegeInvestmentMainRet> main;
    void reset() { *this = TeQuanData{}; }
};

void ActivityTeQuanRedPoint();

class ActivityTequanTouzi : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "activity_ActivityTequanTouzLy";

    void build();
    void updateInformation();
    void selectTab(int tab);
    void refreshRedPoint(bool mark5, bool mark8, bool activation);
    void activate();

    int shownVip() const { return vip_; }
    engine::ui::ListView* list() const { return widgets_->list; }

  private:
    // A VIP tab with its two captions and its red point.
    struct Tab {
        WidgetRef<engine::ui::CheckBox> box;
        WidgetRef<engine::ui::Text> check;
        WidgetRef<engine::ui::Text> uncheck;
        WidgetRef<engine::Node> tips;
    };
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> activationMark;
        Tab tab5;
        Tab tab8;
    };

    static Tab bindTab(WidgetBinder& binder, const std::string& name, std::function<void()> tap);

    void fillCell(engine::Node& cell, const TeQuanDay& day);

    std::vector<TeQuanDay> days_;
    int vip_ = TeQuanRules::kVip1;
    std::int64_t vipLevel_ = 0;
    std::optional<Widgets> widgets_;
    engine::Node::Ptr cell_;
    engine::Node::Ptr item_;
};

namespace ActivityTequanTouziPage {
ActivityTequanTouzi* instance();
}  // namespace ActivityTequanTouziPage

class ActivityTequanJihuo : public GameUI {
  public:
    static constexpr const char* kLayout = "Activity_tequanTipLayer";

    struct Args {
        pkt::SC_NewPrivilegeInvestmentMainRet data;
    };

    void init(const UIArgs& args) override;
    void choose(int vip);
    void confirm();
    int selectedVip() const { return selected_; }
    const TeQuanOffer& offered() const { return offer_; }
    std::string questionText() const { return widgets_->question->getString(); }

  protected:
    void build() override;

  private:
    struct Widgets {
        WidgetRef<engine::ui::Text> question;
        WidgetRef<engine::ui::CheckBox> check5;
        WidgetRef<engine::ui::CheckBox> check8;
    };

    Args args_;
    TeQuanOffer offer_;
    int selected_ = TeQuanRules::kVip1;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_ActivityTequanJihuo, ActivityTequanJihuo::Args);
