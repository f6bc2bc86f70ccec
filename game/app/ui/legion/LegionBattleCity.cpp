/*
 * Runs the guild war's hub: four towers, a countdown and the sign-up panel, shown in a joining or
 * a fighting form. build picks the form from the guild state, binds the towers and draws them;
 * city events replace the stored city and draw again. A tower's release asks the server for a
 * lineup, the own one outside a fight and the enemy's during it. State changes go through
 * onStateChange, which drops the sign-up panel or moves on to the search window. The countdown is
 * driven by heartbeat until its time runs out.
 */
#include "app/ui/legion/LegionBattleCity.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/LegionPacket.h"
#include "app/public/config/TextTable.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBattleMsg.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/base/Log.h"

#include <cmath>
#include <string>

HG_REGISTER_WINDOW(LegionBattleCity);

namespace {

constexpr const char* kTowerFolder = "LegionBattle/";

using legion::actor;

int weekDay() {
    return GlobalFun::getTimeData(GlobalFun::getServerTime()).WeekDay;
}

}  // namespace

// The order is the rule: entry type - 1 belongs to tower type 1 to 4, and build and drawTowers
// both index by it. Type 4, the one releaseTower may hold back, is "btnMid".
const std::array<LegionBattleCity::TowerLook, LegionBattleCity::kTowers>& LegionBattleCity::towerLooks() {
    static const std::array<TowerLook, kTowers> looks{{{"btnLeft", "jianzu5a.png"},
                                                       {"btnRight", "jianzu4a.png"},
                                                       {"btnMain", "jianzu2a.png"},
                                                       {"btnMid", "jianzu3a.png"}}};
    return looks;
}

void LegionBattleCity::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    // Remembers the state at opening, against which onStateChange judges the start of a battle.
    oldState_ = actor().getBatState();
}

void LegionBattleCity::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .countTitle = binder.ref<engine::Node>("//lbDesc1_0"),
        .countTime = binder.ref<engine::ui::Text>("//lbTime"),
        .batTime = binder.ref<engine::ui::Text>("//lbDesc2"),
        .atkTime = binder.ref<engine::ui::Text>("//lbAtkTime"),
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .signUp = binder.ref<engine::Node>("//PanelSingUp"),
    };
    // After the last battle there is nothing to count down to, so no heartbeat is registered.
    if (actor().isLastBatFinish()) {
        widgets_->countTitle->setVisible(false);
        widgets_->countTime->setVisible(false);
    } else {
        ticking_ = true;
        registHearbeat();
    }

    const bool fight = actor().isFight();
    binder.need<engine::Node>("//panelJoin")->setVisible(!fight);
    binder.need<engine::Node>("//panelBat")->setVisible(fight);
    binder.need<engine::Node>("//imgAtkTime")->setVisible(fight);
    if (fight) {
        // The fight day is one less than the weekday: weekday 3 shows 2.
        binder.need<engine::ui::Text>("//lbDesc1")->setString(gamedata::getConsStr(151018, {weekDay() - 1}));
    } else {
        // Today's button is found by its number, so on weekday 3 it is "btn3"; it is dimmed and
        // takes no touches.
        auto* today = binder.need<engine::ui::Widget>("//panelJoin//btn" + std::to_string(weekDay()));
        today->setTouchEnabled(false);
        today->setBright(false);
    }

    title_.create(*this, binder.ref<engine::Node>("//ProjectNode_2"), eUI::UI_LegionBattleCity);
    // The window may open without a city; the title then gets no number here and drawTowers leaves
    // the towers as the layout has them.
    if (args_.city) {
        title_.refreshLbNum(*args_.city, eUI::UI_LegionBattleCity);
    }

    binder.onClick("//btnReturn", [this] { close(); });
    binder.onClick("//Button_1", [this] { pressSignUp(); });
    // Closing the sign-up panel leaves the whole hub, not just the panel.
    binder.onClick("//btnClose", [this] {
        widgets_->signUp->setVisible(false);
        close();
    });
    binder.onClick("//btnBuyTimes", [] { actor().buyBattleTimes(); });
    // Cleared first so that the towers land at index type - 1, which the touch listener and
    // drawTowers use.
    towers_.clear();
    for (int type = 1; type <= kTowers; ++type) {
        const std::string name = std::string("//") + towerLooks()[static_cast<std::size_t>(type - 1)].button;
        Tower& tower = towers_.emplace_back(Tower{
            .button = binder.ref<engine::ui::Button>(name),
            .blink = binder.ref<engine::Node>(name + "//imgBlink"),
            .per = binder.ref<engine::ui::Text>(name + "//lbPer"),
            .pro = binder.ref<engine::ui::LoadingBar>(name + "//pro"),
        });
        tower.blink->setVisible(false);
        tower.button->setTag(type);
        tower.button->setPressedActionEnabled(false);
        tower.button->setTouchEnabled(true);
        tower.button->addTouchEventListener(
            [this, type](engine::ui::Widget*, engine::ui::TouchEventType phase) {
                // The listener looks the tower up by type at each touch. A reference captured in
                // the loop could dangle, since a vector may move its elements as it grows.
                engine::Node* blink = towers_[static_cast<std::size_t>(type - 1)].blink;
                switch (phase) {
                    case engine::ui::TouchEventType::Began:
                        blink->setVisible(true);
                        break;
                    // A cancelled touch only ends the highlight; the request is sent just on a
                    // release.
                    case engine::ui::TouchEventType::Canceled:
                        blink->setVisible(false);
                        break;
                    case engine::ui::TouchEventType::Ended:
                        blink->setVisible(false);
                        releaseTower(type);
                        break;
                    case engine::ui::TouchEventType::Moved:
                        break;
                }
            });
    }
    widgets_->signUp->setVisible(args_.showSignUp);

    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
    registEvent(
        [this](const evt::LEGION_REFRESH_CITY& e) {
            // The city is stored before drawing because drawTowers reads it from args_.
            args_.city = e.city;
            drawTowers();
        },
        this);
    registEvent([this](const evt::LEGION_CHANGE_BAT_STATE& e) { onStateChange(e.state); }, this);
    registEvent(EVT::LEGION_REFRESH_ATKTIME, EventHandler([this](const EventArgs&) {
                    widgets_->atkTime->setString(std::to_string(actor().getBatAtkTimes()));
                }),
                this);

    drawTowers();
    countdown();
}

void LegionBattleCity::drawTowers() {
    if (args_.city) {
        for (const pkt::FactionPvpCityDefenseInfo& record : args_.city->info) {
            // The type becomes an index into towers_, so one outside 1 to 4 must be stopped here;
            // the other records are still drawn.
            if (record.bulidingtype < 1 || record.bulidingtype > kTowers) {
                engine::log::error("guild war city: a tower of type {} has no place", record.bulidingtype);
                continue;
            }
            const auto slot = static_cast<std::size_t>(record.bulidingtype - 1);
            Tower& tower = towers_[slot];
            // A destroyed tower never stands again within the war, so the intact image is not set back.
            if (record.state == 1) {
                tower.button->loadTextureNormal(std::string(kTowerFolder) + towerLooks()[slot].destroyed);
            }
            const std::int64_t full = LegionActor::getTowerBlood(record.bulidingtype);
            tower.per->setString(std::to_string(record.def) + "/" + std::to_string(full));
            // Rounded down so that a damaged tower never shows a full bar: 199 of 200 is 99.5 and
            // gives 99. A full defence of 0 gives an empty bar instead of a division by zero.
            tower.pro->setPercent(full > 0 ? static_cast<float>(std::floor(static_cast<double>(record.def) /
                                                                           static_cast<double>(full) * 100))
                                           : 0.F);
        }
    }
    widgets_->atkTime->setString(std::to_string(actor().getBatAtkTimes()));
}

// Only the owner or a deputy can sign the guild up; others get a tip and nothing is sent. The
// click is noted before the request, so the flag is already set when the JOIN state arrives and
// onStateChange decides whether to show its tip.
void LegionBattleCity::pressSignUp() {
    if (!actor().isOwnerOrDeputy()) {
        GlobalFun::showTips(151044);
        return;
    }
    actor().clickJoin(true);
    LegionBattleMsg::joinBattle();
}

void LegionBattleCity::releaseTower(int towerType) {
    if (!actor().isFight()) {
        LegionBattleMsg::getCityDef(static_cast<std::uint8_t>(towerType));
        return;
    }
    // During a fight, tower 4 is open only when canAtkMidTower allows it; the other three need no
    // such check. Outside a fight this rule doesn't apply, as the own defence can be viewed for
    // each tower.
    if (towerType == 4 && !actor().canAtkMidTower()) {
        GlobalFun::showTips(151060);
        return;
    }
    LegionBattleMsg::getOtherTowerInfo(static_cast<std::uint8_t>(actor().getAtkIndex()),
                                       static_cast<std::uint8_t>(towerType));
}

void LegionBattleCity::dropSignUpPanel() {
    engine::Node& panel = widgets_->signUp;
    // The parent check makes a second call do nothing, which matters because both JOIN and BATTLE
    // drop the panel.
    if (panel.getParent() != nullptr) {
        panel.setVisible(false);
        // Kept alive out of the layout, so that the handle in Widgets stays good.
        droppedSignUp_ = panel.sharedPtr();
        panel.removeFromParent();
    }
}

void LegionBattleCity::onStateChange(int state) {
    switch (state) {
        case LEGION_BATTLE_STATE::JOIN:
            // The flag is still set here: the state's own reaction (which asks for the own city) runs later.
            if (actor().isClickJoin()) {
                GlobalFun::showTips(151012);
            }
            dropSignUpPanel();
            break;
        case LEGION_BATTLE_STATE::BATTLE:
            // The move to the search window happens only if the hub was opened during JOIN or
            // RESET_FORMATION. A hub opened in another state, such as BATTLE itself, stays as it
            // is.
            if (oldState_ != LEGION_BATTLE_STATE::JOIN && oldState_ != LEGION_BATTLE_STATE::RESET_FORMATION) {
                break;
            }
            widgets_->countTitle->setVisible(false);
            widgets_->countTime->setVisible(false);
            dropSignUpPanel();
            if (GameScene* scene = getScene()) {
                // The windows above the hub are closed before the search window is shown; in the
                // other order the search window would be among those above.
                scene->closeHigherUI(eUI::UI_LegionBattleCity, true);
            }
            showUI(eUI::UI_LegionBattleSearch);
            stopTicking();
            break;
        default:
            // RESET_FORMATION and NONE: the state push closes the war above the hub with its one tip.
            break;
    }
}

void LegionBattleCity::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, true);
}

void LegionBattleCity::heartbeat(double seconds) {
    if (!ticking_) {
        return;
    }
    // Frame times add up until a full second has passed: beats of 0.4 s fire on the third, at 1.2.
    // The extra 0.2 is dropped, which only shifts the next update, since the time left is asked
    // for anew in countdown and not counted here.
    elapsed_ += seconds;
    if (elapsed_ >= 1) {
        elapsed_ = 0;
        countdown();
    }
}

// Also called at the end of build, so the text is right at once and not a second later. When no
// time is left it stops the heartbeat and hides the countdown; otherwise the text goes to the
// battle line during a fight and to the joining line before it.
void LegionBattleCity::countdown() {
    const auto [text, left] = actor().getTimeStr(130108);
    if (left <= 0) {
        stopTicking();
        widgets_->countTitle->setVisible(false);
        widgets_->countTime->setVisible(false);
        return;
    }
    (actor().isFight() ? widgets_->batTime : widgets_->countTime)->setString(text);
}

void LegionBattleCity::stopTicking() {
    // The flag is cleared along with the registration, so a beat that still comes in returns at
    // once.
    ticking_ = false;
    unregistHearbeat();
}

// Ends what build set up: the heartbeat, which may already be unregistered if the countdown ran
// out, and the title made by title_.create.
void LegionBattleCity::teardown() {
    unregistHearbeat();
    title_.destroy();
}
