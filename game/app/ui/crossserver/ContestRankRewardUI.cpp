/*
 * Draws a ranking list and a list of band rewards into one shared list view, by cloning two row
 * templates taken out of the layout. A derived window calls buildFamily once its layout is bound,
 * then switches with showRankList and showRewardList. Those read the entries and bands through
 * virtual getters, and each shows its own panel for the player. The countdown is redrawn by the
 * heartbeat, which is registered only while time is left and removes itself at the end.
 */
#include "app/ui/crossserver/ContestRankRewardUI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TitleTables.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"
#include "app/ui/crossserver/CrossServerMsg.h"
#include "app/ui/designation/Designation.h"
#include "app/ui/helper/GlobalFunLayout.h"

namespace contestrank {

// The title table is a list: found by its id, not its place.
const gamedata::TitleRow* contestTitleRow(std::int64_t id) {
    // Id 0 stands for "no title" and skips the scan. An id missing from the table gives null as
    // well, so callers handle both cases the same way.
    if (id == 0) {
        return nullptr;
    }
    for (const gamedata::TitleRow* row : gamedata::loader().table<gamedata::TitleRow>().sequence()) {
        if (row->defineid == id) {
            return row;
        }
    }
    return nullptr;
}

}  // namespace contestrank

// A band of one place is written without a range: min 1 and max 1 give "第1名", min 4 and max 10
// give "第4-10名".
std::string ContestRankRewardUI::bandText(const Band& band) {
    return band.min == band.max ? "第" + std::to_string(band.min) + "名"
                                : "第" + std::to_string(band.min) + "-" + std::to_string(band.max) + "名";
}

// Place 2 gives "common/huangguan_2.png". Place 0 also gives "", so an unranked value never builds
// a path to a picture.
std::string ContestRankRewardUI::crownOf(std::size_t place) {
    return place >= 1 && place <= 3 ? "common/huangguan_" + std::to_string(place) + ".png" : "";
}

// Must run before any of the show methods or the countdown, since they use `widgets_`, the
// templates and the two panel binders without checking them.
void ContestRankRewardUI::buildFamily(WidgetBinder& binder) {
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_close2", [this] { close(); });
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_list"),
        .time = binder.ref<engine::ui::Text>("//Text_time"),
        .going = binder.ref<engine::Node>("//Text_going"),
        .ended = binder.ref<engine::Node>("//Text_ended"),
        .selfRanking = binder.ref<engine::Node>("//Panel_selfRank"),
        .selfReward = binder.ref<engine::Node>("//Panel_selfReward"),
    };
    // The row templates leave the layout and are kept for cloning until the window goes.
    engine::Node* rank = binder.need<engine::Node>("//Panel_rankItem");
    engine::Node* reward = binder.need<engine::Node>("//Panel_rewardItem");
    // The shared pointers are taken before the templates are removed from their parent. Otherwise
    // the removal could release the last owner and leave nothing to clone.
    rankTemplate_ = rank->sharedPtr();
    rewardTemplate_ = reward->sharedPtr();
    rank->removeFromParent();
    reward->removeFromParent();
    // The own panels are bound once here and reused at each switch, unlike the list rows, which
    // are bound again for each clone.
    selfRankingParts_.emplace(binderFor(*widgets_->selfRanking, std::string(layout()) + " own ranking"));
    selfRewardParts_.emplace(binderFor(*widgets_->selfReward, std::string(layout()) + " own reward"));
    drawCountdown();
    if (endCountdown() > 0) {
        registHearbeat();
    }
}

void ContestRankRewardUI::teardown() {
    rankTemplate_.reset();
    rewardTemplate_.reset();
}

void ContestRankRewardUI::drawCountdown() {
    // Zero or a negative countdown both count as ended. "Going" and the time label show together,
    // and "ended" shows only when they are hidden.
    const bool running = endCountdown() > 0;
    widgets_->going->setVisible(running);
    widgets_->ended->setVisible(!running);
    widgets_->time->setVisible(running);
    widgets_->time->setString(CrossServerDataPoll::getEndTimeStr(endCountdown()));
}

void ContestRankRewardUI::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    // Drawn before the check below, so the last tick still switches the labels to the ended state.
    drawCountdown();
    if (endCountdown() <= 0) {
        unregistHearbeat();
    }
}

// Only the panel being shown is redrawn. The hidden one keeps its old values until the next switch
// to it.
void ContestRankRewardUI::showSelfInfo(bool ranking) {
    widgets_->selfRanking->setVisible(ranking);
    widgets_->selfReward->setVisible(!ranking);
    if (ranking) {
        drawSelfRanking(*selfRankingParts_);
    } else {
        drawSelfReward(*selfRewardParts_);
    }
}

void ContestRankRewardUI::showRankList() {
    showSelfInfo(true);
    widgets_->list->removeAllItems();
    const std::optional<std::vector<Entry>> entries = ranking();
    // An empty ranking is treated like one not loaded yet: the list stays cleared and a request
    // goes out. The derived window has to call this again when the data arrives.
    if (!entries || entries->empty()) {
        requestRanking();
        return;
    }
    for (std::size_t i = 0; i < entries->size(); ++i) {
        engine::Node::Ptr row = rankTemplate_->clone();
        widgets_->list->pushBackCustomItem(row);
        // The place comes from the entry's position, so ranking() must return the entries in rank
        // order, best first.
        initRankBar(*row, (*entries)[i], i + 1);
    }
    // Both lists use this view, so each switch starts again from the first row.
    widgets_->list->jumpToTop();
}

void ContestRankRewardUI::initRankBar(engine::Node& row, const Entry& entry, std::size_t place) {
    WidgetBinder parts = binderFor(row, std::string(layout()) + " ranking row");
    auto* crown = parts.need<engine::ui::ImageView>("//Image_crown");
    auto* number = parts.need<engine::ui::Text>("//Text_place");
    // Crown and number exclude each other: places 1 to 3 show the picture, and from place 4 on the
    // number shows.
    const std::string crowned = crownOf(place);
    crown->setVisible(!crowned.empty());
    number->setVisible(crowned.empty());
    if (!crowned.empty()) {
        crown->loadTexture(crowned);
    }
    number->setString(std::to_string(place));
    // Plain labels: other players' and servers' names.
    parts.need<engine::ui::Text>("//Text_name")->setString(entry.name);
    parts.need<engine::ui::Text>("//Text_server")
        ->setString("【" + GlobalFun::getServer(static_cast<int>(entry.gsid)).name + "】");
    parts.need<engine::ui::Text>("//Text_power")->setString(GlobalFun::GetWan(entry.zdl, 10000));
    auto* head = parts.need<engine::ui::ImageView>("//Image_head");
    head->loadTexture(GlobalFun::getKnightHead(std::to_string(entry.icon)));
    parts.need<engine::ui::ImageView>("//Image_border")->loadTexture(GlobalFun::getHeroBorder(entry.color));
    head->setTouchEnabled(true);
    // The id and server are copied for the click handler, because `entry` belongs to a vector
    // local to showRankList and is gone by the time of a tap.
    const std::string id = entry.playerId;
    const std::uint32_t gsid = entry.gsid;
    head->addClickEventListener([id, gsid](engine::ui::Widget*) { reqLookPlayer(id, gsid); });
    // The points and wins labels are looked up only for a window that uses points, so the other
    // window's row layout does not have to contain them.
    if (withPoints()) {
        parts.need<engine::ui::Text>("//Text_points")->setString(std::to_string(entry.points));
        parts.need<engine::ui::Text>("//Text_wins")->setString(std::to_string(entry.wins) + "胜");
    }
}

void ContestRankRewardUI::showRewardList() {
    showSelfInfo(false);
    widgets_->list->removeAllItems();
    // The vector returned by bands() lives only for this loop, so the rows must copy whatever
    // their click handlers need later.
    for (const Band& band : bands()) {
        engine::Node::Ptr row = rewardTemplate_->clone();
        widgets_->list->pushBackCustomItem(row);
        initRewardBar(*row, band);
    }
    widgets_->list->jumpToTop();
}

void ContestRankRewardUI::initRewardBar(engine::Node& row, const Band& band) {
    WidgetBinder parts = binderFor(row, std::string(layout()) + " reward row");
    parts.need<engine::ui::Text>("//Text_band")->setString(bandText(band));
    const GlobalFun::ShowInfo shown = GlobalFun::getCommodityIconName(band.item);
    auto* icon = parts.need<engine::ui::ImageView>("//Image_icon");
    icon->loadTexture(shown.icon);
    parts.need<engine::ui::ImageView>("//Image_frame")->loadTexture(GlobalFun::getQuilityBorder(shown.color));
    // Copied for the handler, as the band does not outlive the loop in showRewardList.
    const std::int64_t item = band.item;
    icon->setTouchEnabled(true);
    icon->addClickEventListener([item](engine::ui::Widget*) { GlobalFun::showPreview(item); });
    auto* title = parts.need<engine::ui::ImageView>("//Image_title");
    auto* caption = parts.need<engine::Node>("//Text_titleCaption");
    const gamedata::TitleRow* titleRow = contestrank::contestTitleRow(band.title);
    // Title id 0 or an id not in the table hides both the picture and its caption. The return
    // below then keeps the null row from being read.
    const bool titled = titleRow != nullptr;
    title->setVisible(titled);
    caption->setVisible(titled);
    if (!titled) {
        return;
    }
    title->loadTexture(gamedata::titleImagePath(titleRow->Icon));
    title->setTouchEnabled(true);
    const std::int64_t titleId = band.title;
    title->addClickEventListener([this, titleId](engine::ui::Widget*) {
        showUI(eUI::UI_DesignationInfo, designation::InfoArgs{.titleId = titleId, .viewOnly = true});
    });
}
