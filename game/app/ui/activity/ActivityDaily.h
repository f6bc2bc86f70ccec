#pragma once

#include "app/public/ActivityPagePacket.h"
#include "app/ui/GameUI/WidgetRef.h"

// The daily sign-in page (`Daily`, "签到"). Page 1 is the monthly grid: the n-th sign-in pays day n of the
// `signenc` set (doubled on a VIP day for a player of that VIP level), page 2 the advanced draw, one a day
// once the player has recharged. The module also keeps the client's sign-in record and is the only reader
// of `SC_SignData` and `SC_SignUpOk`; the weekday roulette draws through the same messages and is fed the
// advanced entry from here.

#include "app/public/CommonPacketActivity.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/activity/SignInTables.h"
#include "app/ui/common/shop/DialogParts.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace SignRecord {

struct Record {
    // By kind: list position kind - 1. Replies patch the entries in place; the roulette holds the High one.
    std::vector<std::shared_ptr<pkt::SignOneData>> list;
    std::uint8_t charge = 0;
    std::uint8_t signtimes = 0;
    bool held = false;
};

const Record& get();
// The entry of the kind; null before the first record or when the server's list lacks it.
std::shared_ptr<pkt::SignOneData> entry(SignType kind);
// Today's sign-in of the kind is still open.
bool open(SignType kind);
bool secondSet();
// The `signenc` row the day pays from.
std::int64_t rowOfDay(std::int64_t day);
// The rewards a sign-in of day `day` pays the player at that VIP level.
std::vector<RewardEntry> normalRewards(std::int64_t day, std::int64_t vipLevel);
// Reports the page's tip (today's sign-in open): the first report since load or the last
// ACTIVITY_REMOVEPAGE through updateTipList, later ones through updateTipInfo.
void reportTip();
void forgetTip();
void onSignData(const pkt::SC_SignData& data);
void onSignUpOk(const pkt::SC_SignUpOk& reply);
void reset();

}  // namespace SignRecord

class ActivityDaily : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "activity_ActivityDaily.csb";
    static constexpr std::size_t kDays = 30;
    static constexpr std::size_t kSlots = 8;

    void build();
    void updateUI();
    // The sign-in button's mark and the advanced button's (always off); reports the page's tip.
    std::pair<bool, bool> checkShowRedPoint();
    void showPage1();
    void showPage2();
    void signUp(SignType kind);
    // Pressing the draw button of page 2.
    void pressDraw();
    SignType kind() const { return kind_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> page1;
        WidgetRef<engine::Node> page2;
        WidgetRef<engine::ui::ScrollView> grid;
        WidgetRef<engine::Node> dailyRed;
        WidgetRef<engine::ui::ImageView> ball;
        WidgetRef<engine::Node> light;
        WidgetRef<engine::ui::Widget> daily;
        WidgetRef<engine::ui::Button> draw;
    };
    std::optional<Widgets> widgets_;
    struct Cell {
        WidgetRef<engine::Node> root;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::ImageView> vip;
    };
    // A day of the grid; the draw slots have no shade, tick or glow.
    struct DayCell : Cell {
        WidgetRef<engine::Node> shade;
        WidgetRef<engine::Node> tick;
        engine::Node::Ptr glow;
    };
    // `path` names the reward's panel, `vip` the cell's VIP mark and `root` the cell.
    static Cell bindCell(WidgetBinder& binder, engine::Node& root, const std::string& path,
                         const std::string& vip);
    void fillGrid();
    void fillSlots();
    void drawPage1();
    void drawPage2();
    void scrollToDay(std::int64_t day);

    SignType kind_ = SignType::Normal;
    // The set the grid was filled from.
    bool filledSecondSet_ = false;
    engine::Node::Ptr cellModel_;
    std::vector<DayCell> cells_;
    std::vector<Cell> slots_;
};
