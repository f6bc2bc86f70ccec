/*
 * Shows the strengthen-master levels of one hidden-weapon type as a list and highlights those the
 * given level has reached. init stores the arguments, build binds the layout and detaches the row
 * prototype, and __updateListView then clones that prototype once per master entry. The detaching
 * has to come before the first fill, because a fill starts by emptying the list. The flags in
 * active_ are written in the same loop as the rows, so both keep the same order.
 */
#include "app/ui/boxEquipment/ui/BoxEquip_QhDaShiUI.h"

#include "app/public/config/TextFormat.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/boxEquipment/service/BoxEquip_Service.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <cmath>

HG_REGISTER_WINDOW(BoxEquip_QhDaShiUI);
HG_WINDOW_SAMPLE(BoxEquip_QhDaShiUI,
                 [] { return UIArgs::of(BoxEquip_QhDaShiUI::Args{.defineid = 70001, .level = 11}); });

namespace S = BoxEquip_Service;

namespace {
constexpr engine::Color4B kQhDaShiActive{239, 15, 15, 255};
}  // namespace

void BoxEquip_QhDaShiUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    args_ = readArgs<Args>(uiArgs);
}

void BoxEquip_QhDaShiUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_master"),
        .content = binder.ref<engine::Node>("//Panel_content"),
    };
    // The prototype is kept out of the list, which clearing it would destroy.
    prototype_ = binder.need<engine::Node>("//Panel_item")->shared_from_this();
    prototype_->setVisible(false);
    // prototype_ already holds a shared reference at this point, so the node outlives its removal
    // from the parent and can be cloned later.
    prototype_->removeFromParent();
    binder.onClick("//Panel_content", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    GlobalFun::clickContinueAni(binder.need<engine::Node>("//Text_continue"));
    GlobalFun::AttachMsgBoxAni(widgets_->content);
    __updateListView();
}

void BoxEquip_QhDaShiUI::__updateListView() {
    // Rows and flags are cleared before the type check, so an unknown type leaves both empty
    // instead of keeping an earlier fill.
    widgets_->list->removeAllItems();
    active_.clear();
    if (S::getBoxEquipQualityByDefineid(args_.defineid) == 0) {
        engine::log::error("BoxEquip_QhDaShiUI: no hidden weapon type {}", args_.defineid);
        return;
    }
    for (const S::MasterEntry& entry : S::getBoxEquipMasterInfos(args_.defineid)) {
        auto item = engine::ui::cloneAs<engine::Node>(*prototype_);
        if (!item) {
            // A failed clone is skipped before its flag is pushed, which keeps active_ in step
            // with the rows in the list.
            continue;
        }
        item->setVisible(true);
        WidgetBinder part = binderFor(*item, "master " + std::to_string(entry.masterLevel));
        // Reaching the exact level counts: with level 11, an entry asking for 11 is active and one
        // asking for 12 is not.
        const bool active = entry.activeAtLevel <= args_.level;
        active_.push_back(active);
        part.need<engine::ui::Text>("//Text_title")
            ->setString("强化大师" + std::to_string(entry.masterLevel) + "级");
        std::vector<engine::ui::Text*> coloured;
        // The row has four attribute lines. An entry with two attributes fills Text_attr1 and
        // Text_attr2 and hides the other two; a fifth attribute would not be shown.
        for (std::size_t i = 0; i < 4; ++i) {
            auto* line = part.need<engine::ui::Text>("//Text_attr" + std::to_string(i + 1));
            line->setVisible(i < entry.attr.size());
            if (i < entry.attr.size()) {
                line->setString(entry.attr[i].proName + "+" +
                                std::to_string(engine::floorWhole(entry.attr[i].value)));
                coloured.push_back(line);
            }
        }
        auto* bonus = part.need<engine::ui::Text>("//Text_bonus");
        // The bonus is held as a fraction, so 0.05 is written as +5.0%.
        bonus->setString(gamedata::formatText("+%.1f%%", {entry.plusAttr.value * 100}));
        auto* bonusName = part.need<engine::ui::Text>("//Text_bonusName");
        auto* need = part.need<engine::ui::Text>("//Text_level");
        // The comparison above uses the stored level, while the player reads the converted one;
        // the two scales must not be mixed.
        need->setString(std::to_string(S::boxEquipLevelToShowLevel(entry.activeAtLevel)));
        part.need<engine::Node>("//Image_active")->setVisible(active);
        part.need<engine::Node>("//Image_inactive")->setVisible(!active);
        // Only the lines in use were collected, and the colour is applied to reached entries
        // alone; the others keep the prototype's colours.
        if (active) {
            coloured.insert(coloured.end(), {bonus, bonusName, need});
            for (engine::ui::Text* text : coloured) {
                text->setTextColor(kQhDaShiActive);
            }
        }
        widgets_->list->pushBackCustomItem(item);
    }
}
