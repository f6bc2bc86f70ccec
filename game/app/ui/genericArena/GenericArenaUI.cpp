/*
 * Draws the season arena's main window from the records in the shared pool and runs the search for
 * an opponent. A press on the match button clears the pool's last match, sends the request and
 * starts an animation whose step timer polls the pool for an opponent with fight data or for an
 * error. The last step reveals the opponent and opens the pre-battle window; an error, a timeout
 * or the end of a battle goes through one reset, showBattleResult. While matching_ is set, redraws
 * of the main info are held back, so it must be cleared before redrawing.
 */
#include "app/ui/genericArena/GenericArenaUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/CommonBuyTimesUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/genericArena/GenericArena.h"
#include "app/ui/genericArena/GenericArenaDataPool.h"
#include "app/ui/genericArena/GenericArenaEvents.h"
#include "app/ui/genericArena/GenericArenaMsg.h"
#include "app/ui/genericArena/GenericArenaShared.h"
#include "app/ui/genericArena/GenericArenaTables.h"
#include "app/ui/genericArena/GenericArenaWindowIds.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"

#include <algorithm>
#include <array>

HG_REGISTER_WINDOW(GenericArenaUI);

namespace {

constexpr int kMessageBoxYesNo = 2;
constexpr double kDotsInterval = 0.5;
constexpr std::array<const char*, 4> kDots{".", "..", "...", ""};
constexpr double kWiggleStep = 0.1;
constexpr double kWigglePause = 3;
constexpr float kWiggleDegrees = 10;
constexpr double kSlideSeconds = 0.5;
constexpr double kStayBeforeFade = 0.5;
constexpr double kFadeSeconds = 0.4;
constexpr double kRevealPause = 1;
constexpr float kWingHeight = 0.4f;

using genericArena::pool;

std::string dateOf(std::int64_t time) {
    const GlobalFun::TimeData day = GlobalFun::getTimeData(time);
    return std::to_string(day.Year) + "年" + std::to_string(day.Month) + "月" + std::to_string(day.Day) +
           "日";
}

using genericArena::gradeName;

}  // namespace

const char* GenericArenaUI::matchErrorTip(std::int64_t code) {
    switch (code) {
        case 0:
            return "";
        case 1:
            return "活动已结束";
        case 2:
            return "跨服未开启";
        case 3:
            return "匹配次数不足";
        default:
            return "暂未匹配到对手";
    }
}

// A zero at either end counts as no season and gives an empty text. While fighting is closed, the
// settling text replaces the dates.
std::string GenericArenaUI::getSaiJiTime(std::uint32_t opentime, std::uint32_t closetime) {
    if (opentime == 0 || closetime == 0) {
        return "";
    }
    if (!pool().checkCanFight().canFight) {
        return kSettling;
    }
    // The closing second is already outside the season, so one is taken off before the date is
    // formed: a season that closes at midnight as 1 May begins shows 30 April as its last day.
    return dateOf(opentime) + " - " + dateOf(static_cast<std::int64_t>(closetime) - 1);
}

// Without main info nothing counts as bought. An allowance of 5 with 2 bought leaves 3; the result
// is not held at 0, so callers compare by order, not for equality with 0.
std::int64_t GenericArenaUI::purchasesLeft() {
    const auto& main = pool().getMainInfoData();
    const std::int64_t bought = main ? main->buycount : 0;
    return gamedata::seasonMatchPurchases(PlayerData::get().getVipLevel()) - bought;
}

// --- Building ---

GenericArenaUI::PlayerPanel GenericArenaUI::bindPanel(WidgetBinder& binder, const std::string& name) {
    engine::ui::Layout& root = binder.ref<engine::ui::Layout>("//" + name);
    // Both player panels are bound with the same widget names, so each gets a binder rooted in its
    // own panel; through the window's binder the names would not tell the two apart.
    WidgetBinder parts = binderFor(root, std::string(kLayout) + " " + name);
    return PlayerPanel{
        .root = root,
        .picture = parts.ref<engine::ui::ImageView>("//Image_Pic"),
        .namePanel = parts.ref<engine::Node>("//Panel_name"),
        .name = parts.ref<engine::ui::Text>("//Label_name"),
        .server = parts.ref<engine::ui::Text>("//Label_level"),
        .grade = parts.ref<engine::ui::Text>("//Label_duanwei"),
        .gradeIcon = parts.ref<engine::ui::ImageView>("//Image_DuanWei"),
        .wing = nullptr,
    };
}

void GenericArenaUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .root = binder.root(),
        .content = binder.ref<engine::Node>("//Panel_Content"),
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .gradeName = binder.ref<engine::ui::Text>("//Label_CurDuanWei"),
        .played = binder.ref<engine::ui::Text>("//Label_SaiJiChangCi"),
        .won = binder.ref<engine::ui::Text>("//Label_SaiJiShengChang"),
        .matchesLeft = binder.ref<engine::ui::Text>("//Label_PiPeiCount"),
        .seasonTime = binder.ref<engine::ui::Text>("//Label_SaiJiTime"),
        .bar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_progress"),
        .barText = binder.ref<engine::ui::Text>("//Label_progrem"),
        .barIcon = binder.ref<engine::ui::ImageView>("//Image_338"),
        .barGrade = binder.ref<engine::ui::Text>("//Label_curduanwei"),
        .player = bindPanel(binder, "Panel_Player_1"),
        .opponent = bindPanel(binder, "Panel_Player_2"),
        .clip = binder.ref<engine::ui::Layout>("//Panel_ClipPlayer2"),
        .matchingText = binder.ref<engine::ui::Text>("//Image_MatchOpponent"),
        .match = binder.onClickRef<engine::ui::Button>("//Button_MatchOpponent", [this] { matchOpponent(); }),
        .benefits = binder.onClickRef<engine::ui::Button>(
            "//Button_DailyBenefits", [this] { showUI(eUI::UI_GenericArenaDailyBenefitsUI); }),
    };
    if (GlobalFun::isWideScene()) {
        widgets_->content->setScale(kWideScale);
    }
    // Read while the picture stands where the layout put it; startShowMatchOpponentAni slides its
    // copies to this spot.
    pictureSpot_ = widgets_->opponent.picture->getPosition();

    binder.onClick("//Button_back", [this] { close(); });
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelpEntry); });
    binder.onClick("//Button_SeasonRank", [this] { showUI(eUI::UI_GenericArenaSeasonRankUI); });
    binder.onClick("//Button_SprintList", [this] { showUI(eUI::UI_GenericArenaSprintListRankUI); });
    binder.onClick("//Button_SportsShop", [] { SendOpenMarket(static_cast<int>(Enum_Shop::jingji)); });
    binder.onClick("//Button_add", [this] { buyMatches(); });

    registEvent(EVT::GENERICARENA_UPDATE_MAINUI, EventHandler([this](const EventArgs&) { updateBaseUI(); }),
                this);
    registEvent([this](const evt::BATTLE_OVER&) { showBattleResult(); }, this);
    widgets_->clip->setVisible(false);
    widgets_->matchingText->setVisible(false);
    updateModelPanel();
}

void GenericArenaUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, false);
}

// The battle covers the window: the animation's timers stop, so a reply that never comes cannot reset it
// under the battle.
void GenericArenaUI::onHide() {
    stopStepTimer();
    pool().setarenaMatchError(0);
    widgets_->content->stopAllActions();
}

// A window taken down in mid-search has to close the shade it opened, or it would stay over the
// screen with nothing left here to remove it.
void GenericArenaUI::teardown() {
    stopStepTimer();
    stopMatchingText();
    if (matching_) {
        close(eUI::UI_FullScreenShadeUI);
    }
}

// --- Buttons ---

void GenericArenaUI::matchOpponent() {
    if (!pool().checkCanFight().canFight) {
        GlobalFun::showErroTips(kEnded);
        return;
    }
    const auto& main = pool().getMainInfoData();
    // Missing main info counts as no matches left. The answer then depends on what the player can
    // still do: buy matches, reach a higher VIP level by recharging, or neither.
    if (!main || main->matchcount <= 0) {
        if (purchasesLeft() > 0) {
            GlobalFun::showErroTips(kBuyFirst);
        } else if (PlayerData::get().getVipLevel() < GlobaVar::kGlobalVar_MaxVipLevel()) {
            showUI(eUI::UI_CommonUIMsgBox,
                   CommonUIMsBox::Args{.text = kRechargeForMatches, .kind = kMessageBoxYesNo, .confirm = [] {
                                           openWindow(eUI::UI_CHARGE);
                                       }});
        } else {
            GlobalFun::showErroTips(kNoMatchesToday);
        }
        return;
    }
    // A reply to a match that timed out must not pass for this match's opponent.
    pool().setArenaMatchData(std::nullopt);
    // The step timer waits for the opponent and the fight data together, so both are cleared; a
    // flag left from the last battle would end the search as soon as the opponent arrived.
    pool().setRecvFightData(false);
    BattleData::setBattleType(eFightType::FT_GENERICARENA_BATTLE);
    Send_CS_KFArenaMatch();
    // An error left from an earlier search would count as this one's answer at the final step, so
    // it is cleared before the animation starts.
    pool().setarenaMatchError(0);
    GlobalFun::showErroTips(kMatchingTip);
    startMatchOpponent();
}

// Below the top VIP level an empty allowance leads to the recharge offer, so the plain refusal
// further down is reached only at the top level.
void GenericArenaUI::buyMatches() {
    if (!pool().checkCanFight().canFight) {
        GlobalFun::showErroTips(kBuyEnded);
        return;
    }
    const std::int64_t left = purchasesLeft();
    if (PlayerData::get().getVipLevel() < GlobaVar::kGlobalVar_MaxVipLevel() && left <= 0) {
        showUI(eUI::UI_CommonUIMsgBox, CommonUIMsBox::Args{.text = kRechargeForPurchases,
                                                           .kind = kMessageBoxYesNo,
                                                           .confirm = [] { openWindow(eUI::UI_CHARGE); }});
        return;
    }
    if (left < 1) {
        GlobalFun::showErroTips(kNoPurchasesToday);
        return;
    }
    const auto& main = pool().getMainInfoData();
    CommonBuyTimesUI::Args buy;
    // The balance is compared when this runs, not when the picker opens. A total above it sends
    // nothing; a total equal to it goes through.
    buy.callback = [](double total, std::int64_t count) {
        if (PlayerData::get().getUnbind() < total) {
            openWindow(eUI::UI_ShopGoldNotEnough);
            return;
        }
        Send_CS_BuyMatchCount(static_cast<std::uint32_t>(count));
    };
    buy.curtimes = main ? main->matchcount : 0;
    buy.canbuy = left;
    // The cost grows in a straight line: 3 matches come to 3 * 50 = 150.
    buy.calcfun = [](std::int64_t count) { return static_cast<double>(count * GENERICARENA_BUYTEIMEUSE); };
    buy.desc = kBuyTitle;
    showUI(eUI::UI_CommonBuyTimesUI, buy);
}

// --- Redraw ---

void GenericArenaUI::updateBaseUI() {
    // A main info reply during a search must not redraw the window under the animation;
    // showBattleResult draws the latest values afterwards.
    if (matching_) {
        return;
    }
    const auto& main = pool().getMainInfoData();
    const std::int64_t gradid = main ? main->gradid : 0;
    widgets_->gradeName->setString(gradeName(gradid));
    genericArena::setGaridTextColor(*widgets_->gradeName, gradid);
    widgets_->played->setString(std::to_string(main ? main->partakecount : 0));
    widgets_->won->setString(std::to_string(main ? main->wincount : 0));
    widgets_->matchesLeft->setString(std::to_string(main ? main->matchcount : 0));
    updateFightEndTime();
    setProgressInfo();
    drawBenefitButton();
}

void GenericArenaUI::updateFightEndTime() {
    const auto& main = pool().getMainInfoData();
    const auto textNow = [main] {
        return main ? getSaiJiTime(main->opentime, main->closetime) : std::string();
    };
    const std::int64_t seconds = pool().checkCanFight().seconds;
    if (seconds > 0) {
        // Drops the delay set by the previous redraw; without this each redraw would add another,
        // and each would send its own request. It stops every action on the root, so no lasting
        // action can be run there.
        widgets_->root->stopAllActions();
        GlobalFun::delayPerform(
            widgets_->root,
            [this] {
                // Reads the pool again, because replies since the delay was set may have replaced
                // the record it started from.
                const auto& latest = pool().getMainInfoData();
                widgets_->seasonTime->setString(latest ? getSaiJiTime(latest->opentime, latest->closetime)
                                                       : std::string());
                Send_CS_KFArenaGetMain();
            },
            static_cast<double>(seconds));
    }
    widgets_->seasonTime->setString(textNow());
}

void GenericArenaUI::setProgressInfo() {
    const auto& main = pool().getMainInfoData();
    const std::int64_t gradid = main ? main->gradid : 0;
    const std::int64_t points = main ? main->arenapoint : 0;
    const gamedata::RTGGradRow* grade = pool().getDuanWeiData(gradid);
    // A grade without a table row blanks only the text; the bar, icon and grade name keep what
    // they last showed.
    if (grade == nullptr) {
        widgets_->barText->setString("");
        return;
    }
    // A grade with no maximum gives 0 rather than a division by zero. 30 of 120 points give 25
    // percent; 150 of 120 give 125, which is cut to 100.
    const float percent =
        grade->maxpoints > 0 ? static_cast<float>(points) * 100.0f / static_cast<float>(grade->maxpoints) : 0;
    widgets_->bar->setPercent(std::min(percent, 100.0f));
    widgets_->barText->setString(gamedata::gradeProgressText(*grade, points));
    UIExtends::setImage(widgets_->barIcon, pool().getDuanWeiImgPath(gradid).value_or(""), false);
    widgets_->barGrade->setString(grade->name);
    genericArena::setGaridTextColor(*widgets_->barGrade, gradid);
}

// Draws the player's own panel and puts the opponent's back to the unknown placeholder. It also
// stops the dots and brings the match button back, so it must not run during a search.
void GenericArenaUI::updateModelPanel() {
    setHeroModelPanel(pool().getOurShowHeroInfo(), widgets_->player);
    PlayerPanel& opponent = widgets_->opponent;
    opponent.namePanel->setVisible(true);
    opponent.picture->setScale(kPictureScale);
    GlobalFun::setHeroModle(opponent.picture, kPlaceholderModel);
    GlobalFun::breatheAni(opponent.picture, kPictureScale);
    opponent.gradeIcon->setVisible(false);
    opponent.name->setString("???");
    opponent.server->setString("(\?\?\?)");
    opponent.grade->setString("");
    // setHeroModelPanel adds a wing only to a panel without one, so the old opponent's must go
    // before the next is drawn.
    if (opponent.wing) {
        opponent.wing->removeFromParent();
        opponent.wing = nullptr;
    }
    stopMatchingText();
    widgets_->matchingText->setVisible(false);
    widgets_->match->setVisible(true);
}

void GenericArenaUI::setHeroModelPanel(const std::optional<pkt::SC_KFArenaMatch>& record,
                                       PlayerPanel& panel) {
    // Without a record the panel stays as it was, so a search that ends in an error with no match
    // stored leaves the opponent's placeholder in place.
    if (!record) {
        return;
    }
    panel.picture->setScale(kPictureScale);
    GlobalFun::setHeroModle(panel.picture, record->model);
    GlobalFun::breatheAni(panel.picture, kPictureScale);
    panel.namePanel->setVisible(true);
    // Names and server names from the server are plain text: a name's markup is dropped, not drawn.
    panel.name->setString(genericArena::shownName(record->playername));
    const Color3B colour = GlobaVar::qualityColor(std::max<int>(1, record->color));
    panel.name->setTextColor({colour.r, colour.g, colour.b, 255});
    panel.server->setString("(" + record->gsname + ")");

    if (record->wing > 0 && !panel.wing) {
        const gamedata::Json* row = gamedata::loader().getConfigByID("wings", record->wing);
        // A wing is drawn only if its row exists, has the position "wing" and names an effect.
        const bool shown = row != nullptr && row->is_object() && row->value("pos", std::string()) == "wing";
        const std::string effect = shown ? row->value("effect", std::string()) : std::string();
        if (!effect.empty()) {
            if (engine::Armature::Ptr node = GlobalFun::createUiEffect(effect, 0)) {
                const engine::Size size = panel.root->getContentSize();
                node->setPosition({size.width / 2, size.height * kWingHeight});
                node->setScale(kPictureScale);
                node->setName(kWingNode);
                panel.root->addChild(node, panel.picture->getLocalZOrder() - 1);
                panel.wing = node;
            }
        }
    } else if (record->wing == 0 && panel.wing) {
        panel.wing->removeFromParent();
        panel.wing = nullptr;
    }
    panel.grade->setString(gradeName(record->gradid));
    genericArena::setGaridTextColor(*panel.grade, record->gradid);
    panel.gradeIcon->setVisible(true);
    UIExtends::setImage(panel.gradeIcon, pool().getDuanWeiImgPath(record->gradid).value_or(""), false);
}

void GenericArenaUI::drawBenefitButton() {
    const auto& main = pool().getMainInfoData();
    const bool claimable = main && main->rewardstate == 1;
    // This runs on each redraw, so wiggling_ keeps a second endless action from being laid over
    // the first. One round is seven turns of 0.1 s and a 3 s pause, 3.7 s in all.
    if (claimable && !wiggling_) {
        wiggling_ = true;
        using namespace engine;
        auto wiggle = Sequence::create(
            RotateTo::create(kWiggleStep, kWiggleDegrees), RotateTo::create(kWiggleStep, -kWiggleDegrees),
            RotateTo::create(kWiggleStep, kWiggleDegrees), RotateTo::create(kWiggleStep, -kWiggleDegrees),
            RotateTo::create(kWiggleStep, kWiggleDegrees), RotateTo::create(kWiggleStep, -kWiggleDegrees),
            RotateTo::create(kWiggleStep, 0), DelayTime::create(kWigglePause));
        widgets_->benefits->runAction(RepeatForever::create(wiggle));
    } else if (!claimable) {
        wiggling_ = false;
        widgets_->benefits->stopAllActions();
        // The action may be cut off in mid-turn, so the button is set upright by hand.
        widgets_->benefits->setRotation(0);
    }
}

// --- The match animation ---

std::int64_t GenericArenaUI::calShowHeroModelId() {
    // An even draw picks one of two id ranges, then a number within it; ids between the ranges,
    // such as 20050, cannot come up.
    if (engine::Random::unit() < 0.5) {
        return engine::Random::intBetween(20001, 20031);
    }
    return engine::Random::intBetween(20101, 20131);
}

std::int64_t GenericArenaUI::calShowLastHeroList() const {
    const auto& match = pool().getArenaMatchData();
    return match ? match->model : 0;
}

// Hides the opponent's panel behind the clip in which pictures slide by, then starts the dots, the
// steps and the timeout. The first two are timers on the root, the third an action on the content
// panel, so each is stopped in its own way.
void GenericArenaUI::startMatchOpponent() {
    showUI(eUI::UI_FullScreenShadeUI);
    matching_ = true;
    widgets_->clip->setVisible(true);
    widgets_->clip->removeAllChildren();
    widgets_->opponent.root->setVisible(false);
    widgets_->matchingText->setVisible(true);
    widgets_->matchingText->setString(kMatching);
    stopMatchingText();
    dotsElapsed_ = 0;
    dots_ = 0;
    dotsTimer_ = widgets_->root->scheduleUpdate([this](double dt) {
        dotsElapsed_ += dt;
        // A loop rather than an if, so a long frame is caught up: 1.2 s takes two steps and
        // carries 0.2 s over.
        while (dotsElapsed_ >= kDotsInterval) {
            dotsElapsed_ -= kDotsInterval;
            widgets_->matchingText->setString(std::string(kMatching) +
                                              kDots[static_cast<std::size_t>(dots_)]);
            dots_ = (dots_ + 1) % static_cast<int>(kDots.size());
        }
    });
    widgets_->match->setVisible(false);
    stopStepTimer();
    steps_ = 0;
    // The timer first fires after a second, so step 1 is called by hand and step n falls about n -
    // 1 seconds into the search. The id is stored before that call, because a step stops the timer
    // through it.
    stepTimer_ = widgets_->root->schedule([this](double) { startShowMatchOpponentAni(); }, 1);
    startShowMatchOpponentAni();

    using namespace engine;
    // The timeout has two stages: the tip comes first and ends the stepping, and the reset follows
    // kTimeoutReset later. The final step cancels whatever is still pending by stopping the
    // content panel's actions.
    widgets_->content->runAction(Sequence::create(DelayTime::create(kMatchTimeout), CallFunc::create([this] {
                                                      GlobalFun::showErroTips(kNoOpponent);
                                                      if (stepTimer_ != 0) {
                                                          stopStepTimer();
                                                          pool().setarenaMatchError(0);
                                                      }
                                                  }),
                                                  DelayTime::create(kTimeoutReset),
                                                  CallFunc::create([this] { showBattleResult(); })));
}

void GenericArenaUI::startShowMatchOpponentAni() {
    if (!widgets_ || widgets_->root->getParent() == nullptr) {
        stopStepTimer();
        return;
    }
    ++steps_;
    GenericArenaDataPool& arena = pool();
    const bool bothIn = arena.getArenaMatchData().has_value() && arena.getRecvFightData();
    // An early answer waits until kFinalStep, and a late one is picked up by the first step after
    // it arrives. An opponent without fight data, or the reverse, is not yet an answer, while an
    // error alone is enough.
    const bool final = steps_ >= kFinalStep && (bothIn || arena.getarenaMatchError() > 0);
    std::int64_t model = 0;
    if (final) {
        // Cancels the timeout, which would otherwise reset the window during the reveal. The
        // reveal itself runs on the copy below and is not touched.
        widgets_->content->stopAllActions();
        setHeroModelPanel(arena.getArenaMatchData(), widgets_->opponent);
        model = calShowLastHeroList();
        stopStepTimer();
        if (arena.getarenaMatchError() > 0) {
            GlobalFun::showErroTips(matchErrorTip(arena.getarenaMatchError()));
        }
    } else {
        model = calShowHeroModelId();
    }

    engine::Node::Ptr copy = widgets_->opponent.picture->clone();
    auto* picture = dynamic_cast<engine::ui::ImageView*>(copy.get());
    if (picture != nullptr) {
        GlobalFun::setHeroModle(picture, model);
    }
    copy->stopAllActions();
    copy->setVisible(true);
    copy->setPosition({pictureSpot_.x + kSlideDistance, pictureSpot_.y});
    widgets_->clip->addChild(copy);

    using namespace engine;
    if (!final) {
        // Slide and stay take 1 s together, so a picture begins to fade as the next step sends in
        // its successor; the whole run lasts 1.4 s. Faded copies stay in the clip, hidden, until
        // it is emptied.
        copy->runAction(Sequence::create(MoveTo::create(kSlideSeconds, pictureSpot_),
                                         DelayTime::create(kStayBeforeFade), FadeOut::create(kFadeSeconds),
                                         Hide::create()));
        return;
    }
    copy->runAction(Sequence::create(MoveTo::create(kSlideSeconds, pictureSpot_), CallFunc::create([this] {
                                         // The real panel takes the place of the copy that has
                                         // just arrived. The clip is hidden, not emptied, because
                                         // the copy in it still carries the rest of this sequence.
                                         widgets_->clip->setVisible(false);
                                         widgets_->opponent.root->setVisible(true);
                                     }),
                                     DelayTime::create(kRevealPause), CallFunc::create([this] {
                                         // The error is read from the pool again, so it has to
                                         // stay there until the reveal is over.
                                         if (pool().getarenaMatchError() > 0) {
                                             showBattleResult();
                                             return;
                                         }
                                         showUI(eUI::UI_BATTLE_BEFORE_ANIM);
                                         close(eUI::UI_FullScreenShadeUI);
                                         // The match data stays in the pool on this path;
                                         // showBattleResult clears it when the battle ends.
                                         matching_ = false;
                                     })));
}

// The common way back to the idle window, reached from the timeout, from an error after the reveal
// and from the end of a battle.
void GenericArenaUI::showBattleResult() {
    pool().setArenaMatchData(std::nullopt);
    pool().setRecvFightData(false);
    stopMatchingText();
    widgets_->matchingText->setVisible(false);
    widgets_->match->setVisible(true);
    widgets_->clip->removeAllChildren();
    widgets_->clip->setVisible(false);
    widgets_->opponent.root->setVisible(true);
    close(eUI::UI_FullScreenShadeUI);
    // Must come before updateBaseUI, which returns at once while matching_ is set.
    matching_ = false;
    updateModelPanel();
    updateBaseUI();
}

// An id of 0 stands for no timer, so a second call does nothing; the id is cleared even when the
// widgets are gone.
void GenericArenaUI::stopStepTimer() {
    if (stepTimer_ != 0 && widgets_.has_value()) {
        widgets_->root->unschedule(stepTimer_);
    }
    stepTimer_ = 0;
}

// The dots keep running after the last step; the reset in showBattleResult or the teardown ends
// them.
void GenericArenaUI::stopMatchingText() {
    if (dotsTimer_ != 0 && widgets_.has_value()) {
        widgets_->root->unschedule(dotsTimer_);
    }
    dotsTimer_ = 0;
}
