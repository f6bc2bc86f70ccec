#include "app/ui/common/HelpUI.h"

#include "app/ui/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(HelpUI);

namespace {

constexpr float kTitleTopGap = 10;
constexpr float kDescX = 40;
constexpr float kDescTopGap = 39;

}  // namespace

void HelpUI::init(const UIArgs& args) {
    entries_ = args.getOr<std::vector<HelpSection>>(0, {});
}

void HelpUI::build() {
    root_ = GlobalFun::loadUI(kLayout);
    if (!root_) {
        return;
    }
    addCCNode(root_);
    content_ = GlobalFun::findUIObject<engine::Node>(root_.get(), "//Panel_Content");
    list_ = GlobalFun::findUIObject<engine::ui::ListView>(root_.get(), "//ListView_1");
    hint_ = GlobalFun::findUIObject<engine::Node>(root_.get(), "//Image_click_continue");
    if (auto* rowTemplate = GlobalFun::findUIObject<engine::Node>(root_.get(), "//Panel_item")) {
        rowTemplate->setVisible(false);
        templateHeight_ = rowTemplate->getContentSize().height;
        if (const auto* desc = GlobalFun::findUIObject<engine::ui::Text>(rowTemplate, "//Label_panjun")) {
            templateDescHeight_ = desc->getContentSize().height;
        }
        if (list_ != nullptr) {
            list_->setItemModel(rowTemplate->sharedPtr());
        }
    }
    if (list_ != nullptr) {
        GlobalFun::ListViewFitNum(list_, entries_.size());
    }
    if (auto* panel = GlobalFun::findUIObject<engine::ui::Widget>(root_.get(), "//Panel_Root")) {
        panel->setTouchEnabled(true);
        UIExtends::onClicked(panel,
                             [this](engine::ui::Widget*) { GlobalFun::closeMsgBoxAni(this, content_); });
    }
}

void HelpUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (list_ == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (engine::Node* row = list_->getItem(i)) {
            fillRow(*row, entries_[i]);
        }
    }
    list_->refreshView();
    GlobalFun::clickContinueAni(hint_);
    GlobalFun::AttachMsgBoxAni(content_);
}

void HelpUI::fillRow(engine::Node& row, const HelpSection& entry) const {
    auto* title = GlobalFun::findUIObject<engine::ui::Text>(&row, "//Label_panjunTitle");
    auto* desc = GlobalFun::findUIObject<engine::ui::Text>(&row, "//Label_panjun");
    if (title == nullptr || desc == nullptr) {
        engine::log::error("HelpUI: a help row lacks its title or description label");
        return;
    }
    title->setString(entry.title);
    GlobalFun::FitLabelHeight(desc, entry.desc, desc->getContentSize().width);
    const float height = templateHeight_ - templateDescHeight_ + desc->getContentSize().height;
    row.setContentSize({row.getContentSize().width, height});
    if (engine::Node* titleHolder = title->getParent()) {
        titleHolder->setPositionY(height - kTitleTopGap);
    }
    desc->setPosition(kDescX, height - kDescTopGap);
    row.setVisible(true);
}
