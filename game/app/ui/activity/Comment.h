#pragma once

#include "app/public/ActivityPagePacket.h"
#include "app/ui/GameUI/WidgetRef.h"

// The rating reward page (`Comment`, "评论送礼"): rate the game on its store page, come back after at least
// ten seconds and the server counts the rating; then claim the four rewards of `FiveStarRate`. The page is
// switched off as shipped: `setCommentSwitchedOn` lets its record through. The server checks the visit.

#include "app/ui/MsgBoxMgr/CommonAwardTips.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

#include <optional>
#include <vector>

void setCommentSwitchedOn(bool on);
const std::optional<pkt::S2C_FiveStarRate>& commentRecord();
bool Comment_checkShowRedPoint();
void commentCallBack(int result);
void sendCommentDoJump();
void sendCommentDoEvent();
// Marks the page as collecting, then claims the reward.
void sendCommentGetReward();
// The claim alone.
void sendCommentRewardClaim();

namespace CommentRules {
inline constexpr double kStoreSeconds = 10;
std::vector<RewardEntry> rewards();
}  // namespace CommentRules

class Comment : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "activity_ActivityCommentLayer";

    void build();
    void updateUI();
    // The button's release: the store page before rating, the claim after.
    void press();
    void showRewardLayer();
    void setIsCollecting(bool collecting) { collecting_ = collecting; }
    bool getIsCollecting() const { return collecting_; }
    engine::ui::Button* button() const { return widgets_ ? widgets_->button.get() : nullptr; }
    engine::ui::ImageView* buttonLabel() const { return widgets_ ? widgets_->label.get() : nullptr; }
    engine::Node* claimedImage() const { return widgets_ ? widgets_->claimed.get() : nullptr; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Button> button;
        WidgetRef<engine::ui::ImageView> label;
        WidgetRef<engine::Node> claimed;
    };
    std::optional<Widgets> widgets_;
    bool collecting_ = false;
};

namespace CommentPage {
Comment* instance();
}  // namespace CommentPage
