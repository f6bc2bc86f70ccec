/*
 * Fills a dialog about one checkpoint from its config row, the player's record, the current
 * dungeon activity and the privilege pool. init() must store the record before build() uses its
 * DefineID to find the row, and onShow() animates the panel that build() bound. The whole content
 * is drawn once in build(); no event is registered, so an open dialog keeps the values it was
 * opened with.
 */
#include "app/ui/tequan/TeQuanCheckpointInfoUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"
#include "app/ui/tequan/TeQuanActiveDataPool.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"

#include <cmath>
#include <string>
#include <vector>

HG_REGISTER_WINDOW(TeQuanCheckpointInfoUI);
HG_WINDOW_SAMPLE(TeQuanCheckpointInfoUI, [] {
    pkt::S2C_GetCheckPointInfo record;
    record.DefineID = 101;
    record.Type = 1;
    return UIArgs::of(record);
});

namespace {

using gamedata::eDupType::DT_Elite;
using gamedata::eDupType::DT_Normal;

constexpr std::int64_t kTextDropCount = 110229;

// Rounded up after the noise of summed fractions is dropped: 200 x (0.5 + 0.3) is 160, not 161.
double roundUp(double value) {
    // Rounding at six decimals comes first: 160.00000000000003 becomes 160 and stays 160 under
    // ceil, while a real fraction such as 160.2 still goes up to 161.
    return std::ceil(std::round(value * 1e6) / 1e6);
}

}  // namespace

void TeQuanCheckpointInfoUI::init(const UIArgs& args) {
    GameUI::init(args);
    record_ = readArgs<Args>(args);
}

void TeQuanCheckpointInfoUI::build() {
    row_ = gamedata::loader().requireRow<gamedata::DupCheckPointRow>(
        static_cast<std::int64_t>(record_.DefineID), "TeQuanCheckpointInfoUI");
    WidgetBinder binder = bindLayout(kLayout);
    // The drawing steps below read row_ without a check, so a checkpoint that has no config row
    // must not get past this point.
    if (row_ == nullptr) {
        close();
        return;
    }
    // The panel gets a binder of its own, and the widgets below are looked up inside it. The close
    // button is looked up from the layout's root.
    engine::Node& bgNode = binder.ref<engine::Node>("//ImageView_Bg");
    WidgetBinder bg = binderFor(bgNode, std::string(kLayout) + " panel");
    widgets_ = Widgets{
        .bg = bgNode,
        .name = bg.ref<engine::ui::Text>("//Label_Name"),
        .figure = bg.ref<engine::ui::Widget>("//Panel_4"),
        .times = bg.ref<engine::ui::Text>("//Label_ChallengeTimes"),
        .describe = bg.ref<engine::ui::Text>("//Label_Desc"),
        .activityNote = bg.ref<engine::Node>("//Label_config"),
        .drops = bg.ref<engine::ui::ListView>("//ListViewDup"),
        .stamina = bg.ref<engine::ui::Text>("//Label_TiCostValue"),
        .experience = bg.ref<engine::ui::Text>("//Label_ExperienceValue"),
        .silver = bg.ref<engine::ui::Text>("//Label_SilverValue"),
        .privilegeExperience = bg.ref<engine::ui::Text>("//Label_tequanExpValue"),
        .privilegeSilver = bg.ref<engine::ui::Text>("//Label_tequanGoldValue"),
    };
    engine::Node* dropModel = bg.need<engine::Node>("//ImageView_bouns1");
    // The shared pointer is taken before the node leaves its parent, which may hold the last other
    // reference to it. From then on the node serves drawDrops() as the pattern to clone and is no
    // longer part of the panel.
    dropTemplate_ = dropModel->sharedPtr();
    dropModel->removeFromParent(false);
    DialogParts::onClick(binder, "//closebtn", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->bg); });

    drawHead();
    // A limit of 5 with 2 attempts used leaves 3.
    const std::int64_t left = row_->CountLimit - static_cast<std::int64_t>(record_.UsedCountLimit);
    widgets_->times->setString(gamedata::remainingAttemptsText(left, row_->CountLimit));
    widgets_->describe->setString(row_->Dialog);
    const pkt::S2C_DupActivity* activity = ChapterDataPool::get().getDupActivity();
    // The note needs a reward rate above 1; a rate of exactly 1 changes nothing and keeps it
    // hidden, as does having no activity.
    widgets_->activityNote->setVisible(activity != nullptr && activity->NormalAndEliteRewardRate > 1);
    drawDrops();
    drawGains();
}

void TeQuanCheckpointInfoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->bg);
}

// The name is painted before the hero is looked up, so a missing partner row costs the figure and
// the sound but not the title. The error names both ids, so the faulty config row can be found.
void TeQuanCheckpointInfoUI::drawHead() {
    DialogParts::paintName(widgets_->name, row_->Name, row_->Color);
    engine::ui::Widget* holder = widgets_->figure;
    holder->removeAllChildren();
    const auto* hero = gamedata::loader().row<gamedata::PartnerBaseRow>(row_->ShowPartnerId);
    if (hero == nullptr) {
        engine::log::error("TeQuanCheckpointInfoUI: no partnerbase row {} for checkpoint {}",
                           row_->ShowPartnerId, row_->DefineID);
        return;
    }
    GlobalFun::setHeroModle(holder, hero->modelID);
    // The scale goes on the children and not on the holder, so it has to follow setHeroModle(),
    // which fills the holder emptied above.
    for (const auto& child : holder->getChildren()) {
        child->setScale(kFigureScale);
    }
    // A sound of 0 means the hero has none.
    if (hero->sound != 0) {
        GlobalFun::PlaySoundEffect(static_cast<int>(hero->sound));
    }
}

void TeQuanCheckpointInfoUI::drawDrops() {
    // A copy, because the activity's drops are appended below and the config row is shared and
    // must stay unchanged.
    std::vector<gamedata::DropViewEntry> drops = row_->DropView;
    const pkt::S2C_DupActivity* activity = ChapterDataPool::get().getDupActivity();
    // Activity drops are added just for checkpoints with a Color above 1 and of the normal or
    // elite type; with another type `special` stays null and the config's list is shown alone.
    if (row_->Color > 1 && activity != nullptr) {
        const std::vector<pkt::DupItemView>* special =
            record_.Type == DT_Normal  ? &activity->NormalSpecialRewardView
            : record_.Type == DT_Elite ? &activity->EliteSpecialRewardView
                                       : nullptr;
        if (special != nullptr) {
            for (const pkt::DupItemView& view : *special) {
                drops.push_back({view.RewardType, view.DefineID, view.Min, view.Max});
            }
        }
    }
    for (const gamedata::DropViewEntry& drop : drops) {
        engine::Node::Ptr slot = dropTemplate_->clone();
        slot->setVisible(true);
        WidgetBinder binder = binderFor(*slot, std::string(kLayout) + " drop");
        auto* frame = binder.need<engine::ui::ImageView>("//bouns1");
        const DialogParts::ItemLook look = DialogParts::lookOf(drop.RewardType, drop.DefineID);
        DialogParts::paintHead({dynamic_cast<engine::ui::ImageView*>(slot.get()),
                                binder.need<engine::ui::ImageView>("//ico1"), frame},
                               look, drop.RewardType, drop.DefineID);
        // The count shown is the drop's minimum; Max is not displayed.
        binder.need<engine::ui::Text>("//bounsnum")
            ->setString(GlobalFun::getConsStr(kTextDropCount, drop.Min));
        // The ids are captured by value, since `drop` refers into a local vector that is gone by
        // the time of a click.
        DialogParts::onClick(frame, [rewardType = drop.RewardType, defineId = drop.DefineID] {
            const auto [listed, showType] = GlobalFun::rewardType2ItemShowType(defineId, rewardType);
            GlobalFun::showInfo(listed, showType, showType == ItemShowType::jxcom);
        });
        widgets_->drops->pushBackCustomItem(slot);
    }
    widgets_->drops->refreshView();
}

// The factor by which the activity multiplies experience for this checkpoint's type. No activity,
// another type and a rate of 0 all give the neutral 1, so a rate that was left unset cannot turn
// the displayed experience into 0.
double TeQuanCheckpointInfoUI::experienceRate() const {
    const pkt::S2C_DupActivity* activity = ChapterDataPool::get().getDupActivity();
    if (activity == nullptr) {
        return 1;
    }
    const double rate = record_.Type == DT_Elite    ? activity->EliteExpAddRate
                        : record_.Type == DT_Normal ? activity->MainExpAddRate
                                                    : 1.0;
    return rate == 0 ? 1 : rate;
}

// The attribute is a fraction added to 1: 0.2 gives a factor of 1.2. While the formation is not
// loaded, or when the attribute is absent, the factor is 1 and the plain silver is shown.
double TeQuanCheckpointInfoUI::silverFactor() const {
    const FormationRuntimeMgr& formation = FormationRuntimeMgr::get();
    if (!formation.isLoaded()) {
        return 1;
    }
    const AttrMap& attrs = formation.heroResult(1);
    const auto found = attrs.find("hbaddpercent");
    return found == attrs.end() ? 1 : 1 + found->second;
}

// The privilege extra is based on different amounts for the two gains. Experience counts after the
// activity rate: a base of 100 at rate 1.5 shows 150, and an extra of 0.3 adds 45. Silver counts
// before the formation factor: a base of 100 at factor 1.2 shows 120, but the same extra adds 30,
// not 36.
void TeQuanCheckpointInfoUI::drawGains() {
    const double exp = static_cast<double>(ChapterDataPool::getDupGainExp(row_->Stamina)) * experienceRate();
    const double silver = static_cast<double>(ChapterDataPool::getDupGainSiliver(row_->Stamina));
    // The summed fractions of the running auto-sweep privileges; a sum of 0 makes both privilege
    // labels show 0.
    const double extra = TeQuanActiveDataPool::get().getDupTeQuanCleanFlay().second;
    widgets_->stamina->setString(std::to_string(row_->Stamina));
    widgets_->experience->setString(DialogParts::plainNumber(exp));
    widgets_->silver->setString(DialogParts::plainNumber(silver * silverFactor()));
    widgets_->privilegeExperience->setString(DialogParts::plainNumber(roundUp(exp * extra)));
    widgets_->privilegeSilver->setString(DialogParts::plainNumber(roundUp(silver * extra)));
}
