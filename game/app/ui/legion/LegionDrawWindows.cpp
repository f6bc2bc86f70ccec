/*
 * Draws the guild pray windows: the card draw, the point box dialog, the ranking and the rules.
 * The draw window sends requests from its buttons; the pool stores the reply and sends an event,
 * and the handler for that event animates the cards from the pool's state. A deal runs as a chain
 * from `playEvent` through one `drawEvent` per card to `drawEnd`, while `initInfo` draws a held
 * hand at once without motion. The other windows fill their lists once in `build`, so their data
 * has to be ready before they open.
 */
#include "app/ui/legion/LegionDrawWindows.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/LegionPacket.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

HG_REGISTER_WINDOW(LegionDrawCard);
HG_REGISTER_WINDOW(LegionDrawCardRewardUI);
HG_REGISTER_WINDOW(LegionDrawRank);
HG_REGISTER_WINDOW(LegionDrawRule);

namespace {

constexpr int kDrawTopBarStyle = 4;

// Positions 0 and 1 use the first picture row, 2 and 3 the second, later ones the third; the state
// picks the column. Position 3 in state 1 gives `kImages[1][1]`. The clamp keeps an unexpected
// state inside the table.
const char* drawBoxImage(std::size_t position, int state) {
    static constexpr const char* kImages[3][3] = {
        {"common/baoxiangtong_guan.png", "common/baoxiangtong_kai.png", "common/baoxiangtong_kong.png"},
        {"common/baoxiangyin_guan.png", "common/baoxiangyin_kai.png", "common/baoxiangyin_kong.png"},
        {"common/baoxiangjin_guan.png", "common/baoxiangjin_kai.png", "common/baoxiangjin_kong.png"}};
    const std::size_t kind = position < 2 ? 0 : position < 4 ? 1 : 2;
    return kImages[kind][static_cast<std::size_t>(std::clamp(state, 0, 2))];
}

// `setBright` changes the look and `setTouchEnabled` the input, so they are set together; one
// alone would leave a grey button that still reacts, or a normal one that does not.
void drawEnable(engine::ui::Widget* button, bool enabled) {
    button->setBright(enabled);
    button->setTouchEnabled(enabled);
}

// The count is used directly as the `RewardPool` index, and is 0 before any info has arrived.
int drawLuckyCount() {
    const auto& info = LegionDrawDataPool::get().getInfoData();
    int lucky = 0;
    if (info) {
        for (const pkt::DealCard& card : info->cards) {
            lucky += card.is_reward ? 1 : 0;
        }
    }
    return lucky;
}

void drawRewardHeads(engine::ui::ListView* list, const std::vector<LegionDrawReward>& rewards) {
    // The draw window's strip is filled again after an exchange; without this the old heads would
    // stay in it.
    list->removeAllItems();
    for (const LegionDrawReward& reward : rewards) {
        auto head = DialogParts::rewardHead(reward.type, reward.defineid, static_cast<double>(reward.count));
        head->setName("Panel_reward" + std::to_string(reward.defineid));
        list->pushBackCustomItem(head);
    }
}

}  // namespace

// --- Draw window ---

void LegionDrawCard::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::LEGION_DRAW_PLAY, EventHandler([this](const EventArgs&) { playEvent(); }), this);
    registEvent(EVT::LEGION_DRAW_GET, EventHandler([this](const EventArgs&) { resetCard(); }), this);
    registEvent(EVT::LEGION_DRAW_CHANGE, EventHandler([this](const EventArgs&) { changeCard(); }), this);
    registEvent(
        [this](const evt::LEGION_UPDATE_BOX_STATE& boxes) {
            updateRewardBox(boxes.popup, boxes.defineid.value_or(0));
        },
        this);
}

void LegionDrawCard::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] {
        close();
        EventManager::sendEvent(EVT::LEGION_UPDATE_INFO);
    });
    binder.onClick("//Button_rule", [] { openWindow(eUI::UI_LegionDrawRule); });
    binder.onClick("//Button_rank", [] { sendGetRankEvent(); });
    // `home` is read while the cards still stand where the layout put them, so this has to happen
    // before `initInfo` first stacks them. Deals and turns bring the cards back to these places.
    widgets_ = Widgets{
        .deal = binder.onClickRef("//Button_deal", [] { sendPlayDrawEvent(); }),
        .collect = binder.onClickRef("//Button_collect", [] { sendGetDrawEvent(); }),
        .change = binder.onClickRef("//Button_change",
                                    [] {
                                        // Checked here so that an exchange the player cannot pay
                                        // is not requested. A balance equal to the price passes.
                                        // The price is read at the click, as it changes with
                                        // `change_count`.
                                        if (static_cast<double>(LegionDrawDataPool::get().getCostNum()) >
                                            PlayerData::get().getUnbind()) {
                                            openWindow(eUI::UI_ShopGoldNotEnough);
                                            return;
                                        }
                                        sendChangeDrawEvent();
                                    }),
        .left = binder.ref<engine::ui::Text>("//Label_left"),
        .cost = binder.ref<engine::ui::Text>("//Label_cost"),
        .progress = binder.ref<engine::ui::LoadingBar>("//LoadingBar_box"),
        .strip = binder.ref<engine::ui::ListView>("//ListView_reward"),
        .topBarNode = binder.ref<engine::Node>("//Panel_topBar"),
        .boxImages = refsOf<engine::ui::ImageView, 5>([&](std::size_t n) -> engine::ui::ImageView& {
            return binder.onClickRef<engine::ui::ImageView>("//Image_box" + std::to_string(n + 1),
                                                            [this, n] { touchBox(n); });
        }),
        .cards = partsOf<Card, 6>([&binder](std::size_t n) {
            const std::string k = std::to_string(n + 1);
            auto& node = binder.ref<engine::Node>("//Node_card" + k);
            return Card{
                .node = node,
                .back = binder.ref<engine::Node>("//Image_back" + k),
                .lucky = binder.ref<engine::Node>("//Image_lucky" + k),
                .unlucky = binder.ref<engine::Node>("//Image_unlucky" + k),
                .home = node.getPosition(),
            };
        }),
    };
    dealPlace_ = binder.need<engine::Node>("//Node_deal")->getPosition();
    for (engine::ui::ImageView* box : widgets_->boxImages) {
        box->setTouchEnabled(true);
    }
}

void LegionDrawCard::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBarNode, this, kDrawTopBarStyle, true);
    initInfo();
}

// An empty value shows the back, true the lucky face and false the unlucky one, so exactly one of
// the three nodes is visible afterwards.
void LegionDrawCard::showFace(std::size_t card, std::optional<bool> lucky) {
    widgets_->cards[card].back->setVisible(!lucky.has_value());
    widgets_->cards[card].lucky->setVisible(lucky.value_or(false));
    widgets_->cards[card].unlucky->setVisible(lucky.has_value() && !*lucky);
}

// The bound check covers a hand shorter than six: a card without an entry counts as unlucky.
bool LegionDrawCard::luckyCard(std::size_t card) const {
    const auto& info = LegionDrawDataPool::get().getInfoData();
    return info && card < info->cards.size() && info->cards[card].is_reward;
}

// Shifts the stacked cards by 5 from one to the next: card 0 by (1 - 3) * 5 = -10, card 2 by 0,
// card 5 by 15. `lowered` is taken off y.
engine::Vec2 LegionDrawCard::stackPlace(std::size_t card, float lowered) const {
    const float shift = (static_cast<float>(card + 1) - 3) * 5;
    return {dealPlace_.x + shift, dealPlace_.y - lowered};
}

void LegionDrawCard::showDealState() {
    for (std::size_t n = 0; n < 6; ++n) {
        // Stopped first, because a running move or turn would overwrite the values set below. A
        // turn cut off halfway leaves the card narrow, hence the scale.
        widgets_->cards[n].node->stopAllActions();
        widgets_->cards[n].node->setScale(1);
        widgets_->cards[n].node->setPosition(stackPlace(n));
        showFace(n, std::nullopt);
    }
    widgets_->strip->setVisible(false);
    widgets_->deal->setVisible(true);
    widgets_->collect->setVisible(false);
    widgets_->change->setVisible(false);
    widgets_->left->setVisible(true);
    widgets_->progress->setVisible(true);
    shownPool_ = -1;
}

void LegionDrawCard::initInfo() {
    const auto& info = LegionDrawDataPool::get().getInfoData();
    // `flag` means a dealt hand is waiting to be collected, and it then lies face up at the home
    // places. Otherwise the stack is shown, also before any info has arrived.
    if (!info || !info->flag) {
        showDealState();
    } else {
        for (std::size_t n = 0; n < 6; ++n) {
            widgets_->cards[n].node->stopAllActions();
            widgets_->cards[n].node->setScale(1);
            widgets_->cards[n].node->setPosition(widgets_->cards[n].home);
            showFace(n, luckyCard(n));
        }
        widgets_->strip->setVisible(true);
        showReward();
        widgets_->deal->setVisible(false);
        widgets_->collect->setVisible(true);
        widgets_->change->setVisible(true);
        updateCost();
    }
    updateRewardBox(false, 0);
    updateNum();
}

void LegionDrawCard::updateRewardBox(bool showPopup, std::int64_t defineid) {
    const auto& info = LegionDrawDataPool::get().getInfoData();
    const std::vector<LegionDrawDataPool::Box> boxes = LegionDrawDataPool::boxes();
    // Doubles keep the fraction of the ratio: 30 points of 120 give 25 percent. With no boxes, or
    // a last `integral` of 0, the bar is empty and nothing is divided by zero.
    const double total = info ? info->total_count : 0;
    const double last = boxes.empty() ? 0 : static_cast<double>(boxes.back().integral);
    widgets_->progress->setPercent(last > 0 ? static_cast<float>(total / last * 100) : 0.0f);
    for (std::size_t n = 0; n < boxes.size() && n < 5; ++n) {
        // Boxes and states are paired by index, not by `defineid`; a box without a state counts as
        // 0, not yet openable. State 1 can be opened, state 2 is taken.
        const int state = info && n < info->box_state.size() ? info->box_state[n].is_get : 0;
        boxTags_[n] = BoxTag{boxes[n].defineid, boxes[n].integral, state};
        widgets_->boxImages[n]->loadTexture(drawBoxImage(n, state));
        // If the effect could not be created the pointer stays null, and the next update in state
        // 1 tries again.
        if (state == 1 && !boxGlows_[n]) {
            boxGlows_[n] = createBoxEffect(n, drawBoxImage(n, state));
        }
        if (boxGlows_[n]) {
            boxGlows_[n]->setVisible(state == 1);
        }
        if (showPopup && boxes[n].defineid == defineid) {
            std::vector<RewardEntry> entries;
            for (const LegionDrawReward& reward : boxes[n].reward) {
                entries.push_back(CommonAwardTips::make(static_cast<int>(reward.type),
                                                        static_cast<int>(reward.defineid), reward.count));
            }
            if (!entries.empty()) {
                openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = std::move(entries)});
            }
        }
    }
}

// The glow of an openable box wears the box's own picture; it is made once and then only shown or hidden.
engine::Armature::Ptr LegionDrawCard::createBoxEffect(std::size_t box, const std::string& image) {
    engine::Armature::Ptr glow = GlobalFun::createUiEffect("effect_baoxiang_normal");
    if (!glow) {
        return nullptr;
    }
    glow->setName("Armature_boxGlow");
    // A child is placed from its parent's lower left corner, so the anchor point in points puts
    // the glow on the box's own anchor.
    glow->setPosition(widgets_->boxImages[box]->getAnchorPointInPoints());
    if (engine::Bone* bone = glow->getBone("Layer1")) {
        bone->addDisplay(engine::ui::Sprite::create(image), 0);
        bone->changeDisplayWithIndex(0, true);
    }
    widgets_->boxImages[box]->addChild(glow);
    return glow;
}

void LegionDrawCard::touchBox(std::size_t box) {
    // Empty until `updateRewardBox` has met a config row for this box, so a tap before that does
    // nothing. The dialog gets a copy of the state and does not follow later changes.
    if (!boxTags_[box]) {
        return;
    }
    openWindow(
        eUI::UI_LegionDrawRewardUI,
        LegionDrawCardRewardUI::Args{boxTags_[box]->defineid, boxTags_[box]->state, boxTags_[box]->integral});
}

void LegionDrawCard::updateNum() {
    const std::int64_t left = LegionDrawDataPool::get().leftDeals();
    // A limit of 3 with 4 deals made gives -1, drawn as 0 with the button off.
    widgets_->left->setString(gamedata::getConsStr(110960, {std::max<std::int64_t>(left, 0)}));
    drawEnable(widgets_->deal, left > 0);
}

void LegionDrawCard::updateCost() {
    const std::int64_t price = LegionDrawDataPool::get().getCostNum();
    widgets_->cost->setVisible(price > 0);
    if (price > 0) {
        widgets_->cost->setString("消耗：" + std::to_string(price) + "礼券");
    }
    // With six lucky cards nothing is left to exchange, since the unlucky ones are those replaced.
    drawEnable(widgets_->change, drawLuckyCount() < 6);
}

// Every step runs as an action on a card of this window, so closing it drops whatever is pending.
void LegionDrawCard::playEvent() {
    widgets_->deal->setVisible(false);
    widgets_->left->setVisible(false);
    widgets_->progress->setVisible(false);
    // Reset together with the stopped actions below: a deal that starts during another drops the
    // old arrivals, so the count is not mixed.
    arrived_ = 0;
    for (std::size_t n = 0; n < 6; ++n) {
        engine::Node* card = widgets_->cards[n].node;
        card->stopAllActions();
        showFace(n, std::nullopt);
        // The cards gather at the lowered stack together, then leave one by one, card n waiting n
        // times the gap. The arrival that brings the count to six starts the turning with card 0.
        card->runAction(engine::Sequence::create(
            engine::MoveTo::create(kGatherSeconds, stackPlace(n, 400)),
            engine::DelayTime::create(kDealGapSeconds * static_cast<double>(n)),
            engine::MoveTo::create(kDealSeconds, widgets_->cards[n].home), engine::CallFunc::create([this] {
                if (++arrived_ == widgets_->cards.size()) {
                    drawEvent(0);
                }
            })));
    }
}

void LegionDrawCard::drawEvent(std::size_t card) {
    // Card 5 finishes by calling `drawEvent(6)`, which ends the chain here.
    if (card >= widgets_->cards.size()) {
        drawEnd();
        return;
    }
    drawCard(card, [this, card] { drawEvent(card + 1); });
}

// The turn: the back narrows to nothing, the face widens from nothing.
void LegionDrawCard::drawCard(std::size_t card, std::function<void()> onDone) {
    engine::Node* node = widgets_->cards[card].node;
    // Place and scale are set anew in case the stopped action left the card on its way or
    // narrowed. The face is swapped between the halves, at width 0, so the change itself is not
    // seen.
    node->stopAllActions();
    node->setPosition(widgets_->cards[card].home);
    node->setScale(1);
    node->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kTurnSeconds / 2, 0, 1),
        engine::CallFunc::create([this, card] { showFace(card, luckyCard(card)); }),
        engine::ScaleTo::create(kTurnSeconds / 2, 1, 1), engine::CallFunc::create(std::move(onDone))));
}

void LegionDrawCard::drawEnd() {
    for (std::size_t n = 0; n < 6; ++n) {
        showFace(n, luckyCard(n));
    }
    widgets_->strip->setVisible(true);
    showReward();
    widgets_->collect->setVisible(true);
    widgets_->change->setVisible(true);
    updateCost();
    updateNum();
}

void LegionDrawCard::showReward() {
    // The number of lucky cards is the pool index: four of them show `RewardPool` entry 4 of the
    // current guild level.
    shownPool_ = drawLuckyCount();
    drawRewardHeads(widgets_->strip, LegionDrawDataPool::rewardPool(legion::actor().getLv(), shownPool_));
}

void LegionDrawCard::resetCard() {
    // The held info still shows the collected hand, so the stack is drawn as before a deal; the fresh info,
    // asked for at once, redraws the rest.
    for (std::size_t n = 0; n < 6; ++n) {
        widgets_->cards[n].node->stopAllActions();
        widgets_->cards[n].node->runAction(engine::MoveTo::create(kCollectSeconds, stackPlace(n)));
    }
    // Runs beside the move on the first card and waits as long as it takes. It is added after the
    // loop because `stopAllActions` there would remove it. If fresh info arrives earlier,
    // `initInfo` stops it and draws the state itself.
    widgets_->cards.front().node->runAction(
        engine::Sequence::create(engine::DelayTime::create(kCollectSeconds), engine::CallFunc::create([this] {
                                     showDealState();
                                     updateNum();
                                 })));
    sendGetDrawInfoEvent();
}

void LegionDrawCard::changeCard() {
    std::vector<std::size_t> changed;
    for (int position : LegionDrawDataPool::get().getChangeList()) {
        // The list counts from 1, the cards from 0. Positions outside the hand are skipped, as
        // they would index past the array.
        if (position >= 1 && position <= static_cast<int>(widgets_->cards.size())) {
            changed.push_back(static_cast<std::size_t>(position - 1));
        }
    }
    // Set before the turns start, as their callbacks count it down. With 3 cards the strip is
    // redrawn after the third has turned; with none to turn it is redrawn at once.
    turning_ = changed.size();
    if (changed.empty()) {
        showReward();
    }
    for (std::size_t n : changed) {
        drawCard(n, [this] {
            if (turning_ > 0 && --turning_ == 0) {
                showReward();
            }
        });
    }
    updateCost();
}

// --- Point box ---

void LegionDrawCardRewardUI::init(const UIArgs& args) {
    GameUI::init(args);
    // `build` reads `args_` and `box_`, so they have to be filled first. `box_` is a copy and
    // stays empty if no row has this `defineid`; the list is then empty and confirming does
    // nothing.
    args_ = readArgs<Args>(args);
    for (const LegionDrawDataPool::Box& box : LegionDrawDataPool::boxes()) {
        if (box.defineid == args_.defineid) {
            box_ = box;
        }
    }
}

void LegionDrawCardRewardUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.need<engine::ui::Text>("//Label_desc")
        ->setString(fmt::format("公会翻牌次数达到{}次可领取", args_.need));
    binder.onClick("//Button_close", [this] { close(); });
    // The local pointer `open` hides the method of the same name, hence `this->`.
    auto* open = binder.onClick("//Button_open", [this] { this->open(); });
    auto* got = binder.need<engine::Node>("//Image_got");
    got->setVisible(args_.state == 2);
    open->setVisible(args_.state != 2);
    // State 0 leaves the button visible but off, 1 switches it on, and 2 shows the got mark
    // without the button.
    drawEnable(open, args_.state == 1);
    auto* list = binder.need<engine::ui::ListView>("//ListView_reward");
    drawRewardHeads(list, box_ ? box_->reward : std::vector<LegionDrawReward>{});
}

void LegionDrawCardRewardUI::open() {
    const std::int64_t price = box_ ? box_->diamond : 0;
    // The confirm dialog may outlive this window, so it holds a weak pointer: if the window is
    // gone when the player agrees, `lock` gives null and nothing is sent.
    const std::weak_ptr<GameUI> self = weak_from_this();
    showUI(
        eUI::UI_CommonYesOrNo,
        CommonYesOrNoUI::Args{
            .text = gamedata::getConsStr(8210, {price}) + "钻石",
            .first = {gamedata::getConsStr(110735), {}},
            .second = {"确定", [self] {
                           if (auto window = std::dynamic_pointer_cast<LegionDrawCardRewardUI>(self.lock())) {
                               window->confirmOpen();
                           }
                       }}});
}

void LegionDrawCardRewardUI::confirmOpen() {
    if (!box_) {
        return;
    }
    // Checked at the moment of agreeing, since the balance may have changed while the question was
    // open. A balance equal to the price is enough.
    if (PlayerData::get().getUnbind() < static_cast<double>(box_->diamond)) {
        openWindow(eUI::UI_ShopGoldNotEnough);
        return;
    }
    // The dialog does not wait for the reply; the draw window shows the reward when the box event
    // arrives.
    sendOpenBoxEvent(args_.defineid);
    close();
}

// --- Ranking and rules ---

void LegionDrawRank::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
    };
    auto* root = binder.need<engine::ui::Widget>("//Panel_root");
    root->setTouchEnabled(true);
    UIExtends::onClicked(root, [this](engine::ui::Widget*) { close(); });
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Image_tip"), 1);
    auto* list = binder.need<engine::ui::ListView>("//ListView_rank");
    const auto& ranks = LegionDrawDataPool::get().getRankList();
    // `ranks` is indexed up to `shown`, so this relies on `shownRows` not returning more than the
    // size given to it. The rows are a snapshot of the list at build time.
    const std::size_t shown = engine::ui::ListView::shownRows(ranks.size(), "legion pray ranking");
    for (std::size_t i = 0; i < shown; ++i) {
        auto row = engine::ui::Text::create(std::to_string(i + 1) + " " + ranks[i].name + " " +
                                                std::to_string(ranks[i].card_count) + " " +
                                                std::to_string(ranks[i].do_count),
                                            std::string(GAME_FONT), 20);
        row->setName("Label_rank" + std::to_string(i + 1));
        list->pushBackCustomItem(row);
    }
}

void LegionDrawRank::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void LegionDrawRule::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
    };
    auto* root = binder.need<engine::ui::Widget>("//Panel_root");
    root->setTouchEnabled(true);
    UIExtends::onClicked(root, [this](engine::ui::Widget*) { close(); });
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Image_tip"), 1);
    binder.need<engine::ui::Text>("//Label_desc")->setString(gamedata::getConsStr(110959));
    auto* list = binder.need<engine::ui::ListView>("//ListView_rule");
    const std::int64_t level = legion::actor().getLv();
    // Starts at 1, so pool 0, the one for a hand without lucky cards, is not listed.
    for (int lucky = 1; lucky <= 6; ++lucky) {
        auto title =
            engine::ui::Text::create(gamedata::getConsStr(110987, {lucky}), std::string(GAME_FONT), 20);
        title->setName("Label_rule" + std::to_string(lucky));
        list->pushBackCustomItem(title);
        auto strip = engine::ui::ListView::create();
        // The strip runs sideways inside the rule list. An empty pool leaves a title above an
        // empty strip.
        strip->setDirection(engine::ui::ScrollDirection::Horizontal);
        strip->setContentSize({500, DialogParts::kRewardHeadSize.height});
        drawRewardHeads(strip.get(), LegionDrawDataPool::rewardPool(level, lucky));
        list->pushBackCustomItem(strip);
    }
}

void LegionDrawRule::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Works on the node bound in `build`, so it must not run before that.
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}
