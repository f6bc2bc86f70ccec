// The lineup screen's last pages and its food buffs: the reinforcement page with the fate links, the page of
// the hidden weapon in battle, and the night fair's food-buff icons.

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/config/EventTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HiddenWeaponTables.h"
#include "app/public/enum/LineupEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/NightMarket/NightMarket.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/boxEquipment/BoxEquipment.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/knight/AttrTips.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/knight/HeroInfoUI.h"
#include "app/ui/knight/ItemTempMgr.h"
#include "app/ui/knight/KnightSelectPartnerUI.h"
#include "app/ui/knight/KnightShared.h"
#include "app/ui/knight/KnightUI.h"
#include "app/ui/knight/KnightWindowIds.h"
#include "app/ui/knight/LineupOpenRequests.h"
#include "app/ui/knight/LineupPickRules.h"
#include "app/ui/knight/LineupScreenParts.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

#include <cmath>

namespace {

using knight::kWhite;
using KnightScreen::lockOpen;

constexpr engine::Color3B kCountGreen{102, 255, 0};
constexpr engine::Color3B kLinkActive{255, 0, 0};
constexpr engine::Color3B kLinkIdle{0, 0, 0};
// The row holds the link's name, a gap and the description side by side: 337 less 200 and 10
// leaves 127 for the name before the description passes the right edge.
constexpr float kLinkRowWidth = 337;
constexpr float kLinkDescWidth = 200;
constexpr float kLinkGap = 10;
constexpr float kLinkFontSize = 20;
constexpr float kBoxHeadIconSize = 80;
constexpr float kBoxFigureScale = 0.9f;
constexpr double kBoxChangeDelay = 0.25;
constexpr float kFoodDetailScale = 0.5f;
constexpr double kFoodDetailSeconds = 0.5;
constexpr std::size_t kFoodIcons = 3;

// Position 1 shows the player's own name instead of the table's. Other positions read `hero.row`,
// so the record must carry its table row.
std::string heroNameFor(int position, const bag::HeroRecord& hero) {
    return position == 1 ? PlayerData::get().getName() : hero.row->name;
}

// A hero with `jinjiang` at 1 shows one colour step above what its levels give, so a looked-up
// colour of 4 becomes 5. Frames and names both take their colour from here and so stay in step.
std::int64_t shownColour(const bag::HeroRecord& hero) {
    const GlobalFun::ShowInfo look =
        GlobalFun::getPartnerIconName(hero.data.defineid, hero.data.fslevel, hero.data.tplevel);
    return look.color + (hero.data.jinjiang == 1 ? 1 : 0);
}

// The sources are tried in order of priority: the player's outfit, then the gold model, then the
// model for the hero's `tplevel` and `fslevel`. Each falls through when it has nothing to offer,
// and a `goldmodelID` of 0 counts as none.
std::int64_t modelFor(const bag::HeroRecord& hero) {
    if (isMainPlayer(hero.data.uuid)) {
        if (const auto outfit = GlobalFun::getFashionFaceMode(getCurDressID())) {
            return outfit->model;
        }
    }
    if (hero.data.jinjiang == 1 && hero.row->goldmodelID != 0) {
        return hero.row->goldmodelID;
    }
    return GlobalFun::getTuPoFaceModel(hero.data.defineid, hero.data.tplevel, hero.data.fslevel).model;
}

// Colours 3, 4 and 5 have their own background; every other value, unknown ones included, gets the
// default, so the result is never an empty path.
std::string foodBackground(std::int64_t colour) {
    switch (colour) {
        case 3:
            return "handbook/zhonglidi.png";
        case 4:
            return "handbook/xieedi.png";
        case 5:
            return "handbook/shouzudi.png";
        default:
            return "handbook/shanliangdi.png";
    }
}

}  // namespace

// ---- reinforcement page ----

void KnightUI::onYuanJunHead() {
    // The page is built on the first tap of its head and kept in `partnerPage_`; later taps only
    // scroll to it. The hero panels are hidden first because they belong to the battle pages.
    setHeroPanelsVisible(false);
    w_->titleIcon->setVisible(false);
    if (!partnerPage_) {
        createYuanJunLayer();
        // On the first tap the scroll runs as an action instead of in the same call that adds the
        // page. The index is asked for inside the callback, so it is the one valid when the scroll
        // starts.
        runAction(engine::Sequence::create(engine::DelayTime::create(0), engine::CallFunc::create([this] {
                                               scrollToPage(partnerPageIndex());
                                           })));
        return;
    }
    scrollToPage(partnerPageIndex());
}

// Lifts the panel out of its layout, binds its widgets, stores them in `partnerPage_` and only
// then adds the page and draws it. The drawing methods work on `partnerPage_`, so it must be set
// before they are called.
void KnightUI::createYuanJunLayer() {
    WidgetBinder binder = bindLayout(kPartnerLayout);
    // The shared pointer is taken before the node leaves its parent; it keeps the panel alive
    // until the page view takes it.
    engine::Node::Ptr root = binder.need<engine::Node>("//Panel_partner")->sharedPtr();
    removeCCNode(root);
    // The widget's name carries the lineup position, while the array counts from 0: index 0 is
    // `kFirstReinforcement`, index 5 is five positions further on.
    const auto bindSlot = [&](std::size_t i) {
        const int position = FormationTable::kFirstReinforcement + static_cast<int>(i);
        engine::Node& slotRoot = binder.ref<engine::Node>("//Panel_yj" + std::to_string(position));
        // The binder is limited to this slot's subtree because the six slots use the same child
        // names.
        WidgetBinder parts = binderFor(slotRoot, std::string(kPartnerLayout) + " slot");
        PartnerSlot slot{
            .root = slotRoot,
            .frame = parts.ref<engine::ui::ImageView>("//Image_frame"),
            .icon = parts.ref<engine::ui::ImageView>("//Image_icon"),
            .touch = parts.ref<engine::ui::ImageView>("//Image_touch"),
            .lock = parts.ref<engine::ui::ImageView>("//Image_lock"),
            .unlock = parts.ref<engine::ui::Text>("//Text_unlock"),
            .add = parts.ref<engine::ui::ImageView>("//Image_add"),
            .name = parts.ref<engine::ui::Text>("//Text_name"),
            .level = parts.ref<engine::ui::Text>("//Text_level"),
        };
        // The handler keeps the position, not the hero, and looks the hero up on release. It
        // therefore stays right after the lineup changes, without being bound again.
        UIExtends::onTouch(slot.touch, [this, position](const UIExtends::TouchEvent& event) {
            if (event.name != "ended") {
                return;
            }
            // A filled slot opens the hero's info, an empty open one opens the picker, and a
            // locked one does nothing.
            if (const bag::HeroPtr hero = getOnePartner(position)) {
                showUI(eUI::UI_KnightInfo, KnightInfoUI::Args{.guid = hero->data.uuid, .isShowDown = true});
            } else if (lockOpen(position)) {
                showUI(eUI::UI_KnightSelectPartner,
                       KnightSelectPartnerUI::Args{.position = position, .operate = "up"});
            }
        });
        return slot;
    };
    const auto bindPortrait = [&](std::size_t i) {
        engine::Node& faceRoot = binder.ref<engine::Node>("//Panel_knight" + std::to_string(i + 1));
        WidgetBinder face = binderFor(faceRoot, std::string(kPartnerLayout) + " portrait");
        Portrait portrait{
            .root = faceRoot,
            .model = face.ref<engine::ui::ImageView>("//ImageView_model"),
            .name = face.ref<engine::ui::Text>("//Text_name"),
            .caption = face.ref<engine::ui::Text>("//Label_caption"),
            .count = face.ref<engine::ui::Text>("//Label_yuanfen_" + std::to_string(i + 1)),
        };
        // Registers the count label under "yuanfen1" to "yuanfen6", the number being the battle
        // position, so that the attribute-change popup can find it by that key.
        AttrTips::regWidget(eUI::UI_Knight, "yuanfen" + std::to_string(i + 1), portrait.count);
        return portrait;
    };
    engine::Node& bar = binder.ref<engine::Node>("//Image_name_bar");
    PartnerPage page{
        .root = root,
        .slots = partsOf<PartnerSlot, 6>(bindSlot),
        .portraits = partsOf<Portrait, 6>(bindPortrait),
        .total = binder.ref<engine::ui::Text>("//Label_bottom_tip_2"),
        .list = binder.ref<engine::ui::ListView>("//ListView_effect"),
        .nameBar = bar.sharedPtr(),
        .title1 = binder.ref<engine::Node>("//Image_title1"),
        .title2 = binder.ref<engine::Node>("//Image_title2"),
        .overview = binder.ref<engine::Node>("//Panel_knights"),
        .effects = binder.ref<engine::Node>("//Panel_knight_effect"),
        .domain = binder.onClickRef<engine::ui::Button>("//Button_lingyu",
                                                        [this] {
                                                            showUI(eUI::UI_KnightLingYu);
                                                            domainOpen_ = true;
                                                        }),
    };
    // The bar serves only as a template that `fillFateList` clones. It may leave the tree here
    // because `page.nameBar` already holds a share of it; removing it before that share is taken
    // could destroy it.
    bar.removeFromParent(false);
    binder.onClick("//Button_effect", [this] { showPartnerOverview(false); });
    binder.onClick("//Button_back", [this] { showPartnerOverview(true); });
    partnerPage_ = std::move(page);
    w_->pages->addPage(partnerPage_->root);
    showYuanJunLayer();
    refreshDomainButton();
}

// Redraws the whole page from the current lineup and ends on the overview side. The link figures
// come from `fate_`, which is not recomputed here, so after a lineup change it must be brought up
// to date first. Does nothing until the page has been made.
void KnightUI::showYuanJunLayer() {
    if (!partnerPage_) {
        return;
    }
    for (int position = FormationTable::kFirstReinforcement;
         position < FormationTable::kFirstReinforcement + 6; ++position) {
        drawPartnerSlot(position);
    }
    fillFateList();
    for (int position = 1; position <= FormationTable::kBattlePositions; ++position) {
        drawPortrait(position);
    }
    partnerPage_->total->setString(std::to_string(fate_.total));
    showPartnerOverview(true);
}

// The light refresh for level changes: it rewrites only the level texts and leaves frames, locks,
// links and the chosen side of the page alone. An empty slot gets an empty text.
void KnightUI::updateYuanJunLevel() {
    if (!partnerPage_) {
        return;
    }
    for (int position = FormationTable::kFirstReinforcement;
         position < FormationTable::kFirstReinforcement + 6; ++position) {
        PartnerSlot& slot =
            partnerPage_->slots[static_cast<std::size_t>(position - FormationTable::kFirstReinforcement)];
        const bag::HeroPtr hero = getOnePartner(position);
        slot.level->setString(hero ? std::to_string(hero->data.level) + "级" : "");
        slot.level->setColor(kWhite);
    }
}

// Draws one of three looks: locked, open but empty, or filled. The widgets are reused, so each
// path must also reset what another look may have left behind. The page must exist and the
// position must be one of the six reinforcements, since the array index is computed from it
// unchecked.
void KnightUI::drawPartnerSlot(int position) {
    PartnerSlot& slot =
        partnerPage_->slots[static_cast<std::size_t>(position - FormationTable::kFirstReinforcement)];
    const bag::HeroPtr hero = getOnePartner(position);
    if (!hero) {
        // The lock with its text and the add sign exclude each other. With a required level of 40,
        // for example, the text reads "40级开启".
        const bool open = lockOpen(position);
        slot.lock->setVisible(!open);
        slot.unlock->setVisible(!open);
        slot.add->setVisible(open);
        if (!open) {
            slot.unlock->setString(std::to_string(FormationLockLevel[static_cast<std::size_t>(position)]) +
                                   "级开启");
        }
        slot.icon->setVisible(false);
        slot.name->setVisible(false);
        slot.name->setString("");
        slot.level->setString("");
        slot.frame->loadTexture(LineupParts::heroFrame(1));
        return;
    }
    const bool promoted = hero->data.jinjiang == 1;
    // The gold face needs both the promotion and a non-zero ID; a promoted hero without one keeps
    // the face that fits its levels.
    const std::int64_t face =
        promoted && hero->row->goldfaceID != 0
            ? hero->row->goldfaceID
            : GlobalFun::getTuPoFaceModel(hero->data.defineid, hero->data.tplevel, hero->data.fslevel).face;
    slot.icon->setVisible(true);
    slot.icon->loadTexture("icon/knight/" + std::to_string(face) + ".png");
    const std::int64_t colour = shownColour(*hero);
    slot.frame->loadTexture(LineupParts::heroFrame(colour));
    slot.name->setVisible(true);
    slot.name->setString(hero->row->name);
    slot.name->setColor(LineupParts::qualityColour(colour));
    slot.level->setString(std::to_string(hero->data.level) + "级");
    slot.level->setColor(kWhite);
    slot.lock->setVisible(false);
    slot.unlock->setVisible(false);
    slot.add->setVisible(false);
}

// Fills the overview portrait of a battle position from 1 to 6. An empty position hides its whole
// panel, so the texts left inside need no clearing.
void KnightUI::drawPortrait(int position) {
    Portrait& portrait = partnerPage_->portraits[static_cast<std::size_t>(position - 1)];
    const bag::HeroPtr hero = getOnePartner(position);
    portrait.root->setVisible(hero != nullptr);
    if (!hero) {
        return;
    }
    // When the lookup yields no picture, the file name is built from the model ID instead: model
    // 12 would give "icon/knight/model_12.png".
    const std::string picture = GlobalFun::getKnightPictureByModelID(modelFor(*hero));
    portrait.model->loadTexture(
        picture.empty() ? "icon/knight/model_" + std::to_string(modelFor(*hero)) + ".png" : picture);
    portrait.name->setString(heroNameFor(position, *hero));
    portrait.name->setColor(LineupParts::qualityColour(shownColour(*hero)));
    const auto links = fate_.positions.find(position);
    // A position without an entry in `fate_` counts as 0 active links.
    const std::size_t active = links == fate_.positions.end() ? 0 : links->second.activeYFList.size();
    portrait.count->setString(std::to_string(active));
    portrait.count->setColor(kCountGreen);
    portrait.caption->setColor(kWhite);
}

// Builds the list anew on each call: for every battle position with a hero a name bar, followed by
// one row per fate link, active or not. Clearing first keeps a second call from doubling the rows.
void KnightUI::fillFateList() {
    engine::ui::ListView* list = partnerPage_->list;
    list->removeAllItems();
    const std::string font(GAME_FONT);
    for (int position = 1; position <= FormationTable::kBattlePositions; ++position) {
        const bag::HeroPtr hero = getOnePartner(position);
        if (!hero) {
            continue;
        }
        engine::Node::Ptr bar = partnerPage_->nameBar->clone();
        // The binder works on the clone, so the name is written there and the template stays
        // unchanged for the next hero.
        WidgetBinder parts = binderFor(*bar, std::string(kPartnerLayout) + " name bar");
        auto* name = parts.need<engine::ui::Text>("//Text_name");
        name->setString(heroNameFor(position, *hero));
        name->setColor(LineupParts::qualityColour(shownColour(*hero)));
        list->pushBackCustomItem(bar);
        const auto links = fate_.positions.find(position);
        // The name bar is already in the list at this point, so a hero without links still
        // appears, just with no rows under it.
        if (links == fate_.positions.end()) {
            continue;
        }
        for (const FateLinkEntry& link : links->second.all) {
            const engine::Color3B colour = link.active ? kLinkActive : kLinkIdle;
            auto title = engine::ui::Text::create(link.name, font, kLinkFontSize);
            auto desc = engine::ui::Text::create(link.desc, font, kLinkFontSize);
            // The fixed width makes the description wrap, and the height of 0 lets it grow with
            // its lines. This has to precede the measuring below, or the height would be that of
            // an unwrapped line.
            desc->setTextAreaSize({kLinkDescWidth, 0});
            title->setColor(colour);
            desc->setColor(colour);
            // The taller text sets the row's height: a description of 72 beside a name of 24 gives
            // 72, so wrapped lines do not run into the next row.
            const float height = std::max(desc->getContentSize().height, title->getContentSize().height);
            auto row = engine::ui::Layout::create();
            row->setContentSize({kLinkRowWidth, height});
            // With the anchor at the top left and y at the row's full height, name and description
            // hang from the same top edge, however many lines either has.
            title->setAnchorPoint({0, 1});
            title->setPosition({0, height});
            desc->setAnchorPoint({0, 1});
            // The description starts behind the name's measured width: a name 60 wide puts it at x
            // 70, and its 200 then end at 270, inside the row's 337.
            desc->setPosition({title->getContentSize().width + kLinkGap, height});
            row->addChild(title);
            row->addChild(desc);
            list->pushBackCustomItem(row);
        }
    }
    list->refreshView();
}

// The page has two sides, the portraits and the link list, each with its own title. All four
// widgets are set on every call, so exactly one side shows; "Button_effect" and "Button_back"
// switch between them.
void KnightUI::showPartnerOverview(bool overview) {
    partnerPage_->title1->setVisible(overview);
    partnerPage_->overview->setVisible(overview);
    partnerPage_->title2->setVisible(!overview);
    partnerPage_->effects->setVisible(!overview);
}

// The check for the page allows a call at any time, even before the reinforcement page has been
// made; `createYuanJunLayer` calls this itself once the button exists.
void KnightUI::refreshDomainButton() {
    if (partnerPage_) {
        partnerPage_->domain->setVisible(GlobalFun::funcIsOpen(kDomainFunction));
    }
}

// ---- hidden-weapon page ----

bool KnightUI::boxWeaponInBattle() const {
    return BoxEquipStore::isSlotFilled(BoxEquipStore::kBattleSlot);
}

// The first call builds the page; later calls take the same page out and put it back, so its place
// is right even if the reinforcement head has been enabled meanwhile.
void KnightUI::addBoxWeaponPage() {
    if (!boxPage_) {
        WidgetBinder binder = bindLayout(kBoxLayout);
        engine::Node::Ptr root = binder.need<engine::Node>("//Panel_boxShow")->sharedPtr();
        removeCCNode(root);
        root->setName(kBoxTag);
        boxPage_ = BoxPage{
            .root = root,
            .display = binder.ref<engine::Node>("//Panel_display"),
            .boxAnimation = binder.ref<engine::Node>("//Panel_boxAni"),
        };
    } else {
        // Without this the page would be put into the page view while still sitting there at its
        // old place.
        w_->pages->removePage(boxPage_->root.get());
    }
    if (partnerHeadEnabled_) {
        // Page indexes count from 0, so the index `kBattlePositions` is the place right behind the
        // battle pages and in front of the reinforcement page.
        w_->pages->insertPage(boxPage_->root, static_cast<std::size_t>(FormationTable::kBattlePositions));
    } else {
        w_->pages->addPage(boxPage_->root);
    }
    updateBoxWeaponUI();
}

// Draws the strip's head, the info panel and the page together for one of two states, weapon in
// battle or empty slot. Both branches set the same texts, textures and visibility, because the
// widgets outlive the weapon. The head must already be in `heads_`, since `at` throws for a
// missing key.
void KnightUI::updateBoxWeaponUI() {
    if (!boxPage_) {
        return;
    }
    const std::optional<pkt::AQItem> weapon = BoxEquipStore::weaponAt(BoxEquipStore::kBattleSlot);
    // The slot must be filled and its item found. `weapon` is dereferenced only where `on` holds.
    const bool on = boxWeaponInBattle() && weapon.has_value();
    Head& head = heads_.at(LineupPick::kHiddenWeaponHead);
    head.icon->setVisible(on);
    head.add->setVisible(!on);
    w_->boxChange->setVisible(on);
    w_->boxTop->setVisible(on);
    for (engine::Node* skill : w_->boxSkills) {
        skill->setVisible(on);
    }
    if (on) {
        const auto* row = gamedata::loader().row<gamedata::AnqiBaseRow>(weapon->defineid);
        head.icon->loadTexture(BoxEquip_Service::getBoxIconFullPathByDefineid(weapon->defineid));
        // Set after the texture is loaded, so that the icon ends at 80 by 80 whatever the size of
        // its picture.
        head.icon->setContentSize({kBoxHeadIconSize, kBoxHeadIconSize});
        // Star i, counted from 0, is lit while i is below the stage: stage 3 lights the first
        // three and leaves the last two off.
        for (std::size_t i = 0; i < w_->boxStars.size(); ++i) {
            w_->boxStars[i]->loadTexture(static_cast<int>(i) < weapon->stage ? "zhengrong/star_on.png"
                                                                             : "zhengrong/star_off.png");
        }
        // The page is kept across redraws while this method runs on every change, so `touchBound`
        // makes sure that the handler is registered once.
        if (auto* page = dynamic_cast<engine::ui::Widget*>(boxPage_->root.get());
            page && !boxPage_->touchBound) {
            boxPage_->touchBound = true;
            page->setTouchEnabled(true);
            UIExtends::onTouch(
                page,
                [this](const UIExtends::TouchEvent& event) {
                    // A drag moves the page but not the panel beside it, so the info and the
                    // shadow are hidden while the finger moves.
                    if (event.name == "moved") {
                        w_->boxInfo->setVisible(false);
                        w_->shadow->setVisible(false);
                        dragging_ = true;
                        return;
                    }
                    if (event.name != "ended") {
                        return;
                    }
                    // Asked again on release, because the handler outlives the weapon it was bound
                    // for: with the slot empty by then, the picker opens instead of the info
                    // window.
                    if (BoxEquipStore::isSlotFilled(BoxEquipStore::kBattleSlot)) {
                        showUI(eUI::UI_KnightInfo,
                               KnightInfoUI::Args{.guid = BoxEquipStore::uuidAt(BoxEquipStore::kBattleSlot),
                                                  .isShowDown = true,
                                                  .isBoxEquipEnter = true,
                                                  .pagePos = selected_});
                    } else {
                        showUI(eUI::BoxEquip_EquipSelectUI, LineupOpen::Position{BoxEquipStore::kBattleSlot});
                    }
                    dragging_ = false;
                },
                true);
        }
        // The values shown are the computed result for the battle slot, not the item's raw data.
        // An attribute missing from the result shows as 0.
        const gamedata::AttrMap& result = FormationRuntimeMgr::get().heroResult(BoxEquipStore::kBattleSlot);
        const auto value = [&result](const char* key) {
            const auto found = result.find(key);
            return found == result.end() ? 0.0 : found->second;
        };
        // The computed level wins when the result has one; otherwise the item's own level is used.
        // Either is then converted to the level the player sees.
        const double level = result.contains("level") ? value("level") : static_cast<double>(weapon->level);
        w_->boxLevel->setString(
            std::to_string(BoxEquip_Service::boxEquipLevelToShowLevel(static_cast<std::int64_t>(level))));
        for (auto& [key, label] : w_->boxValues) {
            label->setString(AttrTips::formatNumber(value(key.c_str())));
        }
        const std::int64_t quality = BoxEquip_Service::getBoxEquipQualityByDefineid(weapon->defineid);
        w_->boxName->setString(row != nullptr ? row->name : "");
        w_->boxName->setColor(LineupParts::qualityColour(quality));
        head.background->loadTexture(LineupParts::qualityBackground(quality));
        head.touch->loadTexture("common/" +
                                std::string(GlobaVar::COLOR_FRAM[LineupParts::colourIndex(quality)]));
        const std::vector<std::int64_t> skills =
            row != nullptr ? row->skilllist : std::vector<std::int64_t>{};
        // The first field takes skill 0, the second the skill at stage + 1: stage 0 picks index 1,
        // stage 3 picks index 4. An index past the end of the list hides the field instead of
        // reading beyond it.
        const std::array<std::size_t, 2> picks{0, static_cast<std::size_t>(weapon->stage) + 1};
        for (std::size_t i = 0; i < picks.size(); ++i) {
            WidgetBinder parts = binderFor(*w_->boxSkills[i], std::string(kLayout) + " skill");
            auto* sign = parts.need<engine::ui::ImageView>("//Image_skill_sign");
            auto* name = parts.need<engine::ui::Text>("//Text_skill_name");
            const auto* skill = picks[i] < skills.size()
                                    ? gamedata::loader().row<battleactor::SkillRow>(skills[picks[i]])
                                    : nullptr;
            sign->setVisible(skill != nullptr);
            name->setVisible(skill != nullptr);
            if (skill == nullptr) {
                continue;
            }
            sign->loadTexture(skill->SkillType == SkillType::DaZhao ? "text/txt/icon_skill_ji.png"
                                                                    : "text/txt/icon_skill_pu.png");
            name->setString(skill->skillname.empty() ? "没配置技能名字" : skill->skillname);
        }
        // The old figure leaves the scene before its armature data is released, so that nothing on
        // display still uses the data. `figureFile` remembers which file to release at the next
        // redraw.
        boxPage_->display->removeAllChildren();
        if (!boxPage_->figureFile.empty()) {
            GlobalFun::removeArmatureData(boxPage_->figureFile);
            boxPage_->figureFile.clear();
        }
        if (engine::Armature::Ptr figure =
                BoxEquip_Service::createBoxEquipArmatureByDefineid(weapon->defineid)) {
            figure->setScale(kBoxFigureScale);
            boxPage_->display->addChild(figure, 1);
            boxPage_->figureFile = GlobalFun::effectFilePath(row->armature_name);
        }
        boxPage_->display->setVisible(true);
        boxPage_->boxAnimation->setVisible(false);
    } else {
        GlobalFun::BlinkAni(head.add);
        head.background->loadTexture(LineupParts::qualityBackground(1));
        head.touch->loadTexture("common/" + std::string(GlobaVar::COLOR_FRAM[0]));
        w_->boxLevel->setString("");
        w_->boxName->setString("");
        for (auto& [key, label] : w_->boxValues) {
            label->setString("");
        }
        boxPage_->display->removeAllChildren();
        boxPage_->boxAnimation->setVisible(true);
    }
    // Stands behind both branches because the dot depends on what could go into the slot, not on
    // whether it is filled.
    head.dot->setVisible(LineupPick::hiddenWeaponCanGoInto(BoxEquipStore::kBattleSlot));
}

// With a weapon in battle the head scrolls to its page, unless that page is already showing. With
// an empty slot it opens the picker and reports the touch to the guide; the scrolling path makes
// no such report.
void KnightUI::onBoxHead() {
    if (boxWeaponInBattle()) {
        if (!onBoxPage()) {
            scrollToPage(boxPageIndex());
        }
        return;
    }
    showUI(eUI::BoxEquip_EquipSelectUI, LineupOpen::Position{BoxEquipStore::kBattleSlot});
    guide::touchEnd(eUI::UI_Knight);
}

// Handles a change in the battle slot and one in the slot of a battle position differently; slots
// outside both are ignored. While the `UI_BuZhen` window is open there is neither a scroll nor a
// popup, only the redraw.
void KnightUI::onBoxBattleOn(const evt::on_box_battle_on& change) {
    GameScene* scene = getScene();
    const bool orderOpen = scene != nullptr && scene->getUI(eUI::UI_BuZhen) != nullptr;
    if (change.slot == BoxEquipStore::kBattleSlot) {
        // From another page this only scrolls and returns, before the redraw and the popup below.
        // Those run when the page is already showing or the other window is open.
        if (!onBoxPage() && !orderOpen) {
            scrollToPage(boxPageIndex());
            return;
        }
        updateBoxWeaponUI();
        if (boxWeaponInBattle()) {
            // The temp item is overwritten with an empty value before the popup opens. This
            // happens even when the popup is held back.
            ItemTempMgr::get().setTempData(std::monostate{});
            if (!orderOpen) {
                showUI(eUI::UI_AttrTips, AttrTips::Args{.window = eUI::UI_Knight,
                                                        .slotOrType = BoxEquipStore::kBattleSlot,
                                                        .boxWeapon = true});
            }
        }
        return;
    }
    if (change.slot >= 1 && change.slot <= FormationTable::kBattlePositions) {
        FormationRuntimeMgr::get().getruntime();
        changeShowOne(selected_, false);
        if (!orderOpen) {
            showUI(eUI::UI_AttrTips, AttrTips::Args{.window = eUI::UI_Knight, .slotOrType = selected_});
        }
    }
}

// Nodes are stopped and put back at rest before they slide in. Without that, a replay in the
// middle of a slide would start from wherever the node happened to be and could end out of place.
void KnightUI::playBoxFlyIn() {
    for (engine::Node* node : w_->boxFlyIns) {
        node->stopAllActions();
        node->setPosition(restOf(node));
    }
    w_->boxChange->stopAllActions();
    w_->boxChange->setPosition(restOf(w_->boxChange));
    // Entries 0 and 2 come from the left, 1 and 3 from the right, all at once within 0.3 seconds.
    // The change button starts 0.25 seconds later and so arrives last, at about 0.55.
    GlobalFun::leftEaseEnterAction(w_->boxFlyIns[0], 0, kMoveSeconds);
    GlobalFun::leftEaseEnterAction(w_->boxFlyIns[2], 0, kMoveSeconds);
    GlobalFun::rightEaseEnterAction(w_->boxFlyIns[1], 0, kMoveSeconds);
    GlobalFun::rightEaseEnterAction(w_->boxFlyIns[3], 0, kMoveSeconds);
    GlobalFun::rightEaseEnterAction(w_->boxChange, kBoxChangeDelay, kMoveSeconds);
}

// ---- food buffs ----

void KnightUI::refreshBuffIcon() {
    // Shows up to three buffs, one per icon, and hides the whole area when there are none. With
    // two buffs the third icon is hidden; a fourth buff would have no icon.
    const std::vector<std::int64_t> buffs = nightMarket::getBuffID();
    if (buffs.empty()) {
        w_->foodBuff->setVisible(false);
        return;
    }
    for (std::size_t i = 0; i < kFoodIcons; ++i) {
        engine::ui::ImageView* icon = w_->foodIcons[i];
        if (i >= buffs.size()) {
            icon->setVisible(false);
            continue;
        }
        const auto* row = gamedata::loader().row<gamedata::NightFairBuffRow>(buffs[i]);
        w_->foodBuff->setVisible(true);
        icon->setVisible(true);
        icon->loadTexture("nightFair/" + (row != nullptr ? row->Icon : std::string()) + ".png");
        icon->setTouchEnabled(true);
        // Counted from 1, as `fillFoodDetail` and the "Text_time1" to "Text_time3" labels expect.
        // The handler keeps this number, not the buff's ID, so the details come from the list as
        // it stands at the touch.
        const int index = static_cast<int>(i) + 1;
        UIExtends::onTouch(
            icon,
            [this, icon, index](const UIExtends::TouchEvent& event) {
                engine::Node* detail = w_->foodDetail;
                if (event.name == "began") {
                    // Icon and popup have different parents, so the position goes through world
                    // space into the popup's parent. The popup then sits half an icon's height
                    // above it: an icon 60 high at y 100 puts it at 130.
                    const engine::Vec2 at = icon->getParent()->convertToWorldSpace(icon->getPosition());
                    const engine::Vec2 local = detail->getParent()->convertToNodeSpace(at);
                    detail->setPosition({local.x, local.y + icon->getContentSize().height / 2});
                    // A quick second touch can come while the popup is still shrinking; stopping
                    // that action first keeps two scalings from working against each other. The
                    // same holds for the release below.
                    detail->stopAllActions();
                    detail->runAction(engine::ScaleTo::create(kFoodDetailSeconds, kFoodDetailScale));
                    fillFoodDetail(index);
                } else if (event.name == "ended" || event.name == "cancelled") {
                    // A cancelled touch shrinks the popup too; otherwise it would stay open when
                    // the touch ends without a normal release.
                    detail->stopAllActions();
                    detail->runAction(engine::ScaleTo::create(kFoodDetailSeconds, 0));
                }
            },
            true);
    }
}

void KnightUI::fillFoodDetail(int index) {
    const std::vector<std::int64_t> buffs = nightMarket::getBuffID();
    // The list is read afresh and may have become shorter since the icon was drawn, so the index
    // is checked again. Index 2 reads `buffs[1]`.
    if (index < 1 || static_cast<std::size_t>(index) > buffs.size()) {
        return;
    }
    const auto* row =
        gamedata::loader().row<gamedata::NightFairBuffRow>(buffs[static_cast<std::size_t>(index - 1)]);
    // A buff without a table row is logged and the popup keeps its earlier texts.
    if (row == nullptr) {
        engine::log::error("food buff {} has no nightfairbuff row",
                           buffs[static_cast<std::size_t>(index - 1)]);
        return;
    }
    WidgetBinder parts = binderFor(*w_->foodDetail, std::string(kLayout) + " food detail");
    parts.need<engine::ui::ImageView>("//Image_bg")->loadTexture(foodBackground(row->Color));
    parts.need<engine::ui::Text>("//Text_name")->setString(row->Name);
    // The suffix picks the pair of labels: "" for the single line, "1" and "2" for the two-line
    // form. A null entry hides its pair, so every call settles both text and visibility.
    const auto line = [&parts](const std::string& suffix, const gamedata::BuffLine* entry) {
        auto* title = parts.need<engine::ui::Text>("//Text_title" + suffix);
        auto* value = parts.need<engine::ui::Text>("//Text_value" + suffix);
        title->setVisible(entry != nullptr);
        value->setVisible(entry != nullptr);
        if (entry != nullptr) {
            title->setString(entry->title + ":");
            value->setString("+" + entry->value);
        }
    };
    const std::vector<gamedata::BuffLine>& lines = row->attrText;
    // Two or more lines use the two-line form, and entries after the second are not shown. One
    // line uses the single form; with none, all three pairs are hidden.
    if (lines.size() > 1) {
        line("", nullptr);
        line("1", &lines[0]);
        line("2", &lines[1]);
    } else {
        line("", lines.empty() ? nullptr : &lines[0]);
        line("1", nullptr);
        line("2", nullptr);
    }
    // Each icon has its own time label at the popup, and only the one for the touched icon is
    // shown.
    for (std::size_t i = 1; i <= kFoodIcons; ++i) {
        parts.need<engine::Node>("//Text_time" + std::to_string(i))->setVisible(static_cast<int>(i) == index);
    }
}

// Writes the remaining time into the label of that index without changing which label is visible,
// so the countdown of one buff never shows under another. The range check is needed because only
// the labels 1 to 3 are used.
void KnightUI::foodBuffCountDown(int index) {
    if (index < 1 || static_cast<std::size_t>(index) > kFoodIcons) {
        return;
    }
    WidgetBinder parts = binderFor(*w_->foodDetail, std::string(kLayout) + " food detail");
    parts.need<engine::ui::Text>("//Text_time" + std::to_string(index))
        ->setString(GlobalFun::changeCDStr_new(nightMarket::getCDTime(index)));
}
