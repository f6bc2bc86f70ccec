#include "app/ui/hunqi/HQMainUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/hunqi/HQBaseInfo.h"
#include "app/ui/hunqi/HQChooseUI.h"
#include "app/ui/hunqi/HQDataPool.h"

#include "engine/base/Log.h"

HG_REGISTER_WINDOW(HQMainUI);
HG_WINDOW_SAMPLE(HQMainUI, [] { return UIArgs::of(LineupOpen::Position{1}); });

namespace {

std::string hqKindBadge(const std::string& kind) {
    if (kind == "hqz") {
        return "hunqi/ui_hunqi_zhan.png";
    }
    if (kind == "hqy") {
        return "hunqi/ui_hunqi_yu.png";
    }
    return kind == "hql" ? "hunqi/ui_hunqi_ling.png" : "";
}

}  // namespace

void HQMainUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    position_ = readArgs<Args>(uiArgs).position;
    registEvent([this](const evt::EQUIP_OPERATOR_SUCCESS&) { redraw(); });
}

void HQMainUI::build() {
    if (position_ < 1 || position_ > 6) {
        engine::log::error("HQMainUI: {} is no battle position", position_);
        close();
        return;
    }
    WidgetBinder binder = bindLayout(kLayout);
    topBar_ = binder.need<engine::Node>("//ProjectNode_1");
    for (int slot = 1; slot <= HQDataPool::kSlots; ++slot) {
        auto* panel = binder.need<engine::ui::Widget>("//Panel_slot" + std::to_string(slot));
        WidgetBinder part = binderFor(*panel, "slot " + std::to_string(slot));
        SlotWidgets& widgets = w_[static_cast<std::size_t>(slot - 1)];
        widgets.icon = part.need<engine::ui::ImageView>("//Image_icon");
        widgets.frame = part.need<engine::ui::ImageView>("//Image_frame");
        widgets.kind = part.need<engine::ui::ImageView>("//Image_kind");
        widgets.levelBg = part.need<engine::Node>("//Image_levelBg");
        widgets.level = part.need<engine::ui::Text>("//Text_level");
        widgets.add = part.need<engine::Node>("//Image_add");
        UIExtends::onClicked(panel, [this, slot](engine::ui::Widget*) { touchSlot(slot); });
    }
    baseList_ = binder.need<engine::ui::ListView>("//ListView_base");
    setList_ = binder.need<engine::ui::ListView>("//ListView_set");
    engine::Node* model = binder.need<engine::Node>("//Panel_line");
    lineModel_ = model->clone();
    lineModel_->setVisible(true);
    model->setVisible(false);
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelpEntry); });
    binder.onClick("//Button_decompose", [] { GlobalFun::openRecoverUI(kRecyclePage); });
    binder.onClick("//Button_back", [this] { close(); });
}

void HQMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (topBar_ == nullptr) {
        return;
    }
    TopBarUI::entrance(topBar_, this, 1, false);
    redraw();
}

void HQMainUI::redraw() {
    if (baseList_ == nullptr) {
        return;
    }
    slots_ = HQDataPool::getSoulToolDataPos(position_);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        SlotWidgets& widgets = w_[i];
        const bag::SoulToolPtr tool =
            slots_[i].empty() ? nullptr : InventoryData::get().GetSoulToolWithUUID(slots_[i]);
        const bool filled = tool && tool->row != nullptr;
        for (engine::Node* node :
             {static_cast<engine::Node*>(widgets.icon), static_cast<engine::Node*>(widgets.frame),
              static_cast<engine::Node*>(widgets.kind), widgets.levelBg,
              static_cast<engine::Node*>(widgets.level)}) {
            node->setVisible(filled);
        }
        widgets.add->setVisible(!filled);
        if (!filled) {
            continue;
        }
        UIExtends::setImage(widgets.icon, GlobalFun::getHunqiIcon(tool->row->icon), false);
        UIExtends::setImage(widgets.frame, GlobalFun::getQuilityBorder(tool->row->quality_color), false);
        UIExtends::setImage(widgets.kind, hqKindBadge(tool->row->pos), false);
        widgets.level->setString(std::to_string(tool->data.qhlevel));
    }
    fillList(baseList_, baseRows_, HQDataPool::getSoulToolBaseAtti(position_));
    fillList(setList_, setRows_, HQDataPool::getSoulToolTaoZhuangAtti(position_));
}

void HQMainUI::fillList(engine::ui::ListView* list, std::vector<std::string>& rows,
                        const gamedata::AttrMap& values) {
    list->removeAllItems();
    rows.clear();
    for (const HQDataPool::AttrRow& row : HQDataPool::getSoulToolAttrShow(values)) {
        rows.push_back(row.key + ":" + row.value);
    }
    for (std::size_t i = 0; i < rows.size(); i += 2) {
        engine::Node::Ptr line = lineModel_->clone();
        WidgetBinder part = binderFor(*line, "attribute line");
        part.need<engine::ui::Text>("//Text_left")->setString(rows[i]);
        auto* right = part.need<engine::ui::Text>("//Text_right");
        right->setVisible(i + 1 < rows.size());
        if (i + 1 < rows.size()) {
            right->setString(rows[i + 1]);
        }
        list->pushBackCustomItem(line);
    }
}

std::size_t HQMainUI::baseLines() const {
    return baseList_ == nullptr ? 0 : baseList_->getItems().size();
}

std::size_t HQMainUI::setLines() const {
    return setList_ == nullptr ? 0 : setList_->getItems().size();
}

void HQMainUI::touchSlot(int slot) {
    if (slot < 1 || slot > HQDataPool::kSlots) {
        return;
    }
    const std::string& uuid = slots_[static_cast<std::size_t>(slot - 1)];
    if (!uuid.empty()) {
        showUI(eUI::UI_HQBaseInfo, HQBaseInfo::Args{uuid, HQDataPool::slotKindName(slot),
                                                    HQDataPool::kindOfSlot(slot), position_});
        return;
    }
    showUI(eUI::UI_HQChooseUI, HQChooseUI::Args{.mode = HQChooseUI::kWearMode,
                                                .posType = HQDataPool::kindOfSlot(slot),
                                                .partnerpos = position_,
                                                .chooselist = {},
                                                .formationPos = HQDataPool::slotKindName(slot)});
}
