/*
 * Three windows in a chain collect what a payment order needs. The first either requests the order
 * directly or, for prepaid cards, opens the card type window; that one passes the goods, the way
 * and the chosen card code on to the card entry window. Each window keeps its own copy of the
 * arguments it was opened with, so no state is shared between them. Both routes end in the same
 * order request, which differs only in the way and the extra data.
 */
#include "app/ui/shopscore/OfficialCharge.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shopscore/ChargeCards.h"
#include "app/ui/shopscore/ShopscoreWindowIds.h"

#include "engine/base/Log.h"

HG_REGISTER_WINDOW(OfficialCharge);
HG_REGISTER_WINDOW(OfficialChargeCardType);
HG_REGISTER_WINDOW(OfficialChargeCard);

void OfficialCharge::init(const UIArgs& args) {
    GameUI::init(args);
    goods_ = readArgs<Args>(args);
}

void OfficialCharge::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{.content = binder.ref<engine::Node>("//Panel_Content")};
    DialogParts::onClick(binder, "//Button_close",
                         [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    // The numbers in the button names do not match the ways: Button_3_1 is the card way 3 and
    // Button_3_0 is way 4. The argument of choose() is what counts.
    DialogParts::onClick(binder, "//Button_3", [this] { choose(1); });
    DialogParts::onClick(binder, "//Button_3_2", [this] { choose(2); });
    DialogParts::onClick(binder, "//Button_3_1", [this] { choose(ChargeCards::kCardWay); });
    DialogParts::onClick(binder, "//Button_3_0", [this] { choose(4); });
}

void OfficialCharge::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void OfficialCharge::choose(int way) {
    if (way == ChargeCards::kCardWay) {
        showUI(eUI::UI_OfficialChargeCardType, OfficialChargeCardType::Args{goods_, way});
        return;
    }
    std::optional<nlohmann::json> data;
    // Way 4 attaches an ext object to the order; for ways 1 and 2 the optional stays unset and no
    // extra data is passed.
    if (way == 4) {
        data = nlohmann::json{{"ext", {{"openid", ""}}}};
    }
    chargeMsg::requestOfficialOrder(goods_, way, data);
}

void OfficialChargeCardType::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void OfficialChargeCardType::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // The index i is both the button's place and the place of its code in ChargeCards::kCodes, so
    // the two orders must agree. Button_card3, for example, selects index 2, which is "SZX".
    widgets_ = Widgets{
        .buttons = refsOf<engine::Node, 15>([&](std::size_t i) -> auto& {
            return *DialogParts::onClick(binder, "//Button_card" + std::to_string(i + 1),
                                         [this, i] { select(i); });
        }),
        .check = binder.ref<engine::Node>("//Image_check"),
        .content = binder.ref<engine::Node>("//Panel_Content"),
    };
    DialogParts::onClick(binder, "//Button_close",
                         [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    DialogParts::onClick(binder, "//Button_confirm", [this] { confirm(); });
    // Preselects the first card type. It has to follow the assignment of widgets_, which select()
    // reads.
    select(0);
}

void OfficialChargeCardType::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void OfficialChargeCardType::select(std::size_t index) {
    // An index outside the 15 buttons leaves the selection as it was. This keeps selected_ valid
    // for confirm(), which uses it on the 15 codes without a further check.
    if (index >= widgets_->buttons.size()) {
        return;
    }
    selected_ = index;
    // A single check mark is moved from button to button. Positions are relative to the parent
    // node, so the mark and the buttons must share the same coordinate space in the layout.
    widgets_->check->setPosition(widgets_->buttons[index]->getPosition());
}

void OfficialChargeCardType::confirm() {
    const std::string code(ChargeCards::kCodes[selected_]);
    engine::log::debug("official charge: card {}", code);
    showUI(eUI::UI_OfficialChargeCard, OfficialChargeCard::Args{args_.goods, args_.way, code});
}

void OfficialChargeCard::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void OfficialChargeCard::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Each text field of the layout is replaced by an edit box, and it is the replacement that is
    // kept. The flag is true for the password box alone.
    widgets_ = Widgets{
        .amount = GlobalFun::replaceTextField(binder.ref<engine::ui::TextField>("//TextField_amount"), false,
                                              "empty.png"),
        .serial = GlobalFun::replaceTextField(binder.ref<engine::ui::TextField>("//TextField_serial"), false,
                                              "empty.png"),
        .password = GlobalFun::replaceTextField(binder.ref<engine::ui::TextField>("//TextField_password"),
                                                true, "empty.png"),
        .content = binder.ref<engine::Node>("//Panel_Content"),
    };
    DialogParts::onClick(binder, "//Button_close",
                         [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    DialogParts::onClick(binder, "//Button_confirm", [this] { confirm(); });
}

void OfficialChargeCard::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

// The amount is tested first and has its own message; serial and password share one. A failed test
// returns before anything is sent or cleared, so the player's input stays in the boxes.
void OfficialChargeCard::confirm() {
    if (widgets_->amount->getText().empty()) {
        GlobalFun::showErroTips("请输入充值面额！！");
        return;
    }
    if (widgets_->serial->getText().empty() || widgets_->password->getText().empty()) {
        GlobalFun::showErroTips("序列号或密码不能为空");
        return;
    }
    // The nested pairs become JSON objects: one "ext" member holding the four card fields. The
    // card code comes from the previous window, the other three from the boxes.
    const nlohmann::json data{{"ext",
                               {{"cardAmt", widgets_->amount->getText()},
                                {"cardNo", widgets_->serial->getText()},
                                {"cardPwd", widgets_->password->getText()},
                                {"frpId", args_.code}}}};
    // The data object holds its own copies of the texts, so emptying the boxes afterwards does not
    // touch the order. The amount box keeps its text.
    chargeMsg::requestOfficialOrder(args_.goods, args_.way, data);
    // Nothing of the card stays once it is sent.
    widgets_->serial->setText(std::string());
    widgets_->password->setText(std::string());
}
