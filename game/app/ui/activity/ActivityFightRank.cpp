/*
 * Runs the power ranking page: it holds the server's list, works out the player's claim state and
 * draws the ranking and the reward bands. The end times in the seven-day pool decide whether the
 * page is registered. Building the page requests the list; the reply is stored in `FightRankData`
 * and then refreshes the page and the tip. The functions in `FightRankRules` decide from their
 * arguments or the config table alone, while the page and the packet handlers supply the current
 * state. Whether the reward was claimed is read from the player data, not kept here.
 */
#include "app/ui/activity/ActivityFightRank.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/ActivityPagePacket.h"
#include "app/public/InfiniteResourcePacket.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/sevenDay/SevenDay.h"
#include "config/Config.h"

#include "engine/base/StateReset.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

// Clearing `registered` in the callback lets `registFightRankAvt` register the page again.
ActivityPageSlot<ActivityFightRank>& fightRankSlot() {
    static ActivityPageSlot<ActivityFightRank> pages([] { FightRankData::get().registered = false; });
    return pages;
}

// Only a stored integer 1 counts as claimed. A missing key, another number or a value of another
// type reads as not claimed.
bool fightRankClaimed() {
    const PlayerData& player = PlayerData::get();
    const auto found = player.comData.find(COMDATA_ENUM::topzdl_get);
    if (found == player.comData.end()) {
        return false;
    }
    const auto* value = std::get_if<std::int64_t>(&found->second);
    return value != nullptr && *value == 1;
}

// The first value is the time left until the ranking ends, the second the time left for claiming,
// both in seconds as `countdown` splits them.
std::pair<std::int64_t, std::int64_t> fightRankLeft() {
    return sevenDay::getDayThreeTime();
}

// Looked up afresh on each call, so it follows the list; before a list has arrived it is 0, the
// same as unranked.
std::int64_t fightRankOwn() {
    return FightRankRules::ownRank(FightRankData::get().list, PlayerData::get().guid);
}

// A list that has rows ends with one empty row 100 high.
void fightRankEndList(engine::ui::ListView& list, const engine::Node& model) {
    // An empty list gets no spacer, so the item count stays 0.
    if (!list.getItems().empty()) {
        auto spacer = engine::ui::Layout::create();
        spacer->setContentSize({model.getContentSize().width, 100});
        list.pushBackCustomItem(spacer);
    }
    list.refreshView();
}

void SC_Day7ZdlGetListRet_Func(const pkt::SC_Day7ZdlGetListRet& msg) {
    // A failed reply leaves the previous list, page and tip as they were.
    if (msg.errorcode != 0) {
        return;
    }
    // Stored before the refresh, since both page calls and the tip below read the shared list.
    FightRankData::get().list = msg.list;
    if (ActivityFightRank* page = ActivityFightRankPage::instance()) {
        page->setBaseInfo();
        page->updateUI();
    }
    // Outside the page check, so the tip is updated even when no page exists.
    ActivityDataPool::get().updateTipInfo(
        toInt(ActivityType::FightRank),
        FightRankRules::tip(fightRankClaimed(), fightRankLeft().first, fightRankOwn()));
}

void SC_Day7ZdlGetRewardsRet_Func(const pkt::SC_Day7ZdlGetRewardsRet& msg) {
    if (msg.errorcode != 0) {
        return;
    }
    for (const FightRankBand& band : FightRankRules::bands()) {
        // `getid` must equal the first rank of a band; a rank inside it does not match. For a band
        // from 4 to 10, id 4 opens the reward window and id 7 opens nothing.
        if (band.defineid == msg.getid) {
            openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = band.rewards});
        }
    }
    if (ActivityFightRank* page = ActivityFightRankPage::instance()) {
        page->setBaseInfo();
    }
}

void SC_Day7TopZdlMainc(const pkt::SC_TopZdlMain& msg) {
    // The end times go in first, because the registration tests the reward time left.
    sevenDay::setDayThreeEndTime(msg.endtime, msg.encendtime);
    registFightRankAvt();
}

}  // namespace

namespace FightRankRules {

std::vector<FightRankBand> bands() {
    std::vector<FightRankBand> list;
    for (const gamedata::Json* row : rankpage::tableRows("day7zdl", "power ranking")) {
        FightRankBand band{rankpage::number(*row, "defineid"), rankpage::number(*row, "nextdefineid"), {}};
        // A row without a `rewards` array still becomes a band, only with no items, so its rank
        // range stays visible on the page.
        if (const auto rewards = row->find("rewards"); rewards != row->end() && rewards->is_array()) {
            for (const gamedata::Json& entry : *rewards) {
                // An entry must be exactly three numbers: type, id and amount. Anything else is
                // skipped, which also keeps the `get` calls below from throwing on a wrong type.
                if (entry.is_array() && entry.size() == 3 && entry[0].is_number() && entry[1].is_number() &&
                    entry[2].is_number()) {
                    band.rewards.push_back(CommonAwardTips::make(entry[0].get<int>(), entry[1].get<int>(),
                                                                 entry[2].get<std::int64_t>()));
                }
            }
        }
        list.push_back(std::move(band));
    }
    // The page shows the bands in this order; rows with the same `defineid` keep their table
    // order.
    std::stable_sort(list.begin(), list.end(),
                     [](const FightRankBand& a, const FightRankBand& b) { return a.defineid < b.defineid; });
    return list;
}

// A band from 1 to 1 reads "第1名", one from 4 to 10 reads "第4-10名".
std::string bandText(const FightRankBand& band) {
    return band.defineid == band.nextdefineid
               ? "第" + std::to_string(band.defineid) + "名"
               : "第" + std::to_string(band.defineid) + "-" + std::to_string(band.nextdefineid) + "名";
}

std::int64_t ownRank(const std::vector<pkt::OneDay7Zdl>& list, const std::string& guid) {
    std::int64_t rank = 0;
    for (const pkt::OneDay7Zdl& entry : list) {
        if (entry.playerId == guid) {
            // Takes the rank the server put in the entry, not the entry's place in the list.
            rank = entry.rank;
        }
    }
    return rank;
}

std::string countdown(std::int64_t endLeft, std::int64_t rewardLeft) {
    std::int64_t value = 0;
    std::string caption;
    // The ranking's end has priority: while it has time left, the reward time is ignored even if
    // it is running too.
    if (endLeft > 0) {
        value = endLeft;
        caption = "结束时间：";
    } else if (rewardLeft > 0) {
        value = rewardLeft;
        caption = "领奖时间：";
    }
    if (value <= 0) {
        return "";
    }
    // Each part is what remains after the larger units. 90061 seconds give 1 day, 1 hour, 1 minute
    // and 1 second.
    const std::int64_t days = value / 86400;
    const std::int64_t hours = value % 86400 / 3600;
    const std::int64_t minutes = value % 3600 / 60;
    const std::int64_t seconds = value % 60;
    std::string text = caption;
    for (auto [part, unit] : {std::pair{days, "天"}, std::pair{hours, "时"}, std::pair{minutes, "分"},
                              std::pair{seconds, "秒"}}) {
        // Parts equal to zero are left out, in the middle as well: 3605 seconds read "1时5秒" after
        // the caption.
        if (part > 0) {
            text += std::to_string(part) + unit;
        }
    }
    return text;
}

// The order of the tests matters. A claimed reward wins over everything, and a running ranking
// gives `Grey` for unranked players too; rank 0 hides the button only after the end.
FightRankClaim claimState(bool claimed, std::int64_t endLeft, std::int64_t rank) {
    if (claimed) {
        return FightRankClaim::Claimed;
    }
    if (endLeft > 0) {
        return FightRankClaim::Grey;
    }
    // The reward period is not checked: the server decides a late claim.
    return rank == 0 ? FightRankClaim::Hidden : FightRankClaim::Active;
}

// For ranks from 0 up this is true exactly when `claimState` gives `Active`. Keep the two in step,
// so that the tip and the button agree.
bool tip(bool claimed, std::int64_t endLeft, std::int64_t rank) {
    return endLeft <= 0 && !claimed && rank > 0;
}

}  // namespace FightRankRules

FightRankData& FightRankData::get() {
    static FightRankData data;
    return data;
}

namespace ActivityFightRankPage {
// The pointer does not own the page and can be null, so callers test it before use.
ActivityFightRank* instance() {
    return fightRankSlot().instance().get();
}
}  // namespace ActivityFightRankPage

void registFightRankAvt() {
    if (Config::get().IOSTISHEN) {
        return;
    }
    FightRankData& data = FightRankData::get();
    // Registration is attempted from the main packet and from the seven-day data callback, so the
    // flag keeps a second attempt from adding the page again. With no reward time left nothing is
    // registered, and a later call may still succeed.
    if (fightRankLeft().second <= 0 || data.registered) {
        return;
    }
    g_regActivityPage(
        ActivityType::FightRank, [] { return fightRankSlot().create(); }, toInt(ActivityType::FightRank),
        "战力榜",
        [](std::int64_t id) {
            if (id == toInt(ActivityType::FightRank) && ActivityFightRankPage::instance() != nullptr) {
                // Only asks the server for a new list; the redraw happens when the reply arrives.
                sendDay7ZdlGetListEvent();
            }
        },
        true);
    data.registered = true;
}

ActivityFightRank::~ActivityFightRank() {
    // The time handler captures `this`, so it must be gone before the object is. It is removed
    // here as well as in `cleanup`, which covers a page destroyed without that call.
    EventManager::removeObjectAllFunc(EVT::SEVEN_UPDATETIME, this);
}

void ActivityFightRank::cleanup() {
    // Removed before the base class cleans up, so no time event reaches the page from then on.
    EventManager::removeObjectAllFunc(EVT::SEVEN_UPDATETIME, this);
    engine::ui::Layout::cleanup();
}

void ActivityFightRank::build() {
    // Loaded once per page and needed before the first tab is selected, because `reloadRewards`
    // draws from it.
    bands_ = FightRankRules::bands();
    EventManager::registEvent(EVT::SEVEN_UPDATETIME, EventHandler([this](const EventArgs&) { updateTime(); }),
                              this);
    sendDay7ZdlGetListEvent();
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    widgets_ = Widgets{
        .rankList = binder.ref<engine::ui::ListView>("//ListView_rank"),
        .rewardList = binder.ref<engine::ui::ListView>("//ListView_reward"),
        .desc = binder.ref<engine::ui::Text>("//Text_desc"),
        .time = binder.ref<engine::ui::Text>("//Text_time"),
        .power = binder.ref<engine::ui::Text>("//Text_myPower"),
        .myRank = binder.ref<engine::ui::Text>("//Text_myRank"),
        .get = binder.ref<engine::ui::Button>("//Button_get"),
        .got = binder.ref<engine::Node>("//Image_got"),
        .tabs = refsOf<engine::ui::CheckBox, 2>([&](std::size_t k) -> engine::ui::CheckBox& {
            // The array counts from 0 but the layout names and `selectedEvent` count from 1, so
            // entry 0 is `CheckBox_pageBtn1` and stands for tab 1.
            const int tab = static_cast<int>(k) + 1;
            auto& box = binder.ref<engine::ui::CheckBox>("//CheckBox_pageBtn" + std::to_string(tab));
            // After the box's own flip, so that the tapped tab ends selected, a tapped open one too.
            box.addEventListener(
                [this, tab](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) { selectedEvent(tab); });
            return box;
        }),
    };
    // The row templates must be taken before `selectedEvent`, which clones them.
    models_ = rankpage::Models::take(binder);
    DialogParts::onClick(widgets_->get, [] { sendDay7ZdlGetRewardsEvent(); });
    // Opens on the reward bands, which come from the config table and need no server reply. The
    // two calls after it fill the labels from the data already held.
    selectedEvent(1);
    setBaseInfo();
    updateTime();
}

void ActivityFightRank::selectedEvent(int tab) {
    for (std::size_t k = 0; k < widgets_->tabs.size(); ++k) {
        // Each box is set explicitly, so just one stays selected whatever the tap did to the
        // others.
        widgets_->tabs[k]->setSelected(static_cast<int>(k) + 1 == tab);
    }
    widgets_->rewardList->setVisible(tab == 1);
    widgets_->rankList->setVisible(tab == 2);
    // The chosen tab's list is rebuilt on each selection, so the ranking tab shows whatever list
    // is held by then.
    if (tab == 1) {
        reloadRewards();
    } else {
        updateUI();
    }
}

void ActivityFightRank::setBaseInfo() {
    widgets_->desc->setString(GlobalFun::getConsStr(110410));
    widgets_->power->setString(GlobalFun::GetWan(static_cast<double>(FormationRuntimeMgr::get().getZDL())));
    const std::int64_t rank = fightRankOwn();
    widgets_->myRank->setString(rank == 0 ? "未上榜" : std::to_string(rank));
    // `Hidden` and `Claimed` both hide the button, and only `Claimed` shows the image. `Grey`
    // keeps the button visible but dimmed and without touch, so no claim can be sent from it.
    const FightRankClaim state = FightRankRules::claimState(fightRankClaimed(), fightRankLeft().first, rank);
    widgets_->got->setVisible(state == FightRankClaim::Claimed);
    widgets_->get->setVisible(state == FightRankClaim::Grey || state == FightRankClaim::Active);
    widgets_->get->setBright(state == FightRankClaim::Active);
    widgets_->get->setTouchEnabled(state == FightRankClaim::Active);
}

void ActivityFightRank::updateTime() {
    const auto [endLeft, rewardLeft] = fightRankLeft();
    widgets_->time->setString(FightRankRules::countdown(endLeft, rewardLeft));
}

void ActivityFightRank::reloadRewards() {
    // Rows are appended below, so without clearing first each selection of the tab would add the
    // bands again.
    widgets_->rewardList->removeAllItems();
    for (const FightRankBand& band : bands_) {
        // Works on a clone and leaves the template unfilled for the next row; the clone is shown
        // explicitly, whatever visibility it starts with.
        engine::Node::Ptr row = models_.rewardCell->clone();
        row->setVisible(true);
        fillBand(*row, band);
        widgets_->rewardList->pushBackCustomItem(row);
    }
    fightRankEndList(*widgets_->rewardList, *models_.rewardCell);
}

// Also called by the list reply while the reward tab is open; the ranking is then rebuilt out of
// sight, as this does not touch the lists' visibility.
void ActivityFightRank::updateUI() {
    widgets_->rankList->removeAllItems();
    const std::vector<pkt::OneDay7Zdl>& list = FightRankData::get().list;
    for (std::size_t i = 0; i < list.size(); ++i) {
        engine::Node::Ptr row = models_.rankCell->clone();
        row->setVisible(true);
        // The number shown is the entry's place in the list, counted from 1, so the rows rely on
        // the order the server sent.
        fillRank(*row, i + 1, list[i]);
        widgets_->rankList->pushBackCustomItem(row);
    }
    fightRankEndList(*widgets_->rankList, *models_.rankCell);
}

void ActivityFightRank::fillBand(engine::Node& row, const FightRankBand& band) {
    WidgetBinder binder(ActivityPages::host(), row, std::string(kLayout) + " band row");
    auto* text = binder.need<engine::ui::Text>("//Text_band");
    text->setString(FightRankRules::bandText(band));
    text->enableOutline({0, 0, 0, 255}, 2);
    engine::Node* strip = binder.need<engine::Node>("//ScrollView_items");
    // The bands share one item template, which has to outlive the rows being filled.
    rankpage::fillRewards(*strip, *models_.item, band.rewards);
}

void ActivityFightRank::fillRank(engine::Node& row, std::size_t position, const pkt::OneDay7Zdl& entry) {
    WidgetBinder binder(ActivityPages::host(), row, std::string(kLayout) + " ranking row");
    binder.need<engine::ui::Text>("//Text_rank")->setString(std::to_string(position));
    // Turns the colour, which counts from 1, into an array index and keeps it in range for the two
    // tables below. Colour 3 gives index 2, 0 or less gives index 0, and anything above
    // `kQualityCount` gives the last index.
    const auto quality =
        static_cast<std::size_t>(std::clamp<std::int64_t>(entry.color, 1, GlobaVar::kQualityCount) - 1);
    // An icon value of 12 loads "knight/12.png" below the icon directory.
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_icon"),
                        std::string(config::dirRes::icon) + "knight/" + std::to_string(entry.icon) + ".png",
                        false);
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_frame"),
                        std::string(GlobaVar::hero_color[quality]), false);
    auto* name = binder.need<engine::ui::Text>("//Text_name");
    name->setString(entry.name);
    const auto colour = GlobaVar::COLOR_ARRAY[quality];
    name->setTextColor({colour.r, colour.g, colour.b, 255});
    binder.need<engine::ui::Text>("//Text_level")->setString(std::to_string(entry.level));
    // An empty faction name shows a placeholder text instead of a blank label.
    binder.need<engine::ui::Text>("//Text_faction")
        ->setString(entry.faction.empty() ? "暂无" : entry.faction);
    binder.need<engine::ui::Text>("//Text_power")->setString(GlobalFun::GetWan(entry.zdl));
}

namespace {

void loadFightRank() {
    fightRankSlot().listen();
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(SC_Day7ZdlGetListRet_Func);
    RegistScriptPacket(SC_Day7ZdlGetRewardsRet_Func);
    RegistScriptPacket(SC_Day7TopZdlMainc);
    // The seven-day module is required before its ports are used on the next line.
    ModuleRegistry::require(SevenDayMsg::kModule);
    // Tries the registration again whenever this port is called, since the end times may then have
    // changed; `registFightRankAvt` does nothing if the page is already registered.
    SevenDayMsg::ports().dataApplied = [] { registFightRankAvt(); };
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/ActivityFightRank", loadFightRank);

// Clears the list and the registered flag together, then drops the page, so the page can be
// registered anew afterwards.
HG_REGISTER_STATE("FightRankData", [] {
    FightRankData::get().reset();
    fightRankSlot().drop();
});
