#include "app/ui/common/SystemSetUp.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/network/LoginMgr.h"
#include "app/public/config/TextTable.h"
#include "app/scene/GameScene.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/UIFactory.h"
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

template <class T>
T* find(const engine::Node* root, std::string_view name) {
    return GlobalFun::findUIObject<T>(root, name);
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
        if (error == std::errc() && end == stored.data() + stored.size()) {
            barrage->state = state;
        } else {
            engine::log::error("setting Barrage: stored value '{}' is not a number", stored);
        }
    }
}

void SystemSetUp::build() {
    const engine::Node::Ptr root = GlobalFun::loadUI(kLayout);
    if (!root) {
        return;
    }
    addCCNode(root);
    auto* project = find<engine::Node>(root.get(), "//ProjectNode_SetItem");
    engine::Node* rowTemplate = project != nullptr ? find<engine::Node>(project, "Panel_12") : nullptr;
    if (project != nullptr) {
        project->setVisible(false);
    }
    back_ = find<engine::Node>(root.get(), "//Image_back");
    const engine::Node* panel = find<engine::Node>(back_, "Panel");
    const engine::Node* settings = find<engine::Node>(panel, "Panel_settings");
    list_ = find<engine::ui::ListView>(settings, "ListViewObj");
    userId_ = find<engine::ui::Text>(settings, "Label_userId_value");
    server_ = find<engine::ui::Text>(settings, "Label_server_value");
    GlobalFun::BindClickEvent(panel, "Button_close", [this] { closeWindow(); });
    if (list_ != nullptr && rowTemplate != nullptr) {
        auto model = rowTemplate->clone();
        model->setVisible(true);
        list_->setItemModel(model);
        GlobalFun::ListViewFitNum(list_, static_cast<std::size_t>(SystemSettings::count()));
    }
    updateData();
}

void SystemSetUp::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(back_);
}

void SystemSetUp::closeWindow() {
    if (back_ != nullptr) {
        GlobalFun::closeMsgBoxAni(this, back_);
    } else {
        close();
    }
    EventManager::sendEvent(EVT::BRRRAGE_CONTROL, true);
}

void SystemSetUp::updateData() {
    if (userId_ != nullptr) {
        userId_->setString(PlayerData::get().getPalyerId());
    }
    if (server_ != nullptr) {
        server_->setString(LoginMgr::get().curSelectArea.name);
    }
    if (list_ == nullptr) {
        return;
    }
    rowImages_.clear();
    const auto handler = [this](const UIExtends::TouchEvent& event) { onClick(event.target, event.name); };
    for (int id = 1; id <= SystemSettings::count(); ++id) {
        const SystemSettings::Row* row = SystemSettings::row(id);
        engine::Node* item = list_->getItem(static_cast<std::size_t>(id - 1));
        if (row == nullptr || item == nullptr) {
            continue;
        }
        auto* button = find<engine::ui::Widget>(item, "//Button_item");
        auto* name = find<engine::ui::Text>(item, "//Label_item_name");
        auto* tip = find<engine::ui::Text>(item, "//Label_item_tip");
        auto* image = find<engine::ui::ImageView>(item, "//Image_item_open");
        auto* sub = find<engine::ui::Widget>(item, "//Button_item_sub");
        if (button == nullptr || name == nullptr || image == nullptr || sub == nullptr) {
            continue;
        }
        UIExtends::onTouch(button, handler);
        button->setTag(id);
        name->setString(row->des);
        name->enableOutline({0, 0, 0, 255});
        if (tip != nullptr) {
            tip->setString(row->tips);
        }
        image->setVisible(false);
        rowImages_[button] = image;
        sub->setVisible(false);
        if (row->Type == 1) {
            image->setVisible(true);
            image->loadTexture(settingImage(row->state == 1 ? row->img : row->closeImg));
        } else if (row->id == ScEnum::SwitchUser) {
            name->setAnchorPoint({0.5f, 0.5f});
            name->setPosition(215, 65);
        } else {
            sub->setVisible(true);
            UIExtends::onTouch(sub, handler);
            sub->setTag(id);
            if (auto* subImage = find<engine::ui::ImageView>(sub, "Image_item_btn")) {
                UIExtends::setImage(subImage, settingImage(row->img));
            }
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
    if (!row->closeImg.empty()) {
        row->state = row->state == 0 ? 1 : 0;
        if (const auto found = rowImages_.find(button); found != rowImages_.end()) {
            found->second->loadTexture(settingImage(row->state == 1 ? row->img : row->closeImg));
        }
        GlobalFun::SaveKey(row->identifier, std::to_string(row->state));
    }
    SystemSettings::applyEffect(*row);
}

void SystemSetUp::funShowShare() {
    if (GameScene* scene = getScene() != nullptr ? getScene() : GameScene::current()) {
        scene->showUI(eUI::UI_SettingSahre);
    }
}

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
    const engine::Node::Ptr layout = GlobalFun::loadUI(kLayout);
    if (!layout) {
        return;
    }
    addCCNode(layout);
    const engine::Node* root = find<engine::Node>(layout.get(), "//Panel_Root");
    panel_ = find<engine::Node>(root, "//Image_2");
    const auto closeBox = [this] { GlobalFun::closeMsgBoxAni(this, panel_); };
    GlobalFun::BindClickEvent(root, "//Button_ok", closeBox);
    GlobalFun::BindClickEvent(root, "//Button_close", closeBox);
    if (auto* text = find<engine::ui::Text>(find<engine::Node>(root, "//Image_3"), "Text_1")) {
        text->setString(gamedata::getConsStr(textId()));
    }
}

void SettingKeFuUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(panel_);
}

void SettingShareDetailUi::build() {
    const engine::Node::Ptr layout = GlobalFun::loadUI(kLayout);
    if (!layout) {
        return;
    }
    addCCNode(layout);
    const engine::Node* root = find<engine::Node>(layout.get(), "//Panel_Root");
    panel_ = find<engine::Node>(root, "//Image_2");
    text_ = find<engine::ui::Text>(panel_, "Text_1");
    GlobalFun::BindClickEvent(panel_, "Button_close", [this] { GlobalFun::closeMsgBoxAni(this, panel_); });
    for (const char* share : {"Button_to_weibo", "Button_to_wechat"}) {
        GlobalFun::BindClickEvent(panel_, share, [] {});
    }
}

void SettingShareDetailUi::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (text_ != nullptr) {
        const std::string text =
            gamedata::getConsStr(110202, {PlayerData::get().getName(), LoginMgr::get().curSelectArea.name});
        GlobalFun::FitLabelHeight(text_, text, text_->getContentSize().width);
    }
    GlobalFun::AttachMsgBoxAni(panel_);
}
