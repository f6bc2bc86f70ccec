/*
 * Lists the marked items as rows cloned from one template and keeps that list in step with mark
 * changes. build takes the template out of the layout and reads the marks, onShow fills the list
 * from them, and the notice handler rereads them and refills it when needed. A row's remove button
 * only asks the shop service to unmark; it touches no row itself.
 */
#include "app/ui/shenjiang_shop/TianQiShopComMarkUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/common/dropinfo/DropinfoEvents.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>

HG_REGISTER_WINDOW(TianQiShopComMarkUI);

void TianQiShopComMarkUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_dialog"),
        .empty = binder.ref<engine::Node>("//Text_empty"),
        .list = binder.ref<engine::ui::ListView>("//ListView_marks"),
    };
    engine::Node* model = binder.need<engine::Node>("//Panel_row");
    // The clone must be taken while the model still hangs in the layout. It stays as the template,
    // and removing the model keeps an unfilled sample row off the screen.
    rowTemplate_ = model->clone();
    model->removeFromParent();
    for (const char* button : {"//Button_close", "//Button_ok"}) {
        binder.onClick(button, [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); });
    }
    marks_ = ShopMsg::ports().markedItems();
    registEvent(EventHandler([this](const evt::TIANQIMARK_NOTICE& notice) {
                    const auto id = static_cast<std::uint32_t>(notice.id);
                    // Looked up in the old marks_: after the reread below, an id that was just
                    // unmarked would no longer be found and its row would stay.
                    const bool listed = std::find(marks_.begin(), marks_.end(), id) != marks_.end();
                    marks_ = ShopMsg::ports().markedItems();
                    if (listed) {
                        fill();
                    }
                    widgets_->empty->setVisible(marks_.empty());
                }),
                this);
}

void TianQiShopComMarkUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
    fill();
}

void TianQiShopComMarkUI::fill() {
    // Rows are rebuilt from nothing on each call, so a refill never leaves duplicates.
    widgets_->list->removeAllItems();
    for (const std::uint32_t id : marks_) {
        const engine::Node::Ptr row = rowTemplate_->clone();
        widgets_->list->pushBackCustomItem(row);
        // Each row gets its own binder, since all clones carry the same widget names.
        WidgetBinder binder = binderFor(*row, std::string(kLayout) + " row");
        const GlobalFun::ShowInfo info = GlobalFun::getShowInfoWithShowType(id, ItemShowType::jxcom);
        binder.need<engine::ui::ImageView>("//Image_icon")->loadTexture(info.icon);
        GlobalFun::setFrameImg(binder.need<engine::ui::ImageView>("//Image_frame"), info.color,
                               ItemShowType::jxcom);
        auto* name = binder.need<engine::ui::Text>("//Text_name");
        name->setString(info.name);
        name->setColor(baseinfo::qualityColour(info.color));
        binder.need<engine::ui::Text>("//Text_count")
            ->setString(std::to_string(InventoryData::get().GetItemCount(ItemShowType::jxcom, id)));
        binder.onClick("//Button_remove", [id] { CommonServices::shop().markItem(id, false); });
    }
    widgets_->empty->setVisible(marks_.empty());
}
