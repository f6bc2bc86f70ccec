/*
 * Builds the settings window from the SystemSettings table, and two small message boxes. The
 * window clones one template item per setting, keeps the bound parts at slot id - 1 and tags the
 * buttons with the id. A finished touch reads the tag back, finds the setting, flips and saves it
 * if it is a switch, then applies it. The state itself lives in the SystemSettings table, not in
 * the window. Both boxes bind their layout in build() and attach the box animation in onShow().
 */
#include "app/ui/common/SystemSetUp.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/network/LoginMgr.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/CommonWindowIds.h"
#include "app/ui/common/SystemSettings.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"

#include <charconv>

HG_REGISTER_WINDOW(SystemSetUp);
HG_REGISTER_WINDOW(SettingKeFuUI);
HG_REGISTER_WINDOW(SettingShareDetailUi);

namespace {

std::string settingImage(const std::string& file) {
    return std::string(config::dirRes::setting) + file;
}

}  // namespace

void SystemSetUp::init(const UIArgs& args) {
    GameUI::init(args);
    // The chat's barrage box writes this key itself, outside the settings store.
    const std::string stored = GlobalFun::GetKey("Barrage");
    SystemSettings::Row* barrage = SystemSettings::row(ScEnum::Barrage);
    int state = 0;
    if (barrage != nullptr && !stored.empty()) {
        const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), state);
        // The whole text must be a number: "1" is taken, while "1x" stops before the end and is
        // logged, with the row's state kept.
        if (error == std::errc() && end == stored.data() + stored.size()) {
            barrage->state = state;
        } else {
            engine::log::error("setting Barrage: stored value '{}' is not a number", stored);
        }
    }
}

void SystemSetUp::build() {
    WidgetBinder binder = bindLayout(kLayout);
    auto* project = binder.need<engine::Node>("//ProjectNode_SetItem");
    engine::Node* rowTemplate = binder.need<engine::Node>("//ProjectNode_SetItem/Panel_12");
    // The node in the layout serves only as the source of the row template, so it is hidden; the
    // list gets a visible clone.
    project->setVisible(false);
    const std::string settings = "//Image_back/Panel/Panel_settings/";
    widgets_ = Widgets{
        .back = binder.ref<engine::Node>("//Image_back"),
        .list = binder.ref<engine::ui::ListView>(settings + "ListViewObj"),
        .userId = binder.ref<engine::ui::Text>(settings + "Label_userId_value"),
        .server = binder.ref<engine::ui::Text>(settings + "Label_server_value"),
    };
    binder.onClick("//Image_back/Panel/Button_close", [this] { closeWindow(); });
    auto model = rowTemplate->clone();
    model->setVisible(true);
    widgets_->list->setItemModel(model);
    GlobalFun::ListViewFitNum(widgets_->list, static_cast<std::size_t>(SystemSettings::count()));
    // Ids are taken to run from 1 to count(): id 1 uses list item 0 and rows[0]. A gap in the ids
    // would leave its slot undrawn, since updateData() skips an id it cannot find.
    for (int id = 1; id <= SystemSettings::count(); ++id) {
        engine::Node* item = widgets_->list->getItem(static_cast<std::size_t>(id - 1));
        if (item == nullptr) {
            // The empty entry keeps later rows at slot id - 1; without it the following ids would
            // draw on their neighbours' widgets.
            widgets_->rows.emplace_back(std::nullopt);
            continue;
        }
        WidgetBinder row = binderFor(*item, std::string(kLayout) + " row");
        // The reference points into the vector and may dangle after the next emplace_back, so it
        // is used within this turn of the loop alone.
        const Row& bound = *widgets_->rows.emplace_back(Row{
            .button = row.ref<engine::ui::Widget>("//Button_item"),
            .name = row.ref<engine::ui::Text>("//Label_item_name"),
            .tip = row.ref<engine::ui::Text>("//Label_item_tip"),
            .image = row.ref<engine::ui::ImageView>("//Image_item_open"),
            .sub = row.ref<engine::ui::Widget>("//Button_item_sub"),
            .subImage = row.ref<engine::ui::ImageView>("//Button_item_sub/Image_item_btn"),
        });
        // Keyed by the button's address, because onClick() gets only the touched widget and must
        // find the picture to swap.
        widgets_->rowImages.insert_or_assign(bound.button.get(), bound.image);
    }
    updateData();
}

void SystemSetUp::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->back);
}

void SystemSetUp::closeWindow() {
    GlobalFun::closeMsgBoxAni(this, widgets_->back);
    EventManager::sendEvent(evt::BRRRAGE_CONTROL{true});
}

void SystemSetUp::updateData() {
    widgets_->userId->setString(PlayerData::get().getPalyerId());
    widgets_->server->setString(LoginMgr::get().curSelectArea.name);
    // One handler serves both the row's button and its sub button; the tag tells it which setting
    // was touched.
    const auto handler = [this](const UIExtends::TouchEvent& event) { onClick(event.target, event.name); };
    for (int id = 1; id <= SystemSettings::count(); ++id) {
        const SystemSettings::Row* row = SystemSettings::row(id);
        const auto slot = static_cast<std::size_t>(id - 1);
        if (row == nullptr || slot >= widgets_->rows.size() || !widgets_->rows[slot].has_value()) {
            continue;
        }
        const Row& widgets = *widgets_->rows[slot];
        UIExtends::onTouch(widgets.button, handler);
        widgets.button->setTag(id);
        widgets.name->setString(row->des);
        widgets.name->enableOutline({0, 0, 0, 255});
        widgets.tip->setString(row->tips);
        // Both parts start hidden and the cases below show what the row needs: a switch its on/off
        // image, the account switch neither, another action its sub button.
        widgets.image->setVisible(false);
        widgets.sub->setVisible(false);
        if (row->Type == 1) {
            widgets.image->setVisible(true);
            // Only state 1 draws the on picture; 0 and any other stored number draw closeImg.
            widgets.image->loadTexture(settingImage(row->state == 1 ? row->img : row->closeImg));
        } else if (row->id == ScEnum::SwitchUser) {
            widgets.name->setAnchorPoint({0.5f, 0.5f});
            widgets.name->setPosition(215, 65);
        } else {
            widgets.sub->setVisible(true);
            UIExtends::onTouch(widgets.sub, handler);
            widgets.sub->setTag(id);
            UIExtends::setImage(widgets.subImage, settingImage(row->img));
        }
    }
}

void SystemSetUp::onClick(engine::ui::Widget* button, const std::string& eventName) {
    if (eventName != "ended" || button == nullptr) {
        return;
    }
    SystemSettings::Row* row = SystemSettings::row(button->getTag());
    if (row == nullptr) {
        return;
    }
    // A closing picture marks a switch. An action row has none, so it goes straight to
    // applyEffect() with nothing saved.
    if (!row->closeImg.empty()) {
        row->state = row->state == 0 ? 1 : 0;
        if (const auto found = widgets_->rowImages.find(button); found != widgets_->rowImages.end()) {
            found->second->loadTexture(settingImage(row->state == 1 ? row->img : row->closeImg));
        }
        // Saved as text, "0" or "1", under the key InitSystemSet() reads back.
        GlobalFun::SaveKey(row->identifier, std::to_string(row->state));
    }
    SystemSettings::applyEffect(*row);
}

void SystemSetUp::funShowShare() {
    showUI(eUI::UI_SettingSahre);
}

// The order of the tests decides: an Android build on channel "2" gets 110344 even when
// USEOFFICIAL or ISKVR_PACKAGE is set. Those flags or a desktop platform give 110412, and whatever
// is left gets 110345.
std::int64_t SettingKeFuUI::textId() {
    const Config& config = Config::get();
    if (isAndroid(config.platform) && SdkMgr::getChannelId() == "2") {
        return 110344;
    }
    if (config.USEOFFICIAL || isDesktop(config.platform) || config.ISKVR_PACKAGE) {
        return 110412;
    }
    return 110345;
}

void SettingKeFuUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{.panel = binder.ref<engine::Node>("//Image_2")};
    const auto closeBox = [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); };
    binder.onClick("//Button_ok", closeBox);
    binder.onClick("//Button_close", closeBox);
    binder.need<engine::ui::Text>("//Image_3/Text_1")->setString(gamedata::getConsStr(textId()));
}

void SettingKeFuUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void SettingShareDetailUi::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_2"),
        .text = binder.ref<engine::ui::Text>("//Image_2/Text_1"),
    };
    binder.onClick("//Image_2/Button_close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); });
    for (const char* share : {"//Image_2/Button_to_weibo", "//Image_2/Button_to_wechat"}) {
        binder.onClick(share, [] {});
    }
}

void SettingShareDetailUi::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Composed at each showing rather than in build(), so the box carries the current player name
    // and server.
    const std::string text =
        gamedata::getConsStr(110202, {PlayerData::get().getName(), LoginMgr::get().curSelectArea.name});
    GlobalFun::FitLabelHeight(widgets_->text, text, widgets_->text->getContentSize().width);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}
