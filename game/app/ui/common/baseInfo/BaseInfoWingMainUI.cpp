#include "app/ui/common/baseInfo/BaseInfoWingMainUI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/config/FieldParsers.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

HG_REGISTER_WINDOW(BaseInfoWingMainUI);

namespace {

using gamedata::loader;

void setText(engine::ui::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->setString(text);
    }
}

}  // namespace

void BaseInfoWingMainUI::init(const UIArgs& args) {
    GameUI::init(args);
    wingId_ = args.get<std::int64_t>(0);
    pageIndex_ =
        static_cast<int>(args.getOr<std::int64_t>(1, kFragmentPage)) == kWingPage ? kWingPage : kFragmentPage;
    initData();
}

void BaseInfoWingMainUI::initData() {
    const auto* wing = loader().row<bag::WingsRow>(wingId_);
    const auto text = baseinfo::readColumns<baseinfo::WingText>(bag::WingsRow::kTable, wingId_);
    if (wing == nullptr || !text) {
        throw engine::ScriptError("BaseInfoWingMainUI: no wings row " + std::to_string(wingId_));
    }
    wingData_ = *text;
    wingAttributes_ = wing->basevalue;
    const std::vector<std::string> compose = gamedata::SplitString(wing->hecheng, '-');
    composeCount_ = compose.size() >= 3 ? compose[2] : "";
    wingSpId_ = GlobalFun::getWingFragIdWithTargetID(wingId_);
    if (!wingSpId_) {
        engine::log::error("BaseInfoWingMainUI: wing {} names no fragment in hecheng '{}'", wingId_,
                           wing->hecheng);
        return;
    }
    if (const auto* fragment = loader().row<gamedata::CommodityRow>(*wingSpId_)) {
        wingSpData_ = *fragment;
    }
    gotoData_ = TransitionManager::getWayList(*wingSpId_, std::nullopt, ItemShowType::wingsp);
}

void BaseInfoWingMainUI::build() {
    const engine::Node::Ptr root = GlobalFun::loadUI(kLayout, [this](engine::Node& made) {
        if (!made.getName().empty()) {
            nodes_.emplace(made.getName(), &made);
        }
    });
    if (!root) {
        return;
    }
    addCCNode(root);
    if (engine::Node* model = node("Panel_sub")) {
        sourceModel_ = model->clone();
        sourceModel_->setVisible(true);
    }
    for (int panel = 1; panel <= kAttributePanels; ++panel) {
        if (engine::Node* attribute = node("Attr_panel_" + std::to_string(panel))) {
            attribute->setVisible(false);
        }
    }
    initButton();
    updateUI();
    refreshGowayList();
    if (auto* pages = nodeAs<engine::ui::PageView>("content_pageView")) {
        pages->setCurrentPageIndex(pageIndex_ - 1);
        UIExtends::setCurIndex(pages, pageIndex_ - 1);
    }
    updateMarkers();
}

engine::Node* BaseInfoWingMainUI::node(const std::string& name) const {
    const auto found = nodes_.find(name);
    if (found == nodes_.end()) {
        engine::log::error("BaseInfoWingMainUI: the layout has no node {}", name);
        return nullptr;
    }
    return found->second;
}

void BaseInfoWingMainUI::initButton() {
    GlobalFun::BindClickEventWithCtrl(nodeAs<engine::ui::Widget>("Button_close"), [this] { close(); });
    GlobalFun::BindClickEventWithCtrl(nodeAs<engine::ui::Widget>("Button_left"),
                                      [this] { turnTo(pageIndex_ - 1); });
    GlobalFun::BindClickEventWithCtrl(nodeAs<engine::ui::Widget>("Button_right"),
                                      [this] { turnTo(pageIndex_ + 1); });
    GlobalFun::BindClickEventWithCtrl(nodeAs<engine::ui::Widget>("Button_get"), [this] {
        showUI(eUI::UI_DropinfoAcquire, wingId_, std::int64_t{ItemShowType::wing});
    });
    UIExtends::onEvent(
        nodeAs<engine::ui::PageView>("content_pageView"),
        [this](const UIExtends::PageEvent& event) {
            const int page = static_cast<int>(event.target->getCurrentPageIndex()) + 1;
            if (page != pageIndex_) {
                pageIndex_ = page;
                updateMarkers();
            }
        },
        false);
}

void BaseInfoWingMainUI::turnTo(int page) {
    auto* pages = nodeAs<engine::ui::PageView>("content_pageView");
    if (pages == nullptr || page < kFragmentPage || page > kWingPage) {
        return;
    }
    UIExtends::scrollToPageEx(pages, page - 1, true);
}

void BaseInfoWingMainUI::updateMarkers() {
    const std::pair<const char*, int> markers[] = {{"Panel_icon_wing_sp", kFragmentPage},
                                                   {"Panel_icon_wing", kWingPage}};
    for (const auto& [name, page] : markers) {
        engine::Node* marker = node(name);
        if (engine::Node* highlight =
                marker != nullptr ? marker->getChildByName("Panel_icon_red") : nullptr) {
            highlight->setVisible(page == pageIndex_);
        }
    }
}

void BaseInfoWingMainUI::updateUI() {
    const std::int64_t quality = wingSpData_ ? wingSpData_->color : 0;
    if (engine::Node* head = node("Image_head")) {
        if (auto* background = dynamic_cast<engine::ui::ImageView*>(head->getChildByName("Image_diban"))) {
            background->loadTexture(baseinfo::qualityBackground(quality));
        }
        if (auto* icon = dynamic_cast<engine::ui::ImageView*>(head->getChildByName("Image_icon"))) {
            icon->loadTexture(wingSpData_ ? GlobalFun::getWingIcon(std::to_string(wingSpData_->icon)) : "");
        }
        if (auto* frame = dynamic_cast<engine::ui::ImageView*>(head->getChildByName("Image_frame"))) {
            frame->loadTexture(baseinfo::qualityFrame(quality));
        }
    }
    baseinfo::setQualityName(nodeAs<engine::ui::Text>("Label_wingsp_name"),
                             wingSpData_ ? wingSpData_->name : "", quality);
    setText(nodeAs<engine::ui::Text>("Label__wingsp_desc"), wingSpData_ ? wingSpData_->describe : "");
    const auto owned =
        wingSpId_ ? static_cast<std::int64_t>(GlobalFun::getGoodsCount(ItemShowType::wingsp, *wingSpId_)) : 0;
    setText(nodeAs<engine::ui::Text>("Label_wingsp_count"), std::to_string(owned) + "/" + composeCount_);

    if (engine::Node* stage = node("Wing_panel"); stage != nullptr && !wingData_.effect.empty()) {
        if (engine::Armature::Ptr effect = GlobalFun::createUiEffect(wingData_.effect)) {
            effect->setScale(kEffectScale);
            effect->setPosition(stage->getContentSize().width / 2, stage->getContentSize().height / 2);
            stage->addChild(effect);
        }
    }
    setText(nodeAs<engine::ui::Text>("Label_wing_name"), wingData_.wingsname);
    int panel = 0;
    for (const auto& [key, value] : wingAttributes_) {
        if (++panel > kAttributePanels) {
            break;
        }
        engine::Node* attribute = node("Attr_panel_" + std::to_string(panel));
        if (attribute == nullptr) {
            continue;
        }
        attribute->setVisible(true);
        setText(dynamic_cast<engine::ui::Text*>(attribute->getChildByName("Label_key")),
                GlobalFun::ProtyName(key) + ":");
        setText(dynamic_cast<engine::ui::Text*>(attribute->getChildByName("Label_value")),
                fmt::format("+{}", value));
    }
    setText(nodeAs<engine::ui::Text>("Label_wing_desc"), wingData_.describe);
}

void BaseInfoWingMainUI::refreshGowayList() {
    auto* list = nodeAs<engine::ui::ListView>("ListView_1");
    engine::Node* hint = node("Label_empty_tip");
    if (list == nullptr) {
        return;
    }
    list->removeAllItems();
    const bool empty = gotoData_.empty();
    list->setVisible(!empty);
    if (hint != nullptr) {
        hint->setVisible(empty);
    }
    for (const TransitionManager::GetWayItem& source : gotoData_) {
        if (engine::Node::Ptr row = refreshModel(source)) {
            list->pushBackCustomItem(row);
        }
    }
    list->refreshView();
}

engine::Node::Ptr BaseInfoWingMainUI::refreshModel(const TransitionManager::GetWayItem& source) {
    if (!sourceModel_) {
        return nullptr;
    }
    engine::Node::Ptr row = sourceModel_->clone();
    if (auto* icon = dynamic_cast<engine::ui::ImageView*>(row->getChildByName("Image_icon"))) {
        icon->loadTexture(source.icon);
    }
    setText(dynamic_cast<engine::ui::Text*>(row->getChildByName("Label_title")), source.title);
    setText(dynamic_cast<engine::ui::Text*>(row->getChildByName("Label_desc")), source.desc);
    if (engine::Node* lock = row->getChildByName("Image_lock")) {
        lock->setVisible(!source.isOpen);
    }
    if (auto* go = dynamic_cast<engine::ui::Widget*>(row->getChildByName("Button_go"))) {
        go->setVisible(source.isOpen);
        GlobalFun::BindClickEventWithCtrl(go, [this, args = source.args] {
            GlobalFun::closePopView();
            TransitionManager::jumpToUI(args);
            close();
        });
    }
    return row;
}
