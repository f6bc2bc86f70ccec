/*
 * Lists the item costs of a hero's next awakening levels, one cloned row per level. The hero
 * arrives through an event and is kept, so each later event rebuilds the list from the latest one
 * held. Tapping an item shows its drop window and then raises a second event for it.
 */
#include "app/ui/wujiangchengzhang/AwakePreview.h"

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/config/HeroGrowthTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/dropinfo/DropInfoJueXingUI.h"
#include "app/ui/common/dropinfo/DropinfoEvents.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/wujiangchengzhang/WJAwakeUI.h"

HG_REGISTER_WINDOW(AwakePreview);

void AwakePreview::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_rows"),
        .panel = binder.ref<engine::Node>("//Image_panel"),
    };
    // The clone is taken before the list is emptied, so later rows do not depend on the model
    // still being in the layout.
    engine::Node* model = binder.need<engine::Node>("//Panel_row");
    rowTemplate_ = model->clone();
    widgets_->list->removeAllItems();
    binder.onClick("//Button_close",
                   [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel, [this] { close(); }); });
    registMember<&AwakePreview::onHero>();
}

void AwakePreview::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    widgets_->list->jumpToTop();
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void AwakePreview::onHero(const evt::OPEN_WJJX_DATA& data) {
    if (data.hero && *data.hero) {
        hero_ = *data.hero;
    }
    fill();
}

void AwakePreview::fill() {
    widgets_->list->removeAllItems();
    if (!hero_ || hero_->row == nullptr) {
        return;
    }
    const bool mainHero = itemloader::IsMainPartner(hero_->data.defineid);
    // A hero at awakening level 10 gets rows 11 to 17; close to the cap the loop condition gives
    // fewer rows, and at the cap none.
    const std::int64_t from = static_cast<std::int64_t>(hero_->data.jxlevel) + 1;
    for (std::int64_t level = from; level < from + kLevels && level <= WJAwakeUI::maxJXLevel; ++level) {
        // The cost of reaching a level is looked up under the level before it. A missing cost, or
        // one that names another level, ends the list there.
        const auto cost = gamedata::awakeningCost(hero_->row->juexingid, level - 1, mainHero);
        if (!cost || cost->level != level) {
            break;
        }
        const engine::Node::Ptr row = rowTemplate_->clone();
        WidgetBinder binder = binderFor(*row, std::string(kLayout) + " row");
        const gamedata::StarLevel at = gamedata::awakeningDisplay(level);
        binder.need<engine::ui::Text>("//Text_level")
            ->setString(GlobalFun::getConsStr(110358, at.stars, at.level));
        for (std::size_t slot = 0; slot < cost->slotItems.size(); ++slot) {
            const std::int64_t item = cost->slotItems[slot];
            // Slots count from 0 but the widgets from 1, so slot 0 fills "//Image_item1".
            const std::string name = "//Image_item" + std::to_string(slot + 1);
            auto* icon = binder.onClick<engine::ui::ImageView>(name, [this, item] {
                showUI(eUI::UI_DropInfoJueXing, DropInfoJueXingUI::Args{.defineid = item, .pageType = 3});
                EventManager::sendEvent(evt::JUEXING_HECHENG_ENTERTYPE{2});
            });
            icon->loadTexture(GlobalFun::getRewardUiInfo(RewardType::commodity, item).icon);
            binder.need<engine::ui::Text>(name + "/Text_count")
                ->setString(GlobalFun::getConsStr(
                    110357, InventoryData::get().GetItemCount(ItemShowType::jxcom, item)));
        }
        widgets_->list->pushBackCustomItem(row);
    }
}
