/*
 * Looks up one commodity row in init and shows it in a pop-up: description, title, held count and
 * item head. The steps depend on their order: build writes describe_ and ordinary_ straight into
 * the labels, so init must have filled them, and onShow paints through the widgets that build
 * bound. Texts and count are written when the layout is built, while the head is painted again on
 * each show.
 */
#include "app/ui/common/dropinfo/DropinfoDropInfoUI.h"

#include "app/global/helper/Checks.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <array>
#include <cmath>

HG_REGISTER_WINDOW(DropinfoDropInfoUI);
// The stamina item.
HG_WINDOW_SAMPLE(DropinfoDropInfoUI, [] { return UIArgs::of(DropinfoDropInfoUI::Args{.defineid = 40003}); });

namespace {

// These three never show a count, though they are ordinary items.
constexpr std::array<std::int64_t, 3> kNoCountItems{40570, 40571, 40572};

}  // namespace

void DropinfoDropInfoUI::init(const UIArgs& args) {
    GameUI::init(args);
    defineid_ = readArgs<Args>(args).defineid;
    // A missing row is logged but does not stop the window: describe_ stays empty and ordinary_
    // stays false, which later selects the goods title and hides the count.
    if (const auto* row = gamedata::loader().row<gamedata::CommodityRow>(defineid_)) {
        describe_ = row->describe;
        ordinary_ = row->pos == "nomalcom";
    } else {
        engine::log::error("item info of {}, which has no commoditys row", defineid_);
    }
    info_ = GlobalFun::getRewardUiInfo(RewardType::commodity, defineid_);
}

// Both conditions must hold: 40571 gives false even with ordinary_ set, while 40003 depends on
// ordinary_ alone.
bool DropinfoDropInfoUI::showsCount() const {
    return ordinary_ &&
           std::find(kNoCountItems.begin(), kNoCountItems.end(), defineid_) == kNoCountItems.end();
}

void DropinfoDropInfoUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .root = binder.ref<engine::ui::Widget>("//Panel_Root"),
        .content = binder.ref<engine::Node>("//Panel_Content"),
        .head = DropinfoView::findHead(binder, "//Image_item_bg", "//Image_item_icon", "//Image_item_frame",
                                       "//Label_item_name"),
    };
    binder.need<engine::ui::Text>("//Label_desc")->setString(describe_);
    binder.need<engine::Node>("//Label_com_Title")->setVisible(ordinary_);
    binder.need<engine::Node>("//Label_goods_Title")->setVisible(!ordinary_);
    auto* count = binder.need<engine::ui::Text>("//Label_name_count_value");
    // The whole row is hidden through the label's parent, so whatever stands beside the number
    // goes with it.
    if (engine::Node* countRow = count->getParent()) {
        countRow->setVisible(showsCount());
    }
    count->setString(
        std::to_string(engine::floorWhole(GlobalFun::getGoodsCount(ItemShowType::nomalcom, defineid_))));
    GlobalFun::clickContinueAni(binder.need<engine::Node>("//Label_continue"));
    widgets_->root->setTouchEnabled(true);
    widgets_->root->addClickEventListener(
        [this](engine::ui::Widget*) { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
}

void DropinfoDropInfoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    draw();
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void DropinfoDropInfoUI::draw() {
    // An item whose show type can't be resolved is drawn as an ordinary one.
    DropinfoView::drawHead(widgets_->head, info_, defineid_, RewardType::commodity,
                           GlobalFun::getShowTypeWithCommodity(defineid_).value_or(ItemShowType::nomalcom));
}
