/*
 * Lists the heroes of one recruitment pool for one of four camps. Building the window wires the
 * camp boxes, takes the row template out of the layout and draws a default pool; the preview event
 * later switches the pool and returns to the first camp. Every change goes through showCamp, which
 * rebuilds the visible list and the matching id rows together from the current pool type.
 */
#include "app/ui/shopscore/RecruitPreviewUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>

HG_REGISTER_WINDOW(RecruitPreviewUI);

void RecruitPreviewUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    DialogParts::onClick(binder, "//Button_close", [this] { close(); });
    widgets_ = Widgets{
        .boxes = refsOf<engine::ui::CheckBox, 4>([&](std::size_t i) -> auto& {
            return binder.ref<engine::ui::CheckBox>("//CheckBox_camp" + std::to_string(i + 1));
        }),
        .list = binder.ref<engine::ui::ListView>("//ListView_heroes"),
    };
    engine::Node* model = binder.need<engine::Node>("//Panel_row");
    // The shared pointer is taken before the node leaves its parent; without it the removal could
    // destroy the template that showCamp clones for each row.
    rowTemplate_ = model->sharedPtr();
    model->removeFromParent(false);
    for (std::size_t i = 0; i < widgets_->boxes.size(); ++i) {
        const int camp = static_cast<int>(i + 1);
        widgets_->boxes[i]->addEventListener(
            [this, camp](engine::ui::CheckBox* box, engine::ui::CheckBoxEventType type) {
                // Tapping the camp already shown would untick its box; the tick is put back and
                // the list is not rebuilt.
                if (type == engine::ui::CheckBoxEventType::Unselected) {
                    // Exactly one camp stays selected.
                    box->setSelected(true);
                    return;
                }
                showCamp(camp);
            });
    }
    // The default pool is set before the showCamp call at the end of build, which reads it. The
    // window therefore has content even before a preview event names another pool.
    poolType_ = PoolType::LiangPin;
    registEvent(EventHandler([this](const evt::SHOP_REVRUITPREVIEW& preview) {
                    poolType_ = static_cast<int>(preview.pooltype);
                    showCamp(1);
                }),
                this);
    showCamp(1);
}

void RecruitPreviewUI::showCamp(int camp) {
    camp_ = camp;
    for (std::size_t i = 0; i < widgets_->boxes.size(); ++i) {
        widgets_->boxes[i]->setSelected(static_cast<int>(i + 1) == camp);
    }
    // The old rows go before the pool is looked up, so a pool without a config row leaves an empty
    // list instead of the previous heroes.
    widgets_->list->removeAllItems();
    rows_.clear();
    const RecruitPreviewRow* row = gamedata::loader().row<RecruitPreviewRow>(poolType_);
    if (row == nullptr) {
        return;
    }
    const std::vector<std::int64_t>* lists[] = {&row->camp1, &row->camp2, &row->camp3, &row->camp4};
    // The clamp keeps the index within the four lists: camp 0 reads the first, camp 9 the fourth.
    const std::vector<std::int64_t>& heroes = *lists[std::clamp(camp, 1, 4) - 1];
    // Each pass fills one row of four. Ten heroes give passes at 0, 4 and 8, and the last row has
    // two filled slots and two hidden ones.
    for (std::size_t first = 0; first < heroes.size(); first += 4) {
        const engine::Node::Ptr node = rowTemplate_->clone();
        node->setVisible(true);
        WidgetBinder binder = binderFor(*node, std::string(kLayout) + " row");
        std::vector<std::int64_t> ids;
        for (std::size_t slot = 0; slot < 4; ++slot) {
            const std::string index = std::to_string(slot + 1);
            auto* frame = binder.need<engine::ui::ImageView>("//Image_frame" + index);
            auto* name = binder.need<engine::ui::Text>("//Label_name" + index);
            // Frame and name start hidden and are shown again only for a slot that has a hero, so
            // the spare slots of the last row stay blank.
            frame->setVisible(false);
            name->setVisible(false);
            if (first + slot >= heroes.size()) {
                continue;
            }
            const std::int64_t hero = heroes[first + slot];
            ids.push_back(hero);
            const GlobalFun::ShowInfo info = GlobalFun::getPartnerIconName(hero);
            frame->setVisible(true);
            name->setVisible(true);
            frame->loadTexture(GlobalFun::getQuilityBorder(info.color));
            // The icon is searched for below its own frame, because its name carries no slot
            // number, unlike the frame and the label.
            auto* icon =
                binderFor(*frame, std::string(kLayout) + " icon").need<engine::ui::ImageView>("//Image_icon");
            icon->loadTexture(info.icon);
            name->setString(info.name);
            // Colours count from 1 while the table counts from 0: colour 3 uses entry 2. Values
            // outside the range take the first or the last entry.
            const std::size_t quality = static_cast<std::size_t>(
                std::clamp<std::int64_t>(info.color, 1, GlobaVar::kQualityCount) - 1);
            const Color3B colour = GlobaVar::COLOR_ARRAY[quality];
            name->setTextColor({colour.r, colour.g, colour.b, 255});
            icon->setTouchEnabled(true);
            // The hero id is captured by value, since the tap comes long after this loop has
            // ended.
            icon->addClickEventListener(
                [hero](engine::ui::Widget*) { GlobalFun::showInfo(hero, ItemShowType::partner); });
        }
        rows_.push_back(ids);
        widgets_->list->pushBackCustomItem(node);
    }
    // The new rows are laid out before the list jumps, so that the top position fits the new
    // content.
    widgets_->list->refreshView();
    widgets_->list->jumpToTop();
}
