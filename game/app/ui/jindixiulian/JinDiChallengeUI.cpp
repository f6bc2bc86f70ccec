/*
 * Presents the opened land's guardian and leads into its conquest battle, and also holds the two
 * windows that report the battle's outcome. The challenge window binds its widgets once in build
 * and fills them in onShow from the table row of the land id kept in JinDiData. Its challenge
 * button closes the window and passes the land to JinDiData::GainLandByID. The reward preview and
 * the win window both read conquestReward, so they show the same reward only while the opened land
 * id stays the same.
 */
#include "app/ui/jindixiulian/JinDiChallengeUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/fightend/Fightend.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/jindixiulian/JinDiCells.h"
#include "app/ui/jindixiulian/JinDiData.h"
#include "app/ui/jindixiulian/JinDiRewardUI.h"
#include "app/ui/jindixiulian/JinDiTables.h"
#include "app/ui/jindixiulian/JindixiulianWindowIds.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"

HG_REGISTER_WINDOW(JinDiChallengeUI);
HG_REGISTER_WINDOW(FinghtEndJdxlWin);
HG_REGISTER_WINDOW(FightEndJdxlLose);

namespace {

std::vector<gamedata::RewardRecord> conquestReward() {
    // A land without a table row gives an empty list: the preview then gets no entries and the win
    // window hides its three slots.
    const JdxlRow* row = JinDiTables::landRow(JinDiData::getOpenedLandID());
    return row != nullptr ? row->enc : std::vector<gamedata::RewardRecord>{};
}

// One character a line.
std::string vertical(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The first byte of a UTF-8 character tells its length, so the text is cut between
        // characters and never inside one. Two characters of three bytes each are taken at offsets
        // 0 and 3 and end up on two lines.
        const std::size_t width = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The break goes before each character but the first, which leaves no empty line at the
        // end.
        if (!out.empty()) {
            out += '\n';
        }
        // At the end of the text substr returns what is left, so a cut-off last character does not
        // read past it.
        out += text.substr(i, width);
        i += width;
    }
    return out;
}

}  // namespace

std::string JinDiChallengeUI::powerText(std::int64_t power) {
    // The division drops the remainder: 9999 is shown in full, 10000 becomes 1 with the unit, and
    // 129999 becomes 12 with the unit.
    if (power < 10000) {
        return std::to_string(power);
    }
    return std::to_string(power / 10000) + gamedata::getConsStr(kTenThousand);
}

void JinDiChallengeUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .appear = binder.ref<engine::Node>("//appearAni"),
        .power = binder.ref<engine::ui::Text>("//Label_power_amount"),
        .landName = binder.ref<engine::ui::ImageView>("//Image_2"),
        .boss = binder.ref<engine::ui::ImageView>("//boss_icon"),
        .namePlate = binder.ref<engine::Node>("//Image_role_name_bg"),
        .bossName = binder.ref<engine::ui::Text>("//Label_role_name"),
        .landDesc = binder.ref<engine::ui::Text>("//Label_city_desc"),
        .bubble = binder.ref<engine::Node>("//Image_dialog"),
        .bubbleText = binder.ref<engine::ui::Text>("//Label_dialog"),
    };
    // Hidden until playFigureEntrance shows it for a moment when the figure lands.
    w_->appear->setVisible(false);
    binder.onClick<engine::ui::Button>("//Button_back", [this] { close(); });
    binder.onClick<engine::ui::Button>("//Button_challenge", [this] { challenge(); });
    // The reward is read at the press, so the preview follows the land that is open at that
    // moment.
    binder.onClick<engine::ui::Button>("//Button_preview", [this] {
        showUI(eUI::UI_XunLuoRewardUI,
               JinDiXunLuoRewardUI::Args{.rewards = conquestReward(),
                                         .mode = JinDiXunLuoRewardUI::CollectType::none});
    });
    // The resting place is noted before any entrance moves the figure. Read later, during a drop,
    // it could be up to 80 points too high and the figure would settle there.
    bossPlace_ = w_->boss->getPosition();
}

void JinDiChallengeUI::teardown() {
    GlobalFun::removeArmatureData("uieffect/effect_wjappear/effect_wjappear");
}

void JinDiChallengeUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->topBar, this, 5);
    w_->landName->loadTexture(JinDiData::getOpenedLandNamePath());
    // With true the widget takes its image's own size, so name images of different widths are not
    // stretched.
    w_->landName->ignoreContentAdaptWithSize(true);
    // Without a row the texts and the figure stay as they are, and the entrance below still plays.
    if (const JdxlRow* row = JinDiTables::landRow(JinDiData::getOpenedLandID())) {
        w_->power->setString(powerText(row->showfight));
        w_->landDesc->setString(gamedata::getConsStr(row->info));
        w_->bubbleText->setString(row->info2);
        // The guardian is looked up in the partner table by the row's monsterid2. If it is not
        // found, power, description and bubble are already set and only the model and the name are
        // left alone.
        if (const auto* guardian =
                gamedata::loader().table<gamedata::PartnerBaseRow>().find(row->monsterid2)) {
            GlobalFun::setHeroModle(w_->boss, guardian->modelID);
            w_->bossName->setString(vertical(guardian->name));
            w_->bossName->setTextColor(JinDiCells::qualityColour(guardian->color));
        }
    }
    // Comes after the model is set, because the entrance reads the figure's scale as it starts.
    JinDiCells::playFigureEntrance(w_->boss, bossPlace_, w_->bubble, w_->namePlate, w_->appear);
}

void JinDiChallengeUI::challenge() {
    // The target is the first open land not yet gained, as JinDiData finds it, and not the opened
    // land id. It is read into a local before close, so nothing after that call touches the
    // window. With no such land the button only closes the window.
    const std::optional<int> land = JinDiData::getNeedGainLandID();
    close();
    if (land) {
        JinDiData::GainLandByID(*land);
    }
}

int FinghtEndJdxlWin::getFightResult() const {
    // A win is graded from downret alone, while the loss window below passes upret as well.
    return FightEndGrade::winByOwnLosses(BattleData::getFightResult().downret);
}

void FinghtEndJdxlWin::initView() {
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addCell<FightEndPassStaticUI>("ProjectNode_Img");
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
    const std::vector<gamedata::RewardRecord> rewards = conquestReward();
    WidgetBinder& binder = layoutBinder();
    // Slots count from 1 and rewards from 0; a slot without a reward is hidden and its other
    // widgets are not touched.
    for (std::size_t i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        auto* slot = binder.need<engine::ui::ImageView>("//Image_award" + n);
        slot->setVisible(i <= rewards.size());
        if (i > rewards.size()) {
            continue;
        }
        const gamedata::RewardRecord& reward = rewards[i - 1];
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(reward.enctype, reward.id);
        slot->loadTexture(JinDiCells::qualityImage(GlobaVar::icon_equip_bg, info.color));
        auto* icon = binder.need<engine::ui::ImageView>("//Image_reward_icon" + n);
        icon->loadTexture(info.icon);
        icon->setContentSize({90, 90});
        // The reward is copied into the handler because the local list ends with this method, long
        // before a touch.
        DialogParts::onClick(icon, [reward] { JinDiCells::showRewardInfo(reward); });
        binder.need<engine::ui::ImageView>("//Image_award_frame" + n)
            ->loadTexture(GlobalFun::getQuilityBorder(info.color));
        binder.need<engine::ui::Text>("//Label_award_amount" + n)
            ->setString(gamedata::getConsStr(JinDiCells::kCountText, {reward.num}));
        auto* name = binder.need<engine::ui::Text>("//Label_award_name" + n);
        name->setString(info.name);
        name->setTextColor(JinDiCells::qualityColour(info.color));
    }
    // The first three rewards are on screen by now; the log entry is the only trace of the others.
    if (rewards.size() > 3) {
        engine::log::error("FinghtEndJdxlWin: the layout shows 3 rewards; land {} lists {}",
                           JinDiData::getOpenedLandID(), rewards.size());
    }
}

int FightEndJdxlLose::getFightResult() const {
    const BattleFightResult& result = BattleData::getFightResult();
    return FightEndGrade::loss(result.downret, result.upret);
}

void FightEndJdxlLose::initView() {
    // The grade goes into the same kind of cell as in the win window, but the jump cell takes the
    // place of the rewards.
    addCell<FightEndResultUI>("ProjectNode_Result", getFightResult());
    addCell<FightEndFailedJumpUI>("ProjectNode_LoseJump");
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
}
