/*
 * Fills the level-up popup, plays its entrance and turns a touch into either a plain close or a
 * feature jump. build relies on the level that init settles; it binds the widgets, wires the
 * touches, fills the figures and starts the actions. Two timed flags steer the rest: ready_ opens
 * the touch handlers and entered_ ends the entering state. Both exits end the guide's touch step
 * or offer it the player-level step, and a row's jump runs only when the guide does not take over.
 */
#include "app/ui/knight/LevelupUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GuideTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/KnightTables.h"
#include "app/ui/knight/LevelUpPopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"

#include <string>

HG_REGISTER_WINDOW(LevelupUI);
HG_REGISTER_GUIDE_TARGET(LevelupUI, eUI::UI_LevelupUI, "getBtn",
                         [](LevelupUI& popup, const GuideTargetArgs&) { return popup.getBtn(); });

namespace {

constexpr float kWideBackScale = 0.9f;
constexpr double kEffectRise = 150;
constexpr double kDesignHeight = 960;
constexpr double kRowFade = 0.3;

void setText(engine::ui::Text* label, std::int64_t value) {
    label->setString(std::to_string(value));
}

}  // namespace

void LevelupUI::init(const UIArgs& args) {
    GameUI::init(args);
    const Args request = readArgs<Args>(args);
    // An omitted level falls back to the player's current one; a given level stays as passed, even
    // if the player has risen since.
    level_ = request.level.value_or(PlayerData::get().getLevel());
}

void LevelupUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    const std::array<const char*, 3> values{"//Panel_level", "//Panel_tili", "//Panel_jingli"};
    w_ = Widgets{
        .panel = binder.ref<engine::ui::Layout>("//Panel_touch"),
        .back = binder.ref<engine::ui::ImageView>("//Image_back"),
        .content = binder.ref<engine::ui::Layout>("//Panel_content"),
        .effect = binder.ref<engine::Node>("//Node_effect"),
        .tapToContinue = binder.ref<engine::ui::ImageView>("//Image_continue"),
        .values = refsOf<engine::ui::Layout, 3>(
            [&](std::size_t i) -> engine::ui::Layout& { return binder.ref<engine::ui::Layout>(values[i]); }),
        .rows = partsOf<Row, 3>([&](std::size_t i) {
            // The layout counts rows from 1, so i = 0 binds Panel_fun1.
            const std::string name = "Panel_fun" + std::to_string(i + 1);
            engine::ui::Layout& panel = binder.ref<engine::ui::Layout>("//" + name);
            WidgetBinder cell = binderFor(panel, name);
            return Row{
                .panel = panel,
                .name = cell.ref<engine::ui::Text>("//Label_name"),
                .desc = cell.ref<engine::ui::Text>("//Label_desc"),
                .tip = cell.ref<engine::ui::Text>("//Label_tip"),
                .icon = cell.ref<engine::ui::ImageView>("//Image_icon"),
                .button = cell.ref<engine::ui::Button>("//Button_go"),
            };
        }),
    };
    for (std::size_t i = 0; i < w_->rows.size(); ++i) {
        Row& row = w_->rows[i];
        // Captures the index, not the jump: fill sets the jump later, and pressRow reads it at
        // press time.
        const auto press = [this, i](const UIExtends::TouchEvent& event) {
            if (event.name == "ended") {
                pressRow(i);
            }
        };
        // Panel and button share the handler, so a row whose button is hidden still reacts.
        UIExtends::onTouch(row.panel, press);
        UIExtends::onTouch(row.button, press);
    }
    UIExtends::onTouch(w_->panel, [this](const UIExtends::TouchEvent& event) {
        if (event.name == "ended") {
            closeFromPanel();
        }
    });
    fill();
    playEntrance();
}

void LevelupUI::fill() {
    // A missing row is replaced by a default one, so the code below needs no null check and the
    // window still opens.
    const LevelupRow* row = gamedata::loader().requireRow<LevelupRow>(level_, "LevelupUI");
    const LevelupRow shown = row != nullptr ? *row : LevelupRow{};
    const PlayerData& player = PlayerData::get();
    const std::int64_t stamina = player.getTiLi();
    const std::int64_t energy = player.getJingLi();
    // The old values are worked back from the present ones: at 120 stamina with a row tili of 20
    // the panel reads 100 and 120.
    const std::array<std::pair<std::int64_t, std::int64_t>, 3> figures{
        std::pair{level_ - 1, level_}, std::pair{stamina - shown.tili, stamina},
        std::pair{energy - shown.jingli, energy}};
    for (std::size_t i = 0; i < figures.size(); ++i) {
        WidgetBinder panel = binderFor(*w_->values[i], "value panel");
        setText(panel.need<engine::ui::Text>("//Label_old"), figures[i].first);
        setText(panel.need<engine::ui::Text>("//Label_new"), figures[i].second);
    }
    for (std::size_t i = 0; i < w_->rows.size(); ++i) {
        Row& widgets = w_->rows[i];
        const LevelupFunction function = levelupFunction(shown, static_cast<int>(i) + 1);
        widgets.jump = function.jump;
        widgets.name->setString(function.name);
        widgets.desc->setString(function.desc);
        UIExtends::setImage(widgets.icon, GlobalFun::getFunctionIcon(std::to_string(function.icon)), false);
        const bool open = function.op > 0;
        widgets.button->setVisible(open);
        widgets.tip->setVisible(!open);
        if (!open) {
            widgets.tip->setString(std::to_string(function.openLevel) + "级开启");
        }
    }
    GlobalFun::BlinkAni(w_->tapToContinue);
    if (GlobalFun::isWideScene()) {
        w_->back->setScale(kWideBackScale);
    }
}

void LevelupUI::playEntrance() {
    w_->content->setCascadeOpacityEnabled(true);
    w_->content->setOpacity(0);
    w_->content->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.5), engine::FadeIn::create(0.5)));
    engine::Armature::Ptr effect = GlobalFun::createUiEffect(kEffect);
    w_->effect->addChild(effect, 1);
    const float height = engine::Director::get().visibleHeight();
    // The rise shrinks as the visible height grows: at 1280 it is 150 * 960 / 1280 = 112.5. A
    // height of zero or less takes the plain 150, which avoids the division.
    const double rise = height > 0 ? kEffectRise * kDesignHeight / height : kEffectRise;
    w_->effect->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.3), engine::MoveBy::create(0.5, {0, static_cast<float>(rise)})));
    for (std::size_t i = 0; i < w_->values.size(); ++i) {
        GlobalFun::leftEaseEnterAction(w_->values[i], 0.1 * static_cast<double>(i + 1), 0.5);
    }
    double lastRowIn = 0;
    for (std::size_t i = 0; i < w_->rows.size(); ++i) {
        // Cascading carries the panel's opacity to its children, so the whole row fades as one.
        w_->rows[i].panel->setCascadeOpacityEnabled(true);
        w_->rows[i].panel->setOpacity(0);
        // The rows start at 0.8, 1.0 and 1.2 seconds; the last ends at 1.5, when entered_ turns
        // true.
        const double delay = 0.8 + 0.2 * static_cast<double>(i);
        GlobalFun::delayFadeIn(w_->rows[i].panel, delay, kRowFade);
        lastRowIn = delay + kRowFade;
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(lastRowIn),
                                       engine::CallFunc::create([this] { entered_ = true; })));
    // Runs beside the sequence above: touches count from 1.0 second, before the last row is in.
    runAction(engine::Sequence::create(engine::DelayTime::create(kTouchDelay),
                                       engine::CallFunc::create([this] { ready_ = true; })));
}

void LevelupUI::closeFromPanel() {
    if (!ready_) {
        return;
    }
    guide::touchEnd(eUI::UI_LevelupUI);
    // The answer is ignored here, unlike in pressRow, as no jump depends on it.
    guide::checkBeginGuide(gamedata::GuideType::playerLevel, PlayerData::get().getLevel());
    close();
    EventManager::sendEvent(kCloseEvent);
}

void LevelupUI::pressRow(std::size_t index) {
    if (!ready_ || index >= w_->rows.size()) {
        return;
    }
    // Copied before close(), so nothing below reads the widgets of a closed window.
    const std::int64_t jump = w_->rows[index].jump;
    close();
    // During a guide the press only closes the popup and ends the guide's touch step; the row's
    // jump is dropped.
    if (guide::isGuiding()) {
        guide::touchEnd(eUI::UI_LevelupUI);
        return;
    }
    // The guide check comes first in the condition, so it runs even for a row whose jump is 0.
    if (!guide::checkBeginGuide(gamedata::GuideType::playerLevel, PlayerData::get().getLevel()) && jump > 0) {
        LevelUpPopup::showUI(jump);
    }
}

void LevelupUI::teardown() {
    // The counterpart of createUiEffect in playEntrance: the armature data goes with the window.
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kEffect));
}
