/*
 * Shows one hero on up to four pages: its fragment, the hero with skills, fate links and talents,
 * its combined skill with the partners, and the members of its fate links. initData loads the hero
 * and sets heroID_, heroData_, fragID_ and isMainPlayerType_, which everything else reads, so it
 * must run first; keepPage then decides which pages this hero has. For each of the last three
 * pages a build method collects widget handles and list templates, and a fill method writes the
 * data through them. Lists are emptied and rebuilt from cloned templates at each fill, so filling
 * again does not add rows twice.
 */
#include "app/ui/common/baseInfo/BaseInfoKnightMainUI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/SkillTables.h"
#include "app/public/config/TalentTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/enum/SkillEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"

#include <algorithm>

HG_REGISTER_WINDOW(BaseInfoKnightMainUI);
// A hero, on its second page.
HG_WINDOW_SAMPLE(BaseInfoKnightMainUI,
                 [] { return UIArgs::of(BaseInfoPagedUI::Args{.defineid = 21001, .page = 2}); });

namespace {

using gamedata::loader;

// Section spacing: above the title, between title and content, between rows, below the content.
constexpr float kTopMargin = 10;
// Used below the title and again after each skill row, the last one included.
constexpr float kGap = 8;
constexpr float kBottomMargin = 5;

// A skill without a text at this level gives an empty string, so callers need no null check.
std::string skillText(std::int64_t skillId, std::int64_t level) {
    const std::string* text = gamedata::skillDescription(skillId, level);
    return text == nullptr ? "" : *text;
}

// A list item of the layout (`list` the list's path, `name` the item's) taken out of its list as a template.
engine::Node::Ptr takeTemplate(WidgetBinder& page, std::string_view list, std::string_view name) {
    // The clone is independent of the list, so the list can be emptied afterwards. A missing item
    // is logged and gives null, and the code that uses the template then leaves out that section
    // or those rows.
    if (engine::Node* item = page.maybe<engine::Node>(std::string(list) + "/" + std::string(name))) {
        return item->clone();
    }
    engine::log::error("BaseInfoKnightMainUI: the list {} has no item {}", list, name);
    return nullptr;
}

// "[name] info" lines (or "[name]info" without the blank) of fate links or talents.
std::string bracketed(const std::string& name, const std::string& info, bool blank) {
    return "[" + name + "]" + (blank ? " " : "") + info;
}

void joinLine(std::string& lines, const std::string& line) {
    // The break goes in front of each line but the first, so entries that were skipped leave no
    // blank line and the text does not end in one.
    if (!lines.empty()) {
        lines += "\n";
    }
    lines += line;
}

}  // namespace

BaseInfoKnightMainUI::BaseInfoKnightMainUI() : BaseInfoPagedUI(kLayout, 4) {}

void BaseInfoKnightMainUI::initData(std::int64_t defineid) {
    heroID_ = defineid;
    const auto* hero = loader().row<gamedata::PartnerBaseRow>(heroID_);
    // A hero without a row cannot be shown, so opening fails here. A hero without a fragment is
    // accepted and just loses the fragment page.
    if (hero == nullptr) {
        throw engine::ScriptError("BaseInfoKnightMainUI: no partnerbase row " + std::to_string(heroID_));
    }
    heroData_ = *hero;
    fragID_ = GlobalFun::getFragIDWithTargetID(heroID_);
    if (fragID_) {
        if (const auto* fragment = loader().row<gamedata::CommodityRow>(*fragID_)) {
            fragData_ = *fragment;
        }
        setGotoData(TransitionManager::getWayList(*fragID_, std::nullopt, ItemShowType::partnersp));
    }
    // Read once here; keepPage and fillHeroPage treat these heroes differently from the others.
    isMainPlayerType_ = InventoryData::get().isMainPlayerType(heroID_);
}

bool BaseInfoKnightMainUI::keepPage(int page) const {
    switch (page) {
        case kFragmentPage:
            // Main-player heroes have no fragment page, even when a fragment exists for them.
            return fragID_.has_value() && !isMainPlayerType_;
        case kHeroPage:
            return true;
        case kCombinedSkillPage:
            // The first half of the pair tells whether the hero has a combined skill to show;
            // main-player heroes never get this page.
            return !isMainPlayerType_ && GlobalFun::getBothPartner(heroID_).first;
        case kFateLinkPage:
            // Other heroes need at least one fate link. A main-player hero keeps the page without
            // any: its tags are then hidden and its list is empty.
            return isMainPlayerType_ || !heroData_.yuanfen.empty();
        default:
            return false;
    }
}

BaseInfoPagedUI::FragmentShow BaseInfoKnightMainUI::fragmentShow() const {
    FragmentShow show;
    if (!fragID_) {
        return show;
    }
    // A commodity whose kind cannot be told is treated as a hero fragment.
    const std::optional<std::int64_t> kind = GlobalFun::getShowTypeWithCommodity(*fragID_);
    const GlobalFun::ShowInfo shown =
        GlobalFun::getCommodityShowInfoWithShowType(*fragID_, kind.value_or(ItemShowType::partnersp));
    show.fragmentId = *fragID_;
    show.icon = shown.icon;
    show.name = shown.name;
    show.quality = shown.color;
    show.markRewardType = RewardType::commodity;
    show.typeText = baseinfo::occupationText(heroData_.occupation);
    // The fragment is drawn with the hero kind of frame, although its count and need below are
    // those of a hero fragment.
    show.frameKind = ItemShowType::partner;
    const auto owned = static_cast<std::int64_t>(GlobalFun::getGoodsCount(ItemShowType::partnersp, *fragID_));
    // Owned against needed for the fragment's quality: 15 owned where 40 are needed reads "15/40".
    show.countText = std::to_string(owned) + "/" +
                     std::to_string(baseinfo::composeNeed(ItemShowType::partnersp, shown.color));
    show.describe = fragData_ ? fragData_->describe : "";
    return show;
}

// The fragment page has no case here, as fragmentShow supplies its contents. A new page needs a
// case both here and in fillPage, and must be let through by keepPage.
void BaseInfoKnightMainUI::buildPage(int page, WidgetBinder& binder) {
    switch (page) {
        case kHeroPage:
            return buildHeroPage(binder);
        case kCombinedSkillPage:
            return buildComboPage(binder);
        case kFateLinkPage:
            return buildFatePage(binder);
        default:
            return;
    }
}

void BaseInfoKnightMainUI::fillPage(int page) {
    switch (page) {
        case kHeroPage:
            return fillHeroPage();
        case kCombinedSkillPage:
            return fillComboPage();
        case kFateLinkPage:
            return fillFatePage();
        default:
            return;
    }
}

void BaseInfoKnightMainUI::openSources(std::int64_t defineid, std::int64_t showType) {
    showUI(eUI::UI_DropinfoAcquire, DropinfoAcquireUI::Args{.defineid = defineid, .showType = showType});
}

// --- Hero page ---

void BaseInfoKnightMainUI::buildHeroPage(WidgetBinder& page) {
    HeroPage& hero = heroPage_.emplace(HeroPage{
        .picture = page.ref<engine::ui::ImageView>("Panel_top//Image_knightPic"),
        .faction = page.ref<engine::ui::ImageView>("Panel_top//Image_county"),
        .typeIcon = page.ref<engine::ui::ImageView>("Panel_top//Image_hurt_type"),
        .name = page.ref<engine::ui::Text>("Panel_top//Label_name"),
        .list = page.ref<engine::ui::ListView>("//content_ListView"),
    });
    // The three sections are cloned out of the list before removeAllItems empties it; in the other
    // order there would be nothing left to clone.
    hero.skillSection = takeTemplate(page, "//content_ListView", "Panel_skill");
    hero.fateSection = takeTemplate(page, "//content_ListView", "Panel_association");
    hero.talentSection = takeTemplate(page, "//content_ListView", "Panel_tianfu");
    if (hero.skillSection) {
        // The sample row is cloned and then taken out of the section template, so that each
        // section made from the template starts with its title and no leftover row.
        WidgetBinder section = binderFor(*hero.skillSection, std::string(kLayout) + " skill section");
        engine::Node* row = section.need<engine::Node>("Panel_skill_item");
        hero.skillRow = row->clone();
        hero.skillRow->setVisible(true);
        hero.skillSection->removeChild(row);
    }
    hero.list->removeAllItems();
    page.onClick("//Button_get", [this] { openSources(heroID_, ItemShowType::partner); });
    page.onClick("//Button_laba", [this] { playVoice(); });
}

std::array<std::optional<BaseInfoKnightMainUI::SkillSlot>, BaseInfoKnightMainUI::kSkillSlots>
BaseInfoKnightMainUI::skillSlots() const {
    // Places are fixed whatever the order of the hero's skill column: 0 normal attack, 1 ultimate,
    // 2 combined, 3 super combined. An empty place means the hero has no such skill and gets no
    // row.
    std::array<std::optional<SkillSlot>, kSkillSlots> slots;
    for (const std::int64_t skillId : heroData_.skill) {
        const auto* skill = loader().row<baseinfo::SkillRow>(skillId);
        if (skill == nullptr) {
            engine::log::error("BaseInfoKnightMainUI: hero {} names skill {} without a skill row", heroID_,
                               skillId);
            continue;
        }
        switch (skill->SkillType) {
            case SkillType::PuGong:
                // The normal attack is described at level 0, the other kinds at level 1.
                slots[0] = SkillSlot{SkillType::PuGong, skillText(skillId, 0)};
                break;
            case SkillType::DaZhao:
                slots[1] = SkillSlot{SkillType::DaZhao, skillText(skillId, 1)};
                break;
            case SkillType::ChaoHeJi:
                // The place stays empty when there is no super combined configuration for this
                // hero and skill.
                if (const auto super = GlobalFun::getChaoHeJiSkillCfg(heroID_, skillId, 1)) {
                    // A hero that does not start the skill gets the plain level-1 text.
                    slots[3] = SkillSlot{SkillType::ChaoHeJi,
                                         super->skillDesc.empty() ? skillText(skillId, 1) : super->skillDesc};
                }
                break;
            default:
                break;
        }
    }
    // The combined skill is looked up by hero and not taken from the skill column, where this kind
    // falls into the default case. If its skill row is missing, the text is still shown with the
    // plain combined badge.
    if (const auto combined = GlobalFun::getHeJiSkillCfg(heroID_, 1)) {
        const auto* skill = loader().row<baseinfo::SkillRow>(combined->skillId);
        slots[2] = SkillSlot{skill != nullptr ? skill->SkillType : SkillType::HeJi, combined->skillDesc};
    }
    return slots;
}

// Works in two passes. The first builds and measures the rows, as their heights depend on the
// wrapped text; the second places them from the top down, which needs the full section height.
// Returns null when the layout had no section template.
engine::Node::Ptr BaseInfoKnightMainUI::makeSkillSection() {
    if (!heroPage_->skillSection) {
        return nullptr;
    }
    engine::Node::Ptr section = heroPage_->skillSection->clone();
    WidgetBinder sectionBinder = binderFor(*section, std::string(kLayout) + " skill section");
    engine::Node* title = sectionBinder.need<engine::Node>("Image_title_skill");
    const float titleHeight = title->getContentSize().height;
    const float width = section->getContentSize().width;
    std::vector<engine::Node::Ptr> rows;
    float rowsHeight = 0;
    for (const auto& slot : skillSlots()) {
        if (!slot || !heroPage_->skillRow) {
            continue;
        }
        engine::Node::Ptr row = heroPage_->skillRow->clone();
        WidgetBinder rowBinder = binderFor(*row, std::string(kLayout) + " skill row");
        auto* badge = rowBinder.need<engine::ui::ImageView>("Image_skill_icon");
        auto* text = rowBinder.need<engine::ui::Text>("Text_skilldesc");
        badge->loadTexture(baseinfo::SkillType_Image(slot->skillType));
        // The text may use the width from its own left edge to the right end of the row: in a row
        // 500 wide with the text at 80, that is 420.
        GlobalFun::FitLabelHeight(text, slot->text, row->getContentSize().width - text->getPositionX());
        const float height = text->getContentSize().height;
        // Text and badge hang from the row's top edge by their upper left corners, so they stay
        // aligned at the top however tall the text gets. The row then takes the height of the
        // text.
        text->setAnchorPoint({0, 1});
        text->setPositionY(height);
        badge->setAnchorPoint({0, 1});
        badge->setPositionY(height);
        row->setContentSize({row->getContentSize().width, height});
        rowsHeight += height + kGap;
        rows.push_back(std::move(row));
    }
    // Heights count upwards from the bottom. With a title of 30 and rows of 40 and 60, rowsHeight
    // is 48 + 68 = 116 and the section is 30 + 10 + 8 + 116 + 5 = 169.
    const float sectionHeight = titleHeight + kTopMargin + kGap + rowsHeight + kBottomMargin;
    section->setContentSize({width, sectionHeight});
    title->setAnchorPoint({0.5f, 1});
    title->setPosition(width / 2, sectionHeight - kTopMargin);
    // The upper edge of the first row. In the example it is 169 - 10 - 30 - 8 = 121, so the first
    // row is placed at 81, top moves to 73 and the second row is placed at 13. That leaves the
    // bottom margin of 5 plus one gap of 8 below it.
    float top = sectionHeight - kTopMargin - titleHeight - kGap;
    for (const engine::Node::Ptr& row : rows) {
        row->setPosition(row->getPositionX(), top - row->getContentSize().height);
        top -= row->getContentSize().height + kGap;
        section->addChild(row);
    }
    return section;
}

// Builds a title with one wrapped text below it, for the fate links and the talents. A null model
// gives null, which the callers take as nothing to add.
engine::Node::Ptr BaseInfoKnightMainUI::makeTextSection(const engine::Node::Ptr& model, const char* titleName,
                                                        const char* textName, const std::string& text) {
    if (!model) {
        return nullptr;
    }
    engine::Node::Ptr section = model->clone();
    WidgetBinder binder = binderFor(*section, std::string(kLayout) + " " + model->getName());
    engine::Node* title = binder.need<engine::Node>(titleName);
    auto* label = binder.need<engine::ui::Text>(textName);
    const float titleHeight = title->getContentSize().height;
    const float width = section->getContentSize().width;
    // The label's left offset is kept free on the right as well: width 600 and offset 20 leave 560
    // for the text. The label must be fitted before its height is read for the section.
    GlobalFun::FitLabelHeight(label, text, width - 2 * label->getPositionX());
    const float textHeight = label->getContentSize().height;
    // With a title of 30 and a text of 100 the section is 30 + 10 + 8 + 100 + 5 = 153. The title's
    // top is at 143 and the text runs from 105 down to 5, the bottom margin.
    const float sectionHeight = titleHeight + kTopMargin + kGap + textHeight + kBottomMargin;
    section->setContentSize({width, sectionHeight});
    title->setAnchorPoint({0.5f, 1});
    title->setPosition(width / 2, sectionHeight - kTopMargin);
    label->setAnchorPoint({0, 1});
    label->setPositionY(sectionHeight - kTopMargin - titleHeight - kGap);
    return section;
}

void BaseInfoKnightMainUI::fillHeroPage() {
    baseinfo::setQualityName(heroPage_->name, heroData_.name, heroData_.color);
    GlobalFun::setHeroModle(heroPage_->picture, heroData_.modelID);
    heroPage_->picture->setScale(kPictureScale);
    UIExtends::setImage(heroPage_->typeIcon, baseinfo::occupationIcon(heroData_.occupation));
    // Main-player heroes show no faction, so the icon is hidden and its image is not looked up.
    heroPage_->faction->setVisible(!isMainPlayerType_);
    if (!isMainPlayerType_) {
        UIExtends::setImage(heroPage_->faction, baseinfo::FactionTypeIcon(heroData_.faction));
    }
    engine::ui::ListView* list = heroPage_->list;
    // Sections from an earlier fill go first, or they would stand in the list twice.
    list->removeAllItems();
    if (engine::Node::Ptr skills = makeSkillSection()) {
        list->pushBackCustomItem(skills);
    }
    if (!heroData_.yuanfen.empty()) {
        std::string lines;
        for (const std::int64_t linkId : heroData_.yuanfen) {
            const auto link = baseinfo::readColumns<baseinfo::YuanfenText>(bag::YuanfenRow::kTable, linkId);
            // A missing link is logged and left out, and the remaining links still appear. Talents
            // below are handled the same way.
            if (!link) {
                engine::log::error("BaseInfoKnightMainUI: no fate link {}", linkId);
                continue;
            }
            joinLine(lines, bracketed(link->name, link->yuanfeninfo, true));
        }
        if (auto section = makeTextSection(heroPage_->fateSection, "Image_title_association",
                                           "Text_association", lines)) {
            list->pushBackCustomItem(section);
        }
    }
    if (!heroData_.tianfu.empty()) {
        std::string lines;
        for (const std::int64_t talentId : heroData_.tianfu) {
            const auto* talent = loader().row<gamedata::PartnerTianfuRow>(talentId);
            if (talent == nullptr) {
                engine::log::error("BaseInfoKnightMainUI: no talent {}", talentId);
                continue;
            }
            joinLine(lines, bracketed(talent->name, talent->tianfuinfo, true));
        }
        if (auto section =
                makeTextSection(heroPage_->talentSection, "Image_title_tianfu", "Text_tianfu", lines)) {
            list->pushBackCustomItem(section);
        }
    }
    list->refreshView();
}

void BaseInfoKnightMainUI::playVoice() {
    // Sound 0 means the hero has no voice. The flag also refuses a new start while the lock from
    // the last one holds.
    if (heroData_.sound == 0 || !isPlaySoundEnd_) {
        return;
    }
    GlobalFun::PlaySoundEffect(static_cast<int>(heroData_.sound));
    isPlaySoundEnd_ = false;
    // The lock is opened by time, after kVoiceLockSeconds, and not by the real end of the sound,
    // so that constant should cover the length of the voices.
    GlobalFun::delayPerform(
        frameNode.get(), [this] { isPlaySoundEnd_ = true; }, kVoiceLockSeconds);
}

// --- Combined-skill page ---

void BaseInfoKnightMainUI::buildComboPage(WidgetBinder& page) {
    comboPage_ = ComboPage{
        .description = page.ref<engine::ui::Text>("//Label_skill_desc"),
        .slots = partsOf<ComboSlot, kComboHeroSlots>([&](std::size_t at) {
            const std::string number = std::to_string(at + 1);
            auto& node = page.ref<engine::ui::Widget>("//Panel_content//Image_" + number);
            WidgetBinder hero = binderFor(node, std::string(kLayout) + " hero " + number);
            return ComboSlot{.node = node,
                             .icon = hero.ref<engine::ui::ImageView>("Image_icon_" + number),
                             .background = hero.ref<engine::ui::ImageView>("Image_diban_" + number),
                             .frame = hero.ref<engine::ui::ImageView>("Image_pingji_" + number),
                             .name = hero.ref<engine::ui::Text>("Label_name_" + number)};
        }),
        .plusSigns = refsOf<engine::Node, kComboHeroSlots - 1>([&](std::size_t at) -> engine::Node& {
            return page.ref<engine::Node>("//Image_add_" + std::to_string(at + 1));
        }),
    };
}

std::vector<std::int64_t> BaseInfoKnightMainUI::comboHeroes() const {
    // The shown hero always takes the first place, wherever the config lists it.
    std::vector<std::int64_t> heroes{heroID_};
    const auto combined = GlobalFun::getHeJiSkillCfg(heroID_, 1);
    if (!combined) {
        return heroes;
    }
    std::vector<std::int64_t> members;
    // The skill's own row is the first source for the partners. The table of combined skills,
    // looked up by hero id, is used when that row is missing, not when its list is empty.
    if (const auto* skill = loader().row<baseinfo::SkillRow>(combined->skillId)) {
        members = skill->composeid;
    } else if (const auto* row = loader().row<gamedata::HejiSkillRow>(heroID_)) {
        members = row->defineid;
    }
    for (const std::int64_t member : members) {
        // Zeros are empty cells, and the hero itself is already in the list. For hero 21001,
        // members {21005, 21001, 0} give {21001, 21005}. The size limit keeps the result within
        // the places the layout has.
        if (member != 0 && member != heroID_ && heroes.size() < kComboHeroSlots) {
            heroes.push_back(member);
        }
    }
    return heroes;
}

void BaseInfoKnightMainUI::fillComboPage() {
    const auto combined = GlobalFun::getHeJiSkillCfg(heroID_, 1);
    comboPage_->description->setString(combined ? combined->skillDesc : "");
    const std::vector<std::int64_t> heroes = comboHeroes();
    for (std::size_t slot = 0; slot < comboPage_->slots.size(); ++slot) {
        const ComboSlot& widgets = comboPage_->slots[slot];
        const bool filled = slot < heroes.size();
        // The plus sign belongs to the hero on its right, so it is hidden along with that hero.
        // The first place has none.
        if (slot > 0) {
            comboPage_->plusSigns[slot - 1]->setVisible(filled);
        }
        widgets.node->setVisible(filled);
        if (!filled) {
            continue;
        }
        const std::int64_t hero = heroes[slot];
        const GlobalFun::ShowInfo shown = GlobalFun::getPartnerIconName(hero);
        UIExtends::setImage(widgets.icon, shown.icon);
        widgets.background->loadTexture(baseinfo::qualityBackground(shown.color));
        GlobalFun::setFrameImg(widgets.frame, shown.color, ItemShowType::partner);
        baseinfo::setQualityName(widgets.name, shown.name, shown.color);
        widgets.node->setTouchEnabled(true);
        // The hero's id is captured by value, since the loop variable is gone by the time of the
        // tap.
        GlobalFun::BindClickEventWithCtrl(widgets.node,
                                          [this, hero] { openSources(hero, ItemShowType::partner); });
    }
}

// --- Fate-link page ---

void BaseInfoKnightMainUI::buildFatePage(WidgetBinder& page) {
    FatePage& fate = fatePage_.emplace(FatePage{
        .background = page.ref<engine::ui::ImageView>("Panel_top//Image_diban"),
        .frame = page.ref<engine::ui::ImageView>("Panel_top//Image_pingji"),
        .icon = page.ref<engine::ui::ImageView>("Panel_top//Image_icon"),
        .type = page.ref<engine::ui::Text>("Panel_top//Label_hurt_type"),
        .name = page.ref<engine::ui::Text>("Panel_top//Label_name"),
        .tags = partsOf<FateTag, kFateTags>([&](std::size_t at) {
            const std::string number = std::to_string(at + 1);
            auto& node = page.ref<engine::Node>("//Panel_detail//Image_ass_" + number);
            WidgetBinder tag = binderFor(node, std::string(kLayout) + " fate tag " + number);
            return FateTag{.node = node, .label = tag.ref<engine::ui::Text>("Label_ass_" + number)};
        }),
        .list = page.ref<engine::ui::ListView>("//ListView_5"),
    });
    // The row template has to be taken before the next line empties the list.
    fate.row = takeTemplate(page, "//ListView_5", "Panel_AssociationItem");
    fate.list->removeAllItems();
}

// Lists the members of all the hero's fate links: heroes first, then equipment, then treasures. A
// member that belongs to two links appears twice, each time with the text of its own link.
std::vector<BaseInfoKnightMainUI::FatePartner> BaseInfoKnightMainUI::fatePartners() const {
    std::vector<FatePartner> heroes;
    std::vector<FatePartner> equipment;
    std::vector<FatePartner> treasures;
    const InventoryData& bag = InventoryData::get();
    for (const std::int64_t linkId : heroData_.yuanfen) {
        // Two reads of one row: the shared type has the members and the combination, while
        // YuanfenText has the name and the description. A link is skipped unless both succeed.
        const auto* link = loader().row<bag::YuanfenRow>(linkId);
        const auto text = baseinfo::readColumns<baseinfo::YuanfenText>(bag::YuanfenRow::kTable, linkId);
        if (link == nullptr || !text) {
            engine::log::error("BaseInfoKnightMainUI: no fate link {}", linkId);
            continue;
        }
        const std::string linkText = bracketed(text->name, text->yuanfeninfo, false);
        for (const std::int64_t member : link->yuanfen) {
            FatePartner partner;
            partner.defineid = member;
            partner.linkText = linkText;
            GlobalFun::ShowInfo shown;
            std::vector<FatePartner>* group = nullptr;
            if (link->combination == "partner") {
                // The shown hero is part of its own hero links but is no partner to look for.
                if (member == heroID_) {
                    continue;
                }
                partner.showType = ItemShowType::partner;
                shown = GlobalFun::getPartnerIconName(member);
                partner.owned = bag.isSameDefineID(member);
                group = &heroes;
            } else if (link->combination == "equip") {
                const auto* item = loader().row<gamedata::EquipmentBaseRow>(member);
                if (item == nullptr) {
                    engine::log::error(
                        "BaseInfoKnightMainUI: fate link {} names {} without an equipmentbase row", linkId,
                        member);
                    continue;
                }
                // Links of the "equip" combination mix equipment and treasures, both rows of
                // equipmentbase, so typeId decides the kind, the lookup for icon and name, and the
                // group. Other types are left out.
                if (item->typeId == "equip") {
                    partner.showType = ItemShowType::equipment;
                    shown = GlobalFun::getEquipIconName(member);
                    group = &equipment;
                } else if (item->typeId == "fabao") {
                    partner.showType = ItemShowType::fabao;
                    shown = GlobalFun::getFaBaoIconName(member);
                    group = &treasures;
                } else {
                    continue;
                }
                // Owned means that the bag holds at least one item of this id and kind.
                partner.owned = !bag.getSameGoodsCount(member, partner.showType).empty();
            } else {
                continue;
            }
            partner.icon = shown.icon;
            partner.name = shown.name;
            partner.quality = shown.color;
            group->push_back(std::move(partner));
        }
    }
    std::vector<FatePartner> listed;
    // Each group is sorted by itself, best quality first, so a treasure never moves ahead of a
    // hero. The stable sort keeps config order among equals: qualities 4, 6, 4 become 6, 4, 4 with
    // the two fours in their old order.
    for (std::vector<FatePartner>* group : {&heroes, &equipment, &treasures}) {
        std::stable_sort(group->begin(), group->end(),
                         [](const FatePartner& a, const FatePartner& b) { return a.quality > b.quality; });
        listed.insert(listed.end(), group->begin(), group->end());
    }
    return listed;
}

void BaseInfoKnightMainUI::fillFatePage() {
    const GlobalFun::ShowInfo self = GlobalFun::getPartnerIconName(heroID_);
    UIExtends::setImage(fatePage_->icon, self.icon);
    GlobalFun::setFrameImg(fatePage_->frame, self.color, ItemShowType::partner);
    fatePage_->background->loadTexture(baseinfo::qualityBackground(self.color));
    baseinfo::setQualityName(fatePage_->name, self.name, self.color);
    fatePage_->type->setString(baseinfo::occupationText(heroData_.occupation));

    for (std::size_t tag = 0; tag < fatePage_->tags.size(); ++tag) {
        const FateTag& widgets = fatePage_->tags[tag];
        // A tag goes with the link at the same position. Spare tags are hidden, and links beyond
        // the number of tags appear just in the list below.
        const bool shown = tag < heroData_.yuanfen.size();
        widgets.node->setVisible(shown);
        if (!shown) {
            continue;
        }
        const auto link =
            baseinfo::readColumns<baseinfo::YuanfenText>(bag::YuanfenRow::kTable, heroData_.yuanfen[tag]);
        // A link without a row keeps its tag visible with an empty label, so the later tags stay
        // matched to their links.
        widgets.label->setString(link ? link->name : "");
    }

    engine::ui::ListView* list = fatePage_->list;
    // Without a row template the head and the tags are already filled, and the list is simply left
    // as it is.
    if (!fatePage_->row) {
        return;
    }
    list->removeAllItems();
    for (const FatePartner& partner : fatePartners()) {
        engine::Node::Ptr row = fatePage_->row->clone();
        WidgetBinder binder = binderFor(*row, std::string(kLayout) + " partner row");
        binder.need<engine::ui::ImageView>("//Image_diban")
            ->loadTexture(baseinfo::qualityBackground(partner.quality));
        auto* icon = binder.need<engine::ui::ImageView>("//Image_icon");
        UIExtends::setImage(icon, partner.icon);
        GlobalFun::setFrameImg(binder.need<engine::ui::ImageView>("//Image_pingji"), partner.quality,
                               partner.showType);
        binder.need<engine::Node>("//Image_flag")->setVisible(partner.owned);
        baseinfo::setQualityName(binder.need<engine::ui::Text>("//Label_name"), partner.name,
                                 partner.quality);
        binder.need<engine::ui::Text>("//Label_content")->setString(partner.linkText);
        // Id and kind are copied into the action because partner belongs to a temporary list that
        // ends with the loop. The button and the icon share this one action.
        const auto open = [this, id = partner.defineid, kind = partner.showType] { openSources(id, kind); };
        binder.onClick("//Button_get", open);
        icon->setTouchEnabled(true);
        GlobalFun::BindClickEventWithCtrl(icon, open);
        list->pushBackCustomItem(row);
    }
    list->refreshView();
}
