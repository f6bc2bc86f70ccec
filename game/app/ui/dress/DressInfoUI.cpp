/*
 * Draws one outfit's details: look, attributes, skills, talents and set bonuses. Widgets are bound
 * once in build, while draw runs on each showing, first removing the lines cloned by the showing
 * before. Repeated lines come from hidden model nodes through addLine, which records each clone
 * for that later removal. The highlight colour read in build marks the active texts and is also
 * what the highlight queries compare against. The jump buttons pass a page number on as an event
 * and close the window.
 */
#include "app/ui/dress/DressInfoUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/HeroAwakening.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/OutfitTables.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/dress/DressData.h"
#include "app/ui/dress/DressStars.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/WholeNumber.h"
#include "engine/ui/ImageView.h"

#include <algorithm>

HG_REGISTER_WINDOW(DressInfoUI);

namespace {

// The order matches the labels Text_tp_value_1 to 5, and draw formats the fifth value as a
// percentage by its position, so a reordering has to change both.
constexpr std::array<const char*, 5> kInfoTupoKeys = {"atk", "maxhp", "def", "mdef", "mdefpercent"};

// Colours outside 1..8 are pulled to the nearest end before the lookup, and the result is fully
// opaque.
engine::Color4B infoQualityColour(std::int64_t colour) {
    const Color3B c = GlobaVar::qualityColor(static_cast<int>(std::clamp<std::int64_t>(colour, 1, 8)));
    return {c.r, c.g, c.b, 255};
}

// Turns a colour counted from 1 into a table index from 0: colour 5 gives 4, colour 0 gives 0 and
// colour 12 gives 7.
std::size_t infoColourIndex(std::int64_t colour) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(colour, 1, 8) - 1);
}

void infoStars(WidgetBinder& binder, const std::string& prefix, std::int64_t colour, std::int64_t level) {
    const std::array<std::string, 5> row = dress::starRow(colour, level);
    for (std::size_t i = 0; i < row.size(); ++i) {
        auto* star = binder.need<engine::ui::ImageView>(prefix + std::to_string(i + 1));
        // An empty path in the row means no star at that place, so the widget is hidden and its
        // texture left alone.
        star->setVisible(!row[i].empty());
        if (!row[i].empty()) {
            star->loadTexture(row[i]);
        }
    }
}

// How many bonus rows a colour lights: orange three, red five, gold and seven-colour ten.
std::int64_t infoLitRows(std::int64_t colour) {
    return colour == 5 ? 3 : colour == 6 ? 5 : colour >= 7 ? 10 : 0;
}

}  // namespace

void DressInfoUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void DressInfoUI::build() {
    binder_.emplace(bindLayout(kLayout));
    WidgetBinder& binder = *binder_;
    GlobalFun::setBgAdapation(binder.need<engine::ui::Widget>("//Image_bk"));
    auto* flag = binder.need<engine::ui::Text>("//Text_colorFlag");
    flag->setVisible(false);
    // The hidden label exists only to carry a colour set in the layout. It has to be read before
    // draw, which uses it for each lit skill, talent and set text.
    highlight_ = flag->getTextColor();
    binder.onClick<engine::ui::Widget>("//Button_back", [this] { close(); });
    widgets_ = Widgets{
        .streng = binder.onClickRef<engine::ui::Widget>("//Button_streng", [this] { jump(2); }),
        .tupo = binder.onClickRef<engine::ui::Widget>("//Button_tupo", [this] { jump(5); }),
        .tupoSection = binder.ref<engine::Node>("//Panel_tupo"),
        .skillModel = binder.ref<engine::Node>("//Panel_skill_model"),
        .talentModel = binder.ref<engine::Node>("//Panel_talent_model"),
        .rowModel1 = binder.ref<engine::Node>("//Panel_zu_modle_1"),
        .rowModel2 = binder.ref<engine::Node>("//Panel_zu_modle_2"),
    };
    // The models stay in the tree as templates: addLine takes their position, height and parent,
    // and makes the clones visible itself.
    for (engine::Node* model :
         {widgets_->skillModel, widgets_->talentModel, widgets_->rowModel1, widgets_->rowModel2}) {
        model->setVisible(false);
    }
    // Ownership is sampled once here, so the buttons keep this state for the life of the built
    // window.
    const bool owned = DressData::get().isHaveByDressID(args_.dressid);
    for (engine::ui::Widget* button : {widgets_->streng, widgets_->tupo}) {
        button->setBright(owned);
        button->setTouchEnabled(owned);
    }
}

void DressInfoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    draw();
}

bool DressInfoUI::jumpsEnabled() const {
    return widgets_->streng->isTouchEnabled() && widgets_->tupo->isTouchEnabled();
}

void DressInfoUI::jump(int page) {
    // Checked again at the moment of the jump, because the button state dates from build and this
    // method is public.
    if (!DressData::get().isHaveByDressID(args_.dressid)) {
        return;
    }
    EventManager::sendEvent(evt::DRESS_UPDATE_PAGE{page});
    close();
}

engine::Node::Ptr DressInfoUI::addLine(engine::Node& model, std::size_t index) {
    engine::Node::Ptr line = model.clone();
    line->setVisible(true);
    line->setPositionY(model.getPosition().y - static_cast<float>(index) * model.getContentSize().height);
    model.getParent()->addChild(line);
    // Without this entry the next draw could not find the clone, and old lines would stay under
    // the new ones.
    drawn_.lines.push_back(line);
    return line;
}

void DressInfoUI::draw() {
    // Every showing draws anew: what an earlier one added goes first.
    for (const engine::Node::Ptr& node : drawn_.lines) {
        // Nodes must leave the tree before the list below is emptied, since dropping the pointers
        // alone does not detach them from their parent.
        node->removeFromParent();
    }
    drawn_ = {};
    bonus_.clear();
    const dress::DressRecord* found = DressData::get().getDataByDressID(args_.dressid);
    // An unknown id, or the player's own look, ends here with the cloned lines gone and the fixed
    // labels left as they were.
    if (found == nullptr || found->ownLook) {
        return;
    }
    const dress::DressRecord& record = *found;
    WidgetBinder& binder = *binder_;
    const std::size_t c = infoColourIndex(record.color);
    auto* role = binder.need<engine::ui::Widget>("//Image_role");
    GlobalFun::setHeroModle(role, record.modelid);
    role->setScale(0.6f);
    auto* aptitude = binder.need<engine::ui::Text>("//Text_aptitude");
    aptitude->setString(GlobalFun::getConsStr(kTextAptitude, heropower::heroAptitude(record.color, false)));
    aptitude->setTextColor(infoQualityColour(record.color));
    binder.need<engine::ui::ImageView>("//Image_quality")->loadTexture(std::string(GlobaVar::ColorKnight[c]));
    auto* name = binder.need<engine::ui::Text>("//Text_dress_name");
    name->setString(record.name);
    // The top colour gets a tint animation on its name in place of a fixed colour.
    if (record.color >= 8) {
        GlobalFun::setLableTintAction(name);
    } else {
        name->setTextColor(infoQualityColour(record.color));
    }
    auto* topStars = binder.need<engine::Node>("//Panel_top_star");
    topStars->setVisible(record.color >= 5);
    if (record.color >= 5) {
        infoStars(binder, "//Image_top_star_", record.color, record.breakthroughLevel());
    }

    // Base attributes: both defences are titled alike.
    const auto shown = GlobalFun::getAttributeShowValue(record.addvalue);
    // Only an outfit with both defences gets the shared title; with a single one, the attribute's
    // own name is shown.
    const bool bothDefences = record.addvalue.contains("def") && record.addvalue.contains("mdef");
    std::size_t slot = 0;
    for (const auto& [key, text] : shown) {
        // The layout has two base slots, so further attributes are not drawn. The final count in
        // slot then hides unused panels: one attribute leaves slot at 1 and panel 2 hidden.
        if (slot >= 2) {
            break;
        }
        const std::string n = std::to_string(++slot);
        const bool defence = bothDefences && (key == "def" || key == "mdef");
        binder.need<engine::ui::Text>("//Text_base_title_" + n)
            ->setString(defence ? "防御" : GlobalFun::ProtyName(key));
        binder.need<engine::ui::Text>("//Text_base_value_" + n)->setString(text);
    }
    for (std::size_t i = 1; i <= 2; ++i) {
        binder.need<engine::Node>("//Panel_base_" + std::to_string(i))->setVisible(i <= slot);
    }

    binder.need<engine::ui::Text>("//Text_qh_level")->setString(std::to_string(record.strengthenLevel()));
    for (std::size_t i = 0; i < 4; ++i) {
        // A level row with fewer than four values shows 0 for the rest, so the list is never read
        // past its end.
        const double value = i < record.curQHLevelCfg.attr.size() ? record.curQHLevelCfg.attr[i] : 0;
        binder.need<engine::ui::Text>("//Text_qh_value_" + std::to_string(i + 1))
            ->setString(std::to_string(engine::saturatingWhole(value)));
    }

    if (record.color < 5 || !record.curTuPoLevelCfg) {
        // The section is taken out of the tree, not just hidden, and breakthroughShown relies on
        // that by testing for a parent.
        widgets_->tupoSection->removeFromParent();
    } else {
        const dress::LevelCfg& cfg = *record.curTuPoLevelCfg;
        for (std::size_t i = 0; i < kInfoTupoKeys.size(); ++i) {
            const auto value = cfg.tupoAttr.find(kInfoTupoKeys[i]);
            // Breakthrough level 0 shows zeros whatever the row holds, and so does a key the row
            // lacks.
            const double v = cfg.level == 0 || value == cfg.tupoAttr.end() ? 0 : value->second;
            // The cast cuts off decimals, so the small addition guards the percentage against
            // binary rounding: 0.29 * 100 comes out just below 29 and would otherwise show as 28%.
            // The other four values are simply cut, 12.9 to 12.
            binder.need<engine::ui::Text>("//Text_tp_value_" + std::to_string(i + 1))
                ->setString(i == 4 ? std::to_string(static_cast<std::int64_t>(v * 100 + 1e-9)) + "%"
                                   : std::to_string(static_cast<std::int64_t>(v)));
        }
    }
    drawSkills(record);
    drawTalents(record);
    drawSet(record);
    binder.need<engine::ui::Text>("//Label_desc")->setString(record.desc);
}

void DressInfoUI::drawSkills(const dress::DressRecord& record) {
    const auto [active, counted] = InventoryData::get().getActiveHeJiList(record.color == 7);
    // Carries the third skill's result to the fourth, so the skills must be visited in list order.
    bool combinedActive = false;
    for (std::size_t i = 0; i < record.skill.size(); ++i) {
        const dress::SkillEntry& entry = record.skill[i];
        engine::Node::Ptr line = addLine(*widgets_->skillModel, i);
        WidgetBinder cell = binderFor(*line, "skill " + std::to_string(i + 1));
        // The icon follows the skill's position, not its type; a fifth or later skill reuses the
        // fourth icon.
        const auto kind = static_cast<std::size_t>(std::clamp<std::size_t>(i + 1, 1, 4));
        cell.need<engine::ui::ImageView>("//Image_type")
            ->loadTexture(baseinfo::SkillType_Image(static_cast<std::int64_t>(kind)));
        auto* text = cell.need<engine::ui::Text>("//Text_desc");
        std::string desc = entry.desc;
        // This holds for the first two lines and for any after the fourth; the third and fourth
        // replace it with their own conditions below.
        bool lit = entry.type == 1 || entry.type == 2;
        if (i == 2) {
            // The third skill needs both its id in the active list and strengthen level 160. At
            // level 200 with the id missing it stays unlit and gets the inactive note with the
            // level 160.
            combinedActive = std::find(active.begin(), active.end(), entry.skillid) != active.end() &&
                             record.strengthenLevel() >= DressData::activeHJLevel;
            lit = combinedActive;
            if (!lit) {
                desc += GlobalFun::getConsStr(kTextInactive, DressData::activeHJLevel);
            }
        } else if (i == 3) {
            // The fourth skill builds on the third: level 240 is not enough while the third is
            // unlit, and at level 200 the third can be lit while this one is not.
            lit = combinedActive && record.strengthenLevel() >= DressData::activeCHJLevel;
            if (!lit) {
                desc += GlobalFun::getConsStr(kTextInactive, DressData::activeCHJLevel);
            }
        }
        text->setString(desc);
        if (lit) {
            text->setTextColor(highlight_);
            text->disableEffect();
        }
        // One text is stored per skill, lit or not, so an index into skillTexts is also the
        // skill's index in the record.
        drawn_.skillTexts.push_back(*text);
    }
    (void)counted;
}

void DressInfoUI::drawTalents(const dress::DressRecord& record) {
    for (std::size_t i = 0; i < record.tianfu.size(); ++i) {
        engine::Node::Ptr line = addLine(*widgets_->talentModel, i);
        auto* text =
            binderFor(*line, "talent " + std::to_string(i + 1)).need<engine::ui::Text>("//Text_desc");
        text->setString(record.tianfu[i].desc);
        // A talent lights as soon as the strengthen level reaches its stage: with a stage of 80,
        // level 80 is lit and level 79 is not.
        if (record.strengthenLevel() >= record.tianfu[i].level) {
            text->setTextColor(highlight_);
            text->disableEffect();
        }
        drawn_.talentTexts.push_back(*text);
    }
}

// The set's level is that of its weaker member, counting the first two outfits. It is 0 for a
// colour below 5, an unlisted set or a set with fewer than two outfits.
std::int64_t DressInfoUI::setBreakthroughLevel() const {
    const dress::DressRecord* record = DressData::get().getDataByDressID(args_.dressid);
    if (record == nullptr || record->color < 5) {
        return 0;
    }
    const auto set = DressData::get().getBookData().find(record->taozhuangid);
    if (set == DressData::get().getBookData().end() || set->second.dressIds.size() < 2) {
        return 0;
    }
    // Starts at the largest value so that the first member's level always replaces it.
    std::int64_t level = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < 2; ++i) {
        const dress::DressRecord* member = DressData::get().getDataByDressID(set->second.dressIds[i]);
        // Members at levels 4 and 2 give 2. A member without a record counts as 0 and brings the
        // whole set to 0.
        level = std::min(level, member != nullptr ? member->breakthroughLevel() : 0);
    }
    return level;
}

void DressInfoUI::drawSet(const dress::DressRecord& record) {
    WidgetBinder& binder = *binder_;
    // The set comes from two sources that can be absent independently: the book gives the members
    // and whether the set is owned, the table row gives the name, the text and the bonuses.
    const auto set = DressData::get().getBookData().find(record.taozhuangid);
    const auto* cfg = gamedata::loader().row<gamedata::DressTaozhuangRow>(record.taozhuangid);
    auto* setName = binder.need<engine::ui::Text>("//Text_set_name");
    setName->setString(cfg != nullptr ? cfg->name : "");
    setName->setTextColor(infoQualityColour(record.color));
    const std::size_t c = infoColourIndex(record.color);
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string head = "//Panel_head_" + std::to_string(i + 1);
        // Stays null when the set is unlisted, has no outfit in this slot or the outfit has no
        // record; all three cases end in the placeholder icon below.
        const dress::DressRecord* member = nullptr;
        if (set != DressData::get().getBookData().end() && i < set->second.dressIds.size()) {
            member = DressData::get().getDataByDressID(set->second.dressIds[i]);
        }
        binder.need<engine::ui::ImageView>(head + "/Image_bg")
            ->loadTexture(std::string(GlobaVar::icon_equip_bg[c]));
        binder.need<engine::ui::ImageView>(head + "/Image_frame")
            ->loadTexture("common/" + std::string(GlobaVar::COLOR_FRAM[c]));
        auto* icon = binder.need<engine::ui::ImageView>(head + "/Image_icon");
        auto* label = binder.need<engine::ui::Text>(head + "/Text_name");
        binder.need<engine::Node>(head + "/Panel_furture")->setVisible(member == nullptr);
        auto* stars = binder.need<engine::Node>(head + "/Panel_star");
        stars->setVisible(member != nullptr && record.color > 4);
        if (member == nullptr) {
            icon->loadTexture(GlobalFun::getDressIcon("meiyou"));
            label->setString("");
            continue;
        }
        icon->loadTexture(member->icon);
        label->setString(member->name);
        if (record.color >= 8) {
            GlobalFun::setLableTintAction(label);
        } else {
            label->setTextColor(infoQualityColour(record.color));
        }
        if (record.color > 4) {
            // The star style follows the colour of the outfit being viewed, while the number of
            // stars follows this member's own breakthrough level.
            infoStars(binder, head + "/Panel_star/Image_star", record.color, member->breakthroughLevel());
        }
    }
    auto* setText = binder.need<engine::ui::Text>("//Text_set_desc");
    std::string joined;
    if (cfg != nullptr) {
        for (const std::string& part : cfg->addvalue_info) {
            joined += (joined.empty() ? "" : " ") + part;
        }
    }
    setText->setString(joined);
    // The set text is highlighted only when the book marks the set as owned, independent of the
    // breakthrough level that lights the bonus rows.
    if (set != DressData::get().getBookData().end() && set->second.isHave) {
        setText->setTextColor(highlight_);
    }
    // Without a table row the name and text above are already blank, and there are no bonuses to
    // list.
    if (cfg == nullptr) {
        return;
    }
    const std::int64_t setLevel = setBreakthroughLevel();
    // Bonuses are numbered from 1 to 10, and the first empty one ends the list even if a later one
    // has entries.
    for (std::size_t k = 1; k <= 10 && !cfg->start[k].empty(); ++k) {
        BonusRow row;
        std::vector<std::pair<std::string, std::string>> whole;
        std::vector<std::pair<std::string, std::string>> percent;
        for (const auto& [key, value] : cfg->start[k]) {
            const auto [title, text] = GlobalFun::getEveryAttrShowValue(key, value);
            (GlobalFun::isPercentAttr(key) ? percent : whole).emplace_back(GlobalFun::ProtyName(key), text);
        }
        // Shorter names come first, by length in bytes; the stable sort keeps names of equal
        // length in table order.
        std::stable_sort(percent.begin(), percent.end(),
                         [](const auto& a, const auto& b) { return a.first.size() < b.first.size(); });
        row.attrs = whole;
        row.attrs.insert(row.attrs.end(), percent.begin(), percent.end());
        // Three attributes or more need the wide model with its three cells; one or two use the
        // narrow model with two.
        row.wide = row.attrs.size() >= 3;
        // Both limits must allow the row. Colour 5 allows three rows, so a set level of 2 lights
        // rows 1 and 2; colour 6 allows five, so a set level of 7 still stops at row 5.
        row.lit = static_cast<std::int64_t>(k) <= std::min(infoLitRows(record.color), setLevel);
        // Each row is placed from its own model's position and height, so wide and narrow rows
        // line up in one list only while both models share these.
        engine::Node::Ptr line = addLine(row.wide ? *widgets_->rowModel2 : *widgets_->rowModel1, k - 1);
        WidgetBinder cell = binderFor(*line, "bonus " + std::to_string(k));
        cell.need<engine::ui::Text>("//Text_title")->setString("X" + std::to_string(k));
        const std::size_t cells = row.wide ? 3 : 2;
        for (std::size_t a = 0; a < cells; ++a) {
            auto* attr = cell.need<engine::ui::Text>("//Text_attr_" + std::to_string(a + 1));
            // The model's spare cells are hidden: a row with a single attribute shows cell 1 and
            // hides cell 2.
            attr->setVisible(a < row.attrs.size());
            if (a < row.attrs.size()) {
                attr->setString(row.attrs[a].first + row.attrs[a].second);
            }
        }
        // Below colour 5 the star keeps the picture set in the layout.
        if (record.color >= 5) {
            cell.need<engine::ui::ImageView>("//Image_star")
                ->loadTexture(row.lit ? dress::kStarLit : dress::kStarGrey);
        }
        // The row is moved away here, so this has to stay the last use of it in the loop.
        bonus_.push_back(std::move(row));
    }
}

bool DressInfoUI::skillHighlighted(std::size_t index) const {
    // The drawn colour itself is the record of being lit, so any other use of the highlight colour
    // on these texts would count too. An index past the drawn skills throws.
    return drawn_.skillTexts.at(index)->getTextColor() == highlight_;
}

bool DressInfoUI::talentHighlighted(std::size_t index) const {
    return drawn_.talentTexts.at(index)->getTextColor() == highlight_;
}
