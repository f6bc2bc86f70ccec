/*
 * Draws a window of outfit sets: one card for each set in a scroll view, plus panels that add up
 * the attribute bonuses of the sets the player has. build() runs first and binds the layout,
 * stores the summed bonus, fills a collapsed and an expanded bonus panel from it, and clones a
 * card per set. onShow() then slides the leading cards into place, so it needs the widgets and
 * cards that build() left behind. Set and outfit data are read from DressData and the set table,
 * and a tap on an outfit opens its own window by id.
 */
#include "app/ui/dress/AtlasUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/OutfitTables.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/dress/DressData.h"
#include "app/ui/dress/DressInfoUI.h"
#include "app/ui/dress/DressStars.h"
#include "app/ui/dress/DressWindowIds.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

HG_REGISTER_WINDOW(AtlasUI);

namespace {

constexpr engine::Color4B kAtlasYellow{255, 255, 0, 255};

// A set's breakthrough level: the lower of its outfits' (a set of one takes that one's).
std::int64_t atlasSetLevel(const dress::DressSet& set) {
    // -1 means no outfit has been looked at yet, so the first level is taken as it is. Levels 3
    // and 1 give 3, then 1.
    std::int64_t level = -1;
    for (const std::int64_t id : set.dressIds) {
        const dress::DressRecord* record = DressData::get().getDataByDressID(id);
        // An outfit without a record counts as level 0 and so pulls its whole set down to 0.
        const std::int64_t own = record != nullptr ? record->breakthroughLevel() : 0;
        level = level < 0 ? own : std::min(level, own);
    }
    // A set without outfits leaves the loop at -1 and is reported as 0.
    return std::max<std::int64_t>(level, 0);
}

// Puts a line break between characters so that a name reads from top to bottom. The text must be
// UTF-8, because the first byte of each character gives its length: "aé" is cut into one byte and
// two bytes and becomes "a", a break, "é". Cutting at single bytes would tear such characters
// apart.
std::string atlasVertical(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t width = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        out += (out.empty() ? "" : "\n") + text.substr(i, width);
        i += width;
    }
    return out;
}

}  // namespace

// Adds up attributes by key over the sets the player has. Each such set gives its flat bonus, and
// sets of higher colour add their breakthrough tiers on top. Sets without a table row or without
// outfits are passed over.
gamedata::AttrMap AtlasUI::collectedBonus() {
    gamedata::AttrMap sum;
    for (const auto& [id, set] : DressData::get().getBookData()) {
        const auto* cfg = gamedata::loader().row<gamedata::DressTaozhuangRow>(id);
        if (!set.isHave || cfg == nullptr || set.dressIds.empty()) {
            continue;
        }
        for (const auto& [key, value] : cfg->addvalue) {
            sum[key] += value;
        }
        // The first outfit's colour decides for the whole set: at 4 or below only the flat bonus
        // counts.
        const dress::DressRecord* first = DressData::get().getDataByDressID(set.dressIds.front());
        if (first == nullptr || first->color <= 4) {
            continue;
        }
        // Tiers are cumulative and start at index 1: level 3 adds start[1], start[2] and start[3].
        // The cap of 10 bounds the index, so a row needs entries up to start[10].
        const std::int64_t level = std::min<std::int64_t>(atlasSetLevel(set), 10);
        for (std::int64_t k = 1; k <= level; ++k) {
            for (const auto& [key, value] : cfg->start[static_cast<std::size_t>(k)]) {
                sum[key] += value;
            }
        }
    }
    return sum;
}

void AtlasUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .scroll = binder.ref<engine::ui::ScrollView>("//SrollView_content"),
        .cardModel = binder.ref<engine::Node>("//Panel_model"),
        .omit = binder.ref<engine::Node>("//Panel_omit"),
        .explicitOnes = binder.ref<engine::Node>("//Panel_explicit"),
        .noAttr = binder.ref<engine::Node>("//Label_noAttr"),
        .more = binder.onClickRef<engine::ui::Widget>("//Image_more", [this] { toggleExpanded(true); }),
        .rowModel = binder.ref<engine::Node>("//Panel_attr_model"),
    };
    // The card and row models serve as templates and stay hidden, which is why every clone is
    // switched to visible after cloning.
    widgets_->cardModel->setVisible(false);
    binder.onClick<engine::ui::Widget>("//Image_more2", [this] { toggleExpanded(false); });
    widgets_->rowModel->setVisible(false);
    // Must come before drawPanels(), which reads bonus_.
    bonus_ = collectedBonus();
    drawPanels();
    WidgetBinder collapsed = binderFor(*widgets_->omit, "collapsed bonus");
    const auto shown = GlobalFun::getAttributeShowValue(bonus_);
    std::size_t slot = 0;
    for (const auto& [key, value] : bonus_) {
        if (slot >= 2) {
            break;
        }
        const std::string n = std::to_string(++slot);
        collapsed.need<engine::ui::Text>("//Text_name_" + n)->setString(GlobalFun::ProtyName(key));
        collapsed.need<engine::ui::Text>("//Text_value_" + n)->setString(shown.at(key));
    }
    auto* attrSlots = collapsed.need<engine::Node>("//Panel_attr");
    // This panel's visibility decides the other two: the no-bonus label shows when it is hidden,
    // the expand button when it is shown.
    attrSlots->setVisible(!bonus_.empty() && DressData::get().isHaveTZ());
    widgets_->noAttr->setVisible(!attrSlots->isVisible());
    widgets_->more->setVisible(attrSlots->isVisible());
    toggleExpanded(false);

    std::vector<std::int64_t> sets;
    // Set ids are expected to run from 1 without gaps, as the walk ends at the first id the book
    // lacks.
    for (std::int64_t id = 1; DressData::get().getBookData().contains(id); ++id) {
        sets.push_back(id);
    }
    const float width = widgets_->cardModel->getContentSize().width;
    // Runs one step past the last set to append a placeholder card, drawn with id 0, which the
    // book must not contain. Three sets give four cards, at x = 0, 1, 2 and 3 widths.
    for (std::size_t i = 0; i <= sets.size(); ++i) {
        engine::Node::Ptr card = widgets_->cardModel->clone();
        card->setVisible(true);
        card->setPosition(static_cast<float>(i) * width, widgets_->cardModel->getPosition().y);
        widgets_->scroll->addChild(card);
        drawCard(*card, i < sets.size() ? sets[i] : 0, i);
        cards_.push_back(card);
    }
    widgets_->scroll->setInnerContainerSize(
        {width * static_cast<float>(cards_.size()), widgets_->scroll->getContentSize().height});
}

void AtlasUI::drawPanels() {
    const auto shown = GlobalFun::getAttributeShowValue(bonus_);
    std::vector<std::string> keys;
    for (const auto& [key, value] : bonus_) {
        keys.push_back(key);
    }
    // Two attributes share a row, so five keys make three rows and the last row hides its second
    // cell.
    for (std::size_t r = 0; r * 2 < keys.size(); ++r) {
        engine::Node::Ptr row = widgets_->rowModel->clone();
        row->setVisible(true);
        // Rows grow downwards by one row height each; the first lies exactly where the hidden
        // model is.
        row->setPositionY(widgets_->rowModel->getPosition().y -
                          static_cast<float>(r) * widgets_->rowModel->getContentSize().height);
        widgets_->rowModel->getParent()->addChild(row);
        WidgetBinder cells = binderFor(*row, "bonus row " + std::to_string(r + 1));
        for (std::size_t c = 0; c < 2; ++c) {
            const std::size_t k = r * 2 + c;
            const std::string n = std::to_string(c + 1);
            auto* name = cells.need<engine::ui::Text>("//Text_name_" + n);
            auto* value = cells.need<engine::ui::Text>("//Text_value_" + n);
            name->setVisible(k < keys.size());
            value->setVisible(k < keys.size());
            if (k < keys.size()) {
                name->setString(GlobalFun::ProtyName(keys[k]));
                value->setString(shown.at(keys[k]));
            }
        }
        expandedRows_.push_back(row);
    }
}

void AtlasUI::drawCard(engine::Node& node, std::int64_t setId, std::size_t index) {
    WidgetBinder card = binderFor(node, "card " + std::to_string(index + 1));
    const auto& book = DressData::get().getBookData();
    const auto set = book.find(setId);
    // For a placeholder, set is the end iterator and must not be dereferenced. cfg therefore stays
    // null, and the slot loop tests placeholder before it touches the set.
    const bool placeholder = set == book.end();
    card.need<engine::Node>("//Panel_yes")->setVisible(!placeholder);
    card.need<engine::Node>("//Panel_no")->setVisible(placeholder);
    const auto* cfg = placeholder ? nullptr : gamedata::loader().row<gamedata::DressTaozhuangRow>(setId);
    if (cfg != nullptr) {
        card.need<engine::ui::ImageView>("//Image_3")->loadTexture("dress/" + cfg->name2 + ".png");
        std::size_t line = 0;
        const auto shown = GlobalFun::getAttributeShowValue(cfg->addvalue);
        for (const auto& [key, value] : cfg->addvalue) {
            if (line >= 3) {
                break;
            }
            auto* label = card.need<engine::ui::Text>("//Label_attr_" + std::to_string(++line));
            label->setString(GlobalFun::ProtyName(key) + shown.at(key));
            if (set->second.isHave) {
                label->setTextColor(kAtlasYellow);
            }
        }
        // Hides the labels left unfilled: with two attributes line ends at 2 and the third label
        // goes.
        for (std::size_t l = line + 1; l <= 3; ++l) {
            card.need<engine::Node>("//Label_attr_" + std::to_string(l))->setVisible(false);
        }
        if (set->second.isHave) {
            auto* complete = card.need<engine::ui::Text>("//Label_showAll");
            complete->setString(GlobalFun::getConsStr(kTextComplete));
            complete->setTextColor(kAtlasYellow);
        }
    }
    // Runs for the placeholder card too, because its icons, names and stars have to be hidden as
    // well.
    for (std::size_t slot = 0; slot < 2; ++slot) {
        const std::string prefix = "//Image_dress_" + std::to_string(slot + 1);
        auto* holder = card.need<engine::ui::Widget>(prefix);
        WidgetBinder part =
            binderFor(*holder, "card " + std::to_string(index + 1) + " slot " + std::to_string(slot + 1));
        auto* icon = part.need<engine::ui::ImageView>("//Image_icon");
        auto* name = part.need<engine::ui::Text>("//Label_name");
        auto* nameBg = part.need<engine::Node>("//Image_namebg");
        auto* stars = part.need<engine::Node>("//Panel_star");
        const dress::DressRecord* record = nullptr;
        if (!placeholder && slot < set->second.dressIds.size()) {
            record = DressData::get().getDataByDressID(set->second.dressIds[slot]);
        }
        icon->setVisible(record != nullptr);
        nameBg->setVisible(record != nullptr);
        name->setVisible(record != nullptr);
        stars->setVisible(record != nullptr && record->color >= 5);
        // Skill marks fill from the left: two skills show marks 1 and 2 and hide 3 and 4.
        for (std::size_t m = 1; m <= 4; ++m) {
            part.need<engine::Node>("//Image_skill_" + std::to_string(m))
                ->setVisible(record != nullptr && record->skill.size() >= m);
        }
        // A slot without a record is finished once its parts are hidden, and gets no click
        // listener.
        if (record == nullptr) {
            continue;
        }
        icon->loadTexture(record->book);
        GlobalFun::SetImageViewGray(icon, nullptr, !record->isHave);
        name->setString(atlasVertical(record->name));
        if (record->color >= 8) {
            GlobalFun::setLableTintAction(name);
        } else {
            // Colours of 8 and up took the tint branch, so here the clamp matters at the lower
            // end, where 0 is looked up as 1.
            const Color3B c =
                GlobaVar::qualityColor(static_cast<int>(std::clamp<std::int64_t>(record->color, 1, 8)));
            name->setTextColor({c.r, c.g, c.b, 255});
        }
        if (record->color >= 5) {
            // Each of the five entries is a texture path for one star, and an empty entry hides
            // that star.
            const std::array<std::string, 5> row = dress::starRow(record->color, record->breakthroughLevel());
            WidgetBinder starPart = binderFor(*stars, "stars");
            for (std::size_t s = 0; s < row.size(); ++s) {
                auto* star = starPart.need<engine::ui::ImageView>("//Image_star" + std::to_string(s + 1));
                star->setVisible(!row[s].empty());
                if (!row[s].empty()) {
                    star->loadTexture(row[s]);
                }
            }
        }
        // The listener keeps a copy of the id instead of the record pointer, so a later click does
        // not depend on the record still being at that address.
        const std::int64_t id = record->dressid;
        holder->setTouchEnabled(true);
        holder->addClickEventListener(
            [this, id](engine::ui::Widget*) { showUI(eUI::UI_DressInfo, DressInfoUI::Args{.dressid = id}); });
    }
}

void AtlasUI::toggleExpanded(bool expanded) {
    widgets_->explicitOnes->setVisible(expanded);
    widgets_->omit->setVisible(!expanded);
}

void AtlasUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // The scroll view's width: the cards start that far to the right.
    const float width = widgets_->scroll->getContentSize().width;
    // Moves at most the first two cards, and copes with a lone placeholder card.
    for (std::size_t i = 0; i < cards_.size() && i < 2; ++i) {
        engine::Node* card = cards_[i].get();
        // The resting place is read before the card is shifted, since MoveTo needs it as the
        // absolute target. A card at x = 0 in a view 600 wide starts at 600 and returns to 0 in
        // 0.4 seconds.
        const engine::Vec2 place = card->getPosition();
        card->setPosition(place.x + width, place.y);
        card->runAction(engine::EaseElasticInOut::create(engine::MoveTo::create(0.4, place)));
    }
}
