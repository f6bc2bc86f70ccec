#include "app/ui/wubao/ActivityGlazeBallRankUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/wubao/ActivityGlazeBallDataPool.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>

HG_REGISTER_WINDOW(ActivityGlazeBallRankUI);

namespace {

constexpr int kGlazeRankTabs = 3;
constexpr int kGlazeRewardTexts = 3;
const engine::Color4B kGlazeOutline{0, 0, 0, 255};

std::size_t glazeRankColour(std::int64_t colour) {
    return colour >= 1 && colour <= 8 ? static_cast<std::size_t>(colour) - 1 : 0;
}

}  // namespace

std::string ActivityGlazeBallRankUI::rankText(const BallRankingAwardRow& row) {
    if (row.min == row.max) {
        return gamedata::getConsStr(kOneRankText, {row.min});
    }
    return gamedata::getConsStr(kRankRangeText, {row.min, row.max});
}

float ActivityGlazeBallRankUI::placeX(float backgroundWidth, int n, int i, float placeWidth) {
    const float share = backgroundWidth / static_cast<float>(n);
    return share / 2 - placeWidth / 2 + share * static_cast<float>(i - 1);
}

void ActivityGlazeBallRankUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    rewardList_ = GlazeBallTables::rankRewards();
    widgets_ = Widgets{
        .btnList = refsOf<engine::ui::CheckBox, 3>([&](std::size_t i) -> auto& {
            const int tab = static_cast<int>(i) + 1;
            auto& box = binder.ref<engine::ui::CheckBox>("//CheckBox_" + std::to_string(tab));
            box.addEventListener([this, tab](engine::ui::CheckBox* self, engine::ui::CheckBoxEventType type) {
                if (type == engine::ui::CheckBoxEventType::Unselected) {
                    self->setSelected(true);
                    return;
                }
                checkBoxEvent(tab);
            });
            return box;
        }),
        .ownInfo = binder.ref<engine::Node>("//Panel_own_info"),
        .ownRank = binder.ref<engine::ui::Text>("//Value_rank"),
        .tip1 = binder.ref<engine::Node>("//Text_tip_1"),
        .tip2 = binder.ref<engine::ui::Text>("//Text_tip_2"),
        .tipTxt = binder.ref<engine::Node>("//Text_tip_txt"),
        .rankArea = binder.ref<engine::Node>("//Panel_paihang"),
        .rewardPage = binder.ref<engine::Node>("//Panel_page1"),
        .playerModel = binder.ref<engine::ui::Widget>("//Panel_playerModel"),
        .rewardModel = binder.ref<engine::ui::Widget>("//Panel_rewardModel"),
    };
    widgets_->tip2->setString(gamedata::getConsStr(kEliteNote, {kEliteNoteValue}));
    widgets_->playerModel->setVisible(false);
    widgets_->rewardModel->setVisible(false);

    auto rankDelegate = std::make_shared<engine::ui::TableViewCallbacks>();
    rankDelegate->numberOfCells = [this](engine::ui::TableView*) { return data_.size(); };
    rankDelegate->cellSize = [this](engine::ui::TableView*, std::size_t) {
        return widgets_->playerModel->getContentSize();
    };
    rankDelegate->cellAtIndex = [this](engine::ui::TableView* table, std::size_t index) {
        return rankCell(table, index);
    };
    rankTable_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_table1"));
    rankTable_->setDelegate(rankDelegate);
    delegates_.push_back(rankDelegate);
    for (int list = 1; list <= 2; ++list) {
        auto rewardDelegate = std::make_shared<engine::ui::TableViewCallbacks>();
        rewardDelegate->numberOfCells = [this](engine::ui::TableView*) { return rewardList_.size(); };
        rewardDelegate->cellSize = [this](engine::ui::TableView*, std::size_t) {
            return widgets_->rewardModel->getContentSize();
        };
        rewardDelegate->cellAtIndex = [this, list](engine::ui::TableView* table, std::size_t index) {
            return rewardCell(table, index, list);
        };
        auto table = GlobalFun::addTableView(
            binder.need<engine::Node>(list == 1 ? "//Panel_table2" : "//Panel_table3"));
        table->setDelegate(rewardDelegate);
        delegates_.push_back(rewardDelegate);
        (list == 1 ? ordinaryTable_ : eliteTable_) = table;
    }
    registEvent(EVT::GLAZEBALL_UPDATE_RANKUI, EventHandler([this](const EventArgs&) { update(); }), this);
}

void ActivityGlazeBallRankUI::update() {
    checkBoxEvent(1);
}

void ActivityGlazeBallRankUI::checkBoxEvent(int tab) {
    if (tab == curPage_ || tab < 1 || tab > kGlazeRankTabs) {
        return;
    }
    for (int other = 1; other <= kGlazeRankTabs; ++other) {
        widgets_->btnList[static_cast<std::size_t>(other - 1)]->setSelected(other == tab);
    }
    curPage_ = tab;
    const ActivityGlazeBallDataPool& pool = ActivityGlazeBallDataPool::get();
    if (tab == 3) {
        widgets_->ownInfo->setVisible(false);
        widgets_->rankArea->setVisible(false);
        widgets_->rewardPage->setVisible(true);
        ordinaryTable_->reloadData();
        eliteTable_->reloadData();
    } else {
        data_ = tab == 1 ? pool.getNormalRankData() : pool.getHighRankData();
        const int own = tab == 1 ? pool.getNormalRank() : pool.getHighRank();
        widgets_->ownRank->setString(own > 0 ? std::to_string(own) : "未上榜");
        widgets_->ownInfo->setVisible(true);
        widgets_->rankArea->setVisible(true);
        widgets_->rewardPage->setVisible(false);
        widgets_->tip1->setVisible(tab == 1);
        widgets_->tip2->setVisible(tab == 2);
        rankTable_->reloadData();
    }
    widgets_->tipTxt->setVisible(tab == 2);
}

engine::ui::TableViewCell::Ptr ActivityGlazeBallRankUI::rankCell(engine::ui::TableView* table,
                                                                 std::size_t index) {
    engine::ui::TableViewCell::Ptr cell = table->dequeueCellFrom(*widgets_->playerModel);
    if (index < data_.size() && !cell->getChildren().empty()) {
        setModel(*cell->getChildren().front(), index + 1);
    }
    return cell;
}

void ActivityGlazeBallRankUI::setModel(engine::Node& row, std::size_t rank) {
    const pkt::FiveBaoLiuLISort& entry = data_[rank - 1];
    WidgetBinder binder = binderFor(row, std::string(kLayout) + " row");
    binder.need<engine::ui::ImageView>("//Panel_icon/Image_icon")
        ->loadTexture("icon/knight/" + std::to_string(entry.icon) + ".png");
    binder.need<engine::ui::ImageView>("//Panel_icon/Image_color")
        ->loadTexture(std::string(GlobaVar::hero_color[glazeRankColour(entry.color)]));
    auto* place = binder.need<engine::ui::Text>("//Text_rank");
    place->setString(std::to_string(rank));
    place->enableOutline(kGlazeOutline);
    auto* name = binder.need<engine::ui::Text>("//Text_name");
    name->setString(entry.name);
    const auto& colour = GlobaVar::COLOR_ARRAY[glazeRankColour(entry.color)];
    name->setTextColor({colour.r, colour.g, colour.b, 255});
    name->enableOutline(kGlazeOutline);
    auto* server = binder.need<engine::ui::Text>("//Text_serverName");
    server->setVisible(curPage_ == 2);
    if (curPage_ == 2) {
        server->setString("【" + GlobalFun::getServer(static_cast<int>(entry.gsid)).name + "】");
    }
    binder.need<engine::ui::Text>("//Text_score")->setString(std::to_string(entry.jifensorce));
    const BallRankingAwardRow* award = GlazeBallTables::rankRewardRow(static_cast<std::int64_t>(rank));
    const std::vector<gamedata::RewardRecord>* rewards = nullptr;
    if (award != nullptr) {
        rewards = curPage_ == 1 ? &award->list1 : &award->list2;
    }
    for (int i = 1; i <= kGlazeRewardTexts; ++i) {
        auto* text = binder.need<engine::ui::Text>("//Text_reward" + std::to_string(i));
        const bool shown = rewards != nullptr && static_cast<std::size_t>(i) <= rewards->size();
        text->setVisible(shown);
        if (shown) {
            const gamedata::RewardRecord& reward = (*rewards)[static_cast<std::size_t>(i - 1)];
            text->setString(GlobalFun::getRewardUiInfo(reward.enctype, reward.id).name + " X" +
                            std::to_string(reward.num));
        }
    }
}

engine::ui::TableViewCell::Ptr ActivityGlazeBallRankUI::rewardCell(engine::ui::TableView* table,
                                                                   std::size_t index, int list) {
    engine::ui::TableViewCell::Ptr cell = table->dequeueCellFrom(*widgets_->rewardModel);
    if (index < rewardList_.size() && !cell->getChildren().empty()) {
        setModelInfo(*cell->getChildren().front(), rewardList_[index], list);
    }
    return cell;
}

void ActivityGlazeBallRankUI::setModelInfo(engine::Node& row, const BallRankingAwardRow& reward, int list) {
    WidgetBinder binder = binderFor(row, std::string(kLayout) + " reward");
    binder.need<engine::ui::Text>("//Text_rank")->setString(rankText(reward));
    const std::vector<gamedata::RewardRecord>& entries = list == 1 ? reward.list1 : reward.list2;
    const float width = binder.need<engine::Node>("//Panel_itembg")->getContentSize().width;
    const int n = static_cast<int>(std::min<std::size_t>(entries.size(), kRewardPlaces));
    for (int i = 1; i <= kRewardPlaces; ++i) {
        const std::string name = "//Panel_item" + std::to_string(i);
        engine::Node* place = binder.need<engine::Node>(name);
        place->setVisible(i <= n);
        if (i > n) {
            continue;
        }
        const gamedata::RewardRecord& entry = entries[static_cast<std::size_t>(i - 1)];
        DialogParts::paintReward({binder.need<engine::ui::ImageView>(name + "/Image_board"),
                                  binder.need<engine::ui::ImageView>(name + "/Image_Icon"),
                                  binder.need<engine::ui::ImageView>(name + "/Image_color")},
                                 binder.need<engine::ui::Text>(name + "/Text_num"), entry.enctype, entry.id,
                                 static_cast<double>(entry.num), true);
        place->setPositionX(placeX(width, n, i, place->getContentSize().width));
    }
}
