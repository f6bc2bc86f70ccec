/*
 * Shows the soul tools of one kind under tag tabs and ends either by handing picks to a callback
 * or by sending the equip request. After build has checked the arguments and bound the layout,
 * control runs from selectTag, which loads list_, through sortBy, which orders it, to reload,
 * which rebuilds the cells. A cell's callback holds just its row number in list_, so a change to
 * list_ must be followed by reload. The picks live apart from the list and are matched by uuid,
 * which lets them survive a change of tab or order.
 */
#include "app/ui/hunqi/HQChooseUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/enum/RecycleEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/hunqi/HQDataPool.h"
#include "app/ui/knight/Knight.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <tuple>

HG_REGISTER_WINDOW(HQChooseUI);
HG_WINDOW_SAMPLE(HQChooseUI, [] {
    // Decompose mode names no hero slot, so the empty formationPos gets past the check in build.
    return UIArgs::of(HQChooseUI::Args{.mode = HQChooseUI::kDecomposeMode,
                                       .posType = "hqz",
                                       .partnerpos = 0,
                                       .chooselist = {},
                                       .formationPos = "",
                                       .onPicked = {}});
});

namespace {

constexpr const char* kHQChooseFull = "英雄，每次最多可分解五个魂器";

// Tuples compare from left to right, so the strengthening level decides first, then the colour,
// then the definition id. In ascending order a +3 tool of colour 5 comes before a +4 tool of
// colour 2.
auto hqSortKey(const bag::SoulToolPtr& tool) {
    return std::tuple(tool->data.qhlevel, bag::colorOf(*tool), tool->data.defineid);
}

}  // namespace

// Compares the name with the generated slot names: "soultool4" matches at slot 4 and gives
// FormationPosType::soultool1 + 3. The 0 for an unknown name is what build tests before it lets
// wear mode open.
int HQChooseUI::formationSlotOf(const std::string& formationPos) {
    for (int slot = 1; slot <= HQDataPool::kSlots; ++slot) {
        if (formationPos == HQDataPool::slotKindName(slot)) {
            return HQDataPool::formationSlot(slot);
        }
    }
    return 0;
}

void HQChooseUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    args_ = readArgs<Args>(uiArgs);
    // The caller's records stay the caller's: the window keeps copies until it confirms.
    for (const bag::SoulToolPtr& pick : args_.chooselist) {
        // Null picks are dropped here because isPicked and tapCell read the uuid of a pick without
        // a check.
        if (pick) {
            picks_.push_back(std::make_shared<bag::SoulToolRecord>(*pick));
        }
    }
}

void HQChooseUI::build() {
    if (args_.mode != kDecomposeMode && args_.mode != kWearMode) {
        engine::log::error("HQChooseUI: unknown mode {}", args_.mode);
        close();
        return;
    }
    // Checked before anything is drawn, as choose later sends this slot number without testing it
    // again.
    if (args_.mode == kWearMode && formationSlotOf(args_.formationPos) == 0) {
        engine::log::error("HQChooseUI: '{}' is no soul-tool slot", args_.formationPos);
        close();
        return;
    }
    WidgetBinder binder = bindLayout(kLayout);
    const std::map<std::int64_t, std::string> names = HQDataPool::getSoulToolBianQianName(args_.posType);
    widgets_ = Widgets{
        .checks = refsOf<engine::Node, kTags>([&](std::size_t i) -> engine::Node& {
            const int tag = static_cast<int>(i) + 1;
            auto& tab = binder.ref<engine::ui::Widget>("//Button_tab" + std::to_string(tag));
            WidgetBinder part = binderFor(tab, "tab " + std::to_string(tag));
            // Looks the tab up by tag number, since the map holds just the tags in use. With tags
            // 1 and 3 present, tab 2 gets an empty name and is hidden, while tab 3 keeps its
            // place.
            const auto found = names.find(tag);
            // A tag no row of the kind uses has no name.
            tabNames_[i] = found == names.end() ? "" : found->second;
            part.need<engine::ui::Text>("//Text_name")->setString(tabNames_[i]);
            tab.setVisible(!tabNames_[i].empty());
            UIExtends::onClicked(&tab, [this, tag](engine::ui::Widget*) { selectTag(tag); });
            return part.ref<engine::Node>("//Image_check");
        }),
        .list = binder.ref<engine::ui::ListView>(args_.mode == kDecomposeMode ? "//ListView_pick"
                                                                              : "//ListView_wear"),
        .count = binder.ref<engine::ui::Text>("//Text_count"),
    };
    binder.need<engine::Node>("//Panel_bottom")->setVisible(args_.mode == kDecomposeMode);
    binder.need<engine::Node>(args_.mode == kDecomposeMode ? "//ListView_wear" : "//ListView_pick")
        ->setVisible(false);
    engine::Node* model = binder.need<engine::Node>("//Panel_cell");
    // The clone is made visible and kept as the pattern for reload, while the layout's own cell is
    // hidden so that it does not show as an extra row.
    cellModel_ = model->clone();
    cellModel_->setVisible(true);
    model->setVisible(false);
    binder.onClick("//Button_up", [this] { sortBy(1); });
    binder.onClick("//Button_down", [this] { sortBy(2); });
    binder.onClick("//Button_ok", [this] { confirm(); });
    binder.onClick("//Button_close", [this] { close(); });
    // Comes after the widgets and the cell model are set, because the call goes down to reload,
    // which uses both. tag_ is still 0 at this point, so tab 1 is not turned away as already
    // selected.
    selectTag(1);
    updateCount();
}

// A tag outside 1 to kTags is ignored. That also keeps out 0, which getDataByPosAndBq would take
// as any tag. The chosen order carries over to the new tab.
void HQChooseUI::selectTag(int tag) {
    if (tag < 1 || tag > kTags || tag == tag_) {
        return;
    }
    tag_ = tag;
    for (int t = 1; t <= kTags; ++t) {
        widgets_->checks[static_cast<std::size_t>(t - 1)]->setVisible(t == tag_);
    }
    list_ = HQDataPool::getDataByPosAndBq(args_.posType, tag_);
    sortBy(order_);
}

// A value other than 2 means ascending. Tools with equal keys keep the order they had in list_,
// and descending swaps the operands rather than negating the result, so equal keys still compare
// as equal, as the sort requires.
void HQChooseUI::sortBy(int order) {
    order_ = order == 2 ? 2 : 1;
    std::stable_sort(list_.begin(), list_.end(),
                     [this](const bag::SoulToolPtr& a, const bag::SoulToolPtr& b) {
                         return order_ == 1 ? hqSortKey(a) < hqSortKey(b) : hqSortKey(b) < hqSortKey(a);
                     });
    reload();
}

std::vector<std::string> HQChooseUI::cellLines(std::size_t row) const {
    std::vector<std::string> lines;
    if (row >= list_.size() || list_[row]->row == nullptr) {
        return lines;
    }
    const bag::SoulToolRecord& tool = *list_[row];
    lines.push_back(tool.row->name + "+" + std::to_string(tool.data.qhlevel));
    for (const HQDataPool::AttrRow& attr :
         HQDataPool::getSoulToolAttrShow(HQDataPool::extraAttributes(tool))) {
        // The name is already in lines, so the loop stops at five entries: a tool with six
        // attributes to show gives its name and the first four.
        if (lines.size() > 4) {
            break;
        }
        lines.push_back(attr.key + ":+" + attr.value);
    }
    return lines;
}

bool HQChooseUI::isPicked(const std::string& uuid) const {
    return std::any_of(picks_.begin(), picks_.end(),
                       [&](const bag::SoulToolPtr& pick) { return pick->data.uuid == uuid; });
}

// Throws the cells away and builds them anew in list order, so cells_[row] and list_[row] belong
// together. getDataByPosAndBq leaves out tools without a table row, which is why the row is read
// here without a check.
void HQChooseUI::reload() {
    widgets_->list->removeAllItems();
    cells_.clear();
    for (std::size_t row = 0; row < list_.size(); ++row) {
        const bag::SoulToolRecord& tool = *list_[row];
        engine::Node::Ptr cell = cellModel_->clone();
        WidgetBinder part = binderFor(*cell, "soul tool cell");
        UIExtends::setImage(part.need<engine::ui::ImageView>("//Image_icon"),
                            GlobalFun::getHunqiIcon(tool.row->icon), false);
        UIExtends::setImage(part.need<engine::ui::ImageView>("//Image_frame"),
                            GlobalFun::getQuilityBorder(tool.row->quality_color), false);
        const std::vector<std::string> lines = cellLines(row);
        auto* name = part.need<engine::ui::Text>("//Text_name");
        name->setString(lines.empty() ? "" : lines.front());
        GlobalFun::addOutLine(name);
        for (std::size_t i = 0; i < 4; ++i) {
            auto* attr = part.need<engine::ui::Text>("//Text_attr" + std::to_string(i + 1));
            attr->setVisible(i + 1 < lines.size());
            if (i + 1 < lines.size()) {
                attr->setString(lines[i + 1]);
            }
        }
        auto* tick = part.need<engine::ui::CheckBox>("//CheckBox_pick");
        // The tick does not react to touch itself; its state is set from picks_, here and in
        // tapCell, so it cannot drift from what confirm hands over.
        tick->setTouchEnabled(false);
        tick->setVisible(args_.mode == kDecomposeMode);
        tick->setSelected(isPicked(tool.data.uuid));
        cells_.push_back({*tick});
        auto* chooseButton =
            part.onClick<engine::ui::Widget>("//Button_choose", [this, row] { choose(row); });
        chooseButton->setVisible(args_.mode == kWearMode);
        if (args_.mode == kDecomposeMode) {
            if (auto* widget = dynamic_cast<engine::ui::Widget*>(cell.get())) {
                GlobalFun::minMoveClick(widget, [this, row](engine::ui::Widget*) { tapCell(row); });
            }
        }
        widgets_->list->pushBackCustomItem(cell);
    }
}

// Toggles a pick. Taking one away works even with five picked, since the limit is tested just for
// additions, and a refused sixth leaves the count and the tick as they were.
void HQChooseUI::tapCell(std::size_t row) {
    if (args_.mode != kDecomposeMode || row >= list_.size()) {
        return;
    }
    const bag::SoulToolPtr& tool = list_[row];
    if (isPicked(tool->data.uuid)) {
        // Matched by uuid, not by pointer: picks brought in by init are copies, so their addresses
        // differ from those in list_.
        std::erase_if(picks_,
                      [&](const bag::SoulToolPtr& pick) { return pick->data.uuid == tool->data.uuid; });
    } else if (picks_.size() < kMostPicks) {
        picks_.push_back(tool);
    } else {
        GlobalFun::showErroTips(kHQChooseFull);
        return;
    }
    updateCount();
    if (row < cells_.size()) {
        cells_[row].tick->setSelected(isPicked(tool->data.uuid));
    }
}

void HQChooseUI::updateCount() {
    widgets_->count->setString(std::to_string(picks_.size()) + "/" + std::to_string(kMostPicks));
}

// Sends the "up" request with the hero's position, the translated slot number and the tool's uuid,
// then closes without waiting for an answer.
void HQChooseUI::choose(std::size_t row) {
    if (args_.mode != kWearMode || row >= list_.size()) {
        return;
    }
    KnightMsg::SendC2S_FormationOperatePacket("up", static_cast<std::uint32_t>(args_.partnerpos),
                                              static_cast<std::uint32_t>(formationSlotOf(args_.formationPos)),
                                              list_[row]->data.uuid);
    close();
}

void HQChooseUI::confirm() {
    // Taken first: closing releases the arguments.
    auto onPicked = std::move(args_.onPicked);
    // Held in a local for the same reason as the callback, so nothing after close() reads a
    // member. An empty selection is handed over too, which lets the receiver clear its own.
    std::vector<bag::SoulToolPtr> picks = picks_;
    close();
    if (onPicked) {
        onPicked(std::move(picks));
    } else {
        engine::log::error("HQChooseUI: confirmed with no window to take the picks");
    }
}
