/*
 * Runs the rating page from the server's record, whose `Get` decides everything: 0 leads to the
 * store page, 1 to the claim, and a higher value shows the reward as claimed. A new record
 * registers or removes the page, updates the red point and redraws the open page. A press opens
 * the store, and `commentCallBack` reports the visit if it lasted long enough. A claim marks the
 * page as collecting, and the next record then opens the reward pop-up. The record and the flags
 * are kept outside the page object, so they outlast it.
 */
#include "app/ui/activity/Comment.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/ActivityPagePacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/common/shop/DialogParts.h"
#include "config/Config.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <exception>
#include <string>

namespace {

// Empty means that no record has been accepted since the last reset; the readers below then take
// `Get` as 0, except the red point, which stays off.
std::optional<pkt::S2C_FiveStarRate>& rateRecord() {
    static std::optional<pkt::S2C_FiveStarRate> record;
    return record;
}

bool& rateSwitchedOn() {
    static bool on = false;
    return on;
}

bool& rateRegistered() {
    static bool registered = false;
    return registered;
}

bool& rateTipDone() {
    static bool done = false;
    return done;
}

double& rateStoreOpenedAt() {
    static double at = 0;
    return at;
}

// The callback clears the flags for registration and red point together. As long as
// `rateRegistered` stays true, a new record neither registers the page again nor removes it.
ActivityPageSlot<Comment>& commentSlot() {
    static ActivityPageSlot<Comment> pages([] {
        rateRegistered() = false;
        rateTipDone() = false;
    });
    return pages;
}

void S2C_FiveStarRate_func(const pkt::S2C_FiveStarRate& msg) {
    const Config& config = Config::get();
    // A record is dropped here before it is stored, so the previous one stays in force. It passes
    // with the page switched on, `IOSTISHEN` and `IOS_JAILBREAK` off, and iOS or desktop as the
    // platform.
    if (!rateSwitchedOn() || config.IOSTISHEN || !(isIos(config.platform) || isDesktop(config.platform)) ||
        config.IOS_JAILBREAK) {
        return;
    }
    // Decides about the list entry while the page is not registered. `Get` 0 or 1 adds it and 2
    // takes it out. If the claim comes later, the registered page stays in the list and shows its
    // claimed picture.
    if (!rateRegistered()) {
        if (msg.Get <= 1) {
            g_regActivityPage(
                ActivityType::Comment, [] { return commentSlot().create(); }, toInt(ActivityType::Comment),
                "评论送礼", {}, true);
            rateRegistered() = true;
        } else {
            ActivityDataPool::get().delActivityToList(toInt(ActivityType::Comment));
            EventManager::sendEvent(evt::REMOVE_ACTIVITY_FROM_LIST{toInt(ActivityType::Comment)});
        }
    }
    // Stored before the calls below, since the red point and the page read the stored record and
    // not the message.
    rateRecord() = msg;
    Comment_checkShowRedPoint();
    if (Comment* page = CommentPage::instance()) {
        page->updateUI();
        // The record that arrives after a claim opens the pop-up; `showRewardLayer` clears the
        // mark, so later records do not open it again.
        if (page->getIsCollecting()) {
            page->showRewardLayer();
        }
    }
}

}  // namespace

void setCommentSwitchedOn(bool on) {
    rateSwitchedOn() = on;
}

const std::optional<pkt::S2C_FiveStarRate>& commentRecord() {
    return rateRecord();
}

// The tip is on for a record with `Get` 0 or 1, that is while there is something to rate or claim,
// and off for 2 or without a record.
bool Comment_checkShowRedPoint() {
    const bool tip = rateRecord() && rateRecord()->Get != 2;
    ActivityPages::applyTip(rateTipDone(), ActivityType::Comment, tip);
    return tip;
}

void commentCallBack(int result) {
    // A quick return from the store page rated nothing; the server counts the visit on its own side.
    if (result == 1 && engine::Clock::now() - rateStoreOpenedAt() >= CommentRules::kStoreSeconds) {
        sendCommentDoEvent();
    }
}

void sendCommentGetReward() {
    if (Comment* page = CommentPage::instance()) {
        // Marked before the request goes out, so that the answering record finds the mark. Without
        // an open page the claim is still sent, but nothing is marked.
        page->setIsCollecting(true);
    }
    sendCommentRewardClaim();
}

namespace CommentRules {

// Reads rows 1 to 4 and always returns a list, perhaps a short one. If the table cannot be read
// the list is empty. A missing row is logged and left out, and the later ones move up: without row
// 2, row 3 stands second.
std::vector<RewardEntry> rewards() {
    std::vector<RewardEntry> list;
    const gamedata::ConfigTable* table = nullptr;
    try {
        table = gamedata::GameDataLoader::get().getTable("FiveStarRate");
    } catch (const std::exception& error) {
        engine::log::error("rating page: the table FiveStarRate cannot be read: {}", error.what());
    }
    for (std::int64_t key = 1; table != nullptr && key <= 4; ++key) {
        const gamedata::Json* row = table->row(key);
        if (row == nullptr || !row->is_object()) {
            engine::log::error("rating page: FiveStarRate has no row {}", key);
            continue;
        }
        // A field that is absent or not a number reads as 0 instead of throwing.
        const auto number = [row](const char* name) {
            const auto found = row->find(name);
            return found != row->end() && found->is_number() ? found->get<std::int64_t>() : 0;
        };
        list.push_back(CommonAwardTips::make(static_cast<int>(number("enctype")),
                                             static_cast<int>(number("id")), number("num")));
    }
    return list;
}

}  // namespace CommentRules

namespace CommentPage {
Comment* instance() {
    return commentSlot().instance().get();
}
}  // namespace CommentPage

void Comment::build() {
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    const std::vector<RewardEntry> rewards = CommentRules::rewards();
    for (std::size_t i = 0; i < 4; ++i) {
        auto* panel = binder.need<engine::Node>("//Panel_reward" + std::to_string(i + 1));
        // Clears what the layout placed in the panel; a panel beyond the end of the list stays
        // empty.
        panel->removeAllChildren();
        if (i < rewards.size()) {
            panel->addChild(DialogParts::rewardHead(rewards[i].type, rewards[i].defineid,
                                                    static_cast<double>(rewards[i].count)));
        }
    }
    widgets_ = Widgets{
        .button = binder.ref<engine::ui::Button>("//Button_comment"),
        .label = binder.ref<engine::ui::ImageView>("//Image_label"),
        .claimed = binder.ref<engine::Node>("//Image_claimed"),
    };
    widgets_->button->addClickEventListener([this](engine::ui::Widget*) { press(); });
    // Needs `widgets_` to be filled, as it uses the references without a check.
    updateUI();
    // Sent when the stored record has `Jump` at 0; without a record nothing is sent.
    if (rateRecord() && rateRecord()->Jump == 0) {
        sendCommentDoJump();
    }
}

// The button shows up to `Get` 1 and the claimed picture above that, never both. Above 1 the label
// keeps its old texture, as the button is hidden.
void Comment::updateUI() {
    const int get = rateRecord() ? rateRecord()->Get : 0;
    widgets_->button->setVisible(get <= 1);
    widgets_->claimed->setVisible(get > 1);
    if (get == 0) {
        widgets_->label->loadTexture("activity/pinglu.png");
    } else if (get == 1) {
        widgets_->label->loadTexture("legion/lingqu.png");
    }
}

void Comment::press() {
    const auto& record = rateRecord();
    const int get = record ? record->Get : 0;
    if (get == 0) {
        // Noted before the store opens, because `commentCallBack` measures the visit from this
        // moment.
        rateStoreOpenedAt() = engine::Clock::now();
        SdkMgr::openStoreInApp(commentCallBack);
    } else if (get == 1) {
        sendCommentGetReward();
    }
}

void Comment::showRewardLayer() {
    openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = CommentRules::rewards()});
    collecting_ = false;
}

namespace {

void loadComment() {
    commentSlot().listen();
    ScriptPacketManager::RegistScriptPacket(S2C_FiveStarRate_func);
    // Drops the record and the visit's start but leaves the switch as it is; the pool's reset
    // below turns the switch off too and drops the page.
    MainSceneExit::keepForReconnect("Comment", [] {
        rateRecord().reset();
        rateStoreOpenedAt() = 0;
    });
}

}  // namespace

HG_REGISTER_POOL("Comment", [] {
    rateRecord().reset();
    rateSwitchedOn() = false;
    rateStoreOpenedAt() = 0;
    commentSlot().drop();
});
HG_REGISTER_MODULE("app/ui/activity/Comment", loadComment);
