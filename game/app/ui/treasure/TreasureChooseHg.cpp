/*
 * Lets the player pick one treasure from the smelting candidates and hands it to the caller's
 * callback. init takes the candidate list once, build makes a cell for each entry, select moves
 * the single tick and the shown name, and confirm delivers the choice and closes. list_, the ticks
 * and selected_ share one numbering, so the list must not change after build.
 */
#include "app/ui/treasure/TreasureChooseHg.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/treasure/TreasureComposeUI.h"

#include "engine/ui/ImageView.h"

HG_REGISTER_WINDOW(TreasureChooseHg);

namespace {

engine::Color3B chooseHgColour(std::int64_t quality) {
    const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
    return {colour.r, colour.g, colour.b};
}

}  // namespace

void TreasureChooseHg::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    // With true the list leaves out the treasures whose pos is expfabao or flfabao.
    list_ = TreasureComposeUI::smeltCandidates(true);
}

void TreasureChooseHg::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{.name = binder.ref<engine::ui::Text>("//Label_selName"), .ticks = {}};
    auto* view = binder.need<engine::ui::ListView>("//ListView_list");
    engine::Node* cellNode = binder.need<engine::Node>("//Panel_cell");
    // The shared pointer keeps the template alive once it is taken out of the layout; the loop
    // clones it for each treasure.
    engine::Node::Ptr cell = cellNode->sharedPtr();
    cellNode->removeFromParent(false);
    binder.onClick<engine::ui::Widget>("//Button_ok", [this] { confirm(); });
    binder.onClick<engine::ui::Widget>("//Button_back", [this] { close(); });
    // Starts at the first cell, or at -1 for an empty list; a matching uuid in the loop replaces
    // it.
    selected_ = list_.empty() ? -1 : 0;
    for (std::size_t i = 0; i < list_.size(); ++i) {
        const bag::FabaoPtr& treasure = list_[i];
        if (treasure->data.uuid == args_.uuid) {
            selected_ = static_cast<int>(i);
        }
        // Needs no null check: smeltCandidates skips treasures without a row.
        const auto* row = treasure->row;
        engine::Node::Ptr item = cell->clone();
        WidgetBinder parts = binderFor(*item, std::string(kLayout) + " cell");
        auto* label = parts.need<engine::ui::Text>("//Label_name");
        label->setString(row->name);
        UIExtends::setColor(label, chooseHgColour(row->color), true);
        // The level is a fixed 1 because smeltCandidates admits only treasures of level 1.
        parts.need<engine::ui::Text>("//Label_level")->setString(gamedata::getConsStr(kTextLevel, {1}));
        UIExtends::setImage(parts.need<engine::ui::ImageView>("//Image_quality"),
                            GlobalFun::getQuilityBorder(row->color), false);
        UIExtends::setImage(parts.need<engine::ui::ImageView>("//Image_icon"),
                            GlobalFun::getTreasureIcon(std::to_string(row->icon)), false);
        GlobalFun::setFrameImg(parts.need<engine::ui::ImageView>("//Image_frame"), row->color,
                               ItemShowType::fabao);
        // The primary attribute goes first.
        const auto shown = GlobalFun::getAttributeShowValue(row->basevalue);
        int slot = 0;
        // Two passes over the same attributes fill at most two slots. With A, B and C where only B
        // is primary, the first pass puts B in slot 1, the second puts A in slot 2, and C is
        // dropped.
        for (const bool first : {true, false}) {
            for (const auto& [key, value] : shown) {
                if (GlobalFun::isFirstAttr(key) == first && slot < 2) {
                    ++slot;
                    parts.need<engine::ui::Text>("//Label_attrName" + std::to_string(slot))
                        ->setString(GlobalFun::ProtyName(key));
                    parts.need<engine::ui::Text>("//Label_attrValue" + std::to_string(slot))
                        ->setString("+" + value);
                }
            }
        }
        // Hides the labels of unused slots: with one attribute slot 2 goes, with none both go.
        for (int rest = slot + 1; rest <= 2; ++rest) {
            parts.need<engine::ui::Text>("//Label_attrName" + std::to_string(rest))->setVisible(false);
            parts.need<engine::ui::Text>("//Label_attrValue" + std::to_string(rest))->setVisible(false);
        }
        auto& tick = parts.ref<engine::ui::CheckBox>("//CheckBox_tick");
        // Ticks change only through select, which keeps exactly one set; a tap is taken by the
        // whole cell instead.
        tick.setTouchEnabled(false);
        widgets_->ticks.emplace_back(tick);
        const int index = static_cast<int>(i);
        parts.onClick<engine::ui::Widget>("//Panel_cell", [this, index] { select(index); });
        view->pushBackCustomItem(item);
    }
    // Runs after the loop because it needs the ticks of all cells.
    select(selected_);
}

void TreasureChooseHg::select(int index) {
    // An index outside the list, such as the -1 of an empty one, clears the name and leaves
    // selected_ and the ticks alone.
    if (index < 0 || static_cast<std::size_t>(index) >= list_.size()) {
        widgets_->name->setString("");
        return;
    }
    selected_ = index;
    for (std::size_t i = 0; i < widgets_->ticks.size(); ++i) {
        widgets_->ticks[i]->setSelected(static_cast<int>(i) == index);
    }
    widgets_->name->setString(list_[static_cast<std::size_t>(index)]->row->name);
}

void TreasureChooseHg::confirm() {
    // The window closes whether or not there is something to deliver. The callback runs before
    // close because it is held in this window's own args_.
    if (selected_ >= 0 && static_cast<std::size_t>(selected_) < list_.size() && args_.chosen) {
        args_.chosen(list_[static_cast<std::size_t>(selected_)]);
    }
    close();
}
