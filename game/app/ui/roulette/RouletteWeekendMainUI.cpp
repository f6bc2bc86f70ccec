/*
 * Runs the weekend wheel's window, where four stage buttons choose whose prizes the wheel shows
 * and the draw button asks for that stage's draw. Whether a stage is attained or drawn is read
 * from RouletteDataPool at each redraw; the window itself keeps the chosen stage, the button
 * picture and the spin. A draw leaves pressDraw as a request, its slot arrives with
 * ROULETTE_WEEKENDSTARTRANDOM, spin_ turns the arrow, and showPrize shows the reward, redraws and
 * takes the cover down. The wheel and widgets are bound at the start of build, before any redraw
 * reads them.
 */
#include "app/ui/roulette/RouletteWeekendMainUI.h"

#include "app/global/helper/Openers.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/roulette/Roulette.h"
#include "app/ui/roulette/RouletteDataPool.h"
#include "app/ui/roulette/RouletteEvents.h"

#include "engine/ui/Button.h"

HG_REGISTER_WINDOW(RouletteWeekendMainUI);

namespace {

constexpr int kWeekendTopBarStyle = 4;
constexpr int kWeekendStepPercent = 33;
constexpr std::int64_t kTextDrawn = 110828;
constexpr std::int64_t kTextDrawable = 110829;
constexpr std::int64_t kTextPreview = 110830;
constexpr std::int64_t kTextWeekendNoDraw = 110772;

// Sets the normal and the pressed picture together, so that a press doesn't bring back the
// previous state's picture. A widget that is no Button is left as it is.
void setWeekendButtonPicture(engine::ui::Widget* widget, const std::string& picture) {
    if (auto* button = dynamic_cast<engine::ui::Button*>(widget)) {
        button->loadTextureNormal(picture);
        button->loadTexturePressed(picture);
    }
}

}  // namespace

int RouletteWeekendMainUI::stageProgress() {
    int progress = 0;
    // Counting starts at stage 2, as the first stage is the bar's left end: with stages 1 to 3
    // attained the loop adds 33 twice and gives 66.
    for (int stage = 2; stage <= RouletteDataPool::kStages; ++stage) {
        if (RouletteDataPool::stageAttained(stage)) {
            progress += kWeekendStepPercent;
        }
    }
    return progress;
}

void RouletteWeekendMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    engine::Node* panel = binder.need<engine::Node>("//Panel_wheel");
    wheel_ = RouletteWheel::bind(*this, *panel, kLayout);
    widgets_ = Widgets{
        .face = binder.ref<engine::ui::ImageView>("//Image_face"),
        .progress = binder.ref<engine::ui::LoadingBar>("//LoadingBar_stage"),
        .cover = binder.ref<engine::Node>("//Panel_cover"),
        .topBar = binder.ref<engine::Node>("//ProjectNode_topBar"),
        .stageButtons = refsOf<engine::ui::Widget, 4>([&](std::size_t i) -> auto& {
            // Array index 0 is stage 1 and "//Button_btn1". The click captures the stage by value,
            // since this local is gone when the button is pressed.
            const int stage = static_cast<int>(i) + 1;
            return *DialogParts::onClick(binder, "//Button_btn" + std::to_string(stage),
                                         [this, stage] { selectStage(stage); });
        }),
        .stageLabels = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> auto& {
            return binder.ref<engine::ui::Text>("//Label_btn" + std::to_string(i + 1));
        }),
        .marks = refsOf<engine::Node, 4>([&](std::size_t i) -> auto& {
            return binder.ref<engine::Node>("//Image_sel" + std::to_string(i + 1));
        }),
    };
    widgets_->cover->setVisible(false);
    DialogParts::onClick(wheel_->draw, [this] { pressDraw(); });
    for (std::size_t i = 0; i < widgets_->marks.size(); ++i) {
        widgets_->marks[i]->setVisible(false);
    }
    DialogParts::onClick(binder, "//Button_close", [this] {
        close();
        RouletteDataPool::closeUI();
    });
    DialogParts::onClick(binder, "//Button_help", [] { GlobalFun::showHelp(21); });
    DialogParts::onClick(binder, "//Button_record", [] {
        sendWeekendRecordEvent(1);
        sendWeekendRecordEvent(0);
    });
    registEvent(EVT::ROULETTE_WEEKENDUPDATE, EventHandler([this](const EventArgs&) {
                    redrawDraw();
                    drawStages();
                }),
                this);
    registEvent([this](const evt::ROULETTE_WEEKENDSELECT& select) { selectStage(select.stage); }, this);
    registEvent(
        [this](const evt::ROULETTE_WEEKENDSTARTRANDOM& draw) {
            // The slot is copied out of the event because the prize callback runs after the whole
            // spin, when the event no longer exists.
            const int slot = draw.slot;
            spin_.start(wheel_->arrow, slot, [this, slot] { showPrize(slot); });
        },
        this);
    // The spin moves from one state to the next in heartbeat(), so without this registration the
    // arrow would stop after its first step.
    registHearbeat();
    drawStages();
    RouletteDataPool::selectActivePage();
}

void RouletteWeekendMainUI::teardown() {
    unregistHearbeat();
}

void RouletteWeekendMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kWeekendTopBarStyle, true);
}

void RouletteWeekendMainUI::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    spin_.heartbeat();
}

// Gives each stage button one of three looks: drawn, ready to draw (yellow text) or preview. The
// drawn look needs both flags, so a stage that isn't attained shows the preview whatever its drawn
// flag says.
void RouletteWeekendMainUI::drawStages() {
    widgets_->progress->setPercent(static_cast<float>(stageProgress()));
    for (std::size_t i = 0; i < widgets_->stageButtons.size(); ++i) {
        const int stage = static_cast<int>(i) + 1;
        const bool attained = RouletteDataPool::stageAttained(stage);
        const bool drawn = RouletteDataPool::stageDrawn(stage);
        std::int64_t text = kTextPreview;
        std::string picture = "roulette/icon_yulan.png";
        engine::Color3B colour{255, 255, 255};
        if (attained && drawn) {
            text = kTextDrawn;
            picture = "roulette/icon_yichoujiang.png";
        } else if (attained) {
            text = kTextDrawable;
            picture = "roulette/icon_kechoujiang.png";
            colour = {255, 255, 0};
        }
        widgets_->stageLabels[i]->setString(gamedata::getConsStr(text));
        widgets_->stageLabels[i]->setTextColor({colour.r, colour.g, colour.b, 255});
        setWeekendButtonPicture(widgets_->stageButtons[i], picture);
    }
}

// Reached from the stage buttons and from ROULETTE_WEEKENDSELECT, whose number isn't bound to the
// buttons, hence the range check. stage_ is set first because redrawDraw reads it.
void RouletteWeekendMainUI::selectStage(int stage) {
    if (stage < 1 || stage > RouletteDataPool::kStages) {
        return;
    }
    stage_ = stage;
    for (std::size_t i = 0; i < widgets_->marks.size(); ++i) {
        widgets_->marks[i]->setVisible(static_cast<int>(i) + 1 == stage);
    }
    UIExtends::setImage(widgets_->face, "roulette/pan" + std::to_string(stage) + ".png", false);
    UIExtends::setImage(wheel_->ball, "roulette/qiu" + std::to_string(stage) + ".png", false);
    // Without a config row the slots keep the prizes they already show.
    if (const auto* row = RouletteDataPool::getWeekendTab(stage)) {
        wheel_->fill(*this, row->enclist, kLayout);
    }
    redrawDraw();
}

void RouletteWeekendMainUI::redrawDraw() {
    const bool drawn = RouletteDataPool::stageDrawn(stage_);
    // The recharge picture is for a stage neither drawn nor attained. A drawn stage keeps the draw
    // picture, and setLive dims it.
    picture_ = !drawn && !RouletteDataPool::stageAttained(stage_) ? "roulette/label_chongzhi.png"
                                                                  : "roulette/label_choujiang.png";
    setWeekendButtonPicture(wheel_->draw, picture_);
    wheel_->setLive(!drawn);
    wheel_->arrow->setRotation(0);
}

void RouletteWeekendMainUI::pressDraw() {
    if (spin_.spinning()) {
        return;
    }
    // The order of the checks decides the answer: a drawn stage gives the tip, then an unattained
    // one opens the recharge window, and what is left may ask for a draw. The tip can appear
    // because the dimmed button still takes touches.
    if (RouletteDataPool::stageDrawn(stage_)) {
        GlobalFun::showTips(kTextWeekendNoDraw);
        return;
    }
    if (!RouletteDataPool::stageAttained(stage_)) {
        showUI(eUI::UI_CHARGE);
        return;
    }
    sendWeekendSignEvent(stage_);
    RouletteDataPool::setChou(true);
    widgets_->cover->setVisible(true);
}

void RouletteWeekendMainUI::showPrize(int slot) {
    const auto* row = RouletteDataPool::getWeekendTab(stage_);
    // Slots count from 1 and the list from 0, so slot 3 shows enclist[2]. A slot outside the list
    // shows no award, but the redraw below is still scheduled, so the cover comes down either way.
    if (row != nullptr && slot >= 1 && slot <= static_cast<int>(row->enclist.size())) {
        const gamedata::RewardRecord& prize = row->enclist[static_cast<std::size_t>(slot) - 1];
        showUI(
            eUI::UI_CommonAwardTips,
            CommonAwardTips::Args{.rewards = {CommonAwardTips::make(static_cast<int>(prize.enctype),
                                                                    static_cast<int>(prize.id), prize.num)}});
    }
    GlobalFun::delayPerform(
        widgets_->cover,
        [this] {
            redrawDraw();
            drawStages();
            RouletteDataPool::selectActivePage();
            // Hidden last, so that the new state is drawn before the window takes touches again.
            widgets_->cover->setVisible(false);
        },
        kRedrawDelay);
}
