#include "app/ui/hunbing/HunBingMainUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/LineupServices.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/hunbing/HunBingJingjieOkUI.h"
#include "app/ui/hunbing/HunBingMsg.h"
#include "app/ui/hunbing/HunBingQiangHuaSelectUI.h"
#include "app/ui/hunbing/HunBingTables.h"
#include "app/ui/hunbing/HunbingWindowIds.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"

#include <cstdlib>

HG_REGISTER_WINDOW(HunBingMainUI);
// "sample-soulwp" is the soul weapon that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(HunBingMainUI, [] { return UIArgs::of(HunBingMainUI::Args{.uuid = "sample-soulwp"}); });

namespace {

constexpr const char* kHunBingAttrKeys[] = {"atk", "def", "mdef", "maxhp"};
constexpr const char* kHunBingStarLit = "xingxing.png";
constexpr const char* kHunBingStarUnlit = "xingxing2_di.png";
constexpr std::int64_t kHunBingEmptyColour = 3;
constexpr engine::Color3B kHunBingShort{255, 0, 0};
constexpr engine::Color3B kHunBingEnough{255, 255, 255};
constexpr engine::Color3B kHunBingStarTip{255, 138, 0};

engine::Color3B hunBingColour(std::int64_t colour) {
    const std::size_t index = colour >= 1 && colour <= 8 ? static_cast<std::size_t>(colour - 1) : 0;
    const auto& rgb = GlobaVar::COLOR_ARRAY[index];
    return {rgb.r, rgb.g, rgb.b};
}

std::int64_t hunBingHeld(std::int64_t rewardType, std::int64_t defineId) {
    const auto [listed, showType] = GlobalFun::rewardType2ItemShowType(defineId, rewardType);
    return showType ? static_cast<std::int64_t>(GlobalFun::getGoodsCount(*showType, listed)) : 0;
}

// "(" skill name ") " description of the advance level's passive skill; empty without one.
std::string hunBingSkillText(const bag::SoulWpRecord& record, std::int64_t advance) {
    const auto found = record.row->jlskills2.find(advance);
    if (found == record.row->jlskills2.end()) {
        return "";
    }
    const auto* skill = gamedata::loader().row<gamedata::JinglianSkillRow>(found->second.id);
    return skill != nullptr ? "(" + skill->skillname + ") " + skill->skilldesc : "";
}

std::string hunBingTitleTag(std::int64_t lines) {
    const auto* title = gamedata::loader().row<gamedata::SoulWpTitleRow>(lines);
    return title != nullptr ? "【" + title->swp_title + "】" : "";
}

std::string hunBingAttrText(const std::string& key, double value, const char* joint) {
    const auto [name, shown] = GlobalFun::getEveryAttrShowValue(key, value);
    return name + joint + shown;
}

double hunBingAttr(const gamedata::AttrMap& attrs, const std::string& key) {
    const auto found = attrs.find(key);
    return found != attrs.end() ? found->second : 0;
}

}  // namespace

std::int64_t HunBingMainUI::materialExp(const HunBingDataPool::Material& material) {
    if (material.type == RewardType::soulwp) {
        return HunBingDataPool::kWholeSoulWpExp;
    }
    if (material.type == RewardType::soulwpsp) {
        return HunBingDataPool::kFragmentExp;
    }
    switch (std::atoll(material.itemid.c_str())) {
        case ITEM_ID_SWPQHS1:
            return 10;
        case ITEM_ID_SWPQHS2:
            return 50;
        case ITEM_ID_SWPQHS3:
            return 100;
        default:
            return 0;
    }
}

std::int64_t HunBingMainUI::playerCap() {
    return 2 * PlayerData::get().level;
}

std::int64_t HunBingMainUI::levelNeed(std::int64_t level) {
    const auto* row = gamedata::loader().row<gamedata::SoulWpQianghuaRow>(level);
    return row != nullptr ? row->exp_color : 0;
}

std::int64_t HunBingMainUI::topLevel() {
    const gamedata::ConfigTable* table = gamedata::loader().getTable(gamedata::SoulWpQianghuaRow::kTable);
    return table != nullptr ? static_cast<std::int64_t>(table->size()) : 0;
}

void HunBingMainUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    const Args args = readArgs<Args>(uiArgs);
    uuid_ = args.uuid;
    page_ = args.page >= qianghua && args.page <= shengxing ? args.page : qianghua;
    record_ = HunBingDataPool::getOneHbData(uuid_);
    chosen_.resize(HunBingDataPool::kMaterialSlots);
    registMember<&HunBingMainUI::onStrengthened>();
    registMember<&HunBingMainUI::onAdvanced>();
    registMember<&HunBingMainUI::onStarred>();
    registMember<&HunBingMainUI::onWashPage<evt::HUNBING_WASH_UPDATE>>();
    registMember<&HunBingMainUI::onWashPage<evt::HUNBING_CASTSOUL_UPDATE>>();
    registMember<&HunBingMainUI::onLocked>();
    registMember<&HunBingMainUI::onAccepted>();
}

HunBingMainUI::Head HunBingMainUI::bindHead(WidgetBinder& binder, const std::string& path) {
    return Head{
        .name = binder.ref<engine::ui::Text>(path + "//Label_name"),
        .level = binder.ref<engine::ui::Text>(path + "//Label_level"),
        .stars = refsOf<engine::ui::ImageView, 5>([&](std::size_t i) -> engine::ui::ImageView& {
            return binder.ref<engine::ui::ImageView>(path + "//Image_star" + std::to_string(i + 1));
        }),
        .picture = binder.ref<engine::Node>(path + "//Panel_picture"),
        .pictured = false,
    };
}

HunBingMainUI::Item HunBingMainUI::bindItem(WidgetBinder& binder, const std::string& path) {
    return Item{
        .bg = binder.ref<engine::ui::ImageView>(path + "//Image_bg"),
        .icon = binder.ref<engine::ui::ImageView>(path + "//Image_icon"),
        .frame = binder.ref<engine::ui::ImageView>(path + "//Image_frame"),
        .name = binder.ref<engine::ui::Text>(path + "//Label_name"),
    };
}

HunBingMainUI::Cost HunBingMainUI::bindCost(WidgetBinder& binder, const std::string& path) {
    return Cost{{bindItem(binder, path)},
                binder.ref<engine::ui::Text>(path + "//Label_count"),
                binder.ref<engine::ui::Text>(path + "//Label_held")};
}

void HunBingMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    if (!record_) {
        engine::log::error("HunBingMainUI: no soul weapon {} in the inventory; the window closes", uuid_);
        close();
        return;
    }
    static constexpr const char* kPanels[] = {"//Panel_qianghua", "//Panel_jingjie", "//Panel_xilian",
                                              "//Panel_shengxing"};
    w_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .panels = refsOf<engine::Node, 4>(
            [&](std::size_t i) -> engine::Node& { return binder.ref<engine::Node>(kPanels[i]); }),
        .gongming = binder.onClickRef<engine::ui::Widget>(
            "//Button_gongming", [this] { showUI(eUI::UI_HunBingXiLianGongMingUI, uuid_); }),
        .title = binder.onClickRef<engine::ui::Widget>("//Button_title",
                                                       [this] { showUI(eUI::UI_HunBingTitleUI, uuid_); }),
        .normal = binder.ref<engine::Node>("//Panel_normal"),
        .advanceView = binder.ref<engine::Node>("//Panel_advanceView"),
        .effect = binder.ref<engine::Node>("//Panel_effect"),
        .tips = binder.ref<engine::Node>("//Panel_tips"),
        .head = bindHead(binder, "//Panel_normal"),
        .before = bindHead(binder, "//Panel_before"),
        .after = bindHead(binder, "//Panel_after"),
        .bar = binder.ref<engine::ui::LoadingBar>("//Panel_qianghua//LoadingBar_exp"),
        .levelText = binder.ref<engine::ui::Text>("//Panel_qianghua//Label_levelText"),
        .expText = binder.ref<engine::ui::Text>("//Panel_qianghua//Label_exp"),
        .now = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Panel_qianghua//Label_now" + std::to_string(i + 1));
        }),
        .next = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Panel_qianghua//Label_next" + std::to_string(i + 1));
        }),
        .slots = partsOf<Slot, HunBingDataPool::kMaterialSlots>([&](std::size_t i) {
            const std::string path = "//Panel_qianghua//Slot_" + std::to_string(i + 1);
            return Slot{{bindItem(binder, path)},
                        binder.ref<engine::Node>(path + "//Image_plus"),
                        binder.ref<engine::Node>(path + "//Image_frag")};
        }),
        .autoLabel = binder.ref<engine::ui::ImageView>("//Panel_qianghua//Button_auto//Image_label"),
        .skillBefore = binder.ref<engine::ui::Text>("//Panel_jingjie//Label_skillBefore"),
        .skillAfter = binder.ref<engine::ui::Text>("//Panel_jingjie//Label_skillAfter"),
        .advanceCost = binder.ref<engine::Node>("//Panel_jingjie//Panel_cost"),
        .advanceMax = binder.ref<engine::Node>("//Panel_jingjie//Label_max"),
        .advanceItems = partsOf<Cost, 2>([&](std::size_t i) {
            return bindCost(binder, "//Panel_jingjie//Cost_" + std::to_string(i + 1));
        }),
        .washHint = binder.ref<engine::Node>("//Panel_xilian//Label_hint"),
        .washLines = refsOf<engine::ui::Text, 10>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Panel_xilian//Label_line" + std::to_string(i + 1));
        }),
        .starExtra = binder.ref<engine::ui::Text>("//Panel_shengxing//Label_extra"),
        .starCost = binder.ref<engine::Node>("//Panel_shengxing//Panel_cost"),
        .starMax = binder.ref<engine::Node>("//Panel_shengxing//Label_max"),
        .starItems = partsOf<Cost, 2>([&](std::size_t i) {
            return bindCost(binder, "//Panel_shengxing//Cost_" + std::to_string(i + 1));
        }),
    };
    binder.onClick("//Button_return", [this] { close(); });
    binder.onClick("//Button_rank", [this] { showUI(eUI::UI_HunBingStrongestUI); });
    std::vector<CheckPageBtn> buttons;
    for (std::size_t i = 0; i < w_->panels.size(); ++i) {
        auto* tab = binder.need<engine::ui::Widget>("//Button_tab" + std::to_string(i + 1));
        WidgetBinder part = binderFor(*tab, std::string(kLayout) + " tab " + std::to_string(i + 1));
        buttons.push_back(
            {tab, part.need<engine::Node>("//Image_check"), part.need<engine::Node>("//Image_uncheck"),
             part.maybe<engine::Node>("//Image_red"), part.need<engine::Node>("//Image_disable")});
        if (buttons.back().redPoint != nullptr) {
            buttons.back().redPoint->setVisible(false);
            buttons.back().redPoint = nullptr;
        }
    }
    w_->effect->setVisible(false);

    for (std::size_t i = 0; i < w_->slots.size(); ++i) {
        const std::string path = "//Panel_qianghua//Slot_" + std::to_string(i + 1);
        binder.onClick<engine::ui::Widget>(path, [this, i] { touchSlot(static_cast<int>(i) + 1); });
    }
    binder.onClick<engine::ui::Widget>("//Panel_qianghua//Button_auto", [this] { pressAuto(); });
    binder.onClick<engine::ui::Widget>("//Panel_qianghua//Button_yijian", [this] { pressOneKey(); });

    binder.onClick<engine::ui::Widget>("//Panel_jingjie//Button_jingjie", [this] { pressAdvance(); });

    binder.onClick<engine::ui::Widget>("//Panel_xilian//Button_zhuhun", [this] { pressCastSoul(); });
    binder.onClick<engine::ui::Widget>("//Panel_xilian//Button_xilian", [this] { pressWash(); });

    binder.onClick<engine::ui::Widget>("//Panel_shengxing//Button_upstar", [this] { pressUpStar(); });
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        binder.onClick<engine::ui::Widget>("//Panel_jingjie//Cost_" + n, [this, i] {
            const auto* row = gamedata::loader().row<gamedata::SoulWpJinjieRow>(record_->data.defineid);
            const std::size_t next = record_->data.jjlevel;
            if (row != nullptr && next < row->cost.size() && i < row->cost[next].size()) {
                const gamedata::SoulWpCost& cost = row->cost[next][i];
                const auto [listed, showType] =
                    GlobalFun::rewardType2ItemShowType(cost.DefineID, cost.RewardType);
                GlobalFun::showInfo(listed, showType);
            }
        });
        binder.onClick<engine::ui::Widget>("//Panel_shengxing//Cost_" + n, [this, i] {
            if (i == 0) {
                GlobalFun::showInfo(ITEM_ID_SWPSXS, ItemShowType::nomalcom);
            } else if (const auto fragment = HunBingDataPool::HunBingTable(record_->data.defineid)) {
                GlobalFun::showInfo(*fragment, ItemShowType::soulwpsp);
            }
        });
    }
    makeTips();
    tabs_ = CheckPageUI::create(this, std::move(buttons));
    tabs_->setShowPage(page_);
    drawHeader();
}

void HunBingMainUI::makeTips() {
    delegate_ = std::make_shared<AttrTipsUIDelegate>();
    delegate_->attrTipsUI_updatePage = [this](const std::string& tag, const AttrTipsValue&) {
        if (tag == "qh" && page_ == qianghua) {
            showOnePanel(qianghua);
        }
    };
    delegate_->attrTipsUI_beganAni = [this](const std::string&, const AttrTipsChange&) { playEffect(); };
    delegate_->attrTipsUI_needUpdate = [this](const std::string&, const AttrTipsChange& args) {
        const bag::SoulWpPtr after = AttrTipsUIDelegate::after<bag::SoulWpPtr>(args).value_or(nullptr);
        return after && after->data.uuid == uuid_;
    };
    delegate_->attrTipsUI_endAni = [this](const std::string& tag,
                                          const AttrTipsChange& args) -> AttrTipsUIDelegate::EndResult {
        const bag::SoulWpPtr before = AttrTipsUIDelegate::before<bag::SoulWpPtr>(args).value_or(nullptr);
        const bag::SoulWpPtr after = AttrTipsUIDelegate::after<bag::SoulWpPtr>(args).value_or(nullptr);
        if (tag != "qh" || !before || !after) {
            return {std::nullopt, false};
        }
        AttrTipsRollData roll;
        roll.formats["level"] = "等级:+%s级";
        roll.from["level"] = before->data.qhlevel;
        roll.to["level"] = after->data.qhlevel;
        roll.rates["level"] = {"value", roll.to["level"] - roll.from["level"]};
        const gamedata::AttrMap old =
            itemloader::GetItemHbValueQh(before->data.defineid, before->data.qhlevel);
        const gamedata::AttrMap now = itemloader::GetItemHbValueQh(after->data.defineid, after->data.qhlevel);
        for (const char* key : kHunBingAttrKeys) {
            roll.formats[key] = GlobalFun::ProtyName(key) + "+%s";
            roll.from[key] = hunBingAttr(old, key);
            roll.to[key] = hunBingAttr(now, key);
            roll.rates[key] = {key, roll.to[key] - roll.from[key]};
        }
        return {roll, after->data.uuid == uuid_};
    };
    qhTips_ = AttrTipsUI_new::create(w_->tips, delegate_, "qh");
    sxTips_ = AttrTipsUI_new::create(w_->tips, delegate_, "sx");
}

void HunBingMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->topBar, this, 1, false);
}

std::optional<std::vector<bool>> HunBingMainUI::onStatusEvent() {
    return std::vector<bool>{true, true, true, true};
}

void HunBingMainUI::onFuncEvent(int index) {
    qhTips_->stopAllAni();
    sxTips_->stopAllAni();
    showOnePanel(index);
}

bool HunBingMainUI::autoMode() const {
    return std::none_of(chosen_.begin(), chosen_.end(), [](const auto& entry) { return entry.has_value(); });
}

std::int64_t HunBingMainUI::previewExp() const {
    std::int64_t total = 0;
    for (const auto& entry : chosen_) {
        total += entry ? materialExp(*entry) : 0;
    }
    return total;
}

bool HunBingMainUI::atPlayerCap() const {
    return record_->data.qhlevel >= playerCap();
}

void HunBingMainUI::showOnePanel(int page) {
    if (!record_) {
        return;
    }
    page_ = page;
    for (std::size_t i = 0; i < w_->panels.size(); ++i) {
        w_->panels[i]->setVisible(static_cast<int>(i) + 1 == page);
    }
    w_->gongming->setVisible(page != qianghua);
    w_->title->setVisible(page != qianghua);
    w_->normal->setVisible(page != jingjie);
    w_->advanceView->setVisible(page == jingjie);
    switch (page) {
        case qianghua:
            drawStrengthen();
            drawHeader();
            break;
        case jingjie:
            drawAdvance();
            break;
        case xilian:
            drawWash();
            break;
        case shengxing:
            drawStarUp();
            break;
        default:
            break;
    }
}

void HunBingMainUI::drawHead(Head& head, std::int64_t advance) {
    const pkt::InventorySoulWp& data = record_->data;
    const auto [stage, plus] = HunBingDataPool::getCurShowIndexByJJLevel(data.defineid, advance);
    head.name->setString(record_->row->name + "+" + std::to_string(plus) + " " +
                         hunBingTitleTag(static_cast<std::int64_t>(data.washs.size())));
    UIExtends::setColor(head.name, hunBingColour(stage + 2));
    head.level->setString("Lv." + std::to_string(data.qhlevel));
    for (std::size_t i = 0; i < head.stars.size(); ++i) {
        UIExtends::setImage(head.stars[i], i < data.upstarlevel ? kHunBingStarLit : kHunBingStarUnlit, false);
    }
    if (!head.pictured) {
        head.pictured = true;
        auto picture = engine::ui::ImageView::create(GlobalFun::getHbBigIcon(data.defineid));
        picture->setScale(0.8f);
        const engine::Size area = head.picture->getContentSize();
        picture->setPosition({area.width / 2, area.height / 2});
        picture->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(1.5, {0, 10}), engine::MoveBy::create(1.5, {0, -10}))));
        head.picture->addChild(picture);
    }
}

void HunBingMainUI::drawHeader() {
    if (!record_) {
        return;
    }
    drawHead(w_->head, record_->data.jjlevel);
    drawHead(w_->before, record_->data.jjlevel);
    drawHead(w_->after, record_->data.jjlevel + 1);
}

void HunBingMainUI::drawStrengthen() {
    const pkt::InventorySoulWp& data = record_->data;
    const std::int64_t need = levelNeed(data.qhlevel);
    if (need <= 0) {
        engine::log::error("HunBingMainUI: soulwp_qianghua has no row for level {}", data.qhlevel);
    }
    w_->levelText->setString("等级:" + std::to_string(data.qhlevel) + "级");
    const gamedata::AttrMap now = itemloader::GetItemHbValueQh(data.defineid, data.qhlevel);
    const gamedata::AttrMap next = itemloader::GetItemHbValueQh(data.defineid, data.qhlevel + 1);
    for (std::size_t i = 0; i < w_->now.size(); ++i) {
        const char* key = kHunBingAttrKeys[i];
        w_->now[i]->setString(hunBingAttrText(key, hunBingAttr(now, key), ":"));
        w_->next[i]->setString(hunBingAttrText(key, hunBingAttr(next, key), ":"));
    }
    chosen_.assign(HunBingDataPool::kMaterialSlots, std::nullopt);
    drawSlots();
    drawPreview();
}

void HunBingMainUI::drawPreview() {
    const std::int64_t need = levelNeed(record_->data.qhlevel);
    const std::int64_t total = static_cast<std::int64_t>(record_->data.qhexp) + previewExp();
    w_->bar->setPercent(need > 0 ? static_cast<float>(std::min<std::int64_t>(100, total * 100 / need)) : 100);
    w_->expText->setString(std::to_string(total) + "/" + std::to_string(need));
}

void HunBingMainUI::drawSlots() {
    for (std::size_t i = 0; i < w_->slots.size(); ++i) {
        Slot& slot = w_->slots[i];
        const std::optional<HunBingDataPool::Material>& entry = chosen_[i];
        slot.plus->setVisible(!entry);
        slot.icon->setVisible(entry.has_value());
        slot.fragment->setVisible(false);
        if (!entry) {
            UIExtends::setImage(slot.frame, GlobalFun::getQuilityBorder(kHunBingEmptyColour), false);
            UIExtends::setImage(slot.bg, std::string(GlobaVar::qualityFrame(kHunBingEmptyColour)), false);
            slot.name->setString("无物品");
            continue;
        }
        GlobalFun::ShowInfo shown;
        if (entry->type == RewardType::soulwp) {
            const bag::SoulWpPtr weapon = HunBingDataPool::getOneHbData(entry->itemid);
            if (weapon) {
                shown = GlobalFun::getHbIconName(weapon->data.defineid);
                shown.color = HunBingDataPool::getHunbingShowColor(entry->itemid);
            }
        } else {
            const std::int64_t id = std::atoll(entry->itemid.c_str());
            shown = GlobalFun::getRewardUiInfo(entry->type, id);
            GlobalFun::showFragment(slot.icon, id, entry->type);
            slot.fragment->setVisible(entry->type == RewardType::soulwpsp);
        }
        UIExtends::setImage(slot.icon, shown.icon, false);
        UIExtends::setImage(slot.frame, GlobalFun::getQuilityBorder(shown.color), false);
        slot.name->setString(shown.name);
    }
    UIExtends::setImage(w_->autoLabel, autoMode() ? kAutoLabel : kStrengthenLabel, false);
}

void HunBingMainUI::touchSlot(int slot) {
    if (!record_ || slot < 1 || slot > HunBingDataPool::kMaterialSlots) {
        return;
    }
    if (atPlayerCap()) {
        GlobalFun::showErroTips(kAtPlayerCap);
        return;
    }
    const auto chosenCount =
        std::count_if(chosen_.begin(), chosen_.end(), [](const auto& e) { return e.has_value(); });
    if (chosenCount >= HunBingDataPool::kMaterialSlots) {
        return;
    }
    std::weak_ptr<GameUI> self = weak_from_this();
    showUI(eUI::UI_HunBingQiangHuaSelectUI,
           HunBingQiangHuaSelectUI::Args{.chosen = chosen_,
                                         .type = record_->data.defineid,
                                         .slot = slot,
                                         .uuid = uuid_,
                                         .callback = [this, self](const HunBingDataPool::ChosenList& list) {
                                             if (self.expired()) {
                                                 return;
                                             }
                                             chosen_ = list;
                                             chosen_.resize(HunBingDataPool::kMaterialSlots);
                                             drawSlots();
                                             drawPreview();
                                         }});
}

void HunBingMainUI::pressAuto() {
    if (!record_) {
        return;
    }
    if (!autoMode()) {
        HunBingMsg::send_CS_SoulWpQianghua(uuid_, chosen_, 1);
        return;
    }
    if (atPlayerCap()) {
        GlobalFun::showErroTips(kAtPlayerCap);
        return;
    }
    HunBingDataPool::autoAdd(record_->data.defineid, chosen_, uuid_);
    drawSlots();
    drawPreview();
    if (autoMode()) {
        GlobalFun::showErroTips(kNothingToAdd);
    }
}

void HunBingMainUI::pressOneKey() {
    if (!record_) {
        return;
    }
    const pkt::InventorySoulWp& data = record_->data;
    if (atPlayerCap()) {
        GlobalFun::showErroTips(kAtPlayerCap);
        return;
    }
    if (data.qhlevel >= topLevel()) {
        GlobalFun::showErroTips(kAtTopLevel);
        return;
    }
    if (HunBingDataPool::getHunBingTotalExp(data.defineid, uuid_) >=
        levelNeed(data.qhlevel) - static_cast<std::int64_t>(data.qhexp)) {
        showUI(eUI::UI_HunBingYjUI, uuid_);
        return;
    }
    GlobalFun::showErroTips(kNothingToSpend);
}

void HunBingMainUI::drawCost(Cost& item, std::int64_t rewardType, std::int64_t defineId, std::int64_t count) {
    const GlobalFun::ShowInfo shown = GlobalFun::getRewardUiInfo(rewardType, defineId);
    UIExtends::setImage(item.icon, shown.icon, false);
    UIExtends::setImage(item.frame, GlobalFun::getQuilityBorder(shown.color), false);
    UIExtends::setImage(item.bg, std::string(GlobaVar::qualityFrame(static_cast<int>(shown.color))), false);
    item.name->setString(shown.name);
    item.count->setString("x" + std::to_string(count));
    const std::int64_t held = hunBingHeld(rewardType, defineId);
    item.held->setString(std::to_string(held) + "/" + std::to_string(count));
    UIExtends::setColor(item.held, held < count ? kHunBingShort : kHunBingEnough);
}

void HunBingMainUI::drawAdvance() {
    const pkt::InventorySoulWp& data = record_->data;
    const std::int64_t a = data.jjlevel;
    const std::string before = hunBingSkillText(*record_, a);
    const std::string after = hunBingSkillText(*record_, a + 1);
    w_->skillBefore->setVisible(!before.empty());
    w_->skillBefore->setString(before);
    w_->skillAfter->setVisible(!after.empty());
    w_->skillAfter->setString(after);
    drawHead(w_->before, a);
    drawHead(w_->after, a + 1);
    // The after side previews one more wash line for each stage the advance gains.
    const auto stageNow = HunBingDataPool::getCurShowIndexByJJLevel(data.defineid, a).first;
    const auto [stageNext, plusNext] = HunBingDataPool::getCurShowIndexByJJLevel(data.defineid, a + 1);
    w_->after.name->setString(
        record_->row->name + "+" + std::to_string(plusNext) + " " +
        hunBingTitleTag(static_cast<std::int64_t>(data.washs.size()) + stageNext - stageNow));
    const auto* row = gamedata::loader().row<gamedata::SoulWpJinjieRow>(data.defineid);
    const bool hasNext = row != nullptr && static_cast<std::size_t>(a) < row->cost.size();
    w_->advanceCost->setVisible(hasNext);
    w_->advanceMax->setVisible(!hasNext);
    if (!hasNext) {
        return;
    }
    const std::vector<gamedata::SoulWpCost>& costs = row->cost[static_cast<std::size_t>(a)];
    for (std::size_t i = 0; i < w_->advanceItems.size(); ++i) {
        Cost& item = w_->advanceItems[i];
        const bool shown = i < costs.size();
        item.bg->getParent()->setVisible(shown);
        if (shown) {
            drawCost(item, costs[i].RewardType, costs[i].DefineID, costs[i].Count);
        }
    }
}

void HunBingMainUI::pressAdvance() {
    if (!record_) {
        return;
    }
    const auto* row = gamedata::loader().row<gamedata::SoulWpJinjieRow>(record_->data.defineid);
    const std::size_t next = record_->data.jjlevel;
    if (row == nullptr || next >= row->cost.size()) {
        return;
    }
    const std::vector<gamedata::SoulWpCost>& costs = row->cost[next];
    for (std::size_t i = 0; i < costs.size() && i < 2; ++i) {
        if (hunBingHeld(costs[i].RewardType, costs[i].DefineID) < costs[i].Count) {
            GlobalFun::showErroTips(kAdvanceShort);
            return;
        }
    }
    HunBingMsg::send_CS_SoulWpJinJie(uuid_);
}

void HunBingMainUI::drawWash() {
    const auto& lines = record_->data.washs;
    w_->washHint->setVisible(lines.empty());
    for (std::size_t i = 0; i < w_->washLines.size(); ++i) {
        engine::ui::Text* label = w_->washLines[i];
        label->setVisible(i < lines.size());
        if (i < lines.size()) {
            label->setString(hunBingAttrText(lines[i].attrname, lines[i].attrvalue, " +"));
            UIExtends::setColor(label, hunBingColour(lines[i].color));
        }
    }
}

void HunBingMainUI::pressCastSoul() {
    if (!record_ || record_->data.washs.empty()) {
        GlobalFun::showErroTips(kNoCastLine);
        return;
    }
    showUI(eUI::UI_HunBingZhuHunUI, uuid_);
}

void HunBingMainUI::pressWash() {
    if (!record_ || record_->data.washs.empty()) {
        GlobalFun::showErroTips(kNoWashLine);
        return;
    }
    showUI(eUI::UI_HunBingXiLianUI, uuid_);
}

void HunBingMainUI::drawStarUp() {
    const pkt::InventorySoulWp& data = record_->data;
    char extra[128];
    std::snprintf(extra, sizeof(extra), "当前有%d条额外洗练属性", static_cast<int>(data.upstarlevel));
    w_->starExtra->setString(extra);
    const auto* row = gamedata::loader().row<gamedata::SoulWpUpstarRow>(data.defineid);
    const bool below = data.upstarlevel < HunBingDataPool::kMaxStars && row != nullptr &&
                       data.upstarlevel < row->cost.size();
    w_->starCost->setVisible(below);
    w_->starMax->setVisible(!below);
    if (!below) {
        return;
    }
    const gamedata::SoulWpStarCost& cost = row->cost[data.upstarlevel];
    drawCost(w_->starItems[0], RewardType::commodity, ITEM_ID_SWPSXS, cost.count);
    if (const auto fragment = HunBingDataPool::HunBingTable(data.defineid)) {
        drawCost(w_->starItems[1], RewardType::soulwpsp, *fragment, cost.hbsp);
    }
}

void HunBingMainUI::pressUpStar() {
    if (!record_) {
        return;
    }
    const pkt::InventorySoulWp& data = record_->data;
    const auto* row = gamedata::loader().row<gamedata::SoulWpUpstarRow>(data.defineid);
    if (data.upstarlevel >= HunBingDataPool::kMaxStars || row == nullptr ||
        data.upstarlevel >= row->cost.size()) {
        return;
    }
    const gamedata::SoulWpStarCost& cost = row->cost[data.upstarlevel];
    const std::optional<std::int64_t> fragment = HunBingDataPool::HunBingTable(data.defineid);
    if (hunBingHeld(RewardType::commodity, ITEM_ID_SWPSXS) < cost.count || !fragment ||
        hunBingHeld(RewardType::soulwpsp, *fragment) < cost.hbsp) {
        GlobalFun::showErroTips(kStarShort);
        return;
    }
    HunBingMsg::send_CS_SoulWpUpStar(uuid_);
}

void HunBingMainUI::playEffect() {
    w_->effect->stopAllActions();
    w_->effect->setVisible(true);
    w_->effect->runAction(engine::Sequence::create(engine::DelayTime::create(0.8), engine::Hide::create()));
}

void HunBingMainUI::syncFormation() {
    const WornAt worn = LineupServices::get().soulWeaponWearer(uuid_);
    if (worn.found) {
        FormationRuntimeMgr::get().syncitem(worn.position, FormationPosType::soulwp, record_);
    }
}

bool HunBingMainUI::concerns(const std::string& uuid, const bag::SoulWpPtr& record) const {
    return uuid == uuid_ && record && record_;
}

bool HunBingMainUI::take(const std::string& uuid, const bag::SoulWpPtr& record) {
    if (!concerns(uuid, record)) {
        return false;
    }
    record_ = record;
    return true;
}

void HunBingMainUI::onStrengthened(const evt::HUNBING_QINGHUA_UPDATE& done) {
    if (!concerns(done.uuid, done.record)) {
        return;
    }
    const bag::SoulWpPtr old = record_;
    const bag::SoulWpPtr now = done.record;
    const std::int64_t gained = static_cast<std::int64_t>(now->data.qhlevel) - old->data.qhlevel;
    std::vector<AttrTipsUI_new::TextData> lines;
    if (gained >= 1) {
        lines.push_back(AttrTipsUI_new::makeTextData(
            1, w_->levelText, AttrTipsUI_new::makeTextInfo("强化等级+" + std::to_string(gained)), "level"));
        const gamedata::AttrMap before = itemloader::GetItemHbValueQh(old->data.defineid, old->data.qhlevel);
        const gamedata::AttrMap after = itemloader::GetItemHbValueQh(now->data.defineid, now->data.qhlevel);
        for (std::size_t i = 0; i < w_->now.size(); ++i) {
            const char* key = kHunBingAttrKeys[i];
            const double gain = hunBingAttr(after, key) - hunBingAttr(before, key);
            lines.push_back(AttrTipsUI_new::makeTextData(
                1, w_->now[i],
                AttrTipsUI_new::makeTextInfo(GlobalFun::ProtyName(key) + "+" +
                                             GlobalFun::getEveryAttrShowValue(key, gain).second),
                key));
        }
    } else {
        lines.push_back(AttrTipsUI_new::makeTextData(
            1, nullptr,
            AttrTipsUI_new::makeTextInfo("经验+" +
                                         std::to_string(static_cast<std::int64_t>(now->data.qhexp) -
                                                        static_cast<std::int64_t>(old->data.qhexp)))));
    }
    qhTips_->setTextData(std::move(lines));
    qhTips_->startUp(old, now);
    record_ = now;
    showOnePanel(qianghua);
    syncFormation();
}

void HunBingMainUI::onAdvanced(const evt::HUNBING_JINJIE_UPDATE& done) {
    if (!concerns(done.uuid, done.record)) {
        return;
    }
    showUI(eUI::UI_HunBingJinejieOkUI, HunBingJingjieOkUI::Args{.after = done.record, .before = record_});
    record_ = done.record;
    showOnePanel(jingjie);
    drawHeader();
    playEffect();
    syncFormation();
}

void HunBingMainUI::onStarred(const evt::HUNBING_UPSTAR_UPDATE& done) {
    if (!concerns(done.uuid, done.record)) {
        return;
    }
    const bag::SoulWpPtr old = record_;
    const bag::SoulWpPtr now = done.record;
    std::vector<AttrTipsUI_new::TextData> lines;
    lines.push_back(AttrTipsUI_new::makeTextData(
        1, nullptr, AttrTipsUI_new::makeTextInfo("升星成功！", kHunBingStarTip, 27)));
    if (now->data.washs.size() > old->data.washs.size()) {
        const pkt::WashAttr& newest = now->data.washs.back();
        lines.push_back(AttrTipsUI_new::makeTextData(
            1, nullptr,
            AttrTipsUI_new::makeTextInfo(hunBingAttrText(newest.attrname, newest.attrvalue, " +"),
                                         hunBingColour(newest.color))));
    }
    sxTips_->setTextData(std::move(lines));
    sxTips_->startUp(old, now);
    record_ = now;
    drawHeader();
    showOnePanel(shengxing);
    syncFormation();
}

template <class Update>
void HunBingMainUI::onWashPage(const Update& done) {
    if (!take(done.uuid, done.record)) {
        return;
    }
    showOnePanel(xilian);
    drawHeader();
    syncFormation();
}

void HunBingMainUI::onLocked(const evt::HUNBING_LOCKATTR_UPDATE& done) {
    if (!take(done.uuid, done.record)) {
        return;
    }
    syncFormation();
}

void HunBingMainUI::onAccepted(const evt::HUNBING_RPATTR_UPDATE& done) {
    if (!take(done.uuid, done.record)) {
        return;
    }
    showOnePanel(xilian);
    syncFormation();
}
