/*
 * Draws the pool's records as rows and turns taps into claim requests. A tap changes no data: the
 * reply goes to the pool, the pool sends an event, and the handler here shows the rewards. After a
 * single claim the window itself takes the record out of the pool and redraws, or closes when none
 * is left; after a claim of everything it hands the rewards to the grid popup and closes. The rows
 * are rebuilt from the pool and never edited in place, so positions on screen and in the list
 * agree.
 */
#include "app/ui/enccenter/EncCenterUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/EncCenterPacket.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/enccenter/EncCenterData.h"
#include "app/ui/enccenter/EncCenterEvents.h"
#include "app/ui/enccenter/EncCenterGiftLayer.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(EncCenterUI);

namespace {
constexpr double kCountThreshold = 100000;
}  // namespace

void EncCenterUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Image_bg"),
        .list = binder.ref<engine::ui::ListView>("//ListView_record"),
        .claimAll = binder.onClickRef<engine::ui::Widget>("//Button_getAll", [this] { claimAll(); }),
    };
    auto* row = binder.need<engine::Node>("//Panel_row");
    auto* item = binder.need<engine::Node>("//Panel_item");
    // Both templates are cloned before the layout's row is taken out of the window. The clones
    // belong to the window, and reload and fillRow copy them again for each record and each
    // reward.
    itemTemplate_ = item->clone();
    rowTemplate_ = row->clone();
    row->removeFromParent();
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    registMember<&EncCenterUI::showReward>();
    registEvent(EVT::ENCCENTER_SHOWALL_REWARD, EventHandler([this](const EventArgs&) { showAllRewards(); }),
                this);
    // The list is drawn here from what the pool already holds, so the pool must be filled before
    // the window is built; onShow only adds the opening animation.
    reload();
}

void EncCenterUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

// Rebuilds the whole list. After a removal the later records move up one place, and drawing from
// scratch saves shifting rows to match.
void EncCenterUI::reload() {
    widgets_->list->removeAllItems();
    const EncCenterData::List& data = EncCenterData::getData();
    for (std::size_t k = 0; k < data.size(); ++k) {
        engine::Node::Ptr row = rowTemplate_->clone();
        row->setVisible(true);
        widgets_->list->pushBackCustomItem(row);
        fillRow(*row, k);
    }
    widgets_->list->refreshView();
}

void EncCenterUI::fillRow(engine::Node& row, std::size_t position) {
    const pkt::EncCenterOneItem& record = EncCenterData::getData()[position];
    WidgetBinder binder = binderFor(row, std::string(kLayout) + " row");
    binder.need<engine::ui::Text>("//Text_name")->setString(record.name);
    binder.need<engine::ui::Text>("//Text_time")->setString(GlobalFun::getTimeStr(record.time));
    binder.need<engine::ui::Text>("//Text_desc")->setString(record.desc);
    // The button keeps a copy of the id, not the record or its position: the record's reference
    // may dangle once the list changes, and a position would then point at another record.
    const std::string guid = record.guid;
    binder.onClick("//Button_get", [guid] { SendCS_EncCenterGetEnc(guid); });
    auto* rewards = binder.need<engine::ui::ListView>("//ListView_reward");
    rewards->removeAllItems();
    for (const pkt::OneReward& reward : record.reward) {
        engine::Node::Ptr item = itemTemplate_->clone();
        rewards->pushBackCustomItem(item);
        WidgetBinder cell = binderFor(*item, std::string(kLayout) + " reward");
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(reward.RewardType, reward.defineid);
        // Clamped once for both uses below: the plate table is indexed from 0, so quality 1 takes
        // entry 0, and the frame is picked with the same value.
        const int colour = std::clamp(static_cast<int>(info.color), 1, GlobaVar::kQualityCount);
        cell.need<engine::ui::ImageView>("//Image_plate")
            ->loadTexture(std::string(GlobaVar::icon_equip_bg[static_cast<std::size_t>(colour - 1)]));
        auto* icon = cell.need<engine::ui::ImageView>("//Image_icon");
        UIExtends::setImage(icon, info.icon);
        GlobalFun::showFragment(icon, reward.defineid, reward.RewardType);
        // The id and the show type come back together; the tap handler below uses this returned
        // id, not the reward's own defineid.
        const auto [listed, showType] =
            GlobalFun::rewardType2ItemShowType(reward.defineid, reward.RewardType);
        cell.need<engine::ui::ImageView>("//Image_frame")
            ->loadTexture(GlobalFun::getFrameImgWithShowType(colour, showType));
        cell.need<engine::ui::Text>("//Text_count")
            ->setString(GlobalFun::getConsStr(kCountText, GlobalFun::GetWan(reward.count, kCountThreshold)));
        // Plain copies for the tap handler, which runs long after this turn of the loop has ended.
        const std::int64_t defineId = listed;
        const std::optional<std::int64_t> kind = showType;
        cell.onClick("//Panel_item", [defineId, kind] { GlobalFun::showInfo(defineId, kind); });
    }
    rewards->refreshView();
}

// Turns a row position into the record's id, which is what the server is asked for. A position
// past the end sends nothing.
void EncCenterUI::claim(std::size_t position) {
    const EncCenterData::List& data = EncCenterData::getData();
    if (position < data.size()) {
        SendCS_EncCenterGetEnc(data[position].guid);
    }
}

void EncCenterUI::claimAll() {
    SendCS_EncCenterGetAll();
    // Stops a second tap from repeating the request while the reply, which closes the window, is
    // on its way.
    widgets_->claimAll->setTouchEnabled(false);
}

// Answers a successful single claim. With three records and position 1, the second record's
// rewards pop up, it leaves the pool, the former third becomes position 1 and the list is redrawn
// with two rows. A position outside the list is ignored.
void EncCenterUI::showReward(const evt::ENCCENTER_SHOW_REWARD& claimed) {
    const EncCenterData::List& data = EncCenterData::getData();
    if (claimed.position >= data.size()) {
        return;
    }
    // The rewards are copied out before removeData below, since the record they are read from is
    // gone after it.
    CommonAwardTips::Args award;
    for (const pkt::OneReward& reward : data[claimed.position].reward) {
        award.rewards.push_back(CommonAwardTips::make(static_cast<int>(reward.RewardType),
                                                      static_cast<int>(reward.defineid), reward.count));
    }
    showUI(eUI::UI_CommonAwardTips, award);
    EncCenterData::removeData(claimed.position);
    if (EncCenterData::getData().empty()) {
        close();
        return;
    }
    reload();
}

// Runs the rewards of all records together in pool order, with no merging of equal ones: two
// records with 2 and 3 rewards make 5 entries. It must run while the pool still holds the records,
// as nothing else supplies the rewards.
void EncCenterUI::showAllRewards() {
    EncCenterGiftLayer::Args grid;
    for (const pkt::EncCenterOneItem& record : EncCenterData::getData()) {
        for (const pkt::OneReward& reward : record.reward) {
            grid.entries.push_back({static_cast<int>(reward.RewardType), static_cast<int>(reward.defineid),
                                    static_cast<std::int64_t>(reward.count)});
        }
    }
    showUI(eUI::UI_EncCenterGift, grid);
    close();
}
