#include "app/ui/kuangdong/KuangDongRankUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/LoginModule/PlayerRecords.h"
#include "app/ui/arena/CheckLineupMsg.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/fightend/FightEndCells.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/kuangdong/KuangDongDataPoll.h"
#include "app/ui/kuangdong/KuangDongTables.h"

#include "engine/ui/ImageView.h"

#include <fmt/format.h>

HG_REGISTER_WINDOW(KuangDongRankUI);

namespace {

constexpr int kMineRankTabs = 3;
constexpr std::int64_t kMineRewardSlots = 2;

std::size_t mineRankColour(std::int64_t colour) {
    return colour >= 1 && colour <= 8 ? static_cast<std::size_t>(colour) - 1 : 0;
}

}  // namespace

std::optional<std::int64_t> KuangDongRankUI::ownRank(const std::vector<pkt::SortData>& list,
                                                     const std::string& id) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].playerid == id) {
            return static_cast<std::int64_t>(i) + 1;
        }
    }
    return std::nullopt;
}

void KuangDongRankUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    widgets_ = Widgets{
        .model = binder.ref<engine::ui::Widget>("//Panel_model"),
        .award = binder.ref<engine::Node>("//Panel_award"),
        .myRank = binder.ref<engine::ui::Text>("//Label_myrank"),
        .myLayer = binder.ref<engine::ui::Text>("//Label_myLayer"),
    };
    widgets_->model->setVisible(false);
    delegate_ = std::make_shared<engine::ui::TableViewCallbacks>();
    delegate_->numberOfCells = [this](engine::ui::TableView*) { return rankList_.size(); };
    delegate_->cellSize = [this](engine::ui::TableView*, std::size_t) {
        return widgets_->model->getContentSize();
    };
    delegate_->cellAtIndex = [this](engine::ui::TableView* table, std::size_t index) {
        return cellAt(table, index);
    };
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_listview"));
    table_->setDelegate(delegate_);
    std::vector<CheckPageBtn> buttons;
    for (int tab = 1; tab <= kMineRankTabs; ++tab) {
        const std::string box = "//CheckBox_" + std::to_string(tab);
        buttons.push_back({binder.need<engine::ui::Widget>(box),
                           binder.need<engine::Node>(box + "/Label_check"),
                           binder.need<engine::Node>(box + "/Label_uncheck")});
    }
    tabs_ = CheckPageUI::create(this, std::move(buttons));
    tabs_->setShowPage(1);
}

void KuangDongRankUI::onFuncEvent(int tab) {
    if (tab == pageIndex_) {
        return;
    }
    pageIndex_ = tab;
    const KuangDongDataPoll& pool = KuangDongDataPoll::get();
    rankList_ = tab == 1   ? pool.getDroopRankinfo()
                : tab == 2 ? pool.getMiddleRankinfo()
                           : pool.getHighRankinfo();
    table_->reloadData();
    setInfo();
}

std::vector<gamedata::RewardEntry> KuangDongRankUI::getRankingListReward(std::int64_t rank) const {
    return KuangDongTables::rankRewards(rank, pageIndex_);
}

engine::ui::TableViewCell::Ptr KuangDongRankUI::cellAt(engine::ui::TableView* table, std::size_t index) {
    engine::ui::TableViewCell::Ptr cell = table->dequeueCell();
    if (!cell) {
        cell = engine::ui::TableViewCell::create();
    }
    cell->removeAllChildren();
    if (index >= rankList_.size()) {
        return cell;
    }
    engine::Node::Ptr row = widgets_->model->clone();
    row->setVisible(true);
    row->setPosition(0, 0);
    cell->addChild(row);
    setModelInfo(*row, rankList_[index], static_cast<std::int64_t>(index) + 1);
    return cell;
}

void KuangDongRankUI::fillRewards(WidgetBinder& binder, const std::string& iconPrefix, std::int64_t rank) {
    std::vector<gamedata::RewardEntry> rewards;
    if (rank > 0) {
        rewards = getRankingListReward(rank);
    }
    for (std::int64_t slot = 1; slot <= kMineRewardSlots; ++slot) {
        auto* count = binder.need<engine::ui::Text>("//Label_item_" + std::to_string(slot));
        auto* icon = binder.need<engine::ui::ImageView>("//" + iconPrefix + std::to_string(slot));
        const bool shown = static_cast<std::size_t>(slot) <= rewards.size();
        count->setVisible(shown);
        icon->setVisible(shown);
        if (shown) {
            const gamedata::RewardEntry& reward = rewards[static_cast<std::size_t>(slot - 1)];
            count->setString(std::to_string(reward.Count));
            icon->loadTexture(GlobalFun::getRewardUiInfo(reward.RewardType, reward.DefineID).icon);
        }
    }
}

void KuangDongRankUI::setModelInfo(engine::Node& row, const pkt::SortData& entry, std::int64_t rank) {
    WidgetBinder binder = binderFor(row, std::string(kLayout) + " row");
    binder.need<engine::ui::ImageView>("//ImageView_knight")
        ->loadTexture("icon/knight/" + std::to_string(entry.icon) + ".png");
    binder.need<engine::ui::ImageView>("//Image_color")
        ->loadTexture(std::string(GlobaVar::hero_color[mineRankColour(entry.color)]));
    binder.need<engine::ui::Text>("//Label_knightlevel")
        ->setString(gamedata::getConsStr(kLevelText, {entry.level}));
    binder.need<engine::ui::Text>("//LabelBMFont_rank")->setString(std::to_string(rank));
    binder.need<engine::Node>("//Image_bg")->setVisible(rank >= 1 && rank <= 3);
    auto* frame = binder.need<engine::ui::ImageView>("//Image_vipframe");
    frame->setVisible(entry.avatarbox != 0);
    if (entry.avatarbox != 0) {
        frame->loadTexture("vipframe/vip" + std::to_string(entry.avatarbox) + ".png");
    }
    auto* name = binder.need<engine::ui::Text>("//Label_name");
    name->setString(entry.name);
    name->setTextColor(FightEndCells::qualityColour(entry.color));
    name->enableOutline({0, 0, 0, 255});
    binder.need<engine::ui::Text>("//Label_layer")->setString(fmt::format("{}", entry.value));
    fillRewards(binder, "Image_item_", rank);
    const std::string playerId = entry.playerid;
    binder.onClick("//Button_checkLineup", [playerId] { sendCheckLinupEvent(playerId, false); });
}

void KuangDongRankUI::setInfo() {
    const std::optional<std::int64_t> rank = ownRank(rankList_, PlayerData::get().getPalyerId());
    widgets_->myRank->setString(rank ? std::to_string(*rank) : gamedata::getConsStr(kNotRankedText));
    widgets_->myLayer->setString(std::to_string(KuangDongDataPoll::get().getCurLayer()));
    WidgetBinder binder = binderFor(*widgets_->award, std::string(kLayout) + " award");
    fillRewards(binder, "Imageitem_", rank.value_or(0));
}
