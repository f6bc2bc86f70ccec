#include "app/ui/arena/ArenaRankUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/arena/ArenaMsg.h"
#include "app/ui/arena/CheckLineupMsg.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

#include <string>

HG_REGISTER_WINDOW(ArenaRankUI);
HG_REGISTER_WINDOW(ArenaUpCueUI);

namespace {

constexpr std::int64_t kTextLevel = 110211;
constexpr std::int64_t kTextPlacesGained = 110232;
constexpr float kCueStartY = -400;

std::size_t colourIndex(std::uint32_t colour) {
    return colour >= 1 && colour <= 8 ? colour - 1 : 0;
}

// The panel and its children fade together.
void setFade(engine::Node* node, std::uint8_t opacity) {
    node->setCascadeOpacityEnabled(true);
    node->setOpacity(opacity);
}

}  // namespace

// ---- the ranking ----

void ArenaRankUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::ARENA_UPDATERANKLIST, EventHandler([this](const EventArgs&) { onUpdateInfo(); }), this);
}

void ArenaRankUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .info = binder.ref<engine::Node>("//Panel_info"),
        .model = binder.ref<engine::ui::Widget>("//Panel_model"),
    };
    widgets_->model->setVisible(false);
    binder.onClick("//Button_close", [this] { close(); });
    delegate_ = std::make_shared<engine::ui::TableViewCallbacks>();
    delegate_->numberOfCells = [](engine::ui::TableView*) {
        return ArenaDataPool::get().getRankingList().size();
    };
    delegate_->cellSize = [this](engine::ui::TableView*, std::size_t) {
        return widgets_->model->getContentSize();
    };
    delegate_->cellAtIndex = [this](engine::ui::TableView* table, std::size_t index) {
        return cellAt(table, index);
    };
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_listview"));
    table_->setDelegate(delegate_);
    setInfo();
    ArenaMsg::sendGetRankingListEvent();
}

void ArenaRankUI::onUpdateInfo() {
    table_->reloadData();
    setInfo();
}

void ArenaRankUI::setInfo() {
    WidgetBinder binder = binderFor(*widgets_->info, std::string(kLayout) + " info");
    const ArenaDataInfo& own = ArenaDataPool::get().getDataInfo();
    binder.need<engine::ui::Text>("//Label_myrank")->setString(std::to_string(own.myCount));
    const bool rewarded = !own.rewardList.empty();
    binder.need<engine::Node>("//Panel_award")->setVisible(rewarded);
    binder.need<engine::Node>("//Label_noAwardTips")->setVisible(!rewarded);
    if (rewarded) {
        binder.need<engine::ui::Text>("//Label_shengwang")->setString(rewardCountText(own.rewardList, 0));
        binder.need<engine::ui::Text>("//Label_xilian")->setString(rewardCountText(own.rewardList, 1));
        binder.need<engine::ui::Text>("//Label_money")->setString(rewardCountText(own.rewardList, 2));
    }
}

engine::ui::TableViewCell::Ptr ArenaRankUI::cellAt(engine::ui::TableView* table, std::size_t index) {
    engine::ui::TableViewCell::Ptr cell = table->dequeueCell();
    if (!cell) {
        cell = engine::ui::TableViewCell::create();
    }
    cell->removeAllChildren();
    const std::vector<ArenaRankEntry>& list = ArenaDataPool::get().getRankingList();
    if (index >= list.size()) {
        return cell;
    }
    engine::Node::Ptr row = widgets_->model->clone();
    row->setVisible(true);
    row->setPosition(0, 0);
    cell->addChild(row);
    setModelInfo(*row, list[index]);
    return cell;
}

void ArenaRankUI::setModelInfo(engine::Node& row, const ArenaRankEntry& entry) {
    WidgetBinder binder = binderFor(row, std::string(kLayout) + " row");
    const std::size_t colour = colourIndex(entry.color);
    binder.need<engine::ui::ImageView>("//ImageView_knight")
        ->loadTexture(GlobalFun::getKnightHead(std::to_string(entry.icon)));
    binder.need<engine::ui::ImageView>("//Image_color")
        ->loadTexture(std::string(GlobaVar::hero_color[colour]));
    binder.need<engine::ui::Text>("//Label_knightlevel")
        ->setString(gamedata::getConsStr(kTextLevel, {static_cast<std::int64_t>(entry.level)}));
    if (auto* rank = binder.maybe<engine::ui::TextBMFont>("//LabelBMFont_rank")) {
        rank->setString(std::to_string(entry.rank));
    }
    binder.need<engine::Node>("//Image_bg")->setVisible(entry.rank >= 1 && entry.rank <= 3);
    auto* frame = binder.need<engine::ui::ImageView>("//Image_vipframe");
    frame->setVisible(entry.avatarbox > 0);
    if (entry.avatarbox > 0) {
        frame->loadTexture("vipframe/vip" + std::to_string(entry.avatarbox) + ".png");
    }
    auto* name = binder.need<engine::ui::Text>("//Label_name");
    name->setString(entry.name);
    const auto& c = GlobaVar::COLOR_ARRAY[colour];
    name->setTextColor({c.r, c.g, c.b, 255});
    name->enableOutline({0, 0, 0, 255});
    if (!entry.rewards.empty()) {
        binder.need<engine::ui::Text>("//Label_shengwangm")->setString(rewardCountText(entry.rewards, 0));
        binder.need<engine::ui::Text>("//Label_xilianm")->setString(rewardCountText(entry.rewards, 1));
        binder.need<engine::ui::Text>("//Label_moneym")->setString(rewardCountText(entry.rewards, 2));
    }
    const std::string guid = entry.guid;
    binder.onClick("//Button_checkLineup", [guid] { sendCheckLinupEvent(guid, false); });
}

// ---- the best-rank cue ----

void ArenaUpCueUI::init(const UIArgs& args) {
    GameUI::init(args);
    registMember<&ArenaUpCueUI::showInfo>();
}

void ArenaUpCueUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .root = binder.onClickRef<engine::ui::Widget>("//Panel_root",
                                                      [this] {
                                                          if (entered_) {
                                                              leave();
                                                          }
                                                      }),
        .panel = binder.ref<engine::ui::Widget>("//Panel_bg"),
    };
    widgets_->panel->setPosition(0, kCueStartY);
}

void ArenaUpCueUI::teardown() {
    ArenaDataPool::get().clearCurInfo();
}

void ArenaUpCueUI::showInfo(const evt::ARENA_UPCUE& cue) {
    WidgetBinder binder = binderFor(*widgets_->panel, std::string(kLayout) + " cue");
    binder.need<engine::ui::Text>("//Label_newRank")->setString(std::to_string(cue.cue.NewHighestRank));
    const std::int64_t gained =
        static_cast<std::int64_t>(cue.cue.OrgHighestRank) - static_cast<std::int64_t>(cue.cue.NewHighestRank);
    binder.need<engine::ui::Text>("//Label_breakRank")
        ->setString(gamedata::getConsStr(kTextPlacesGained, {gained}));
    if (!cue.cue.Reward.empty()) {
        binder.need<engine::ui::Text>("//Label_breakaward")
            ->setString(std::to_string(cue.cue.Reward.front().Count));
    }
    engine::Node* goOn = binder.need<engine::Node>("//ImageView_goon");
    goOn->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(0.3, 255), engine::FadeTo::create(0.3, 0))));

    const float centre = engine::Director::get().visibleHeight() / 2;
    const float height = widgets_->panel->getContentSize().height;
    entered_ = false;
    widgets_->panel->stopAllActions();
    widgets_->panel->setPosition(widgets_->panel->getPositionX(), centre - height);
    setFade(widgets_->panel, 0);
    widgets_->panel->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::EaseSineOut::create(engine::MoveTo::create(
                                  kMoveSeconds, {widgets_->panel->getPositionX(), centre - height / 2})),
                              engine::FadeTo::create(kMoveSeconds, 255)),
        engine::CallFunc::create([this] { entered_ = true; })));
}

void ArenaUpCueUI::leave() {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    const float centre = engine::Director::get().visibleHeight() / 2;
    widgets_->panel->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::EaseSineIn::create(engine::MoveTo::create(
                                  kMoveSeconds, {widgets_->panel->getPositionX(), centre})),
                              engine::FadeTo::create(kMoveSeconds, 0)),
        engine::CallFunc::create([this] { close(); })));
}
