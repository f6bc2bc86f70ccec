#include "app/ui/enccenter/EncCenterGiftLayer.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

#include <algorithm>

HG_REGISTER_WINDOW(EncCenterGiftLayer);

namespace {

engine::Node* widget(const std::map<std::string, engine::Node*>& widgets, const std::string& name) {
    const auto found = widgets.find(name);
    return found == widgets.end() ? nullptr : found->second;
}

}  // namespace

void EncCenterGiftLayer::init(const UIArgs& args) {
    entries_.clear();
    if (!args.has(0)) {
        return;
    }
    if (const auto* rewards = std::any_cast<std::vector<RewardEntry>>(&args.raw(0))) {
        for (const RewardEntry& reward : *rewards) {
            entries_.push_back({reward.type, reward.defineid, reward.count});
        }
        return;
    }
    entries_ = args.get<std::vector<EncCenterGiftEntry>>(0);
}

void EncCenterGiftLayer::build() {
    root_ = GlobalFun::loadUI(kLayout, [this](engine::Node& node) {
        if (!node.getName().empty()) {
            widgets_.emplace(node.getName(), &node);
        }
    });
    if (!root_) {
        return;
    }
    addCCNode(root_);
    list_ = dynamic_cast<engine::ui::ListView*>(widget(widgets_, "ListView_3"));
    popPanel_ = widget(widgets_, "Panel_98");
    if (engine::Node* rowTemplate = widget(widgets_, "mode_item_group")) {
        rowTemplate_ = rowTemplate->sharedPtr();
        rowTemplate->setVisible(false);
    }
    if (auto* panel = dynamic_cast<engine::ui::Widget*>(widget(widgets_, "Panel_Root"))) {
        panel->setTouchEnabled(true);
        UIExtends::onClicked(panel,
                             [this](engine::ui::Widget*) { GlobalFun::closeMsgBoxAni(this, popPanel_); });
    }
}

void EncCenterGiftLayer::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (list_ != nullptr && rowTemplate_) {
        list_->removeAllItems();
        const std::size_t rows = rowsFor(entries_.size());
        for (std::size_t row = 0; row < rows; ++row) {
            engine::Node::Ptr item = rowTemplate_->clone();
            item->setVisible(true);
            for (std::size_t slot = 1; slot <= kPerRow; ++slot) {
                engine::Node* cell = engine::ui::findByName(item.get(), "//item_" + std::to_string(slot));
                if (cell == nullptr) {
                    continue;
                }
                const std::size_t index = row * kPerRow + slot - 1;
                cell->setVisible(index < entries_.size());
                if (index < entries_.size()) {
                    fillSlot(*cell, entries_[index]);
                }
            }
            list_->pushBackCustomItem(item);
        }
    }
    GlobalFun::AttachMsgBoxAni(popPanel_);
    GlobalFun::BlinkAni(widget(widgets_, "ProjectNode_1"), 1);
}

void EncCenterGiftLayer::fillSlot(engine::Node& slot, const EncCenterGiftEntry& entry) const {
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(entry.typeId, entry.defineid);
    const int colour = static_cast<int>(info.color);
    if (auto* plate = GlobalFun::findUIObject<engine::ui::ImageView>(&slot, "//Image_di_color")) {
        plate->loadTexture(std::string(GlobaVar::icon_equip_bg[static_cast<std::size_t>(
            std::clamp(colour, 1, GlobaVar::kQualityCount) - 1)]));
    }
    if (auto* icon = GlobalFun::findUIObject<engine::ui::ImageView>(&slot, "//Image_icon")) {
        UIExtends::setImage(icon, info.icon);
        icon->setTouchEnabled(false);
    }
    if (auto* frame = GlobalFun::findUIObject<engine::ui::ImageView>(&slot, "//Image_kuang")) {
        frame->loadTexture(std::string(config::dirRes::common) + std::string(GlobaVar::qualityFrame(colour)));
    }
    if (auto* count = GlobalFun::findUIObject<engine::ui::Text>(&slot, "//Text_num")) {
        count->setString(std::to_string(entry.count));
    }
    if (auto* name = GlobalFun::findUIObject<engine::ui::Text>(&slot, "//Text_name")) {
        const Color3B nameColour = GlobaVar::qualityColor(colour);
        name->setString(info.name);
        name->setTextColor({nameColour.r, nameColour.g, nameColour.b, 255});
    }
}
