/*
 * Presents one foe, looked up by chapter in init, as a panel that grows out of a role icon and
 * shrinks back onto it. build binds the widgets, onShow fills them and sets the collapsed state,
 * and expand and collapse then animate between the two states. Each animation ends in a callback
 * that sets the final state, so contentStatus changes when the movement is over, not when it
 * starts. Without a foe or its row, build closes the window and leaves widgets_ empty, which is
 * why onShow repeats that test.
 */
#include "app/ui/FubenModule/EnemyInvasionInfoUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenShared.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

HG_REGISTER_WINDOW(EnemyInvasionInfoUI);
// An elite chapter.
HG_WINDOW_SAMPLE(EnemyInvasionInfoUI,
                 [] { return UIArgs::of(EnemyInvasionInfoUI::Args{.chapterId = 12001}); });

namespace {

using fuben::foeQuality;
using fuben::kTextCount;

constexpr std::int64_t kTextCountRange = 110517;

}  // namespace

void EnemyInvasionInfoUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    // When nothing is found, foe_ stays empty, and build, onShow, expand and collapse each test
    // for that before using it.
    if (const ChapterDataPool::FoeInfo* foe = ChapterDataPool::get().getEnemyData(args_.chapterId)) {
        foe_ = *foe;
    }
}

void EnemyInvasionInfoUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Returning here also skips the click and event registrations below, so no handler of this
    // panel can run without widgets.
    if (!foe_ || foe_->pointInfo == nullptr) {
        engine::log::error("foe info panel: chapter {} holds no unbeaten foe with a foeinvasion row; closed",
                           args_.chapterId);
        close();
        return;
    }
    widgets_ = Widgets{
        .root = binder.ref<engine::ui::Widget>("//Panel_Root"),
        .mask = binder.ref<engine::Node>("//Panel_mask"),
        .content = binder.ref<engine::ui::Widget>("//Image_content"),
        .role = binder.ref<engine::ui::ImageView>("//Image_role"),
        .talk = binder.ref<engine::ui::Text>("//Text_talk"),
        .stamina = binder.ref<engine::ui::Text>("//Text_tiliValue"),
        .exp = binder.ref<engine::ui::Text>("//Text_expValue"),
        .silver = binder.ref<engine::ui::Text>("//Text_bindValue"),
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .roleIcon = binder.ref<engine::ui::Widget>("//Image_roleIcon"),
        .roleIconBackground = binder.ref<engine::ui::ImageView>("//Image_roleIcon_diban"),
        .roleIconIcon = binder.ref<engine::ui::ImageView>("//Image_roleIcon_icon"),
        .roleIconFrame = binder.ref<engine::ui::ImageView>("//Image_roleIcon_frame"),
        .roleIconName = binder.ref<engine::ui::Text>("//Text_roleIcon_name"),
        .drops = partsOf<Drop, kDropSlots>([this, &binder](std::size_t k) {
            auto& slot =
                binder.ref<engine::ui::ImageView>("//Panel_drop//Image_dropIcon_" + std::to_string(k + 1));
            WidgetBinder drop = binderFor(slot, std::string(kLayout) + " drop " + std::to_string(k + 1));
            slot.setVisible(false);
            return Drop{.slot = slot,
                        .background = drop.ref<engine::ui::ImageView>("Image_dropIcon_diban"),
                        .icon = drop.ref<engine::ui::ImageView>("Image_dropIcon_icon"),
                        .frame = drop.ref<engine::ui::ImageView>("Image_dropIcon_frame"),
                        .count = drop.ref<engine::ui::Text>("Text_dropIcon_count")};
        }),
    };
    // Created here once, but its movement is chosen in fill, where the foe's colour is known.
    effect_ = GlobalFun::createUiEffect(kEffect, 0, {}, false);
    binder.need<engine::Node>("//ArmatureNode_1")->addChild(effect_);
    // Has to be read before collapsedState moves the content onto the icon; expand uses it as its
    // target.
    contentHome_ = widgets_->content->getPosition();
    // Lets the fades in expand and collapse reach the content's children as well.
    widgets_->content->setCascadeOpacityEnabled(true);

    // contentStatus is still false while the panel is growing, so another touch in that time
    // starts expand again from wherever the content stands.
    DialogParts::onClick(widgets_->roleIcon, [this] {
        if (!contentStatus) {
            expand();
        }
    });
    DialogParts::onClick(widgets_->root, [this] {
        if (contentStatus) {
            collapse();
        }
    });
    binder.onClick("//Button_fangguo", [this] { collapse(); });
    binder.onClick("//Button_buzhen", [this] { showUI(eUI::UI_BuZhen); });
    binder.onClick("//Button_gongda", [this] { challenge(); });
    // The foe list sends this with expand = true right after opening the panel.
    registEvent([this](const evt::NOTICE_ENEMYINVASION_STATUS& notice) {
        if (notice.expand) {
            expand();
        } else {
            collapse();
        }
    });
    // The flag outlasts the event: collapse reads it later to decide whether the window closes.
    registEvent(EVT::ENEMYINFO_HIDEROLEICON, EventHandler([this](const EventArgs&) {
                    roleIconHidden_ = true;
                    widgets_->roleIcon->setVisible(false);
                }),
                this);
}

void EnemyInvasionInfoUI::teardown() {
    const std::string path = GlobalFun::effectFilePath(kEffect);
    // An empty result means the file was not resolved; the plain path then serves as the key for
    // the removal.
    const std::string fullPath = engine::FileUtils::get().fullPathForFilename(path);
    GlobalFun::removeArmatureData(fullPath.empty() ? path : fullPath);
}

void EnemyInvasionInfoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (!foe_ || foe_->pointInfo == nullptr) {
        return;
    }
    fill();
    // A show starts collapsed, even after an earlier expanded one. A request to expand therefore
    // has to come after onShow.
    collapsedState();
}

void EnemyInvasionInfoUI::fill() {
    const FoeInvasionRow& row = *foe_->pointInfo;
    const std::int64_t colour = foeQuality(row);
    widgets_->talk->setString(row.Dialog);
    widgets_->stamina->setString(std::to_string(row.Stamina));
    widgets_->roleIconBackground->loadTexture(DialogParts::qualityBackground(colour));
    widgets_->roleIconFrame->loadTexture(GlobalFun::getHeroBorder(colour));
    widgets_->roleIconIcon->loadTexture(
        GlobalFun::getShowInfoWithShowType(row.ShowPartnerId, ItemShowType::partner).icon);
    DialogParts::paintName(widgets_->roleIconName, row.Name, colour);
    DialogParts::paintName(widgets_->name, row.Name, colour);
    // A missing hero row costs the large figure alone: the error is logged and the remaining
    // fields are still filled.
    if (const auto* hero = gamedata::loader().row<gamedata::PartnerBaseRow>(row.ShowPartnerId)) {
        widgets_->role->loadTexture(GlobalFun::getKnightPictureByModelID(hero->modelID));
    } else {
        engine::log::error("foe {}: no partnerbase row {} for its figure", foe_->FoeID, row.ShowPartnerId);
    }
    // Both gains are computed from the stamina cost, not read from gain fields of the foe's row.
    widgets_->exp->setString(std::to_string(ChapterDataPool::getDupGainExp(row.Stamina)));
    widgets_->silver->setString(std::to_string(ChapterDataPool::getDupGainSiliver(row.Stamina)));
    GlobalFun::playerUIEffect(effect_.get(), GlobalFun::qualityGlowMovement(row.Color));
    fillDrops(row);
}

void EnemyInvasionInfoUI::fillDrops(const FoeInvasionRow& row) {
    for (std::size_t k = 0; k < kDropSlots; ++k) {
        const Drop& slot = widgets_->drops[k];
        // With two entries in DropView, slots 0 and 1 are filled and slot 2 is hidden. Entries
        // past kDropSlots are not shown.
        if (k >= row.DropView.size()) {
            slot.slot->setVisible(false);
            continue;
        }
        const gamedata::DropViewEntry& drop = row.DropView[k];
        const DialogParts::ItemLook look = DialogParts::lookOf(drop.RewardType, drop.DefineID);
        DialogParts::paintHead({slot.background, slot.icon, slot.frame}, look, drop.RewardType,
                               drop.DefineID);
        // Min 3 and Max 3 give the single-count text with 3; Min 2 and Max 5 give the range text
        // with both numbers.
        slot.count->setString(drop.Min == drop.Max
                                  ? GlobalFun::getConsStr(kTextCount, drop.Min)
                                  : GlobalFun::getConsStr(kTextCountRange, drop.Min, drop.Max));
        // look is captured by value because the click comes long after this loop's local is gone.
        DialogParts::onClick(slot.slot, [look] { GlobalFun::showInfo(look.defineid, look.showType); });
        slot.slot->setVisible(true);
    }
}

// Collapsed: the content shrunk onto the role icon and hidden, the role icon the only thing to touch.
void EnemyInvasionInfoUI::collapsedState() {
    contentStatus = false;
    engine::ui::Widget& content = *widgets_->content;
    // Needed when onShow calls this while an animation is running, as its later steps would undo
    // the state set here. From collapse this is the end of the sequence, so nothing is cut short.
    content.stopAllActions();
    content.setScale(kCollapsedScale);
    // The icon's position is used without conversion, which relies on both widgets being placed in
    // the same coordinates. expand then grows from this point.
    content.setPosition(widgets_->roleIcon->getPosition());
    content.setVisible(false);
    widgets_->mask->setVisible(false);
    // The root gives up its touches while the icon takes them; expandedState swaps the two.
    widgets_->root->setTouchEnabled(false);
    widgets_->roleIcon->setTouchEnabled(true);
    // Undoes the fade-out that expand ran on the icon.
    widgets_->roleIcon->setOpacity(255);
}

void EnemyInvasionInfoUI::expandedState() {
    contentStatus = true;
    engine::ui::Widget& content = *widgets_->content;
    // The end values are set outright, so the state does not depend on where the animation
    // stopped.
    content.setScale(1);
    content.setPosition(contentHome_);
    content.setOpacity(255);
    widgets_->mask->setVisible(true);
    widgets_->root->setTouchEnabled(true);
    widgets_->roleIcon->setTouchEnabled(false);
}

void EnemyInvasionInfoUI::expand() {
    if (!foe_) {
        return;
    }
    engine::ui::Widget& content = *widgets_->content;
    // Stopping a running collapse also drops its closing callback, which could otherwise close the
    // window during the expansion.
    content.stopAllActions();
    // Hidden content starts transparent. Content caught halfway through a collapse keeps its
    // present opacity and fades in from there without a jump.
    if (!content.isVisible()) {
        content.setOpacity(0);
        content.setVisible(true);
    }
    // Move, scale and fade run side by side for kTurnSeconds, and expandedState follows once they
    // are done. The mask and the root's touches thus wait for the content to arrive.
    content.runAction(
        engine::Sequence::create(engine::Spawn::create(engine::MoveTo::create(kTurnSeconds, contentHome_),
                                                       engine::ScaleTo::create(kTurnSeconds, 1.0F),
                                                       engine::FadeIn::create(kTurnSeconds)),
                                 engine::CallFunc::create([this] { expandedState(); })));
    widgets_->roleIcon->stopAllActions();
    widgets_->roleIcon->runAction(engine::FadeOut::create(kTurnSeconds));
}

void EnemyInvasionInfoUI::collapse() {
    if (!foe_) {
        return;
    }
    engine::ui::Widget& content = *widgets_->content;
    // Drops an unfinished expansion together with its callback, so expandedState cannot run after
    // the panel has begun to shrink.
    content.stopAllActions();
    content.runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kTurnSeconds, widgets_->roleIcon->getPosition()),
                              engine::ScaleTo::create(kTurnSeconds, kCollapsedScale),
                              engine::FadeOut::create(kTurnSeconds)),
        engine::CallFunc::create([this] {
            collapsedState();
            // With the role icon hidden, a collapsed panel would leave nothing to touch, so the
            // window goes away once the shrinking has been seen.
            if (roleIconHidden_) {
                close();
            }
        })));
    widgets_->roleIcon->stopAllActions();
    // This changes opacity, not visibility, so an icon hidden by the event stays hidden.
    widgets_->roleIcon->runAction(engine::FadeIn::create(kTurnSeconds));
}

void EnemyInvasionInfoUI::challenge() {
    // Dereferenced without a test: the button that leads here is bound after build has checked
    // both the foe and its row.
    const FoeInvasionRow& row = *foe_->pointInfo;
    // Stamina equal to the cost is enough. On a shortage the purchase window opens and this panel
    // stays, so the challenge can be tried again.
    if (PlayerData::get().getTiLi() < row.Stamina) {
        showUI(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = ITEM_ID_TLD});
        return;
    }
    // The battle type is set before the request is sent, so it is already in place when the
    // challenge is answered.
    BattleData::setBattleType(eFightType::FT_ENEMYINVASION);
    ChapterMsg::SendC2S_ChallengeFoe(foe_->FoeID);
    close();
}
