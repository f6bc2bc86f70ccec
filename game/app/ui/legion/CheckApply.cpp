/*
 * Shows the pending applications held by the guild actor and sends the player's decisions to the
 * server. The window keeps no copy of the list: each refresh reads it again, fits the number of
 * rows and refills them. Accept and refuse only send a request, and the rows change when an event
 * reports new guild data. Row positions are counted from 1 in the row buttons and from 0 in the
 * list.
 */
#include "app/ui/legion/CheckApply.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/LegionPacket.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionMsg.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

#include <algorithm>

HG_REGISTER_WINDOW(CheckApply);

namespace {

constexpr double kPowerThreshold = 10000;
constexpr const char* kFullTip = "公会成员已满!";

using legion::actor;

// Depends on the guild's current level, so it is asked for anew at each use instead of being
// stored.
std::int64_t cap() {
    return actor().getMaxMemCnt(actor().getLv());
}

}  // namespace

void CheckApply::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Image_bg"),
        .list = binder.ref<engine::ui::ListView>("//ListView_apply"),
        .memberCount = binder.ref<engine::ui::Text>("//Text_memberCount"),
        .noApply = binder.ref<engine::Node>("//Text_noApply"),
    };
    for (const char* name : {"//Button_close", "//Button_cancel"}) {
        binder.onClick(name, [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    }
    // The list makes its rows from this model, so it has to be set before the first updateUI. A
    // failed load is logged and the window still opens.
    if (engine::Node::Ptr row = GlobalFun::loadUI(kRowLayout)) {
        widgets_->list->setItemModel(row);
    } else {
        engine::log::error("CheckApply: the row {} cannot be loaded", kRowLayout);
    }
    // A change in the member count redraws just the count label, while a change of the list
    // rebuilds the rows too.
    registEvent(EVT::LEGION_MEMBERS_CHANGE, EventHandler([this](const EventArgs&) { membersChange(); }),
                this);
    registEvent(EVT::LEGION_MEMBER_LIST_CHANGED, EventHandler([this](const EventArgs&) { updateUI(); }),
                this);
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
}

void CheckApply::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
    updateUI();
}

void CheckApply::membersChange() {
    DialogParts::setText(widgets_->memberCount,
                         std::to_string(actor().getMemberCnt()) + "/" + std::to_string(cap()));
}

void CheckApply::updateUI() {
    const auto& applications = actor().getApplyList();
    // The row count is fitted first, so that the loop below finds a row for each application.
    GlobalFun::ListViewFitNum(widgets_->list, applications.size());
    membersChange();
    widgets_->noApply->setVisible(applications.empty());
    // Bounded by both counts, because the list may hold fewer rows than there are applications,
    // for instance when the row model did not load.
    for (std::size_t k = 0; k < widgets_->list->getItemCount() && k < applications.size(); ++k) {
        fillRow(*widgets_->list->getItem(k), k + 1);
    }
}

// `index` starts at 1 and must lie within the list, since the lookup below does not check it. It
// is called again for rows already filled, so everything that depends on the applicant has to be
// set each time, including the hidden state of the VIP mark.
void CheckApply::fillRow(engine::Node& row, std::size_t index) {
    const pkt::OneFactionMember& applicant = *actor().getApplyList()[index - 1];
    WidgetBinder binder = binderFor(row, std::string(kRowLayout) + " row");
    DialogParts::setText(binder.need<engine::ui::Text>("//Text_level"), std::to_string(applicant.memlevel));
    DialogParts::setText(binder.need<engine::ui::Text>("//Text_power"),
                         GlobalFun::GetWan(applicant.zdl, kPowerThreshold));
    binder.need<engine::Node>("//Image_vip")->setVisible(applicant.memviplev > 0);
    auto* head = binder.need<engine::ui::ImageView>("//Image_head");
    head->loadTexture("icon/knight/" + std::to_string(applicant.avatar) + ".png");
    head->setContentSize({90, 90});
    const std::int64_t quality = GlobalFun::getPartnerIconName(applicant.defineId).color;
    binder.need<engine::ui::ImageView>("//Image_headFrame")->loadTexture(GlobalFun::getHeroBorder(quality));
    auto* name = binder.need<engine::ui::Text>("//Text_name");
    DialogParts::setText(name, applicant.memname);
    // The clamp keeps the array index within 0 to 7: quality 0 gives 0, 3 gives 2 and 9 gives 7.
    const auto colour =
        GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(std::clamp<std::int64_t>(quality, 1, 8) - 1)];
    name->setTextColor({colour.r, colour.g, colour.b, 255});
    // The buttons remember the place and not the member id, so the rows must be refilled whenever
    // the list changes.
    binder.onClick("//Button_accept", [this, index] { accept(index); });
    binder.onClick("//Button_refuse", [this, index] { refuse(index); });
}

void CheckApply::accept(std::size_t index) {
    const auto& applications = actor().getApplyList();
    // The list may have shrunk since the row was filled, so the place is checked again before it
    // is used.
    if (index < 1 || index > applications.size()) {
        return;
    }
    // With 30 members and a cap of 30 the tip appears and nothing is sent.
    if (static_cast<std::int64_t>(actor().getMemberCnt()) >= cap()) {
        GlobalFun::showErroTips(kFullTip);
        return;
    }
    LegionMsg::OperateMember(applications[index - 1]->memid, LegionOperate::Accept);
}

// The pending count drops with the server's reply (LegionMsg), not before: a refusal the server turns down
// keeps the application waiting.
void CheckApply::refuse(std::size_t index) {
    const auto& applications = actor().getApplyList();
    if (index < 1 || index > applications.size()) {
        return;
    }
    // Refusing uses the Remove operation on the applicant's member id.
    LegionMsg::OperateMember(applications[index - 1]->memid, LegionOperate::Remove);
}
