/*
 * Shows what a hero looks like in its deified form: name, breathing picture, skill list and
 * talents. init() only notes which hero was asked for and how it was reached, and build() then
 * looks up the config row, settles the form and fills the layout. skillEntries(), talentText() and
 * modelOf() are static and work from the row they are given, so they need no open window. The gold
 * flag chooses the skill and talent lists, while the picture and the name colour turn gold for a
 * promoted owned hero as well. A request that names no hero, or one without a row, ends in a
 * logged error and a closed window.
 */
#include "app/ui/wujiangchengzhang/WJFengShenYuLan.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/SkillTables.h"
#include "app/public/config/TalentTables.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/wujiangchengzhang/WJHeroArgs.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>

HG_REGISTER_WINDOW(WJFengShenYuLan);
// "sample-hero" is the hero that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(WJFengShenYuLan, [] {
    return UIArgs::of(WJFengShenYuLan::Args{.hero = InventoryData::get().GetHeroDataWithUUID("sample-hero")});
});

namespace {

using gamedata::loader;

constexpr std::int64_t kRedName = 6;
constexpr std::int64_t kGoldName = 7;
constexpr float kModelScale = 0.75f;
constexpr std::array<const char*, 4> kSlotIcons{"text/txt/icon_skill_pu.png", "text/txt/icon_skill_ji.png",
                                                "text/txt/icon_skill_he.png", "text/txt/icon_skill_chao.png"};

// An id without a description gives an empty text, and its entry is still listed, at the
// template's height.
std::string describe(std::int64_t skillId, std::int64_t level) {
    const std::string* text = gamedata::skillDescription(skillId, level);
    return text != nullptr ? *text : std::string();
}

}  // namespace

std::vector<WJFengShenYuLan::SkillEntry> WJFengShenYuLan::skillEntries(const gamedata::PartnerBaseRow& row,
                                                                       bool gold) {
    // Indexed by slot minus one, so the result comes out in display order however the config
    // orders its ids. Two ids of one type share a place and the later one wins.
    std::array<std::optional<SkillEntry>, 4> slots{};
    const std::int64_t kind = row.defineid;
    // A promoted owned hero arrives here with gold false and so reads maxskill.
    for (const std::int64_t id : gold ? row.goldskill : row.maxskill) {
        const auto* skill = loader().row<baseinfo::SkillRow>(id);
        const std::int64_t type = skill != nullptr ? skill->SkillType : 0;
        // The basic attack's description is looked up at level 0, the other types' at level 1.
        if (type == SkillType::PuGong) {
            slots[0] = SkillEntry{1, id, describe(id, 0)};
        } else if (type == SkillType::DaZhao) {
            slots[1] = SkillEntry{2, id, describe(id, 1)};
        } else if (type == SkillType::HeJi) {
            const auto combined = GlobalFun::getHeJiSkillCfg(kind, 1, id);
            slots[2] = SkillEntry{3, id, combined ? combined->skillDesc : describe(id, 1)};
        } else if (type == SkillType::ChaoHeJi) {
            // The id is the second argument here but the third in getHeJiSkillCfg above; both take
            // plain numbers, so the compiler would not notice a swap.
            const auto super = GlobalFun::getChaoHeJiSkillCfg(kind, id, 1);
            slots[3] = SkillEntry{4, id, super ? super->skillDesc : describe(id, 1)};
        }
    }
    // A combined skill found in the hero's own list has priority. Otherwise the combination table,
    // keyed by the hero's definition id, supplies it, and without a row or a config there the slot
    // stays out of the list.
    if (!slots[2]) {
        if (const auto* combo = loader().row<gamedata::HejiSkillRow>(kind)) {
            const std::int64_t form = gold ? combo->goldskill : combo->maxskill;
            // Zero means that the row names no skill for this form, and the lookup then goes by
            // the hero alone.
            const auto combined =
                form != 0 ? GlobalFun::getHeJiSkillCfg(kind, 1, form) : GlobalFun::getHeJiSkillCfg(kind, 1);
            if (combined) {
                slots[2] = SkillEntry{3, combined->skillId, combined->skillDesc};
            }
        }
    }
    std::vector<SkillEntry> entries;
    for (const auto& slot : slots) {
        if (slot) {
            entries.push_back(*slot);
        }
    }
    return entries;
}

std::string WJFengShenYuLan::talentText(const gamedata::PartnerBaseRow& row, bool gold) {
    std::string text;
    for (const std::int64_t id : gold ? row.goldtianfu : row.tianfu) {
        const auto* talent = loader().row<gamedata::PartnerTianfuRow>(id);
        if (talent == nullptr) {
            engine::log::error("deification preview of {}: talent {} has no row; left out", row.defineid, id);
            continue;
        }
        // The break goes before each line but the first kept one, so a skipped talent leaves no
        // blank line and the text never ends in a break. Two talents give "[A] x", a break, "[B]
        // y".
        if (!text.empty()) {
            text += "\n";
        }
        text += "[" + talent->name + "] " + talent->tianfuinfo;
    }
    return text;
}

// Either flag leads to the gold model. Otherwise the upgraded model is used, with the base model
// standing in when upmodelID is 0.
std::int64_t WJFengShenYuLan::modelOf(const gamedata::PartnerBaseRow& row, const Preview& preview) {
    if (preview.gold || preview.promoted) {
        return row.goldmodelID;
    }
    return row.upmodelID != 0 ? row.upmodelID : row.modelID;
}

void WJFengShenYuLan::init(const UIArgs& args) {
    const Args request = readArgs<Args>(args);
    // A hero record outranks an atlas id when the request carries both. book_ then stays false,
    // which keeps the gold form off for an owned hero, and jinjiang equal to 1 marks it as
    // promoted.
    if (const bag::HeroPtr& hero = request.hero) {
        preview_ = {hero->data.defineid, hero->data.tplevel, false, hero->data.jinjiang == 1};
        known_ = true;
        return;
    }
    if (request.atlasKind != 0) {
        preview_.kind = request.atlasKind;
        known_ = true;
        book_ = true;
    }
}

void WJFengShenYuLan::build() {
    // The row is looked up only after init() has accepted a hero, and all that follows
    // dereferences it, so this check has to stay ahead of the layout work.
    const auto* row = known_ ? loader().row<gamedata::PartnerBaseRow>(preview_.kind) : nullptr;
    if (row == nullptr) {
        engine::log::error("deification preview opened without a known hero ({}); not shown", preview_.kind);
        close();
        return;
    }
    // From the atlas an orange or red hero shows its gold form.
    preview_.gold =
        book_ && (row->color == gamedata::ColorType::Orange || row->color == gamedata::ColorType::Red);
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Panel_Root", [this] { close(); });
    auto* name = binder.need<engine::ui::Text>("//Text_name");
    name->setString(GlobalFun::getNameByTpLevel(row->name, preview_.tplevel));
    // The colour follows the previewed form, not the quality in the row: an orange hero that is
    // not promoted gets kRedName too.
    name->setColor(baseinfo::qualityColour(preview_.gold || preview_.promoted ? kGoldName : kRedName));
    auto* picture = binder.need<engine::ui::ImageView>("//Image_hero");
    GlobalFun::setHeroModle(picture, modelOf(*row, preview_));
    picture->setScale(kModelScale);
    GlobalFun::breatheAni(picture, kModelScale);

    if (engine::Node* fates = binder.maybe<engine::Node>("//Panel_fate")) {
        fates->removeFromParent();
    }
    auto* list = binder.need<engine::Node>("//Panel_skills");
    engine::Node* model = binder.need<engine::Node>("//Panel_skill");
    // Cloned before the removal, because the parent may hold the last reference to the model. The
    // clone also keeps the template out of the list, where it would show up as an extra entry.
    const engine::Node::Ptr entryTemplate = model->clone();
    model->removeFromParent();
    const engine::Size cell = entryTemplate->getContentSize();
    const std::vector<SkillEntry> entries = skillEntries(*row, preview_.gold);
    // Entries stack downward from the lower edge of the title; top is the lower edge of whatever
    // was placed last.
    float top = binder.need<engine::ui::Text>("//Panel_skills//Text_skilltitle")->getBoundingBox().minY();
    for (const SkillEntry& entry : entries) {
        const engine::Node::Ptr copy = entryTemplate->clone();
        WidgetBinder cellBinder = binderFor(*copy, std::string(kLayout) + " skill");
        // Slots run from 1 to 4 and the icons from 0 to 3. An entry left at the default slot 0
        // would index far outside the array.
        cellBinder.need<engine::ui::ImageView>("//Image_type")
            ->loadTexture(kSlotIcons[static_cast<std::size_t>(entry.slot) - 1]);
        auto* text = cellBinder.need<engine::ui::Text>("//Text_desc");
        text->setTextAreaSize({text->getContentSize().width, 0});
        text->setString(entry.text);
        // The cell height is the minimum, and 8 is added to the measured text. With a cell of 100,
        // a text of 132 gives 140, while a text of 60 stays at 100. The text must be set before it
        // is measured.
        const float height = std::max(cell.height, text->getAutoRenderSize().height + 8);
        // A longer description deepens its entry downward; icon and text keep their place under its top.
        copy->setContentSize({cell.width, height});
        // Children are placed from the bottom of their parent, so growing the entry from 100 to
        // 140 means raising each part by 40 to keep its distance from the top.
        for (const engine::Node::Ptr& part : copy->getChildren()) {
            part->setPositionY(part->getPositionY() + height - cell.height);
        }
        top -= height;
        copy->setPosition({0, top});
        list->addChild(copy);
    }

    const std::string talents = talentText(*row, preview_.gold);
    // Without talents the whole panel goes, so no empty frame is left behind.
    if (talents.empty()) {
        binder.need<engine::Node>("//Panel_talent")->removeFromParent();
    } else {
        binder.need<engine::ui::Text>("//Panel_talent//Text_talent")->setString(talents);
    }
}
