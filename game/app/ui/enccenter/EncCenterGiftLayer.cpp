/*
 * Shows the rewards it was opened with as a scrolling grid of cloned rows. The entries are copied
 * out of the window's arguments first, the layout then yields the list and a hidden row to copy,
 * and showing the window joins the two, so both must be ready by then. The cells are filled for
 * display only: the popup sends no request and reads nothing from the reward pool, and its one
 * action is to close.
 */
#include "app/ui/enccenter/EncCenterGiftLayer.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>

HG_REGISTER_WINDOW(EncCenterGiftLayer);

EncCenterGiftLayer::Args EncCenterGiftLayer::rewardsOf(const std::vector<RewardEntry>& rewards) {
    Args args;
    for (const RewardEntry& reward : rewards) {
        args.entries.push_back({reward.type, reward.defineid, reward.count});
    }
    return args;
}

void EncCenterGiftLayer::init(const UIArgs& args) {
    entries_ = readArgs<Args>(args).entries;
}

void EncCenterGiftLayer::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_3"),
        .popPanel = binder.ref<engine::Node>("//Panel_98"),
        .hint = binder.ref<engine::Node>("//ProjectNode_1"),
    };
    engine::Node* rowTemplate = binder.need<engine::Node>("//mode_item_group");
    // The window holds its own reference to the row, which onShow clones for each line of the
    // grid. The template itself is hidden, so a clone has to be made visible before it shows.
    rowTemplate_ = rowTemplate->sharedPtr();
    rowTemplate->setVisible(false);
    auto* panel = binder.need<engine::ui::Widget>("//Panel_Root");
    panel->setTouchEnabled(true);
    UIExtends::onClicked(
        panel, [this](engine::ui::Widget*) { GlobalFun::closeMsgBoxAni(this, widgets_->popPanel); });
}

void EncCenterGiftLayer::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    engine::ui::ListView* list = widgets_->list;
    list->removeAllItems();
    // Five rewards give (5 + 3) / 4 = 2 rows; an empty list gives 0 and the grid stays empty.
    const std::size_t rows = rowsFor(entries_.size());
    for (std::size_t row = 0; row < rows; ++row) {
        engine::Node::Ptr item = rowTemplate_->clone();
        item->setVisible(true);
        WidgetBinder binder = binderFor(*item, std::string(kLayout) + " row");
        // The layout numbers its slots from 1 while the entries count from 0: row 1, slot 2 is
        // entry 1 * 4 + 2 - 1 = 5, the sixth reward.
        for (std::size_t slot = 1; slot <= kPerRow; ++slot) {
            const std::string name = "//item_" + std::to_string(slot);
            auto* node = binder.need<engine::Node>(name);
            // Each cell gets its own binder because the widget names inside repeat from cell to
            // cell. The substr drops the leading slashes from the label.
            WidgetBinder cell = binderFor(*node, std::string(kLayout) + " " + name.substr(2));
            const std::size_t index = row * kPerRow + slot - 1;
            // Left-over cells of the last row are hidden and not filled: with five rewards, row 1
            // shows slot 1 (entry 4) and hides slots 2 to 4. The same test keeps the index inside
            // entries_.
            node->setVisible(index < entries_.size());
            if (index < entries_.size()) {
                fillSlot(Slot{.plate = cell.ref<engine::ui::ImageView>("//Image_di_color"),
                              .icon = cell.ref<engine::ui::ImageView>("//Image_icon"),
                              .frame = cell.ref<engine::ui::ImageView>("//Image_kuang"),
                              .count = cell.ref<engine::ui::Text>("//Text_num"),
                              .name = cell.ref<engine::ui::Text>("//Text_name")},
                         entries_[index]);
            }
        }
        list->pushBackCustomItem(item);
    }
    GlobalFun::AttachMsgBoxAni(widgets_->popPanel);
    GlobalFun::BlinkAni(widgets_->hint, 1);
}

void EncCenterGiftLayer::fillSlot(const Slot& slot, const EncCenterGiftEntry& entry) const {
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(entry.typeId, entry.defineid);
    const int colour = static_cast<int>(info.color);
    // Qualities start at 1 and the plate table at 0. The clamp keeps the index inside the table,
    // so a colour of 0 takes the first plate.
    slot.plate->loadTexture(std::string(GlobaVar::icon_equip_bg[static_cast<std::size_t>(
        std::clamp(colour, 1, GlobaVar::kQualityCount) - 1)]));
    UIExtends::setImage(slot.icon, info.icon);
    slot.icon->setTouchEnabled(false);
    slot.frame->loadTexture(std::string(config::dirRes::common) +
                            std::string(GlobaVar::qualityFrame(colour)));
    slot.count->setString(std::to_string(entry.count));
    const Color3B nameColour = GlobaVar::qualityColor(colour);
    slot.name->setString(info.name);
    slot.name->setTextColor({nameColour.r, nameColour.g, nameColour.b, 255});
}
