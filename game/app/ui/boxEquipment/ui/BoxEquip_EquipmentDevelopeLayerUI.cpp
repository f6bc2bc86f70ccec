/*
 * Runs the window that strengthens or advances one owned hidden weapon, chosen by uuid. A press
 * checks limits and then costs; it ends in a tip, in the window showing where to get what is
 * short, or in a request with the pressed buttons disabled. The reply handler compares fresh
 * weapon data with what was last drawn, plays the gain lines and leaves the redraw to the end of
 * that animation. That refresh takes a pending flag, so repeated callbacks cannot open a second
 * result window for the same step. Widgets exist only after a successful build, and the level page
 * must be drawn before a level reply is handled, because it stores the values gains are measured
 * from.
 */
#include "app/ui/boxEquipment/ui/BoxEquip_EquipmentDevelopeLayerUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/TextFormat.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/boxEquipment/BoxEquipmentWindowIds.h"
#include "app/ui/boxEquipment/data/BoxEquip_boxData.h"
#include "app/ui/boxEquipment/ui/BoxEquip_JinjieResultUI.h"
#include "app/ui/boxEquipment/ui/BoxEquip_QhDaShiUI.h"
#include "app/ui/boxEquipment/ui/BoxEquip_WeaponCard.h"
#include "app/ui/common/FullLightUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

#include <cmath>

HG_REGISTER_WINDOW(BoxEquip_EquipmentDevelopeLayerUI);
// "sample-box" is the hidden weapon that the every-window test stores.
HG_WINDOW_SAMPLE(BoxEquip_EquipmentDevelopeLayerUI, [] {
    return UIArgs::of(BoxEquip_EquipmentDevelopeLayerUI::Args{.uuid = "sample-box", .tab = 1});
});
// The guide finds the button by this string key. The getter reads through the widget set, so the
// target can be resolved only once build has filled it.
HG_REGISTER_GUIDE_TARGET(BoxEquip_EquipmentDevelopeLayerUI, eUI::BoxEquip_EquipmentDevelopeLayerUI,
                         "getUpLevelBtn",
                         [](BoxEquip_EquipmentDevelopeLayerUI& window, const GuideTargetArgs&) {
                             return window.getUpLevelBtn();
                         });
HG_REGISTER_GUIDE_TARGET(BoxEquip_EquipmentDevelopeLayerUI, eUI::BoxEquip_EquipmentDevelopeLayerUI,
                         "getUpStageBtn",
                         [](BoxEquip_EquipmentDevelopeLayerUI& window, const GuideTargetArgs&) {
                             return window.getUpStageBtn();
                         });

namespace S = BoxEquip_Service;

namespace boxequipdev {

// The limit of the weapon is tested before the player's, so a weapon at its top gets the max-level
// tip whatever the player level is.
std::optional<std::string> strengthenRefusal(std::int64_t level, std::int64_t maxLevel, bool breakthroughNext,
                                             std::int64_t masterLevel, std::int64_t playerLevel) {
    if (level >= maxLevel) {
        return std::string(gamedata::kHiddenWeaponMaxLevel);
    }
    // Integer division sets the steps. For player level 23, 23 / 5 is 4: a breakthrough is refused
    // from master level 4 on, since master level 5 needs player level 25, while master level 3
    // passes. An ordinary strengthen is refused from shown level 10 * 4 + 10 = 50 on, so 49 still
    // passes.
    const bool tooLow = breakthroughNext ? masterLevel >= playerLevel / 5
                                         : S::boxEquipLevelToShowLevel(level) >= 10 * (playerLevel / 5) + 10;
    if (tooLow) {
        return std::string(gamedata::kHiddenWeaponPlayerLevelLow);
    }
    return std::nullopt;
}

// Holding exactly the amount needed counts as enough, which agrees with the colours drawCosts
// picks. The entry is returned as a copy, so it outlives the list it came from.
std::optional<S::CostEntry> shortEntry(const std::vector<S::CostEntry>& costs) {
    std::optional<S::CostEntry> shortOne;
    for (const S::CostEntry& cost : costs) {
        if (cost.castNeed > cost.IhaveCount) {
            shortOne = cost;
        }
    }
    return shortOne;
}

}  // namespace boxequipdev

namespace {

constexpr engine::Color4B kBoxDevGreen{64, 204, 45, 255};
constexpr engine::Color4B kBoxDevRed{255, 0, 0, 255};
// Cost colours: a goods count is brown and a money cost orange when enough is held, and both turn
// red when short.
constexpr engine::Color4B kBoxDevBrown{131, 71, 31, 255};
constexpr engine::Color4B kBoxDevOrange{255, 165, 0, 255};
constexpr engine::Color3B kBoxGainGreen{64, 209, 45};
constexpr float kBoxGainSize = 22;
// Wait between the redraw after a successful step and its result window; the strengthen and the
// advance share it.
constexpr double kBoxResultDelay = 0.3;
// Used for both the standing figure and the effect played after a step, so the two keep the same
// scale.
constexpr float kBoxAniScale = 0.7f;
// These keys do two jobs: they complete the label names looked up in the layout, such as
// Text_cur_atk, and they are matched against the short names of calculated attributes. An index
// means the same attribute in curAttr, nextAttr and attrName, so a changed key must change in the
// layout as well.
constexpr const char* kBoxAttrOrder[] = {"atk", "maxhp", "def", "mdef"};

// Takes a fraction, not a percentage: 0.125 with the pattern "+%.1f%%" gives "+12.5%".
std::string percentText(const char* pattern, double fraction) {
    return gamedata::formatText(pattern, {fraction * 100});
}

std::string numberText(double value) {
    return GlobalFun::GetWan(value);
}

}  // namespace

void BoxEquip_EquipmentDevelopeLayerUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    args_ = readArgs<Args>(uiArgs);
    // Only 2 selects the advance page; any other value, including 0 or one out of range, falls
    // back to the strengthen page.
    tab_ = args_.tab == 2 ? 2 : 1;
    // Replies to both requests arrive through these two handlers, which also give the disabled
    // buttons back, directly or through the refresh they lead to.
    registMember<&BoxEquip_EquipmentDevelopeLayerUI::boxLevelupRet>();
    registMember<&BoxEquip_EquipmentDevelopeLayerUI::boxStageupRet>();
}

void BoxEquip_EquipmentDevelopeLayerUI::build() {
    // The weapon is looked up before any widget is bound. When it is missing the window closes
    // itself and w_ stays empty, which is the state onShow tests for.
    if (!BoxEquip_boxData::getInstance().getBoxEquipByUUID(args_.uuid)) {
        engine::log::error("BoxEquip_EquipmentDevelopeLayerUI: no hidden weapon {}", args_.uuid);
        close();
        return;
    }
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    w_ = Widgets{
        .levelPage = binder.ref<engine::Node>("//Panel_levelup"),
        .stagePage = binder.ref<engine::Node>("//Panel_stageup"),
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .tips = binder.ref<engine::Node>("//Panel_tips"),
        .ani = binder.ref<engine::Node>("//Panel_ani"),
        .effect = binder.ref<engine::Node>("//Panel_effect"),
        .normal = binder.ref<engine::Node>("//Panel_normal"),
        .cost = binder.ref<engine::Node>("//Panel_cost"),
        .max = binder.ref<engine::Node>("//Panel_max"),
        .maxCost = binder.ref<engine::Node>("//Text_maxCost"),
        .curCaption = binder.ref<engine::ui::Text>("//Text_curCaption"),
        .nextCaption = binder.ref<engine::ui::Text>("//Text_nextCaption"),
        .curLevel = binder.ref<engine::ui::Text>("//Text_curLevel"),
        .nextLevel = binder.ref<engine::ui::Text>("//Text_nextLevel"),
        .curAttr = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> engine::ui::Text& {
            const std::string key = kBoxAttrOrder[i];
            return binder.ref<engine::ui::Text>("//Text_cur_" + key);
        }),
        .nextAttr = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> engine::ui::Text& {
            const std::string key = kBoxAttrOrder[i];
            return binder.ref<engine::ui::Text>("//Text_next_" + key);
        }),
        .attrName = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> engine::ui::Text& {
            const std::string key = kBoxAttrOrder[i];
            return binder.ref<engine::ui::Text>("//Text_name_" + key);
        }),
        .curBonus = binder.ref<engine::ui::Text>("//Text_curBonus"),
        .nextBonus = binder.ref<engine::ui::Text>("//Text_nextBonus"),
        .cap = binder.ref<engine::ui::Text>("//Text_cap"),
        .playerLevel = binder.ref<engine::ui::Text>("//Text_playerLevel"),
        .goods = bindGoods(binder, "Panel_goods", true),
        .money = binder.ref<engine::ui::Text>("//Text_money"),
        .qh =
            binder.onClickRef<engine::ui::Button>("//Button_qh",
                                                  [this] {
                                                      // The button asks for one level; the guide is told
                                                      // about the touch after the press has been handled.
                                                      QiangHua(1);
                                                      guide::touchEnd(eUI::BoxEquip_EquipmentDevelopeLayerUI);
                                                  }),
        .autoQh =
            binder.onClickRef<engine::ui::Button>("//Button_autoQh",
                                                  [this] {
                                                      pressAuto();
                                                      guide::touchEnd(eUI::BoxEquip_EquipmentDevelopeLayerUI);
                                                  }),
        .stageImage = binder.ref<engine::ui::ImageView>("//Image_stage"),
        .title = binder.ref<engine::ui::Text>("//Text_title"),
        .curName = binder.ref<engine::ui::Text>("//Text_curName"),
        .curDes = binder.ref<engine::ui::Text>("//Text_curDes"),
        .curSkill = binder.ref<engine::ui::Text>("//Text_curSkill"),
        .curSkillIcon = binder.ref<engine::ui::ImageView>("//Image_curSkill"),
        .next = binder.ref<engine::Node>("//Panel_next"),
        .nextStageImage = binder.ref<engine::ui::ImageView>("//Image_nextStage"),
        .nextName = binder.ref<engine::ui::Text>("//Text_nextName"),
        .nextDes = binder.ref<engine::ui::Text>("//Text_nextDes"),
        .nextSkill = binder.ref<engine::ui::Text>("//Text_nextSkill"),
        .nextSkillIcon = binder.ref<engine::ui::ImageView>("//Image_nextSkill"),
        .stageGoods = bindGoods(binder, "Panel_stageGoods", false),
        .stageMoney = binder.ref<engine::ui::Text>("//Text_stageMoney"),
        .stageCost = binder.ref<engine::Node>("//Panel_stageCost"),
        .stageMax = binder.ref<engine::Node>("//Panel_stageMax"),
        .stageMaxCost = binder.ref<engine::Node>("//Text_stageMaxCost"),
        .jj = binder.onClickRef<engine::ui::Button>("//Button_jj", [this] { pressStageUp(); }),
    };

    binder.onClick("//Button_master", [this] {
        // The item is read at press time, not captured when the button is bound, so the master
        // window gets the level reached since then.
        const pkt::AQItem item = S::getBoxEquipDataCpyByUUID(args_.uuid);
        showUI(eUI::BoxEquip_QhDaShiUI, BoxEquip_QhDaShiUI::Args{item.defineid, item.level});
    });

    std::vector<CheckPageBtn> buttons;
    for (int tab = 1; tab <= 2; ++tab) {
        auto* button = binder.need<engine::ui::Button>("//Button_tab" + std::to_string(tab));
        // Each tab button gets a binder of its own, so both can use the same child names for their
        // checked and unchecked images.
        WidgetBinder part = binderFor(*button, "tab " + std::to_string(tab));
        buttons.push_back({button, part.need<engine::Node>("//Image_check"),
                           part.need<engine::Node>("//Image_uncheck"), nullptr, nullptr});
    }
    tabs_ = CheckPageUI::create(this, std::move(buttons));
    tabs_->setShowPage(tab_);

    // The tips report both the start and the end of their animation. Only the end refreshes the
    // page, so the old numbers stay on screen while the gains are shown.
    qhTips_ = AttrTipsUI::create(
        w_->tips, nullptr,
        [this](bool started) {
            if (!started) {
                updateQHPage();
            }
        },
        false);
    // The advance has its own tips object on the same panel, because its end must run the other
    // refresh.
    jlTips_ = AttrTipsUI::create(
        w_->tips, nullptr,
        [this](bool started) {
            if (!started) {
                updateJLPage();
            }
        },
        false);

    const pkt::AQItem item = S::getBoxEquipDataCpyByUUID(args_.uuid);
    // Only the stage limit disables the advance button here. Missing materials leave it enabled,
    // so that a press can open the source of what is short.
    w_->jj->setEnabled(item.stage < S::getBoxEquipMaxUpstageByUUID(args_.uuid));
    // A weapon without a figure is accepted: the panel simply stays empty.
    if (engine::Armature::Ptr figure = S::createBoxEquipArmatureByUUID(args_.uuid)) {
        figure->setScale(kBoxAniScale);
        w_->ani->addChild(figure);
    }
}

// Binds two slots named by prefix and a number from 1, for example Panel_goods1 and Panel_goods2.
// The slots start with id 0 and get their goods when drawCosts fills them.
std::array<BoxEquip_EquipmentDevelopeLayerUI::GoodsSlot, 2> BoxEquip_EquipmentDevelopeLayerUI::bindGoods(
    WidgetBinder& binder, const std::string& prefix, bool levelPage) {
    return partsOf<GoodsSlot, 2>([&](std::size_t i) {
        auto& panel = binder.ref<engine::Node>("//" + prefix + std::to_string(i + 1));
        WidgetBinder part = binderFor(panel, prefix + std::to_string(i + 1));
        auto& frame = part.ref<engine::ui::ImageView>("//Image_frame");
        auto& name = part.ref<engine::ui::Text>("//Text_name");
        auto& count = part.ref<engine::ui::Text>("//Text_count");
        // The click handler captures the slot's index and page, not its address, because the slot
        // is returned by value and w_ is not yet assigned while binding runs. The id is read at
        // click time, so the handler follows whatever drawCosts last put there.
        auto& icon = part.onClickRef<engine::ui::ImageView>("//Image_icon", [this, i, levelPage] {
            const GoodsSlot& slot = (levelPage ? w_->goods : w_->stageGoods)[i];
            // The strengthen page passes kind 0, which makes openSourceFor go by reward type. The
            // advance page passes the kind of the goods, and falls back to the same 0 when none is
            // known.
            const std::int64_t kind =
                levelPage ? 0 : GlobalFun::getShowTypeWithCommodity(slot.defineid).value_or(0);
            S::CostEntry goods;
            goods.defineid = slot.defineid;
            goods.rewardType = RewardType::commodity;
            openSourceFor(goods, kind);
        });
        return GoodsSlot{
            .panel = panel, .icon = icon, .frame = frame, .name = name, .count = count, .defineid = 0};
    });
}

void BoxEquip_EquipmentDevelopeLayerUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // build gave up because the weapon was not found, so there are no widgets to draw on.
    if (!w_) {
        return;
    }
    TopBarUI::entrance(w_->topBar, this, 1, false);
    updateLevelUpPage();
    updateStageUpPage();
    // Showing the window enables both strengthen buttons and works out the glow from the costs
    // held at this moment.
    setQhBtnStatus(true);
    // The window the weapon is picked in is closed once this one has been drawn; without a current
    // scene there is nothing to close.
    if (GameScene* scene = GameScene::current();
        scene != nullptr && scene->getUI(eUI::BoxEquip_EquipSelectUI)) {
        scene->closeUI(eUI::BoxEquip_EquipSelectUI);
    }
}

// Exactly one page is visible for index 1 or 2. Both pages are kept drawn by the update methods,
// so switching needs no refresh.
void BoxEquip_EquipmentDevelopeLayerUI::onFuncEvent(int index) {
    tab_ = index;
    w_->levelPage->setVisible(index == 1);
    w_->stagePage->setVisible(index == 2);
}

// Redraws the strengthen page and stores the drawn attributes as the baseline for the next reply.
// It must not run between the data change and the comparison in boxLevelupRet: the baseline would
// already hold the new values and every gain would come out as zero.
void BoxEquip_EquipmentDevelopeLayerUI::updateLevelUpPage() {
    const pkt::AQItem item = S::getBoxEquipDataCpyByUUID(args_.uuid);
    const std::int64_t level = item.level;
    baseLevel_ = level;
    baseAttrs_ = S::calculateBoxEquipPorperty(args_.uuid);
    // Attributes are matched to labels by short name, so the order of the list does not matter
    // here, and one outside the four keys is passed over. The names are written only with the
    // current values, since the next column describes the same attributes.
    const auto writeAttrs = [](const std::vector<S::AttrEntry>& attrs,
                               std::array<WidgetRef<engine::ui::Text>, 4>& labels,
                               std::array<WidgetRef<engine::ui::Text>, 4>* names) {
        for (const S::AttrEntry& attr : attrs) {
            for (std::size_t i = 0; i < 4; ++i) {
                if (attr.proShortName == kBoxAttrOrder[i]) {
                    labels[i]->setString(numberText(attr.value));
                    if (names != nullptr) {
                        (*names)[i]->setString(attr.proName);
                    }
                }
            }
        }
    };
    writeAttrs(baseAttrs_, w_->curAttr, &w_->attrName);
    w_->curBonus->setString(
        percentText("+%.1f%%", S::calculateBoxEquipUpLevelPlusAttr(item.defineid, level).value));

    const bool atTop = level >= S::getBoxEquipMaxUplevelByUUID(args_.uuid);
    w_->normal->setVisible(!atTop);
    w_->cost->setVisible(!atTop);
    w_->max->setVisible(atTop);
    w_->maxCost->setVisible(atTop);
    // At the top level this is forced to false, so a finished weapon is never shown as waiting for
    // a breakthrough.
    const bool breakthrough = !atTop && S::isNeedBreakThroughNowForUUID(args_.uuid);
    if (breakthrough) {
        const std::int64_t master = S::getBoxEquipMasterTotalInfoAtAGevenLevelByUUID(args_.uuid).masterLevel;
        const std::int64_t player = PlayerData::get().getLevel();
        // Player level that the next master level asks for: master level 3 needs 5 * (3 + 1) = 20.
        // This is the same limit strengthenRefusal applies, so a green text here means the level
        // check will pass.
        const std::int64_t need = 5 * (master + 1);
        w_->qh->setTitleText("突破");
        w_->curCaption->setString("当前强化大师等级:");
        w_->nextCaption->setString("下一强化大师等级:");
        w_->playerLevel->setVisible(true);
        w_->playerLevel->setString("需要主角等级：" + std::to_string(player) + "/" + std::to_string(need));
        w_->playerLevel->setTextColor(need <= player ? kBoxDevGreen : kBoxDevRed);
        w_->cap->setVisible(false);
        // During a breakthrough the two level labels count master levels, not strengthen levels,
        // to match the captions set above.
        w_->curLevel->setString(std::to_string(master));
        w_->nextLevel->setString(std::to_string(master + 1));
    } else {
        w_->qh->setTitleText("强化");
        w_->curCaption->setString("当前强化等级:");
        w_->nextCaption->setString("下一强化等级:");
        w_->cap->setVisible(true);
        // The stored level is converted to the shown one before it is printed, as with the two
        // level labels below.
        w_->cap->setString(
            "当前可强化至" +
            std::to_string(S::boxEquipLevelToShowLevel(S::getBoxEquipCurrentMaxUpLevelByUUID(args_.uuid))) +
            "级");
        w_->playerLevel->setVisible(false);
        w_->curLevel->setString(std::to_string(S::boxEquipLevelToShowLevel(level)));
        w_->nextLevel->setString(std::to_string(S::boxEquipLevelToShowLevel(level + 1)));
    }
    // There is no next level to preview or pay for.
    if (atTop) {
        return;
    }
    // The preview keeps the stage and raises only the level by one, so the difference between the
    // columns comes from the strengthen alone.
    writeAttrs(S::calculateBoxEquipPropertyAt(item.defineid, item.stage, level + 1), w_->nextAttr, nullptr);
    w_->nextBonus->setString(
        percentText("+%.1f%%", S::calculateBoxEquipUpLevelPlusAttr(item.defineid, level + 1).value));
    drawCosts(S::getUplevelCastByUUID(args_.uuid), w_->goods, w_->money);
    // While a breakthrough is next the auto button is hidden, leaving the single button to start
    // it.
    w_->autoQh->setVisible(!breakthrough);
}

void BoxEquip_EquipmentDevelopeLayerUI::drawCosts(const std::vector<S::CostEntry>& costs,
                                                  std::array<GoodsSlot, 2>& slots, engine::ui::Text* money) {
    // Every slot is hidden first and shown again only when a cost fills it, so a shorter list
    // leaves nothing behind from an earlier draw.
    for (GoodsSlot& slot : slots) {
        slot.panel->setVisible(false);
    }
    std::size_t next = 0;
    for (const S::CostEntry& cost : costs) {
        const bool enough = cost.IhaveCount >= cost.castNeed;
        // A cost that is not goods goes to the single money label and takes no slot. If a list
        // held two such costs, the later one would be the one left on the label.
        if (cost.rewardType != RewardType::commodity) {
            money->setString(numberText(static_cast<double>(cost.castNeed)));
            money->setTextColor(enough ? kBoxDevOrange : kBoxDevRed);
            continue;
        }
        // A third goods cost is logged and not drawn. It still counts for payment, because
        // shortEntry walks the whole list.
        if (next >= slots.size()) {
            engine::log::error("BoxEquip_EquipmentDevelopeLayerUI: more goods costs than slots");
            continue;
        }
        GoodsSlot& slot = slots[next++];
        // The click handler of the icon reads this id to decide whose source to open.
        slot.defineid = cost.defineid;
        slot.panel->setVisible(true);
        slot.count->setString(GlobalFun::GetWan(static_cast<double>(cost.IhaveCount), 10000) + "/" +
                              std::to_string(cost.castNeed));
        slot.count->setTextColor(enough ? kBoxDevBrown : kBoxDevRed);
        // Two fallbacks keep the lookup going: goods without a show type use 0, and a show type
        // without a reward type is treated as a commodity.
        const std::int64_t rewardType =
            GlobalFun::itemShowType2RewardType(GlobalFun::getShowTypeWithCommodity(cost.defineid).value_or(0))
                .value_or(RewardType::commodity);
        const GlobalFun::ShowInfo shown = GlobalFun::getRewardUiInfo(rewardType, cost.defineid);
        UIExtends::setImage(slot.icon, shown.icon, false);
        UIExtends::setImage(slot.frame, GlobalFun::getQuilityBorder(shown.color), false);
        slot.name->setString(shown.name);
        slot.name->setTextColor(boxQualityColour(shown.color));
    }
}

void BoxEquip_EquipmentDevelopeLayerUI::updateStageUpPage() {
    const pkt::AQItem item = S::getBoxEquipDataCpyByUUID(args_.uuid);
    const std::int64_t stage = item.stage;
    const std::int64_t quality = S::getBoxEquipQualityByDefineid(item.defineid);
    const std::string name = S::getBoxEquipNameByDefineid(item.defineid);
    UIExtends::setImage(w_->stageImage, boxStageImage(stage), false);
    w_->title->setString(name);
    w_->title->setTextColor(boxQualityColour(quality));
    const std::vector<std::int64_t> skills = S::getBoxEquipSkillList(item.defineid);
    // Entries count from 1: entry 1 is skills[0]. An entry outside the list gives no value instead
    // of reading past its end.
    const auto skillAt = [&](std::int64_t entry) -> std::optional<std::int64_t> {
        return entry >= 1 && static_cast<std::size_t>(entry) <= skills.size()
                   ? std::optional(skills[static_cast<std::size_t>(entry) - 1])
                   : std::nullopt;
    };
    const auto drawSkill = [&](std::optional<std::int64_t> skill, engine::ui::Text* label,
                               engine::ui::ImageView* icon) {
        if (!skill) {
            label->setString("");
            return;
        }
        const S::SkillInfo info = S::getSkillInfoBySkillDefineid(*skill);
        label->setString(info.name);
        UIExtends::setImage(icon, baseinfo::SkillType_Image(info.skillType), false);
    };
    const std::vector<S::StageEntry> rows = S::getBoxEquipUpstageInfos(item.defineid);
    // The pointer returned points into rows, so it is valid only inside this method; it is null
    // when no row describes the stage.
    const auto rowOf = [&](std::int64_t s) -> const S::StageEntry* {
        for (const S::StageEntry& row : rows) {
            if (row.stage == s) {
                return &row;
            }
        }
        return nullptr;
    };
    w_->curName->setString(name + "+" + std::to_string(stage));
    w_->curName->setTextColor(boxQualityColour(quality));
    // At stage 0 the current text is built from the bonus value; from stage 1 on it is the
    // description in the stage's row, or blank when there is none.
    if (stage >= 1) {
        const S::StageEntry* row = rowOf(stage);
        w_->curDes->setString(row != nullptr ? row->upDescription : "");
    } else {
        w_->curDes->setString(
            percentText("护佑加成 %.1f%%", S::calculateBoxEquipUpStagePlusAttr(item.defineid, 0).value));
    }
    // The skill shown runs ahead of the stage: stage 0 shows entry 2, which is skills[1], and its
    // preview below shows entry 3, which is skills[2].
    drawSkill(skillAt(stage + 2), w_->curSkill, w_->curSkillIcon);

    const bool atTop = stage >= S::getBoxEquipMaxUpstageByUUID(args_.uuid);
    w_->next->setVisible(!atTop);
    w_->stageCost->setVisible(!atTop);
    w_->stageMax->setVisible(atTop);
    w_->stageMaxCost->setVisible(atTop);
    if (atTop) {
        // The early return skips the cost check that would otherwise decide the glow, so it has to
        // be switched off here.
        setGlow(w_->jj, false);
        return;
    }
    UIExtends::setImage(w_->nextStageImage, boxStageImage(stage + 1), false);
    w_->nextName->setString(name + "+" + std::to_string(stage + 1));
    w_->nextName->setTextColor(boxQualityColour(quality));
    const S::StageEntry* next = rowOf(stage + 1);
    w_->nextDes->setString(next != nullptr ? next->upDescription : "");
    // A skill is previewed only when the next stage has a row of its own, even if the skill list
    // is long enough.
    if (next != nullptr) {
        drawSkill(skillAt(stage + 3), w_->nextSkill, w_->nextSkillIcon);
    } else {
        w_->nextSkill->setString("");
    }
    const std::vector<S::CostEntry> costs = S::getUpStageCastByUUID(args_.uuid);
    drawCosts(costs, w_->stageGoods, w_->stageMoney);
    // The glow tells the player the advance can be paid for in full; one short entry is enough to
    // turn it off.
    setGlow(w_->jj, !boxequipdev::shortEntry(costs).has_value());
}

// Repeated calls with the same value change nothing, because glows_ remembers which button already
// carries an effect. If the effect cannot be created nothing is recorded, and the next call tries
// again.
void BoxEquip_EquipmentDevelopeLayerUI::setGlow(engine::ui::Button* button, bool on) {
    const auto glow = glows_.find(button);
    if (on && glow == glows_.end()) {
        if (engine::Armature::Ptr effect = GlobalFun::createUiEffect(kGlow, 0)) {
            effect->setName(kGlow);
            effect->setPosition({button->getContentSize().width / 2, button->getContentSize().height / 2});
            button->addChild(effect);
            glows_.emplace(button, effect);
        }
    } else if (!on && glow != glows_.end()) {
        // The map still holds the effect while it is detached, so it must be erased after this
        // call, not before.
        glow->second->removeFromParent();
        glows_.erase(glow);
    }
}

// Switches the two strengthen buttons together and recomputes the glow from current costs, so it
// belongs after a data change. The glow needs three things: buttons enabled, a level below the top
// and every cost covered.
void BoxEquip_EquipmentDevelopeLayerUI::setQhBtnStatus(bool enabled) {
    w_->qh->setEnabled(enabled);
    w_->qh->setBright(enabled);
    w_->autoQh->setEnabled(enabled);
    w_->autoQh->setBright(enabled);
    const pkt::AQItem item = S::getBoxEquipDataCpyByUUID(args_.uuid);
    if (item.level >= S::getBoxEquipMaxUplevelByUUID(args_.uuid)) {
        setGlow(w_->qh, false);
        return;
    }
    setGlow(w_->qh, enabled && !boxequipdev::shortEntry(S::getUplevelCastByUUID(args_.uuid)).has_value());
}

// Goods are described either by their kind or by the commodity reward type, never by both:
// whichever is unused is passed as 0. Anything else, such as money, has no id here and is named by
// reward type alone.
void BoxEquip_EquipmentDevelopeLayerUI::openSourceFor(const S::CostEntry& entry, std::int64_t goodsKind) {
    if (entry.rewardType == RewardType::commodity) {
        // A kind the goods cannot be named by is left to the reward type.
        showUI(
            eUI::UI_DropinfoAcquire,
            DropinfoAcquireUI::Args{entry.defineid, goodsKind,
                                    goodsKind == 0 ? static_cast<std::int64_t>(RewardType::commodity) : 0});
    } else {
        showUI(eUI::UI_DropinfoAcquire, DropinfoAcquireUI::Args{0, 0, entry.rewardType});
    }
}

// The order of the checks decides what the player sees: a level limit gives a tip, then a shortage
// opens its source, and only then is a request sent. The shortage check does not depend on count.
void BoxEquip_EquipmentDevelopeLayerUI::QiangHua(std::int64_t count) {
    const pkt::AQItem item = S::getBoxEquipDataCpyByUUID(args_.uuid);
    // The level test comes first, so a weapon at its top is refused for its level and not as a
    // failed breakthrough.
    const bool breakthrough = item.level < S::getBoxEquipMaxUplevelByUUID(args_.uuid) &&
                              S::isNeedBreakThroughNowForUUID(args_.uuid);
    const std::optional<std::string> refusal = boxequipdev::strengthenRefusal(
        item.level, S::getBoxEquipMaxUplevelByUUID(args_.uuid), breakthrough,
        S::getBoxEquipMasterTotalInfoAtAGevenLevelByUUID(args_.uuid).masterLevel,
        PlayerData::get().getLevel());
    if (refusal) {
        GlobalFun::showErroTips(*refusal);
        return;
    }
    if (const auto missing = boxequipdev::shortEntry(S::getUplevelCastByUUID(args_.uuid))) {
        openSourceFor(*missing, 0);
        return;
    }
    // Zero and negative counts stop here, since the cast below would turn -1 into 255 levels.
    if (count < 1) {
        engine::log::error("BoxEquip_EquipmentDevelopeLayerUI: strengthen of {} levels", count);
        return;
    }
    // The buttons are disabled before the request leaves, so a second press cannot send another
    // one. A failed reply enables them again in boxLevelupRet, a successful one in updateQHPage.
    setQhBtnStatus(false);
    // The count travels in one byte. Limiting it to 255 matters because the cast alone would wrap:
    // 300 would be sent as 44.
    S::requestBoxLevelUp(args_.uuid, static_cast<std::uint8_t>(std::min<std::int64_t>(count, 255)));
}

// A count of 7 asks for seven levels, and 0 asks for one, so the count check in QiangHua cannot
// reject the press.
void BoxEquip_EquipmentDevelopeLayerUI::pressAuto() {
    // Nothing payable still goes through the checks, which open the source of what is short.
    QiangHua(std::max<std::int64_t>(S::getQhCount(args_.uuid), 1));
}

void BoxEquip_EquipmentDevelopeLayerUI::pressStageUp() {
    const pkt::AQItem item = S::getBoxEquipDataCpyByUUID(args_.uuid);
    if (item.stage >= S::getBoxEquipMaxUpstageByUUID(args_.uuid)) {
        GlobalFun::showErroTips(std::string(gamedata::kHiddenWeaponMaxLevel));
        return;
    }
    if (const auto missing = boxequipdev::shortEntry(S::getUpStageCastByUUID(args_.uuid))) {
        // The kind matters only for goods; openSourceFor ignores it when the missing entry is
        // something else.
        openSourceFor(*missing, GlobalFun::getShowTypeWithCommodity(missing->defineid).value_or(0));
        return;
    }
    // Disabled until the reply: a failure restores the button in boxStageupRet, a success in the
    // delayed step of updateJLPage.
    w_->jj->setEnabled(false);
    w_->jj->setBright(false);
    setGlow(w_->jj, false);
    S::requestBoxStageUp(args_.uuid);
}

// Any effect still playing is removed first, so quick successive steps do not pile up on the
// panel.
void BoxEquip_EquipmentDevelopeLayerUI::playWeaponEffect() {
    w_->effect->removeAllChildren();
    const gamedata::AnqiBaseRow& row = S::boxEquipRow(S::getBoxEquipDefineidByUUID(args_.uuid));
    // The end callback holds the panel only weakly. It may run after the panel is gone, and then
    // it must not touch the scene.
    std::weak_ptr<engine::Node> place = w_->effect->weak_from_this();
    engine::Armature::Ptr effect =
        GlobalFun::createUiEffect(row.armature_name, 1, [place](engine::Armature* done) {
            if (done != nullptr && !place.expired()) {
                done->removeFromParent();
            }
        });
    if (effect) {
        effect->setScale(kBoxAniScale);
        w_->effect->addChild(effect);
    }
}

// A failure shows the error and unlocks the buttons. A success turns each attribute that rose into
// one text line plus one rolling number, and the page itself is redrawn only by updateQHPage.
void BoxEquip_EquipmentDevelopeLayerUI::boxLevelupRet(const evt::on_box_levelup_ret& reply) {
    if (!reply.success) {
        GlobalFun::showErroTips(reply.error);
        // The request's buttons come back: the window stays usable without being shown again.
        setQhBtnStatus(true);
        return;
    }
    const std::vector<S::AttrEntry> now = S::calculateBoxEquipPorperty(args_.uuid);
    std::vector<AttrTipsUI::TextData> lines;
    // Cleared so that an attribute which rose last time but not now does not roll again.
    roll_ = {};
    // Old and new values are paired by list position, so both lists must keep the same attribute
    // order. The shorter list ends the loop.
    for (std::size_t i = 0; i < now.size() && i < baseAttrs_.size(); ++i) {
        const double gain = now[i].value - baseAttrs_[i].value;
        // Written as a negation so that a result that is not a number is skipped too, along with
        // zero and losses.
        if (!(gain > 0)) {
            continue;
        }
        const std::string& key = now[i].proShortName;
        // Stays null for an attribute without a label on the page; the line is then made with an
        // empty target.
        engine::Node* label = nullptr;
        for (std::size_t at = 0; at < 4; ++at) {
            if (key == kBoxAttrOrder[at]) {
                label = w_->curAttr[at];
            }
        }
        lines.push_back(AttrTipsUI::makeTextData(
            1, now[i].proName + "+" + numberText(gain), kBoxGainGreen, kBoxGainSize,
            AttrTipsUI::Target{key,
                               label != nullptr ? label->weak_from_this() : std::weak_ptr<engine::Node>{}}));
        // The roll data is keyed by short name, the same key the line's target carries. For atk
        // going from 120 to 135, from is 120, to is 135 and the rate entry holds the gain of 15.
        roll_.formats[key] = "%s";
        roll_.from[key] = baseAttrs_[i].value;
        roll_.to[key] = now[i].value;
        roll_.rates[key] = {"value", gain};
    }
    // Set before either way into updateQHPage, which otherwise returns early and would leave the
    // buttons disabled.
    qhPending_ = true;
    if (lines.empty()) {
        // Nothing rose, so no label rolls and the tips would never call the refresh.
        updateQHPage();
        return;
    }
    qhTips_->setTextData(std::move(lines));
    // The roll data is copied when the callback runs, so clearing roll_ in the later refresh does
    // not disturb the copy handed over.
    qhTips_->renderAndAni([this] { playWeaponEffect(); }, {}, [this] { return std::optional(roll_); });
}

void BoxEquip_EquipmentDevelopeLayerUI::boxStageupRet(const evt::on_box_stageup_ret& reply) {
    if (!reply.success) {
        GlobalFun::showErroTips(reply.error);
        const pkt::AQItem item = S::getBoxEquipDataCpyByUUID(args_.uuid);
        // A failed advance gives the button back only below the top stage, the same rule build
        // uses.
        w_->jj->setEnabled(item.stage < S::getBoxEquipMaxUpstageByUUID(args_.uuid));
        w_->jj->setBright(w_->jj->isEnabled());
        return;
    }
    jlPending_ = true;
    const pkt::AQItem item = S::getBoxEquipDataCpyByUUID(args_.uuid);
    const S::StageEntry* row = nullptr;
    const std::vector<S::StageEntry> rows = S::getBoxEquipUpstageInfos(item.defineid);
    for (const S::StageEntry& entry : rows) {
        if (entry.stage == reply.stage) {
            row = &entry;
        }
    }
    // Without a row there is no bonus to announce, so no animation would end and trigger the
    // refresh; it is called directly.
    if (row == nullptr) {
        updateJLPage();
        return;
    }
    // The bonus is a fraction: 0.05 at stage 3 reads as 5.0% in the line, which is aimed at the
    // current description label.
    jlTips_->setTextData({AttrTipsUI::makeTextData(
        1, gamedata::formatText("【进阶%d】护佑加成提升%.1f%%", {row->stage, row->plusAttr.value * 100}),
        kBoxGainGreen, kBoxGainSize, AttrTipsUI::Target{"des", w_->curDes->weak_from_this()})});
    // No end step: the refresh runs once when the line has gone.
    jlTips_->renderAndAni([this] { playWeaponEffect(); }, {}, {});
}

void BoxEquip_EquipmentDevelopeLayerUI::updateQHPage() {
    // Runs even without a pending step. It also moves the baseline to the new values, so the next
    // reply measures only its own gain.
    updateLevelUpPage();
    roll_ = {};
    if (!qhPending_) {
        return;
    }
    // Taken before anything is scheduled, so a further end callback for the same step redraws the
    // page but goes no further.
    qhPending_ = false;
    const pkt::AQItem item = S::getBoxEquipDataCpyByUUID(args_.uuid);
    // When the level reached passes this test, the result window opens after the delay and the
    // buttons stay disabled until then. In all other cases they come back at once.
    if (item.level > 0 && S::isNeedBreakThroughNow(item.defineid, item.level)) {
        w_->levelPage->scheduleOnce(
            [this] {
                openResult(BoxEquipSucType::TUPO);
                setQhBtnStatus(true);
            },
            kBoxResultDelay);
    } else {
        setQhBtnStatus(true);
    }
}

// The level page is redrawn too, because its attributes depend on the stage. Without that the old
// baseline would remain, and the next strengthen would report the gain of this advance as its own.
void BoxEquip_EquipmentDevelopeLayerUI::updateJLPage() {
    updateLevelUpPage();
    updateStageUpPage();
    if (!jlPending_) {
        return;
    }
    jlPending_ = false;
    w_->stagePage->scheduleOnce(
        [this] {
            // The item is read again when the delay has passed, so the button follows the stage
            // held at that moment and stays disabled at the top.
            const pkt::AQItem item = S::getBoxEquipDataCpyByUUID(args_.uuid);
            w_->jj->setEnabled(item.stage < S::getBoxEquipMaxUpstageByUUID(args_.uuid));
            w_->jj->setBright(w_->jj->isEnabled());
            openResult(BoxEquipSucType::JINJI);
        },
        kBoxResultDelay);
}

// Asks for the light window first and the result window second. The mode tells the result window
// whether an advance or a breakthrough is shown, and the counter rises once per call.
void BoxEquip_EquipmentDevelopeLayerUI::openResult(int mode) {
    ++resultsOpened_;
    showUI(eUI::UI_FullLightUI, FullLightUI::Args{});
    showUI(eUI::BoxEquip_JinjieResultUI, BoxEquip_JinjieResultUI::Args{args_.uuid, mode});
}
