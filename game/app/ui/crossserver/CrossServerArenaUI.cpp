/*
 * Runs the arena ladder: it draws the ranked players as rows, starts challenges and plays the
 * change of places after a won fight. CrossServerDataPoll holds the list, rank, attempts and fight
 * result. Events tell the window when to read them again, and updateList redraws the whole ladder
 * from them. Two flags order the fight: `isFight_` keeps onShow from requesting a new list while a
 * challenge is open, and `isAnim_` blocks taps from the start of a swap until updateList has drawn
 * again. A swap runs from showBattleResult through swapRows to finishSwap, which asks for the
 * fresh ladder.
 */
#include "app/ui/crossserver/CrossServerArenaUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/CrossServerPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/CommonBuyTimesUI.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"
#include "app/ui/crossserver/CrossServerEvents.h"
#include "app/ui/crossserver/CrossserverWindowIds.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "engine/actions/Actions.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(CrossServerArenaUI);
HG_REGISTER_GUIDE_TARGET(CrossServerArenaUI, eUI::UI_CROSS_SERVER_ARENA, "getShopBtn",
                         [](CrossServerArenaUI& window, const GuideTargetArgs&) {
                             return window.getShopBtn();
                         });

namespace {

// The two horizontal positions between which a row's banner and figure panel alternate, depending
// on the row's style.
constexpr float kArenaLeftX = 160;
constexpr float kArenaRightX = 480;
// How far above its place the target's banner is raised before it drops back in during a swap.
constexpr float kBannerLift = 400;

CrossServerDataPoll& arenaPool() {
    return CrossServerDataPoll::get();
}

// Styles run from 1 to 6. Odd ones go with figures on the left and even ones with figures on the
// right, see setModelInfo.
std::string arenaBackground(int style) {
    return "background/bg_jinji_" + std::to_string(style) + ".png";
}

std::int64_t arenaPurchasesLeft() {
    return arenaPool().getCanBuyArenaTimes();
}

}  // namespace

void CrossServerArenaUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::UPDATE_ARENA_TIMES, EventHandler([this](const EventArgs&) { setInfo(); }), this);
    registEvent(EVT::CROSS_SERVER_ARENA_UPDATELIST, EventHandler([this](const EventArgs&) { updateList(); }),
                this);
    registEvent([this](const evt::BATTLE_OVER&) { showBattleResult(); }, this);
    registEvent(EVT::UPDATE_ARENA_REDPOINT, EventHandler([this](const EventArgs&) { updateRedpoint(); }),
                this);
}

void CrossServerArenaUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .time = binder.ref<engine::ui::Text>("//Text_time"),
        .rankImage = binder.ref<engine::ui::ImageView>("//Image_rank"),
        .rankNumber = binder.ref<engine::ui::Text>("//Text_rankNum"),
        .challengePanel = binder.ref<engine::Node>("//Panel_challenge"),
        .arenaTimes = binder.ref<engine::ui::Text>("//Text_arenaTimes"),
        .infoPanel = binder.ref<engine::Node>("//Panel_info"),
        .bottomBar = binder.ref<engine::Node>("//Panel_bottom"),
        .rewardRed = binder.ref<engine::Node>("//Image_rewardRed"),
        .ladder = binder.ref<engine::ui::ScrollView>("//ScrollView_ladder"),
        .rankButton = binder.onClickRef<engine::ui::Widget>(
            "//Button_rank", [this] { showUI(eUI::UI_CROSS_SERVER_ARENA_RANK_REWARD); }),
        .shop = binder.onClickRef<engine::ui::Widget>(
            "//Button_shop", [] { SendOpenMarket(static_cast<int>(Enum_Shop::zhengba)); }),
    };
    engine::Node* row = binder.need<engine::Node>("//Panel_row");
    // The pointer is kept before the row leaves the layout, so the template stays alive for the
    // clones in initView.
    rowTemplate_ = row->sharedPtr();
    row->setVisible(false);
    row->removeFromParent(false);
    // A template without a height keeps the default already in `rowHeight_`, since a height of 0
    // would stack all rows on one spot.
    rowHeight_ =
        rowTemplate_->getContentSize().height > 0 ? rowTemplate_->getContentSize().height : rowHeight_;
    widgets_->rewardRed->setVisible(false);
    // The info panel and bottom bar stay hidden until the first ladder is drawn. showAnim then
    // reveals them.
    widgets_->infoPanel->setVisible(false);
    widgets_->bottomBar->setVisible(false);
    binder.onClick("//Button_back", [this] { close(); });
    binder.onClick("//Button_buzhen", [this] { showUI(eUI::UI_BuZhen); });
    binder.onClick("//Button_reward", [this] { showUI(eUI::UI_CROSS_SERVER_ARENA_WIN_REWARD); });
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(CrossServerDataPoll::kHelpEntry); });
    binder.onClick("//Button_add", [this] { tryBuyTimes(); });
    if (arenaPool().getArenaEndTime() == 0) {
        widgets_->time->setString("已结束");
    } else {
        widgets_->time->setString(CrossServerDataPoll::getEndTimeStr(arenaPool().getArenaEndTime()));
        registHearbeat();
    }
    // Comes after the template and row height are set, as it clones the one and spaces the rows by
    // the other.
    initView();
}

void CrossServerArenaUI::teardown() {
    // Closed mid-swap: the shade would otherwise outlive the animation that closes it.
    if (isAnim_) {
        close(eUI::UI_FullScreenShadeUI);
    }
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kSwapEffect));
}

// Makes all rows once. updateList later only fills, moves or hides them, so nothing is cloned when
// the list changes.
void CrossServerArenaUI::initView() {
    engine::Node* content = widgets_->ladder->getInnerContainer();
    rows_.clear();
    rows_.reserve(kLadderRows + 1);
    // Tag 0 is the cap above the ladder, which has a background but no player. Tags 1 to
    // kLadderRows match list entries 0 and up, so row `tag` shows entry `tag - 1`.
    for (std::size_t tag = 0; tag <= kLadderRows; ++tag) {
        engine::Node::Ptr made = rowTemplate_->clone();
        // The template was hidden in build, so each clone has to be made visible.
        made->setVisible(true);
        made->setTag(static_cast<int>(tag));
        content->addChild(made);
        WidgetBinder parts = binderFor(*made, std::string(kLayout) + " ladder row");
        LadderRow& ladderRow = rows_.emplace_back(LadderRow{
            .root = *made,
            .background = parts.ref<engine::ui::ImageView>("//Image_bg"),
            .banner = parts.ref<engine::ui::Widget>("//Panel_banner"),
            .bannerImage = parts.ref<engine::ui::ImageView>("//Image_banner"),
            .rank = parts.ref<engine::ui::Text>("//Text_rank"),
            .name = parts.ref<engine::ui::Text>("//Text_name"),
            .power = parts.ref<engine::ui::Text>("//Text_power"),
            .figurePanel = parts.ref<engine::ui::Widget>("//Panel_figure"),
            .figure = parts.ref<engine::ui::ImageView>("//Image_figure"),
            .style = tag == 0 ? 6 : static_cast<int>((tag - 1) % 6 + 1),
        });
        ladderRow.background->loadTexture(arenaBackground(ladderRow.style));
        ladderRow.banner->setVisible(false);
        ladderRow.figure->setVisible(false);
        // Y grows upwards, so the cap gets the highest position and the last row sits at 0. With
        // 10 ladder rows the cap is at 10 row heights and row 1 at 9.
        made->setPosition({0, static_cast<float>(kLadderRows - tag) * rowHeight_});
        if (tag == 0) {
            continue;
        }
        ladderRow.banner->setTouchEnabled(true);
        ladderRow.banner->addClickEventListener([this, tag](engine::ui::Widget* banner) {
            // A new tap cancels a bounce still running, so quick taps end in one touchObject call
            // after the last bounce and not one per tap. The figure panel below reacts at once
            // instead.
            banner->stopAllActions();
            banner->runAction(engine::Sequence::create(
                engine::ScaleTo::create(0.05, 1.1f), engine::ScaleTo::create(0.05, 1.0f),
                engine::CallFunc::create([this, tag] { touchObject(tag); })));
        });
        ladderRow.figurePanel->setTouchEnabled(true);
        ladderRow.figurePanel->addClickEventListener([this, tag](engine::ui::Widget*) { touchObject(tag); });
    }
    widgets_->ladder->setInnerContainerSize(
        {widgets_->ladder->getContentSize().width, static_cast<float>(kLadderRows + 1) * rowHeight_});
}

void CrossServerArenaUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Coming back from a fight must not reload the ladder. showBattleResult still needs the old
    // order to find both players and animate the change.
    if (!isFight_) {
        reqCrossServerArenaPlayers(true);
    }
    updateRedpoint();
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, true);
}

bool CrossServerArenaUI::isOwn(const pkt::KFArenaItem& entry) const {
    return entry.playerId == PlayerData::get().getPalyerId();
}

// Changes only x. The heights set in the layout are kept.
void CrossServerArenaUI::placeRowSide(LadderRow& row, bool left) {
    const float x = left ? kArenaLeftX : kArenaRightX;
    row.banner->setPosition({x, row.banner->getPosition().y});
    row.figurePanel->setPosition({x, row.figurePanel->getPosition().y});
}

// Fills a row with one player. The style is passed in, so updateList can assign new ones while
// swapRows keeps each row's own.
void CrossServerArenaUI::setModelInfo(LadderRow& row, const pkt::KFArenaItem& entry, int style) {
    row.style = style;
    row.background->loadTexture(arenaBackground(style));
    placeRowSide(row, style % 2 == 1);
    row.banner->setVisible(true);
    // The own-row test comes first, so the player's row keeps its own banner even within the top
    // ranks.
    row.bannerImage->loadTexture(isOwn(entry)              ? "arena/hengtiao_hong.png"
                                 : entry.rank <= kTopRanks ? "arena/hengtiao.png"
                                                           : "arena/hengtiao_huang.png");
    row.rank->setString(std::to_string(entry.rank));
    row.name->setString(entry.name);
    row.power->setString(GlobalFun::GetWan(entry.zdl, 100000));
    GlobalFun::setHeroModle(row.figure, entry.model);
    row.figure->setVisible(true);
    // The endless pulse between scales 0.32 and 0.3 is started once per row. Rows are refilled
    // with each update, and starting it again would pile up actions that fight over the scale.
    if (!row.figureMade) {
        row.figureMade = true;
        row.figure->setScale(0.375f);
        row.figure->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(1.0, 0.32f), engine::ScaleTo::create(1.0, 0.3f))));
    }
}

// Scrolls so that the given row sits at the bottom edge of the view, or as near as the ends of the
// ladder allow. With seconds above 0 it glides, otherwise it jumps.
void CrossServerArenaUI::jumpRowToBottom(std::size_t tag, float seconds) {
    const float viewHeight = widgets_->ladder->getContentSize().height;
    const float contentHeight = widgets_->ladder->getInnerContainerSize().height;
    const float range = contentHeight - viewHeight;
    // A ladder no taller than the view has nothing to scroll, and a range of 0 would be a divisor
    // below.
    if (range <= 0 || tag > kLadderRows) {
        return;
    }
    const float rowY = rows_[tag].root->getPosition().y;
    // The inner container's y runs from -range at the top of the ladder to 0 at its bottom, and
    // moving it to -rowY brings the row to the view's lower edge. With a view of 800 and content
    // of 1800, a row at y 400 gives -400 and 60 percent. One at y 1200 is clamped to -1000, which
    // is 0 percent, the top.
    const float innerY = std::clamp(-rowY, -range, 0.0f);
    const float percent = (innerY + range) * 100 / range;
    if (seconds > 0) {
        widgets_->ladder->scrollToPercentVertical(percent, seconds);
    } else {
        widgets_->ladder->jumpToPercentVertical(percent);
    }
}

void CrossServerArenaUI::updateList() {
    auto& list = arenaPool().getArenaList();
    if (!list || list->empty()) {
        return;
    }
    // The default is written into the pool's own entries, so later readers such as swapRows see a
    // drawable model too.
    for (pkt::KFArenaItem& entry : *list) {
        if (entry.model == 0) {
            entry.model = kDefaultModel;
        }
    }
    const std::size_t count = std::min(list->size(), kLadderRows);
    // Remembered because rows beyond it are hidden. showBattleResult and swapRows use it as the
    // limit for rows they may animate.
    drawn_ = count;
    widgets_->ladder->setInnerContainerSize(
        {widgets_->ladder->getContentSize().width, static_cast<float>(count + 1) * rowHeight_});
    LadderRow& cap = rows_[0];
    cap.root->setPosition({0, static_cast<float>(count) * rowHeight_});
    // `isRight_` picks the side of the first row: true starts with style 1 on the left, false with
    // style 6 on the right. The cap takes the style before it, 6 or 5, so the background cycle
    // runs on unbroken.
    int style = isRight_ ? 1 : 6;
    cap.background->loadTexture(arenaBackground(isRight_ ? 6 : 5));
    std::optional<std::size_t> ownRow;
    for (std::size_t tag = 1; tag <= kLadderRows; ++tag) {
        LadderRow& ladderRow = rows_[tag];
        // Left-over rows are hidden, not destroyed, so a longer list can use them again.
        if (tag > count) {
            ladderRow.root->setVisible(false);
            continue;
        }
        const pkt::KFArenaItem& entry = (*list)[tag - 1];
        ladderRow.root->setVisible(true);
        ladderRow.root->setPosition({0, static_cast<float>(count - tag) * rowHeight_});
        setModelInfo(ladderRow, entry, style);
        // Steps through the cycle: 1 becomes 2, 5 becomes 6, and 6 becomes 1.
        style = style % 6 + 1;
        if (isOwn(entry)) {
            ownRow = tag;
        }
    }
    if (ownRow) {
        jumpRowToBottom(*ownRow);
    } else {
        // A player not on the drawn ladder starts at its lowest end.
        widgets_->ladder->jumpToBottom();
    }
    setInfo();
    showAnim();
    // Cleared last, once rows and list agree again. finishSwap leaves the flag set, so taps stay
    // blocked until this redraw.
    isAnim_ = false;
}

void CrossServerArenaUI::setInfo() {
    const CrossServerDataPoll& pool = arenaPool();
    const std::uint32_t rank = pool.getArenaRank();
    // Rank 0 means unranked and shares the picture slot with ranks 1 to 3, showing its own image
    // there. From rank 4 on the number label takes over.
    widgets_->rankImage->setVisible(rank <= 3);
    widgets_->rankNumber->setVisible(rank > 3);
    if (rank == 0) {
        widgets_->rankImage->loadTexture("textimg/phb_weishangbang.png");
    } else if (rank <= 3) {
        static constexpr std::array<const char*, 3> kPodium{"textimg/phb_1st.png", "textimg/phb_2st.png",
                                                            "textimg/phb_3st.png"};
        widgets_->rankImage->loadTexture(kPodium[rank - 1]);
    } else {
        widgets_->rankNumber->setString(std::to_string(rank));
    }
    widgets_->arenaTimes->setString(std::to_string(pool.getArenaTimes()));
    if (rank == 0 || pool.getArenaEndTime() == 0) {
        challengeHidden_ = true;
    }
    widgets_->challengePanel->setVisible(!challengeHidden_);
}

// Slides the info panel, rank button and shop button in from the right, one after another.
void CrossServerArenaUI::showAnim() {
    widgets_->infoPanel->setVisible(true);
    widgets_->bottomBar->setVisible(true);
    double delay = 0;
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{widgets_->infoPanel, widgets_->rankButton, widgets_->shop}) {
        const engine::Vec2 place = node->getPosition();
        node->stopAllActions();
        node->setPosition({800, place.y});
        // Each node moves 20 past its place and then settles back. The starts are 0, 0.05 and 0.1
        // seconds, so the last one rests after 0.25 seconds.
        node->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                 engine::MoveTo::create(0.1, {place.x + 20, place.y}),
                                                 engine::MoveTo::create(0.05, place)));
        delay += 0.05;
    }
}

// Handles a tap on ladder row `position`, counted from 1. The checks run from general to specific,
// and the first one that fails decides the message. A fight is requested only when all of them
// pass.
void CrossServerArenaUI::touchObject(std::size_t position) {
    const auto& list = arenaPool().getArenaList();
    // Taps are dropped without a message during a swap, before a list exists, and for positions
    // without an entry behind them.
    if (isAnim_ || !list || position == 0 || position > list->size()) {
        return;
    }
    const pkt::KFArenaItem& entry = (*list)[position - 1];
    const CrossServerDataPoll& pool = arenaPool();
    const std::uint32_t own = pool.getArenaRank();
    if (own == 0) {
        GlobalFun::showErroTips("Vashtor，您暂未获得争霸赛资格，请继续努力！");
        return;
    }
    if (pool.getArenaEndTime() == 0) {
        GlobalFun::showErroTips("争霸赛已结束");
        return;
    }
    if (isOwn(entry)) {
        showUI(eUI::UI_CommonUIMsgBox, CommonUIMsBox::Args{.text = "不能攻击自己"});
        return;
    }
    if (pool.getArenaTimes() <= 0) {
        // Without attempts left, the player is offered the purchase dialog if more can be bought
        // today. Otherwise a tip says that they are used up.
        if (arenaPurchasesLeft() > 0) {
            tryBuyTimes();
        } else {
            GlobalFun::showErroTips("今日挑战已经用完");
        }
        return;
    }
    // A lower number is a better rank. Targets within the top ranks are open only to players
    // ranked at or above kTopChallengerRank.
    if (entry.rank <= kTopRanks && own > kTopChallengerRank) {
        showUI(eUI::UI_CommonUIMsgBox,
               CommonUIMsBox::Args{.text = "亲，你实力不够，请先进入20名再来挑战吧！"});
        return;
    }
    // Set before the request, so that the show after the battle already finds the challenge open.
    isFight_ = true;
    reqFightToPlayer(entry.playerId);
}

void CrossServerArenaUI::tryBuyTimes() {
    const std::int64_t allowed = arenaPurchasesLeft();
    if (allowed < 1) {
        GlobalFun::showErroTips("今日购买次数已用完");
        return;
    }
    CommonBuyTimesUI::Args buy;
    buy.callback = [this](double total, std::int64_t count) { onBuy(total, count); };
    buy.curtimes = arenaPool().getArenaTimes();
    buy.canbuy = allowed;
    // The price depends on how many attempts were bought before, and that number is read from the
    // pool each time the dialog asks.
    buy.calcfun = [](std::int64_t count) {
        return static_cast<double>(crossServerBuyPrice(arenaPool().getArenaBuyTimes(), count, true));
    };
    buy.desc = "争霸赛挑战次数";
    showUI(eUI::UI_CommonBuyTimesUI, buy);
}

void CrossServerArenaUI::onBuy(double total, std::int64_t count) {
    // The balance is compared with the total the dialog passes back. When it is short, the
    // shortage window opens and no request is sent.
    if (PlayerData::get().getUnbind() < total) {
        showUI(eUI::UI_ShopGoldNotEnough);
        return;
    }
    reqBuyArenaTimes(count);
}

void CrossServerArenaUI::showBattleResult() {
    CrossServerDataPoll& pool = arenaPool();
    // Taken as a copy, so clearing the pool's result below does not touch it. Clearing at once
    // also means a second BATTLE_OVER finds nothing to replay.
    const std::optional<pkt::SC_KFArenaUpdateRank> result = pool.getFightResult();
    if (!result) {
        return;
    }
    pool.clearFightResult();
    // Only a swap keeps the challenge open until its animation ends; any other outcome is over here, so
    // the next show asks for the ladder again.
    isFight_ = false;
    auto& list = pool.getArenaList();
    if (!list) {
        return;
    }
    // Gives the row of a player, counted from 1 to match the row tags, or nothing when the id is
    // not in the list.
    const auto positionOf = [&list](const std::string& id) -> std::optional<std::size_t> {
        const auto found = std::find_if(list->begin(), list->end(), [&id](const pkt::KFArenaItem& entry) {
            return entry.playerId == id;
        });
        return found == list->end()
                   ? std::nullopt
                   : std::optional<std::size_t>(static_cast<std::size_t>(found - list->begin()) + 1);
    };
    const std::optional<std::size_t> target = positionOf(result->targetId);
    // A target already ranked below the player brings no change of places. With own rank 5 and a
    // target at rank 8 the ladder stays as it is.
    if (target && (*list)[*target - 1].rank > pool.getArenaRank()) {
        return;
    }
    if (result->ret == 0) {
        return;
    }
    const std::optional<std::size_t> own = positionOf(result->playerId);
    // Both players must be on drawn rows, because swapRows uses the two positions directly as
    // indexes into `rows_` and the list.
    if (!own || !target || *own > drawn_ || *target > drawn_) {
        return;
    }
    swapRows(*own, *target, *result);
}

// Plays the change of places. The rows themselves stay where they are: their contents are
// exchanged, and two cloned figures in the target's panel act out the fight. Expects both
// positions between 1 and `drawn_`.
void CrossServerArenaUI::swapRows(std::size_t own, std::size_t target,
                                  const pkt::SC_KFArenaUpdateRank& result) {
    showUI(eUI::UI_FullScreenShadeUI);
    // Raised again after showBattleResult lowered it, so a show during the animation does not
    // fetch a list that would redraw the rows underneath it.
    isFight_ = true;
    isAnim_ = true;
    auto& list = *arenaPool().getArenaList();
    // New ranks are written before the entries trade places, so each rank travels with its player.
    // Afterwards the target's position holds the player with `playerrank`.
    list[own - 1].rank = result.playerrank;
    list[target - 1].rank = result.targetrank;
    std::swap(list[own - 1], list[target - 1]);
    // Shows the target row with one row below it. For target 3 that is row 4 at the bottom edge,
    // and for the last drawn row it is that row itself.
    jumpRowToBottom(std::min(target + 1, drawn_));

    LadderRow& ownRow = rows_[own];
    LadderRow& targetRow = rows_[target];
    // Each figure is cloned before its row is refilled. Cloned afterwards, the copies would show
    // the exchanged players.
    engine::Node::Ptr ownCopy = ownRow.figure->clone();
    setModelInfo(ownRow, list[own - 1], ownRow.style);
    engine::Node::Ptr targetCopy = targetRow.figure->clone();
    setModelInfo(targetRow, list[target - 1], targetRow.style);
    // The row's real figure, now the player's, stays hidden while the copy stands in for it. The
    // next updateList shows it again through setModelInfo.
    targetRow.figure->setVisible(false);
    targetRow.banner->setVisible(false);
    const engine::Vec2 bannerPlace = targetRow.banner->getPosition();
    targetRow.banner->setPosition({bannerPlace.x, bannerPlace.y + kBannerLift});
    const engine::Vec2 p = targetRow.figure->getPosition();
    targetRow.figurePanel->addChild(ownCopy);
    targetRow.figurePanel->addChild(targetCopy);
    // The old occupant's copy takes the exact place of the hidden figure, so nothing seems to
    // change until the attack lands.
    targetCopy->setPosition(p);

    const bool left = targetRow.style % 2 == 1;
    // Mirrors the movement for the row's side. On a left row the attacker enters from the right
    // and the loser flies off to the left, and on a right row the reverse.
    const float side = left ? 1.0f : -1.0f;
    // An odd target row flips the side on which the ladder starts. This takes effect with the next
    // updateList, as the rows on screen keep their styles for now.
    if (target % 2 == 1) {
        isRight_ = !isRight_;
    }
    ownCopy->setPosition({p.x + side * 300, p.y - 100});
    ownCopy->setVisible(true);
    engine::ui::Widget* figurePanel = targetRow.figurePanel;
    engine::ui::Widget* banner = targetRow.banner;
    // The callbacks below run later, when the window may be closed already. Each one locks this
    // pointer first and touches the window or its widgets only if that succeeds.
    std::weak_ptr<GameUI> self = weak_from_this();
    // The attacker's leap, tilt, straightening and landing take 0.2, 0.2, 0.05 and 0.05 seconds,
    // so the callback runs after half a second.
    ownCopy->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.2, {p.x + side * 100, p.y + 100}), engine::RotateTo::create(0.2, side * 30),
        engine::RotateTo::create(0.05, 0), engine::MoveTo::create(0.05, p),
        engine::CallFunc::create([self, figurePanel, banner, bannerPlace, p, side, ownCopy, targetCopy,
                                  target] {
            auto window = std::static_pointer_cast<CrossServerArenaUI>(self.lock());
            if (!window) {
                return;
            }
            // The effect is optional: without it the rest of the animation still runs. Its
            // callback removes the node.
            if (engine::Armature::Ptr effect = GlobalFun::createUiEffect(
                    kSwapEffect, 0,
                    [](engine::Armature* played) { played->runAction(engine::RemoveSelf::create()); })) {
                effect->setPosition({0, 70});
                figurePanel->addChild(effect);
            }
            banner->setVisible(true);
            banner->runAction(engine::MoveTo::create(0.2, bannerPlace));
            // The loser spins away and shrinks to nothing within 0.4 seconds. The scroll waits for
            // that, so the row does not move under the flying figure.
            targetCopy->runAction(engine::Sequence::create(
                engine::Spawn::create(engine::MoveTo::create(0.4, {p.x - side * 200, p.y + 100}),
                                      engine::RotateBy::create(0.4, side * 720),
                                      engine::ScaleTo::create(0.4, 0)),
                engine::CallFunc::create([self, ownCopy, targetCopy, target] {
                    auto shown = std::static_pointer_cast<CrossServerArenaUI>(self.lock());
                    if (!shown) {
                        return;
                    }
                    shown->jumpRowToBottom(target, 1.0f);
                    // The wait of 1.5 seconds covers the one-second scroll above and leaves a
                    // short pause before the cleanup. It runs on the window's own node, not on one
                    // of the copies.
                    shown->frameNode->runAction(engine::Sequence::create(
                        engine::DelayTime::create(1.5), engine::CallFunc::create([self, ownCopy, targetCopy] {
                            if (auto finished = std::static_pointer_cast<CrossServerArenaUI>(self.lock())) {
                                finished->finishSwap(ownCopy, targetCopy);
                            }
                        })));
                })));
        })));
}

// Ends a swap: it asks for the real ladder, closes the challenge so that later shows request the
// list again, removes both copies and lifts the shade.
void CrossServerArenaUI::finishSwap(engine::Node::Ptr ownCopy, engine::Node::Ptr targetCopy) {
    reqCrossServerArenaPlayers(false);
    isFight_ = false;
    arenaPool().clearFightResult();
    setInfo();
    ownCopy->removeFromParent();
    targetCopy->removeFromParent();
    close(eUI::UI_FullScreenShadeUI);
}

void CrossServerArenaUI::heartbeat(double) {
    const std::int32_t end = arenaPool().getArenaEndTime();
    // While time is left only the label changes. The part below runs on the tick that first sees
    // an end time of 0, since it unregisters the heartbeat.
    if (end != 0) {
        widgets_->time->setString(CrossServerDataPoll::getEndTimeStr(end));
        return;
    }
    unregistHearbeat();
    widgets_->time->setString("已结束");
    // Redrawn at the end because setInfo hides the challenge panel once the end time is 0.
    setInfo();
    reqOpenArenaSortEnc(true);
}

// Called at each show and on UPDATE_ARENA_REDPOINT, so the mark follows rewards that are earned or
// collected while the window is open.
void CrossServerArenaUI::updateRedpoint() {
    widgets_->rewardRed->setVisible(arenaPool().hasNotReceiveArenaEnc());
}
