#include "app/ui/arena/CheckLineupUI.h"
#include "app/ui/boxEquipment/service/BoxEquip_Service.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/MonsterTables.h"
#include "app/ui/UIFactory.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/wujiangchengzhang/WJJingShengDataPool.h"

#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/ui/Layout.h"

#include <algorithm>

HG_REGISTER_WINDOW(CheckLineupUI);

namespace {

constexpr float kPictureScale = 0.8f;
constexpr float kWeaponAnimationLift = 105;
constexpr float kWingEffectHeight = 0.4f;
constexpr float kStarScale = 0.5f;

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

void hideChildren(engine::Node* node) {
    for (const auto& child : node->getChildren()) {
        child->setVisible(false);
    }
}

template <class T>
T* child(const engine::Node* parent, std::string_view name) {
    return parent == nullptr ? nullptr
                             : GlobalFun::findUIObject<T>(parent, std::string("//") + std::string(name));
}

}  // namespace

// --- Looks ---

std::optional<CheckLineupLook> CheckLineupUI::lookOf(const CheckLineupHero& hero, bool mainHero,
                                                     const CheckLineupPlayer& player) {
    CheckLineupLook look;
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
    const GlobalFun::FaceModel faceModel = GlobalFun::getTuPoFaceModel(hero.id, hero.addLevel, hero.fslevel);
    look = {row->name,      row->color,      row->faction,    row->occupation,
            faceModel.face, faceModel.model, row->goldmodelID};
    if (mainHero) {
        if (const auto costume = GlobalFun::getFashionFaceModeByJob(player.dressId, player.job)) {
            look.face = costume->face;
            look.model = costume->model;
        }
    }
    return look;
}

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
    return kBadges[static_cast<std::size_t>(std::clamp<std::int64_t>(colour, 2, 7) - 2)];
}

// --- Window ---

void CheckLineupUI::build() {
    registMember<&CheckLineupUI::initView>(EVT::CHECKLINEUP_UPDATELIST);
    root_ = GlobalFun::loadUI(kLayout);
    if (!root_) {
        return;
    }
    addCCNode(root_);
    const engine::Node* layout = GlobalFun::findUIObject<engine::Node>(root_.get(), "//Root");
    if (layout == nullptr) {
        layout = root_.get();
    }
    playerName_ = child<engine::ui::Text>(layout, "Label_playerName");
    strip_ = child<engine::ui::ScrollView>(layout, "ScrollView_knight");
    heroTemplate_ = child<engine::Node>(layout, "Panel_model");
    weaponTemplate_ = child<engine::Node>(layout, "Panel_model_anqi");
    pageView_ = child<engine::ui::PageView>(layout, "PageView_hero");
    mainHead_ = child<engine::Node>(layout, "ImageView_back_main");
    infoPanel_ = child<engine::Node>(layout, "equip");
    country_ = child<engine::ui::ImageView>(infoPanel_, "ImageView_country");
    occupation_ = child<engine::ui::ImageView>(infoPanel_, "ImageView_type");
    jinjieLevel_ = child<engine::ui::Text>(infoPanel_, "Label_jinjieLevel");
    knightName_ = child<engine::ui::Text>(infoPanel_, "Label_knightName");
    for (std::size_t i = 0; i < equipSlots_.size(); ++i) {
        equipSlots_[i] = child<engine::Node>(infoPanel_, "Image_" + std::to_string(i + 1));
    }
    weaponSlot_ = child<engine::Node>(infoPanel_, "Panel_7");
    title_ = child<engine::ui::ImageView>(infoPanel_, "Image_title");
    titleName_ = child<engine::ui::Text>(title_, "title_name");
    for (engine::Node* cellTemplate : {heroTemplate_, weaponTemplate_}) {
        if (cellTemplate != nullptr) {
            cellTemplate->setVisible(false);
        }
    }
    if (playerName_ != nullptr) {
        playerName_->setString(CheckLineupDataPool::get().getDataInfo().name);
    }
    if (auto* close = child<engine::ui::Widget>(layout, "Button_close")) {
        UIExtends::onClicked(close, [this](engine::ui::Widget*) { this->close(); });
    }
    if (pageView_ != nullptr) {
        pageView_->addEventListener([this](engine::ui::PageView*, engine::ui::PageViewEventType type) {
            if (type == engine::ui::PageViewEventType::Turning) {
                onPageTurned();
            }
        });
    }
    if (auto* face = child<engine::ui::Widget>(mainHead_, "Image_heroIcon")) {
        face->setTouchEnabled(true);
        UIExtends::onClicked(face, [this](engine::ui::Widget*) {
            selectMainHero();
            if (pageView_ != nullptr) {
                pageView_->scrollToPage(0);
            }
        });
    }
}

void CheckLineupUI::initView(const EventArgs&) {
    if (strip_ == nullptr || pageView_ == nullptr) {
        return;
    }
    strip_->getInnerContainer()->removeAllChildren();
    cells_.clear();
    pageView_->removeAllPages();
    selectedHero_.reset();
    hiddenWeaponSelected_ = false;
    const CheckLineupDataPool& pool = CheckLineupDataPool::get();
    if (playerName_ != nullptr) {
        playerName_->setString(pool.getDataInfo().name);
    }
    heroes_ = pool.getHeroList();
    if (heroes_.empty()) {
        return;
    }
    heroes_.resize(std::min(heroes_.size(), kMaxHeroes));
    const std::size_t count = heroes_.size();
    const float cellWidth = heroTemplate_ != nullptr ? heroTemplate_->getContentSize().width : 0;
    const float stripHeight = strip_->getContentSize().height;
    strip_->setInnerContainerSize({static_cast<float>(count - 1) * cellWidth, stripHeight});
    setMainHero(heroes_[0]);
    for (std::size_t i = 2; i <= count; ++i) {
        setModelInfo(i, heroes_[i - 1], static_cast<float>(i - 2) * cellWidth);
    }
    for (std::size_t i = 1; i <= count; ++i) {
        createPage(i, heroes_[i - 1]);
    }
    if (pool.getDataInfo().aq.defineid != 0) {
        strip_->setInnerContainerSize({static_cast<float>(count) * cellWidth, stripHeight});
        setAQModelInfo(static_cast<float>(count - 1) * cellWidth);
        createAQPage();
    }
    selectMainHero();
}

void CheckLineupUI::setIcon(engine::ui::ImageView* image, const std::string& path, bool hideWhenEmpty) {
    if (image == nullptr) {
        return;
    }
    if (path.empty() && hideWhenEmpty) {
        image->setVisible(false);
        return;
    }
    image->setVisible(true);
    UIExtends::setImage(image, path);
}

void CheckLineupUI::setMainHero(const CheckLineupHero& hero) {
    if (mainHead_ == nullptr) {
        return;
    }
    const auto look = lookOf(hero, true, CheckLineupDataPool::get().getDataInfo());
    if (!look) {
        return;
    }
    setIcon(child<engine::ui::ImageView>(mainHead_, "Image_heroIcon"), knightIcon(look->face));
    if (auto* frame = child<engine::ui::ImageView>(mainHead_, "Image_select_back")) {
        frame->loadTexture(std::string(GlobaVar::hero_color[qualityIndex(look->color)]));
    }
}

void CheckLineupUI::setModelInfo(std::size_t index, const CheckLineupHero& hero, float x) {
    if (heroTemplate_ == nullptr) {
        return;
    }
    const CheckLineupPlayer& player = CheckLineupDataPool::get().getDataInfo();
    engine::Node::Ptr cell = heroTemplate_->clone();
    cell->setVisible(true);
    cell->setAnchorPoint({0, 0});
    cell->setPosition(x, 0);
    strip_->addChild(cell);
    cells_.push_back(cell);
    const auto look = lookOf(hero, false, player);
    if (!look) {
        return;
    }
    const std::int64_t face = !player.isRobot && hero.jinjiang == 1 ? look->goldmodelID : look->face;
    auto* icon = child<engine::ui::ImageView>(cell.get(), "Image_icon");
    setIcon(icon, knightIcon(face));
    if (auto* frame = child<engine::ui::ImageView>(cell.get(), "Image_color")) {
        frame->loadTexture(std::string(GlobaVar::hero_color[qualityIndex(stripColour(hero, *look))]));
    }
    if (icon != nullptr) {
        icon->setTouchEnabled(true);
        UIExtends::onClicked(icon, [this, index](engine::ui::Widget*) {
            selectHero(index);
            pageView_->scrollToPage(static_cast<long>(index) - 1);
        });
    }
}

void CheckLineupUI::setAQModelInfo(float x) {
    if (weaponTemplate_ == nullptr) {
        return;
    }
    const pkt::OneAQ& aq = CheckLineupDataPool::get().getDataInfo().aq;
    engine::Node::Ptr cell = weaponTemplate_->clone();
    cell->setVisible(true);
    cell->setAnchorPoint({0, 0});
    cell->setPosition(x, 0);
    strip_->addChild(cell);
    cells_.push_back(cell);
    auto* icon = child<engine::ui::ImageView>(cell.get(), "Image_icon");
    setIcon(icon, BoxEquip_Service::getBoxIconFullPathByDefineid(aq.defineid), false);
    if (auto* background = child<engine::ui::ImageView>(cell.get(), "Image_16")) {
        background->loadTexture(std::string(GlobaVar::icon_equip_bg[qualityIndex(
            BoxEquip_Service::getBoxEquipQualityByDefineid(aq.defineid))]));
    }
    if (icon != nullptr) {
        icon->setTouchEnabled(true);
        UIExtends::onClicked(icon, [this](engine::ui::Widget*) {
            selectHiddenWeapon();
            pageView_->scrollToPage(static_cast<long>(pageView_->getPageCount()) - 1);
        });
    }
}

void CheckLineupUI::createPage(std::size_t index, const CheckLineupHero& hero) {
    const CheckLineupPlayer& player = CheckLineupDataPool::get().getDataInfo();
    const engine::Size size = pageView_->getContentSize();
    auto page = engine::ui::Layout::create();
    page->setContentSize(size);
    page->setName("page_" + std::to_string(index));
    pageView_->addPage(page);
    const auto look = lookOf(hero, index == 1, player);
    if (!look) {
        return;
    }
    const std::int64_t model = !player.isRobot && hero.jinjiang == 1 ? look->goldmodelID : look->model;
    auto picture = engine::ui::ImageView::create();
    picture->setName("Image_hero");
    // A picture table that cannot be read costs the picture, not the rest of the page.
    engine::guardedCall("lineup viewer picture", [&] { GlobalFun::setHeroModle(picture.get(), model); });
    picture->setScale(kPictureScale);
    picture->setPosition(size.width / 2, 0);
    page->addChild(picture, 1);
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
    const engine::Size size = pageView_->getContentSize();
    auto page = engine::ui::Layout::create();
    page->setContentSize(size);
    page->setName(kHiddenWeaponPage);
    pageView_->addPage(page);
    if (engine::Armature::Ptr animation = BoxEquip_Service::createBoxEquipArmatureByDefineid(
            CheckLineupDataPool::get().getDataInfo().aq.defineid)) {
        animation->setName("Armature_anqi");
        animation->setScale(kPictureScale);
        animation->setPosition(size.width / 2, kWeaponAnimationLift);
        page->addChild(animation);
    }
}

// --- Selection ---

void CheckLineupUI::showSelectMark(const engine::Node* owner) {
    if (auto* mark = child<engine::Node>(mainHead_, "Image_select")) {
        mark->setVisible(owner == mainHead_);
    }
    for (const auto& cell : cells_) {
        if (auto* mark = child<engine::Node>(cell.get(), "Image_select")) {
            mark->setVisible(cell.get() == owner);
        }
    }
}

void CheckLineupUI::selectMainHero() {
    if (heroes_.empty()) {
        return;
    }
    selectedHero_ = 1;
    hiddenWeaponSelected_ = false;
    showSelectMark(mainHead_);
    showHeroInfo(heroes_[0], true);
}

void CheckLineupUI::selectHero(std::size_t index) {
    if (index <= 1) {
        selectMainHero();
        return;
    }
    if (index > heroes_.size() || index - 2 >= cells_.size()) {
        return;
    }
    selectedHero_ = index;
    hiddenWeaponSelected_ = false;
    showSelectMark(cells_[index - 2].get());
    showHeroInfo(heroes_[index - 1], false);
}

void CheckLineupUI::selectHiddenWeapon() {
    if (cells_.size() < heroes_.size()) {
        return;
    }
    selectedHero_.reset();
    hiddenWeaponSelected_ = true;
    showSelectMark(cells_.back().get());
    showAQInfo();
}

void CheckLineupUI::onPageTurned() {
    const long index = pageView_->getCurrentPageIndex();
    const engine::Node* page = pageView_->getPage(static_cast<std::size_t>(std::max(index, 0L)));
    if (page == nullptr) {
        return;
    }
    if (page->getName() == kHiddenWeaponPage) {
        selectHiddenWeapon();
    } else {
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
    setIcon(country_, baseinfo::FactionTypeIcon(look->faction));
    setIcon(occupation_,
            std::string(look->occupation >= 1 && look->occupation <= 4
                            ? GlobaVar::OccupationType[static_cast<std::size_t>(look->occupation - 1)]
                            : ""));
    if (jinjieLevel_ != nullptr) {
        jinjieLevel_->setVisible(false);
    }
    if (knightName_ != nullptr) {
        const std::string suffix = hero.addLevel > 0 ? "+" + std::to_string(hero.addLevel) : "";
        const std::string name =
            mainHero ? player.name : GlobalFun::getNameByTpLevel(look->name, hero.addLevel);
        knightName_->setVisible(true);
        knightName_->setString(name + suffix);
        knightName_->setTextColor(nameColourOf(nameColour(hero, *look)));
    }
    for (std::size_t slot = 0; slot < equipSlots_.size(); ++slot) {
        const CheckLineupHero::Equip* chosen = nullptr;
        for (const CheckLineupHero::Equip& equip : hero.equips) {
            if (positionOf(equip.id) == kSlotPositions[slot]) {
                chosen = &equip;
                break;
            }
        }
        fillEquipSlot(equipSlots_[slot], chosen, slot);
    }
    fillHiddenWeaponSlot(hero.aq);
    if (title_ != nullptr) {
        title_->setVisible(false);
        if (hero.titleid != 0) {
            setIcon(title_, WJJingShengDataPool::getTitleInfoIcon(hero.titleid), false);
            if (titleName_ != nullptr) {
                titleName_->setVisible(true);
                titleName_->setString(WJJingShengDataPool::getTitleInfoName(hero.titleid));
            }
        }
    }
}

void CheckLineupUI::fillEquipSlot(engine::Node* slot, const CheckLineupHero::Equip* equip,
                                  std::size_t slotIndex) {
    if (slot == nullptr) {
        return;
    }
    slot->setVisible(true);
    hideChildren(slot);
    if (equip == nullptr) {
        return;
    }
    const GlobalFun::ShowInfo info = slotIndex < 4   ? GlobalFun::getEquipIconName(equip->id)
                                     : slotIndex < 6 ? GlobalFun::getFaBaoIconName(equip->id)
                                                     : GlobalFun::getWingIconName(equip->id);
    const std::size_t quality = qualityIndex(info.color);
    if (auto* level = child<engine::ui::Text>(slot, "Label_level")) {
        level->setVisible(true);
        level->setString(std::to_string(equip->level));
    }
    if (auto* badge = child<engine::ui::ImageView>(slot, "Image_lv_bg")) {
        badge->setVisible(true);
        badge->loadTexture(levelBadge(info.color));
    }
    if (auto* icon = child<engine::ui::ImageView>(slot, "ImageView_equip")) {
        setIcon(icon, info.icon, false);
        const bool stars = info.color >= kOrangeColour && equip->starlevel > 0;
        GlobalFun::setEqXingxing(icon, kStarScale, 0, 0, stars ? equip->starlevel : 0);
    }
    if (auto* background = child<engine::ui::ImageView>(slot, "Image_bg")) {
        background->setVisible(true);
        background->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
    }
    if (auto* name = child<engine::ui::Text>(slot, "Label_equip_name")) {
        name->setVisible(true);
        name->setString(info.name);
        name->setTextColor(nameColourOf(info.color));
    }
    if (auto* frame = child<engine::ui::ImageView>(slot, "Image_color")) {
        frame->setVisible(true);
        frame->loadTexture(GlobalFun::getQuilityBorder(info.color));
    }
}

void CheckLineupUI::fillHiddenWeaponSlot(const pkt::OneAQ& aq) {
    if (weaponSlot_ == nullptr) {
        return;
    }
    weaponSlot_->setVisible(true);
    hideChildren(weaponSlot_);
    auto* badge = child<engine::ui::ImageView>(weaponSlot_, "Image_lv_bg");
    auto* level = child<engine::ui::Text>(weaponSlot_, "Label_level");
    auto* background = child<engine::ui::ImageView>(weaponSlot_, "Image_bg");
    if (aq.defineid == 0) {
        if (background != nullptr) {
            background->setVisible(true);
            background->loadTexture("zhengrong/di.png");
        }
        return;
    }
    const std::int64_t quality = BoxEquip_Service::getBoxEquipQualityByDefineid(aq.defineid);
    if (badge != nullptr) {
        badge->setVisible(true);
    }
    if (level != nullptr) {
        level->setVisible(true);
        level->setString(std::to_string(BoxEquip_Service::boxEquipLevelToShowLevel(aq.level)));
    }
    setIcon(child<engine::ui::ImageView>(weaponSlot_, "ImageView_equip"),
            BoxEquip_Service::getBoxIconFullPathByDefineid(aq.defineid), false);
    if (background != nullptr) {
        background->setVisible(true);
        background->loadTexture(std::string(GlobaVar::icon_equip_bg[qualityIndex(quality)]));
    }
    if (auto* name = child<engine::ui::Text>(weaponSlot_, "Label_equip_name")) {
        name->setVisible(true);
        name->setString(BoxEquip_Service::getBoxEquipNameByDefineid(aq.defineid));
        name->setTextColor(nameColourOf(quality));
    }
    if (auto* frame = child<engine::ui::ImageView>(weaponSlot_, "Image_color")) {
        frame->setVisible(true);
        frame->loadTexture(std::string(config::dirRes::common) +
                           std::string(GlobaVar::COLOR_FRAM[qualityIndex(quality)]));
    }
}

void CheckLineupUI::showAQInfo() {
    const pkt::OneAQ& aq = CheckLineupDataPool::get().getDataInfo().aq;
    for (engine::Node* hidden :
         {static_cast<engine::Node*>(country_), static_cast<engine::Node*>(occupation_),
          static_cast<engine::Node*>(jinjieLevel_), weaponSlot_, static_cast<engine::Node*>(title_)}) {
        if (hidden != nullptr) {
            hidden->setVisible(false);
        }
    }
    for (engine::Node* slot : equipSlots_) {
        if (slot != nullptr) {
            slot->setVisible(false);
        }
    }
    if (knightName_ != nullptr) {
        const std::string stage = aq.stage > 0 ? "+" + std::to_string(aq.stage) : "";
        knightName_->setVisible(true);
        knightName_->setString(BoxEquip_Service::getBoxEquipNameByDefineid(aq.defineid) + stage);
        knightName_->setTextColor(nameColourOf(BoxEquip_Service::getBoxEquipQualityByDefineid(aq.defineid)));
    }
}
