/*
 * Runs the paid rename from typing to request. The edit box writes into typedName_ when editing
 * ends and asks for the word check; the answer comes back as an event and overwrites typedName_,
 * which onConfirm trims and sends. The price is looked up both for the label and again on confirm.
 * Both paths that close the box also send BRRRAGE_CONTROL with true.
 */
#include "app/ui/MsgBoxMgr/CommonUIMsBoxChangeName.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/MsgBoxMsg.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <array>

HG_REGISTER_WINDOW(CommonUIMsBoxChangeName);

namespace {

constexpr std::array<std::int64_t, 4> kRenameCosts{200, 400, 800, 1500};

// Cuts blanks at both ends and keeps those inside: for " Ann " first is 1 and last is 3, so three
// characters from position 1 remain. A text of blanks alone gives an empty string.
std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::int64_t CommonUIMsBoxChangeName::renameCost(std::optional<std::int64_t> renamesMade) {
    // A missing or negative count is taken as 0, and counts past the table stay on its last price:
    // no value gives 200, 1 gives 400, and 7 is cut to position 3, which gives 1500.
    const std::int64_t made = std::max<std::int64_t>(renamesMade.value_or(0), 0);
    const auto position = static_cast<std::size_t>(std::min<std::int64_t>(made, kRenameCosts.size() - 1));
    return kRenameCosts[position];
}

void CommonUIMsBoxChangeName::init(const UIArgs&) {
    typedName_.clear();
    registMember<&CommonUIMsBoxChangeName::onSensitiveWord>();
}

void CommonUIMsBoxChangeName::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .input = *GlobalFun::replaceTextField(binder.need<engine::ui::TextField>("//TextField_1"), false,
                                              std::string(config::dirRes::common) + "empty.png"),
    };
    widgets_->input->addEventListener([this](engine::ui::EditBox* box, engine::ui::EditBoxEventType type) {
        if (type == engine::ui::EditBoxEventType::Began) {
            box->setText(typedName_);
        } else if (type == engine::ui::EditBoxEventType::Ended) {
            // The id sent along is what onSensitiveWord compares, so answers meant for other
            // windows are ignored.
            typedName_ = box->getText();
            SceneServices::get().SensittiveWord(typedName_, id());
        }
    });
    binder.need<engine::ui::Text>("//Text_spent")
        ->setString(std::to_string(renameCost(SceneServices::get().renamesMade())));
    binder.onClick("//Button_ok", [this] { onConfirm(); });
    binder.onClick("//Button_close", [this] { onCloseButton(); });
}

void CommonUIMsBoxChangeName::onSensitiveWord(const evt::SENSITTIVEWORD& checked) {
    if (checked.asker != id()) {
        return;
    }
    // The checked name replaces what was typed, in the box and in what the rename will send.
    typedName_ = checked.text;
    widgets_->input->setText(typedName_);
}

void CommonUIMsBoxChangeName::onConfirm() {
    auto& services = SceneServices::get();
    // Holding exactly the price is enough. This check comes before the name check, so a player
    // short of coupons is sent to the shop box even with an empty name.
    if (services.couponsHeld() < renameCost(services.renamesMade())) {
        showUI(eUI::UI_ShopGoldNotEnough,
               ShopGoldNotEnoughUI::Args{.title = "钻石不足，请充值", .moneyType = RewardType::liquan});
        close();
        EventManager::sendEvent(evt::BRRRAGE_CONTROL{true});
        return;
    }
    const std::string name = trimmed(typedName_);
    // A name of blanks only is refused here, and the box stays open for another try.
    if (name.empty()) {
        GlobalFun::showErroTips("请输入角色名");
        return;
    }
    sendChangeName(name);
}

void CommonUIMsBoxChangeName::onCloseButton() {
    close();
    EventManager::sendEvent(evt::BRRRAGE_CONTROL{true});
}
