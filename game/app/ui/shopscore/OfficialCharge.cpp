#include "app/ui/shopscore/OfficialCharge.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiang_shop/chargeMsg.h"
#include "app/ui/shopscore/ChargeCards.h"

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
    content_ = binder.need<engine::Node>("//Panel_Content");
    DialogParts::onClick(binder, "//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, content_); });
    DialogParts::onClick(binder, "//Button_3", [this] { choose(1); });
    DialogParts::onClick(binder, "//Button_3_2", [this] { choose(2); });
    DialogParts::onClick(binder, "//Button_3_1", [this] { choose(ChargeCards::kCardWay); });
    DialogParts::onClick(binder, "//Button_3_0", [this] { choose(4); });
}

void OfficialCharge::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(content_);
}

void OfficialCharge::choose(int way) {
    if (way == ChargeCards::kCardWay) {
        showUI(eUI::UI_OfficialChargeCardType, OfficialChargeCardType::Args{goods_, way});
        return;
    }
    std::optional<nlohmann::json> data;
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
    content_ = binder.need<engine::Node>("//Panel_Content");
    check_ = binder.need<engine::Node>("//Image_check");
    DialogParts::onClick(binder, "//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, content_); });
    DialogParts::onClick(binder, "//Button_confirm", [this] { confirm(); });
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const std::string name = "//Button_card" + std::to_string(i + 1);
        buttons_[i] = binder.need<engine::Node>(name);
        DialogParts::onClick(binder, name, [this, i] { select(i); });
    }
    select(0);
}

void OfficialChargeCardType::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(content_);
}

void OfficialChargeCardType::select(std::size_t index) {
    if (index >= buttons_.size()) {
        return;
    }
    selected_ = index;
    check_->setPosition(buttons_[index]->getPosition());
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
    content_ = binder.need<engine::Node>("//Panel_Content");
    amount_ = GlobalFun::replaceTextField(binder.need<engine::ui::Widget>("//TextField_amount"), false,
                                          "empty.png");
    serial_ = GlobalFun::replaceTextField(binder.need<engine::ui::Widget>("//TextField_serial"), false,
                                          "empty.png");
    password_ = GlobalFun::replaceTextField(binder.need<engine::ui::Widget>("//TextField_password"), true,
                                            "empty.png");
    DialogParts::onClick(binder, "//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, content_); });
    DialogParts::onClick(binder, "//Button_confirm", [this] { confirm(); });
}

void OfficialChargeCard::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(content_);
}

void OfficialChargeCard::confirm() {
    if (amount_ == nullptr || serial_ == nullptr || password_ == nullptr) {
        return;
    }
    if (amount_->getText().empty()) {
        GlobalFun::showErroTips("请输入充值面额！！");
        return;
    }
    if (serial_->getText().empty() || password_->getText().empty()) {
        GlobalFun::showErroTips("序列号或密码不能为空");
        return;
    }
    const nlohmann::json data{{"ext",
                               {{"cardAmt", amount_->getText()},
                                {"cardNo", serial_->getText()},
                                {"cardPwd", password_->getText()},
                                {"frpId", args_.code}}}};
    chargeMsg::requestOfficialOrder(args_.goods, args_.way, data);
    // Nothing of the card stays once it is sent.
    serial_->setText(std::string());
    password_->setText(std::string());
}
