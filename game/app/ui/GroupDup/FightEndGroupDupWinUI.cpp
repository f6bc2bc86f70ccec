/*
 * Fills the win screen of a team-dungeon fight from the battle result in the data pool. init
 * copies the result and looks up its difficulty row, initView adds the cells, and initReward draws
 * from those two members, so init has to run first. Without a matching row the reward panel gives
 * way to the empty text. Closing the window may add the first-win tip.
 */
#include "app/ui/GroupDup/FightEndGroupDupWinUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/TeamDupPacket.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GroupDup/GroupDupDataPool.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(FightEndGroupDupWinUI);

namespace {

constexpr std::int64_t kTextCount = 110229;

}  // namespace

// Only the value 1 switches the time-limited double or the group bonus on; other values count as
// off.
FightEndGroupDupWinUI::Rewards FightEndGroupDupWinUI::rewardsOf(const gamedata::GongzhanshenjieRow& row,
                                                                const pkt::SC_TeamDupResult& result) {
    return groupDupWinRewards(row.integral, row.currency, result.istimelimit == 1, result.isgroup == 1);
}

// A group bonus of 30 gives "+30(奖励加成20%)". The 20% is fixed text, not worked out from the bonus,
// and a solo fight ignores the bonus passed in.
std::string FightEndGroupDupWinUI::bonusText(bool group, std::int64_t bonus) {
    if (!group) {
        return "+0(单人挑战无奖励加成)";
    }
    return "+" + std::to_string(bonus) + "(奖励加成20%)";
}

void FightEndGroupDupWinUI::init(const UIArgs& args) {
    FightEndBaseUI::init(args);
    const auto& stored = GroupDupDataPool::get().battleResult;
    if (!stored) {
        engine::log::info("FightEndGroupDupWinUI: no team-dungeon result arrived before the fight ended");
    }
    // A missing result becomes a default-constructed packet, so later code reads result_ without
    // asking whether one arrived.
    result_ = stored.value_or(pkt::SC_TeamDupResult{});
    if (result_.dupid != 0) {
        const gamedata::GongzhanshenjieRow row = gamedata::groupDupRowOf(result_.dupid);
        // The lookup returns a row object in each case, so the row counts as found only when its
        // own id equals the requested one. Otherwise cfg_ stays empty, which initReward takes as
        // "nothing to show".
        if (row.defineid == static_cast<std::int64_t>(result_.dupid)) {
            cfg_ = row;
        }
    }
}

int FightEndGroupDupWinUI::getFightResult() const {
    return eFightResult::FR_WanSheng;
}

void FightEndGroupDupWinUI::initView() {
    addCell<FightEndResultUI>("ProjectNode_result", getFightResult());
    addCell<FightEndPassStaticUI>("ProjectNode_pass");
    addCell<FightEndClickContinuUI>("ProjectNode_textimg");
    initReward();
}

void FightEndGroupDupWinUI::initReward() {
    WidgetBinder& binder = layoutBinder();
    engine::Node* panel = binder.need<engine::Node>("//Panel_reward");
    engine::Node* empty = binder.need<engine::Node>("//Text_empty");
    if (!cfg_) {
        panel->setVisible(false);
        empty->setVisible(true);
        return;
    }
    panel->setVisible(true);
    empty->setVisible(false);
    const Rewards rewards = rewardsOf(*cfg_, result_);
    binder.need<engine::Node>("//Image_double")->setVisible(rewards.doubled);
    binder.need<engine::ui::Text>("//Text_score")->setString(std::to_string(rewards.score));
    binder.need<engine::ui::Text>("//Text_crystal")->setString(std::to_string(rewards.crystals));
    binder.need<engine::ui::Text>("//Text_scoreBonus")
        ->setString(bonusText(rewards.group, rewards.scoreBonus));
    binder.need<engine::ui::Text>("//Text_crystalBonus")
        ->setString(bonusText(rewards.group, rewards.crystalBonus));
    // Widget names count from 1 and the item list from 0: slot 2 draws item[1] into Panel_item2.
    // The size test has to stand before the type test, because a list with one entry has no
    // item[1]. A slot without an entry, or with a reward that is not a commodity, is hidden.
    for (std::size_t slot = 1; slot <= 2; ++slot) {
        engine::Node* item = binder.need<engine::Node>("//Panel_item" + std::to_string(slot));
        const bool shown =
            slot <= cfg_->item.size() && cfg_->item[slot - 1].RewardType == RewardType::commodity;
        item->setVisible(shown);
        if (!shown) {
            continue;
        }
        const gamedata::RewardEntry& entry = cfg_->item[slot - 1];
        WidgetBinder cell = binderFor(*item, std::string(kLayout) + " item");
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(entry.RewardType, entry.DefineID);
        // Colours 1 to 8 become table indexes 0 to 7, so colour 5 reads entry 4. Anything outside
        // that range, such as 0 or 9, reads entry 0 and not the nearest end.
        const std::size_t quality =
            info.color >= 1 && info.color <= 8 ? static_cast<std::size_t>(info.color) - 1 : 0;
        cell.need<engine::ui::ImageView>("//Image_bg")
            ->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
        cell.need<engine::ui::ImageView>("//Image_icon")->loadTexture(info.icon);
        auto* name = cell.need<engine::ui::Text>("//Text_name");
        name->setString(info.name);
        const auto& colour = GlobaVar::COLOR_ARRAY[quality];
        name->setTextColor({colour.r, colour.g, colour.b, 255});
        // The show type derived from the reward type comes first; when it is zero, the frame uses
        // the type looked up from the commodity id.
        const auto shownType = GlobalFun::rewardType2ItemShowType(entry.DefineID, entry.RewardType).second;
        GlobalFun::setFrameImg(cell.need<engine::ui::ImageView>("//Image_frame"), info.color,
                               shownType ? shownType : GlobalFun::getShowTypeWithCommodity(entry.DefineID));
        auto* count = cell.need<engine::ui::Text>("//Text_count");
        count->setString(gamedata::getConsStr(kTextCount, {entry.Count}));
        count->enableOutline({0, 0, 0, 255});
    }
    // With the rewards drawn, the pool forgets the room and its difficulty row. cfg_ is this
    // window's own copy and is not affected.
    GroupDupDataPool::get().setCurDupCfg(std::nullopt);
    GroupDupDataPool::get().setRoomUuid(std::nullopt);
}

void FightEndGroupDupWinUI::onCloseTap() {
    // The flag is copied before closeAndStop, so no member is read once the window has been
    // closed; the tip itself is a static constant.
    const bool first = result_.isfirst == 1;
    closeAndStop();
    if (first) {
        GlobalFun::showErroTips(kFirstWinTip);
    }
}
