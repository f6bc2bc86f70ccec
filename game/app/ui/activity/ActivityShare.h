#pragma once

// The share page (`ActivityShare`, "分享"): a row of `fenxiang` the server reports reached can be shared over
// WeChat; the server hands out a share code for the row, the client shares the row's text and, when the
// share reports success, claims the reward with that code. The server's lists are kept for the run.

#include "app/public/ActivityPagePacket.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ShareRow {
    std::uint32_t defineid = 0;
    std::string name;
    std::string info;
    std::string share;
    std::string sharelink;
    std::vector<RewardEntry> reward;
};

namespace ActivityShareRules {
// The rows of `fenxiang` by `defineid`.
std::vector<ShareRow> rows();
// Not rewarded before rewarded, shareable before the rest, then by `defineid`.
void sortRows(std::vector<ShareRow>& rows, const std::optional<pkt::SC_FenXiangData>& state);
}  // namespace ActivityShareRules

const std::optional<pkt::SC_FenXiangData>& shareState();
bool isHadShare(std::uint32_t defineid);
bool isCanShare(std::uint32_t defineid);
void regActivityShare();
void checkShowActivityShare();
// The share list, a share of a row, and the claim of the shared row with the code the share brought.
void sendShareDataAsk();
void sendShareStart(std::uint32_t defineid);
void sendShareClaim(std::uint32_t defineid, const std::string& code);

class ActivityShare : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "activity_ActivityShareLayer";
    static constexpr const char* kDetailLayout = "activity_ActivityShareDetailLayer";
    static constexpr const char* kItemLayout = "activity_ActivityShareItem";

    void build();
    void onExit() override;
    static bool checkShowRedPoint();
    void getShareInfo();
    void startShare(std::uint32_t defineid);
    void getReward();
    void updateUI();
    void sortList() { ActivityShareRules::sortRows(list_, shareState()); }
    void openDetail(std::uint32_t defineid);
    void shareCodeArrived(const std::string& code);
    void shareResult(int result);
    // The next share state: after a claim, the success reward when the row is now rewarded.
    void stateArrived();

    std::uint32_t selected() const { return selected_; }
    bool sharing() const { return sharing_; }
    const std::vector<ShareRow>& displayList() const { return list_; }
    engine::Node* detail() const { return widgets_ ? widgets_->detail.get() : nullptr; }
    engine::ui::ListView* listView() const { return widgets_ ? widgets_->listView.get() : nullptr; }
    engine::ui::Button* weixinButton() const { return widgets_ ? widgets_->weixin.get() : nullptr; }

  private:
    // The list is the page's; the detail is the layout loaded over it, bound with it.
    struct Widgets {
        WidgetRef<engine::ui::ListView> listView;
        WidgetRef<engine::Node> detail;
        WidgetRef<engine::ui::Text> detailTitle;
        WidgetRef<engine::ui::Text> detailContent;
        WidgetRef<engine::ui::Text> detailNum;
        WidgetRef<engine::ui::Button> weixin;
    };
    std::optional<Widgets> widgets_;
    const ShareRow* rowOf(std::uint32_t defineid) const;

    std::vector<ShareRow> list_;
    std::uint32_t selected_ = 0;
    std::string code_;
    bool sharing_ = false;
    engine::Node::Ptr itemModel_;
};

namespace ActivitySharePage {
ActivityShare* instance();
}  // namespace ActivitySharePage
