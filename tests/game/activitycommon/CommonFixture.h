/*
 * Puts a test player at a fixed moment into the main scene and gives the cases tools to fill, show
 * and press activity pages. A case builds rows and activities, hands them to hold(), builds a page
 * with page(), and presses buttons in its cells with tapIn(). What the client sends is read back
 * through claims() and lastClaim(), and claimReply() plays the server's answer. The helpers that
 * push a message or press a button also step the client, so effects can be checked right after the
 * call. SetUp leaves handlers that point at the fixture, and TearDown takes them off before the
 * client goes.
 */
#pragma once

// A client in the main scene with the activity folder loaded and a stand-in for the activity window: a
// purchase host that forwards to the pool as the window does and puts the pages handed to it under its own
// node. The dialogs and windows the renderer opens are probes; tips are recorded. Server messages are pushed.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/ActivityPagePacket.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/FestivalPacket.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityCommon.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityEvents.h"
#include "app/ui/common/shop/PurchaseHost.h"
#include "app/ui/sevenDay/SevenDay.h"
#include "app/ui/sevenDay/SevenDayChoiseUI.h"

#include "engine/base/Clock.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The activity window as far as the renderer meets it.
class ActivityHostProbe : public GameUI, public PurchaseHost {
  public:
    // Turns the pool's quote into the form the purchase dialog takes, with the totals widened to
    // double. The extras play no part in the price.
    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras&) override {
        const ActivityExchangeQuote quote = ActivityDataPool::get().getPrice(count);
        return {quote.count, std::vector<double>(quote.totals.begin(), quote.totals.end())};
    }
    void purchase(std::int64_t count, const PurchaseExtras&) override {
        ActivityDataPool::get().exchangeEvent(count);
    }
    // Ids of the pages taken under the window, in the order they arrived.
    std::vector<std::int64_t> added;

  private:
    void build() override {
        registEvent([this](const evt::ACTIVITY_ADDPANEL& handed) {
            // A page that already has a parent is left where it is, so handing over the same page
            // twice adds it once. An event without a page is ignored.
            if (handed.page && !handed.page->getParent()) {
                frameNode->addChild(handed.page);
                added.push_back(handed.id);
            }
        });
    }
};

namespace commontest {

// Tuesday 29 December 2026, 13:00 in the server's zone (UTC+8).
inline constexpr std::int64_t kNow = 1798520400;

inline pkt::OneReward reward(std::uint32_t type, std::uint32_t id, std::uint32_t count) {
    return {type, id, count};
}

// The defaults let a case name just the fields it is about. Designated initializers must follow
// the declaration order here, so moving a field breaks the cases that name it.
struct RowFields {
    std::uint32_t no = 1;
    EncTabShowType show = EncTabShowType::Jump;
    std::vector<pkt::OneReward> reward{};
    std::uint32_t param = 0;
    std::uint32_t total = 0;
    std::uint32_t left = 0;
    std::uint8_t limit = 0;
    std::uint8_t gettype = 0;
    std::uint8_t exchange = 0;
    std::uint32_t discount = 0;
};

inline pkt::ActivityListItem row(const RowFields& fields) {
    pkt::ActivityListItem item;
    item.no = fields.no;
    item.show = toInt(fields.show);
    item.reward = fields.reward;
    item.param = fields.param;
    item.total = fields.total;
    item.left = fields.left;
    item.limit = fields.limit;
    item.gettype = fields.gettype;
    item.exchange = fields.exchange;
    item.discount = fields.discount;
    return item;
}

// The texts are derived from the id, so activity 410 is named "活动410" and a wrong activity on
// screen can be recognised by its text.
inline pkt::ActivityOneItem activity(std::uint32_t id, ActivityType kind,
                                     std::vector<pkt::ActivityListItem> rows, std::uint32_t jump = 0) {
    pkt::ActivityOneItem item;
    item.id = id;
    item.name = "活动" + std::to_string(id);
    item.icon = id;
    item.title = "标题" + std::to_string(id);
    item.desc = "说明" + std::to_string(id);
    item.avttype = static_cast<std::uint32_t>(toInt(kind));
    item.liststrid = 112251;
    item.jump = jump;
    item.listitem = std::move(rows);
    return item;
}

class CommonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        GlobalFun::setServerUtcOffset(GlobalFun::kDefaultServerUtcOffset);
        engine::Clock::setFixed(static_cast<double>(kNow));
        client_->connectGameServer();
        client_->enterMainScene();
        // Comes before the fields below are written, so that reloading cannot undo them. Cases
        // then change level, VIP and coupons from these known values.
        PlayerData::reload();
        PlayerData& player = PlayerData::get();
        player.level = 60;
        player.guid = "role-me";
        setVip(0);
        setCoupons(1000);
        CoreHooks::get().isGuideLoaded = [] { return true; };
        CoreHooks::get().showTips = [this](const std::string& text) { tips_.push_back(text); };
        // Tips reach the player by two ways, the hook above and this window. Both end up in tips_,
        // so a case need not know which one was used.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips_.push_back(client_->text("//Text_1"));
                                      }
                                  }),
                                  this);
        // Keeps the options of the latest chooser and falls back to an empty list when the event
        // carries none.
        EventManager::registEvent(EVT::SEVEN_CHOISEENTER, EventHandler([this](const EventArgs& args) {
                                      choiceOptions_ = args.getOr<std::vector<ChoiceReward>>(1, {});
                                  }),
                                  this);
        // Ties the activity window's id to the probe class by name, so opening UI_ActivityMain
        // creates the ActivityHostProbe.
        UiRow host;
        host.defineid = static_cast<std::int64_t>(eUI::UI_ActivityMain);
        host.ClassName = "ActivityHostProbe";
        host.UiType = 3;
        UiTable::setRow(host);
        // These windows become probes that keep their opening arguments for openedWith().
        // UI_ShopPurchaseUI is left out on purpose of the cases that work the real purchase
        // dialog.
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_CHARGE, eUI::UI_ShopGoldNotEnough, eUI::UI_CommonAwardTips, eUI::UI_CommonUIMsgBox,
                 eUI::UI_CommonNewMessage, eUI::UI_SevenDayChoiseUI, eUI::UI_HEROSTORESTORE,
                 eUI::UI_STORY_CHAPTER, eUI::UI_ArenaUI, eUI::UI_ShenYouMainUI, eUI::UI_TimeDiscountUI,
                 eUI::UI_GrouponMain}) {
            probeWindow(probe);
        }
        client_->step();
    }

    // The handlers capture this, and the one for UI_SHOW reads client_. They have to be gone
    // before client_ is reset and before the fixture itself is destroyed.
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::UI_SHOW, this);
        EventManager::removeObjectAllFunc(EVT::SEVEN_CHOISEENTER, this);
        client_.reset();
    }

    static void setCoupons(double amount) { PlayerData::get().MoneyBag[RewardType::unbind] = amount; }
    // Replaces the whole record, so leaving out the second argument also sets the recharged total
    // back to 0.
    static void setVip(std::int64_t level, std::int64_t recharged = 0) {
        VipRecord vip;
        vip.level = level;
        vip.allnum = recharged;
        PlayerData::get().vip = vip;
    }
    static ActivityDataPool& pool() { return ActivityDataPool::get(); }
    static ActivityCommon& common() { return ActivityCommon::get(); }

    template <engine::net::Schema S>
    void push(PacketId type, const S& msg) {
        client_->push(type, msg);
        client_->step();
    }
    void hold(std::vector<pkt::ActivityOneItem> activities) {
        push(PktType::SC_ActivityDataList, pkt::SC_ActivityDataList{std::move(activities)});
        // Every activity list asks for the festival list, and the server answers it.
        push(PktType::SC_FestivalDataList, pkt::SC_FestivalDataList{});
    }
    // The window stand-in open with the templates loaded.
    void openHost() {
        client_->open(eUI::UI_ActivityMain);
        client_->step();
        EventManager::sendEvent(EVT::ACTIVITY_LOADINFO);
    }
    // Holds the activities, opens the host and builds the page of `id`.
    engine::Node* page(std::int64_t id) {
        // The window is opened on the first call and reused afterwards. The activity has to be
        // held through hold() beforehand, as nothing here pushes it.
        if (!client_->isOpen(eUI::UI_ActivityMain)) {
            openHost();
        }
        EventManager::sendEvent(evt::ACTIVITY_INITPANEL{id});
        client_->step();
        return common().panelOf(id).get();
    }
    // The built cell of a row index of the activity's table; null when none.
    engine::Node* cell(std::int64_t id, std::size_t index) {
        // The null result is also useful as a question: a case can use it to find out whether the
        // page still has to be built.
        engine::ui::TableView* table = common().tableOf(id);
        return table != nullptr ? table->cellAtIndex(index) : nullptr;
    }
    // The name may itself be a path. "Panel_curShow//Button_getBtn" finds the button under that
    // panel, which matters when two panels hold nodes of the same name. A null root gives null, so
    // a missing cell ends in a failed check instead of a crash.
    static engine::Node* in(engine::Node* root, const std::string& name) {
        return root != nullptr ? engine::ui::findByName(root, "//" + name) : nullptr;
    }
    static std::string textIn(engine::Node* root, const std::string& name) {
        auto* label = dynamic_cast<engine::ui::Text*>(in(root, name));
        return label != nullptr ? label->getString() : std::string("<none>");
    }
    // A missing node counts as not shown, so a false result does not tell hidden from absent.
    static bool shown(engine::Node* root, const std::string& name) {
        engine::Node* node = in(root, name);
        return node != nullptr && node->isVisible();
    }
    // Asks for visible, touchable and bright together, because a button can be drawn while it is
    // disabled.
    static bool pressable(engine::Node* root, const std::string& name) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(in(root, name));
        return widget != nullptr && widget->isVisible() && widget->isTouchEnabled() && widget->isBright();
    }
    // A missing node is recorded as a failure and the case goes on. The result tells whether the
    // touch was taken, which a layer above the node can prevent.
    bool tapIn(engine::Node* root, const std::string& name) {
        engine::Node* node = in(root, name);
        if (node == nullptr) {
            ADD_FAILURE() << "no " << name;
            return false;
        }
        const bool taken = engine::ui::tap(*node);
        client_->step();
        return taken;
    }
    std::optional<pkt::CS_ActivityGetEnc> lastClaim() {
        return client_->lastSent<pkt::CS_ActivityGetEnc>(PktType::CS_ActivityGetEnc);
    }
    // Counts from the start of the client, so a case that claims several times compares with an
    // earlier count.
    std::size_t claims() { return client_->sentCount(PktType::CS_ActivityGetEnc); }
    // A request's waiting layer takes every touch until its reply; the cases that go on without one drop it.
    void dropWaiting() {
        client_->close(eUI::UI_WAITINGLAYER);
        client_->step();
    }
    // The arguments a probe window was last opened with.
    UIArgs openedWith(WindowId id) {
        // Returned by value, so a case can keep the arguments and call their confirm() or cancel()
        // more than once or after the window is closed.
        auto probe = client_->window<ProbeWindowUI>(id);
        return probe ? probe->opened : UIArgs();
    }
    // A negative encno stands for a refusal, 0 for a claim without a choice, and a positive one
    // for the place of the chosen reward in the row. num is how many times the row was claimed.
    void claimReply(std::uint32_t id, std::uint32_t no, std::int32_t encno, std::int32_t num) {
        push(PktType::SC_ActivityGetEncRet, pkt::SC_ActivityGetEncRet{id, no, encno, num, 1});
    }
    std::string text(std::int64_t textId) const { return gamedata::getConsStr(textId); }
    bool tipShown(const std::string& tip) const {
        return std::find(tips_.begin(), tips_.end(), tip) != tips_.end();
    }

    std::unique_ptr<TestClient> client_;
    // Collected over the whole case and not emptied between steps, so tipShown() also finds an
    // earlier tip.
    std::vector<std::string> tips_;
    std::vector<ChoiceReward> choiceOptions_;
};

}  // namespace commontest
