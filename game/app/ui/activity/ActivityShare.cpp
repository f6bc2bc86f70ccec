/*
 * Lists the rows of the table `fenxiang` with their share state and walks one row from tap to paid
 * reward. The last server record sits in a function-local static that both the free functions and
 * the page read, so a handler must store it before it touches the page. A tap opens the detail,
 * its button asks for a code, the code starts the native share, and a result of 0 sends the claim.
 * The claim has no handler of its own here: the next share record is read as its answer. Page
 * registration and the tip flag are statics too, cleared by the callback given to the page slot.
 */
#include "app/ui/activity/ActivityShare.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/ActivityPagePacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace {

// Empty until the first record arrives and again after a reset, so readers test it before looking
// into the lists.
std::optional<pkt::SC_FenXiangData>& shareRecord() {
    static std::optional<pkt::SC_FenXiangData> state;
    return state;
}

bool& shareRegistered() {
    static bool registered = false;
    return registered;
}

bool& shareTipDone() {
    static bool done = false;
    return done;
}

// The slot is built on the first call. Its callback clears both flags together, which lets
// regActivityShare register the page again afterwards instead of stopping at its own guard.
ActivityPageSlot<ActivityShare>& shareSlot() {
    static ActivityPageSlot<ActivityShare> pages([] {
        shareTipDone() = false;
        shareRegistered() = false;
    });
    return pages;
}

bool shareListed(const std::vector<std::uint32_t>& list, std::uint32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A missing column or a value that is not a number reads as 0, so a broken row still yields a
// ShareRow instead of throwing.
std::int64_t shareNumber(const gamedata::Json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

std::string shareText(const gamedata::Json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The record is stored first because the red point, the sort and the row states below all read it
// from there.
void RecvS2C_getShareInfo(const pkt::SC_FenXiangData& msg) {
    shareRecord() = msg;
    // Only the counts are compared. With 5 table rows and 3 rewarded ids the page is registered;
    // with 5 and 5 nothing is left to share and this step is skipped.
    if (ActivityShareRules::rows().size() != msg.alreadyget.size()) {
        regActivityShare();
    }
    ActivityShare::checkShowRedPoint();
    if (ActivityShare* page = ActivitySharePage::instance()) {
        page->sortList();
        page->stateArrived();
        page->updateUI();
    }
}

// The code is used only while the page exists; without a page it is dropped and no share starts.
void RecvS2C_startShare(const pkt::SC_FenXiang& msg) {
    if (ActivityShare* page = ActivitySharePage::instance()) {
        page->shareCodeArrived(msg.code);
    }
}

}  // namespace

namespace ActivityShareRules {

// The table is read anew on each call. A failed read is logged and gives an empty list, so callers
// see zero rows rather than an exception.
std::vector<ShareRow> rows() {
    std::vector<ShareRow> list;
    const gamedata::ConfigTable* table = nullptr;
    try {
        table = gamedata::GameDataLoader::get().getTable("fenxiang");
    } catch (const std::exception& error) {
        engine::log::error("share page: the table fenxiang cannot be read: {}", error.what());
    }
    if (table == nullptr) {
        return list;
    }
    for (const auto& [key, row] : table->rows()) {
        if (!row || !row->is_object()) {
            continue;
        }
        ShareRow one{static_cast<std::uint32_t>(shareNumber(*row, "defineid")),
                     shareText(*row, "name"),
                     shareText(*row, "info"),
                     shareText(*row, "share"),
                     shareText(*row, "sharelink"),
                     {}};
        // The reward column may be absent or hold entries that are not objects; those are passed
        // over, and the row stays in the list with whatever rewards remain.
        if (const auto reward = row->find("reward"); reward != row->end() && reward->is_array()) {
            for (const gamedata::Json& entry : *reward) {
                if (entry.is_object()) {
                    one.reward.push_back(CommonAwardTips::make(
                        static_cast<int>(shareNumber(entry, "enctype")),
                        static_cast<int>(shareNumber(entry, "id")), shareNumber(entry, "num")));
                }
            }
        }
        list.push_back(std::move(one));
    }
    return list;
}

// Without a state both tests are false for each row, so the order falls back to `defineid` alone.
// With rows 1, 2, 3, `alreadyget` {1} and `get` {3} the result is 3, 2, 1: row 3 can be shared,
// row 2 is not reached yet, row 1 is done.
void sortRows(std::vector<ShareRow>& rows, const std::optional<pkt::SC_FenXiangData>& state) {
    const auto rewarded = [&state](std::uint32_t id) { return state && shareListed(state->alreadyget, id); };
    const auto shareable = [&state](std::uint32_t id) { return state && shareListed(state->get, id); };
    std::stable_sort(rows.begin(), rows.end(), [&](const ShareRow& a, const ShareRow& b) {
        if (rewarded(a.defineid) != rewarded(b.defineid)) {
            return !rewarded(a.defineid);
        }
        if (shareable(a.defineid) != shareable(b.defineid)) {
            return shareable(a.defineid);
        }
        return a.defineid < b.defineid;
    });
}

}  // namespace ActivityShareRules

const std::optional<pkt::SC_FenXiangData>& shareState() {
    return shareRecord();
}

bool isHadShare(std::uint32_t defineid) {
    return shareRecord() && shareListed(shareRecord()->alreadyget, defineid);
}

// Looks at `get` alone, so an id can pass here and in isHadShare as well. Callers that offer a
// share test both.
bool isCanShare(std::uint32_t defineid) {
    return shareRecord() && shareListed(shareRecord()->get, defineid);
}

// Registers on iOS or desktop, and there only without IOS_JAILBREAK or IOSTISHEN. The flag makes
// repeated calls harmless, which matters because each record with unequal counts calls this again.
void regActivityShare() {
    const Config& config = Config::get();
    if (!(isIos(config.platform) || isDesktop(config.platform)) || config.IOS_JAILBREAK ||
        shareRegistered() || config.IOSTISHEN) {
        return;
    }
    g_regActivityPage(
        ActivityType::Share, [] { return shareSlot().create(); }, toInt(ActivityType::Share), "分享",
        [](std::int64_t id) {
            // The callback receives an activity id, so it asks for the list only when the id is
            // this activity's and the page has been made.
            if (id == toInt(ActivityType::Share) && ActivitySharePage::instance() != nullptr) {
                ActivitySharePage::instance()->getShareInfo();
            }
        });
    shareRegistered() = true;
}

// Having no record counts as having something to share, so the page is registered before the first
// answer.
void checkShowActivityShare() {
    const std::size_t rows = ActivityShareRules::rows().size();
    if (!shareRecord() || shareRecord()->alreadyget.size() != rows) {
        regActivityShare();
    }
}

namespace ActivitySharePage {
ActivityShare* instance() {
    return shareSlot().instance().get();
}
}  // namespace ActivitySharePage

// The tip is on while at least one id stands in `get`. It works without a page, since it needs
// only the kept record.
bool ActivityShare::checkShowRedPoint() {
    const bool tip = shareRecord() && !shareRecord()->get.empty();
    ActivityPages::applyTip(shareTipDone(), ActivityType::Share, tip);
    return tip;
}

// Binds the widgets and loads the rows but draws none: the list stays hidden until updateUI fills
// it, so template rows never show.
void ActivityShare::build() {
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    engine::ui::ListView& listView = binder.ref<engine::ui::ListView>("//ListView_list");
    listView.removeAllItems();
    listView.setVisible(false);
    engine::Node::Ptr detail = GlobalFun::loadUI(kDetailLayout);
    const bool loaded = detail != nullptr;
    if (!loaded) {
        engine::log::error("share page: {} cannot be loaded", kDetailLayout);
        // An empty layout stands in for a detail that failed to load, so there is still a node to
        // attach and bind; the binder is told through `loaded`.
        detail = engine::ui::Layout::create();
    }
    addChild(detail, 5);
    WidgetBinder parts(ActivityPages::host(), *detail, kDetailLayout, loaded);
    if (GlobalFun::isWideScene()) {
        parts.need<engine::Node>("//Image_bg")->setScale(0.9f);
    }
    widgets_ = Widgets{
        .listView = listView,
        .detail = *detail,
        .detailTitle = parts.ref<engine::ui::Text>("//Label_title"),
        .detailContent = parts.ref<engine::ui::Text>("//Label_content"),
        .detailNum = parts.ref<engine::ui::Text>("//Label_num"),
        .weixin = parts.onClickRef<engine::ui::Button>("//Button_weixin",
                                                       [this] {
                                                           // 0 means that no row has been chosen, which is why
                                                           // a row with `defineid` 0 cannot be shared from
                                                           // here.
                                                           if (selected_ > 0) {
                                                               startShare(selected_);
                                                           }
                                                       }),
    };
    parts.onClick("//Button_close", [this] { widgets_->detail->setVisible(false); });
    widgets_->detail->setVisible(false);
    itemModel_ = GlobalFun::loadUI(kItemLayout);
    if (!itemModel_) {
        engine::log::error("share page: {} cannot be loaded", kItemLayout);
        // updateUI clones this model for each row without a null check, so a failed load must
        // still leave a node here.
        itemModel_ = engine::ui::Layout::create();
    }
    // The rows stay in table order until a record arrives and its handler calls sortList.
    list_ = ActivityShareRules::rows();
    selected_ = 0;
}

// Clearing the flag before the base class runs ends the wait for a claim, so a record that comes
// after the page has left opens no reward window.
void ActivityShare::onExit() {
    sharing_ = false;
    engine::ui::Layout::onExit();
}

// The pointer leads into `list_`. Sorting or reloading the list changes what it points at, so look
// the row up again rather than keep it.
const ShareRow* ActivityShare::rowOf(std::uint32_t defineid) const {
    const auto found = std::find_if(list_.begin(), list_.end(),
                                    [defineid](const ShareRow& row) { return row.defineid == defineid; });
    return found == list_.end() ? nullptr : &*found;
}

void ActivityShare::getShareInfo() {
    sendShareDataAsk();
}

void ActivityShare::startShare(std::uint32_t defineid) {
    sendShareStart(defineid);
}

// Sends the row and code held at this moment; shareCodeArrived must have stored the code before.
void ActivityShare::getReward() {
    sendShareClaim(selected_, code_);
}

// Rebuilds the whole list from `list_` and the kept record, so sortList has to run first for the
// new order to show.
void ActivityShare::updateUI() {
    widgets_->listView->removeAllItems();
    for (const ShareRow& row : list_) {
        engine::Node::Ptr item = itemModel_->clone();
        WidgetBinder cell(ActivityPages::host(), *item, kItemLayout);
        if (!row.reward.empty()) {
            const RewardEntry& first = row.reward.front();
            auto* count = cell.need<engine::ui::Text>("//Label_count");
            DialogParts::paintReward({cell.need<engine::ui::ImageView>("//Image_iconbg"),
                                      cell.need<engine::ui::ImageView>("//Image_icon"),
                                      cell.need<engine::ui::ImageView>("//Image_color")},
                                     count, first.type, first.defineid, static_cast<double>(first.count),
                                     false);
            // The same label was handed to paintReward, so the final text is set after it: a count
            // of 20 reads "x20".
            count->setString("x" + std::to_string(first.count));
        }
        cell.need<engine::ui::Text>("//Label_name")->setString(row.name);
        auto* info = cell.need<engine::ui::Text>("//Label_info");
        info->setString(row.info);
        info->setFontSize(20);
        // These two flags give three looks: a rewarded row shows the finish mark and no button, a
        // shareable one a bright button that can be tapped, and the rest a dim button that ignores
        // taps.
        const bool rewarded = isHadShare(row.defineid);
        const bool shareable = isCanShare(row.defineid);
        cell.need<engine::Node>("//Image_finish")->setVisible(rewarded);
        auto* button = cell.need<engine::ui::Button>("//Button_share");
        button->setVisible(!rewarded);
        button->setBright(shareable);
        button->setTouchEnabled(!rewarded && shareable);
        // The id is copied for the handler because the row reference ends with the loop and
        // `list_` may be sorted later.
        const std::uint32_t id = row.defineid;
        button->addClickEventListener([this, id](engine::ui::Widget*) { openDetail(id); });
        item->setName("Item_" + std::to_string(id));
        widgets_->listView->pushBackCustomItem(item);
    }
    widgets_->listView->refreshView();
    widgets_->listView->setVisible(true);
}

// The state is tested again here, so a call for a row that is unknown, rewarded or not reached
// changes neither the selection nor the detail.
void ActivityShare::openDetail(std::uint32_t defineid) {
    const ShareRow* row = rowOf(defineid);
    if (row == nullptr || isHadShare(defineid) || !isCanShare(defineid)) {
        return;
    }
    selected_ = defineid;
    widgets_->detailTitle->setString(row->info);
    widgets_->detailContent->setString(row->share);
    widgets_->detailNum->setString(row->reward.empty() ? "0" : std::to_string(row->reward.front().count));
    widgets_->detail->setVisible(true);
}

// Keeps the code for the later claim before the share starts, as shareResult has only a result
// number to work with.
void ActivityShare::shareCodeArrived(const std::string& code) {
    const ShareRow* row = rowOf(selected_);
    if (row == nullptr) {
        return;
    }
    code_ = code;
    // The page may be dropped before a native answer comes back: the answer then claims nothing.
    std::weak_ptr<ActivityShare> page = shareSlot().instance();
    SdkMgr::shareWeChatText(
        row->share + row->sharelink,
        [page](int result) {
            if (const auto alive = page.lock()) {
                alive->shareResult(result);
            }
        },
        1);
}

// Only 0 counts as success. The flag is set before the claim is sent, so the next record is taken
// as its answer; the detail closes whatever the result.
void ActivityShare::shareResult(int result) {
    if (result == 0) {
        sharing_ = true;
        getReward();
    }
    widgets_->detail->setVisible(false);
}

// The flag is cleared at once, so one claim leads to at most one reward window even if several
// records follow.
void ActivityShare::stateArrived() {
    if (!sharing_) {
        return;
    }
    sharing_ = false;
    widgets_->detail->setVisible(false);
    // A claim the server refused leaves the row unrewarded: nothing was paid, so nothing pops up.
    const ShareRow* row = rowOf(selected_);
    if (row != nullptr && isHadShare(selected_)) {
        openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = row->reward});
    }
}

namespace {

// The slot starts listening before the packet handlers are registered, and both handlers reach the
// page through that slot.
void loadActivityShare() {
    shareSlot().listen();
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvS2C_getShareInfo);
    RegistScriptPacket(RecvS2C_startShare);
    MainSceneExit::keepForReconnect("ActivityShare", [] { shareRecord().reset(); });
}

}  // namespace

// Drops the record and the page together, so a new page cannot start from the old lists.
HG_REGISTER_POOL("ActivityShare", [] {
    shareRecord().reset();
    shareSlot().drop();
});
HG_REGISTER_MODULE("app/ui/activity/ActivityShare", loadActivityShare);
