/*
 * Offers up to five voucher goods and passes the chosen one to the payment window. Building labels
 * the buttons from the last goods list and preselects the first; choosing moves the mark, updates
 * the price and keeps a copy of the good, which buying then reads.
 */
#include "app/ui/daijinquan/DaiJinQuanBuyUI.h"

#include "app/public/CommonPacketRecharge.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/daijinquan/DaiJinQuanMsg.h"
#include "app/ui/helper/GlobalFunEffects.h"

HG_REGISTER_WINDOW(DaiJinQuanBuyUI);

void DaiJinQuanBuyUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_5", [this] { close(); });
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_1"),
        .mark = binder.ref<engine::Node>("//Image_chose"),
        .price = binder.ref<engine::ui::Text>("//Text_money"),
        .options = refsOf<engine::ui::Button, 5>([&](std::size_t i) -> auto& {
            return binder.ref<engine::ui::Button>("//Button_11_" + std::to_string(i + 1));
        }),
    };
    widgets_->price->setString("");
    const auto& goods = GDaiJInQuanData().djqlist;
    for (std::size_t i = 0; i < widgets_->options.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        auto* amount = binder.need<engine::ui::Text>("//Text_money" + n);
        // With a shorter list the spare buttons remain but have a blank amount, and choose ignores
        // presses on them. Three goods leave the fourth and fifth blank.
        amount->setString(i < goods.size() ? std::to_string(goods[i].getdjq) : "");
        DialogParts::onClick(widgets_->options[i], [this, i] { choose(i); });
    }
    binder.onClick("//Button_10", [this] { buy(); });
    // Comes last because it needs the widgets and the cleared price. With an empty list it returns
    // early, so the price stays blank and nothing is chosen.
    choose(0);
}

void DaiJinQuanBuyUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void DaiJinQuanBuyUI::choose(std::size_t option) {
    const pkt::SC_DJQList& list = GDaiJInQuanData();
    if (option >= widgets_->options.size() || option >= list.djqlist.size()) {
        return;
    }
    const pkt::OneDJQ& good = list.djqlist[option];
    // The mark moves onto the chosen button; held here while it has no parent.
    const engine::Node::Ptr mark = widgets_->mark->shared_from_this();
    mark->removeFromParent(false);
    mark->setScale(kMarkScale);
    mark->setPosition({130, 20});
    mark->setVisible(true);
    widgets_->options[option]->addChild(mark);
    widgets_->price->setString(std::to_string(DaiJinQuan::priceOf(good, list)) + DaiJinQuan::kYuan);
    // Kept as a copy, so buying refers to the good that was picked even if the list changes
    // afterwards.
    chosen_ = good;
}

void DaiJinQuanBuyUI::buy() {
    if (!chosen_) {
        return;
    }
    pkt::ChargeGoods goods;
    // The good is identified to the payment window by name alone; the price shown here is not
    // passed on.
    goods.goods = chosen_->name;
    showUI(eUI::UI_OfficialCharge, pkt::ChargeGoods{goods});
    close();
}
