/*
 * Shows two windows: the arena ranking and the cue for a new best rank. The ranking draws what
 * `ArenaDataPool` holds as soon as it is built, requests a fresh list, and redraws rows and own
 * reward when `ARENA_UPDATERANKLIST` comes. The cue gets its numbers only through the
 * `ARENA_UPCUE` event, so the window must be open before that event is sent. `showInfo` moves the
 * panel in, `entered_` then lets a touch through to `leave`, and `leave` moves it out and closes
 * the window.
 */
#include "app/ui/arena/ArenaRankUI.h"

#include "app/global/EVT.h"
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

// Colours count from 1, the tables from 0: colour 3 gives index 2, while 0 or 9 falls back to
// index 0. The result indexes both `hero_color` and `COLOR_ARRAY`, so both need at least eight
// entries.
std::size_t colourIndex(std::uint32_t colour) {
    return colour >= 1 && colour <= 8 ? colour - 1 : 0;
}

// The panel and its children fade together.
void setFade(engine::Node* node, std::uint8_t opacity) {
    // Without the cascade the opacity would reach the panel alone and its labels would stay fully
    // visible; the later `FadeTo` actions rely on it as well.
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
    // Copied from the template that was just hidden, so the copy has to be made visible itself.
    engine::Node::Ptr model = widgets_->model->clone();
    model->setVisible(true);
    // The callbacks give the row count, bind the widgets of a cell and draw one entry into it.
    // Count and entry are read from the pool at each call, so a replaced list needs no more than a
    // reload.
    rows_.create(*this, *binder.need<engine::Node>("//Panel_listview"), model,
                 {[] { return ArenaDataPool::get().getRankingList().size(); },
                  [](WidgetBinder& cell) {
                      auto row = std::make_shared<Row>(Row{
                          .knight = cell.ref<engine::ui::ImageView>("//ImageView_knight"),
                          .colour = cell.ref<engine::ui::ImageView>("//Image_color"),
                          .level = cell.ref<engine::ui::Text>("//Label_knightlevel"),
                          .rank = cell.ref<engine::ui::TextBMFont>("//LabelBMFont_rank"),
                          .podium = cell.ref<engine::Node>("//Image_bg"),
                          .frame = cell.ref<engine::ui::ImageView>("//Image_vipframe"),
                          .name = cell.ref<engine::ui::Text>("//Label_name"),
                          .rewards = {cell.ref<engine::ui::Text>("//Label_shengwangm"),
                                      cell.ref<engine::ui::Text>("//Label_xilianm"),
                                      cell.ref<engine::ui::Text>("//Label_moneym")},
                      });
                      // Saved while the cell is being bound, before `drawRow` can overwrite the
                      // template's texts.
                      for (std::size_t i = 0; i < row->rewards.size(); ++i) {
                          row->unrewarded[i] = row->rewards[i]->getString();
                      }
                      // The guid is read at the touch, so the button follows the entry drawn last
                      // in this row. The raw pointer does not keep the row alive; the row must
                      // outlive the listener.
                      cell.onClick("//Button_checkLineup",
                                   [shown = row.get()] { sendCheckLinupEvent(shown->guid, false); });
                      return row;
                  },
                  [this](Row& row, std::size_t index) {
                      drawRow(row, ArenaDataPool::get().getRankingList()[index]);
                  }});
    // The own rank is already in the pool and shows at once; the ranking reply comes later.
    setInfo();
    ArenaMsg::sendGetRankingListEvent();
}

void ArenaRankUI::onUpdateInfo() {
    rows_.reload();
    setInfo();
}

void ArenaRankUI::setInfo() {
    WidgetBinder binder = binderFor(*widgets_->info, std::string(kLayout) + " info");
    const ArenaDataInfo& own = ArenaDataPool::get().getDataInfo();
    binder.need<engine::ui::Text>("//Label_myrank")->setString(std::to_string(own.myCount));
    // The award panel and the no-award tip exclude each other, and with an empty reward list the
    // three labels are left alone.
    const bool rewarded = !own.rewardList.empty();
    binder.need<engine::Node>("//Panel_award")->setVisible(rewarded);
    binder.need<engine::Node>("//Label_noAwardTips")->setVisible(!rewarded);
    if (rewarded) {
        binder.need<engine::ui::Text>("//Label_shengwang")->setString(rewardCountText(own.rewardList, 0));
        binder.need<engine::ui::Text>("//Label_xilian")->setString(rewardCountText(own.rewardList, 1));
        binder.need<engine::ui::Text>("//Label_money")->setString(rewardCountText(own.rewardList, 2));
    }
}

// Sets or hides each part for every entry, because a row may have shown another player before; a
// part skipped in one case would keep that player's picture or text.
void ArenaRankUI::drawRow(Row& row, const ArenaRankEntry& entry) {
    const std::size_t colour = colourIndex(entry.color);
    row.knight->loadTexture(GlobalFun::getKnightHead(std::to_string(entry.icon)));
    row.colour->loadTexture(std::string(GlobaVar::hero_color[colour]));
    row.level->setString(gamedata::getConsStr(kTextLevel, {static_cast<std::int64_t>(entry.level)}));
    row.rank->setString(std::to_string(entry.rank));
    row.podium->setVisible(entry.rank >= 1 && entry.rank <= 3);
    // An `avatarbox` of 0 means no frame; 5 loads `vipframe/vip5.png`.
    row.frame->setVisible(entry.avatarbox > 0);
    if (entry.avatarbox > 0) {
        row.frame->loadTexture("vipframe/vip" + std::to_string(entry.avatarbox) + ".png");
    }
    row.name->setString(entry.name);
    const auto& c = GlobaVar::COLOR_ARRAY[colour];
    row.name->setTextColor({c.r, c.g, c.b, 255});
    row.name->enableOutline({0, 0, 0, 255});
    for (std::size_t i = 0; i < row.rewards.size(); ++i) {
        row.rewards[i]->setString(entry.rewards.empty() ? row.unrewarded[i]
                                                        : rewardCountText(entry.rewards, i));
    }
    row.guid = entry.guid;
}

// ---- the best-rank cue ----

void ArenaUpCueUI::init(const UIArgs& args) {
    GameUI::init(args);
    // The event is known from the parameter type of `showInfo`.
    registMember<&ArenaUpCueUI::showInfo>();
}

void ArenaUpCueUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .root = binder.onClickRef<engine::ui::Widget>("//Panel_root",
                                                      [this] {
                                                          // Touches during the entry movement are ignored, so
                                                          // `leave` cannot start a second movement against it.
                                                          if (entered_) {
                                                              leave();
                                                          }
                                                      }),
        .panel = binder.ref<engine::ui::Widget>("//Panel_bg"),
    };
    // Parked here until `showInfo` sets the real starting place.
    widgets_->panel->setPosition(0, kCueStartY);
}

void ArenaUpCueUI::teardown() {
    ArenaDataPool::get().clearCurInfo();
}

void ArenaUpCueUI::showInfo(const evt::ARENA_UPCUE& cue) {
    WidgetBinder binder = binderFor(*widgets_->panel, std::string(kLayout) + " cue");
    binder.need<engine::ui::Text>("//Label_newRank")->setString(std::to_string(cue.cue.NewHighestRank));
    // A better rank is a smaller number, so the gain is old minus new: 120 to 95 gives 25. The
    // ranks are widened to signed first, as an unsigned difference below zero would wrap to a huge
    // number.
    const std::int64_t gained =
        static_cast<std::int64_t>(cue.cue.OrgHighestRank) - static_cast<std::int64_t>(cue.cue.NewHighestRank);
    binder.need<engine::ui::Text>("//Label_breakRank")
        ->setString(gamedata::getConsStr(kTextPlacesGained, {gained}));
    // Only the first reward is shown; without one the label keeps its layout text.
    if (!cue.cue.Reward.empty()) {
        binder.need<engine::ui::Text>("//Label_breakaward")
            ->setString(std::to_string(cue.cue.Reward.front().Count));
    }
    engine::Node* goOn = binder.need<engine::Node>("//ImageView_goon");
    goOn->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(0.3, 255), engine::FadeTo::create(0.3, 0))));

    // With a visible height of 1000 and a panel 400 high, the panel starts at y 100 and stops at
    // 300; `leave` carries it on to 500.
    const float centre = engine::Director::get().visibleHeight() / 2;
    const float height = widgets_->panel->getContentSize().height;
    // A second cue may arrive while the first still moves: clearing the flag and stopping the old
    // actions keeps the earlier callback from letting touches through too soon.
    entered_ = false;
    widgets_->panel->stopAllActions();
    widgets_->panel->setPosition(widgets_->panel->getPositionX(), centre - height);
    setFade(widgets_->panel, 0);
    // Movement and fade run side by side, and the flag is set only after both have ended.
    widgets_->panel->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::EaseSineOut::create(engine::MoveTo::create(
                                  kMoveSeconds, {widgets_->panel->getPositionX(), centre - height / 2})),
                              engine::FadeTo::create(kMoveSeconds, 255)),
        engine::CallFunc::create([this] { entered_ = true; })));
}

void ArenaUpCueUI::leave() {
    // A further touch during the exit would start another movement and a second `close`; the flag
    // stays set because the window closes at the end.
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
