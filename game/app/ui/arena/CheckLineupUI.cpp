/*
 * Shows another player's lineup as a strip of heads, a page per hero and an info panel, filled
 * from CheckLineupDataPool and the game tables. The update event runs initView(), which drops the
 * old cells and pages and builds new ones. Heroes count from 1: hero 1 sits in the fixed main
 * head, hero i from 2 up in cells_[i - 2], and hero i has page i - 1. The player's hidden weapon,
 * if any, takes the last cell and page. Taps and page turns both end in the select methods, which
 * move the mark and refill the panel.
 */
#include "app/ui/arena/CheckLineupUI.h"
#include "app/ui/arena/ArenaEvents.h"
#include "app/ui/boxEquipment/BoxEquipment.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/MonsterTables.h"
#include "app/public/config/TalentTables.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/wujiangchengzhang/Wujiangchengzhang.h"

#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/ui/Layout.h"

#include <algorithm>

HG_REGISTER_WINDOW(CheckLineupUI);

namespace {

// Shared by the hero picture and the hidden weapon's animation, so a change here resizes both
// kinds of page.
constexpr float kPictureScale = 0.8f;
constexpr float kWeaponAnimationLift = 105;
// A share of the page height, unlike the fixed lift above: on a page 500 high the wing sits at y
// 200.
constexpr float kWingEffectHeight = 0.4f;
constexpr float kStarScale = 0.5f;

// Colours count from 1, the colour tables from 0. Colour 2 gives index 1; 0 or a negative colour
// is clamped to index 0, and one above kQualityCount to the last index.
std::size_t qualityIndex(std::int64_t colour) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(colour, 1, GlobaVar::kQualityCount) - 1);
}

engine::Color4B nameColourOf(std::int64_t colour) {
    const Color3B rgb = GlobaVar::COLOR_ARRAY[qualityIndex(colour)];
    return {rgb.r, rgb.g, rgb.b, 255};
}

std::string knightIcon(std::int64_t face) {
    return GlobalFun::getKnightIcon(std::to_string(face));
}

// The slot word of an equipment row (`equipmentbase`, else `wings`); "" without either.
std::string positionOf(std::uint32_t equipId) {
    if (const auto* row = gamedata::loader().row<gamedata::EquipmentBaseRow>(equipId)) {
        return row->pos;
    }
    if (const auto* row = gamedata::loader().row<bag::WingsRow>(equipId)) {
        return row->pos;
    }
    return "";
}

// The wing animation an equipment row names (`effect`), read from the raw row since it draws nothing else.
std::string wingEffectOf(std::uint32_t equipId) {
    // The first table that holds the row decides: an `equipmentbase` row without a string `effect`
    // ends the search with "", and `wings` is not tried.
    for (std::string_view table : {std::string_view("equipmentbase"), std::string_view("wings")}) {
        const gamedata::Json* row = gamedata::loader().getConfigByID(table, equipId);
        if (row == nullptr || !row->is_object()) {
            continue;
        }
        const auto effect = row->find("effect");
        return effect != row->end() && effect->is_string() ? effect->get<std::string>() : "";
    }
    return "";
}

// Used to blank a slot before it is refilled, so whatever a fill method wants seen has to be made
// visible again one by one.
void hideChildren(engine::Node* node) {
    for (const auto& child : node->getChildren()) {
        child->setVisible(false);
    }
}

}  // namespace

// --- Looks ---

std::optional<CheckLineupLook> CheckLineupUI::lookOf(const CheckLineupHero& hero, bool mainHero,
                                                     const CheckLineupPlayer& player) {
    CheckLineupLook look;
    // A robot's ids point at monster rows, which carry face and model directly, so levels and
    // costume play no part. The closing 0 is goldmodelID, which keeps robots from reaching gold in
    // stripColour().
    if (player.isRobot) {
        const gamedata::MonsterRow* row = gamedata::monsterForReader(hero.id, "lineup viewer");
        if (row == nullptr) {
            return std::nullopt;
        }
        look = {row->name, row->color, row->faction, row->occupation, row->iconid, row->modelID, 0};
        return look;
    }
    const auto* row = gamedata::loader().requireRow<gamedata::PartnerBaseRow>(hero.id, "lineup viewer");
    if (row == nullptr) {
        return std::nullopt;
    }
    // Face and model depend on the hero's two levels, while name, colour, faction and occupation
    // come straight from the row.
    const GlobalFun::FaceModel faceModel = GlobalFun::getTuPoFaceModel(hero.id, hero.addLevel, hero.fslevel);
    look = {row->name,      row->color,      row->faction,    row->occupation,
            faceModel.face, faceModel.model, row->goldmodelID};
    // A costume replaces face and model alone, and just for the main hero; the colour and the rest
    // of the row still apply. Without a matching costume the hero's own look stays.
    if (mainHero) {
        if (const auto costume = GlobalFun::getFashionFaceModeByJob(player.dressId, player.job)) {
            look.face = costume->face;
            look.model = costume->model;
        }
    }
    return look;
}

// Tests run from the highest tier down. An orange hero with jinjiang 1, fslevel 12, addLevel 12
// and a goldmodelID is gold; with addLevel 11 it falls to red. Below fslevel 12 the row colour is
// raised by jinjiang, so colour 4 with jinjiang 1 gives 5.
int CheckLineupUI::stripColour(const CheckLineupHero& hero, const CheckLineupLook& look) {
    const bool orange = look.color == kOrangeColour;
    if (orange && hero.jinjiang == 1 && hero.fslevel >= 12 && hero.addLevel >= 12 && look.goldmodelID > 0) {
        return kGoldColour;
    }
    if (orange && hero.fslevel >= 12) {
        return kRedColour;
    }
    return static_cast<int>(look.color) + hero.jinjiang;
}

// The same tiers as stripColour() without the goldmodelID test, so a hero that meets the other
// gold conditions but has goldmodelID 0 gets a gold name and a red strip frame. A changed
// threshold has to be changed in both.
int CheckLineupUI::nameColour(const CheckLineupHero& hero, const CheckLineupLook& look) {
    const bool orange = look.color == kOrangeColour;
    if (orange && hero.jinjiang == 1 && hero.fslevel >= 12 && hero.addLevel >= 12) {
        return kGoldColour;
    }
    if (orange && hero.fslevel >= 12) {
        return kRedColour;
    }
    return static_cast<int>(look.color) + hero.jinjiang;
}

std::string CheckLineupUI::levelBadge(std::int64_t colour) {
    // Colours 2 to 7 have their own badge; white borrows green's and seven-colour gold's.
    static constexpr std::array<const char*, 6> kBadges{"zhengrong/di-lvse.png",   "zhengrong/di-lanse.png",
                                                        "zhengrong/di-zise.png",   "zhengrong/di-cengse.png",
                                                        "zhengrong/di-hongse.png", "zhengrong/di-jinse.png"};
    // Colour 4 gives index 2. Colour 1 is lifted to 2 and 9 lowered to 7, so the index stays
    // within the six badges.
    return kBadges[static_cast<std::size_t>(std::clamp<std::int64_t>(colour, 2, 7) - 2)];
}

// --- Window ---

void CheckLineupUI::build() {
    // build() itself sets just the player name; strip, pages and panel are filled when this event
    // arrives. The reply handler sends it after storing the lineup and asking for the window, and
    // a later reply refreshes an open window the same way.
    registMember<&CheckLineupUI::initView>(EVT::CHECKLINEUP_UPDATELIST);
    WidgetBinder binder = bindLayout(kLayout);
    // The main head and the info panel get binders of their own, which keeps lookups within their
    // subtree: `Image_select`, for one, is a name the strip cells use too.
    WidgetBinder head =
        binderFor(*binder.need<engine::Node>("//ImageView_back_main"), std::string(kLayout) + " main hero");
    WidgetBinder info =
        binderFor(*binder.need<engine::Node>("//equip"), std::string(kLayout) + " info panel");
    widgets_ = Widgets{
        .playerName = binder.ref<engine::ui::Text>("//Label_playerName"),
        .strip = binder.ref<engine::ui::ScrollView>("//ScrollView_knight"),
        .heroTemplate = binder.ref<engine::Node>("//Panel_model"),
        .weaponTemplate = binder.ref<engine::Node>("//Panel_model_anqi"),
        .pages = binder.ref<engine::ui::PageView>("//PageView_hero"),
        .mainHead = Head{.face = head.ref<engine::ui::ImageView>("//Image_heroIcon"),
                         .frame = head.ref<engine::ui::ImageView>("//Image_select_back"),
                         .mark = head.ref<engine::Node>("//Image_select")},
        .country = info.ref<engine::ui::ImageView>("//ImageView_country"),
        .occupation = info.ref<engine::ui::ImageView>("//ImageView_type"),
        .jinjieLevel = info.ref<engine::ui::Text>("//Label_jinjieLevel"),
        .knightName = info.ref<engine::ui::Text>("//Label_knightName"),
        .equipSlots = partsOf<Slot, 7>(
            [&](std::size_t i) { return bindSlot(info, "//Image_" + std::to_string(i + 1)); }),
        .weaponSlot = bindSlot(info, "//Panel_7"),
        .title = info.ref<engine::ui::ImageView>("//Image_title"),
        .titleName = info.ref<engine::ui::Text>("//Image_title//title_name"),
    };
    // The templates are only cloned from, by addCell(), which makes each clone visible again.
    widgets_->heroTemplate->setVisible(false);
    widgets_->weaponTemplate->setVisible(false);
    widgets_->playerName->setString(CheckLineupDataPool::get().getDataInfo().name);
    UIExtends::onClicked(binder.need<engine::ui::Widget>("//Button_close"),
                         [this](engine::ui::Widget*) { this->close(); });
    widgets_->pages->addEventListener([this](engine::ui::PageView*, engine::ui::PageViewEventType type) {
        if (type == engine::ui::PageViewEventType::Turning) {
            onPageTurned();
        }
    });
    // The main head belongs to the layout and outlives initView(), so its tap handler is set once
    // here; strip cells get theirs each time they are built.
    widgets_->mainHead.face->setTouchEnabled(true);
    UIExtends::onClicked(widgets_->mainHead.face, [this](engine::ui::Widget*) {
        selectMainHero();
        widgets_->pages->scrollToPage(0);
    });
}

CheckLineupUI::Slot CheckLineupUI::bindSlot(WidgetBinder& info, const std::string& name) {
    auto& node = info.ref<engine::Node>(name);
    // The binder's label drops the leading "//", so "//Image_1" is reported as "slot Image_1".
    WidgetBinder slot = binderFor(node, std::string(kLayout) + " slot " + name.substr(2));
    return Slot{.node = node,
                .level = slot.ref<engine::ui::Text>("//Label_level"),
                .badge = slot.ref<engine::ui::ImageView>("//Image_lv_bg"),
                .icon = slot.ref<engine::ui::ImageView>("//ImageView_equip"),
                .background = slot.ref<engine::ui::ImageView>("//Image_bg"),
                .name = slot.ref<engine::ui::Text>("//Label_equip_name"),
                .frame = slot.ref<engine::ui::ImageView>("//Image_color")};
}

void CheckLineupUI::initView(const EventArgs&) {
    engine::ui::ScrollView* strip = widgets_->strip;
    // Old cells, pages and the selection go before anything is added, because taps and page turns
    // find their hero by position. hiddenWeaponPage_ is a plain pointer to a page being removed
    // here, so it has to be cleared along with the pages.
    strip->getInnerContainer()->removeAllChildren();
    cells_.clear();
    widgets_->pages->removeAllPages();
    hiddenWeaponPage_ = nullptr;
    selectedHero_.reset();
    hiddenWeaponSelected_ = false;
    const CheckLineupDataPool& pool = CheckLineupDataPool::get();
    widgets_->playerName->setString(pool.getDataInfo().name);
    heroes_ = pool.getHeroList();
    // Has to come before the sizes below: with no heroes, count - 1 would wrap round and
    // heroes_[0] would not exist. The window then shows the player name over an empty strip.
    if (heroes_.empty()) {
        return;
    }
    heroes_.resize(std::min(heroes_.size(), kMaxHeroes));
    const std::size_t count = heroes_.size();
    const float cellWidth = widgets_->heroTemplate->getContentSize().width;
    const float stripHeight = strip->getContentSize().height;
    // One cell fewer than heroes, as the first has the main head. Five heroes make four cells at 0
    // to 3 cell widths; a hidden weapon then widens the strip to five cells and takes the one at
    // 4.
    strip->setInnerContainerSize({static_cast<float>(count - 1) * cellWidth, stripHeight});
    setMainHero(heroes_[0]);
    for (std::size_t i = 2; i <= count; ++i) {
        setModelInfo(i, heroes_[i - 1], static_cast<float>(i - 2) * cellWidth);
    }
    // Pages do include the main hero, as page 0.
    for (std::size_t i = 1; i <= count; ++i) {
        createPage(i, heroes_[i - 1]);
    }
    // This is the weapon in the player's own data, not the one a hero carries. Its cell and page
    // are added after the heroes', since selectHiddenWeapon() and the cell's tap handler look for
    // them at the end.
    if (pool.getDataInfo().aq.defineid != 0) {
        strip->setInnerContainerSize({static_cast<float>(count) * cellWidth, stripHeight});
        setAQModelInfo(static_cast<float>(count - 1) * cellWidth);
        createAQPage();
    }
    // Comes last because it sets the mark on the cells just built and reads heroes_ for the panel.
    selectMainHero();
}

// With hideWhenEmpty an empty path hides the image and leaves its texture alone. Otherwise the
// image is shown and the path is handed on even when empty.
void CheckLineupUI::setIcon(engine::ui::ImageView* image, const std::string& path, bool hideWhenEmpty) {
    if (path.empty() && hideWhenEmpty) {
        image->setVisible(false);
        return;
    }
    image->setVisible(true);
    UIExtends::setImage(image, path);
}

void CheckLineupUI::setMainHero(const CheckLineupHero& hero) {
    const auto look = lookOf(hero, true, CheckLineupDataPool::get().getDataInfo());
    if (!look) {
        return;
    }
    setIcon(widgets_->mainHead.face, knightIcon(look->face));
    // The head's frame takes the row colour as it is, without the raises stripColour() applies to
    // the other heroes.
    widgets_->mainHead.frame->loadTexture(std::string(GlobaVar::hero_color[qualityIndex(look->color)]));
}

// Clones a template into the strip and records it in cells_. The order of calls fixes the cell's
// place in cells_, which selectHero() relies on. The returned binder searches the clone, so
// callers fill this cell and not the template.
WidgetBinder CheckLineupUI::addCell(const engine::Node& cellTemplate, float x) {
    engine::Node::Ptr cell = cellTemplate.clone();
    cell->setVisible(true);
    cell->setAnchorPoint({0, 0});
    cell->setPosition(x, 0);
    widgets_->strip->addChild(cell);
    WidgetBinder binder = binderFor(*cell, std::string(kLayout) + " " + cellTemplate.getName());
    cells_.push_back({cell, binder.ref<engine::Node>("//Image_select")});
    return binder;
}

void CheckLineupUI::setModelInfo(std::size_t index, const CheckLineupHero& hero, float x) {
    const CheckLineupPlayer& player = CheckLineupDataPool::get().getDataInfo();
    // The cell is added before the look is known, so a hero without a table row still takes its
    // place, as a bare cell that cannot be tapped, and the heroes after it keep their index.
    WidgetBinder cell = addCell(*widgets_->heroTemplate, x);
    const auto look = lookOf(hero, false, player);
    if (!look) {
        return;
    }
    // A player's hero with jinjiang 1 uses goldmodelID as its face number; robots keep the face
    // from their monster row.
    const std::int64_t face = !player.isRobot && hero.jinjiang == 1 ? look->goldmodelID : look->face;
    auto* icon = cell.need<engine::ui::ImageView>("//Image_icon");
    setIcon(icon, knightIcon(face));
    cell.need<engine::ui::ImageView>("//Image_color")
        ->loadTexture(std::string(GlobaVar::hero_color[qualityIndex(stripColour(hero, *look))]));
    icon->setTouchEnabled(true);
    // Hero 3, for example, marks cells_[1] and scrolls to page 2. The index is captured by value,
    // as the handler runs long after the loop that passed it.
    UIExtends::onClicked(icon, [this, index](engine::ui::Widget*) {
        selectHero(index);
        widgets_->pages->scrollToPage(static_cast<long>(index) - 1);
    });
}

void CheckLineupUI::setAQModelInfo(float x) {
    const pkt::OneAQ& aq = CheckLineupDataPool::get().getDataInfo().aq;
    WidgetBinder cell = addCell(*widgets_->weaponTemplate, x);
    auto* icon = cell.need<engine::ui::ImageView>("//Image_icon");
    setIcon(icon, BoxEquip_Service::getBoxIconFullPathByDefineid(aq.defineid), false);
    cell.need<engine::ui::ImageView>("//Image_16")
        ->loadTexture(std::string(GlobaVar::icon_equip_bg[qualityIndex(
            BoxEquip_Service::getBoxEquipQualityByDefineid(aq.defineid))]));
    icon->setTouchEnabled(true);
    UIExtends::onClicked(icon, [this](engine::ui::Widget*) {
        selectHiddenWeapon();
        // The page count is read at the tap, when the weapon's page has been added; while the cell
        // is built that page does not exist yet.
        widgets_->pages->scrollToPage(static_cast<long>(widgets_->pages->getPageCount()) - 1);
    });
}

void CheckLineupUI::createPage(std::size_t index, const CheckLineupHero& hero) {
    const CheckLineupPlayer& player = CheckLineupDataPool::get().getDataInfo();
    const engine::Size size = widgets_->pages->getContentSize();
    auto page = engine::ui::Layout::create();
    page->setContentSize(size);
    page->setName("page_" + std::to_string(index));
    // Added before the look is checked, so a hero without a table row leaves an empty page and the
    // page numbers of later heroes do not shift.
    widgets_->pages->addPage(page);
    const auto look = lookOf(hero, index == 1, player);
    if (!look) {
        return;
    }
    // For a player's hero with jinjiang 1, goldmodelID goes ahead of the looked-up model, a
    // costume's model included.
    const std::int64_t model = !player.isRobot && hero.jinjiang == 1 ? look->goldmodelID : look->model;
    auto picture = engine::ui::ImageView::create();
    picture->setName("Image_hero");
    // A picture table that cannot be read costs the picture, not the rest of the page.
    engine::guardedCall("lineup viewer picture", [&] { GlobalFun::setHeroModle(picture.get(), model); });
    picture->setScale(kPictureScale);
    picture->setPosition(size.width / 2, 0);
    page->addChild(picture, 1);
    // The first equipment in the wing position settles it, with or without an effect, and the loop
    // ends there. The wing has draw order 0 and the picture 1, so the wing shows behind the hero.
    for (const CheckLineupHero::Equip& equip : hero.equips) {
        if (positionOf(equip.id) != "wing") {
            continue;
        }
        const std::string effect = wingEffectOf(equip.id);
        if (!effect.empty()) {
            engine::Armature::Ptr wing = GlobalFun::createUiEffect(effect, 0, {}, false);
            wing->getAnimation().playWithIndex(0, -1, 1);
            wing->setName("Armature_wing");
            wing->setPosition(size.width / 2, size.height * kWingEffectHeight);
            page->addChild(wing, 0);
        }
        break;
    }
}

void CheckLineupUI::createAQPage() {
    const engine::Size size = widgets_->pages->getContentSize();
    auto page = engine::ui::Layout::create();
    page->setContentSize(size);
    page->setName(kHiddenWeaponPage);
    widgets_->pages->addPage(page);
    // Kept so that onPageTurned() can tell this page from a hero's. It is set before the animation
    // is tried, so the page still counts as the weapon's when no animation can be made.
    hiddenWeaponPage_ = page.get();
    if (engine::Armature::Ptr animation = BoxEquip_Service::createBoxEquipArmatureByDefineid(
            CheckLineupDataPool::get().getDataInfo().aq.defineid)) {
        animation->setName("Armature_anqi");
        animation->setScale(kPictureScale);
        animation->setPosition(size.width / 2, kWeaponAnimationLift);
        page->addChild(animation);
    }
}

// --- Selection ---

std::vector<engine::Node::Ptr> CheckLineupUI::cells() const {
    std::vector<engine::Node::Ptr> nodes;
    nodes.reserve(cells_.size());
    for (const StripCell& cell : cells_) {
        nodes.push_back(cell.node);
    }
    return nodes;
}

// A null owner stands for the main head, which has no entry in cells_. Every mark is set on each
// call, so the previous one goes out without being remembered.
void CheckLineupUI::showSelectMark(const engine::Node* owner) {
    widgets_->mainHead.mark->setVisible(owner == nullptr);
    for (const StripCell& cell : cells_) {
        cell.mark->setVisible(cell.node.get() == owner);
    }
}

void CheckLineupUI::selectMainHero() {
    if (heroes_.empty()) {
        return;
    }
    selectedHero_ = 1;
    hiddenWeaponSelected_ = false;
    showSelectMark(nullptr);
    showHeroInfo(heroes_[0], true);
}

void CheckLineupUI::selectHero(std::size_t index) {
    // Index 0 also lands on the main hero. Past this point the index is at least 2, so index - 2
    // below cannot wrap.
    if (index <= 1) {
        selectMainHero();
        return;
    }
    if (index > heroes_.size() || index - 2 >= cells_.size()) {
        return;
    }
    selectedHero_ = index;
    hiddenWeaponSelected_ = false;
    showSelectMark(cells_[index - 2].node.get());
    showHeroInfo(heroes_[index - 1], false);
}

void CheckLineupUI::selectHiddenWeapon() {
    // Tells whether the strip has a weapon cell. Six heroes alone make five cells, fewer than six,
    // so nothing is selected; with the weapon there are six, and the last one is the weapon's.
    if (cells_.size() < heroes_.size()) {
        return;
    }
    selectedHero_.reset();
    hiddenWeaponSelected_ = true;
    showSelectMark(cells_.back().node.get());
    showAQInfo();
}

void CheckLineupUI::onPageTurned() {
    const long index = widgets_->pages->getCurrentPageIndex();
    // A negative index is raised to 0 for the lookup, since a cast would turn it into a huge page
    // number.
    const engine::Node* page = widgets_->pages->getPage(static_cast<std::size_t>(std::max(index, 0L)));
    if (page == nullptr) {
        return;
    }
    if (page == hiddenWeaponPage_) {
        selectHiddenWeapon();
    } else {
        // Page 2 is hero 3. An index of -1 wraps round to 0 here, which selectHero() treats as the
        // main hero.
        selectHero(static_cast<std::size_t>(index) + 1);
    }
}

// --- Info panel ---

void CheckLineupUI::showHeroInfo(const CheckLineupHero& hero, bool mainHero) {
    const CheckLineupPlayer& player = CheckLineupDataPool::get().getDataInfo();
    const auto look = lookOf(hero, mainHero, player);
    if (!look) {
        return;
    }
    setIcon(widgets_->country, baseinfo::FactionTypeIcon(look->faction));
    // Occupations 1 to 4 map to entries 0 to 3; any other value gives an empty path instead of
    // reading outside the table.
    setIcon(widgets_->occupation,
            std::string(look->occupation >= 1 && look->occupation <= 4
                            ? GlobaVar::OccupationType[static_cast<std::size_t>(look->occupation - 1)]
                            : ""));
    // The level is shown as a "+N" behind the name instead, and left out at 0.
    widgets_->jinjieLevel->setVisible(false);
    const std::string suffix = hero.addLevel > 0 ? "+" + std::to_string(hero.addLevel) : "";
    // The main hero goes by the player's name, the others by their row name adjusted for addLevel.
    const std::string name = mainHero ? player.name : GlobalFun::getNameByTpLevel(look->name, hero.addLevel);
    widgets_->knightName->setVisible(true);
    widgets_->knightName->setString(name + suffix);
    widgets_->knightName->setTextColor(nameColourOf(nameColour(hero, *look)));
    // Slots are matched by position word, not by the order in the reply, and the first match wins.
    // A slot without a match is still passed on, as null, so that it is blanked and does not keep
    // the previous hero's item.
    for (std::size_t slot = 0; slot < widgets_->equipSlots.size(); ++slot) {
        const CheckLineupHero::Equip* chosen = nullptr;
        for (const CheckLineupHero::Equip& equip : hero.equips) {
            if (positionOf(equip.id) == kSlotPositions[slot]) {
                chosen = &equip;
                break;
            }
        }
        fillEquipSlot(widgets_->equipSlots[slot], chosen, slot);
    }
    // The hero's own weapon, which can differ from the player's weapon shown on the last page.
    fillHiddenWeaponSlot(hero.aq);
    widgets_->title->setVisible(false);
    if (hero.titleid != 0) {
        setIcon(widgets_->title, gamedata::promotionTitleIcon(hero.titleid), false);
        widgets_->titleName->setVisible(true);
        widgets_->titleName->setString(gamedata::promotionTitleText(hero.titleid, "name"));
    }
}

void CheckLineupUI::fillEquipSlot(const Slot& slot, const CheckLineupHero::Equip* equip,
                                  std::size_t slotIndex) {
    // showAQInfo() hides the whole slot, so it has to be shown again even if it stays empty.
    slot.node->setVisible(true);
    hideChildren(slot.node);
    if (equip == nullptr) {
        return;
    }
    // The slot number picks the lookup: 0 to 3, 4 and 5, and 6 each have their own function, so
    // the order of kSlotPositions has to agree with these bounds.
    const GlobalFun::ShowInfo info = slotIndex < 4   ? GlobalFun::getEquipIconName(equip->id)
                                     : slotIndex < 6 ? GlobalFun::getFaBaoIconName(equip->id)
                                                     : GlobalFun::getWingIconName(equip->id);
    const std::size_t quality = qualityIndex(info.color);
    slot.level->setVisible(true);
    slot.level->setString(std::to_string(equip->level));
    slot.badge->setVisible(true);
    slot.badge->loadTexture(levelBadge(info.color));
    setIcon(slot.icon, info.icon, false);
    // Stars need orange or better. The count is passed even when it is 0, because the icon widget
    // is reused from hero to hero.
    const bool stars = info.color >= kOrangeColour && equip->starlevel > 0;
    GlobalFun::setEqXingxing(slot.icon, kStarScale, 0, 0, stars ? equip->starlevel : 0);
    slot.background->setVisible(true);
    slot.background->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
    slot.name->setVisible(true);
    slot.name->setString(info.name);
    slot.name->setTextColor(nameColourOf(info.color));
    slot.frame->setVisible(true);
    slot.frame->loadTexture(GlobalFun::getQuilityBorder(info.color));
}

void CheckLineupUI::fillHiddenWeaponSlot(const pkt::OneAQ& aq) {
    const Slot& slot = widgets_->weaponSlot;
    slot.node->setVisible(true);
    hideChildren(slot.node);
    // An empty slot shows just a placeholder background. It replaces the texture of a shared
    // widget, which is why the filled case below loads the background anew each time.
    if (aq.defineid == 0) {
        slot.background->setVisible(true);
        slot.background->loadTexture("zhengrong/di.png");
        return;
    }
    const std::int64_t quality = BoxEquip_Service::getBoxEquipQualityByDefineid(aq.defineid);
    // Unlike in fillEquipSlot(), the badge keeps the picture it has in the layout, whatever the
    // quality.
    slot.badge->setVisible(true);
    slot.level->setVisible(true);
    slot.level->setString(std::to_string(BoxEquip_Service::boxEquipLevelToShowLevel(aq.level)));
    setIcon(slot.icon, BoxEquip_Service::getBoxIconFullPathByDefineid(aq.defineid), false);
    slot.background->setVisible(true);
    slot.background->loadTexture(std::string(GlobaVar::icon_equip_bg[qualityIndex(quality)]));
    slot.name->setVisible(true);
    slot.name->setString(BoxEquip_Service::getBoxEquipNameByDefineid(aq.defineid));
    slot.name->setTextColor(nameColourOf(quality));
    slot.frame->setVisible(true);
    slot.frame->loadTexture(std::string(config::dirRes::common) +
                            std::string(GlobaVar::COLOR_FRAM[qualityIndex(quality)]));
}

void CheckLineupUI::showAQInfo() {
    const pkt::OneAQ& aq = CheckLineupDataPool::get().getDataInfo().aq;
    // Hides what makes sense for a hero alone; showHeroInfo() brings back what it needs when a
    // hero is selected next. The casts give the differing widget types one common type, which the
    // braced list in the loop requires.
    for (engine::Node* hidden :
         {static_cast<engine::Node*>(widgets_->country), static_cast<engine::Node*>(widgets_->occupation),
          static_cast<engine::Node*>(widgets_->jinjieLevel), widgets_->weaponSlot.node.get(),
          static_cast<engine::Node*>(widgets_->title)}) {
        hidden->setVisible(false);
    }
    for (const Slot& slot : widgets_->equipSlots) {
        slot.node->setVisible(false);
    }
    // Here the "+N" is the weapon's stage, where a hero's name carries addLevel.
    const std::string stage = aq.stage > 0 ? "+" + std::to_string(aq.stage) : "";
    widgets_->knightName->setVisible(true);
    widgets_->knightName->setString(BoxEquip_Service::getBoxEquipNameByDefineid(aq.defineid) + stage);
    widgets_->knightName->setTextColor(
        nameColourOf(BoxEquip_Service::getBoxEquipQualityByDefineid(aq.defineid)));
}
