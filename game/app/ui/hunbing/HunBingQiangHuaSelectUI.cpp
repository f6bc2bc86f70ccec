/*
 * Lets the player pick strengthening materials and hands the result back through a callback. init
 * turns the available materials into offers_, one entry per cell, and build shows them in a table,
 * so init must come first. A tap moves a material into or out of picked_ and redraws that cell.
 * Confirming passes picked_ on as a slot list, while the return button closes the window without
 * calling back.
 */
#include "app/ui/hunbing/HunBingQiangHuaSelectUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/ClampLogged.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <cstdlib>
#include <string>

HG_REGISTER_WINDOW(HunBingQiangHuaSelectUI);
// "sample-soulwp" is the soul weapon that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(HunBingQiangHuaSelectUI, [] {
    return UIArgs::of(
        HunBingQiangHuaSelectUI::Args{.chosen = {}, .type = 14001, .uuid = "sample-soulwp", .callback = {}});
});

namespace {

// Entries one material may add to the list (one per unit): a held count of 4 294 967 295 would otherwise
// build billions of cells.
constexpr std::int64_t kMostUnitsOffered = 100'000;

}  // namespace

void HunBingQiangHuaSelectUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    args_ = readArgs<Args>(uiArgs);
    // Materials already in the slots start out in picked_ and use up the same limit as new picks:
    // with two slots filled, only kMaterialSlots - 2 more can be added. No offer is marked
    // selected for them here.
    for (const auto& entry : args_.chosen) {
        if (entry) {
            picked_.push_back(*entry);
        }
    }
    const auto [free, candidates] =
        HunBingDataPool::getCanStrongthItems(args_.type, args_.chosen, args_.uuid);
    for (const HunBingDataPool::FreeMaterial& material : free) {
        // Each unit becomes its own cell so that it can be picked separately: a count of 3 gives
        // three alike offers. A negative count gives none.
        const std::int64_t units =
            engine::clampLogged("free units of material " + std::to_string(material.itemid), material.count,
                                std::int64_t{0}, kMostUnitsOffered);
        for (std::int64_t unit = 0; unit < units; ++unit) {
            offers_.push_back({{std::to_string(material.itemid), material.type}});
        }
    }
    // A soul weapon is offered once, under its own string id. The soulwp type set here is what
    // drawCell later tests to tell it from a stackable material.
    for (const HunBingDataPool::Candidate& candidate : candidates) {
        offers_.push_back({{candidate.itemid, RewardType::soulwp}});
    }
}

void HunBingQiangHuaSelectUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_return", [this] { close(); });
    binder.onClick("//Button_confirm", [this] { confirm(); });
    binder.need<engine::Node>("//Label_empty")->setVisible(offers_.empty());
    engine::Node* cell = binder.need<engine::Node>("//Panel_cell");
    cell->setVisible(false);
    // The copy is taken after the original was hidden, so it is made visible explicitly before
    // cells are built from it.
    cellTemplate_ = cell->clone();
    cellTemplate_->setVisible(true);
    cells_ = CellTable<CellParts>::of(
        *this, std::string(kLayout) + " cell", *cellTemplate_,
        {.count = [this] { return offers_.size(); },
         .bind =
             [](WidgetBinder& parts) {
                 return CellParts{
                     .bg = parts.ref<engine::ui::ImageView>("//Image_bg"),
                     .icon = parts.ref<engine::ui::ImageView>("//Image_icon"),
                     .frame = parts.ref<engine::ui::ImageView>("//Image_frame"),
                     .name = parts.ref<engine::ui::Text>("//Label_name"),
                     .level = parts.ref<engine::ui::Text>("//Label_level"),
                     .check = parts.ref<engine::Node>("//Image_check"),
                 };
             },
         .fill = [this](CellParts& parts, std::size_t index) { drawCell(parts, offers_[index]); },
         .touched = [this](CellParts&, std::size_t index) { tapOffer(index); }});
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_list"));
    // The delegate has to be set before reloadData, since the table gets its cell count and
    // contents from it.
    table_->setDelegate(cells_);
    table_->reloadData();
}

// Sets icon, frame, name, level and check mark on every call, so a cell redrawn for another offer
// keeps nothing of the previous one. A soul weapon whose record is no longer found is drawn with
// default display data and no level.
void HunBingQiangHuaSelectUI::drawCell(CellParts& cell, const Offer& offer) {
    GlobalFun::ShowInfo shown;
    std::string level;
    if (offer.material.type == RewardType::soulwp) {
        if (const bag::SoulWpPtr weapon = HunBingDataPool::getOneHbData(offer.material.itemid)) {
            shown = GlobalFun::getHbIconName(weapon->data.defineid);
            shown.color = HunBingDataPool::getHunbingShowColor(offer.material.itemid);
            level = "Lv." + std::to_string(weapon->data.qhlevel);
        }
    } else {
        // The id was written with std::to_string in init, so it converts back to the same number.
        shown = GlobalFun::getRewardUiInfo(offer.material.type, std::atoll(offer.material.itemid.c_str()));
    }
    UIExtends::setImage(cell.icon, shown.icon, false);
    UIExtends::setImage(cell.frame, GlobalFun::getQuilityBorder(shown.color), false);
    cell.name->setString(shown.name);
    cell.level->setVisible(!level.empty());
    cell.level->setString(level);
    cell.check->setVisible(offer.selected);
}

void HunBingQiangHuaSelectUI::tapOffer(std::size_t index) {
    if (index >= offers_.size()) {
        return;
    }
    Offer& offer = offers_[index];
    if (!offer.selected) {
        // With all slots taken the tap is ignored and the offer stays unselected; something must
        // be deselected first.
        if (picked_.size() >= static_cast<std::size_t>(HunBingDataPool::kMaterialSlots)) {
            return;
        }
        picked_.push_back(offer.material);
        offer.selected = true;
    } else {
        // Units of one stone are alike: the last alike entry is the one this chooser added.
        const auto found = std::find(picked_.rbegin(), picked_.rend(), offer.material);
        if (found != picked_.rend()) {
            // A reverse iterator's base points one element past it, so it is advanced first to
            // make erase hit the element found. With picks A, B, A, deselecting A removes the last
            // one and leaves A, B.
            picked_.erase(std::next(found).base());
        }
        offer.selected = false;
    }
    if (table_) {
        table_->updateCellAtIndex(index);
    }
}

void HunBingQiangHuaSelectUI::confirm() {
    // The picks fill the first slots and resize pads the rest with empty ones. Gaps are therefore
    // closed: slots A, empty, B come back as A, B, empty.
    HunBingDataPool::ChosenList list(picked_.begin(), picked_.end());
    list.resize(HunBingDataPool::kMaterialSlots);
    if (args_.callback) {
        args_.callback(list);
    }
    close();
}
