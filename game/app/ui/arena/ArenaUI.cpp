/*
 * Runs the arena window: the ladder of opponents with the player among them, challenges and
 * sweeps, the side buttons, and the animation of a won challenge. `onShow` requests the list and
 * its event leads to `updateList`, which fills the rows; a row keeps the index of its entry in the
 * pool's list, not a copy. A challenge passes the checks of `touchObject`, and `BATTLE_OVER`
 * brings `showBattleResult`, which swaps the two ranks in the pool and plays the swap.
 * `endAnimation` then asks for the server's list. `isFight_` holds back the list request in
 * between, and `isAnim_` blocks challenges until the new list is drawn.
 */
#include "app/ui/arena/ArenaUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/RankedArenaPacket.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/arena/ArenaEvents.h"
#include "app/ui/arena/ArenaFightConfirmUI.h"
#include "app/ui/arena/ArenaMsg.h"
#include "app/ui/arena/ArenaWindowIds.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/peakroad/Peakroad.h"
#include "app/ui/shopscore/Shopscore.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"

#include <algorithm>
#include <memory>
#include <utility>

HG_REGISTER_WINDOW(ArenaUI);
// The guide looks the target up by this text, which is independent of the method's C++ name.
HG_REGISTER_GUIDE_TARGET(ArenaUI, eUI::UI_ArenaUI, "getObject",
                         [](ArenaUI& window, const GuideTargetArgs&) { return window.getObject(); });
HG_REGISTER_GUIDE_TARGET(ArenaUI, eUI::UI_ArenaUI, "getShopBtn",
                         [](ArenaUI& window, const GuideTargetArgs&) { return window.getShopBtn(); });

namespace {

constexpr std::int64_t kTextChallengeCost = 110231;
constexpr int kTopBarStyle = 5;
constexpr int kSteps = 6;
constexpr float kSlideStartX = 800;
constexpr float kSlideOvershoot = 20;
constexpr double kSlideSeconds = 0.1;
constexpr double kSettleSeconds = 0.05;
constexpr float kFigureScale = 0.45f;
constexpr float kWingScale = 0.55f;
constexpr float kFlagLift = 400;
constexpr int kBossOpenHour = 12;
constexpr int kBossEndHour = 20;
// Longer than the one-second scroll of `scrollToSelfPos`, so the scroll can finish before a new
// list resets the ladder.
constexpr double kRefetchDelay = 1.5;

ArenaDataPool& pool() {
    return ArenaDataPool::get();
}

// The player's own plate comes before the rank: a player at rank 1 still stands on the own plate,
// not the first-place one. `flagOf` keeps the same order.
const char* plateOf(const ArenaObject& entry, bool own) {
    if (own) {
        return "arena/dizhuo_ziji.png";
    }
    switch (entry.rank) {
        case 1:
            return "arena/dizhuo_diyiming.png";
        case 2:
            return "arena/dizhuo_dierming.png";
        case 3:
            return "arena/dizhuo_disanming.png";
        default:
            return "arena/dizhuo_bieren.png";
    }
}

const char* flagOf(const ArenaObject& entry, bool own) {
    if (own) {
        return "arena/paiming_ziji.png";
    }
    switch (entry.rank) {
        case 1:
            return "arena/paiming_diyiming.png";
        case 2:
            return "arena/paiming_dierming.png";
        case 3:
            return "arena/paiming_disanming.png";
        default:
            // Ranks from 4 up to `kTopTenRank` share one flag; ranks beyond it get the plain one.
            return entry.rank <= ArenaUI::kTopTenRank ? "arena/paiming_qian20ming.png"
                                                      : "arena/paiming_putong.png";
    }
}

engine::Color4B nameColour(std::uint32_t colour) {
    // Colours count from 1: colour 2 gives index 1, while 0 or a value beyond the table gives the
    // first colour.
    const std::size_t index = colour >= 1 && colour <= GlobaVar::COLOR_ARRAY.size() ? colour - 1 : 0;
    const auto& c = GlobaVar::COLOR_ARRAY[index];
    return {c.r, c.g, c.b, 255};
}

bool isOwn(const ArenaObject& entry) {
    // An entry without a guid is not taken for the player, even while the player's own guid is
    // still empty.
    return !entry.guid.empty() && entry.guid == PlayerData::get().guid;
}

}  // namespace

void ArenaUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::ARENA_UPDATELIST, EventHandler([this](const EventArgs&) { updateList(); }), this);
    registEvent(EVT::UPDATE_PRO, EventHandler([this](const EventArgs&) { updatePro(); }), this);
    registMember<&ArenaUI::showBattleResult>();
    registEvent(EVT::LOOKDOWNSERVICE_STATE, EventHandler([this](const EventArgs&) { lookStateChange(); }),
                this);
}

void ArenaUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .ladder = binder.ref<engine::ui::ScrollView>("//ScrollView_arena"),
        .model = binder.ref<engine::ui::Widget>("//Panel_model"),
        .info = binder.ref<engine::ui::Widget>("//Panel_flyBg"),
        .bottom = binder.ref<engine::ui::Widget>("//Panel_bottom"),
        .ranking = binder.onClickRef<engine::ui::Button>("//Button_paihang",
                                                         [this] { showUI(eUI::UI_ArenaRankUI); }),
        .shop = binder.onClickRef<engine::ui::Button>("//Button_shop",
                                                      [] {
                                                          openMarket(static_cast<int>(Enum_Shop::shengwang));
                                                          guide::touchEnd(eUI::UI_ArenaUI);
                                                      }),
        .shopTips = binder.ref<engine::Node>("//Image_shopTips"),
        .peakRoad = binder.onClickRef<engine::ui::Button>("//Button_peakroad", [] { peakroad::openEvent(); }),
        .lookDown = binder.onClickRef<engine::ui::Button>("//Button_lookdown", [this] { openLookDown(); }),
        .prestige = binder.ref<engine::ui::Text>("//Label_myShengWang"),
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .myRank = binder.ref<engine::ui::Widget>("//BitmapLabel_myrank"),
        .rewardPrestige = binder.ref<engine::ui::Text>("//Label_rankAwardShengwang"),
        .rewardRefine = binder.ref<engine::ui::Text>("//Label_rankAwardXilian"),
        .rewardMoney = binder.ref<engine::ui::Text>("//Label_rankAwardMoney"),
        .challengeTips = binder.ref<engine::ui::Text>("//Label_challengeTips"),
        .doubleNote = binder.ref<engine::Node>("//Text_act"),
    };
    binder.onClick("//Button_back", [this] { hide(); });

    // Taken before `showAnim` first moves these widgets; read later, they could give a place in
    // the middle of a slide. The order must match `nodes` and `delays` there.
    homes_ = {widgets_->info->getPosition(), widgets_->ranking->getPosition(), widgets_->shop->getPosition(),
              widgets_->peakRoad->getPosition(), widgets_->lookDown->getPosition()};
    widgets_->model->setVisible(false);
    // The panels stay hidden until the first list arrives and `showAnim` slides them in.
    widgets_->info->setVisible(false);
    widgets_->bottom->setVisible(false);
    widgets_->shopTips->setVisible(false);
    widgets_->peakRoad->setVisible(false);
    widgets_->lookDown->setVisible(false);

    rowHeight_ = widgets_->model->getContentSize().height;
    engine::Node* hero =
        binderFor(*widgets_->model, std::string(kLayout) + " model").maybe<engine::Node>("//Panel_hero");
    heroLeftX_ = hero != nullptr ? hero->getPositionX() : 0;
    const float heroWidth = hero != nullptr ? hero->getContentSize().width : 0;
    // Mirrors the left place: with a model 640 wide and a hero panel 200 wide at x 30, the right
    // place is 640 - 200 - 30 = 410, which leaves the same margin of 30.
    heroRightX_ = widgets_->model->getContentSize().width - heroWidth - heroLeftX_;
    rows_.clear();
    // One row more than there are entries: row 0 stays an empty strip at the top, and row i shows
    // list entry i - 1. Code that goes from a list index to a row must add 1.
    rows_.reserve(kRows + 1);
    for (std::size_t i = 0; i < kRows + 1; ++i) {
        engine::Node::Ptr root = widgets_->model->clone();
        root->setVisible(true);
        widgets_->ladder->addChild(root);
        WidgetBinder cell = binderFor(*root, std::string(kLayout) + " row");
        Row& row = rows_.emplace_back(Row{
            .root = root,
            .hero = cell.ref<engine::ui::Widget>("//Panel_hero"),
            .flag = cell.ref<engine::ui::Button>("//Button_qizhi"),
            .rank = cell.ref<engine::ui::Text>("//Text_rank"),
            .name = cell.ref<engine::ui::Text>("//Text_name"),
            .knight = cell.ref<engine::ui::Widget>("//Panel_knight"),
            .figure = cell.ref<engine::ui::ImageView>("//Image_icon"),
            .power = cell.ref<engine::Node>("//Image_fight"),
            .powerText = cell.ref<engine::ui::Text>("//Text_fight"),
            .sweep = cell.ref<engine::ui::Button>("//Button_fight"),
            .plate = cell.ref<engine::ui::ImageView>("//Image_di"),
            .wing = cell.ref<engine::Node>("//Panel_wing"),
            .stone1 = cell.ref<engine::Node>("//Image_stone1"),
            .stone2 = cell.ref<engine::Node>("//Image_stone2"),
        });
        // The challenge starts after the 0.1 seconds of the press effect. It looks the row up by
        // index at that moment, so it takes whatever entry the row holds then.
        row.flag->addClickEventListener([this, i](engine::ui::Widget*) {
            rows_[i].flag->runAction(engine::Sequence::create(
                engine::ScaleTo::create(0.05, 1.1f), engine::ScaleTo::create(0.05, 1.0f),
                engine::CallFunc::create([this, i] { challengeRow(i); })));
        });
        row.sweep->addClickEventListener([this, i](engine::ui::Widget*) { sweepRow(i); });
    }
    initView();
}

void ArenaUI::teardown() {
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kSwapEffect));
}

void ArenaUI::initView() {
    widgets_->ladder->setInnerContainerSize(
        {widgets_->ladder->getContentSize().width, rowHeight_ * (kRows + 1)});
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // y grows upwards: row 0 lies at the top and row `kRows` at 0.
        rows_[i].root->setPosition(0,
                                   i == 0 ? rowHeight_ * kRows : rowHeight_ * static_cast<float>(kRows - i));
        initModelInfo(rows_[i]);
    }
}

void ArenaUI::initModelInfo(Row& row) {
    row.hero->setVisible(false);
    row.stone1->setVisible(false);
    row.stone2->setVisible(false);
    // A row without an entry ignores touches, since `challengeRow` and `sweepRow` check for one.
    row.entry.reset();
}

void ArenaUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // After a challenge the old list has to stay, because the win animation finds both players and
    // their ranks in it.
    if (!isFight_) {
        ArenaMsg::sendGetArenaListEvent();
    }
    widgets_->shopTips->setVisible(ShopScore::CanGetAward(Enum_Shop::shengwang));
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, false);
    widgets_->peakRoad->setVisible(peakroad::getIsOpen());
    // Covers a state that arrived before the window was shown; `lookStateChange` handles changes
    // while it listens.
    widgets_->lookDown->setVisible(pool().getIsOpen());
}

void ArenaUI::updateList() {
    const std::vector<ArenaObject>& list = pool().getObjectList();
    // An empty list leaves the rows as they were drawn before.
    if (list.empty()) {
        return;
    }
    const std::size_t shown = std::min(list.size(), kRows);
    const float n = static_cast<float>(shown);
    // Sized for the entries at hand plus the strip of row 0. With 8 entries and rows 100 high the
    // content is 900, row 0 lies at 800, row 1 at 700 and row 8 at 0.
    widgets_->ladder->setInnerContainerSize({widgets_->ladder->getContentSize().width, (n + 1) * rowHeight_});
    rows_[0].root->setPosition(0, n * rowHeight_);
    // Odd steps stand on the left and even ones on the right, so a start of 1 or 6 picks the side
    // of the first row. The steps run 1 to 6 and round again; 6 is even and 1 odd, so the sides
    // keep alternating across the wrap.
    int step = isRight_ ? 1 : kSteps;
    Row* own = nullptr;
    for (std::size_t i = 1; i <= kRows; ++i) {
        Row& row = rows_[i];
        if (i > shown) {
            row.root->setVisible(false);
            // Drops the entry of a longer earlier list, so the hidden row no longer points into
            // the new one.
            row.entry.reset();
            continue;
        }
        row.root->setVisible(true);
        row.root->setPosition(0, (n - static_cast<float>(i)) * rowHeight_);
        setModelInfo(step, i - 1, row);
        step = step % kSteps + 1;
        if (isOwn(list[i - 1])) {
            own = &row;
        }
    }
    // The place for a list without the player; when the player is in it, the next jump overrides
    // this.
    widgets_->ladder->jumpToBottom();
    if (own != nullptr) {
        jumpToSelfPos(*own);
    }
    setInfo();
    showAnim();
    // Cleared only here, not in `endAnimation`, so challenges stay blocked until the new ranks are
    // on screen.
    isAnim_ = false;
}

void ArenaUI::setModelInfo(int step, std::size_t entryIndex, Row& row) {
    ArenaObject& entry = pool().getObjectList()[entryIndex];
    // An index rather than a pointer, since a new list may move or replace the records; the touch
    // handlers compare it with the list's size before use.
    row.entry = entryIndex;
    row.hero->setVisible(true);
    row.flag->setVisible(true);
    row.knight->setVisible(true);
    row.power->setVisible(true);
    // The win animation hid the image it copied; the next list draws every row's figure again.
    row.figure->setVisible(true);
    row.sweep->setVisible(false);
    const bool left = step % 2 == 1;
    row.hero->setPositionX(left ? heroLeftX_ : heroRightX_);
    // The stone on the hero's side is shown, except for rank 1, which has none.
    row.stone1->setVisible(left && entry.rank != 1);
    row.stone2->setVisible(!left && entry.rank != 1);
    row.figure->setTouchEnabled(true);
    // Works out the index from the address, so `row` must be an element of `rows_`, not a copy.
    const std::size_t rowIndex = static_cast<std::size_t>(&row - rows_.data());
    row.figure->addClickEventListener([this, rowIndex](engine::ui::Widget*) { challengeRow(rowIndex); });
    // The pulse repeats for ever, so it is started only when none runs; otherwise each new list
    // would add another on top.
    if (row.figure->getNumberOfRunningActions() == 0) {
        row.figure->setScale(kFigureScale);
        row.figure->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(1, 0.47f), engine::ScaleTo::create(1, 0.43f))));
    }
    updateObjectInfo(entry, row);
    // Only players below the own place can be swept: at rank 50, rank 60 gets the button and rank
    // 40 does not.
    if (!isOwn(entry) && entry.rank > pool().getDataInfo().myCount) {
        row.sweep->setVisible(GlobalFun::funcBtnVisible(kSweepFunction));
    }
}

void ArenaUI::updateObjectInfo(const ArenaObject& shown, Row& row) {
    if (row.entry) {
        ArenaObject& entry = pool().getObjectList()[*row.entry];
        // Compares addresses: the default model is written back only when `shown` is the very pool
        // record this row points to. Callers therefore set `row.entry` before the call and pass a
        // reference into the pool's list.
        if (&entry == &shown && entry.id == 0) {
            entry.id = kDefaultModel;
        }
    }
    const std::uint32_t model = shown.id == 0 ? kDefaultModel : shown.id;
    GlobalFun::setHeroModle(row.figure, model);
    const bool own = isOwn(shown);
    row.plate->loadTexture(plateOf(shown, own));
    row.flag->loadTextureNormal(flagOf(shown, own));
    row.rank->setString(std::to_string(shown.rank));
    row.name->setString(shown.name);
    row.name->setTextColor(nameColour(shown.color));
    for (engine::ui::Text* label : {row.rank, row.name, row.powerText}) {
        label->enableOutline({0, 0, 0, 255});
    }
    row.powerText->setString(GlobalFun::GetWan(shown.fight));
    // The row is drawn again and again, so the earlier player's wing has to go before a new one is
    // added, also when the new player has none.
    row.wing->removeAllChildren();
    if (shown.wing != 0) {
        const auto* wingRow =
            gamedata::loader().getConfigByID("wings", static_cast<std::int64_t>(shown.wing));
        // A wing without a config row, or with an `effect` that is missing or not a string, ends
        // up as an empty name and is simply not drawn.
        const auto effect =
            wingRow != nullptr && wingRow->contains("effect") && (*wingRow)["effect"].is_string()
                ? (*wingRow)["effect"].get<std::string>()
                : std::string();
        if (!effect.empty()) {
            if (auto node = GlobalFun::createUiEffect(effect, 0)) {
                node->setPosition(0, 80);
                node->setScale(kWingScale);
                row.wing->addChild(node);
                GlobalFun::breatheAni(node.get(), kWingScale);
            }
        }
    }
}

void ArenaUI::setInfo() {
    const ArenaDataInfo& info = pool().getDataInfo();
    // The label is bound as a plain widget, so the rank is written only if it really is a
    // bitmap-font text.
    if (auto* label = dynamic_cast<engine::ui::TextBMFont*>(widgets_->myRank.get())) {
        label->setString(std::to_string(info.myCount));
    }
    widgets_->rewardPrestige->setString(rewardCountText(info.rewardList, 0));
    widgets_->rewardRefine->setString(rewardCountText(info.rewardList, 1));
    widgets_->rewardMoney->setString(rewardCountText(info.rewardList, 2));
    widgets_->challengeTips->setString(gamedata::getConsStr(kTextChallengeCost, {info.fightCost}));
    widgets_->doubleNote->setVisible(CommonServices::features().inActivity(ActivityType::ArenaFanBei));
    updatePro();
}

void ArenaUI::updatePro() {
    widgets_->prestige->setString(std::to_string(static_cast<std::int64_t>(PlayerData::get().getSW())));
}

void ArenaUI::showAnim() {
    widgets_->info->setVisible(true);
    widgets_->bottom->setVisible(true);
    const std::array<engine::Node*, 5> nodes{widgets_->info, widgets_->ranking, widgets_->shop,
                                             widgets_->peakRoad, widgets_->lookDown};
    const std::array<double, 5> delays{0, 0.05, 0.1, 0.1, 0.1};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // A list may arrive during the slide: the old movement is stopped, or two would pull at
        // the same widget.
        nodes[i]->stopAllActions();
        nodes[i]->setPosition(kSlideStartX, homes_[i].y);
        // A widget with home x 100 runs from 800 to 120 in 0.1 seconds and settles the last 20 in
        // 0.05.
        nodes[i]->runAction(engine::Sequence::create(
            engine::DelayTime::create(delays[i]),
            engine::MoveTo::create(kSlideSeconds, {homes_[i].x + kSlideOvershoot, homes_[i].y}),
            engine::MoveTo::create(kSettleSeconds, homes_[i])));
    }
}

// Turns the row's y, counted from the bottom, into a scroll percentage counted from the top, with
// the row at the lower edge of the view. With content 900, view 500 and a row at y 300, the offset
// is 900 - 300 - 500 = 100 of 400 possible, so 25 percent. Rows near the top would give a negative
// offset, which is raised to 0.
float ArenaUI::percentFor(const Row& row) const {
    const float content = widgets_->ladder->getInnerContainerSize().height;
    const float view = widgets_->ladder->getContentSize().height;
    // Nothing to scroll; this also keeps the division below from dividing by zero.
    if (content <= view) {
        return 0;
    }
    const float offset = std::max(0.0f, content - row.root->getPosition().y - view);
    return offset / (content - view) * 100;
}

void ArenaUI::jumpToSelfPos(const Row& row) {
    widgets_->ladder->jumpToPercentVertical(percentFor(row));
}

void ArenaUI::scrollToSelfPos(const Row& row) {
    widgets_->ladder->scrollToPercentVertical(percentFor(row), 1);
}

void ArenaUI::challengeRow(std::size_t rowIndex) {
    const Row& row = rows_[rowIndex];
    // The list may have become shorter since the row was drawn, so the index is checked at the
    // touch.
    if (row.entry && *row.entry < pool().getObjectList().size()) {
        touchObject(pool().getObjectList()[*row.entry]);
    }
}

void ArenaUI::sweepRow(std::size_t rowIndex) {
    const Row& row = rows_[rowIndex];
    if (!row.entry || *row.entry >= pool().getObjectList().size()) {
        return;
    }
    if (!GlobalFun::funcIsOpen(kSweepFunction, true)) {
        return;
    }
    showUI(eUI::UI_FightConfirmUI, ArenaFightConfirmUI::Args{.object = pool().getObjectList()[*row.entry]});
}

void ArenaUI::touchObject(const ArenaObject& entry) {
    // The first check that applies decides what the player sees: a running animation swallows the
    // touch, then come the own entry, too little energy and the rank limit. The request goes out
    // only when none applies.
    if (isAnim_) {
        return;
    }
    if (isOwn(entry)) {
        showUI(eUI::UI_CommonUIMsgBox, CommonUIMsBox::Args{.text = kSelfText});
        return;
    }
    if (PlayerData::get().getJingLi() < ArenaDataPool::kFightCost) {
        showUI(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = ITEM_ID_JLD});
        return;
    }
    // A smaller number is a better rank, so entries up to `kTopTenRank` can be challenged only by
    // a player at `kTopTenEntryRank` or better.
    if (entry.rank <= kTopTenRank && pool().getDataInfo().myCount > kTopTenEntryRank) {
        showUI(eUI::UI_CommonUIMsgBox, CommonUIMsBox::Args{.text = kTooWeakText});
        return;
    }
    isFight_ = true;
    // `entry` refers into the pool's list, so the calls below work on a copy that does not depend
    // on it.
    const ArenaObject target = entry;
    // Saved before the request, because `showBattleResult` needs to know later who was challenged.
    pool().saveTarObject(target);
    ArenaMsg::sendArenaBattleEvent(target.guid, target.isRobot, false);
    guide::touchEnd(eUI::UI_ArenaUI);
}

void ArenaUI::openLookDown() {
    const int hour = GlobalFun::getTimeData(GlobalFun::getServerTime()).Hour;
    // By the server's hour, not the device's: 12:00 to 19:59 opens the window, from 20:00 the
    // ended text shows, and up to 11:59 the later text.
    if (hour >= kBossOpenHour && hour < kBossEndHour) {
        showUI(eUI::UI_ArenaLookDownServiceUI);
        ArenaMsg::sendLookDownServiceMain();
    } else if (hour >= kBossEndHour) {
        GlobalFun::showErroTips(kBossEndedText);
    } else {
        GlobalFun::showErroTips(kBossLaterText);
    }
}

void ArenaUI::lookStateChange() {
    widgets_->lookDown->setVisible(pool().getIsOpen());
}

// Gives the hero panel of the row directly above the player: a player in row 4 gives row 3. The
// search starts at row 2, because row 1 has only the empty strip above it. The result is null when
// the player is first or not on the ladder.
engine::Node* ArenaUI::getObject() const {
    for (std::size_t i = 2; i <= kRows; ++i) {
        const Row& row = rows_[i];
        if (row.entry && *row.entry < pool().getObjectList().size() &&
            isOwn(pool().getObjectList()[*row.entry])) {
            return rows_[i - 1].hero;
        }
    }
    return nullptr;
}

void ArenaUI::showBattleResult(const evt::BATTLE_OVER&) {
    const ArenaBattleInfo& battle = pool().getBattleInfo();
    // A lost battle, or one without a stored arena target or result, plays nothing.
    if (!battle.target || !battle.result || battle.result->WinFlag == 0) {
        return;
    }
    std::vector<ArenaObject>& list = pool().getObjectList();
    const std::string targetGuid = battle.target->guid;
    const auto targetIt = std::find_if(list.begin(), list.end(),
                                       [&targetGuid](const ArenaObject& e) { return e.guid == targetGuid; });
    // Beating someone below the own place changes no ranks: at rank 50, a win over rank 60 ends
    // here.
    if (targetIt != list.end() && targetIt->rank > pool().getDataInfo().myCount) {
        return;
    }
    showUI(eUI::UI_FullScreenShadeUI);
    isAnim_ = true;
    const auto ownIt = std::find_if(list.begin(), list.end(), isOwn);
    // Entries past `kRows` have no row to animate. The limit is never beyond the end of the list,
    // so the comparison below also catches a search that found nothing.
    const auto shownLimit = list.begin() + static_cast<std::ptrdiff_t>(std::min(list.size(), kRows));
    if (ownIt >= shownLimit || targetIt >= shownLimit) {
        // Nothing to animate in this list: the shade must not stay.
        engine::log::info("ArenaUI: the player or the target is not on the ladder; no win animation");
        close(eUI::UI_FullScreenShadeUI);
        isAnim_ = false;
        return;
    }
    // The added 1 skips the empty row 0.
    const std::size_t o = static_cast<std::size_t>(ownIt - list.begin()) + 1;
    const std::size_t t = static_cast<std::size_t>(targetIt - list.begin()) + 1;
    // Only the ranks change places; the records keep their positions in the list. With the player
    // at 12 and the target at 9, the player's record now says 9 and the target's 12.
    std::swap(ownIt->rank, targetIt->rank);
    // Aims one row below the target, or at the last row, so the target row does not sit right at
    // the lower edge.
    jumpToSelfPos(rows_[std::min(t + 1, kRows)]);

    Row& ownRow = rows_[o];
    Row& targetRow = rows_[t];
    // The copies are the window's: an action must not own the node it runs on.
    animPlayer_ = ownRow.figure->clone();
    // The rows trade entries: the player's old row now shows the beaten opponent, and the target
    // row below gets the player. The entry is set before `updateObjectInfo`, which compares it
    // with the record passed in.
    ownRow.entry = static_cast<std::size_t>(targetIt - list.begin());
    updateObjectInfo(*targetIt, ownRow);
    ownRow.figure->setVisible(false);
    // Copied before the target row is redrawn, so the copy still shows the opponent.
    animTarget_ = targetRow.figure->clone();
    targetRow.entry = static_cast<std::size_t>(ownIt - list.begin());
    updateObjectInfo(*ownIt, targetRow);
    targetRow.figure->setVisible(false);
    const engine::Vec2 flagHome = targetRow.flag->getPosition();
    targetRow.flag->setVisible(false);
    // The flag waits out of sight above its place and drops back when the opponent is knocked
    // away.
    targetRow.flag->setPosition(flagHome.x, flagHome.y + kFlagLift);

    const engine::Vec2 p = targetRow.figure->getPosition();
    // Both copies hang in the target row's panel, so the positions around `p` hold for both.
    targetRow.knight->addChild(animPlayer_);
    targetRow.knight->addChild(animTarget_);
    animTarget_->setPosition(p);
    animPlayer_->setVisible(true);
    animTarget_->setVisible(true);

    // Works out whether the target stands on the left, matching the step rule of `updateList`:
    // with `isRight_` set, odd rows are left; without it, even rows are. A target in an odd row
    // also flips `isRight_`, so the next list starts on the other side.
    bool d = !isRight_;
    if (t % 2 == 1) {
        d = isRight_;
        isRight_ = !isRight_;
    }
    // For a target on the left the player's copy comes in from 300 to the right and the opponent
    // flies off 200 to the left; for one on the right both are mirrored.
    const float mirror = d ? 1.0f : -1.0f;
    animPlayer_->setPosition(p.x + 300 * mirror, p.y - 100);
    animPlayer_->setRotation(0);
    engine::Node* knight = targetRow.knight;
    engine::ui::Button* flag = targetRow.flag;
    // A raw pointer, with `animTarget_` keeping the node alive until `endAnimation`.
    engine::Node* knocked = animTarget_.get();
    const std::size_t targetRowIndex = t;
    auto knockOff =
        engine::CallFunc::create([this, knight, flag, flagHome, p, mirror, knocked, targetRowIndex] {
            // The effect goes after it played once; it is removed from the next frame, not from its own
            // callback.
            if (auto effect = GlobalFun::createUiEffect(kSwapEffect, 0, [knight](engine::Armature* node) {
                    node->setVisible(false);
                    // Held weakly, as the effect may already be gone with its row when the delayed
                    // call runs.
                    std::weak_ptr<engine::Node> played = node->shared_from_this();
                    GlobalFun::delayPerform(
                        knight,
                        [played] {
                            if (auto done = played.lock()) {
                                done->removeFromParent();
                            }
                        },
                        0);
                })) {
                effect->setPosition(0, 70);
                knight->addChild(effect);
            }
            // The opponent flies off, turns twice and shrinks to nothing in 0.4 seconds. Only then
            // does the ladder scroll to the target row, and `endAnimation` follows after
            // `kRefetchDelay`.
            knocked->runAction(engine::Sequence::create(
                engine::Spawn::create(engine::MoveTo::create(0.4, {p.x - 200 * mirror, p.y + 100}),
                                      engine::RotateBy::create(0.4, 720 * mirror),
                                      engine::ScaleTo::create(0.4, 0.0f)),
                engine::CallFunc::create([this, targetRowIndex] {
                    scrollToSelfPos(rows_[targetRowIndex]);
                    GlobalFun::delayPerform(
                        frameNode.get(), [this] { endAnimation(); }, kRefetchDelay);
                })));
            flag->setVisible(true);
            flag->runAction(engine::MoveTo::create(0.2, flagHome));
        });
    // The copy leaps past the target, tilts, straightens and lands on the target's place after 0.5
    // seconds in all; `knockOff` comes last, so the opponent leaves at the landing.
    animPlayer_->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.2, {p.x + 100 * mirror, p.y + 100}),
        engine::RotateBy::create(0.2, 30 * mirror), engine::RotateTo::create(0.05, 0),
        engine::MoveTo::create(0.05, p), knockOff));
}

void ArenaUI::endAnimation() {
    ArenaMsg::sendGetArenaListEvent();
    if (const auto& cue = pool().getCurInfo()) {
        // Copied because closing the cue window clears the pool's cue, and the event must not
        // depend on it.
        const pkt::S2C_ArenaHighestRankReward shown = *cue;
        // Opened before the event is sent: the window starts to listen in its `init` and would
        // miss an earlier one.
        showUI(eUI::UI_ArenaUpCueUI);
        EventManager::sendEvent(evt::ARENA_UPCUE{shown});
    }
    isFight_ = false;
    // Without a stored target and result, another `BATTLE_OVER` cannot play this win again.
    pool().clearBattleInfo();
    // Takes the copies off the row and gives up the window's hold on them, so the redrawn figures
    // do not stand beside leftovers.
    for (engine::Node::Ptr* figure : {&animPlayer_, &animTarget_}) {
        if (*figure) {
            (*figure)->removeFromParent();
            figure->reset();
        }
    }
    close(eUI::UI_FullScreenShadeUI);
}
