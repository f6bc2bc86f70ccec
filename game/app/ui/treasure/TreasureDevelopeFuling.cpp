// The development window's tab 4: infusion of a red treasure through three stages of six levels, and
// tempering of a gold one through five nodes of five levels.

#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/treasure/TreasureDevelopeUI.h"
#include "app/ui/treasure/TreasureResultUI.h"
#include "app/ui/treasure/TreasureWindowIds.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace {

// The gem picture goes on lit gems other than each sixth one, and the next two pictures alternate
// on the infusion button according to the step within the stage.
constexpr const char* kFulingGemPicture = "fuling/baoshi.png";
constexpr const char* kFulingButtonPicture = "fuling/fuling.png";
constexpr const char* kFulingStagePicture = "fuling/shenghun.png";
constexpr const char* kTemperEffect = "effect_treasure_duancai";
// These two colour the held and needed counts of the infusion costs; tempering passes its own
// white and red to drawCost.
const engine::Color3B kFulingNormal{80, 62, 50};
const engine::Color3B kFulingShort{240, 0, 0};
const engine::Color3B kTemperTitle{253, 255, 114};
const engine::Color3B kTemperGain{162, 255, 87};

engine::Color3B fulingQualityColour(std::int64_t quality) {
    const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
    return {colour.r, colour.g, colour.b};
}

// The item kind of a cost's reward type: 3 a treasure, anything else a stackable commodity.
std::int64_t fulingKindOf(std::int64_t rewardType) {
    return rewardType == RewardType::fabao ? ItemShowType::fabao : ItemShowType::nomalcom;
}

// A missing key or a value that is not a number reads as 0 instead of throwing, and a fraction is
// cut off towards zero. A faulty cost entry therefore still yields a StepCost, with id 0 or a need
// of 0.
std::int64_t fulingNumber(const gamedata::Json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_number() ? static_cast<std::int64_t>(found->get<double>()) : 0;
}

// Reads one column of a config row into the cost list. The limit of two, which matches the two
// cost slots on screen, is tested on the list itself and so spans several calls: if the first
// column gives two entries, a second call adds none. The held amount is looked up here, so a
// StepCost is a snapshot and has to be built again after the bag changes.
void fulingAppend(std::vector<TreasureDevelopeUI::StepCost>& into, const gamedata::Json& row,
                  const char* column, const char* count, const char* id, const char* type) {
    const auto list = row.find(column);
    if (list == row.end() || !list->is_array()) {
        return;
    }
    for (const gamedata::Json& entry : *list) {
        if (!entry.is_object() || into.size() >= 2) {
            continue;
        }
        const std::int64_t defineid = fulingNumber(entry, id);
        const std::int64_t kind = fulingKindOf(fulingNumber(entry, type));
        // The initialiser is positional: define id, kind, needed, held. Swapping the last two
        // would turn each affordability test round without a compile error.
        into.push_back(
            {defineid, kind, fulingNumber(entry, count), InventoryData::get().GetItemCount(kind, defineid)});
    }
}

// A table that is not there counts as 0 rows, which makes fulingCap 0, so the tab is drawn as
// finished and infuse refuses to send.
std::int64_t fulingTableRows(const char* name) {
    const gamedata::ConfigTable* table = gamedata::loader().getTable(name);
    return table != nullptr ? static_cast<std::int64_t>(table->size()) : 0;
}

// Up to `rows` attribute rows, the main attributes first.
std::vector<std::pair<std::string, std::string>> fulingRows(const gamedata::AttrMap& attributes,
                                                            std::size_t rows) {
    std::vector<std::pair<std::string, std::string>> out;
    const auto shown = GlobalFun::getAttributeShowValue(attributes);
    // Two passes over the same list put the main attributes ahead of the rest while keeping the
    // order inside each group. The row limit covers both passes: with two rows and two main
    // attributes, no other attribute is shown.
    for (const bool first : {true, false}) {
        for (const auto& [key, text] : shown) {
            if (GlobalFun::isFirstAttr(key) == first && out.size() < rows) {
                out.emplace_back(key, text);
            }
        }
    }
    return out;
}

// Keeps just the attributes that rose, counting one absent from the earlier map as 0. For example,
// {a: 10, b: 4} to {a: 15, b: 4, c: 3} gives {a: 5, c: 3}; an unchanged or lowered value leaves no
// entry, so no tip is made for it.
gamedata::AttrMap fulingGain(const gamedata::AttrMap& before, const gamedata::AttrMap& after) {
    gamedata::AttrMap gain;
    for (const auto& [key, value] : after) {
        const auto found = before.find(key);
        const double difference = value - (found != before.end() ? found->second : 0);
        if (difference > 0) {
            gain[key] = difference;
        }
    }
    return gain;
}

}  // namespace

// Takes a snapshot of a record for the result windows: the display fields from its config row,
// then a level and the matching attributes for each of the three growth kinds. Without a row the
// display fields keep their defaults while the levels and attributes are still filled.
TreasureDevelopeUI::FuLingShow TreasureDevelopeUI::makeFLShowData(const bag::FabaoRecord& record) {
    FuLingShow show;
    if (record.row != nullptr) {
        show.icon = record.row->icon;
        show.name = record.row->name;
        show.color = record.row->color;
        show.pos = record.row->pos;
    }
    const std::int64_t defineid = record.data.defineid;
    show.qhLevel = record.data.level;
    show.qhAttr =
        itemloader::GetItemValueAndFactor(defineid, show.qhLevel, 0, 0, 0, itemloader::ValueKind::treasure)
            .attributes;
    show.jlLevel = record.data.jllevel;
    show.jlAttr = itemloader::GetItemValueJL(defineid, show.jlLevel);
    show.flLevel = record.data.fllevel;
    show.flAttr = itemloader::GetItemValueFL(defineid, show.flLevel);
    return show;
}

// The smaller of the fixed limit and the number of rows in the table, so a shorter table lowers
// the cap. Since fulingCost reads row level + 1, staying below this cap also keeps that read
// inside a table whose rows are numbered from 1.
std::int64_t TreasureDevelopeUI::fulingCap() {
    return std::min(GlobalFun::TreasureGrowLevelLimit.fuling, fulingTableRows("fabao_fuling"));
}

// The cost of going from this level to the next stands in row level + 1, so level 0 reads row 1. A
// missing table or row gives an empty list, which callers must not take for a free step.
std::vector<TreasureDevelopeUI::StepCost> TreasureDevelopeUI::fulingCost(std::int64_t level) {
    std::vector<StepCost> costs;
    const gamedata::ConfigTable* table = gamedata::loader().getTable("fabao_fuling");
    const gamedata::Json* row = table != nullptr ? table->row(level + 1) : nullptr;
    if (row == nullptr || !row->is_object()) {
        return costs;
    }
    // The order matters, because both columns share the two slots: baseuse takes its places first
    // and piece gets what is left.
    fulingAppend(costs, *row, "baseuse", "Count", "DefineID", "RewardType");
    fulingAppend(costs, *row, "piece", "Count", "DefineID", "RewardType");
    return costs;
}

// Works like fulingCost, with the step from level to level + 1 priced in row level + 1, but this
// table has one cost column and names its fields num, id and enctype.
std::vector<TreasureDevelopeUI::StepCost> TreasureDevelopeUI::temperCost(std::int64_t level) {
    std::vector<StepCost> costs;
    const gamedata::ConfigTable* table = gamedata::loader().getTable("shenguduancai");
    const gamedata::Json* row = table != nullptr ? table->row(level + 1) : nullptr;
    if (row == nullptr || !row->is_object()) {
        return costs;
    }
    fulingAppend(costs, *row, "Expend", "num", "id", "enctype");
    return costs;
}

// Maps a gold treasure to the one whose tempering attributes it uses before the limit. An id
// outside the four pairs gives 0, and temperRowAttributes then falls back to the treasure's own
// id.
std::int64_t TreasureDevelopeUI::temperPair(std::int64_t defineid) {
    static constexpr std::pair<std::int64_t, std::int64_t> kPairs[] = {
        {11021, 11025}, {11022, 11027}, {11023, 11026}, {11024, 11028}};
    for (const auto& [gold, seven] : kPairs) {
        if (gold == defineid) {
            return seven;
        }
    }
    return 0;
}

// Finds the attributes in two steps: the base row of a treasure gives its duancaiID, and that id
// picks the entry inside the tempering row. Below kTemperLimit the paired treasure supplies the
// id, so 11021 reads through 11025; at the limit it reads through itself. The row and the level
// are separate arguments because redrawTemper asks for row 1 at level 0. A failed lookup returns
// an empty map.
gamedata::AttrMap TreasureDevelopeUI::temperRowAttributes(std::int64_t defineid, std::int64_t row,
                                                          std::int64_t dclevel) {
    gamedata::AttrMap attributes;
    const std::int64_t paired = temperPair(defineid);
    const std::int64_t source = dclevel < kTemperLimit && paired != 0 ? paired : defineid;
    const auto* base = gamedata::loader().row<gamedata::EquipmentBaseRow>(source);
    const gamedata::ConfigTable* table = gamedata::loader().getTable("shenguduancai");
    const gamedata::Json* found = table != nullptr ? table->row(row) : nullptr;
    if (base == nullptr || found == nullptr || !found->is_object()) {
        return attributes;
    }
    const auto attribute = found->find("Attribute");
    if (attribute == found->end() || !attribute->is_object()) {
        return attributes;
    }
    // JSON object keys are strings, so the numeric id has to be converted before the search.
    const auto entry = attribute->find(std::to_string(base->duancaiID));
    if (entry == attribute->end() || !entry->is_object()) {
        return attributes;
    }
    for (const auto& [key, value] : entry->items()) {
        if (value.is_number()) {
            attributes[key] = value.get<double>();
        }
    }
    return attributes;
}

// Turns a tempering level into the nodes to show, their labels and the node to mark. Level 7 gives
// two nodes, "LV 5" and "LV 2", with the second marked. Level 10 gives two nodes at "LV 5" and
// marks the third, which is not shown yet but is next to grow. Level 0 shows none and marks the
// first.
TreasureDevelopeUI::TemperNodes TreasureDevelopeUI::temperNodes(std::int64_t dclevel) {
    TemperNodes nodes;
    // The clamp bounds the node count, and with it the index into the labels, even if the record
    // carries a level outside the range.
    const std::int64_t d = std::clamp<std::int64_t>(dclevel, 0, kTemperLimit);
    // Division by five rounded up: levels 1 to 5 give one node, level 6 gives two.
    const auto n = static_cast<int>((d + 4) / 5);
    const std::int64_t step = d % 5;
    nodes.shown = n;
    for (int i = 1; i <= n; ++i) {
        // A remainder of 0 means that the last shown node is complete, so level 5 reads "LV 5" and
        // not "LV 0".
        const bool full = i < n || step == 0;
        nodes.labels[static_cast<std::size_t>(i - 1)] = "LV " + std::to_string(full ? 5 : step);
    }
    if (d == 0) {
        nodes.marked = 1;
    } else if (d % 5 != 0) {
        nodes.marked = n;
    } else if (d < kTemperLimit) {
        // Reached on a finished node below the limit, where the mark moves on to the following
        // one. At kTemperLimit none of the branches runs and the mark keeps its initial value,
        // since there is nothing left to grow.
        nodes.marked = static_cast<int>(d / 5) + 1;
    }
    return nodes;
}

// Binds the widgets of both faces of the tab at once, whatever the treasure's quality. It has to
// run before any redraw or reply handler, because those use fw_, tw_ and the two tip objects
// without testing them. Widget names count from 1 and the arrays from 0, hence the i + 1
// throughout.
void TreasureDevelopeUI::buildFuling(WidgetBinder& binder) {
    const auto text = [&binder](const std::string& name) -> engine::ui::Text& {
        return binder.ref<engine::ui::Text>(name);
    };
    const auto texts = [&](const std::string& prefix) {
        return refsOf<engine::ui::Text, 2>(
            [&](std::size_t i) -> engine::ui::Text& { return text(prefix + std::to_string(i + 1)); });
    };
    const auto costs = [this, &binder](const std::string& prefix) {
        return partsOf<CostSlot, 2>([&](std::size_t i) {
            auto& panel = binder.ref<engine::Node>(prefix + std::to_string(i + 1));
            // The cost panels repeat the same child names, so each needs a binder of its own; a
            // search from the window's binder could not tell them apart.
            WidgetBinder part = binderFor(panel, std::string(kLayout) + " cost");
            auto& icon = part.ref<engine::ui::ImageView>("//Image_icon");
            // The handler is bound once but reads the tags at the moment of the tap, so it follows
            // whatever item drawCost last put in the slot. It holds plain pointers, so the panel
            // and the icon must live as long as the handler does.
            part.onClick<engine::ui::ImageView>("//Image_icon", [this, held = &panel, shown = &icon] {
                // A slot whose tag is not a positive id has no item to ask about, so the tap does
                // nothing.
                if (held->getTag() > 0) {
                    showUI(eUI::UI_DropinfoAcquire,
                           DropinfoAcquireUI::Args{.defineid = held->getTag(), .showType = shown->getTag()});
                }
            });
            return CostSlot{.panel = panel,
                            .icon = icon,
                            .frame = part.ref<engine::ui::ImageView>("//Image_frame"),
                            .name = part.ref<engine::ui::Text>("//Label_name"),
                            .count = part.ref<engine::ui::Text>("//Label_count")};
        });
    };
    fw_.emplace(FulingWidgets{
        .name = text("//Label_flName"),
        .picture = binder.ref<engine::ui::ImageView>("//Image_flTreasure"),
        .ringBg = binder.ref<engine::Node>("//Image_flRing"),
        .gems = refsOf<engine::ui::ImageView, 18>([&](std::size_t i) -> engine::ui::ImageView& {
            return binder.ref<engine::ui::ImageView>("//Image_flGem" + std::to_string(i + 1));
        }),
        .rings = refsOf<engine::Node, 3>([&](std::size_t i) -> engine::Node& {
            return binder.ref<engine::Node>("//Image_flRingEffect" + std::to_string(i + 1));
        }),
        .now = text("//Label_flNow"),
        .next = text("//Label_flNext"),
        .desc = text("//Label_flDesc"),
        .nowTitle = texts("//Label_flNowTitle"),
        .nowValue = texts("//Label_flNowValue"),
        .nextTitle = texts("//Label_flNextTitle"),
        .nextValue = texts("//Label_flNextValue"),
        .arrows = refsOf<engine::Node, 2>([&](std::size_t i) -> engine::Node& {
            return binder.ref<engine::Node>("//Image_flArrow" + std::to_string(i + 1));
        }),
        .nextPanel = binder.ref<engine::Node>("//Panel_flNext"),
        .topPanel = binder.ref<engine::Node>("//Panel_flTop"),
        .costPanel = binder.ref<engine::Node>("//Panel_flCost"),
        .costs = costs("//Panel_flCost"),
        .button = binder.onClickRef("//Button_fuling", [this] { infuse(); }),
        .buttonImage = binder.ref<engine::ui::ImageView>("//Image_flButton"),
        .note = binder.ref<engine::Node>("//Label_flNote"),
        .effect = binder.ref<engine::Node>("//Image_flEffect"),
    });
    // The record is read when tapped and not when bound, so the preview opens on the level held at
    // that time, and nothing opens while no record is set.
    binder.onClick<engine::ui::Widget>("//Button_flPreview", [this] {
        if (data_) {
            showUI(eUI::UI_TreasureFuLingPreview,
                   TreasureFuLingPreviewUI::Args{.defineid = data_->data.defineid,
                                                 .level = data_->data.fllevel});
        }
    });
    tw_.emplace(TemperWidgets{
        .panel = binder.ref<engine::Node>("//Panel_temper"),
        .name = text("//Label_dcName"),
        .picture = binder.ref<engine::ui::ImageView>("//Image_dcTreasure"),
        .nodeEffects = refsOf<engine::Node, 5>([&](std::size_t i) -> engine::Node& {
            return binder.ref<engine::Node>("//Image_dcNodeEffect" + std::to_string(i + 1));
        }),
        .nodeBacks = refsOf<engine::Node, 5>([&](std::size_t i) -> engine::Node& {
            return binder.ref<engine::Node>("//Image_dcNodeBg" + std::to_string(i + 1));
        }),
        .nodeLabels = refsOf<engine::ui::Text, 5>([&](std::size_t i) -> engine::ui::Text& {
            return text("//Label_dcNode" + std::to_string(i + 1));
        }),
        .marker = binder.ref<engine::Node>("//Image_dcMarker"),
        .attrTitle = refsOf<engine::ui::Text, 3>([&](std::size_t i) -> engine::ui::Text& {
            return text("//Label_dcAttrTitle" + std::to_string(i + 1));
        }),
        .attrValue = refsOf<engine::ui::Text, 3>([&](std::size_t i) -> engine::ui::Text& {
            return text("//Label_dcAttrValue" + std::to_string(i + 1));
        }),
        .costPanel = binder.ref<engine::Node>("//Panel_dcCost"),
        .costs = costs("//Panel_dcCost"),
        .button = binder.onClickRef("//Button_temper", [this] { temper(); }),
        .top = binder.ref<engine::Node>("//Label_dcTop"),
        .effect = binder.ref<engine::Node>("//Image_dcEffect"),
    });
    // The infusion face is the starting one; redrawTemper swaps the panels when a treasure is to
    // be tempered.
    tw_->panel->setVisible(false);
    fulingTips_ = AttrTipsUI::create(binder.need<engine::Node>("//Panel_tips"));
    temperTips_ = AttrTipsUI::create(binder.need<engine::Node>("//Panel_tips"));
}

// Fills one slot from a cost snapshot and makes it visible. The count reads held/needed: 3 held of
// 10 shows "3/10" in the short colour, while 10 of 10 already counts as enough and takes the
// normal one.
void TreasureDevelopeUI::drawCost(CostSlot& slot, const StepCost& cost, engine::Color3B normal,
                                  engine::Color3B shortColour) {
    slot.panel->setVisible(true);
    // The tags carry what a tap on the icon asks the source window for.
    slot.panel->setTag(static_cast<int>(cost.defineid));
    slot.icon->setTag(static_cast<int>(cost.kind));
    const GlobalFun::ShowInfo shown = cost.kind == ItemShowType::fabao
                                          ? GlobalFun::getFaBaoIconName(cost.defineid)
                                          : GlobalFun::getCommodityIconName(cost.defineid);
    UIExtends::setImage(slot.icon, shown.icon, false);
    GlobalFun::setFrameImg(slot.frame, shown.color, cost.kind);
    slot.name->setString(shown.name);
    UIExtends::setColor(slot.name, fulingQualityColour(shown.color));
    slot.count->setString(std::to_string(cost.held) + "/" + std::to_string(cost.needed));
    UIExtends::setColor(slot.count, cost.held < cost.needed ? shortColour : normal);
}

// Redraws the infusion face from data_ and takes a new floldData_, so anything that still needs
// the snapshot from before an infusion must use it before calling this. It closes the infusion
// lock at the cap but does not open it below the cap; onInfused does that.
void TreasureDevelopeUI::redrawFuling() {
    if (!data_ || data_->row == nullptr) {
        return;
    }
    tw_->panel->setVisible(false);
    const std::int64_t level = data_->data.fllevel;
    const std::int64_t cap = fulingCap();
    fw_->name->setString(data_->row->name);
    UIExtends::setColor(fw_->name, fulingQualityColour(quality()));
    UIExtends::setImage(fw_->picture, GlobalFun::getTreasurePictureByIconID(std::to_string(data_->row->icon)),
                        true);
    for (std::size_t i = 0; i < fw_->gems.size(); ++i) {
        const auto gem = static_cast<std::int64_t>(i + 1);
        const bool lit = gem <= level;
        fw_->gems[i]->setVisible(lit);
        // Gems 6, 12 and 18 close a stage and keep the picture they already have; the others get
        // the ordinary gem.
        if (lit && gem % 6 != 0) {
            UIExtends::setImage(fw_->gems[i], kFulingGemPicture, false);
        }
    }
    for (std::size_t i = 0; i < fw_->rings.size(); ++i) {
        fw_->rings[i]->setVisible(static_cast<std::int64_t>(i + 1) <= level / 4);
    }
    const auto [stage, step] = GlobalFun::getFLLevel(level);
    UIExtends::setImage(fw_->buttonImage, step == 5 ? kFulingStagePicture : kFulingButtonPicture, false);
    fw_->note->setVisible(step == 5);
    // The grade named is that of the next stage, and the clamp keeps the index inside the array
    // when the last stage has no successor.
    std::string grade(GlobaVar::kFaBaoSkillLevel[static_cast<std::size_t>(std::clamp<std::int64_t>(
        stage + 1, 0, static_cast<std::int64_t>(GlobaVar::kFaBaoSkillLevel.size()) - 1))]);
    fw_->now->setString(GlobalFun::getFLLevelStr(level));
    // True when the next infusion reaches the cap. With a cap of 18, level 17 already announces
    // the turn to gold in place of a further stage and step.
    if (level + 1 >= cap) {
        fw_->next->setString("升金");
        grade = "金色";
    } else {
        fw_->next->setString(GlobalFun::getFLLevelStr(level + 1));
    }
    const gamedata::AttrMap now = itemloader::GetItemValueFL(data_->data.defineid, level);
    const auto nowRows = fulingRows(now, 2);
    for (std::size_t i = 0; i < 2; ++i) {
        fw_->nowTitle[i]->setVisible(i < nowRows.size());
        fw_->nowValue[i]->setVisible(i < nowRows.size());
        if (i < nowRows.size()) {
            fw_->nowTitle[i]->setString(GlobalFun::ProtyName(nowRows[i].first));
            fw_->nowValue[i]->setString("+" + nowRows[i].second);
        }
    }
    // Taken ahead of the early return for the cap, so the snapshot matches the drawn record in
    // either case. onInfused passes it on as the "before" half of the result.
    floldData_ = makeFLShowData(*data_);
    const bool atCap = level >= cap;
    fw_->nextPanel->setVisible(!atCap);
    fw_->topPanel->setVisible(atCap);
    fw_->costPanel->setVisible(!atCap);
    // At the cap there is no next level to describe or pay for, so the button is switched off and
    // the rest of the drawing is skipped.
    if (atCap) {
        UIExtends::setBtnStateEnable(fw_->button, false);
        infuseTouchable_ = false;
        return;
    }
    const std::string& pos = data_->row->pos;
    const std::string skill = pos == "atkfabao"   ? std::string(GlobaVar::kFaBaoSkillName[0])
                              : pos == "deffabao" ? std::string(GlobaVar::kFaBaoSkillName[1])
                                                  : std::string();
    // A position other than the two tested leaves the skill empty; the stage number is then
    // dropped too and the brackets stay empty.
    fw_->desc->setString("升魂至" + grade + "，解锁[" +
                         (skill.empty() ? "" : skill + std::to_string(stage + 1)) + "]");
    const gamedata::AttrMap then = itemloader::GetItemValueFL(data_->data.defineid, level + 1);
    const auto nextRows = fulingRows(then, 2);
    for (std::size_t i = 0; i < 2; ++i) {
        const bool filled = i < nextRows.size();
        fw_->nextTitle[i]->setVisible(filled);
        fw_->nextValue[i]->setVisible(filled);
        fw_->arrows[i]->setVisible(false);
        if (filled) {
            const std::string& key = nextRows[i].first;
            fw_->nextTitle[i]->setString(GlobalFun::ProtyName(key));
            fw_->nextValue[i]->setString("+" + nextRows[i].second);
            const auto old = now.find(key);
            // The arrow marks a real rise, with an attribute missing at the present level counted
            // as 0. The at() call throws on an unknown key, so the shown rows must carry the same
            // keys as the map they were made from.
            fw_->arrows[i]->setVisible(then.at(key) > (old != now.end() ? old->second : 0));
        }
    }
    const std::vector<StepCost> costs = fulingCost(level);
    for (std::size_t i = 0; i < fw_->costs.size(); ++i) {
        if (i < costs.size()) {
            drawCost(fw_->costs[i], costs[i], kFulingNormal, kFulingShort);
        } else {
            fw_->costs[i].panel->setVisible(false);
        }
    }
}

// Checks and sends one infusion. Nothing changes on screen here except the disabled button; the
// new level arrives through onInfused.
void TreasureDevelopeUI::infuse() {
    if (!data_ || !infuseTouchable_ || data_->data.fllevel >= fulingCap()) {
        return;
    }
    const std::vector<StepCost> costs = fulingCost(data_->data.fllevel);
    // An empty list would pass the loop below as affordable, so a missing row has to stop the
    // request here.
    if (costs.empty()) {
        engine::log::error("TreasureDevelopeUI: fabao_fuling has no row {}; nothing is sent",
                           data_->data.fllevel + 1);
        return;
    }
    bool enough = true;
    // Every short cost asks for its own source window.
    for (const StepCost& cost : costs) {
        // The call stands to the left of && on purpose. With the operands swapped, the first
        // shortage would short-circuit the rest, and a second short item would not be asked for.
        enough = InventoryData::get().ItemEnough(cost.kind, cost.defineid, cost.needed) && enough;
    }
    if (!enough) {
        return;
    }
    // The lock closes before the message goes out, so a second tap during the wait returns at the
    // top of this method.
    infuseTouchable_ = false;
    UIExtends::setBtnStateEnable(fw_->button, false);
    sendMsg_FabaoFuling(uuid_);
}

// Handles the reply for the treasure on display; one for another uuid, another tab or a treasure
// of quality 7 and above is ignored. A level at the cap opens its result window after a delay, the
// end of a stage opens one at once, and an ordinary step plays attribute tips over the tab.
void TreasureDevelopeUI::onInfused(const evt::UPDATE_FABAO_SC_FILING& done) {
    if (curtabno_ != 4 || quality() >= 7 || !done.record || done.record->data.uuid != uuid_ || !data_) {
        return;
    }
    const bag::FabaoPtr before = data_;
    const bag::FabaoPtr after = done.record;
    const std::int64_t newLevel = after->data.fllevel;
    // Callers must run this before redrawFuling, which would overwrite floldData_ and leave both
    // halves of the result showing the new state.
    const auto openResult = [this, after](WindowId window) {
        data_ = after;
        resyncWorn();
        showUI(window, FuLingResult{floldData_, makeFLShowData(*after)});
        GlobalFun::showFullLight();
    };
    if (newLevel >= fulingCap()) {
        fw_->effect->setVisible(true);
        // Until the delay ends data_ still holds the old record, so the tab keeps its old figures
        // under the effect. The lock stays closed, as no infusion can follow the cap.
        GlobalFun::delayPerform(
            w_->panels[3],
            [this, openResult] {
                fw_->effect->setVisible(false);
                openResult(eUI::UI_TreasureShenJingOK);
                redrawFuling();
            },
            kInfusionResultDelay);
        return;
    }
    // True for each multiple of six: a new level of 6 gives 5 % 6 = 5, and so does 12, while 7
    // gives 0. The cap is tested first, so a last level that is also a multiple of six gets the
    // other window.
    if (newLevel > 0 && (newLevel - 1) % 6 == 5) {
        openResult(eUI::UI_TreasureShengHunOK);
        redrawFuling();
        infuseTouchable_ = true;
        UIExtends::setBtnStateEnable(fw_->button, true);
        return;
    }
    resyncWorn();
    // A reply that brings no higher level has no gain to announce, so the record is taken over and
    // the button freed without tips.
    if (newLevel <= static_cast<std::int64_t>(before->data.fllevel)) {
        data_ = after;
        redrawFuling();
        infuseTouchable_ = true;
        UIExtends::setBtnStateEnable(fw_->button, true);
        return;
    }
    std::vector<AttrTipsUI::TextData> lines;
    lines.push_back(AttrTipsUI::makeTextData(1, kInfused, {255, 255, 255}, 24,
                                             AttrTipsUI::Target{"level", fw_->now->sharedPtr()}));
    // Both maps use the new record's id, so the difference comes from the level alone.
    const gamedata::AttrMap gain =
        fulingGain(itemloader::GetItemValueFL(after->data.defineid, before->data.fllevel),
                   itemloader::GetItemValueFL(after->data.defineid, newLevel));
    for (const auto& [key, text] : GlobalFun::getAttributeShowValue(gain)) {
        // Main attributes are aimed at the first value row and all others at the second, so
        // several tips can share one target.
        const std::size_t row = GlobalFun::isFirstAttr(key) ? 0 : 1;
        lines.push_back(
            AttrTipsUI::makeTextData(1, GlobalFun::ProtyName(key) + " + " + text, {255, 255, 255}, 24,
                                     AttrTipsUI::Target{"attr", fw_->nowValue[row]->sharedPtr()}));
    }
    fulingTips_->setTextData(std::move(lines));
    // The record is replaced in the first callback, while the redraw and the unlocking wait for
    // the last one. That keeps the button closed for as long as the tips play.
    fulingTips_->renderAndAni([this, after] { data_ = after; }, {},
                              [this]() -> std::optional<AttrTipsRollData> {
                                  infuseTouchable_ = true;
                                  UIExtends::setBtnStateEnable(fw_->button, true);
                                  // The player may have left the tab while the tips ran. The lock
                                  // is released in any case, but drawing is left to whoever shows
                                  // the tab next.
                                  if (curtabno_ == 4) {
                                      redrawFuling();
                                  }
                                  return std::nullopt;
                              });
}

// Draws the tempering face from data_ and hides the infusion panel, which takes up the same tab.
void TreasureDevelopeUI::redrawTemper() {
    if (curtabno_ != 4 || !data_ || data_->row == nullptr) {
        return;
    }
    w_->panels[3]->setVisible(false);
    tw_->panel->setVisible(true);
    const std::int64_t d = data_->data.dclevel;
    const TemperNodes nodes = temperNodes(d);
    for (std::size_t i = 0; i < 5; ++i) {
        const bool shown = static_cast<int>(i) < nodes.shown;
        tw_->nodeEffects[i]->setVisible(shown);
        tw_->nodeBacks[i]->setVisible(shown);
        tw_->nodeLabels[i]->setVisible(shown);
        tw_->nodeLabels[i]->setString(nodes.labels[i]);
    }
    tw_->marker->setVisible(nodes.marked > 0);
    if (nodes.marked > 0) {
        // The position is taken from the node's background, which has one even while hidden. This
        // is what lets level 10 mark the third node while two are visible.
        tw_->marker->setPosition(tw_->nodeBacks[static_cast<std::size_t>(nodes.marked - 1)]->getPosition());
    }
    tw_->name->setString(data_->row->name);
    if (d >= kTemperLimit) {
        GlobalFun::setLableTintAction(tw_->name);
    } else {
        UIExtends::setColor(tw_->name, fulingQualityColour(quality()));
    }
    UIExtends::setImage(tw_->picture, GlobalFun::getTreasurePictureByIconID(std::to_string(data_->row->icon)),
                        false);
    // Level 0 has no row of its own, so row 1 supplies the attribute names and the values are
    // written as "+0" below. The unclamped level is still passed on, since it decides whether the
    // paired treasure is used.
    const std::int64_t row = std::clamp<std::int64_t>(d, 1, kTemperLimit);
    const gamedata::AttrMap attributes = temperRowAttributes(data_->data.defineid, row, d);
    const auto rows = fulingRows(attributes, 3);
    for (std::size_t i = 0; i < 3; ++i) {
        const bool filled = i < rows.size();
        tw_->attrTitle[i]->setVisible(filled);
        tw_->attrValue[i]->setVisible(filled);
        if (filled) {
            tw_->attrTitle[i]->setString(GlobalFun::ProtyName(rows[i].first));
            tw_->attrValue[i]->setString(d == 0 ? "+0" : "+" + rows[i].second);
        }
    }
    const bool atTop = d >= kTemperLimit;
    tw_->button->setVisible(!atTop);
    tw_->costPanel->setVisible(!atTop);
    tw_->top->setVisible(atTop);
    // All slots are hidden first and drawCost shows the ones in use, so no cost from an earlier
    // level is left over, at the top level included.
    for (CostSlot& slot : tw_->costs) {
        slot.panel->setVisible(false);
    }
    if (atTop) {
        return;
    }
    const std::vector<StepCost> costs = temperCost(d);
    for (std::size_t i = 0; i < costs.size() && i < tw_->costs.size(); ++i) {
        drawCost(tw_->costs[i], costs[i], {255, 255, 255}, {255, 0, 0});
    }
}

// Checks and sends one tempering. A shortage gives a single error tip here, where infuse asks
// through ItemEnough for each cost.
void TreasureDevelopeUI::temper() {
    if (!data_ || !temperTouchable_) {
        return;
    }
    if (quality() >= 8) {
        GlobalFun::showErroTips(kCannotTemper);
        return;
    }
    const std::vector<StepCost> costs = temperCost(data_->data.dclevel);
    // all_of is true for an empty range, so the explicit test is what keeps a missing table row
    // from passing as free; it is reported as a shortage.
    const bool enough = !costs.empty() && std::all_of(costs.begin(), costs.end(), [](const StepCost& cost) {
        return cost.held >= cost.needed;
    });
    if (!enough) {
        GlobalFun::showErroTips(kTemperShort);
        return;
    }
    // Closed until finish runs its unlock, so one reply is awaited at a time.
    temperTouchable_ = false;
    UIExtends::setBtnStateEnable(tw_->button, false);
    sendMsg_FabaoDuanCai(uuid_);
}

// Everything that changes the tab is gathered in finish, which runs when the effect ends, or at
// once if the effect cannot play. Replies for another treasure, another tab or a quality below 7
// are ignored.
void TreasureDevelopeUI::onTempered(const evt::FABAODC_SUCCESS& done) {
    if (curtabno_ != 4 || quality() < 7 || !done.record || done.record->data.uuid != uuid_ || !data_) {
        return;
    }
    const bag::FabaoPtr before = data_;
    const bag::FabaoPtr after = done.record;
    // Runs after this method has returned, so both records are captured by value; references to
    // the locals would dangle.
    const auto finish = [this, before, after] {
        tw_->effect->setVisible(false);
        const std::int64_t oldLevel = before->data.dclevel;
        const std::int64_t newLevel = after->data.dclevel;
        const auto unlock = [this] {
            temperTouchable_ = true;
            UIExtends::setBtnStateEnable(tw_->button, true);
        };
        // After a rise the button opens again only when the tips have ended; without one there are
        // no tips to wait for and it opens directly.
        if (newLevel > oldLevel) {
            std::vector<AttrTipsUI::TextData> lines;
            lines.push_back(AttrTipsUI::makeTextData(1, kTempered, kTemperTitle, 24,
                                                     AttrTipsUI::Target{"title", tw_->name->sharedPtr()}));
            // These are the full values of the new level's row, not the difference from the old
            // one as in onInfused. Zero and negative values are left out below.
            const gamedata::AttrMap attributes =
                temperRowAttributes(after->data.defineid, newLevel, newLevel);
            for (const auto& [key, text] : GlobalFun::getAttributeShowValue(attributes)) {
                if (attributes.at(key) <= 0) {
                    continue;
                }
                const std::size_t row = GlobalFun::isFirstAttr(key) ? 0 : 1;
                lines.push_back(
                    AttrTipsUI::makeTextData(1, GlobalFun::ProtyName(key) + " + " + text, kTemperGain, 24,
                                             AttrTipsUI::Target{"attr", tw_->attrTitle[row]->sharedPtr()}));
            }
            temperTips_->setTextData(std::move(lines));
            temperTips_->renderAndAni({}, {}, [unlock]() -> std::optional<AttrTipsRollData> {
                unlock();
                return std::nullopt;
            });
        } else {
            unlock();
        }
        // The tips have only been started at this point, so unlike an infusion the new figures are
        // already drawn while they play.
        data_ = after;
        resyncWorn();
        redrawTemper();
    };
    tw_->effect->setVisible(true);
    engine::Armature::Ptr effect =
        GlobalFun::createUiEffect(kTemperEffect, 0, [finish](engine::Armature* node) {
            node->removeFromParent();
            finish();
        });
    // Without a movement the end callback would not come and the button would stay locked, so the
    // result is applied here and the effect is not added to the panel.
    if (effect->getAnimation().getMovementCount() == 0) {
        engine::log::error("TreasureDevelopeUI: the effect {} cannot play; the tempering shows at once",
                           kTemperEffect);
        finish();
        return;
    }
    effect->getAnimation().setSpeedScale(2);
    effect->setPosition(tw_->effect->getPosition());
    tw_->panel->addChild(effect);
}
