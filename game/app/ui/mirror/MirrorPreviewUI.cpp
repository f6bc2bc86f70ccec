/*
 * Compares one hero's development on two definitions: side 0 is the source hero's own row, side 1
 * the chosen target's, and both are worked out from the source's record. build relies on init
 * having resolved the two; it binds the layout, draws the headers once and opens the first tab.
 * From then on a tab click runs showTab, which asks viewFor for finished strings and writes them
 * into the bound widgets. The awakening tab swaps panels and fills its item slots through
 * drawAwakeningItems instead.
 */
#include "app/ui/mirror/MirrorPreviewUI.h"

#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/HeroAttr.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroGrowthTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/mirror/MirrorCells.h"
#include "app/ui/mirror/MirrorManager.h"
#include "app/ui/mirror/MirrorRules.h"

#include "engine/base/WholeNumber.h"
#include "engine/ui/ImageView.h"

#include <cmath>

HG_REGISTER_WINDOW(MirrorPreviewUI);

namespace {

// The order fixes which attribute line shows which value; the trained amounts in tab 3 are listed
// in this same order and must move with it.
constexpr std::array<const char*, 4> kPreviewKeys = {"atk", "maxhp", "def", "mdef"};

double previewAttr(const gamedata::AttrMap& attrs, const char* key) {
    const auto found = attrs.find(key);
    return found == attrs.end() ? 0.0 : found->second;
}

const battleactor::SkillRow* previewSkill(std::int64_t id) {
    return id == 0 ? nullptr : gamedata::loader().row<battleactor::SkillRow>(id);
}

}  // namespace

void MirrorPreviewUI::init(const UIArgs& args) {
    GameUI::init(args);
    // A null source leaves headers and tabs undrawn, while a null target only leaves side 1
    // without header, figures and items.
    source_ = InventoryData::get().GetHeroDataWithUUID(MirrorManager::getKnightId());
    target_ = gamedata::loader().row<gamedata::PartnerBaseRow>(MirrorManager::getDefineId());
}

const gamedata::PartnerBaseRow* MirrorPreviewUI::sideRow(int side) const {
    if (side == 0) {
        return source_ ? source_->row : nullptr;
    }
    return target_;
}

void MirrorPreviewUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick<engine::ui::Widget>("//Button_close", [this] { close(); });
    binder.onClick<engine::ui::Widget>("//Button_close2", [this] { close(); });
    // Tabs count from 1 in the layout and in showTab, from 0 in the arrays. The click handler
    // holds the number by value because it outlives this lambda's call.
    const auto tab = [&](std::size_t i) -> engine::ui::Widget& {
        const int number = static_cast<int>(i) + 1;
        return binder.onClickRef<engine::ui::Widget>("//Button_tab_" + std::to_string(number),
                                                     [this, number] { showTab(number); });
    };
    // Bound ahead of the rest because each title below is looked up inside its own tab, not in the
    // whole layout.
    const auto tabs = refsOf<engine::ui::Widget, kTabs>(tab);
    const std::array<const char*, 2> names = {"//Panel_left", "//Panel_right"};
    widgets_ = Widgets{
        .tabs = tabs,
        .tabTitles = refsOf<engine::ui::Text, kTabs>([&](std::size_t i) -> engine::ui::Text& {
            return binderFor(tabs[i], "tab " + std::to_string(i + 1)).ref<engine::ui::Text>("//Text_title");
        }),
        .sides = partsOf<Side, 2>([&](std::size_t s) {
            const std::string panel = names[s];
            const std::string prop = panel + "/Panel_prop";
            const std::string awaken = panel + "/Panel_awaken";
            const auto skill = [&](std::size_t k) { return prop + "/Panel_skill_" + std::to_string(k + 1); };
            return Side{
                .caption = binder.ref<engine::ui::Text>(prop + "/Text_caption"),
                .value = binder.ref<engine::ui::Text>(prop + "/Text_value"),
                .attrs = refsOf<engine::ui::Text, 4>([&](std::size_t a) -> engine::ui::Text& {
                    return binder.ref<engine::ui::Text>(prop + "/Text_attr_" + std::to_string(a + 1));
                }),
                .skillLines = refsOf<engine::Node, 2>(
                    [&](std::size_t k) -> engine::Node& { return binder.ref<engine::Node>(skill(k)); }),
                .skillNames = refsOf<engine::ui::Text, 2>([&](std::size_t k) -> engine::ui::Text& {
                    return binder.ref<engine::ui::Text>(skill(k) + "/Text_name");
                }),
                .skillLevels = refsOf<engine::ui::Text, 2>([&](std::size_t k) -> engine::ui::Text& {
                    return binder.ref<engine::ui::Text>(skill(k) + "/Text_level");
                }),
                .prop = binder.ref<engine::Node>(prop),
                .awaken = binder.ref<engine::Node>(awaken),
                .awakenText = binder.ref<engine::ui::Text>(awaken + "/Text_awaken"),
                .stars = refsOf<engine::ui::ImageView, 7>([&](std::size_t k) -> engine::ui::ImageView& {
                    return binder.ref<engine::ui::ImageView>(awaken + "/Image_star" + std::to_string(k + 1));
                }),
                .items = partsOf<ItemSlot, 4>([&](std::size_t k) {
                    const std::string item = awaken + "/Panel_item_" + std::to_string(k + 1);
                    return ItemSlot{
                        .panel = binder.ref<engine::Node>(item),
                        .bg = binder.ref<engine::ui::ImageView>(item + "/Image_bg"),
                        .icon = binder.ref<engine::ui::ImageView>(item + "/Image_icon"),
                        .frame = binder.ref<engine::ui::ImageView>(item + "/Image_frame"),
                    };
                }),
            };
        }),
    };
    for (int s = 0; s < 2; ++s) {
        drawHeader(binder, std::string(names[static_cast<std::size_t>(s)]) + "/Panel_head", s);
    }
    // Has to stay last: showTab writes through widgets_, which is only filled above.
    showTab(1);
}

// Picture and name come from the side's own definition, while breakthrough, deification and gold
// state come from the source, so both headers carry the same colour.
void MirrorPreviewUI::drawHeader(WidgetBinder& binder, const std::string& panel, int side) {
    const gamedata::PartnerBaseRow* row = sideRow(side);
    if (!source_ || row == nullptr) {
        return;
    }
    const bag::HeroData& d = source_->data;
    const std::int64_t face = d.jinjiang == 1
                                  ? row->goldfaceID
                                  : GlobalFun::getTuPoFaceModel(row->defineid, d.tplevel, d.fslevel).face;
    const std::int64_t colour =
        GlobalFun::getFsLevel(bag::colorOf(*source_), d.fslevel).color + (d.jinjiang == 1 ? 1 : 0);
    mirrorcells::drawHead(binder.need<engine::ui::ImageView>(panel + "/Image_head_bg"),
                          binder.need<engine::ui::ImageView>(panel + "/Image_head"),
                          binder.need<engine::ui::ImageView>(panel + "/Image_head_frame"), face, colour);
    auto* name = binder.need<engine::ui::Text>(panel + "/Text_name");
    name->setString(row->name);
    name->setTextColor(mirrorcells::qualityColour(colour));
}

MirrorPreviewUI::SideView MirrorPreviewUI::viewFor(int tab, int side) const {
    SideView view;
    const gamedata::PartnerBaseRow* row = sideRow(side);
    if (!source_ || row == nullptr) {
        return view;
    }
    const bag::HeroData& d = source_->data;
    // The only input that differs between the sides is the definition id, so a difference in the
    // figures is the effect of the conversion alone.
    const gamedata::AttrMap attrs = itemloader::GetPartnerAttr(row->defineid, d.level, d.tplevel, d.fslevel);
    // The cast drops the fraction, so 1234.9 reads 1234, and a missing attribute reads 0.
    const auto plain = [&attrs, &view] {
        for (std::size_t a = 0; a < 4; ++a) {
            view.attrs[a] = std::to_string(static_cast<std::int64_t>(previewAttr(attrs, kPreviewKeys[a])));
        }
    };
    switch (tab) {
        case 1:
            view.caption = "等级:";
            view.value = std::to_string(d.level);
            plain();
            break;
        case 2:
            view.caption = "神环:";
            view.value = std::to_string(d.tplevel);
            plain();
            break;
        case 3: {
            const bag::PartnerPeiyangRow* band = itemloader::GetPartnerPeiyangConf(d.level);
            // Raised to at least 1 so that the index below cannot wrap round. A colour past the
            // end of the list, or no band for the level, gives factor 0 and caps of 0.
            const auto colour = static_cast<std::size_t>(std::max<std::int64_t>(bag::colorOf(*source_), 1));
            const double factor =
                band != nullptr && colour <= band->pyfactor.size() ? band->pyfactor[colour - 1] : 0;
            const gamedata::AttrMap base = itemloader::GetPartnerAttr(row->defineid, 1, 0, 0);
            const std::array<double, 4> held = {static_cast<double>(d.addatk), static_cast<double>(d.addhp),
                                                static_cast<double>(d.addphydef),
                                                static_cast<double>(d.addmagicdef)};
            for (std::size_t a = 0; a < 4; ++a) {
                // The cap is rounded down and the held amount cut to it, since the target's cap
                // may be lower than the source's. With factor 0.5 and a base of 333 the cap is
                // 166: 200 held reads 166/166, 100 held reads 100/166.
                const auto cap = engine::floorWhole(factor * previewAttr(base, kPreviewKeys[a]));
                const auto shown = std::min<std::int64_t>(static_cast<std::int64_t>(held[a]), cap);
                view.attrs[a] = std::to_string(shown) + "/" + std::to_string(cap);
            }
            break;
        }
        case 4: {
            view.caption = "神赐:";
            // A record without a destiny level stands at the first.
            const std::int64_t destiny = std::max<std::int64_t>(d.tmlevel, 1);
            view.value = std::to_string(destiny);
            // Each level past the first adds 6 points: level 1 reads +0%, level 5 reads (5 - 1) *
            // 6 = +24%.
            const std::string bonus = "+" + std::to_string((destiny - 1) * 6) + "%";
            view.attrs.fill(bonus);
            // Slots by kind from the source's definition; the target takes its own k-th listed skill.
            std::array<std::int64_t, 4> slots{};
            const gamedata::PartnerBaseRow& own = *source_->row;
            // The kind less one is the slot index, so the kinds in this range must number 1 to 4.
            // Ids of 0, unknown skills and other kinds are passed over, and a later skill of the
            // same kind replaces an earlier one.
            for (const std::int64_t id : own.skill) {
                if (const battleactor::SkillRow* skill = previewSkill(id)) {
                    if (skill->SkillType >= SkillType::PuGong && skill->SkillType <= SkillType::ChaoHeJi) {
                        slots[static_cast<std::size_t>(skill->SkillType - 1)] = id;
                    }
                }
            }
            if (side == 1) {
                for (std::size_t k = 0; k < slots.size(); ++k) {
                    if (slots[k] != 0 && k < row->skill.size()) {
                        slots[k] = row->skill[k];
                    }
                }
            }
            const bool allFilled =
                std::all_of(slots.begin(), slots.end(), [](std::int64_t id) { return id != 0; });
            // Slot index 0 is never listed. The fourth slot takes the second line only when all
            // four are filled and breakthrough is exactly 10; at 9 the third slot is shown.
            const std::array<std::int64_t, 2> lines = {slots[1],
                                                       allFilled && d.tplevel == 10 ? slots[3] : slots[2]};
            for (std::size_t k = 0; k < 2; ++k) {
                if (const battleactor::SkillRow* skill = previewSkill(lines[k])) {
                    view.skills[k] = skill->skillname;
                }
            }
            break;
        }
        case 5: {
            view.awakening = mirrorcells::awakeningText(d.jxlevel);
            break;
        }
        case 6: {
            // The level is split by the source's colour, so both sides read the same text and only
            // the attributes differ.
            const GlobalFun::FsLevel fs = GlobalFun::getFsLevel(bag::colorOf(*source_), d.fslevel);
            view.caption = "封神:";
            view.value = std::string(GlobaVar::kGlobvarColorShowText[mirrorcells::colourIndex(fs.color)]) +
                         std::to_string(fs.stage) + "阶" + std::to_string(fs.step) + "级";
            plain();
            break;
        }
        default:
            break;
    }
    return view;
}

// A number outside 1 to 6, or a missing source, changes nothing. The source check also covers the
// uses of source_ further down and in drawAwakeningItems.
void MirrorPreviewUI::showTab(int tab) {
    if (tab < 1 || tab > kTabs || !source_) {
        return;
    }
    shownTab_ = tab;
    mirrorcells::lightTab(widgets_->tabs, widgets_->tabTitles, tab);
    for (int s = 0; s < 2; ++s) {
        Side& side = widgets_->sides[static_cast<std::size_t>(s)];
        const SideView view = viewFor(tab, s);
        // The two panels exclude each other, so the widgets of the hidden one may keep old text;
        // they are rewritten when their tab is next shown.
        side.awaken->setVisible(tab == 5);
        side.prop->setVisible(tab != 5);
        if (tab == 5) {
            side.awakenText->setString(view.awakening);
            // One star per full ten awakening levels: level 34 gives 3 by whole division and
            // lights the first three of seven.
            for (std::size_t k = 0; k < side.stars.size(); ++k) {
                side.stars[k]->loadTexture(static_cast<std::int64_t>(k) < source_->data.jxlevel / 10
                                               ? "common/xingxing.png"
                                               : "common/xingxing1_hui.png");
            }
            drawAwakeningItems(side, s);
            continue;
        }
        side.caption->setVisible(tab != 3);
        side.value->setVisible(tab != 3);
        side.caption->setString(view.caption);
        side.value->setString(view.value);
        for (std::size_t a = 0; a < 4; ++a) {
            side.attrs[a]->setVisible(true);
            side.attrs[a]->setString(view.attrs[a]);
        }
        // Runs for the other property tabs as well, to hide skill lines left over from tab 4.
        for (std::size_t k = 0; k < 2; ++k) {
            const bool shown = tab == 4 && !view.skills[k].empty();
            side.skillLines[k]->setVisible(shown);
            side.skillNames[k]->setString(view.skills[k]);
            side.skillLevels[k]->setString(std::to_string(std::max<std::int64_t>(source_->data.tmlevel, 1)));
        }
    }
}

// Which items a step needs comes from the side's own awakening path; the step and the items
// already placed come from the source.
void MirrorPreviewUI::drawAwakeningItems(Side& side, int s) {
    const gamedata::PartnerBaseRow* row = sideRow(s);
    const bag::HeroData& d = source_->data;
    const auto* path =
        row != nullptr ? gamedata::loader().row<gamedata::PartnerJuexingRow>(row->juexingid) : nullptr;
    for (std::size_t k = 0; k < side.items.size(); ++k) {
        ItemSlot& slot = side.items[k];
        // Hidden first, so that each early exit below leaves an empty slot rather than an item
        // from an earlier draw.
        slot.panel->setVisible(false);
        if (path == nullptr || path->jxitems.empty()) {
            continue;
        }
        // The next step, or the last one reached when the path has no further step.
        const auto entries = static_cast<std::int64_t>(path->jxitems.size());
        // On a path of 70 entries, level 34 reads step 35 at index 34, and level 70 stays at step
        // 70, index 69. The clamp covers a level beyond the end of this side's path.
        const std::int64_t step = d.jxlevel >= entries ? d.jxlevel : d.jxlevel + 1;
        const std::vector<std::int64_t>& entry =
            path->jxitems[static_cast<std::size_t>(std::clamp<std::int64_t>(step, 1, entries) - 1)];
        // Items start at the fourth value of an entry, so an entry of 5 values fills two slots and
        // leaves two hidden.
        if (entry.size() <= 3 + k) {
            continue;
        }
        const std::int64_t item = entry[3 + k];
        const GlobalFun::ShowInfo shown =
            GlobalFun::getCommodityShowInfoWithShowType(item, ItemShowType::jxcom);
        slot.panel->setVisible(true);
        slot.bg->loadTexture("zhengrong/dikuang.png");
        slot.icon->loadTexture(shown.icon);
        slot.frame->loadTexture(GlobalFun::getQuilityBorder(shown.color));
        // A slot missing from the source's record counts as empty and is drawn grey, on the target
        // side as well.
        const bool filled = k < d.jxitems.size() && d.jxitems[k] > 0;
        for (engine::ui::ImageView* image : {slot.bg, slot.icon, slot.frame}) {
            GlobalFun::SetImageViewGray(image, nullptr, !filled);
        }
    }
}
