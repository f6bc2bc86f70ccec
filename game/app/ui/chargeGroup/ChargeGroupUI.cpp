/*
 * Runs a reward window in which three tiers share one table view and one countdown. Opening it
 * asks the server for the state; the reply comes back as an event, and onRecvData copies it into
 * the configuration rows by position, sets the red flags, takes over the seconds left and redraws.
 * Switching tabs changes pageIndex_, which the table's callbacks read to pick the rows to draw. A
 * claim keeps the row's rewards in itemList_ so that the later reward event can show them. A
 * countdown that has run out sends one more state request and closes the window.
 */
#include "app/ui/chargeGroup/ChargeGroupUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"

#include "config/Config.h"

#include "engine/actions/Actions.h"

#include <algorithm>

HG_REGISTER_WINDOW(ChargeGroupUI);

namespace {

// Tags the repeating countdown action on the root widget, so that stopTick can find and stop it.
constexpr int kChargeGroupTickTag = 2901;

engine::Color4B chargeGroupColour(std::size_t index) {
    const auto& rgb = GlobaVar::COLOR_ARRAY[index];
    return {rgb.r, rgb.g, rgb.b, 255};
}

// Turns a 1-based quality into an index for the colour, frame and background arrays. Out-of-range
// values are clamped first: 0 gives index 0, 3 gives 2, and anything above kQualityCount gives the
// last entry.
std::size_t chargeGroupQuality(std::int64_t color) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(color, 1, GlobaVar::kQualityCount) - 1);
}

}  // namespace

void ChargeGroupUI::init(const UIArgs& args) {
    GameUI::init(args);
    // The answer is not awaited here; it arrives through the CHARGE_GROUP_MAIN event registered in
    // build.
    ChargeGroup::SendCS_ChargeGroupMain();
    for (int tier = 1; tier <= ChargeGroup::kTiers; ++tier) {
        cfg_[static_cast<std::size_t>(tier - 1)] = ChargeGroup::tierRows(tier);
    }
    // No tier has a red point until a reply has been read. The rows may already hold states,
    // because those live in the configuration rows and not in the window.
    red_ = {};
}

void ChargeGroupUI::build() {
    // Both events come from the message module. The first carries the whole state; the second
    // serves only as the signal to show the rewards remembered at the press of the claim button.
    registEvent([this](const evt::CHARGE_GROUP_MAIN& main) { onRecvData(main.reply); });
    registEvent([this](const evt::CHARGE_GROUP_GET_REWARD&) { receiveReward(); });
    WidgetBinder binder = bindLayout(kLayout);
    // The layout's own reward cell serves as a pattern: it is hidden and cloned once here, and
    // onShowArticles clones that copy again for each reward.
    engine::Node* rewardModel = binder.need<engine::Node>("//Panel_Bg/img_bg/ImageView_bouns1");
    rewardModel->setVisible(false);
    w_ = Widgets{
        .root = binder.ref<engine::ui::Widget>("//Panel_Root"),
        .rewardPanel = binder.ref<engine::Node>("//Panel_Bg"),
        .rewardList = binder.ref<engine::ui::ListView>("//Panel_Bg/img_bg/ListView_1"),
        .rewardModel = rewardModel->clone(),
        .timeCD = binder.ref<engine::ui::Text>("//Text_timeCD"),
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
    };
    w_->rewardPanel->setVisible(false);
    binder.onClick("//Panel_Bg/closebtn", [this] { w_->rewardPanel->setVisible(false); });
    w_->timeCD->setTextColor(chargeGroupColour(1));
    w_->timeCD->setFontSize(22);
    w_->timeCD->setVisible(false);
    // The event's end is the only other way out, so the return button stays.
    binder.onClick("//Button_return", [this] { close(); });
    engine::Node* model = binder.need<engine::Node>("//ProjectNode_3/Panel_15");
    model->setVisible(false);
    // One table serves all three tiers. The count is taken from pageIndex_ whenever the table asks
    // for it, so a tab switch needs no new table, just a reload.
    table_.create(*this, *binder.need<engine::Node>("//Panel_content2"), model->clone(),
                  {.count = [this] { return cfg_[static_cast<std::size_t>(pageIndex_ - 1)].size(); },
                   .bind =
                       [](WidgetBinder& cell) {
                           return std::make_shared<Row>(Row{
                               .name = cell.ref<engine::ui::Text>("//Label_name"),
                               .process = cell.ref<engine::ui::Text>("//Label_process"),
                               .num = cell.ref<engine::ui::Text>("//Label_num"),
                               .icon = cell.ref<engine::ui::ImageView>("//Image_head/Image_icon"),
                               .diban = cell.ref<engine::ui::ImageView>("//Image_head/Image_diban"),
                               .frame = cell.ref<engine::ui::ImageView>("//Image_head/Image_frame"),
                               .head = cell.ref<engine::ui::Widget>("//Image_head"),
                               .go = cell.ref<engine::ui::Button>("//Button_go"),
                               .get = cell.ref<engine::ui::Button>("//Button_get"),
                               .got = cell.ref<engine::Node>("//Image_got"),
                           });
                       },
                   .draw = [this](Row& row, std::size_t index) { updateCellData(row, index); }});
    // The tab widgets are kept twice: in w_->tabs, where refreshBtnList uses them, and in this
    // list, which is handed over to CheckPageUI.
    std::vector<CheckPageBtn> buttons;
    for (int tier = 1; tier <= ChargeGroup::kTiers; ++tier) {
        const std::string tab = "//CheckBox_" + std::to_string(tier);
        CheckPageBtn& btn = w_->tabs[static_cast<std::size_t>(tier - 1)];
        btn.btn = binder.need<engine::ui::Widget>(tab);
        btn.check = binder.need<engine::Node>(tab + "/Label_check");
        btn.uncheck = binder.need<engine::Node>(tab + "/Label_uncheck");
        btn.redPoint = binder.need<engine::Node>(tab + "/Image_redPoint");
        buttons.push_back(btn);
    }
    // Only the button of tier 2 is hidden. The tier keeps its slot in the arrays, so index tier -
    // 1 still holds for tier 3.
    if (Config::get().IOSTISHEN) {
        w_->tabs[1].btn->setVisible(false);
    }
    tabs_ = CheckPageUI::create(this, std::move(buttons));
    tabs_->setShowPage(1);
}

void ChargeGroupUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->topBar, this, 1, false);
}

void ChargeGroupUI::onFuncEvent(int tier) {
    // The clamp keeps pageIndex_ within 1 to 3, which the unchecked cfg_[pageIndex_ - 1] lookups
    // rely on.
    pageIndex_ = std::clamp(tier, 1, ChargeGroup::kTiers);
    // The view is fitted to its parent's size before the reload, or keeps its own size when it has
    // no parent.
    if (const auto& view = table_.view()) {
        view->setViewSize(view->getParent() != nullptr ? view->getParent()->getContentSize()
                                                       : view->getContentSize());
    }
    table_.reload();
}

std::optional<bool> ChargeGroupUI::onRedPoineEvent(int tier) {
    return isShowRedPoint(tier);
}

bool ChargeGroupUI::isShowRedPoint(int tier) const {
    // The range test comes first, so a tier outside 1 to 3 answers false instead of reading past
    // red_.
    return tier >= 1 && tier <= ChargeGroup::kTiers && red_[static_cast<std::size_t>(tier - 1)];
}

void ChargeGroupUI::refreshBtnList(int tier) {
    for (int i = 1; i <= ChargeGroup::kTiers; ++i) {
        const CheckPageBtn& btn = w_->tabs[static_cast<std::size_t>(i - 1)];
        btn.check->setVisible(i == tier);
        btn.uncheck->setVisible(i != tier);
        // The open tab shows no red point, since its claimable rows are in view already. With tier
        // 2 open and tiers 2 and 3 claimable, only tab 3 has the point.
        btn.redPoint->setVisible(i != tier && isShowRedPoint(i));
    }
}

void ChargeGroupUI::updateCellData(Row& row, std::size_t index) {
    const auto& rows = cfg_[static_cast<std::size_t>(pageIndex_ - 1)];
    // An index past the tier's end leaves the cell as it was.
    if (index >= rows.size()) {
        return;
    }
    RechargeRewardRow& data = *rows[index];
    const std::string quota = std::to_string(data.quota);
    const std::string number = std::to_string(data.number);
    // The tiers differ in their condition: tier 1 asks only for the player's own recharge, while
    // tiers 2 and 3 also need a number of players and therefore show a progress count.
    switch (pageIndex_) {
        case 1:
            row.name->setString("充值" + quota + "元");
            row.process->setString("充值" + quota + "元即可领取");
            row.num->setVisible(false);
            break;
        case 2:
            row.name->setString(quota + "元参与福利");
            row.process->setString("充值过活动档位，且充值" + quota + "元总人数达到" + number + "人");
            break;
        default:
            row.name->setString(quota + "元团购福利");
            row.process->setString("已充值过该档位，且该档位总充值人数达" + number + "人");
            break;
    }
    // Cells are reused between tiers, so the count that tier 1 hides must be made visible again
    // here. With 30 of 50 players it reads "(30/50)" in colour 5; from 50 on it takes colour 1.
    if (pageIndex_ != 1) {
        row.num->setVisible(true);
        row.num->setString("(" + std::to_string(data.chargeCount) + "/" + number + ")");
        row.num->setTextColor(chargeGroupColour(data.chargeCount < data.number ? 5 : 1));
    }
    const std::size_t quality = chargeGroupQuality(data.color);
    UIExtends::setImage(row.icon, "activity/fulifengbao_" + data.icon + ".png", false);
    UIExtends::setImage(row.diban, std::string(GlobaVar::icon_equip_bg[quality]), false);
    UIExtends::setImage(row.frame, "common/" + std::string(GlobaVar::COLOR_FRAM[quality]), false);
    // The click handlers run long after this call, so they capture this copy of the list by value.
    const std::vector<gamedata::RewardEntry> rewards = data.listitem;
    DialogParts::onClick(row.head, [this, rewards] { onShowArticles(rewards); });
    // The cell may have shown another row before. All three state widgets are hidden and the claim
    // button is enabled again, so that the switch below only has to turn on what its state needs.
    // The default state -1, held before any reply, leaves all three hidden.
    row.go->setVisible(false);
    row.get->setVisible(false);
    row.got->setVisible(false);
    UIExtends::setBtnStateEnable(row.get, true);
    switch (data.rewardState) {
        case 0:
            row.go->setVisible(true);
            DialogParts::onClick(row.go, [this] { showUI(eUI::UI_CHARGE); });
            break;
        // Condition not met yet: the claim button is shown but disabled.
        case 1:
            row.get->setVisible(true);
            UIExtends::setBtnStateEnable(row.get, false);
            break;
        case ChargeGroup::kClaimable: {
            row.get->setVisible(true);
            // Tier and id are fixed at draw time, so the request names the row that was drawn even
            // if pageIndex_ changes later.
            const int tier = pageIndex_;
            const std::int32_t defineId = data.defineId;
            DialogParts::onClick(row.get, [this, rewards, tier, defineId] {
                // The claim request carries just the tier and the id, so the rewards are
                // remembered here for receiveReward to show.
                itemList_ = rewards;
                ChargeGroup::SendCS_ChargeGroupGetReward(tier, defineId);
            });
            break;
        }
        case 3:
            row.got->setVisible(true);
            break;
        default:
            break;
    }
}

void ChargeGroupUI::onRecvData(const pkt::SC_ChargeGroupMain& reply) {
    // Any state other than 1, or an error code, ends the window before rows or countdown are
    // touched.
    if (reply.CGState != 1 || reply.errorcode != 0) {
        close();
        return;
    }
    for (int tier = 1; tier <= ChargeGroup::kTiers; ++tier) {
        const auto& list = ChargeGroup::tierList(reply, tier);
        auto& rows = cfg_[static_cast<std::size_t>(tier - 1)];
        // Entries beyond the tier's rows are ignored; rows beyond the entries keep their last state.
        for (std::size_t i = 0; i < std::min(list.size(), rows.size()); ++i) {
            // Entries are matched by position alone: entry 0 goes to the tier's first row in table
            // order. The server's id is stored with the row because the claim request needs it.
            rows[i]->defineId = list[i].DefineId;
            rows[i]->rewardState = list[i].RewardState;
            rows[i]->chargeCount = list[i].ChargeCount;
        }
        // The flag is judged on the reply's whole list, not on the rows matched above.
        red_[static_cast<std::size_t>(tier - 1)] = ChargeGroup::anyClaimable(list);
    }
    // Must come before updataTime, which closes the window on an expired time only while ticking_
    // is true. A later reply finds the tick running and just replaces the seconds left.
    startTick();
    endTime_ = reply.EndTime;
    w_->timeCD->setVisible(true);
    updataTime();
    // updataTime has cleared ticking_ if the reply brought no time left; the window is then
    // closing and there is nothing to redraw.
    if (!ticking_) {
        return;
    }
    refreshBtnList(pageIndex_);
    table_.reload();
}

void ChargeGroupUI::receiveReward() {
    // Without a claim pressed in this window there is no list to show, so the event is ignored.
    if (itemList_.empty()) {
        return;
    }
    std::vector<RewardEntry> rewards;
    for (const gamedata::RewardEntry& reward : itemList_) {
        // Entries of this type are left out of the award window.
        if (reward.RewardType == static_cast<std::int64_t>(RewardType::DaliyScore)) {
            continue;
        }
        rewards.push_back(CommonAwardTips::make(static_cast<int>(reward.RewardType),
                                                static_cast<int>(reward.DefineID), reward.Count));
    }
    showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
}

void ChargeGroupUI::startTick() {
    // Keeps a second repeating action from starting, which would make the countdown lose two
    // seconds per second.
    if (ticking_) {
        return;
    }
    ticking_ = true;
    auto tick = engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(1), engine::CallFunc::create([this] { updataTime(); })));
    tick->setTag(kChargeGroupTickTag);
    w_->root->runAction(tick);
}

void ChargeGroupUI::stopTick() {
    ticking_ = false;
    w_->root->stopActionByTag(kChargeGroupTickTag);
}

// Shows the seconds left and then takes one off. With EndTime 2, the reply shows 2 at once, the
// first tick shows 1 and the second tick finds 0 and closes. endTime_ is therefore one less than
// the time on screen.
void ChargeGroupUI::updataTime() {
    const std::int64_t before = endTime_;
    if (endTime_ <= 0 && ticking_) {
        // Asks for a fresh state on expiry, so that whatever follows the state replies outside
        // this window is updated too.
        ChargeGroup::SendCS_ChargeGroupMain();
        w_->timeCD->setVisible(false);
        // Clears ticking_ before the return, which is how onRecvData learns that the time had
        // already run out.
        stopTick();
        close();
        return;
    }
    --endTime_;
    if (before > 0) {
        w_->timeCD->setString(ChargeGroup::countdownText(before));
    }
}

void ChargeGroupUI::onShowArticles(const std::vector<gamedata::RewardEntry>& list) {
    w_->rewardPanel->setVisible(true);
    // The list widget is reused, so the rewards of the row opened before have to go first.
    w_->rewardList->removeAllItems();
    for (const gamedata::RewardEntry& reward : list) {
        engine::Node::Ptr copy = w_->rewardModel->clone();
        // The pattern was hidden before it was cloned, so the copy is made visible explicitly.
        copy->setVisible(true);
        WidgetBinder part = binderFor(*copy, std::string(kLayout) + " reward");
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(reward.RewardType, reward.DefineID);
        const std::size_t quality = chargeGroupQuality(info.color);
        // The background is changed only if the cell's root is itself an image; otherwise it keeps
        // the layout's look.
        if (auto* background = dynamic_cast<engine::ui::ImageView*>(copy.get())) {
            background->loadTexture(DialogParts::qualityBackground(info.color));
        }
        auto* frame = part.need<engine::ui::ImageView>("//bouns1");
        frame->loadTexture(GlobalFun::getQuilityBorder(info.color));
        auto* icon = part.need<engine::ui::ImageView>("//ico");
        icon->loadTexture(info.icon);
        GlobalFun::showFragment(icon, reward.DefineID, reward.RewardType);
        part.need<engine::ui::Text>("//bounsnum")->setString(std::to_string(reward.Count));
        auto* name = part.need<engine::ui::Text>("//bounsname");
        name->setString(info.name);
        name->setTextColor(chargeGroupColour(quality));
        // Type and id are copied out because reward refers to an element of the caller's list,
        // which the click handler may outlive.
        const std::int64_t type = reward.RewardType;
        const std::int64_t id = reward.DefineID;
        DialogParts::onClick(frame, [type, id] {
            const auto [shownId, showType] = GlobalFun::rewardType2ItemShowType(id, type);
            GlobalFun::showInfo(shownId, showType);
        });
        w_->rewardList->pushBackCustomItem(copy);
    }
    w_->rewardList->refreshView();
}
