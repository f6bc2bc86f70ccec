/*
 * Shows a fragment on one page and the equipment it leads to on a second, with two dots marking
 * the current page. build() follows the fragment id to its commodity row and from there through
 * sp_target to the equipment row, and closes the window if either is missing. The texts are filled
 * once in build(); afterwards only the dots follow the page view. obtain() leaves this window for
 * the pavilion, provided that function is open.
 */
#include "app/ui/hunbing/HunBingSuipianUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiangge/Shenjiangge.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <initializer_list>

HG_REGISTER_WINDOW(HunBingSuipianUI);
HG_WINDOW_SAMPLE(HunBingSuipianUI,
                 [] { return UIArgs::of(HunBingSuipianUI::Args{.fragment = 53003, .page = 2}); });

namespace {

// The order decides the label: "atk" fills Label_attr1 and "maxhp" fills Label_attr4. The loop in
// build() counts to four to match.
constexpr const char* kSuipianAttrKeys[] = {"atk", "def", "mdef", "maxhp"};
constexpr const char* kSuipianDotOn = "common/dot_on.png";
constexpr const char* kSuipianDotOff = "common/dot.png";

}  // namespace

void HunBingSuipianUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    args_ = readArgs<Args>(uiArgs);
    // Page numbers start at 1, and anything other than 2 becomes 1, so the index later passed to
    // the page view is 0 or 1.
    args_.page = args_.page == 2 ? 2 : 1;
}

void HunBingSuipianUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    const auto* fragment = gamedata::loader().row<gamedata::CommodityRow>(args_.fragment);
    // The second lookup needs the first row, so an unknown fragment also yields a null weapon and
    // one check below covers both cases.
    const auto* weapon = fragment != nullptr
                             ? gamedata::loader().row<gamedata::EquipmentBaseRow>(fragment->sp_target)
                             : nullptr;
    // Returning here leaves widgets_ empty; page() then answers with the requested page.
    if (weapon == nullptr) {
        engine::log::error("HunBingSuipianUI: {} is no soul-weapon fragment; the window closes",
                           args_.fragment);
        close();
        return;
    }
    UIExtends::onTouch(binder.need<engine::ui::Widget>("//Panel_bg"),
                       [this](const UIExtends::TouchEvent& event) {
                           if (event.name == "ended") {
                               close();
                           }
                       });
    binder.onClick("//Button_obtain", [this] { obtain(); });
    const GlobalFun::ShowInfo shown = GlobalFun::getCommodityIconName(args_.fragment);
    binder.need<engine::ui::Text>("//Panel_page1//Label_name")->setString(fragment->name);
    // The held count is read once here, so it does not change while the window stays open.
    binder.need<engine::ui::Text>("//Panel_page1//Label_count")
        ->setString(
            std::to_string(InventoryData::get().GetItemCount(ItemShowType::soulwpsp, args_.fragment)));
    binder.need<engine::ui::Text>("//Panel_page1//Label_desc")->setString(fragment->describe);
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Panel_page1//Image_icon"), shown.icon, false);
    // Colour 1 takes array entry 0 and colour 8 entry 7; a value outside 1 to 8 uses entry 0.
    const auto& tint =
        GlobaVar::COLOR_ARRAY[shown.color >= 1 && shown.color <= 8 ? static_cast<std::size_t>(shown.color - 1)
                                                                   : 0];
    binder.need<engine::Node>("//Panel_page1//Image_tint")->setColor({tint.r, tint.g, tint.b});

    binder.need<engine::ui::Text>("//Panel_page2//Label_name")->setString(weapon->name);
    binder.need<engine::ui::Text>("//Panel_page2//Label_desc")->setString(weapon->describe);
    auto* picture = binder.need<engine::ui::ImageView>("//Panel_page2//Image_picture");
    UIExtends::setImage(picture, GlobalFun::getHbBigIcon(weapon->defineid), false);
    // The two moves cancel out, 10 up and 10 down over three seconds, so the picture does not
    // drift however often the action repeats.
    picture->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(1.5, {0, 10}), engine::MoveBy::create(1.5, {0, -10}))));
    for (std::size_t i = 0; i < 4; ++i) {
        const char* key = kSuipianAttrKeys[i];
        // An attribute missing from basevalue is still listed, with the value 0.
        const auto found = weapon->basevalue.find(key);
        binder.need<engine::ui::Text>("//Panel_page2//Label_attr" + std::to_string(i + 1))
            ->setString(
                GlobalFun::ProtyName(key) + ":" +
                GlobalFun::getEveryAttrShowValue(key, found != weapon->basevalue.end() ? found->second : 0)
                    .second);
    }
    widgets_ = Widgets{
        .pages = binder.ref<engine::ui::PageView>("//PageView_pages"),
        .dots = {binder.ref<engine::ui::ImageView>("//Image_dot1"),
                 binder.ref<engine::ui::ImageView>("//Image_dot2")},
    };
    // The page view counts from 0 and args_.page from 1. The page is set before the listener is
    // attached, so the dots get their first drawing from the explicit call at the end.
    widgets_->pages->setCurrentPageIndex(args_.page - 1);
    widgets_->pages->addEventListener(
        [this](engine::ui::PageView*, engine::ui::PageViewEventType) { drawDots(); });
    auto* hint = binder.need<engine::Node>("//Label_continue");
    hint->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeOut::create(0.8), engine::FadeIn::create(0.8))));
    drawDots();
}

// Converts the page view's index back to a page number counted from 1, the form in which
// drawDots() compares it.
int HunBingSuipianUI::page() const {
    return widgets_ ? static_cast<int>(widgets_->pages->getCurrentPageIndex()) + 1 : args_.page;
}

// Dereferences widgets_ unchecked, so it may run only after build() has filled it.
void HunBingSuipianUI::drawDots() {
    for (std::size_t i = 0; i < widgets_->dots.size(); ++i) {
        UIExtends::setImage(widgets_->dots[i],
                            static_cast<int>(i) + 1 == page() ? kSuipianDotOn : kSuipianDotOff, false);
    }
}

// This window closes first, even when the function turns out not to be open and nothing else
// follows.
void HunBingSuipianUI::obtain() {
    close();
    if (!GlobalFun::funcIsOpen(kPavilionFunction, true)) {
        return;
    }
    // These windows are closed before the pavilion's window opens, so they do not stay open along
    // with it.
    for (WindowId id : std::initializer_list<WindowId>{eUI::UI_VELKARIS_MAINUI, eUI::UI_VELKARIS_BUYLEVELUI,
                                                       eUI::UI_VELKARIS_BUYMONEYUI, eUI::UI_VELKARIS_TASKUI,
                                                       eUI::UI_VELKARIS_SHOPUI, eUI::UI_VELKARIS_ACTIVITYUI,
                                                       eUI::UI_VELKARIS_REWARDPREVIEWUI}) {
        close(id);
    }
    // The window is opened on page 1 first and the forging request is sent after that.
    openWindow(eUI::UI_SHENJIANGGEMANAGEUI, shenjiangge::ManageArgs{.page = 1});
    SendOpenSoulWpForging();
}
