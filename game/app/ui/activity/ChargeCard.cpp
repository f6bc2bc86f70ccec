/*
 * Builds one page per gift from a single model page and keeps the claim button in step with the
 * page shown. The online seconds and the claimed flags live in `ChargeCardDataPool`; the window
 * itself holds the page, the gift being claimed and the claim block. Each second the pool counts
 * arrives as an event and repaints the countdowns. A claim runs from `pressClaim` through
 * `send_CS_OnlineRewardGet` to the pool's reply handler, which answers with a success or a failure
 * event, and either one lifts the block.
 */
#include "app/ui/activity/ChargeCard.h"

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityEvents.h"
#include "app/ui/activity/SignInTables.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <algorithm>

HG_REGISTER_WINDOW(ChargeCard);

namespace {

constexpr const char* kTooEarly = "在线时长不足,无法领取";

ChargeCardDataPool& cardPool() {
    return ChargeCardDataPool::get();
}

}  // namespace

// The exact second counts: a gift of 300 seconds is reached at 300, not at 299. A gift without a
// table row needs 0 seconds and so counts as reached.
bool ChargeCard::reached(int gift, std::int64_t onlineSeconds) {
    return ChargeCardDataPool::giftSeconds(gift) <= onlineSeconds;
}

// The difference is cut off at zero, as the online time runs on past the earlier gifts: 600 needed
// and 640 online gives -40, shown as 0.
std::string ChargeCard::countdownOf(int gift, std::int64_t onlineSeconds) {
    return GlobalFun::formatTime(
        std::max<std::int64_t>(0, ChargeCardDataPool::giftSeconds(gift) - onlineSeconds));
}

void ChargeCard::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.onClickRef("//Panel_content",
                                     [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); }),
        .pages = binder.ref<engine::ui::PageView>("//PageView_gift"),
        .claimButton = binder.onClickRef("//Button_get", [this] { pressClaim(); }),
        .claimImage = binder.ref<engine::Node>("//Button_get//Image_get"),
        .claimedImage = binder.ref<engine::Node>("//Image_geted"),
        .countdowns = refsOf<engine::ui::Text, kGifts>([&binder](std::size_t k) -> engine::ui::Text& {
            // The array counts from 0 and the layout's names from 1, so k = 0 binds `Text_time1`.
            return binder.ref<engine::ui::Text>("//Button_get//Text_time" + std::to_string(k + 1));
        }),
    };
    auto* model = binder.need<engine::Node>("//Panel_page");
    const auto gifts = SignInTables::onlineGifts();
    if (model != nullptr) {
        // This pointer keeps the model alive once it has left its parent; the pages are cloned
        // from it below.
        engine::Node::Ptr kept = model->sharedPtr();
        model->removeFromParent(false);
        for (int gift = 1; gift <= kGifts; ++gift) {
            engine::Node::Ptr page = kept->clone();
            page->setVisible(true);
            page->setName("Panel_page" + std::to_string(gift));
            widgets_->pages->addPage(page);
            WidgetBinder pageBinder(*this, *page, std::string(kLayout) + " page");
            // With fewer table rows than pages the remaining pages are still added, without a
            // reward and with a needed time of 0.
            const gamedata::OnlineGiftRow* row = static_cast<std::size_t>(gift) <= gifts.size()
                                                     ? gifts[static_cast<std::size_t>(gift - 1)]
                                                     : nullptr;
            // The page paints the first reward of the row; the pop-up in `onClaimed` lists them
            // all.
            if (row != nullptr && !row->reward.empty()) {
                const gamedata::RewardRecord& reward = row->reward.front();
                DialogParts::paintReward({pageBinder.need<engine::ui::ImageView>("//Image_iconbg"),
                                          pageBinder.need<engine::ui::ImageView>("//Image_icon"),
                                          pageBinder.need<engine::ui::ImageView>("//Image_color")},
                                         pageBinder.maybe<engine::ui::Text>("//Text_num"), reward.enctype,
                                         reward.id, static_cast<double>(reward.num), false);
            }
            DialogParts::setText(
                pageBinder.need<engine::ui::Text>("//Text_tip"),
                "累计在线" + GlobalFun::formatTime(ChargeCardDataPool::giftSeconds(gift)) + "可领取");
        }
        // Follows a swipe as well as a turn by button. The view counts pages from 0, the window
        // from 1, so view index 2 becomes page 3.
        widgets_->pages->addEventListener([this](engine::ui::PageView* view, engine::ui::PageViewEventType) {
            page_ = static_cast<int>(view->getCurrentPageIndex()) + 1;
            refreshButton();
        });
    }
    binder.onClick("//Button_left", [this] { turnTo(page_ - 1); });
    binder.onClick("//Button_right", [this] { turnTo(page_ + 1); });
    GlobalFun::clickContinueAni(binder.need<engine::Node>("//Text_continue"));
    registEvent(EVT::ONLINEGIFT_CHANGEBTN, EventHandler([this](const EventArgs&) { updateCountdowns(); }),
                this);
    registEvent(EVT::ONLINEGIFT_CHARGEBACK, EventHandler([this](const EventArgs&) { onClaimed(); }), this);
    registEvent(EVT::ONLINEGIFT_CHARGEFAIL, EventHandler([this](const EventArgs&) {
                    claiming_ = false;
                    refreshButton();
                }),
                this);
    // These must be set before `updateCountdowns`, which ends in `refreshButton` and reads `page_`
    // there.
    page_ = 1;
    selected_ = 1;
    claiming_ = false;
    updateCountdowns();
}

void ChargeCard::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

// A page outside 1 to `kGifts` is ignored, so the left button on page 1 asks for page 0 and
// nothing moves; the pages do not wrap around.
void ChargeCard::turnTo(int page) {
    if (page < 1 || page > kGifts) {
        return;
    }
    page_ = page;
    widgets_->pages->scrollToPage(page - 1);
    refreshButton();
}

// Writes the text of every countdown, hidden ones included, so that a page turn needs no new text
// and can go straight to `refreshButton`.
void ChargeCard::updateCountdowns() {
    const std::int64_t online = cardPool().getOnlineTime();
    for (int gift = 1; gift <= kGifts; ++gift) {
        DialogParts::setText(widgets_->countdowns[static_cast<std::size_t>(gift - 1)],
                             countdownOf(gift, online));
    }
    refreshButton();
}

// Chooses one of three looks for the current page. Claimed: the button gives way to the claimed
// picture. Unclaimed and reached: the button with the claim picture. Unclaimed and not reached:
// the button with this gift's countdown, the others hidden. Call it after any change of page,
// online time or claimed flag.
void ChargeCard::refreshButton() {
    const bool claimed = cardPool().getDataList(page_);
    DialogParts::setVisible(widgets_->claimButton, !claimed);
    DialogParts::setVisible(widgets_->claimedImage, claimed);
    const bool ready = reached(page_, cardPool().getOnlineTime());
    DialogParts::setVisible(widgets_->claimImage, !claimed && ready);
    for (int gift = 1; gift <= kGifts; ++gift) {
        DialogParts::setVisible(widgets_->countdowns[static_cast<std::size_t>(gift - 1)],
                                gift == page_ && !claimed && !ready);
    }
}

void ChargeCard::pressClaim() {
    if (claiming_) {
        return;
    }
    if (!reached(page_, cardPool().getOnlineTime())) {
        showUI(eUI::UI_CommonUIMsgBox, CommonUIMsBox::Args{.text = kTooEarly});
        return;
    }
    // The gift is noted apart from the page because the player can turn pages while the reply is
    // on its way. The block stays until a success or failure event, so a second press sends
    // nothing.
    selected_ = page_;
    claiming_ = true;
    send_CS_OnlineRewardGet(static_cast<std::uint32_t>(page_));
}

// The event names no gift, so `selected_` tells which one was claimed. Without a claim pending in
// this window the event is ignored.
void ChargeCard::onClaimed() {
    if (!claiming_) {
        return;
    }
    std::vector<RewardEntry> rewards;
    const auto gifts = SignInTables::onlineGifts();
    // If the table has no row for the gift, the pop-up opens with an empty list.
    if (static_cast<std::size_t>(selected_) <= gifts.size()) {
        for (const gamedata::RewardRecord& reward : gifts[static_cast<std::size_t>(selected_ - 1)]->reward) {
            rewards.push_back(CommonAwardTips::make(static_cast<int>(reward.enctype),
                                                    static_cast<int>(reward.id), reward.num));
        }
    }
    showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
    // The pool's reply handler does not mark the gift itself, so it happens here, and before
    // `refreshButton`, which would otherwise show the claim button again.
    cardPool().setDataList(selected_);
    claiming_ = false;
    refreshButton();
}
