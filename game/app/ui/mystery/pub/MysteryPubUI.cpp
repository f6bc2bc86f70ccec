/*
 * Runs the card window of the pub: cards are dealt face up, turned back, gathered and then opened
 * one by one or all in a run. Clicks send requests through PubMsg, and replies come back as events
 * that read PubDataPool and start the animations. Each open request is followed by an info
 * request, and turns_ pairs the two so that a refused turn is noticed. The keep panel blocks input
 * from a request until its animation or its refusal ends. The run of all cards keeps its progress
 * in allRun_, requested_, shownCount_ and collected_.
 */
#include "app/ui/mystery/pub/MysteryPubUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/PubCardPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mystery/MysteryDataPool.h"
#include "app/ui/mystery/MysteryEndPanel.h"
#include "app/ui/mystery/MysteryEvents.h"
#include "app/ui/mystery/MysteryRewards.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/pub/PubAllGetUI.h"
#include "app/ui/mystery/pub/PubDataPool.h"
#include "app/ui/mystery/pub/PubMsg.h"
#include "app/ui/shopscore/Shopscore.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

#include <algorithm>

HG_REGISTER_WINDOW(MysteryPubUI);

namespace {

constexpr std::int64_t kPubNormalPlace = 110685;
constexpr std::int64_t kPubHighPlace = 110686;
constexpr std::int64_t kPubFreeLeft = 112021;
constexpr const char* kPubFree = "免费";

// A price is paid in one of the pub's crystals or another currency, which the count alone does not say: the
// currency's small icon stands beside it. No price shows neither.
void writeCost(engine::ui::Text& text, engine::ui::ImageView& icon,
               const std::optional<gamedata::RewardEntry>& cost) {
    text.setString(cost ? std::to_string(cost->Count) : "");
    icon.setVisible(cost.has_value());
    if (cost) {
        UIExtends::setImage(&icon, GlobalFun::getMoneyTypeMiniIcon(cost->RewardType, cost->DefineID), false);
    }
}
constexpr const char* kPubGlow = "effect_kapai_shanguan";
constexpr const char* kPubFrame = "effect_biankuang";
constexpr double kPubGatherSeconds = 0.2;
constexpr double kPubGatherWait = 0.8;

PubDataPool& pubPool() {
    return PubDataPool::get();
}

// Only the first reward decides the quality. A card without rewards counts as 0, which is below
// the level that earns the opened-card frame.
std::int64_t pubQuality(const pkt::PubCard& card) {
    if (card.Card.empty()) {
        return 0;
    }
    return DialogParts::lookOf(card.Card.front().RewardType, card.Card.front().defineid).color;
}

// A price of zero or less passes without looking at the player's goods.
bool pubAffordable(const gamedata::RewardEntry& cost) {
    if (cost.Count <= 0) {
        return true;
    }
    return PlayerData::get().isGoodsEnough(cost.RewardType, static_cast<double>(cost.Count));
}

}  // namespace

// Qualities 4 and 5 have their own face; every other value, 0 included, falls back to the first
// image.
std::string MysteryPubUI::faceImage(std::int64_t quality) {
    switch (quality) {
        case 4:
            return "mystery/zheng2.png";
        case 5:
            return "mystery/zheng3.png";
        default:
            return "mystery/zheng1.png";
    }
}

void MysteryPubUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .start = binder.ref<engine::Node>("//Panel_start"),
        .end = binder.ref<engine::Node>("//Panel_end"),
        .keep = binder.ref<engine::Node>("//Panel_keep"),
        .itemPanel = binder.ref<engine::Node>("//Panel_itemPanel"),
        .score = binder.ref<engine::ui::Text>("//Text_score"),
        .rank = binder.ref<engine::ui::Text>("//Text_rank"),
        .cd = binder.ref<engine::ui::Text>("//Text_cd"),
        .crystals = refsOf<engine::ui::Text, 3>([&binder](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_crystal" + std::to_string(i + 1));
        }),
    };
    binder.onClick("//Button_close", [this] {
        showUI(eUI::UI_MysteryMain);
        close();
    });
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelp); });
    binder.onClick("//Button_shop", [] { openMarket(static_cast<int>(Enum_Shop::smjg)); });
    binder.onClick("//Button_rank", [] { pubPool().openRankWind(); });
    widgets_->keep->setVisible(false);
    // Slots are numbered from 1 in the layout and in the messages, while cards_ starts at 0, so
    // slot 3 is cards_[2]. The cards are pushed in slot order to keep that relation.
    for (int pos = 1; pos <= kSlots; ++pos) {
        auto& panel = binder.onClickRef<engine::ui::Widget>("//Panel_item" + std::to_string(pos),
                                                            [this, pos] { onClickCard(pos); });
        WidgetBinder part = binderFor(panel, std::string(kLayout) + " card");
        // The home position is read here, before any animation has moved the panel, because
        // moveAction sends the card back to it.
        cards_.push_back(Card{
            .panel = panel,
            .back = part.ref<engine::ui::Widget>("//Image_cardback"),
            .face = part.ref<engine::ui::Widget>("//Image_cardbg"),
            .faceImage = part.ref<engine::ui::ImageView>("//Image_cardbg"),
            .iconBg = part.ref<engine::ui::ImageView>("//Image_iconbg"),
            .icon = part.ref<engine::ui::ImageView>("//Image_icon"),
            .frame = part.ref<engine::ui::ImageView>("//Image_color"),
            .name = part.ref<engine::ui::Text>("//Text_name"),
            .count = part.ref<engine::ui::Text>("//Text_num"),
            .cost = part.ref<engine::Node>("//Panel_cost"),
            .costText = part.ref<engine::ui::Text>("//Panel_cost/Text_cost"),
            .costIcon = part.ref<engine::ui::ImageView>("//Panel_cost/Image_costIcon"),
            .anim = part.ref<engine::Node>("//Node_anim"),
            .home = panel.getPosition(),
        });
    }
    // Binds a button together with its price widgets and remembers where the layout put it, since
    // showBtn may later move the button.
    const auto costButton = [&binder](const std::string& name, std::function<void()> fn) {
        auto& button = binder.onClickRef<engine::ui::Button>("//" + name, std::move(fn));
        return CostButton{
            .button = button,
            .cost = binder.ref<engine::Node>("//" + name + "/Panel_cost"),
            .text = binder.ref<engine::ui::Text>("//" + name + "/Panel_cost/Text_cost"),
            .icon = binder.ref<engine::ui::ImageView>("//" + name + "/Panel_cost/Image_costIcon"),
            .home = button.getPosition(),
        };
    };
    deal_ = costButton("Button_startBtn", [this] { sendFaCard(); });
    again_ = costButton("Button_againBtn", [this] {
        const PubDataPool& pool = pubPool();
        // Dealing again while a free opening is still unused asks for confirmation first. With 2
        // cards opened and a next price of 0 the box appears; with a next price of 50 the deal
        // goes straight to sendFaCard.
        const bool openLeft = pool.getInfoData() && pool.getInfoData()->OpenCount < kSlots;
        const std::optional<gamedata::RewardEntry> next = pool.getOpenCost();
        if (openLeft && next && next->Count <= 0) {
            showUI(eUI::UI_CommonUIMsgBox, CommonUIMsBox::Args{.text = GlobalFun::getConsStr(kPubFreeLeft),
                                                               .kind = 2,
                                                               .confirm = [this] { sendFaCard(); }});
            return;
        }
        sendFaCard();
    });
    all_ = costButton("Button_getBtn", [this] {
        // The run state is reset before onClickAllCard, because that call already sends the first
        // card and counts it in requested_. If the total cannot be paid, onClickAllCard clears
        // allRun_ again.
        allRun_ = true;
        requested_ = 0;
        shownCount_ = 0;
        collected_.clear();
        onClickAllCard();
    });
    endPanel_ = MysteryEndPanel::View::bind(binder, [this] {
        MysteryDataPool::get().setGetType(g_qzmztype::SMJG);
        showUI(eUI::UI_MysterEndReward);
    });
    // This event starts the deal animation, while the info event below only settles the
    // outstanding turns.
    registEvent(EVT::MYSTERY_PUBCARDINFO, EventHandler([this](const EventArgs&) { starOpenCardBack(); }),
                this);
    registEvent([this](const evt::MYSTERY_PUBCARDOPEN& opened) { openClickBack(opened.reply); });
    registEvent([this](const evt::MYSTERY_MAINUPDATECD& tick) { updateTime(tick.entry); });
    registEvent([this](const evt::MYSTERY_SMJGSETRUNSTATE& state) { endPanel_->setBtnState(state.flag); });
    registEvent([this](const evt::UPDATE_PRO&) { updateGoldInfo(); });
    registEvent(PubDataPool::kInfoEvent, EventHandler([this](const EventArgs&) { infoArrived(); }), this);
    registEvent(EVT::TIME_TO_NEW_DAY, EventHandler([this](const EventArgs&) {
                    showUI(eUI::UI_MysteryMain);
                    close();
                }),
                this);
    // Comes last because it draws into the cards, cost buttons and end panel bound above.
    openWind();
}

void MysteryPubUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 4);
}

// The visibility of the keep panel is itself the blocked state; there is no separate flag to keep
// in step.
bool MysteryPubUI::blocked() const {
    return widgets_->keep->isVisible();
}

void MysteryPubUI::setBlocked(bool on) {
    widgets_->keep->setVisible(on);
}

// An end time above 0 selects the play view, anything else the end view. Only the chosen view is
// filled.
void MysteryPubUI::openWind() {
    setTopInfo();
    updateGoldInfo();
    inPlay_ = pubPool().getEndtime() > 0;
    widgets_->start->setVisible(inPlay_);
    widgets_->end->setVisible(!inPlay_);
    if (inPlay_) {
        initCardInfo();
    } else {
        endPanel_->draw(pubPool());
    }
}

void MysteryPubUI::updateTime(int entry) {
    // The countdown event carries the entry it belongs to, so ticks for other entries are ignored.
    if (entry == Mystery::kEntryPub) {
        widgets_->cd->setString(GlobalFun::formatTime(pubPool().getTime()));
    }
}

void MysteryPubUI::setTopInfo() {
    const auto& info = pubPool().getInfoData();
    if (!info) {
        return;
    }
    widgets_->score->setString(std::to_string(info->PubPoint));
    // A place in the high ranking wins over the normal one: HighSortNo 3 shows the high text with
    // 3, and HighSortNo 0 shows the normal text with NormalSortNo.
    widgets_->rank->setString(info->HighSortNo > 0
                                  ? GlobalFun::getConsStr(kPubHighPlace, info->HighSortNo)
                                  : GlobalFun::getConsStr(kPubNormalPlace, info->NormalSortNo));
}

void MysteryPubUI::updateGoldInfo() {
    const PlayerData& player = PlayerData::get();
    widgets_->crystals[0]->setString(GlobalFun::GetWan(player.getBcrystal()));
    widgets_->crystals[1]->setString(GlobalFun::GetWan(player.getPcrystal()));
    widgets_->crystals[2]->setString(GlobalFun::GetWan(player.getOcrystal()));
}

// Sets all three buttons at once, so the last call decides what is seen. Callers that also use
// updateOpenCost must call this afterwards, as that method sets the buttons too.
void MysteryPubUI::showBtn(bool again, bool deal, bool all) {
    deal_->button->setVisible(deal);
    again_->button->setVisible(again);
    again_->cost->setVisible(again);
    all_->button->setVisible(all);
    all_->cost->setVisible(all);
    // When the button for all cards is hidden, the again button takes the deal button's place;
    // otherwise it returns to its own.
    again_->button->setPosition(again && !all ? deal_->home : again_->home);
}

// Draws the cards straight from the pool's data without animation, as needed when the window opens
// on a deal already in progress. With no deal yet, all cards show their backs and only the deal
// button is offered.
void MysteryPubUI::initCardInfo() {
    const auto& info = pubPool().getInfoData();
    if (!info || info->CardsInfo.empty()) {
        for (Card& card : cards_) {
            setBackCard(card);
        }
        showBtn(false, true, false);
        return;
    }
    updateOpenCost();
    updateFaCost();
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        Card& card = cards_[i];
        // Slots beyond the cards in the data are shown as plain backs that cannot be clicked.
        if (i >= info->CardsInfo.size()) {
            setBackCard(card);
            continue;
        }
        const pkt::PubCard& data = info->CardsInfo[i];
        setIconInfo(card, data);
        card.anim->removeAllChildren();
        // CardState 1 is an opened card: it shows its face, has no price and takes no more clicks.
        // Any other state is drawn as closed and clickable.
        if (data.CardState == 1) {
            card.face->setVisible(true);
            card.back->setVisible(false);
            card.cost->setVisible(false);
            card.panel->setTouchEnabled(false);
            addOpenEffect(card, data);
        } else {
            card.face->setVisible(false);
            card.back->setVisible(true);
            card.cost->setVisible(true);
            card.panel->setTouchEnabled(true);
            addGuang(card);
        }
    }
    // Replaces the button state left by updateOpenCost above: once every slot is opened, only
    // dealing again remains.
    if (info->OpenCount >= kSlots) {
        showBtn(true, false, false);
    } else {
        showBtn(true, false, true);
    }
}

// Puts a card into its closed resting state at once, whatever it was doing. Callers turn touch and
// price back on when the card may be opened.
void MysteryPubUI::setBackCard(Card& card) {
    // A turn stopped halfway leaves the sides narrowed, so the actions are stopped first and the
    // scales restored after. In the other order a running action could still be left to change the
    // scale.
    card.face->stopAllActions();
    card.back->stopAllActions();
    card.face->setScaleX(1);
    card.back->setScaleX(1);
    playTurnAni(card.face, card.back, 0, {});
    card.panel->setTouchEnabled(false);
    card.cost->setVisible(false);
    card.anim->removeAllChildren();
}

void MysteryPubUI::setIconInfo(Card& card, const pkt::PubCard& data) {
    // With no reward in the data the widgets keep what they showed before.
    if (data.Card.empty()) {
        return;
    }
    const pkt::OneReward& first = data.Card.front();
    const DialogParts::ItemLook look = DialogParts::lookOf(first.RewardType, first.defineid);
    // The count is written below in the card's own form.
    DialogParts::paintReward({card.iconBg, card.icon, card.frame}, nullptr, first.RewardType, first.defineid,
                             first.count, false);
    DialogParts::paintName(card.name, look.name, look.color);
    card.count->setString("X" + GlobalFun::GetWan(first.count, 100000));
    UIExtends::setImage(card.faceImage, faceImage(look.color), false);
}

// Turns a card in two halves of the given length, so a call with 0.2 takes 0.4 seconds: one side
// narrows to nothing, then the other widens. The callback runs at the very end. With zero seconds
// the sides swap immediately and the callback runs before this method returns.
void MysteryPubUI::playTurnAni(engine::Node* from, engine::Node* to, double seconds,
                               std::function<void()> done) {
    to->setVisible(false);
    from->setVisible(true);
    if (seconds <= 0) {
        from->setVisible(false);
        to->setVisible(true);
        if (done) {
            done();
        }
        return;
    }
    from->setScaleX(1);
    // The width is restored once the side is hidden, so that it is full size the next time it is
    // shown.
    from->runAction(engine::Sequence::create(engine::ScaleTo::create(seconds, 0, 1), engine::Hide::create(),
                                             engine::CallFunc::create([from] { from->setScaleX(1); })));
    to->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create([to] {
                                               // The width is set to 0 before the side becomes
                                               // visible; otherwise it would flash at full size
                                               // before growing.
                                               to->setScaleX(0);
                                               to->setVisible(true);
                                           }),
                                           engine::ScaleTo::create(seconds, 1, 1),
                                           engine::CallFunc::create([done = std::move(done)] {
                                               if (done) {
                                                   done();
                                               }
                                           })));
}

void MysteryPubUI::updateOpenCost() {
    const PubDataPool& pool = pubPool();
    const std::optional<gamedata::RewardEntry> next = pool.getOpenCost();
    // Without a next price there is nothing left to open, so only the again button stays.
    if (!next) {
        showBtn(true, false, false);
        return;
    }
    showBtn(true, false, true);
    const bool free = next->Count <= 0;
    const auto& info = pool.getInfoData();
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const bool closed = info && i < info->CardsInfo.size() && info->CardsInfo[i].CardState != 1;
        // Opened cards and slots without data keep their price widgets untouched.
        if (closed) {
            // A free opening is written as no price, which clears the text and hides the currency
            // icon; the word for free is then put in the empty text.
            writeCost(*cards_[i].costText, *cards_[i].costIcon, free ? std::nullopt : next);
            if (free) {
                cards_[i].costText->setString(kPubFree);
            }
        }
    }
    writeCost(*all_->text, *all_->icon, pool.getAllOpenCost());
}

void MysteryPubUI::updateFaCost() {
    writeCost(*again_->text, *again_->icon, pubPool().getResetCost());
}

// Plays the deal in order: backs first, then each face in turn, all back again, then the
// gathering. Input stays blocked until the last card of moveAction is home.
void MysteryPubUI::starOpenCardBack() {
    animating_ = true;
    setBlocked(true);
    for (Card& card : cards_) {
        setBackCard(card);
    }
    updateOpenCost();
    updateFaCost();
    // Has to follow updateOpenCost, which would otherwise leave buttons visible during the
    // animation.
    showBtn(false, false, false);
    const auto& info = pubPool().getInfoData();
    // The faces are filled while the backs still cover them, so each card is ready when it turns.
    for (std::size_t i = 0; info && i < cards_.size() && i < info->CardsInfo.size(); ++i) {
        setIconInfo(cards_[i], info->CardsInfo[i]);
    }
    openCard(0);
}

// Calls itself from the end of each turn, so the cards open one after another: 0, 1, 2 and so on.
// The call with index kSlots ends the chain and turns all cards back together.
void MysteryPubUI::openCard(int index) {
    if (index < kSlots) {
        Card& card = cards_[static_cast<std::size_t>(index)];
        playTurnAni(card.back, card.face, kTurnSeconds, [this, index] { openCard(index + 1); });
        return;
    }
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        Card& card = cards_[i];
        std::function<void()> done;
        // All these turns last equally long, so the callback on the last card alone is enough, and
        // moveAction starts once instead of once per card.
        if (i + 1 == cards_.size()) {
            done = [this] { moveAction(); };
        }
        playTurnAni(card.face, card.back, kTurnSeconds, std::move(done));
    }
}

// Moves every card to the middle of the item panel, holds it there and sends it home: 0.2 + 0.8 +
// 0.2 seconds, 1.2 in all.
void MysteryPubUI::moveAction() {
    const engine::Size area = widgets_->itemPanel->getContentSize();
    const engine::Vec2 centre{area.width / 2, area.height / 2};
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        Card& card = cards_[i];
        const bool last = i + 1 == cards_.size();
        card.panel->runAction(engine::Sequence::create(
            engine::MoveTo::create(kPubGatherSeconds, centre), engine::DelayTime::create(kPubGatherWait),
            engine::MoveTo::create(kPubGatherSeconds, card.home), engine::CallFunc::create([this, last] {
                // Only the last card's callback finishes the deal, making all cards clickable and
                // lifting the block a single time.
                if (!last) {
                    return;
                }
                animating_ = false;
                setBlocked(false);
                for (Card& one : cards_) {
                    one.panel->setTouchEnabled(true);
                    one.cost->setVisible(true);
                    addGuang(one);
                }
                showBtn(true, false, true);
            })));
    }
}

void MysteryPubUI::addGuang(Card& card) {
    // Old effects are removed first so that repeated calls leave one glow on the card.
    card.anim->removeAllChildren();
    engine::Armature::Ptr glow = GlobalFun::createUiEffect(kPubGlow);
    card.anim->addChild(glow);
}

void MysteryPubUI::addOpenEffect(Card& card, const pkt::PubCard& data) {
    // Only quality 5 and above gets the frame.
    if (pubQuality(data) < 5) {
        return;
    }
    engine::Armature::Ptr frame = GlobalFun::createUiEffect(kPubFrame);
    frame->setPosition({5, 9});
    card.face->addChild(frame);
}

void MysteryPubUI::openClickBack(const pkt::SC_PubOpenCard& reply) {
    // Marks the oldest unanswered turn as answered. infoArrived later takes that entry off the
    // front and so knows the card was really opened.
    for (auto turn = turns_.begin(); turn != turns_.end(); ++turn) {
        if (!*turn) {
            *turn = true;
            break;
        }
    }
    // Pos counts from 1, and a value outside the slots must not reach cards_. The turn has been
    // marked by then, so the following info is still matched.
    if (reply.Pos < 1 || reply.Pos > static_cast<std::uint32_t>(kSlots)) {
        return;
    }
    Card& card = cards_[reply.Pos - 1];
    setIconInfo(card, reply.Card);
    card.cost->setVisible(false);
    card.anim->removeAllChildren();
    card.panel->setTouchEnabled(false);
    // The reply belongs to the event, while the callback runs after the animation, so the card
    // data is copied.
    const pkt::PubCard opened = reply.Card;
    playTurnAni(card.back, card.face, kTurnSeconds, [this, &card, opened] {
        // allRun_ is read when the turn ends, not when the reply came. A card still turning when a
        // run is broken off therefore shows its reward on its own.
        if (!allRun_) {
            std::vector<RewardEntry> rewards = CommonAwardTips::fromWire(opened.Card);
            showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = std::move(rewards)});
            updateOpenCost();
            setBlocked(false);
            setTopInfo();
        } else {
            ++shownCount_;
            collected_.insert(collected_.end(), opened.Card.begin(), opened.Card.end());
            // The run is over when every requested card has finished turning. With three cards,
            // requested_ reaches 3 before the third turn ends, and shownCount_ becomes 3 at that
            // end.
            if (shownCount_ == requested_) {
                showUI(eUI::UI_PubAllGetUI, PubAllGetUI::Args{.rewards = collected_});
                collected_.clear();
                allRun_ = false;
                setBlocked(false);
                updateOpenCost();
                // Overrides the buttons updateOpenCost has just set, leaving only the again button
                // after a full run.
                showBtn(true, false, false);
                setTopInfo();
            }
        }
        addOpenEffect(card, opened);
    });
    // The next card is requested as soon as the reply arrives, while this one still turns, which
    // keeps requested_ ahead of shownCount_ until no card is left. This relies on a turn time
    // above zero: an immediate callback would find the counts equal and end the run after one
    // card.
    if (allRun_) {
        sendClickOne();
    }
}

void MysteryPubUI::infoArrived() {
    // Info that follows no open request has no turn to settle.
    if (turns_.empty()) {
        return;
    }
    // Takes the oldest turn: true means the open reply came before this info and its animation
    // will lift the block; false means no reply came.
    const bool answered = turns_.front();
    turns_.pop_front();
    if (answered) {
        return;
    }
    // The turn was refused: no card turns, so the run ends with what it showed.
    if (allRun_) {
        // Rewards already shown are still presented. If 3 cards were requested and 2 shown, the
        // window lists the rewards of those 2.
        requested_ = shownCount_;
        if (!collected_.empty()) {
            showUI(eUI::UI_PubAllGetUI, PubAllGetUI::Args{.rewards = collected_});
        }
        collected_.clear();
        allRun_ = false;
    }
    // No animation will end for a refused turn, so the block is lifted here, or the window would
    // stay locked.
    setBlocked(false);
    updateOpenCost();
    setTopInfo();
}

// The first deal, or one without info, is sent without a price check. Later deals must be
// affordable, otherwise nothing is sent.
void MysteryPubUI::sendFaCard() {
    const auto& info = pubPool().getInfoData();
    if (!info || info->DealCount == 0 || pubAffordable(pubPool().getResetCost())) {
        PubMsg::sendPubDealCard();
    }
}

void MysteryPubUI::onClickCard(int pos) {
    // Marks the coming reply as a single opening, so that its reward is shown at once and no
    // further card is requested.
    allRun_ = false;
    const std::optional<gamedata::RewardEntry> next = pubPool().getOpenCost();
    if (!next || blocked()) {
        return;
    }
    if (!pubAffordable(*next)) {
        return;
    }
    // Blocks before sending, so a second click cannot send another request while this one is open.
    setBlocked(true);
    // The entry is queued before the messages go out, so the reply finds it. The info request sent
    // after the open request is what reveals a refusal.
    turns_.push_back(false);
    PubMsg::sendPubOpenCard(static_cast<std::uint32_t>(pos));
    PubMsg::sendOpenPubEvent();
}

// The total for all remaining cards is checked once up front; the single requests of the run are
// not checked again.
void MysteryPubUI::onClickAllCard() {
    const std::optional<gamedata::RewardEntry> all = pubPool().getAllOpenCost();
    if (!all || !pubAffordable(*all)) {
        allRun_ = false;
        return;
    }
    setBlocked(true);
    sendClickOne();
    showBtn(false, false, false);
}

// Requests just one card, the first in slot order with CardState 2, and leaves the next to the
// reply. With states 1, 2, 2 it sends position 2. When none is left, requested_ stays as it is,
// which lets the run reach its end.
void MysteryPubUI::sendClickOne() {
    const auto& info = pubPool().getInfoData();
    if (!info) {
        return;
    }
    for (std::size_t i = 0; i < info->CardsInfo.size() && i < cards_.size(); ++i) {
        if (info->CardsInfo[i].CardState == 2) {
            all_->button->setVisible(false);
            ++requested_;
            turns_.push_back(false);
            PubMsg::sendPubOpenCard(static_cast<std::uint32_t>(i + 1));
            PubMsg::sendOpenPubEvent();
            return;
        }
    }
}
