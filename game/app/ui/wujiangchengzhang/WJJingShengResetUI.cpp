/*
 * Shows what a reset gives back and what it costs, and sends the request for the kind of reset
 * named in the arguments. init keeps the arguments; build binds the widgets, sets the price and
 * has fillItems lay the returned goods out as a grid. confirm compares the player's coupons with
 * the same price that is shown and sends one of two messages.
 */
#include "app/ui/wujiangchengzhang/WJJingShengResetUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/wujiangchengzhang/WJjingShengMsg.h"

#include <algorithm>

HG_REGISTER_WINDOW(WJJingShengResetUI);

void WJJingShengResetUI::init(const UIArgs& args) {
    args_ = readArgs<Args>(args);
}

void WJJingShengResetUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_panel"),
        .title = binder.ref<engine::ui::ImageView>("//Image_title"),
        .items = binder.ref<engine::ui::ScrollView>("//ScrollView_items"),
        .price = binder.ref<engine::ui::Text>("//Text_price"),
    };
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_cancel",
                   [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel, [this] { close(); }); });
    binder.onClick("//Button_ok", [this] { confirm(); });
    binder.need<engine::Node>("//Text_des")->setVisible(false);
    // Only the talent kind changes the title picture; deification keeps the one in the layout.
    if (args_.kind == kTalents) {
        widgets_->title->loadTexture("jingsheng/fenjiefanhuan.png");
    }
    widgets_->price->setString(std::to_string(args_.unbind));
    engine::Node* model = binder.need<engine::Node>("//Panel_item");
    fillItems(*model);
}

void WJJingShengResetUI::fillItems(engine::Node& model) {
    const engine::Node::Ptr templ = model.clone();
    model.setVisible(false);
    const engine::Size cell = model.getContentSize();
    // A cell is some kilobytes of widgets: a server list of any length shows its first entries only.
    const std::size_t shown = std::min(args_.itemlist.size(), kMostShown);
    // Rounds up: 7 entries give (7 + 4) / 5 = 2 rows, and an empty list gives 0.
    const std::size_t rows = (shown + kPerRow - 1) / kPerRow;
    const engine::Size view = widgets_->items->getContentSize();
    // Never lower than the view, so a short list starts at the top edge. With a view 300 high,
    // cells 100 high and 2 rows, the height stays 300 and the rows lie at 250 and 150.
    const float height = std::max(view.height, cell.height * static_cast<float>(rows));
    widgets_->items->setInnerContainerSize({view.width, height});
    for (std::size_t index = 0; index < shown; ++index) {
        const Item& item = args_.itemlist[index];
        const engine::Node::Ptr copy = templ->clone();
        WidgetBinder binder = binderFor(*copy, std::string(kLayout) + " item");
        // The two lookups take the same pair in opposite order: id then type here, type then id on
        // the next line.
        const std::int64_t defineId = GlobalFun::rewardType2ItemShowType(item.id, item.itemtype).first;
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(item.itemtype, item.id);
        auto* name = binder.need<engine::ui::Text>("//Text_name");
        name->setString(info.name);
        binder.need<engine::ui::Text>("//Text_count")
            ->setString(GlobalFun::getConsStr(110229, GlobalFun::GetWan(static_cast<double>(item.num))));
        binder.need<engine::ui::ImageView>("//Image_icon")->loadTexture(info.icon);
        binder.need<engine::ui::ImageView>("//Image_frame")
            ->loadTexture(GlobalFun::getQuilityBorder(info.color));
        GlobalFun::showFragment(binder.need<engine::Node>("//Image_icon"), defineId, item.itemtype);
        const float column = static_cast<float>(index % kPerRow);
        const float row = static_cast<float>(index / kPerRow);
        copy->setPosition({cell.width * (column + 0.5f), height - cell.height * (row + 0.5f)});
        widgets_->items->addChild(copy);
    }
}

void WJJingShengResetUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Needs widgets_, so build must have run by now.
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void WJJingShengResetUI::confirm() {
    // A balance equal to the price is enough. When it is short, the tip appears, nothing is sent
    // and the window stays open.
    if (PlayerData::get().getUnbind() < static_cast<double>(args_.unbind)) {
        GlobalFun::showErroTips(kCouponsShort);
        return;
    }
    // Every kind other than kDeification takes the talent branch, so a new kind needs its own
    // case.
    if (args_.kind == kDeification) {
        sendMsg_PartnerFengShenCZ(args_.partner);
    } else {
        WJjingShengMsg::sendTalentResetComfirm(args_.partner);
    }
}
