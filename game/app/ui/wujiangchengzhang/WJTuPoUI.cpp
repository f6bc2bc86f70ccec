/*
 * Shows a hero beside its next breakthrough level, with the price, and runs the attempt. The hero
 * arrives by event, and a press passes a chain of checks before it takes the shared lock and
 * starts the animation. The request leaves when the animation ends, and the reply either opens the
 * result window or, if the level did not rise, frees the lock. On success the lock stays held
 * until the result window goes away. The price checks, the drawn price and the result window share
 * the helpers in the breakthrough namespace, so they agree on levels and costs.
 */
#include "app/ui/wujiangchengzhang/WJTuPoUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/HeroTalents.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/scene/SceneEvents.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/common/HeroGrowthShared.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/wujiangchengzhang/GrowthDisplay.h"
#include "app/ui/wujiangchengzhang/GrowthEvents.h"
#include "app/ui/wujiangchengzhang/WJTuPoOkUI.h"
#include "app/ui/wujiangchengzhang/WujiangchengzhangWindowIds.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <string>

HG_REGISTER_WINDOW(WJTuPoUI);
HG_REGISTER_GUIDE_TARGET(WJTuPoUI, eUI::UI_WJTuPo, "getBtn",
                         [](WJTuPoUI& tab, const GuideTargetArgs&) { return tab.getBtn(); });

namespace {

using growth::kAttributeKeys;
using growth::kTextRed;
using growth::qualityColor;

// The path is what teardown uses to drop the armature data, while the short name below creates the
// effect in build.
constexpr const char* kEffect = "uieffect/effect_tupo/effect_tupo";
constexpr const char* kEffectName = "effect_tupo";
constexpr engine::Color4B kLevelMetGreen{0, 255, 0, 255};
constexpr engine::Color4B kEnoughWhite{255, 255, 255, 255};

std::int64_t breakStonesHeld() {
    return InventoryData::get().GetItemCount(ItemShowType::nomalcom, ITEM_ID_TPS);
}

// Used for hero level, stones and copies alike: 3 held of 10 needed reads "3/10".
std::string formatPair(std::int64_t held, std::int64_t needed) {
    return std::to_string(held) + "/" + std::to_string(needed);
}

// The factor row priced by the step after `tplevel`, or `tplevel` itself at the top.
const bag::PartnerFactorRow* shownRow(const bag::HeroRecord& hero) {
    // Rows are keyed by the level a step leads to. With a maximum of 10, level 3 reads row 4 and
    // level 10 stays on row 10. This must match the choice in redraw, or the stone count would
    // belong to another step than the rest of the price.
    const std::int64_t level = hero.data.tplevel;
    const std::int64_t step = level >= breakthrough::maxLevel(hero) ? level : level + 1;
    return itemloader::GetPartnerFactorConf(step);
}

}  // namespace

namespace breakthrough {

// The talent list sets the limit, one entry per breakthrough level, so a hero with 10 entries
// stops at level 10. A hero without a table row gets 0, which counts as already at the top.
std::int64_t maxLevel(const bag::HeroRecord& hero) {
    return hero.row != nullptr ? static_cast<std::int64_t>(hero.row->tianfu.size()) : 0;
}

// The main partner has its own price column for stones and copies. The bind price and the minimum
// level sit on the row itself and are the same for both kinds of hero.
bag::FactorUse costOf(const bag::PartnerFactorRow& row, const bag::HeroRecord& hero) {
    return itemloader::IsMainPartner(hero.data.defineid) ? row.baseuse : row.otheruse;
}

// Counts the other owned heroes of the same defineid that isHeroGrow does not report as grown. The
// uuid test keeps the hero from counting as its own material: with three of a kind, one of them
// grown and one being broken through, the result is 1.
std::int64_t spareCopies(const bag::HeroRecord& hero) {
    std::int64_t count = 0;
    for (const auto& [uuid, other] : InventoryData::get().heroes()) {
        if (uuid != hero.data.uuid && other->data.defineid == hero.data.defineid &&
            !InventoryData::isHeroGrow(*other)) {
            ++count;
        }
    }
    return count;
}

// Levels start at 1 and the list at 0, so level 3 reads entry 2. Level 0, a missing row or a level
// past the end gives 0, and callers cope with an id that finds no config row. The list itself
// depends on fslevel and on whether jinjiang is 1.
std::int64_t talentAt(const bag::HeroRecord& hero, std::int64_t level) {
    if (hero.row == nullptr || level < 1) {
        return 0;
    }
    const std::vector<std::int64_t>& list =
        heropower::heroTalentList(*hero.row, hero.data.fslevel, hero.data.jinjiang == 1);
    const auto index = static_cast<std::size_t>(level - 1);
    return index < list.size() ? list[index] : 0;
}

}  // namespace breakthrough

// The lock lives in HeroGrowthShared and not in the tab, so the result window and the scene-level
// releases can clear it without a tab instance.
void WJTuPoUI::setIsTuPo(bool locked) {
    HeroGrowthShared::setBreakthroughLock(locked);
}

bool WJTuPoUI::isTuPo() {
    return HeroGrowthShared::breakthroughLocked();
}

// Binds the widgets first, then creates the effect hidden, then registers the events, whose
// handlers write to widgets_. No hero is known yet at this point, so the texts wait for
// OPEN_WJCZ_TUPO.
void WJTuPoUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    const auto side = [&binder](const std::string& p) {
        return Side{
            .name = binder.ref<engine::ui::Text>("//Text_name_" + p),
            .mark = binder.ref<engine::ui::Text>("//Text_mark_" + p),
            .model = binder.ref<engine::ui::ImageView>("//Image_model_" + p),
            .attributes = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> engine::ui::Text& {
                return binder.ref<engine::ui::Text>("//Text_" + std::string(kAttributeKeys[i]) + "_" + p);
            }),
        };
    };
    widgets_ = Widgets{
        .before = side("cur"),
        .after = side("next"),
        .arrows = refsOf<engine::Node, 4>([&](std::size_t i) -> engine::Node& {
            return binder.ref<engine::Node>("//Image_arrow_" + std::to_string(i + 1));
        }),
        .button = binder.onClickRef<engine::ui::Button>("//Button_tupo", [this] { pressBreakthrough(); }),
        .levelLine = binder.ref<engine::ui::Text>("//Text_level"),
        .bind = binder.ref<engine::ui::Text>("//Text_bind"),
        .stones = binder.ref<engine::ui::Text>("//Text_stone"),
        .stoneName = binder.ref<engine::ui::Text>("//Text_stone_name"),
        .stoneIcon = binder.onClickRef<engine::ui::ImageView>(
            "//Image_stone",
            [this] {
                showUI(eUI::UI_DropinfoAcquire,
                       DropinfoAcquireUI::Args{.defineid = ITEM_ID_TPS, .rewardType = RewardType::commodity});
            }),
        .copyPanel = binder.ref<engine::Node>("//Panel_copy"),
        .copies = binder.ref<engine::ui::Text>("//Text_copy"),
        .copyName = binder.ref<engine::ui::Text>("//Text_copy_name"),
        .copyFace = binder.ref<engine::ui::ImageView>("//Image_copy_face"),
        .copyFrame = binder.ref<engine::ui::ImageView>("//Image_copy_frame"),
        .talentName = binder.ref<engine::ui::Text>("//Text_talent_name"),
        .talentInfo = binder.ref<engine::ui::Text>("//Text_talent_info"),
        .effect = binder.ref<engine::Node>("//Node_effect"),
    };
    // One effect object is made here and replayed for each attempt.
    animation_ = GlobalFun::createUiEffect(kEffectName, 0, {}, false);
    animation_->setVisible(false);
    widgets_->effect->addChild(animation_);

    registEvent([this](const evt::OPEN_WJCZ_TUPO& open) {
        hero_ = open.hero;
        redraw();
    });
    registEvent([this](const evt::RECV_TUPOOK& reply) { onReply(reply.hero); });
    // This event refreshes the stone count alone; the rest of the tab changes with a new hero or a
    // reply.
    registEvent(EVT::UPDATE_CHENGZHANG_UI, EventHandler([this](const EventArgs&) { drawStones(); }), this);
}

void WJTuPoUI::teardown() {
    GlobalFun::removeArmatureData(kEffect);
    // Without the tab no result window will open to release the lock.
    if (GameScene* scene = getScene(); scene == nullptr || !scene->getUI(eUI::UI_WJTuPoOk)) {
        HeroGrowthShared::setBreakthroughLock(false);
    }
}

void WJTuPoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    for (engine::Node* arrow : widgets_->arrows) {
        GlobalFun::UpAni(arrow);
    }
}

// Draws one column for the given level, which need not be the hero's own: the right column passes
// the level after the step. The caller must have checked hero_ and its row, since both are
// dereferenced at once.
void WJTuPoUI::drawSide(Side& side, std::int64_t level) {
    const bag::HeroRecord& hero = *hero_;
    const gamedata::PartnerBaseRow& row = *hero.row;
    const bool gold = hero.data.jinjiang == 1;
    std::int64_t quality =
        GlobalFun::getRewardUiInfo(RewardType::partner, hero.data.defineid, hero.data.fslevel).color;
    // Gold heroes are coloured one quality step higher, and below they use their single gold model
    // whatever the level.
    if (gold) {
        ++quality;
    }
    side.name->setString(itemloader::IsMainPartner(row.defineid)
                             ? PlayerData::get().getName()
                             : GlobalFun::getNameByTpLevel(row.name, level));
    side.name->setTextColor(qualityColor(quality));
    side.mark->setString(level > 0 ? GlobalFun::getConsStr(breakthrough::kMarkText, level) : std::string());
    side.mark->setTextColor(qualityColor(quality));
    const std::int64_t model =
        gold ? row.goldmodelID : gamedata::getTuPoFaceModel(row, level, hero.data.fslevel).model;
    GlobalFun::setHeroModle(side.model, model);
    side.model->setScale(0.5f);
    GlobalFun::breatheAni(side.model, 0.5f);
    const gamedata::AttrMap attributes =
        gamedata::GetPartnerAttr(hero.data.defineid, hero.data.level, level, hero.data.fslevel);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto found = attributes.find(kAttributeKeys[i]);
        const double value = found != attributes.end() ? found->second : 0;
        // The conversion saturates, so a value too large for the integer type ends at its limit.
        side.attributes[i]->setString(std::to_string(engine::saturatingWhole(value)));
    }
}

// Redraws everything from hero_. It returns quietly before a hero has arrived, so event order does
// not matter.
void WJTuPoUI::redraw() {
    if (!hero_ || hero_->row == nullptr) {
        return;
    }
    const std::int64_t level = hero_->data.tplevel;
    const bool atMax = level >= breakthrough::maxLevel(*hero_);
    // At level 3 of 10 the columns show 3 and 4. At 10 of 10 both show 10, the arrows are hidden
    // and the button is off.
    const std::int64_t after = atMax ? level : level + 1;
    drawSide(widgets_->before, level);
    drawSide(widgets_->after, after);
    // drawSide leaves the mark empty at level 0, but the right column always carries one. The
    // difference shows for a hero whose talent list is empty, where both columns stay at level 0.
    widgets_->after.mark->setString(GlobalFun::getConsStr(breakthrough::kMarkText, after));
    widgets_->button->setEnabled(!atMax);
    widgets_->button->setTouchEnabled(!atMax);
    for (engine::Node* arrow : widgets_->arrows) {
        arrow->setVisible(!atMax);
    }

    const bag::PartnerFactorRow* row = itemloader::GetPartnerFactorConf(after);
    // Both columns, the button and the arrows are already up to date here; the price and talent
    // texts keep what they showed before.
    if (row == nullptr) {
        engine::log::error("WJTuPoUI: partnerfactor has no row {}", after);
        return;
    }
    // A minimum level of 1 is no real condition, so the line is hidden for such steps.
    widgets_->levelLine->setVisible(row->minlevel != 1);
    widgets_->levelLine->setString(GlobalFun::getConsStr(breakthrough::kLevelLineText) +
                                   formatPair(hero_->data.level, row->minlevel));
    widgets_->levelLine->setTextColor(hero_->data.level >= row->minlevel ? kLevelMetGreen : kTextRed);
    widgets_->bind->setString(std::to_string(row->bind));
    widgets_->bind->setTextColor(PlayerData::get().getBind() < static_cast<double>(row->bind) ? kTextRed
                                                                                              : kEnoughWhite);
    const GlobalFun::ShowInfo stone = GlobalFun::getCommodityIconName(ITEM_ID_TPS);
    widgets_->stoneName->setString(stone.name);
    widgets_->stoneName->setTextColor(qualityColor(stone.color));
    widgets_->stoneIcon->loadTexture(stone.icon);
    drawStones();

    const bag::FactorUse cost = breakthrough::costOf(*row, *hero_);
    // Steps that consume no copies hide the whole panel, so its texts and images are left
    // untouched.
    widgets_->copyPanel->setVisible(cost.partner > 0);
    if (cost.partner > 0) {
        const std::int64_t spare = breakthrough::spareCopies(*hero_);
        widgets_->copies->setString(formatPair(spare, cost.partner));
        widgets_->copies->setTextColor(spare < cost.partner ? kTextRed : kEnoughWhite);
        widgets_->copyName->setString(hero_->row->name);
        widgets_->copyName->setTextColor(qualityColor(hero_->row->color));
        widgets_->copyFace->loadTexture(GlobalFun::getKnightIcon(std::to_string(hero_->row->faceID)));
        widgets_->copyFrame->loadTexture(GlobalFun::getHeroBorder(hero_->row->color));
    }

    // The talent shown belongs to the level after the step, or to the current one at the top. An
    // id without a config row blanks both texts, so none remains from an earlier hero.
    const std::int64_t talent = breakthrough::talentAt(*hero_, after);
    const gamedata::Json* talentRow = gamedata::loader().getConfigByID("partnertianfu", talent);
    widgets_->talentName->setString(talentRow != nullptr ? talentRow->value("name", std::string())
                                                         : std::string());
    widgets_->talentInfo->setString(talentRow != nullptr ? talentRow->value("tianfuinfo", std::string())
                                                         : std::string());
}

// Called by redraw and directly by the update event, which may come before any hero, hence its own
// checks and row lookup.
void WJTuPoUI::drawStones() {
    if (!hero_ || hero_->row == nullptr) {
        return;
    }
    const bag::PartnerFactorRow* row = shownRow(*hero_);
    if (row == nullptr) {
        return;
    }
    const std::int64_t needed = breakthrough::costOf(*row, *hero_).tuposhi;
    const std::int64_t held = breakStonesHeld();
    widgets_->stones->setString(formatPair(held, needed));
    widgets_->stones->setTextColor(held < needed ? kTextRed : kEnoughWhite);
}

// The checks run in a fixed order: lock, top level, hero level, stones, bind, copies. The first
// that fails ends the press, so a player short of both stones and copies is sent to the stone
// window first. Nothing is locked or remembered until all have passed, so a failed press has
// nothing to undo.
void WJTuPoUI::pressBreakthrough() {
    if (HeroGrowthShared::breakthroughLocked() || !hero_ || hero_->row == nullptr) {
        return;
    }
    if (hero_->data.tplevel >= breakthrough::maxLevel(*hero_)) {
        return;
    }
    // Unlike the drawing code this needs no clamp, because the top level has already returned.
    const bag::PartnerFactorRow* row = itemloader::GetPartnerFactorConf(hero_->data.tplevel + 1);
    if (row == nullptr) {
        engine::log::error("WJTuPoUI: partnerfactor has no row {}", hero_->data.tplevel + 1);
        return;
    }
    if (hero_->data.level < row->minlevel) {
        GlobalFun::showTips(breakthrough::kStoneText);
        return;
    }
    const bag::FactorUse cost = breakthrough::costOf(*row, *hero_);
    if (breakStonesHeld() < cost.tuposhi) {
        showUI(eUI::UI_DropinfoAcquire,
               DropinfoAcquireUI::Args{.defineid = ITEM_ID_TPS, .showType = ItemShowType::nomalcom});
        return;
    }
    // A step with no bind price skips the wallet check altogether.
    if (row->bind > 0 && !PlayerData::get().BindEnough(static_cast<double>(row->bind))) {
        return;
    }
    if (breakthrough::spareCopies(*hero_) < cost.partner) {
        showUI(eUI::UI_DropinfoAcquire,
               DropinfoAcquireUI::Args{.defineid = hero_->data.defineid, .showType = ItemShowType::partner});
        return;
    }
    // Taken before the animation starts, so a second press during it, or while the reply is
    // awaited, stops at the first check.
    HeroGrowthShared::setBreakthroughLock(true);
    // The level before the attempt is the yardstick for the reply: onReply compares against it to
    // tell success from refusal.
    sentFrom_ = hero_->data.tplevel;
    showUI(eUI::UI_FullScreenShadeUI);
    // The callback holds the tab weakly, so a running animation does not keep a closed tab alive.
    const std::weak_ptr<GameUI> self = weak_from_this();
    GlobalFun::playerUIEffect(animation_.get(), 0, [self] {
        if (const auto tab = std::dynamic_pointer_cast<WJTuPoUI>(self.lock())) {
            tab->onAnimationEnd();
        } else {
            // The tab went away mid-animation: nothing will be sent, so nothing may stay locked.
            HeroGrowthShared::setBreakthroughLock(false);
        }
    });
}

// Sends the request now that the effect has played and removes the shade put up by the press. The
// lock is deliberately not touched here: it must last until the reply has been judged.
void WJTuPoUI::onAnimationEnd() {
    if (hero_) {
        sendMsg_PartnerTupo(hero_->data.uuid);
    }
    GlobalFun::showFullLight();
    guide::touchEnd(eUI::UI_WJTuPo);
    close(eUI::UI_FullScreenShadeUI);
}

void WJTuPoUI::onReply(const bag::HeroPtr& hero) {
    if (!hero) {
        return;
    }
    // A level that did not rise means the server refused. After an attempt from level 3, a reply
    // at 3 is a refusal and one at 4 a success. With sentFrom_ at -1 no attempt is pending, so the
    // reply is not taken as a refusal.
    const bool refused = sentFrom_ >= 0 && hero->data.tplevel <= sentFrom_;
    sentFrom_ = -1;
    // The reply's record replaces the old one before either redraw, so the next press is checked
    // against the new level.
    hero_ = hero;
    if (refused) {
        // No result window opens on this path, so the lock has to be freed here.
        HeroGrowthShared::setBreakthroughLock(false);
        redraw();
        return;
    }
    // From here the result window owns the release of the lock.
    showUI(eUI::UI_WJTuPoOk, WJTuPoOkUI::Args{hero});
    redraw();
    // A hero placed in the formation also has its entry there replaced with the new record;
    // otherwise the formation would keep working from the old one.
    if (const WornAt worn = isFormationPartner(hero->data.uuid, 6); worn.found) {
        FormationRuntimeMgr::get().syncitem(worn.position, FormationPosType::partner, hero);
        FormationRuntimeMgr::get().getruntime();
    }
}

namespace wjtupo {

namespace {
// Owns the reconnect listener that frees the lock.
const int kLockListener = 0;
}  // namespace

// Sets up two releases that do not depend on a living tab: leaving the main scene, and the
// reconnect box appearing.
void installLockReleases() {
    MainSceneExit::join(MainSceneExit::Step::PendingCalls, "WJTuPoUI",
                        [] { HeroGrowthShared::setBreakthroughLock(false); });
    EventManager::registEvent(EventHandler([](const evt::UI_SHOW& shown) {
                                  // A reply can be lost with the connection. Without this release
                                  // the lock would stay held and each later press would return at
                                  // its first check.
                                  if (shown.window == toInt(eUI::UI_CommonReconnectMsgBox)) {
                                      HeroGrowthShared::setBreakthroughLock(false);
                                  }
                              }),
                              &kLockListener);
}

}  // namespace wjtupo
