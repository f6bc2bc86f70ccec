/*
 * Shows one owned equipment piece in detail and leads on to the windows that develop, change or
 * take it off. init() finds the piece and where it is worn, and build() binds the layout, fills
 * the star, jewel and forging sections once and drops the sections the piece lacks. onShow() then
 * fetches the record again and draw() repaints the rest, so the draw methods must tolerate
 * repeated calls. They share data_, widgets_ and the worn position from init(). The buttons that
 * leave the window read what they need from its members before they close it.
 */
#include "app/ui/knight/EquipInfoUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/HeroAwakening.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GrowthTables.h"
#include "app/public/config/LevelLimit.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/KnightMsg.h"
#include "app/ui/knight/KnightSelectEquipUI.h"
#include "app/ui/knight/KnightShared.h"
#include "app/ui/knight/LineupRedPoint.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(EquipmentInfo);
// "sample-weapon" is the weapon that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(EquipmentInfo, [] { return UIArgs::of(EquipmentInfo::Args{.uuid = "sample-weapon"}); });
// The guide points at the strengthen button, and getBtn() gives null until build() has filled
// widgets_.
HG_REGISTER_GUIDE_TARGET(EquipmentInfo, eUI::UI_EquipmentInfo, "getBtn",
                         [](EquipmentInfo& window, const GuideTargetArgs&) { return window.getBtn(); });

namespace {

using knight::qualityIndex;

constexpr const char* kGlow = "effect_arround_icon";
// The kText constants are text ids handed to getConsStr or showTips; the values that go with them
// are passed at the call.
constexpr std::int64_t kTextLevel = 110288;
constexpr std::int64_t kTextValue = 110233;
constexpr std::int64_t kTextAptitude = 110289;
constexpr std::int64_t kTextSkill = 110612;
constexpr std::int64_t kTextSkillStage = 110617;
constexpr std::int64_t kTextNoSpare = 110171;
constexpr std::int64_t kTextStars = 110773;
// The order is tied to the `shown` array in removeSections(), which decides by index. A section
// added or moved here must be added or moved there too.
constexpr std::array<const char*, 8> kSections{"Panel_attr_qh", "Panel_attr_jl", "Panel_skill",
                                               "Panel_suite",   "Panel_desc",    "Panel_attr_sx",
                                               "Panel_attr_cl", "Panel_attr_dj"};

// The table colour supplies red, green and blue; alpha is set to fully opaque.
engine::Color4B colourOf(std::int64_t quality) {
    const Color3B colour = GlobaVar::COLOR_ARRAY[qualityIndex(quality)];
    return {colour.r, colour.g, colour.b, 255};
}

// Icon slot of the set display by equipment type.
int EquipType(std::string_view pos) {
    // The result is the index plus one, which leaves 0 free to mean "no such type". Callers
    // subtract one again to index the set icons, so they must filter out 0 first.
    for (std::size_t i = 0; i < GlobaVar::EQUIP_TYPE.size(); ++i) {
        if (GlobaVar::EQUIP_TYPE[i] == pos) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// The table is indexed by qualityIndex(), so it needs an entry for each value that function can
// return.
int glowVariant(std::int64_t quality) {
    static constexpr std::array<int, 8> kVariants{0, 4, 1, 3, 0, 2, 0, 0};
    return kVariants[qualityIndex(quality)];
}

// Turns raw attributes into display pairs of key and formatted value, in the order
// getAttributeShowValue() yields them. Callers pick rows by position, so that order decides which
// attribute lands on which label.
std::vector<std::pair<std::string, std::string>> shownPairs(const gamedata::AttrMap& attributes) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& [key, value] : GlobalFun::getAttributeShowValue(attributes)) {
        rows.emplace_back(key, value);
    }
    return rows;
}

}  // namespace

// Finished stars count in full, the star in progress by its share of experience. With rows of
// 100+20 and 150+30, level 1 and 50 of 200 experience, the result is 120 + 50/200*150 = 157.5. The
// extra value of the next star (30) is left out until that star is reached.
double EquipmentInfo::starValue(std::int64_t defineid, std::int64_t starLevel, double starExp) {
    std::vector<const gamedata::EquipUpstarRow*> rows;
    if (const gamedata::ConfigTable* table = gamedata::loader().getTable(gamedata::EquipUpstarRow::kTable)) {
        for (const auto& [id, raw] : table->rows()) {
            const auto* row = gamedata::loader().row<gamedata::EquipUpstarRow>(id);
            if (row != nullptr && row->equip_id == defineid) {
                rows.push_back(row);
            }
        }
    }
    // The sum below takes the first starLevel rows by position, so they must be in star order; the
    // order of the table's ids is not relied on.
    std::sort(rows.begin(), rows.end(),
              [](const auto* a, const auto* b) { return a->equip_star < b->equip_star; });
    // Too few rows for the level gives 0 instead of a partial sum, and keeps the indexing below
    // inside the vector.
    if (static_cast<std::int64_t>(rows.size()) < starLevel) {
        return 0;
    }
    double value = 0;
    for (std::int64_t i = 0; i < starLevel; ++i) {
        value +=
            rows[static_cast<std::size_t>(i)]->equip_maxatk + rows[static_cast<std::size_t>(i)]->equip_extatk;
    }
    // At the highest star there is no next row, so the experience adds nothing. A next row with
    // zero maximum experience is skipped to avoid dividing by zero.
    if (starLevel < static_cast<std::int64_t>(rows.size())) {
        const auto* next = rows[static_cast<std::size_t>(starLevel)];
        if (next->equip_maxexp > 0) {
            value += starExp / next->equip_maxexp * next->equip_maxatk;
        }
    }
    return value;
}

// Both an unworn piece (no position) and a set with no active record at that position give 0, so
// no bonus row counts as active.
std::int64_t EquipmentInfo::activeSetRows(const std::optional<int>& position, std::int64_t setId) {
    if (!position) {
        return 0;
    }
    const ActiveSet* set = FormationRuntimeMgr::get().getPartnerHadTaoZhuang(*position, setId);
    return set != nullptr ? set->count : 0;
}

void EquipmentInfo::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    data_ = InventoryData::get().GetEquipDataWithUUID(args_.uuid);
    // After this return data_ may be empty, and build() makes the same test and closes the window.
    // The two conditions need to stay alike.
    if (!data_ || data_->row == nullptr) {
        engine::log::error("equipment info of {}, which the inventory does not hold", args_.uuid);
        return;
    }
    // The smaller of the two sizes keeps drawSkills() inside both the stage array and the skill
    // list: three skills against five stages give 3. Zero makes removeSections() drop the skill
    // section.
    skillCount_ = std::min(EQUIPMENT_SKILL_LEVELSTAGE.size(), data_->row->jlskills.size());
    // For an unworn piece both positions stay empty: pressTakeOff() then refuses, pressChange()
    // falls back to the window arguments, and the set is drawn without glow.
    if (const auto worn = getEquipPos(args_.uuid)) {
        partnerPos_ = worn->first;
        equipPos_ = worn->second;
        showRedPoint_ = checkOneEquiPosNew(worn->second, args_.uuid);
    }
}

void EquipmentInfo::build() {
    if (!data_ || data_->row == nullptr) {
        close();
        return;
    }
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick<engine::ui::Button>("//Button_back", [this] { close(); });
    // The layout carries the "active" colour on a marker text. It is read here once and used later
    // for unlocked skills and active set bonuses.
    activeColor_ = binder.need<engine::ui::Text>("//Text_colorFlag")->getTextColor();
    binder.onClick<engine::ui::Button>("//Button_xiexia", [this] { pressTakeOff(); });
    binder.onClick<engine::ui::Button>("//Button_genghuan", [this] { pressChange(); });
    const auto rowLabel = [&](const char* panel, std::size_t i) -> engine::ui::Text& {
        // Indexes count from 0 in code and from 1 in the layout, so i = 0 finds "Text_row_1".
        return binder.ref<engine::ui::Text>(std::string("//") + panel + "/Text_row_" + std::to_string(i + 1));
    };
    // Yields the two labels of one bonus row. For i = 1 the names are "Text_bonus_2_1" and
    // "Text_bonus_2_2".
    const auto bonusPair = [&](std::size_t i) {
        const auto bonus = [&, i](std::size_t j) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Panel_suite/Text_bonus_" + std::to_string(i + 1) + "_" +
                                                std::to_string(j + 1));
        };
        return refsOf<engine::ui::Text, 2>(bonus);
    };
    const auto setIcon = [&](std::size_t i) {
        auto& panel = binder.ref<engine::ui::Layout>("//Panel_suite/Panel_icon_" + std::to_string(i + 1));
        // The part names are the same in each icon panel, so they are looked up through a binder
        // made for that panel and not through the window's own.
        WidgetBinder part = binderFor(panel, "set icon");
        return SetIcon{
            .panel = panel,
            .back = part.ref<engine::ui::ImageView>("//Image_bg"),
            .frame = part.ref<engine::ui::ImageView>("//Image_frame"),
            .icon = part.ref<engine::ui::ImageView>("//Image_icon"),
            .name = part.ref<engine::ui::Text>("//Text_name"),
        };
    };
    // Must come before the set icon handlers and removeSections() below, which go through
    // widgets_.
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_info"),
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .buttons = binder.ref<engine::ui::Layout>("//Panel_btns"),
        .changeTip = binder.ref<engine::ui::ImageView>("//Button_genghuan/Image_tip"),
        .strengthen = binder.onClickRef<engine::ui::Button>("//Button_strength",
                                                            [this] {
                                                                // jump() has already closed the window when touchEnd
                                                                // runs, which is why that call uses a constant and
                                                                // no member.
                                                                jump(1);
                                                                guide::touchEnd(eUI::UI_EquipmentInfo);
                                                            }),
        .refine = binder.onClickRef<engine::ui::Button>("//Button_jinglian", [this] { jump(2); }),
        .star = binder.onClickRef<engine::ui::Button>("//Button_sx", [this] { jump(3); }),
        .temper = binder.onClickRef<engine::ui::Button>("//Button_cl", [this] { jump(4); }),
        .forging = binder.onClickRef<engine::ui::Button>("//Button_duanjin", [this] { pressForging(); }),
        .strengthenRows = refsOf<engine::ui::Text, 3>(
            [&](std::size_t i) -> engine::ui::Text& { return rowLabel("Panel_attr_qh", i); }),
        .refineRows = refsOf<engine::ui::Text, 3>(
            [&](std::size_t i) -> engine::ui::Text& { return rowLabel("Panel_attr_jl", i); }),
        .skillPanel = binder.ref<engine::ui::Layout>("//Panel_skill"),
        .skillHeader = binder.ref<engine::ui::Text>("//Panel_skill/Label_header"),
        .setName = binder.ref<engine::ui::Text>("//Panel_suite/Text_suite_name"),
        .setIcons = {setIcon(0), setIcon(1), setIcon(2), setIcon(3)},
        .setBonus = {bonusPair(0), bonusPair(1), bonusPair(2)},
        .desc = binder.ref<engine::ui::Text>("//Panel_desc/Label_desc"),
        .picture = binder.ref<engine::ui::ImageView>("//Panel_topbar/Image_picture"),
        .typeName = binder.ref<engine::ui::Text>("//Panel_topbar/Text_type"),
        .quality = binder.ref<engine::ui::ImageView>("//Panel_topbar/Image_quality"),
        .aptitude = binder.ref<engine::ui::Text>("//Panel_topbar/Text_zizhi"),
    };
    // This text is the template for the skill lines. skillLine_ has to share ownership before the
    // node leaves its parent, or the removal could drop the last reference and drawSkills() would
    // have nothing to clone.
    auto* line = binder.need<engine::ui::Text>("//Panel_skill/Text_line");
    skillLine_ = line->shared_from_this();
    line->removeFromParent(false);
    for (std::size_t i = 0; i < widgets_->setIcons.size(); ++i) {
        engine::ui::Layout* panel = widgets_->setIcons[i].panel;
        panel->setTouchEnabled(true);
        // The handler is bound once per panel but reads the state at click time, so it follows
        // whatever drawSet() stored last. A defineid of 0 marks an icon without a piece, and the
        // click does nothing.
        GlobalFun::BindClickEventWithCtrl(panel, [this, i] {
            if (setIconStates_[i].defineid != 0) {
                GlobalFun::showInfo(setIconStates_[i].defineid, ItemShowType::equipment);
            }
        });
    }
    // The three sections are filled before any is removed, because their widgets are looked up by
    // paths through the section panels.
    fillStarSection(binder);
    fillJewelSection(binder);
    fillForgingSection(binder);
    removeSections(binder);
    widgets_->buttons->setVisible(args_.isShowDown);
    if (args_.isShowDown) {
        const engine::Size size = widgets_->list->getContentSize();
        // Makes room for the button bar. With a bar 80 high, shorten is 65: the list loses 65 in
        // height and its Y rises by the same 65.
        const float shorten = widgets_->buttons->getContentSize().height - 15;
        widgets_->list->setContentSize({size.width, size.height - shorten});
        widgets_->list->setPositionY(widgets_->list->getPositionY() + shorten);
    }
}

void EquipmentInfo::removeSections(WidgetBinder& binder) {
    // One flag per entry of kSections, in the same order. The skill flag depends on skillCount_,
    // so init() must have run; the last three ask the rules whether this piece can have stars,
    // jewels or forging. isCanDj() answers with a pair: its second value governs the section, its
    // first the button press in pressForging().
    const std::array<bool, 8> shown{true,
                                    true,
                                    skillCount_ > 0,
                                    true,
                                    true,
                                    GlobalFun::isCanSx(args_.uuid),
                                    GlobalFun::isCanCl(args_.uuid),
                                    GlobalFun::isCanDj(args_.uuid).second};
    for (std::size_t i = 0; i < kSections.size(); ++i) {
        if (!shown[i]) {
            auto* section = binder.need<engine::ui::Layout>(std::string("//") + kSections[i]);
            // The index is looked up again for each section, since an earlier removal shifts the
            // items behind it. A negative index means the list does not hold the section.
            const long index = widgets_->list->getIndex(section);
            if (index >= 0) {
                widgets_->list->removeItem(static_cast<std::size_t>(index));
            }
        }
    }
}

// Reads the live list, so removed sections are absent; before build() the result is empty.
std::vector<std::string> EquipmentInfo::sectionNames() const {
    std::vector<std::string> names;
    if (widgets_) {
        for (const engine::Node::Ptr& item : widgets_->list->getItems()) {
            names.push_back(item->getName());
        }
    }
    return names;
}

void EquipmentInfo::fillStarSection(WidgetBinder& binder) {
    pkt::InventoryEquipment& piece = data_->data;
    // A piece without extra data gets a default entry, so that front() is valid here and below.
    // piece is a reference, so the entry is added to the record data_ points to.
    if (piece.exdata.empty()) {
        piece.exdata.push_back(pkt::EquipExData{0, 0, 0, 100});
    }
    const std::int64_t level = piece.exdata.front().upstarlevel;
    const gamedata::EquipUpstarRow* row = nullptr;
    std::int64_t maxStars = 0;
    if (const gamedata::ConfigTable* table = gamedata::loader().getTable(gamedata::EquipUpstarRow::kTable)) {
        // A piece at star 0 borrows the row of star 1, so its star limit and attribute type can
        // still be shown.
        const std::int64_t wanted = level <= 1 ? 1 : level;
        for (const auto& [id, raw] : table->rows()) {
            const auto* candidate = gamedata::loader().row<gamedata::EquipUpstarRow>(id);
            if (candidate != nullptr && candidate->equip_id == piece.defineid &&
                candidate->equip_star == wanted) {
                row = candidate;
            }
        }
    }
    // Seven is the width of the star line. Without a matching row no star is drawn.
    maxStars = row != nullptr ? std::min<std::int64_t>(row->equip_maxstar, 7) : 0;
    binder.need<engine::ui::Text>("//Panel_attr_sx/Text_row_1")->setString(GlobalFun::getConsStr(kTextStars));
    auto* stars = binder.need<engine::ui::Layout>("//Panel_attr_sx/Panel_stars");
    stars->removeAllChildren();
    for (std::int64_t i = 1; i <= maxStars; ++i) {
        // Stars up to the level are lit, the others are empty places. Levels above 7 start a
        // second round over the same places: at level 9 with seven places, stars 1 and 2 take
        // "xing02" (2 + 7 <= 9) and stars 3 to 7 the ordinary lit image.
        std::string image = i <= level ? "ui/common/xingxing2.png" : "ui/yangcheng/xingxingdi.png";
        if (i + 7 <= level) {
            image = "common/xing02.png";
        }
        auto star = engine::ui::ImageView::create(image);
        star->setScale(0.5f);
        star->setName("widgets_->star" + std::to_string(i));
        // Centres lie 30 apart starting at 15, so star 3 stands at x = 75.
        star->setPosition({static_cast<float>(i - 1) * 30 + 15, stars->getContentSize().height / 2});
        stars->addChild(star);
    }
    const std::string type = row != nullptr ? row->equip_exttype : std::string();
    const double value = starValue(piece.defineid, level, piece.exdata.front().upstarexp);
    const std::string firstType = row != nullptr ? row->equip_maxtype : std::string();
    // The value is formatted by equip_maxtype; when that is empty, equip_exttype is used instead.
    const auto shown = GlobalFun::getEveryAttrShowValue(firstType.empty() ? type : firstType, value);
    binder.need<engine::ui::Text>("//Panel_attr_sx/Text_row_2")
        ->setString(GlobalFun::ProtyName(type) + ":" + "+" + shown.second);
}

void EquipmentInfo::fillJewelSection(WidgetBinder& binder) {
    const pkt::EquipJewelData& jewel = data_->data.jewel;
    const bag::EquipJewelRow* config = itemloader::GetEquipJewelCfg(data_->row->pos, data_->row->color);
    // Without a config row for this slot and colour the hole count is 0, and all six jewel panels
    // below are hidden.
    const std::int64_t holes = config != nullptr ? config->HoleCount : 0;
    binder.need<engine::ui::Text>("//Panel_attr_cl/Text_row_1")
        ->setString("宝石阶数:" + std::to_string(jewel.upgradelevel));
    binder.need<engine::ui::Text>("//Panel_attr_cl/Text_row_2")->setString("进阶进度:");
    for (int k = 1; k <= 6; ++k) {
        auto* panel = binder.need<engine::ui::Layout>("//Panel_attr_cl/Panel_jewel_" + std::to_string(k));
        WidgetBinder part = binderFor(*panel, "jewel panel");
        UIExtends::setImage(part.need<engine::ui::ImageView>("//Image_jewel"),
                            GlobalFun::getBaoImage(data_->data.defineid, jewel.upgradelevel), false);
        panel->setVisible(k <= holes);
        // At quench level 5 each jewel glows. At level 4 it is the first quenchcount of them, so a
        // count of 3 lights panels 1 to 3. Other levels light none.
        const bool glowing = jewel.quenchlevel == 5 ||
                             (jewel.quenchlevel == 4 && static_cast<std::uint32_t>(k) <= jewel.quenchcount);
        part.need<engine::ui::ImageView>("//Image_glow")->setVisible(glowing);
    }
    auto* plain = binder.need<engine::ui::Text>("//Panel_attr_cl/Text_row_3");
    auto* percent = binder.need<engine::ui::Text>("//Panel_attr_cl/Text_row_4");
    // Both labels start hidden, and an attribute shows the one of its kind. Each label holds one
    // text, so of two attributes of the same kind the later one stays.
    plain->setVisible(false);
    percent->setVisible(false);
    for (const auto& [key, value] : itemloader::GetEquipJewelAttr(*data_)) {
        const auto [name, shown] = GlobalFun::getEveryAttrShowValue(key, value);
        engine::ui::Text* row = GlobalFun::isPercentAttr(key) ? percent : plain;
        row->setVisible(true);
        row->setString(name + ":  +" + shown);
    }
}

void EquipmentInfo::fillForgingSection(WidgetBinder& binder) {
    const std::int64_t level = data_->data.djlevel;
    // Five levels make one stage: level 12 reads as stage 2, level 2, and level 10 as stage 2,
    // level 0.
    binder.need<engine::ui::Text>("//Panel_attr_dj/Text_row_1")
        ->setString("锻金等级  锻金" + std::to_string(level / 5) + "阶" + std::to_string(level % 5) + "级");
    std::int64_t defineid = data_->data.defineid;
    // Equipment of colour 7 has its forging values looked up under the defineid that
    // getGoldEquipOldDefineid() gives, not under its own.
    if (data_->row->typeId == "equip" && data_->row->color == 7) {
        defineid = GlobalFun::getGoldEquipOldDefineid(defineid);
    }
    const auto rows = shownPairs(itemloader::GetItemValueDJ(defineid, level));
    for (std::size_t i = 0; i < 2; ++i) {
        auto* row = binder.need<engine::ui::Text>("//Panel_attr_dj/Text_row_" + std::to_string(i + 2));
        // The section has two value labels, at rows 2 and 3. A label without a value is hidden,
        // and further values are not shown.
        row->setVisible(i < rows.size());
        if (i < rows.size()) {
            row->setString(GlobalFun::ProtyName(rows[i].first) + ":+" + rows[i].second);
        }
    }
}

void EquipmentInfo::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (!data_) {
        return;
    }
    // Fetches the piece again so that a repeated show picks up its current levels. If the
    // inventory no longer returns it, the previous record is kept.
    if (bag::EquipPtr fresh = InventoryData::get().GetEquipDataWithUUID(args_.uuid)) {
        data_ = fresh;
    }
    draw();
}

// The skill panel and the description change their height while drawing, so refreshView() comes
// last, when the section sizes are final.
void EquipmentInfo::draw() {
    drawStrengthen();
    drawRefine();
    drawSkills();
    drawSet();
    GlobalFun::FitLabelHeight(widgets_->desc, data_->row->describe, widgets_->desc->getContentSize().width);
    drawTop();
    drawButtons();
    widgets_->list->refreshView();
}

void EquipmentInfo::drawStrengthen() {
    const pkt::InventoryEquipment& piece = data_->data;
    const itemloader::ValueRecord record = itemloader::valueRecordOf(*data_);
    const auto values =
        shownPairs(itemloader::GetItemValueAndFactor(piece.defineid, piece.level, 0, 0, 0,
                                                     itemloader::ValueKind::equipment, &record)
                       .attributes);
    // The second number is the strengthen limit, twice the player's level: a level 30 player sees
    // 60.
    widgets_->strengthenRows[0]->setString(GlobalFun::getConsStr(
        kTextLevel, std::to_string(piece.level), std::to_string(PlayerData::get().getLevel() * 2)));
    // Row 0 holds the level, so label i shows value i - 1. A label without a value is hidden.
    for (std::size_t i = 1; i < 3; ++i) {
        const bool shown = i - 1 < values.size();
        widgets_->strengthenRows[i]->setVisible(shown);
        if (shown) {
            widgets_->strengthenRows[i]->setString(GlobalFun::ProtyName(values[i - 1].first) +
                                                   GlobalFun::getConsStr(kTextValue, values[i - 1].second));
        }
    }
}

void EquipmentInfo::drawRefine() {
    const pkt::InventoryEquipment& piece = data_->data;
    widgets_->refineRows[0]->setString(
        GlobalFun::getConsStr(kTextLevel, std::to_string(piece.jllevel), std::to_string(kMaxRefineLevel)));
    // Both rows are cleared first, because the loop writes a row only when the piece has an
    // attribute for it; text from an earlier draw would otherwise remain.
    widgets_->refineRows[1]->setString("");
    widgets_->refineRows[2]->setString("");
    for (const auto& [key, value] : shownPairs(itemloader::GetItemValueJL(piece.defineid, piece.jllevel))) {
        engine::ui::Text* row =
            GlobalFun::isFirstAttr(key) ? widgets_->refineRows[1] : widgets_->refineRows[2];
        row->setString(GlobalFun::ProtyName(key) + GlobalFun::getConsStr(kTextValue, value));
    }
}

void EquipmentInfo::drawSkills() {
    // The labels are made anew on each draw, so those of the previous one are detached first;
    // otherwise they would pile up in the panel.
    for (const engine::Node::Ptr& label : skillLabels_) {
        label->removeFromParent();
    }
    skillLabels_.clear();
    // Without skills the panel was taken out of the list in build(), so the method returns before
    // it touches the panel.
    if (skillCount_ == 0) {
        return;
    }
    const float width = widgets_->skillPanel->getContentSize().width;
    float height = 0;
    for (std::size_t i = 0; i < skillCount_; ++i) {
        const auto* skill = gamedata::loader().row<gamedata::JinglianSkillRow>(data_->row->jlskills[i]);
        const std::int64_t stage = EQUIPMENT_SKILL_LEVELSTAGE[i];
        // A skill id without a table row still gets a line, with empty name and description and
        // its unlock stage.
        const std::string text =
            GlobalFun::getConsStr(kTextSkill, skill != nullptr ? skill->skillname : std::string(),
                                  skill != nullptr ? skill->skilldesc : std::string()) +
            GlobalFun::getConsStr(kTextSkillStage, stage);
        engine::Node::Ptr node = skillLine_->clone();
        auto* label = dynamic_cast<engine::ui::Text*>(node.get());
        if (label == nullptr) {
            continue;
        }
        // The text is fitted before its height is read, since wrapping to the panel width decides
        // how tall the line becomes.
        GlobalFun::FitLabelHeight(label, text, width - 20);
        // A skill counts as unlocked from its stage on: refine level 10 is enough for a stage of
        // 10. Locked lines keep the template's colour.
        if (stage <= data_->data.jllevel) {
            label->setTextColor(activeColor_);
        }
        height += label->getContentSize().height;
        skillLabels_.push_back(node);
    }
    const float header = widgets_->skillHeader->getContentSize().height;
    // Margin 15, header, gap 8, lines, margin 15. With a header of 20 and lines of 60 the total is
    // 118: the header's centre is at 93, the first line starts at 75 and the last ends at 15.
    const float total = 15 + header + 8 + height + 15;
    widgets_->skillPanel->setContentSize({width, total});
    widgets_->skillHeader->setPosition({widgets_->skillHeader->getPositionX(), total - 15 - header / 2});
    float top = total - 15 - header - 8;
    for (const engine::Node::Ptr& node : skillLabels_) {
        // Anchoring at the top left makes the y position the upper edge, so each line hangs down
        // from `top` and the next begins where it ends.
        node->setAnchorPoint({0, 1});
        node->setPosition({10, top});
        node->setVisible(true);
        top -= node->getContentSize().height;
        widgets_->skillPanel->addChild(node);
    }
}

void EquipmentInfo::drawSet() {
    const std::int64_t quality = data_->row->color;
    const std::int64_t setId = data_->row->taozhuangid;
    const auto text = baseinfo::readColumns<baseinfo::SuitText>("taozhuang", setId);
    const auto* bonus = gamedata::loader().row<gamedata::TaozhuangRow>(setId);
    // Missing set data is logged but does not stop the drawing: the name becomes empty, and
    // without a bonus row the bonus labels are hidden.
    if (!text || bonus == nullptr) {
        engine::log::error("equipment {} names set {}, which the set table does not have",
                           data_->data.defineid, setId);
    }
    widgets_->setName->setString(text ? text->name : std::string());
    widgets_->setName->setTextColor(colourOf(quality));
    // All icon states are reset before any is filled. Glows of an earlier draw must leave their
    // panels here, and a cleared defineid turns off the click on icons the set does not use.
    for (SetIconState& state : setIconStates_) {
        state.defineid = 0;
        if (state.glow) {
            state.glow->removeFromParent();
            state.glow.reset();
        }
    }
    glows_ = 0;
    if (text) {
        for (const std::int64_t member : text->zhuangbeiid) {
            const auto* row = gamedata::loader().row<gamedata::EquipmentBaseRow>(member);
            // The member's equipment type picks its icon, not its order in the set. A member
            // without a row or with an unknown type is skipped.
            const int slot = row != nullptr ? EquipType(row->pos) : 0;
            if (slot == 0) {
                continue;
            }
            const SetIcon& icon = widgets_->setIcons[static_cast<std::size_t>(slot - 1)];
            setIconStates_[static_cast<std::size_t>(slot - 1)].defineid = member;
            // Background, frame and name colour follow the quality of the piece being viewed, also
            // for the other members of the set.
            UIExtends::setImage(icon.back, std::string(GlobaVar::icon_equip_bg[qualityIndex(quality)]),
                                false);
            UIExtends::setImage(icon.frame, baseinfo::qualityFrame(quality), false);
            UIExtends::setImage(icon.icon, GlobalFun::getEquipmentIcon(std::to_string(row->icon)), false);
            icon.name->setString(row->name);
            icon.name->setTextColor(colourOf(quality));
        }
    }
    const std::int64_t active = activeSetRows(partnerPos_, setId);
    // Glows need a worn piece and a quality from 2 to 7.
    if (partnerPos_ && quality >= 2 && quality <= 7) {
        const ActiveSet* set = FormationRuntimeMgr::get().getPartnerHadTaoZhuang(*partnerPos_, setId);
        std::vector<int> slots;
        // The set record lists the equipment slots that contribute at this position. Each is
        // followed to its uuid, then to the piece and its type. Without such a list only the
        // viewed piece's own icon glows.
        if (set != nullptr && !set->table.empty()) {
            for (const int wornSlot : set->table) {
                // contains() is asked first because at() would fail on a slot with nothing in it;
                // the empty result then goes through the lookup, and only a piece with a row is
                // added.
                const std::string uuid = getOnePartnerArray(*partnerPos_).contains(wornSlot)
                                             ? getOnePartnerArray(*partnerPos_).at(wornSlot)
                                             : std::string();
                const bag::EquipPtr worn = InventoryData::get().GetEquipDataWithUUID(uuid);
                if (worn && worn->row != nullptr) {
                    slots.push_back(EquipType(worn->row->pos));
                }
            }
        } else {
            slots.push_back(EquipType(data_->row->pos));
        }
        for (const int slot : slots) {
            if (slot < 1 || slot > 4) {
                continue;
            }
            engine::ui::Layout* panel = widgets_->setIcons[static_cast<std::size_t>(slot - 1)].panel;
            SetIconState& state = setIconStates_[static_cast<std::size_t>(slot - 1)];
            // Two worn pieces of the same type share an icon. The second is skipped, so an icon
            // carries one glow and glows_ counts the icons that glow.
            if (state.glow) {
                continue;
            }
            if (engine::Armature::Ptr glow = GlobalFun::createUiEffect(kGlow, glowVariant(quality))) {
                glow->setName(kGlow);
                glow->setPosition({panel->getContentSize().width / 2, panel->getContentSize().height / 2});
                panel->addChild(glow);
                state.glow = glow;
                ++glows_;
            }
        }
    }
    // Runs through all three bonus rows even when the set has fewer, so that the labels without a
    // value are hidden.
    for (std::size_t i = 0; i < widgets_->setBonus.size(); ++i) {
        const std::vector<std::pair<std::string, std::string>> values =
            bonus != nullptr && i < bonus->taozhuangvalue.size()
                ? shownPairs(bonus->taozhuangvalue[i])
                : std::vector<std::pair<std::string, std::string>>{};
        for (std::size_t j = 0; j < 2; ++j) {
            engine::ui::Text* label = widgets_->setBonus[i][j];
            label->setVisible(j < values.size());
            if (j < values.size()) {
                label->setString(GlobalFun::ProtyName(values[j].first) + "+" + values[j].second);
            }
            // Rows count from 1: with an active count of 2, the rows at index 0 and 1 are coloured
            // and the one at index 2 is not.
            if (static_cast<std::int64_t>(i + 1) <= active) {
                label->setTextColor(activeColor_);
            }
        }
    }
}

// Applies the same activeSetRows() limit as drawSet() and skips hidden labels, so the texts match
// the window. It reads widgets_ directly and therefore needs a finished build().
std::vector<std::string> EquipmentInfo::setBonusTexts(bool activeOnly) const {
    std::vector<std::string> texts;
    const std::int64_t active = data_ ? activeSetRows(partnerPos_, data_->row->taozhuangid) : 0;
    for (std::size_t i = 0; i < widgets_->setBonus.size(); ++i) {
        if (activeOnly && static_cast<std::int64_t>(i + 1) > active) {
            continue;
        }
        for (const engine::ui::Text* label : widgets_->setBonus[i]) {
            if (label->isVisible()) {
                texts.push_back(label->getString());
            }
        }
    }
    return texts;
}

void EquipmentInfo::drawTop() {
    const std::int64_t quality = data_->row->color;
    UIExtends::setImage(widgets_->picture,
                        GlobalFun::getEquipmentPictureByIconID(std::to_string(data_->row->icon)), false);
    widgets_->typeName->setString(baseinfo::equipmentSlotName(data_->row->pos));
    UIExtends::setImage(widgets_->quality, std::string(GlobaVar::ColorKnight[qualityIndex(quality)]), false);
    // The aptitude is worked out from the quality alone, so pieces of equal quality show the same
    // number.
    widgets_->aptitude->setString(
        GlobalFun::getConsStr(kTextAptitude, std::to_string(heropower::heroAptitude(quality, false))));
    widgets_->aptitude->setTextColor(colourOf(quality));
    widgets_->name->setString(data_->row->name);
    widgets_->name->setTextColor(colourOf(quality));
}

// Refining is compared with its opening level, star-up and temper with their function switch.
// Strengthening has no condition here, and forging is tested when pressed.
void EquipmentInfo::drawButtons() {
    UIExtends::setBtnStateEnable(widgets_->refine, PlayerData::get().getLevel() >=
                                                       GlobalFun::getOpenLevel(gamedata::FUNC_EQUIP_REFINE));
    UIExtends::setBtnStateEnable(widgets_->star, GlobalFun::funcIsOpen(gamedata::FUNC_EQUIP_STARUP));
    UIExtends::setBtnStateEnable(widgets_->temper, GlobalFun::funcIsOpen(gamedata::FUNC_EQUIP_JEWEL));
    // The tip sits on the change button, so it needs the bar as well as the red point. The red
    // point was determined in init() and is not recomputed on a repeated show.
    widgets_->changeTip->setVisible(args_.isShowDown && showRedPoint_);
}

bool EquipmentInfo::buttonBarShown() const {
    return widgets_ && widgets_->buttons->isVisible();
}

void EquipmentInfo::jump(int tab) {
    // The uuid is copied first so that nothing is read from the window after close(). The tab
    // numbers are those the buttons pass: 1 strengthen, 2 refine, 3 star, 4 temper, 5 forging.
    const std::string uuid = args_.uuid;
    close();
    TransitionManager::jump_(kJumpEquipmentDevelop, TransitionManager::DevelopJump{uuid, tab});
}

void EquipmentInfo::pressForging() {
    // A refused press leaves the window open; only a piece that may be forged goes on to jump().
    if (!GlobalFun::isCanDj(args_.uuid, true).first) {
        return;
    }
    jump(5);
}

void EquipmentInfo::pressTakeOff() {
    // Both positions come from init() and are set together; a piece worn nowhere has neither, and
    // no request is sent.
    if (!partnerPos_ || !equipPos_) {
        engine::log::error("equipment info: {} is worn by no lineup position; nothing to take off",
                           args_.uuid);
        return;
    }
    // Sent before close() because it reads the members. The window only asks for the change and
    // does not alter the lineup itself.
    KnightMsg::SendC2S_FormationOperatePacket("down", static_cast<std::uint32_t>(*partnerPos_),
                                              static_cast<std::uint32_t>(*equipPos_), args_.uuid);
    close();
}

void EquipmentInfo::pressChange() {
    // With no spare piece of the same type there is nothing to choose from, so a tip is shown and
    // the window stays open.
    if (InventoryData::get().GetSameTypeAndNotCarrayEquip(data_->row->pos).empty()) {
        GlobalFun::showTips(kTextNoSpare);
        return;
    }
    // Where the piece is worn takes precedence; the position and slot from the arguments serve for
    // a piece that is not worn. Both are read before close().
    const int position = partnerPos_.value_or(args_.position);
    const int slot = equipPos_.value_or(args_.slot);
    close();
    openWindow(eUI::UI_KnightSelectEquipment, KnightSelectEquipUI::Args{.position = position, .slot = slot});
}

// Releases the armature data of the glow effect that drawSet() puts on the set icons.
void EquipmentInfo::teardown() {
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kGlow));
}
