#include "app/ui/crossserver/JiFenSaiWinRewardUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"
#include "app/ui/crossserver/CrossServerEvents.h"
#include "app/ui/crossserver/CrossServerRewardRows.h"
#include "app/ui/crossserver/CrossServerTables.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <algorithm>
#include <any>
#include <string>

HG_REGISTER_WINDOW(JiFenSaiWinRewardUI);

namespace {

struct WinRewardRowParts {
    engine::ui::Text* condition = nullptr;
    engine::ui::Text* progress = nullptr;
    engine::ui::Text* reward = nullptr;
    engine::Node* claimed = nullptr;
    engine::Node* claimable = nullptr;
    crossserver::RewardIconParts icon;
    std::shared_ptr<std::int64_t> wins = std::make_shared<std::int64_t>(0);
};

const gamedata::JifenWinEncEntry* firstWinReward(std::int64_t wins) {
    const auto* row = gamedata::loader().row<gamedata::JifenWinEncRow>(wins);
    return row != nullptr && !row->enclist.empty() ? &row->enclist.front() : nullptr;
}

}  // namespace

void JiFenSaiWinRewardUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(
        [this](const evt::UPDATE_JIFEN_WIN_REWARD& claimed) {
            redraw();
            if (claimed.onekey == 1) {
                close();
            }
        },
        this);
    registEvent(EVT::TIME_TO_NEW_DAY, EventHandler([](const EventArgs&) { reqWinTimsEnc(true); }), this);
}

void JiFenSaiWinRewardUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_center"),
        .wins = binder.ref<engine::ui::Text>("//Text_wins"),
    };
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    binder.onClick("//Button_getAll", [this] { claimAll(); });
    widgets_->wins->setString(std::to_string(CrossServerDataPoll::get().getWinTimes()));
    engine::Node* row = binder.need<engine::Node>("//Panel_row");
    rowTemplate_ = row->sharedPtr();
    row->removeFromParent(false);
    for (const auto& [wins, entry] : gamedata::loader().table<gamedata::JifenWinEncRow>().rows()) {
        rows_.push_back(wins);
    }
    delegate_ = std::make_shared<engine::ui::TableViewCallbacks>();
    delegate_->numberOfCells = [this](engine::ui::TableView*) { return rows_.size(); };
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
            auto cell = std::make_shared<WinRewardRowParts>(WinRewardRowParts{
                .condition = parts.need<engine::ui::Text>("//Text_condition"),
                .progress = parts.need<engine::ui::Text>("//Text_progress"),
                .reward = parts.need<engine::ui::Text>("//Text_reward"),
                .claimed = parts.need<engine::Node>("//Image_claimed"),
                .claimable = parts.need<engine::Node>("//Image_claimable"),
                .icon = {parts.need<engine::ui::ImageView>("//Image_iconBg"),
                         parts.need<engine::ui::ImageView>("//Image_icon"),
                         parts.need<engine::ui::ImageView>("//Image_frame"),
                         parts.need<engine::ui::Text>("//Text_count")},
            });
            std::shared_ptr<std::int64_t> wins = cell->wins;
            crossserver::bindRowTap(dynamic_cast<engine::ui::Widget*>(cellRow.get()),
                                    [this, wins] { claim(*wins); });
            parts.onClick("//Image_icon", [wins] {
                if (const gamedata::JifenWinEncEntry* reward = firstWinReward(*wins)) {
                    const auto [id, showType] =
                        GlobalFun::rewardType2ItemShowType(reward->id, reward->enctype);
                    GlobalFun::showInfo(id, showType);
                }
            });
            made->setUserData(cell);
        }
        WinRewardRowParts& cell = *std::any_cast<std::shared_ptr<WinRewardRowParts>>(made->getUserData());
        const std::int64_t wins = rows_[index];
        *cell.wins = wins;
        const CrossServerDataPoll& pool = CrossServerDataPoll::get();
        const std::int64_t current = pool.getWinTimes();
        const gamedata::JifenWinEncEntry* reward = firstWinReward(wins);
        const std::int64_t points = reward != nullptr ? reward->num : 0;
        cell.condition->setString("胜利" + std::to_string(wins) + "场");
        cell.progress->setString(std::to_string(current) + "/" + std::to_string(wins));
        cell.reward->setString("争霸点 " + std::to_string(points));
        if (reward != nullptr) {
            crossserver::drawRewardIcon(cell.icon, reward->enctype, reward->id, points);
        }
        const bool claimed = pool.isGetedWinTimesEnc(wins);
        cell.claimed->setVisible(claimed);
        cell.claimable->setVisible(!claimed && current >= wins);
        return made;
    };
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_list"));
    table_->setDelegate(delegate_);
}

void JiFenSaiWinRewardUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
    redraw();
}

void JiFenSaiWinRewardUI::redraw() {
    const CrossServerDataPoll& pool = CrossServerDataPoll::get();
    std::stable_sort(rows_.begin(), rows_.end(), [&pool](std::int64_t a, std::int64_t b) {
        const bool claimedA = pool.isGetedWinTimesEnc(a);
        const bool claimedB = pool.isGetedWinTimesEnc(b);
        return claimedA != claimedB ? !claimedA : a < b;
    });
    table_->reloadData();
}

void JiFenSaiWinRewardUI::claim(std::int64_t wins) {
    const CrossServerDataPoll& pool = CrossServerDataPoll::get();
    if (wins <= pool.getWinTimes() && !pool.isGetedWinTimesEnc(wins)) {
        reqGetWinEnc(static_cast<std::uint8_t>(wins), 0);
    }
}

void JiFenSaiWinRewardUI::claimAll() {
    const CrossServerDataPoll& pool = CrossServerDataPoll::get();
    std::vector<std::uint8_t> due;
    for (const std::int64_t wins : rows_) {
        if (wins <= pool.getWinTimes() && !pool.isGetedWinTimesEnc(wins)) {
            due.push_back(static_cast<std::uint8_t>(wins));
        }
    }
    if (due.empty()) {
        GlobalFun::showErroTips(gamedata::getConsStr(kNothingToClaimText));
        return;
    }
    reqGetWinEnc(due, 1);
}
