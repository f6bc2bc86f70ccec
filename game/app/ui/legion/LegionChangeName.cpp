/*
 * Runs the guild rename dialog, which offers either a name field or a countdown, depending on the
 * time since the last rename. refresh picks between the two when the dialog is built and again on
 * each heartbeat, so the field appears by itself once the wait ends. An entered name goes out for
 * a word check, whose answer comes back as an event and replaces the text. pressOk makes its own
 * checks before it sends the rename.
 */
#include "app/ui/legion/LegionChangeName.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBoss.h"

HG_REGISTER_WINDOW(LegionChangeName);

namespace {

constexpr const char* kWaitingTip = "本月已修改公会名称";
constexpr const char* kEmptyTip = "请输入公会名";
constexpr const char* kBadNameTip = "名称不符合规范";
constexpr const char* kBlanks = " \t\r\n";

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Text that is all blanks has to leave here: substr with npos as its start would throw.
    // Otherwise "  ab " has its first letter at 2 and its last at 3, which gives a length of 2.
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::int64_t waitNow() {
    return LegionChangeName::waitLeft(legion::actor().getChangeNameTime(), GlobalFun::getServerTime());
}

}  // namespace

void LegionChangeName::onSensitiveWord(const evt::SENSITTIVEWORD& checked) {
    // The answer carries the id of the window that asked, so answers meant for other windows are
    // ignored.
    if (checked.asker == id()) {
        widgets_->name->setText(checked.text);
    }
}

std::int64_t LegionChangeName::waitLeft(std::int64_t lastRename, std::int64_t serverTime) {
    // A last rename of 0 lies below kCutOff and so gives no wait. The limit itself is open: after
    // exactly 2592000 seconds the result is 0, while after 86400 seconds 2505600 are left, which
    // waitText writes as "29天".
    if (lastRename < kCutOff || serverTime - lastRename >= kWaitSeconds) {
        return 0;
    }
    return lastRename + kWaitSeconds - serverTime;
}

std::string LegionChangeName::waitText(std::int64_t seconds) {
    // Each remainder drops the larger units before the division: 93784 splits into 1, 2, 3 and 4,
    // and 3605 into 0, 1, 0 and 5, written "1时5秒". 0 seconds gives an empty text, which is why
    // refresh writes the countdown only while time is left.
    const std::int64_t parts[] = {seconds / 86400, seconds % 86400 / 3600, seconds % 3600 / 60, seconds % 60};
    const char* units[] = {"天", "时", "分", "秒"};
    std::string text;
    for (std::size_t k = 0; k < 4; ++k) {
        if (parts[k] != 0) {
            text += std::to_string(parts[k]) + units[k];
        }
    }
    return text;
}

void LegionChangeName::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .name = GlobalFun::replaceTextField(binder.ref<engine::ui::TextField>("//TextField_name"), false,
                                            "common/empty.png"),
        .countdown = binder.ref<engine::ui::Text>("//Text_countdown"),
        .ok = binder.onClickRef("//Button_ok", [this] { pressOk(); }),
    };
    widgets_->name->setMaxLength(kNameCharacters);
    // The typed name goes through the server's word check; its answer replaces it.
    widgets_->name->addEventListener([this](engine::ui::EditBox* box, engine::ui::EditBoxEventType type) {
        if (type == engine::ui::EditBoxEventType::Ended) {
            SceneServices::get().SensittiveWord(box->getText(), id());
        }
    });
    registMember<&LegionChangeName::onSensitiveWord>();
    DialogParts::setText(binder.need<engine::ui::Text>("//Text_cost"), std::to_string(getSpenGold()));
    binder.onClick("//Button_cancel", [this] { close(); });
    binder.onClick("//Button_close", [this] { close(); });
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
    // Sets the right view before the first heartbeat; widgets_ must be filled by then. teardown
    // ends the heartbeat registered next.
    refresh();
    registHearbeat();
}

void LegionChangeName::teardown() {
    unregistHearbeat();
}

void LegionChangeName::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    refresh();
}

void LegionChangeName::refresh() {
    const std::int64_t left = waitNow();
    widgets_->countdown->setVisible(left > 0);
    if (left > 0) {
        DialogParts::setText(widgets_->countdown, "倒计时:" + waitText(left));
    }
    // The button and the name field are usable exactly when the countdown is hidden.
    widgets_->ok->setEnabled(left == 0);
    widgets_->ok->setBright(left == 0);
    widgets_->name->setVisible(left == 0);
}

void LegionChangeName::pressOk() {
    // The balance comes before the checks on the name. A shortage closes this dialog in favour of
    // the shop one, while the refusals further down leave it open so the name can be corrected.
    if (PlayerData::get().getUnbind() < static_cast<double>(getSpenGold())) {
        showUI(eUI::UI_ShopGoldNotEnough, ShopGoldNotEnoughUI::Args{});
        close();
        EventManager::sendEvent(evt::BRRRAGE_CONTROL{true});
        return;
    }
    const std::string name = trimmed(widgets_->name->getText());
    // The wait is worked out afresh from server time, because the button's state dates from the
    // last heartbeat.
    if (waitNow() > 0) {
        GlobalFun::showErroTips(kWaitingTip);
        return;
    }
    if (name.empty()) {
        GlobalFun::showErroTips(kEmptyTip);
        return;
    }
    // A true result means the name holds characters that are not allowed. The check sees the
    // trimmed name, the same text that is sent.
    if (GlobalFun::checkSpecialCharacters(name)) {
        GlobalFun::showErroTips(kBadNameTip);
        return;
    }
    sendLegionChangeName(name);
}
