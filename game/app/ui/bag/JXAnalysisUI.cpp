/*
 * Lets the player choose how many of one held item to break down and shows the yield beside the
 * count. `init` reads the item, its show type and the held number, which `build` and the step
 * buttons then rely on. Each step changes `count_` and redraws both labels. The decompose button
 * only sends the item and the count, and the window stays open until the result event closes it.
 */
#include "app/ui/bag/JXAnalysisUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/bag/BagViewRules.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/common/dropinfo/DropinfoEvents.h"
#include "app/ui/common/dropinfo/DropinfoMsg.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/ImageView.h"

HG_REGISTER_WINDOW(JXAnalysisUI);
// An awakening item.
HG_WINDOW_SAMPLE(JXAnalysisUI, [] { return UIArgs::of(JXAnalysisUI::Args{.defineid = 41001}); });

void JXAnalysisUI::init(const UIArgs& args) {
    GameUI::init(args);
    defineid_ = readArgs<Args>(args).defineid;
    // An item for which no show type is found is handled as `jxcom`. The held number is looked up
    // under the resulting type, so this line comes first.
    showType_ = GlobalFun::getShowTypeWithCommodity(defineid_).value_or(ItemShowType::jxcom);
    held_ = InventoryData::get().GetItemCount(showType_, defineid_);
}

void JXAnalysisUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_bg"),
        .count = binder.ref<engine::ui::Text>("//Label_count"),
        .yield = binder.ref<engine::ui::Text>("//Label_yield"),
    };
    const GlobalFun::ShowInfo info = GlobalFun::getShowInfoWithShowType(defineid_, showType_);
    // Has to be set before the `redraw` at the end of `build`, because `yield` looks up its rate
    // by quality.
    quality_ = info.color;
    binder.need<engine::ui::ImageView>("//Image_icon")->loadTexture(info.icon);
    GlobalFun::setFrameImg(binder.need<engine::ui::ImageView>("//Image_frame"), info.color, showType_);
    binder.need<engine::ui::Text>("//Label_name")->setString(info.name);
    binder.need<engine::ui::Text>("//Label_have")->setString(std::to_string(held_));
    binder.onClick("//Panel_head", [this] { GlobalFun::showInfo(defineid_, showType_, true); });
    binder.onClick("//Button_add1", [this] { step(1); });
    binder.onClick("//Button_add10", [this] { step(10); });
    binder.onClick("//Button_sub1", [this] { step(-1); });
    binder.onClick("//Button_sub10", [this] { step(-10); });
    binder.onClick("//Button_decompose", [this] { DropinfoMsg::SendCS_JxItemDepose(defineid_, count_); });
    binder.onClick("//Button_close", [this] { closeAnimated(); });
    binder.onClick("//Button_cancel", [this] { closeAnimated(); });
    registEvent([this](const evt::JUEXING_FENJIE_RESULT&) { close(); });
    redraw();
}

void JXAnalysisUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

std::int64_t JXAnalysisUI::yield() const {
    // The rate for one item times the count: at a rate of 20, a count of 3 shows 60.
    return byQuality(JxItemDepose, quality_) * count_;
}

void JXAnalysisUI::step(std::int64_t delta) {
    // The new count comes from the old one, a signed delta and the held number. `held_` is read
    // once in `init` and does not change while the window is open.
    count_ = BagViewRules::decomposeCount(count_, delta, held_);
    redraw();
}

void JXAnalysisUI::redraw() {
    widgets_->count->setString(std::to_string(count_));
    widgets_->yield->setString(std::to_string(yield()));
}

void JXAnalysisUI::closeAnimated() {
    GlobalFun::closeMsgBoxAni(this, widgets_->panel);
}
