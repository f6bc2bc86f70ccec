/*
 * Offers the items that fit one slot of a battle position and sends the player's choice to the
 * server. The opening arguments are stored first, then the shared list is bound and filled; the
 * list gets the same fill routine as a callback, so a refill computes the candidates anew. A
 * candidate carries the rule results (colour, refine, fate link, wearer), while icon, name, stars,
 * jewel and attributes are looked up in the inventory by uuid as its cell is drawn. Choosing sends
 * a request and closes the window; the lineup itself is not touched here.
 */
#include "app/ui/knight/KnightSelectEquipUI.h"
#include "app/ui/knight/EquipInfoUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/KnightMsg.h"
#include "app/ui/knight/KnightShared.h"
#include "app/ui/knight/LineupOpenRequests.h"
#include "app/ui/knight/LineupScreenParts.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>

HG_REGISTER_WINDOW(KnightSelectEquipUI);
HG_REGISTER_GUIDE_TARGET(KnightSelectEquipUI, eUI::UI_KnightSelectEquipment, "getObjectBtn",
                         [](KnightSelectEquipUI& picker, const GuideTargetArgs& args) {
                             return picker.getObjectBtn(static_cast<int>(args.integer(0, 1)));
                         });

namespace {

using knight::kStarColour;
using knight::kTintColour;

// Upper limit on attribute rows per cell. The widget names are built from it (Text_attr1,
// Text_attr2), so raising it needs matching widgets in the layout.
constexpr std::size_t kShownAttributes = 2;

// What a cell shows of the record behind a candidate.
struct ItemLook {
    std::string icon;
    std::string name;
    std::string pos;
    // The colour from the definition row, not clamped. It decides stars and jewel, while the
    // candidate's own colour, clamped, drives frame, background and text.
    std::int64_t definitionColour = 0;
    // Filled for equipment only; treasures and soul weapons keep 0.
    std::int64_t stars = 0;
    // Set from equipment records only, so the jewel panel stays hidden for the other slot kinds.
    std::optional<pkt::EquipJewelData> jewel;
    gamedata::AttrMap attributes;
};

// The slot kind decides which inventory query gets the uuid; a kind that is neither treasure nor
// soul weapon is looked up as equipment. A uuid without a record gives the defaults: empty texts,
// colour and stars 0, no jewel and no attributes.
ItemLook lookOf(int slot, const LineupPick::EquipCandidate& candidate) {
    ItemLook look;
    const InventoryData& inventory = InventoryData::get();
    if (IsFabao(slot)) {
        if (const bag::FabaoPtr record = inventory.GetTreasureDataWithUUID(candidate.uuid)) {
            look.icon = GlobalFun::getFaBaoIconName(candidate.defineid).icon;
            look.name = record->row->name;
            look.pos = record->row->pos;
            look.definitionColour = record->row->color;
            look.attributes = itemloader::GetItemValueAndFactor(candidate.defineid, record->data.level, 0, 0,
                                                                0, itemloader::ValueKind::treasure)
                                  .attributes;
        }
    } else if (IsSoulwp(slot)) {
        // Attributes are left empty on purpose of the kind: drawCell shows no attribute rows for
        // soul weapons.
        if (const bag::SoulWpPtr record = inventory.GetHunbingDataWithUUID(candidate.uuid)) {
            look.icon = GlobalFun::getHbIconName(candidate.defineid).icon;
            look.name = record->row->name;
            look.pos = record->row->pos;
            look.definitionColour = record->row->color;
        }
    } else if (const bag::EquipPtr record = inventory.GetEquipDataWithUUID(candidate.uuid)) {
        look.icon = GlobalFun::getEquipIconName(candidate.defineid).icon;
        look.name = record->row->name;
        look.pos = record->row->pos;
        look.definitionColour = record->row->color;
        // Calling front() on an empty container is undefined, so an item without extra data keeps
        // 0 stars.
        if (!record->data.exdata.empty()) {
            look.stars = record->data.exdata.front().upstarlevel;
        }
        look.jewel = record->data.jewel;
        look.attributes =
            itemloader::GetItemValueAndFactor(candidate.defineid, record->data.level, 0).attributes;
    }
    return look;
}

// The index in kKinds is also the index in GlobaVar::equip_type, so both must keep the same order:
// "head" is found at 2 and gives equip_type[2]. A position outside the four keys gives an empty
// label.
std::string slotName(const std::string& pos) {
    static const std::array<std::string_view, 4> kKinds{"weapon", "body", "head", "gridle"};
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        if (pos == kKinds[i]) {
            return std::string(GlobaVar::equip_type[i]);
        }
    }
    return {};
}

}  // namespace

void KnightSelectEquipUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void KnightSelectEquipUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Bound before the first fill, because fill asks the list whether used items are hidden and
    // hands it the cells.
    list_.bind(
        binder, [this] { close(); }, [this] { fill(); });
    fill();
}

void KnightSelectEquipUI::fill() {
    candidates_ = LineupPick::equipCandidates(args_.position, args_.slot, list_.hideUsed());
    list_.fill(candidates_, [this](engine::Node& cell, const LineupPick::EquipCandidate& candidate) {
        drawCell(cell, candidate);
    });
}

// Optional widgets get their visibility set in both directions, not only switched on, so drawing a
// cell again leaves nothing behind from an earlier candidate.
void KnightSelectEquipUI::drawCell(engine::Node& cell, const LineupPick::EquipCandidate& candidate) {
    WidgetBinder parts = binderFor(cell, std::string(kLayout) + " cell");
    const int slot = args_.slot;
    const ItemLook look = lookOf(slot, candidate);
    const std::int64_t colour = LineupParts::clampColour(candidate.colour);

    auto* frame = parts.need<engine::ui::ImageView>("//Image_frame");
    frame->loadTexture(GlobalFun::getQuilityBorder(colour));
    // Below the star colour the call is still made, with 0 stars, instead of being skipped.
    GlobalFun::setEqXingxing(frame, 0.3f, 0, 0, look.definitionColour >= kStarColour ? look.stars : 0);
    auto* icon = parts.need<engine::ui::ImageView>("//Image_icon");
    icon->loadTexture(look.icon);
    parts.need<engine::ui::ImageView>("//Image_bg")->loadTexture(LineupParts::qualityBackground(colour));
    parts.need<engine::ui::Text>("//Text_level")
        ->setString(gamedata::getConsStr(kTextLevel, {candidate.level}));

    auto* name = parts.need<engine::ui::Text>("//Text_name");
    auto* kind = parts.need<engine::ui::Text>("//Text_kind");
    name->setString(look.name);
    kind->setString(slotName(look.pos));
    // Ends a tint left running by an earlier draw; it would otherwise go on changing the colour
    // chosen below.
    name->stopAllActions();
    if (colour >= kTintColour) {
        GlobalFun::setLableTintAction(name);
    } else {
        name->setColor(LineupParts::qualityColour(colour));
    }
    kind->setColor(LineupParts::qualityColour(colour));

    auto* jewelPanel = parts.need<engine::Node>("//Panel_jewel");
    // The test that a jewel is present must come before its level is read, since the jewel is
    // optional. A jewel at upgrade level 0 does not show, nor does one while the function is
    // closed.
    const bool jewel = look.definitionColour >= kStarColour && look.jewel && look.jewel->upgradelevel > 0 &&
                       GlobalFun::funcIsOpen(kJewelFunction);
    jewelPanel->setVisible(jewel);
    if (jewel) {
        WidgetBinder jewelParts = binderFor(*jewelPanel, std::string(kLayout) + " jewel");
        // The file name takes the unclamped definition colour: 5 would name common/cuilian_5.png.
        // A picture is therefore needed for each colour from kStarColour up that the item table
        // uses.
        jewelParts.need<engine::ui::ImageView>("//Image_jewel_bg")
            ->loadTexture("common/cuilian_" + std::to_string(look.definitionColour) + ".png");
        auto* jewelLevel = jewelParts.need<engine::ui::Text>("//Text_jewel");
        jewelLevel->setString(std::to_string(look.jewel->upgradelevel));
        jewelLevel->enableOutline({0, 0, 0, 255});
    }

    // The map is ordered by attribute key, so the rows follow key order and not the size of the
    // values. With three attributes the first two keys show and the third is dropped; with one,
    // the second row is hidden.
    const std::map<std::string, std::string> shown = IsSoulwp(slot)
                                                         ? std::map<std::string, std::string>{}
                                                         : GlobalFun::getAttributeShowValue(look.attributes);
    auto entry = shown.begin();
    for (std::size_t i = 1; i <= kShownAttributes; ++i) {
        auto* row = parts.need<engine::ui::Text>("//Text_attr" + std::to_string(i));
        if (entry == shown.end()) {
            row->setVisible(false);
            continue;
        }
        row->setVisible(true);
        row->setString(GlobalFun::ProtyName(entry->first) + " " + entry->second);
        ++entry;
    }

    parts.need<engine::Node>("//Image_fate")->setVisible(candidate.fateLink != 0);
    auto* refine = parts.need<engine::ui::Text>("//Text_refine");
    refine->setVisible(candidate.refine > 0);
    if (candidate.refine > 0) {
        refine->setString(gamedata::getConsStr(kTextRefine, {candidate.refine}));
    }

    // Copied, because the click handlers run after this function has returned and the next fill
    // replaces the candidates.
    const std::string uuid = candidate.uuid;
    // The slot kind chooses the detail window; a kind that matches neither test opens nothing.
    UIExtends::onClicked(icon, [this, uuid, slot](engine::ui::Widget*) {
        if (IsFabao(slot)) {
            showUI(eUI::UI_TREASUREINFO, LineupOpen::ItemInfo{.uuid = uuid});
        } else if (IsEquipment(slot)) {
            showUI(eUI::UI_EquipmentInfo, EquipmentInfo::Args{.uuid = uuid});
        }
    });

    auto* wearer = parts.need<engine::ui::Text>("//Text_wearer");
    auto* worn = parts.need<engine::Node>("//Image_worn");
    auto* select = parts.need<engine::ui::Button>("//Button_select");
    // The wearer and the worn mark appear only while used items are listed. The same flag goes to
    // addSelect, which keeps the button's state in step with the mark.
    const bool wornShown = !list_.hideUsed() && candidate.wornBy != 0;
    wearer->setVisible(wornShown);
    worn->setVisible(wornShown);
    if (wornShown) {
        wearer->setString(getOnePartnerName(candidate.wornBy));
    }
    list_.addSelect(*select, wornShown, [this, uuid] { choose(uuid); });
}

// The window closes without waiting for the answer. The store changes later, when KnightMsg
// handles the slot-change reply, so nothing here may assume the item is already worn.
void KnightSelectEquipUI::choose(const std::string& uuid) {
    KnightMsg::SendC2S_FormationOperatePacket("up", static_cast<std::uint32_t>(args_.position),
                                              static_cast<std::uint32_t>(args_.slot), uuid);
    close();
    guide::touchEnd(eUI::UI_KnightSelectEquipment);
}

engine::ui::Button* KnightSelectEquipUI::getObjectBtn(int index) const {
    return list_.selectButton(index);
}
