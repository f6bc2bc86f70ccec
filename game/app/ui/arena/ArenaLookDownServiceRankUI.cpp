#include "app/ui/arena/ArenaLookDownServiceRankUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/LoginModule/PlayerRecords.h"
#include "app/ui/arena/ArenaDataPool.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/LineupScreenParts.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"

#include <cstddef>

HG_REGISTER_WINDOW(ArenaLookDownServiceRankUI);

namespace {

constexpr std::int64_t kTextOneRank = 110341;
constexpr std::int64_t kTextRankRange = 110342;
constexpr std::size_t kRewardSlots = 4;
constexpr int kRankingTab = 2;
constexpr std::size_t kCrowns = 3;
constexpr engine::Color4B kBlack{0, 0, 0, 255};

engine::Node::Ptr takeOut(engine::Node* node) {
    engine::Node::Ptr kept = node->sharedPtr();
    node->removeFromParent(false);
    node->setVisible(true);
    return kept;
}

const std::vector<gamedata::RewardRecord>& listOf(const gamedata::DespiseRow& row, int which) {
    return which == 1 ? row.first : row.second;
}

// The head, coloured name, power and damage of a ranked or lucky player.
void paintPlayer(WidgetBinder& cell, const pkt::LookDownServicetData& entry) {
    auto* icon = cell.need<engine::ui::ImageView>("//Panel_icon//Image_icon");
    icon->setVisible(true);
    icon->loadTexture(GlobalFun::getKnightHead(std::to_string(entry.icon)));
    cell.need<engine::ui::ImageView>("//Image_color")->loadTexture(LineupParts::heroFrame(entry.color));
    auto* name = cell.need<engine::ui::Text>("//Text_name");
    // A name from the server is plain text.
    DialogParts::paintName(name, entry.name, entry.color);
    GlobalFun::addOutLine(name, kBlack);
    cell.need<engine::ui::Text>("//Text_zl")->setString(GlobalFun::GetWan(entry.zdl));
    cell.need<engine::ui::Text>("//Text_sh")->setString(GlobalFun::GetWan(entry.hurt));
}

}  // namespace

std::string ArenaLookDownServiceRankUI::bandText(const gamedata::DespiseRow& row) {
    if (row.min == row.max) {
        return GlobalFun::getConsStr(kTextOneRank, row.min);
    }
    if (row.max == 0) {
        return "第" + std::to_string(row.min) + "-最后一名";
    }
    return GlobalFun::getConsStr(kTextRankRange, row.min, row.max);
}

void ArenaLookDownServiceRankUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    bands_ = gamedata::loader().table<gamedata::DespiseRow>().sequence();
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_close1", [this] { close(); });
    widgets_ = Widgets{
        .boxes = refsOf<engine::ui::CheckBox, 3>([&](std::size_t at) -> auto& {
            return binder.ref<engine::ui::CheckBox>("//CheckBox_" + std::to_string(at + 1));
        }),
        .pages = refsOf<engine::Node, 3>([&](std::size_t at) -> auto& {
            return binder.ref<engine::Node>("//Panel_page" + std::to_string(at + 1));
        }),
        .luckyList = binder.ref<engine::ui::ListView>("//Panel_page3//ListView"),
        .myRank = binder.ref<engine::ui::Text>("//Text_myRank"),
    };
    for (int tab = 1; tab <= 3; ++tab) {
        engine::ui::CheckBox* box = widgets_->boxes[static_cast<std::size_t>(tab - 1)];
        box->setTouchEnabled(true);
        box->addEventListener(
            [this, tab](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) { checkBoxEvent(tab); });
    }
    rewardModel_ = takeOut(binder.need<engine::Node>("//Panel_rewardModel"));
    playerModel_ = takeOut(binder.need<engine::Node>("//Panel_playerModel"));
    luckyModel_ = takeOut(binder.need<engine::Node>("//Panel_playerModel2"));

    for (int which = 1; which <= 2; ++which) {
        auto delegate = std::make_shared<engine::ui::TableViewCallbacks>();
        delegate->numberOfCells = [this](engine::ui::TableView*) { return bands_.size() + 1; };
        delegate->cellSize = [this](engine::ui::TableView*, std::size_t) {
            return rewardModel_->getContentSize();
        };
        delegate->cellAtIndex = [this, which](engine::ui::TableView* table, std::size_t index) {
            return rewardCell(table, index, which);
        };
        auto table =
            GlobalFun::addTableView(binder.need<engine::Node>("//Panel_table" + std::to_string(which)));
        table->setDelegate(delegate);
        rewardDelegates_[static_cast<std::size_t>(which - 1)] = std::move(delegate);
        rewardTables_[static_cast<std::size_t>(which - 1)] = std::move(table);
    }
    rankingDelegate_ = std::make_shared<engine::ui::TableViewCallbacks>();
    rankingDelegate_->numberOfCells = [](engine::ui::TableView*) {
        return ArenaDataPool::get().getSortList().size();
    };
    rankingDelegate_->cellSize = [this](engine::ui::TableView*, std::size_t) {
        return playerModel_->getContentSize();
    };
    rankingDelegate_->cellAtIndex = [this](engine::ui::TableView* table, std::size_t index) {
        return rankingCell(table, index);
    };
    rankingTable_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_tablePanel"));
    rankingTable_->setDelegate(rankingDelegate_);

    for (const auto& table : rewardTables_) {
        table->reloadData();
    }
    addLuckPage();
    checkBoxEvent(kRankingTab);
}

void ArenaLookDownServiceRankUI::checkBoxEvent(int tab) {
    if (tab < 1 || tab > 3) {
        return;
    }
    tab_ = tab;
    for (int other = 1; other <= 3; ++other) {
        const std::size_t at = static_cast<std::size_t>(other - 1);
        widgets_->boxes[at]->setSelected(other == tab);
        widgets_->pages[at]->setVisible(other == tab);
    }
    if (tab == kRankingTab) {
        updateRankInfo();
    }
}

void ArenaLookDownServiceRankUI::updateRankInfo() {
    rankingTable_->reloadData();
}

engine::ui::TableViewCell::Ptr ArenaLookDownServiceRankUI::rewardCell(engine::ui::TableView* table,
                                                                      std::size_t index, int which) {
    engine::ui::TableViewCell::Ptr made = table->dequeueCell();
    if (!made) {
        made = engine::ui::TableViewCell::create();
        engine::Node::Ptr cell = rewardModel_->clone();
        cell->setPosition({0, 0});
        cell->setName("reward");
        made->addChild(cell);
        made->setUserData(cell);
    }
    setModelRankInfo(*std::any_cast<engine::Node::Ptr>(made->getUserData()), index, which);
    return made;
}

void ArenaLookDownServiceRankUI::setModelRankInfo(engine::Node& cell, std::size_t index, int which) {
    WidgetBinder binder = binderFor(cell, std::string(kLayout) + " reward");
    const bool lucky = index >= bands_.size();
    const gamedata::DespiseRow* firstBand = bands_.empty() ? nullptr : bands_.front();
    static const std::vector<gamedata::RewardRecord> none;
    const std::vector<gamedata::RewardRecord>& rewards =
        lucky ? (firstBand != nullptr ? firstBand->lucky : none) : listOf(*bands_[index], which);
    binder.need<engine::ui::Text>("//Text_rank")->setString(lucky ? "幸运儿" : bandText(*bands_[index]));

    engine::Node* slotsBack = binder.need<engine::Node>("//Panel_itembg");
    const float width = slotsBack->getContentSize().width;
    const std::size_t shown = std::min(rewards.size(), kRewardSlots);
    for (std::size_t slot = 0; slot < kRewardSlots; ++slot) {
        engine::Node* item = binder.need<engine::Node>("//Panel_item" + std::to_string(slot + 1));
        item->setVisible(false);
        if (slot >= shown) {
            continue;
        }
        const gamedata::RewardRecord& reward = rewards[slot];
        item->setVisible(true);
        const float part = width / static_cast<float>(shown);
        item->setPositionX(part * (static_cast<float>(slot) + 0.5F));
        WidgetBinder parts = binderFor(*item, std::string(kLayout) + " reward slot");
        DialogParts::paintReward({parts.need<engine::ui::ImageView>("//Image_board"),
                                  parts.need<engine::ui::ImageView>("//Image_Icon"),
                                  parts.need<engine::ui::ImageView>("//Image_color")},
                                 parts.need<engine::ui::Text>("//Text_num"), reward.enctype, reward.id,
                                 static_cast<double>(reward.num), true);
    }
}

engine::ui::TableViewCell::Ptr ArenaLookDownServiceRankUI::rankingCell(engine::ui::TableView* table,
                                                                       std::size_t index) {
    engine::ui::TableViewCell::Ptr made = table->dequeueCell();
    if (!made) {
        made = engine::ui::TableViewCell::create();
        engine::Node::Ptr cell = playerModel_->clone();
        cell->setPosition({0, 0});
        cell->setName("player");
        made->addChild(cell);
        made->setUserData(cell);
    }
    const std::vector<pkt::LookDownServicetData>& ranking = ArenaDataPool::get().getSortList();
    if (index < ranking.size()) {
        setModelInfo(*std::any_cast<engine::Node::Ptr>(made->getUserData()), ranking[index], index + 1);
    }
    return made;
}

void ArenaLookDownServiceRankUI::setModelInfo(engine::Node& cell, const pkt::LookDownServicetData& entry,
                                              std::size_t position) {
    WidgetBinder binder = binderFor(cell, std::string(kLayout) + " player");
    paintPlayer(binder, entry);
    auto* rank = binder.need<engine::ui::Text>("//Text_rank");
    auto* crown = binder.need<engine::ui::ImageView>("//Image_pm");
    const bool crowned = position <= kCrowns;
    rank->setVisible(!crowned);
    crown->setVisible(crowned);
    if (crowned) {
        crown->loadTexture(std::string(config::dirRes::common) + "huangguan_" + std::to_string(position) +
                           ".png");
    } else {
        rank->setString(std::to_string(position));
        GlobalFun::addOutLine(rank, kBlack);
    }
    binder.need<engine::Node>("//Image_lucky")->setVisible(false);
    if (entry.playerid == PlayerData::get().getPalyerId()) {
        widgets_->myRank->setString(std::to_string(position));
    }
}

void ArenaLookDownServiceRankUI::addLuckPage() {
    const std::vector<pkt::LookDownServicetData>& lucky = ArenaDataPool::get().getSortLuckList();
    for (std::size_t row = 0; row < kLuckyRows; ++row) {
        engine::Node::Ptr cell = luckyModel_->clone();
        WidgetBinder binder = binderFor(*cell, std::string(kLayout) + " lucky player");
        binder.need<engine::Node>("//Text_rank")->setVisible(false);
        binder.need<engine::Node>("//Image_pm")->setVisible(false);
        binder.need<engine::Node>("//Image_lucky")->setVisible(true);
        if (row < lucky.size()) {
            paintPlayer(binder, lucky[row]);
        } else {
            binder.need<engine::Node>("//Panel_icon//Image_icon")->setVisible(false);
            auto* name = binder.need<engine::ui::Text>("//Text_name");
            name->setString("敬请期待");
            GlobalFun::addOutLine(name, kBlack);
            binder.need<engine::ui::Text>("//Text_zl")->setString("敬请期待");
            binder.need<engine::ui::Text>("//Text_sh")->setString("敬请期待");
        }
        widgets_->luckyList->pushBackCustomItem(cell);
    }
}
