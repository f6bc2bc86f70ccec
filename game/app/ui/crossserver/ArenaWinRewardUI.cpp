#include "app/ui/crossserver/ArenaWinRewardUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"
#include "app/ui/crossserver/CrossServerEvents.h"
#include "app/ui/crossserver/CrossServerRewardRows.h"
#include "app/ui/crossserver/CrossServerTables.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <algorithm>
#include <any>
#include <string>

HG_REGISTER_WINDOW(ArenaWinRewardUI);

namespace {

struct ArenaRewardRowParts {
    engine::ui::Text* place = nullptr;
    engine::ui::Text* name = nullptr;
    engine::ui::Text* server = nullptr;
    engine::Node* claimed = nullptr;
    engine::Node* claimable = nullptr;
    engine::Node* notEnded = nullptr;
    crossserver::RewardIconParts icon;
    std::shared_ptr<std::uint32_t> place_ = std::make_shared<std::uint32_t>(0);
};

bool listHolds(const std::optional<std::vector<std::uint32_t>>& list, std::uint32_t place) {
    return list && std::find(list->begin(), list->end(), place) != list->end();
}

std::int64_t arenaPlaceItem(std::uint32_t place) {
    const auto* row = gamedata::loader().row<gamedata::KfArenaOtherEncRow>(place);
    return row != nullptr ? row->encid : 0;
}

}  // namespace

bool ArenaWinRewardUI::isClaimTime(std::int64_t serverTime) {
    const GlobalFun::TimeData day = GlobalFun::getTimeData(serverTime);
    if (day.WeekDay == 7) {
        return true;
    }
    return day.WeekDay == 6 && (day.Hour > 22 || (day.Hour == 22 && day.Minute > 3));
}

void ArenaWinRewardUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::UPDATE_ARENA_WIN_REWARD, EventHandler([this](const EventArgs&) { redraw(); }), this);
    registEvent(
        [](const evt::SHOW_ARENA_REWARD& claimed) {
            openWindow(eUI::UI_CommonAwardTips,
                       CommonAwardTips::Args{
                           .rewards = {CommonAwardTips::make(
                               RewardType::commodity, static_cast<int>(arenaPlaceItem(claimed.rank)), 1)}});
        },
        this);
}

void ArenaWinRewardUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_center"),
        .time = binder.ref<engine::ui::Text>("//Text_time"),
    };
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    binder.onClick("//Button_ok", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    engine::Node* row = binder.need<engine::Node>("//Panel_row");
    rowTemplate_ = row->sharedPtr();
    row->removeFromParent(false);
    delegate_ = std::make_shared<engine::ui::TableViewCallbacks>();
    delegate_->numberOfCells = [](engine::ui::TableView*) {
        return gamedata::loader().table<gamedata::KfArenaOtherEncRow>().size();
    };
    delegate_->cellSize = [this](engine::ui::TableView*, std::size_t) {
        return rowTemplate_->getContentSize();
    };
    delegate_->cellAtIndex = [this](engine::ui::TableView* table, std::size_t index) {
        engine::ui::TableViewCell::Ptr made = table->dequeueCell();
        if (!made) {
            made = engine::ui::TableViewCell::create();
            engine::Node::Ptr cellRow = rowTemplate_->clone();
            cellRow->setPosition({0, 0});
            made->addChild(cellRow);
            WidgetBinder parts = binderFor(*cellRow, std::string(kLayout) + " row");
            auto cell = std::make_shared<ArenaRewardRowParts>(ArenaRewardRowParts{
                .place = parts.need<engine::ui::Text>("//Text_place"),
                .name = parts.need<engine::ui::Text>("//Text_name"),
                .server = parts.need<engine::ui::Text>("//Text_server"),
                .claimed = parts.need<engine::Node>("//Image_claimed"),
                .claimable = parts.need<engine::Node>("//Image_claimable"),
                .notEnded = parts.need<engine::Node>("//Image_notEnded"),
                .icon = {parts.need<engine::ui::ImageView>("//Image_iconBg"),
                         parts.need<engine::ui::ImageView>("//Image_icon"),
                         parts.need<engine::ui::ImageView>("//Image_frame"),
                         parts.need<engine::ui::Text>("//Text_count")},
            });
            std::shared_ptr<std::uint32_t> place = cell->place_;
            crossserver::bindRowTap(dynamic_cast<engine::ui::Widget*>(cellRow.get()),
                                    [this, place] { claim(*place); });
            parts.onClick("//Image_icon", [place] { GlobalFun::showPreview(arenaPlaceItem(*place)); });
            made->setUserData(cell);
        }
        ArenaRewardRowParts& cell = *std::any_cast<std::shared_ptr<ArenaRewardRowParts>>(made->getUserData());
        const auto place = static_cast<std::uint32_t>(index + 1);
        *cell.place_ = place;
        const CrossServerDataPoll& pool = CrossServerDataPoll::get();
        cell.place->setString("第" + std::to_string(place) + "名");
        const auto& ranking = pool.getArenaPlayerList();
        const bool ranked = index < ranking.size();
        cell.name->setString(ranked ? ranking[index].name : "");
        cell.server->setString(ranked ? GlobalFun::getServer(static_cast<int>(ranking[index].gsid)).name
                                      : "");
        crossserver::drawRewardIcon(cell.icon, RewardType::commodity, arenaPlaceItem(place), 1);
        const bool ended = pool.getArenaEndTime() == 0;
        const bool claimable = listHolds(pool.getCanGetList(), place);
        const bool claimed = listHolds(pool.getGetedList(), place);
        cell.notEnded->setVisible(!ended);
        cell.claimed->setVisible(ended && claimable && claimed);
        cell.claimable->setVisible(ended && claimable && !claimed);
        return made;
    };
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_list"));
    table_->setDelegate(delegate_);
    showHeader();
    reqOpenArenaSortEnc(false);
}

void ArenaWinRewardUI::showHeader() {
    const std::int32_t end = CrossServerDataPoll::get().getArenaEndTime();
    if (end == 0) {
        widgets_->time->setString("争霸赛已结束");
        return;
    }
    widgets_->time->setString(CrossServerDataPoll::getEndTimeStr(end));
    registHearbeat();
}

void ArenaWinRewardUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
    redraw();
}

void ArenaWinRewardUI::heartbeat(double) {
    const std::int32_t end = CrossServerDataPoll::get().getArenaEndTime();
    if (end != 0) {
        widgets_->time->setString(CrossServerDataPoll::getEndTimeStr(end));
        return;
    }
    unregistHearbeat();
    widgets_->time->setString("争霸赛已结束");
    reqOpenArenaSortEnc(false);
}

void ArenaWinRewardUI::redraw() {
    if (CrossServerDataPoll::get().getCanGetList()) {
        table_->reloadData();
    }
}

void ArenaWinRewardUI::claim(std::uint32_t place) {
    const CrossServerDataPoll& pool = CrossServerDataPoll::get();
    if (pool.getArenaEndTime() != 0 || !listHolds(pool.getCanGetList(), place) ||
        listHolds(pool.getGetedList(), place)) {
        return;
    }
    if (!isClaimTime(GlobalFun::getServerTime())) {
        GlobalFun::showErroTips(gamedata::getConsStr(kOutsideClaimDaysText));
        return;
    }
    reqGetArenaSortEnc(place);
}
