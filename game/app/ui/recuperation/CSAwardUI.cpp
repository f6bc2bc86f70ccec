/*
 * Takes the preview records, the recycle type and the picked ids from `RecycleData` when it opens,
 * shows them with a price, and sends the confirmation from its own copies. `init()` must run
 * before `build()`, which draws the text, the price and the item grid from those members.
 */
#include "app/ui/recuperation/CSAwardUI.h"

#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/recuperation/RecycleMsg.h"
#include "app/ui/recuperation/RecycleView.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(CSAwardUI);
HG_WINDOW_SAMPLE(CSAwardUI, [] { return UIArgs::of(4); });

// Pages 7 and 10 cost `kDearRebirthPrice`; another page, such as 4, costs `kRebirthPrice`.
std::int64_t CSAwardUI::priceOfPage(int page) {
    constexpr int kHiddenWeaponPage = 7;
    constexpr int kSoulWeaponPage = 10;
    return page == kHiddenWeaponPage || page == kSoulWeaponPage ? RecycleData::kDearRebirthPrice
                                                                : RecycleData::kRebirthPrice;
}

std::string CSAwardUI::descriptionOf(int kind) {
    switch (kind) {
        case RecycleType::WuJiangChongSheng:
            return GlobalFun::getConsStr(110180);
        case RecycleType::BaoWuChongSheng:
            return GlobalFun::getConsStr(110181);
        case RecycleType::WingChongSheng:
            return "神翼重生后将会获得以下物品";
        // Other kinds, including an unset one, leave the description line blank.
        default:
            return {};
    }
}

void CSAwardUI::init(const UIArgs& args) {
    GameUI::init(args);
    pageIndex_ = readArgs<int>(args);
    data_ = RecycleData::getRecord();
    recycletype_ = RecycleData::getRecycleType().value_or(0);
    // The ids are the window's own copy, so confirming sends what was picked at opening even if
    // `RecycleData` changes in between.
    chooseList_ = RecycleData::getGuidList();
    // Worked out once, so the price shown and the price tested in `confirm()` are the same.
    needUnbind_ = priceOfPage(pageIndex_);
}

void CSAwardUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_panel"),
    };
    const auto close = [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); };
    binder.onClick("//Button_close", close);
    binder.onClick("//Button_cancel", close);
    binder.onClick("//Button_ok", [this] { confirm(); });
    binder.need<engine::ui::Text>("//Text_des")->setString(descriptionOf(recycletype_));
    binder.need<engine::ui::Text>("//Text_price")->setString(std::to_string(needUnbind_));
    auto* grid = binder.need<engine::ui::ScrollView>("//ScrollView_items");
    engine::Node* model = binder.need<engine::Node>("//Panel_item");
    // The cells are made from this clone, so the layout's own model can be taken out and doesn't
    // remain as a stray cell.
    const engine::Node::Ptr slotTemplate = model->clone();
    model->removeFromParent();
    for (engine::Node* slot : RecycleView::fillGrid(*this, *grid, *slotTemplate, data_, true)) {
        widgets_->slots.emplace_back(*slot);
    }
}

void CSAwardUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void CSAwardUI::confirm() {
    // A balance equal to the price is enough: at a price of 100, 100 sends the request and 99
    // opens the shortage window.
    if (PlayerData::get().getUnbind() < static_cast<double>(needUnbind_)) {
        showUI(eUI::UI_ShopGoldNotEnough);
        return;
    }
    RecycleMsg::SendCS_RecycleConfirm(recycletype_, chooseList_);
}
