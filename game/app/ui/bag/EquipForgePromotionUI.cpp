/*
 * Shows the result of a promotion and plays its entrance as a chain of timed actions. build writes
 * the texts and fills widgets_, then calls animate, which needs those references. animate brings
 * in the title, border and rows, and the last row to land calls popValues. That pops the new
 * values one by one, and the last of them reveals the arrows and the continue hint.
 */
#include "app/ui/bag/EquipForgePromotionUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/EquipForgeRules.h"
#include "app/ui/bag/WingGemEvents.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(EquipmentDJResult);
// "sample-gold" is the forged gold weapon that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(EquipmentDJResult,
                 [] { return UIArgs::of(EquipmentDJResult::Args{.uuid = "sample-gold"}); });

namespace {

// Delays count from the start of animate, in seconds. The title finishes growing at 1.0 + 0.5 =
// 1.5, just as the first row sets off. The fifth row starts at 1.5 + 4 * 0.1 = 1.9 and lands at
// 2.2 after its slide and step back, so changing one value here shifts what follows it.
constexpr double kTitleDelay = 1.0;
constexpr double kTitleScaleTime = 0.5;
constexpr float kTitleStartScale = 2;
constexpr double kBorderDelay = 1.3;
constexpr double kFirstRowDelay = 1.5;
constexpr double kRowGap = 0.1;
constexpr float kRowStartX = -600;
constexpr float kRowOvershoot = 20;
constexpr double kRowSlideTime = 0.2;
constexpr double kRowBackTime = 0.1;
constexpr double kPopTime = 0.1;
constexpr float kPopScale = 2;

// The colour table starts at 0 and quality at 1, so quality must be at least 1 and within the
// table; there is no clamp here. The name is escaped so that characters in it are not read as
// markup. An id without a row gives an empty name.
std::string nameMarkup(std::int64_t defineid, std::int64_t quality) {
    const auto* row = gamedata::loader().row<gamedata::EquipmentBaseRow>(defineid);
    const std::string_view colour = GlobaVar::COLOR_VALUE[static_cast<std::size_t>(quality - 1)];
    return GlobalFun::makeRichTextFontData(SafeMarkup::escape(row != nullptr ? row->name : std::string()), 24,
                                           colour);
}

}  // namespace

// The uuid is used only when no record was passed in.
void EquipmentDJResult::init(const UIArgs& args) {
    args_ = readArgs<Args>(args);
    if (!args_.record && !args_.uuid.empty()) {
        args_.record = InventoryData::get().GetEquipDataWithUUID(args_.uuid);
    }
}

void EquipmentDJResult::build() {
    if (!args_.record || args_.record->row == nullptr) {
        engine::log::error("EquipmentDJResult: opened without a piece of equipment");
        close();
        return;
    }
    WidgetBinder binder = bindLayout(kLayout);
    showUI(eUI::UI_FullLightUI);
    const pkt::InventoryEquipment& record = args_.record->data;
    // The record already holds the gold id, so the red name has to be found by mapping that id
    // back.
    const std::int64_t old = gamedata::getGoldEquipOldDefineid(record.defineid);
    SafeMarkup::setString(*binder.need<engine::ui::RichText>("//RichText_names"),
                          nameMarkup(old, gamedata::ColorType::Red) +
                              GlobalFun::makeRichTextFontData(" → ", 24, "FFFFFF") +
                              nameMarkup(record.defineid, gamedata::ColorType::Gold));
    binder.need<engine::ui::ImageView>("//Image_equip")
        ->loadTexture(GlobalFun::getEquipmentPictureByIconID(std::to_string(args_.record->row->icon)));
    widgets_ = Widgets{
        .title = binder.ref<engine::Node>("//Image_title"),
        .border = binder.ref<engine::Node>("//Image_border"),
        .hint = binder.ref<engine::Node>("//Text_continue"),
        .rows = partsOf<Row, kRows>([&](std::size_t i) {
            const std::string panel = "//Panel_row" + std::to_string(i + 1);
            return Row{
                .panel = binder.ref<engine::Node>(panel),
                .title = binder.ref<engine::ui::Text>(panel + "//Text_title"),
                .oldValue = binder.ref<engine::ui::Text>(panel + "//Text_old"),
                .newValue = binder.ref<engine::ui::Text>(panel + "//Text_new"),
                .arrow = binder.ref<engine::Node>(panel + "//Image_arrow"),
            };
        }),
    };
    const std::vector<EquipForgeRules::CompareRow> rows = EquipForgeRules::promotionRows(record);
    // rows[0] goes to panel 3, which is index 0 + 3 - 1 = 2 in widgets_. The second condition
    // stops after panel 5, so at most three rows are written.
    for (std::size_t i = 0; i < rows.size() && i + kFirstWrittenRow <= kRows; ++i) {
        const Row& row = widgets_->rows[i + kFirstWrittenRow - 1];
        row.title->setString(rows[i].title);
        row.oldValue->setString(rows[i].left);
        row.newValue->setString(rows[i].right);
    }
    auto* panel = binder.need<engine::ui::Widget>("//Panel_Root");
    panel->setTouchEnabled(true);
    // Set before the entrance starts, so a tap can close the window without waiting for the
    // animation to finish.
    UIExtends::onClicked(panel, [this](engine::ui::Widget*) {
        EventManager::sendEvent(EVT::EQUI_DJ_BACK);
        close();
    });
    animate();
}

void EquipmentDJResult::animate() {
    widgets_->title->setVisible(false);
    widgets_->title->setScale(kTitleStartScale);
    widgets_->title->runAction(engine::Sequence::create(engine::DelayTime::create(kTitleDelay),
                                                        engine::Show::create(),
                                                        engine::ScaleTo::create(kTitleScaleTime, 1)));
    widgets_->border->setVisible(false);
    widgets_->border->runAction(
        engine::Sequence::create(engine::DelayTime::create(kBorderDelay), engine::Show::create()));
    for (std::size_t i = 0; i < kRows; ++i) {
        engine::Node* panel = widgets_->rows[i].panel;
        // The layout position is saved before the row is moved off to the left, because it is
        // where the slide has to end. A row placed at x = 300 runs from -600 to 320 and then back
        // to 300.
        const engine::Vec2 place = panel->getPosition();
        panel->setPositionX(kRowStartX);
        // Rows start in order and take equally long, so when the last one lands the others are
        // already in place and popValues can run once for all of them.
        const bool last = i + 1 == kRows;
        panel->runAction(engine::Sequence::create(
            engine::DelayTime::create(kFirstRowDelay + kRowGap * static_cast<double>(i)),
            engine::MoveTo::create(kRowSlideTime, {place.x + kRowOvershoot, place.y}),
            engine::MoveTo::create(kRowBackTime, place), engine::CallFunc::create([this, last] {
                if (last) {
                    popValues();
                }
            })));
    }
}

// Value i waits i * 0.1 seconds, appears, grows to double size and shrinks back, so the fifth is
// done after 0.4 + 0.2 = 0.6 seconds. The new values, arrows and hint are not hidden by this
// class, so their hidden start has to come from the layout.
void EquipmentDJResult::popValues() {
    for (std::size_t i = 0; i < kRows; ++i) {
        engine::Node* value = widgets_->rows[i].newValue;
        const bool last = i + 1 == kRows;
        value->runAction(engine::Sequence::create(
            engine::DelayTime::create(kPopTime * static_cast<double>(i)), engine::Show::create(),
            engine::ScaleTo::create(kPopTime, kPopScale), engine::ScaleTo::create(kPopTime, 1),
            engine::CallFunc::create([this, last] {
                // Only the last value's callback goes on, so the arrows of all five rows appear
                // together, followed by the hint.
                if (!last) {
                    return;
                }
                for (const Row& row : widgets_->rows) {
                    row.arrow->setVisible(true);
                }
                widgets_->hint->setVisible(true);
                GlobalFun::clickContinueAni(widgets_->hint);
            })));
    }
}
