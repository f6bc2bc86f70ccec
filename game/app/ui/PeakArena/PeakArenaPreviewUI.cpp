/*
 * Builds two popups: a list of rewards generated from a config table, and a schedule whose content
 * comes entirely from its layout. The award list uses its layout's first entry as the model for
 * the panels, one per table row, and that panel's reward cell as the model for all cells. In both
 * windows build stores the panel, onShow plays the opening animation on it, and a touch on the
 * root plays the closing one.
 */
#include "app/ui/PeakArena/PeakArenaPreviewUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/PeakArena/PeakArenaView.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(PeakArenaAwardPreviewUI);
HG_REGISTER_WINDOW(PeakArenaSchedulePreviewUI);

// Rank 0 has its own case because it is the reward for taking part; otherwise it would read as a
// placing. A rank of 8 falls to the default and gives "8强奖励".
std::string PeakArenaAwardPreviewUI::titleOf(std::int64_t rank) {
    switch (rank) {
        case 1:
            return "冠军奖励";
        case 2:
            return "亚军奖励";
        case 3:
            return "季军奖励";
        case 4:
            return "第四名奖励";
        case 0:
            return "参与奖励";
        default:
            return std::to_string(rank) + "强奖励";
    }
}

void PeakArenaAwardPreviewUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_panel"),
    };
    binder.onClick("//Panel_Root", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); });
    GlobalFun::clickContinueAni(binder.need<engine::Node>("//Text_continue"));
    auto* list = binder.need<engine::ui::ListView>("//ListView_award");
    // The first entry has to be taken as the model before the list is emptied. The sample entries
    // then go, so that only table rows are shown.
    if (list->getItemCount() > 0) {
        list->setItemModel(list->getItems().front());
        list->removeAllItems();
    }
    engine::Node* itemModel = nullptr;
    // Cloned once from the first panel and kept for the whole loop, so all panels share one cell
    // design.
    engine::Node::Ptr itemTemplate;
    for (const peakarenadata::TopArenaEncRow* row :
         gamedata::loader().table<peakarenadata::TopArenaEncRow>().sequence()) {
        // Without a model no panel can be added, so the loop ends and both result lists stay
        // empty.
        if (!list->getItemModel()) {
            break;
        }
        list->pushBackDefaultItem();
        engine::Node* panel = list->getItem(list->getItemCount() - 1);
        WidgetBinder parts(*this, *panel, std::string(kLayout) + " award panel");
        // titles_ and itemCounts_ each gain one entry per panel, so the same index means the same
        // panel in both.
        titles_.push_back(titleOf(row->rank));
        parts.need<engine::ui::Text>("//Text_title")->setString(titles_.back());
        itemModel = parts.need<engine::Node>("//Panel_item");
        if (!itemTemplate) {
            itemTemplate = itemModel->clone();
        }
        // The parent is read before the cell is detached, since a detached node has none. The
        // sample cell is removed so that only the clones made below remain, and itemModel is not
        // used after this.
        engine::Node* holder = itemModel->getParent();
        itemModel->removeFromParent();
        std::size_t count = 0;
        for (const gamedata::RewardEntry& reward : row->Reward) {
            const engine::Node::Ptr item = itemTemplate->clone();
            // Cells stand in one row, 110 apart from x 10: the third reward, with count 2, is
            // placed at 230.
            item->setPosition({static_cast<float>(count) * 110.0f + 10.0f, 10.0f});
            if (holder != nullptr) {
                holder->addChild(item);
            }
            WidgetBinder cell(*this, *item, std::string(kLayout) + " award item");
            // The id used for display can differ from the reward's own. Icon, name and colour are
            // looked up by the converted id, while the fragment mark takes the original id and
            // type.
            const std::int64_t shownId =
                GlobalFun::rewardType2ItemShowType(reward.DefineID, reward.RewardType).first;
            const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(reward.RewardType, shownId);
            const int quality = PeakArenaView::qualityOf(info.color);
            auto* icon = cell.need<engine::ui::ImageView>("//Image_icon");
            icon->loadTexture(info.icon);
            // Quality starts at 1, the background array at 0; getQuilityBorder takes the quality
            // as it is.
            cell.need<engine::ui::ImageView>("//Image_bg")
                ->loadTexture(std::string(GlobaVar::icon_equip_bg[static_cast<std::size_t>(quality - 1)]));
            cell.need<engine::ui::ImageView>("//Image_border")
                ->loadTexture(GlobalFun::getQuilityBorder(quality));
            GlobalFun::showFragment(icon, reward.DefineID, reward.RewardType);
            PeakArenaView::drawName(cell.need<engine::ui::Text>("//Text_count"),
                                    "x" + std::to_string(reward.Count), quality);
            PeakArenaView::drawName(cell.need<engine::ui::Text>("//Text_name"), info.name, quality);
            // Copied into the click handler by value, as it runs long after this loop has ended.
            const std::int64_t defineId = reward.DefineID;
            const std::int64_t rewardType = reward.RewardType;
            icon->setTouchEnabled(true);
            UIExtends::onClicked(icon, [defineId, rewardType](engine::ui::Widget*) {
                const auto [id, kind] = GlobalFun::rewardType2ItemShowType(defineId, rewardType);
                // A reward type with no matching kind of item has no details to open, so the click
                // does nothing.
                if (kind) {
                    GlobalFun::showInfo(id, *kind);
                }
            });
            ++count;
        }
        itemCounts_.push_back(count);
    }
}

// The animation needs the panel that build stored in widgets_.
void PeakArenaAwardPreviewUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

// Reads no table; only the closing touch and the hint to continue are wired up.
void PeakArenaSchedulePreviewUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_panel"),
    };
    binder.onClick("//Panel_Root", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); });
    GlobalFun::clickContinueAni(binder.need<engine::Node>("//Text_continue"));
}

// Opens with the same animation, on the same panel, as the award preview.
void PeakArenaSchedulePreviewUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}
