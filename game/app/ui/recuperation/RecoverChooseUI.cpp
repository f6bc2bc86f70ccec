/*
 * Shows the candidates of one recycle kind in a table and sends the player's choice out as an
 * event. `init` copies the arguments and fetches the candidates, and `build` binds the layout and
 * hands the table a delegate that reads them back by index. `ticks` splits the window into two
 * modes: ticking kinds collect entries in `tempChooseList_` through `toggle` until `confirm` sends
 * them, while the other kinds send a single entry straight from `take`. Both modes end by copying
 * the result out, closing the window and then raising the same event.
 */
#include "app/ui/recuperation/RecoverChooseUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/boxEquipment/BoxEquipment.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/recuperation/Recuperation.h"
#include "app/ui/recuperation/RecuperationWindowIds.h"
#include "app/ui/recuperation/RecycleView.h"

#include "engine/ui/ImageView.h"

#include <algorithm>
#include <any>

HG_REGISTER_WINDOW(RecoverChooseUI);
HG_WINDOW_SAMPLE(RecoverChooseUI,
                 [] { return UIArgs::of(RecoverChooseUI::Args{.kind = RecycleType::WuJiangFenJie}); });
HG_REGISTER_GUIDE_TARGET(RecoverChooseUI, eUI::UI_RecoverChoose, "getCheckBtn",
                         [](RecoverChooseUI& picker, const GuideTargetArgs& args) {
                             return picker.getCheckBtn(static_cast<int>(args.integer(0, 1)));
                         });
// `getBtn` reads `widgets_`, so this target can be resolved only once `build` has run.
HG_REGISTER_GUIDE_TARGET(RecoverChooseUI, eUI::UI_RecoverChoose, "getBtn",
                         [](RecoverChooseUI& picker, const GuideTargetArgs&) { return picker.getBtn(); });

namespace {

// Upper limit for ticking kinds. `toggle` tests it before adding, so the fifth pick is accepted
// and the sixth refused.
constexpr std::size_t kMaxPicks = 5;

using RecycleView::num;

// The facts a cell shows besides its name, one line each.
std::array<std::string, 3> infoLines(int kind, const RecycleEntry& entry) {
    // `as` yields a pointer only for the type the entry holds, so one branch applies to an entry.
    // `kind` matters just for heroes and soul weapons, whose lines differ between recycle kinds.
    if (const auto* hero = entry.as<bag::HeroPtr>()) {
        const auto& data = (*hero)->data;
        if (kind == RecycleType::WuJiangChongSheng) {
            return {std::string(GlobaVar::occupationText(static_cast<int>((*hero)->row->occupation))),
                    "等级:" + num(data.level) + " 突破:" + num(data.tplevel), "天命:" + num(data.tmlevel)};
        }
        return {"等级:" + num(data.level), "突破:" + num(data.tplevel), ""};
    }
    if (const auto* piece = entry.as<bag::EquipPtr>()) {
        const auto& data = (*piece)->data;
        // The star line needs both a colour of at least 5 and an `exdata` record. A piece of
        // colour 5 with `upstarlevel` 3 shows "3星"; one of colour 4 gets an empty line. Testing
        // `empty()` first is what makes `front()` valid.
        const std::string stars = bag::colorOf(**piece) >= 5 && !data.exdata.empty()
                                      ? num(data.exdata.front().upstarlevel) + "星"
                                      : "";
        return {"等级:" + num(data.level), "精炼:" + num(data.jllevel), stars};
    }
    if (const auto* treasure = entry.as<bag::FabaoPtr>()) {
        const auto& data = (*treasure)->data;
        return {num(data.level) + "级",
                "【" + std::string(GlobaVar::treasureText((*treasure)->row->pos)) + "】",
                data.jllevel > 0 ? "精炼" + num(data.jllevel) : ""};
    }
    if (const auto* weapon = entry.as<pkt::AQItem>()) {
        // The stored level is converted before it is shown, so the number in the cell can differ
        // from `weapon->level`.
        return {"等级:" + num(BoxEquip_Service::boxEquipLevelToShowLevel(weapon->level)),
                "品阶:" + num(weapon->stage), ""};
    }
    if (const auto* wing = entry.as<bag::WingPtr>()) {
        const auto& data = (*wing)->data;
        // A wing without an `exdata` record still prints its star line, as "0星", unlike equipment,
        // which leaves the line empty.
        const std::int64_t stars = data.exdata.empty() ? 0 : data.exdata.front().upstarlevel;
        return {num(data.level) + "级 突破" + num(data.tplevel) + "级", num(stars) + "星",
                "精炼" + num(data.jllevel) + "级"};
    }
    if (const auto* gem = entry.as<bag::StackPtr>()) {
        return {"数量:" + num((*gem)->data.count), (*gem)->row->describe, ""};
    }
    if (const auto* soul = entry.as<bag::SoulWpPtr>()) {
        const auto& data = (*soul)->data;
        // The second line counts the entries of `washs`, so three of them give "洗练:3", and it
        // appears only when decomposing.
        return {"强化:" + num(data.qhlevel),
                kind == RecycleType::SoulWpFenJie
                    ? "洗练:" + num(static_cast<std::int64_t>(data.washs.size()))
                    : "",
                ""};
    }
    return {"", "", ""};
}

// True only for stack entries; other types fail the first test and their `defineid` is never
// looked up as a gem. Level 0 counts as level one here.
bool isGemLevelOne(const RecycleEntry& entry) {
    return entry.as<bag::StackPtr>() != nullptr && RecycleData::wingGemLevel(entry.defineid) <= 1;
}

bool isInlaidWing(const RecycleEntry& entry) {
    const auto* wing = entry.as<bag::WingPtr>();
    return wing != nullptr && RecycleData::hasInlaidGem(**wing);
}

}  // namespace

// The result decides two things in `build`: an empty optional hides the whole bottom bar,
// including its count and confirm button if they sit in it, and a value becomes the prompt text.
std::optional<std::string> RecoverChooseUI::promptOf(int kind) {
    switch (kind) {
        case RecycleType::WuJiangFenJie:
            return "选择英雄数量";
        case RecycleType::ZhuangBeiFenJie:
            return "选择装备数量";
        case RecycleType::AQFenJie:
            return "选择暗器数量";
        case RecycleType::WingFenJie:
            return "选择神翼数量";
        case RecycleType::SoulWpFenJie:
        case RecycleType::SoulWpChongSheng:
            return "选择魂兵数量";
        default:
            return std::nullopt;
    }
}

// Every kind that `ticks` accepts has a case here, so `toggle` never shows the empty default. A
// new ticking kind needs a text here as well.
std::string RecoverChooseUI::refusalOf(int kind) {
    switch (kind) {
        case RecycleType::WuJiangFenJie:
            return "英雄，每次最多可分解五位英雄";
        case RecycleType::ZhuangBeiFenJie:
            return GlobalFun::getConsStr(110316);
        case RecycleType::AQFenJie:
            return GlobalFun::getConsStr(151079);
        case RecycleType::WingFenJie:
            return "Vashtor，每次最多可分解五件神翼";
        case RecycleType::SoulWpFenJie:
            return "英雄，每次最多可分解五位魂兵";
        default:
            return {};
    }
}

// The switch between the two modes. `fillCell` picks the visible button by it, and `toggle` and
// `take` each refuse the kinds that belong to the other.
bool RecoverChooseUI::ticks(int kind) {
    return kind == RecycleType::WuJiangFenJie || kind == RecycleType::ZhuangBeiFenJie ||
           kind == RecycleType::AQFenJie || kind == RecycleType::WingFenJie ||
           kind == RecycleType::SoulWpFenJie;
}

// The delegate's callbacks capture `this`, so the table must let go of it before the members are
// destroyed, even if another owner keeps the table alive. `table_` is null when the window was
// never built.
RecoverChooseUI::~RecoverChooseUI() {
    if (table_) {
        table_->setDelegate(static_cast<engine::ui::TableViewDelegate*>(nullptr));
    }
}

void RecoverChooseUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    // Picks passed in by the opener start out ticked. The window edits its own copy, so leaving by
    // the back button changes nothing for the opener.
    tempChooseList_ = args_.choice;
    data_ = RecycleData::candidates(args_.kind);
}

void RecoverChooseUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_back", [this] { close(); });
    // Shows the one title image whose number equals the kind: kind 3 leaves only "Image_title3"
    // visible, and a kind above 4 hides all four.
    for (int title = 1; title <= 4; ++title) {
        binder.need<engine::Node>("//Image_title" + std::to_string(title))->setVisible(title == args_.kind);
    }
    const std::optional<std::string> prompt = promptOf(args_.kind);
    binder.need<engine::Node>("//Panel_bottom")->setVisible(prompt.has_value());
    binder.need<engine::ui::Text>("//Text_prompt")->setString(prompt.value_or(""));
    widgets_ =
        Widgets{.count = binder.ref<engine::ui::Text>("//Text_count"),
                .confirm = binder.onClickRef<engine::ui::Button>("//Button_confirm", [this] { confirm(); })};
    // The cell is designed inside the window's layout. It is cloned as the template for table
    // cells, then the original is removed so that it doesn't remain on screen as a stray cell.
    engine::Node* model = binder.need<engine::Node>("//Panel_cell");
    cellTemplate_ = model->clone();
    cellTemplate_->setVisible(true);
    model->removeFromParent();

    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_list"));
    cells_ = CellTable<std::shared_ptr<CellWidgets>>::of(
        *this, std::string(kLayout) + " cell", *cellTemplate_,
        {.count = [this] { return data_.size(); },
         .bind = [this](WidgetBinder& parts) { return bindCell(parts); },
         .fill =
             [this](std::shared_ptr<CellWidgets>& widgets, std::size_t index) {
                 // A cell's widgets can be filled again for another candidate, so the index is
                 // stored on each fill for the button handlers to use.
                 widgets->index = index;
                 fillCell(*widgets, index);
             },
         .touched =
             [this](std::shared_ptr<CellWidgets>&, std::size_t index) {
                 // Touching the cell body acts only in tick mode; otherwise an entry is taken
                 // solely through the cell's get button.
                 if (ticks(args_.kind)) {
                     toggle(index);
                 }
             }});
    // The delegate has to be set before `reloadData`, which asks it for the cells.
    table_->setDelegate(cells_);
    table_->reloadData();
    drawCount();
}

void RecoverChooseUI::teardown() {
    if (table_) {
        table_->setDelegate(static_cast<engine::ui::TableViewDelegate*>(nullptr));
    }
}

std::shared_ptr<RecoverChooseUI::CellWidgets> RecoverChooseUI::bindCell(WidgetBinder& binder) {
    binder.root().setAnchorPoint({0, 0});
    auto widgets = std::make_shared<CellWidgets>(CellWidgets{
        .row = binder.root(),
        .bg = binder.ref<engine::ui::ImageView>("//Image_bg"),
        .icon = binder.ref<engine::ui::ImageView>("//Image_icon"),
        .frame = binder.ref<engine::ui::ImageView>("//Image_frame"),
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .info1 = binder.ref<engine::ui::Text>("//Text_info1"),
        .info2 = binder.ref<engine::ui::Text>("//Text_info2"),
        .info3 = binder.ref<engine::ui::Text>("//Text_info3"),
        .check = binder.ref<engine::ui::Button>("//Button_check"),
        .tick = binder.ref<engine::Node>("//Image_tick"),
        .get = binder.ref<engine::ui::Button>("//Button_get"),
    });
    const CellWidgets* kept = widgets.get();
    // The handlers read `kept->index` at the moment of the click rather than capturing a number,
    // so they follow the candidate the cell currently shows.
    binder.onClick("//Button_check", [this, kept] { toggle(kept->index); });
    binder.onClick("//Button_get", [this, kept] { take(kept->index); });
    return widgets;
}

void RecoverChooseUI::fillCell(const CellWidgets& widgets, std::size_t index) {
    const RecycleEntry& entry = data_[index];
    widgets.row->setName("Cell_" + std::to_string(index + 1));
    const RecycleView::Look look = RecycleView::lookOf(entry);
    std::string name = look.name;
    // A hero's displayed name also depends on its `tplevel`; other entries use the name from
    // `lookOf` unchanged.
    if (const auto* hero = entry.as<bag::HeroPtr>()) {
        name = GlobalFun::getNameByTpLevel(look.name, (*hero)->data.tplevel);
    }
    RecycleView::setName(widgets.name, name, look.color);
    RecycleView::setPicture(widgets.icon, look.icon);
    RecycleView::setPicture(widgets.frame, RecycleView::frameOf(look.color));
    RecycleView::setPicture(widgets.bg, RecycleView::backgroundOf(look.color));
    const std::array<std::string, 3> lines = infoLines(args_.kind, entry);
    widgets.info1->setString(lines[0]);
    widgets.info2->setString(lines[1]);
    widgets.info3->setString(lines[2]);
    const bool tickMode = ticks(args_.kind);
    widgets.check->setVisible(tickMode);
    widgets.tick->setVisible(tickMode && isTicked(entry));
    widgets.get->setVisible(!tickMode);
}

// Entries are matched by `uuid`, so two candidates with the same `defineid` tick separately.
bool RecoverChooseUI::isTicked(const RecycleEntry& entry) const {
    return std::any_of(tempChooseList_.begin(), tempChooseList_.end(),
                       [&entry](const RecycleEntry& chosen) { return chosen.uuid == entry.uuid; });
}

void RecoverChooseUI::drawCount() {
    widgets_->count->setString(std::to_string(tempChooseList_.size()));
}

// The order of the tests matters. Unticking comes first, so it still works with five picks:
// touching a ticked entry drops the count to 4. The inlaid wing test precedes the limit, so such a
// wing gets its own tip even when the selection is full. Both refusals return before anything is
// redrawn.
void RecoverChooseUI::toggle(std::size_t index) {
    if (index >= data_.size() || !ticks(args_.kind)) {
        return;
    }
    const RecycleEntry& entry = data_[index];
    const auto ticked =
        std::find_if(tempChooseList_.begin(), tempChooseList_.end(),
                     [&entry](const RecycleEntry& chosen) { return chosen.uuid == entry.uuid; });
    if (ticked != tempChooseList_.end()) {
        tempChooseList_.erase(ticked);
    } else if (isInlaidWing(entry)) {
        GlobalFun::showErroTips("Vashtor，镶嵌神石的神翼无法分解");
        return;
    } else if (tempChooseList_.size() >= kMaxPicks) {
        GlobalFun::showErroTips(refusalOf(args_.kind));
        return;
    } else {
        tempChooseList_.push_back(entry);
        if (args_.kind == RecycleType::WuJiangFenJie || args_.kind == RecycleType::ZhuangBeiFenJie ||
            args_.kind == RecycleType::AQFenJie) {
            guide::touchEnd(eUI::UI_RecoverChoose);
        }
    }
    drawCount();
    // Only the touched cell is refilled, which updates its tick without reloading the whole table.
    table_->updateCellAtIndex(index);
}

void RecoverChooseUI::take(std::size_t index) {
    if (index >= data_.size() || ticks(args_.kind)) {
        return;
    }
    const RecycleEntry& entry = data_[index];
    // These refusals leave the window open, so the player can take another entry.
    if (isInlaidWing(entry)) {
        GlobalFun::showErroTips("Vashtor，镶嵌神石的神翼无法重生");
        return;
    }
    if (args_.kind == RecycleType::WingGemFenJie && isGemLevelOne(entry)) {
        GlobalFun::showErroTips("一级神石不可分解");
        return;
    }
    const int kind = args_.kind;
    // `entry` refers into `data_`, so it is copied, along with the kind, before `close()`. After
    // that no member is read, and listeners get the event once closing has been requested.
    RecycleSelection taken{entry};
    close();
    EventManager::sendEvent(evt::HUISHOU_UPDATE_CHECKBOXLIST{std::move(taken), kind});
}

// Sends the selection as it stands, with no minimum: an empty one goes out too, which lets the
// player clear earlier picks.
void RecoverChooseUI::confirm() {
    const int kind = args_.kind;
    RecycleSelection chosen = tempChooseList_;
    close();
    EventManager::sendEvent(evt::HUISHOU_UPDATE_CHECKBOXLIST{std::move(chosen), kind});
    guide::touchEnd(eUI::UI_RecoverChoose);
}

engine::Node* RecoverChooseUI::getCheckBtn(int n) const {
    // `n` counts from 1, so 1 means the cell at index 0. Rejecting smaller values keeps `n - 1`
    // from turning into a huge unsigned index.
    if (!table_ || n < 1) {
        return nullptr;
    }
    const auto* shown =
        CellTable<std::shared_ptr<CellWidgets>>::partsAt(*table_, static_cast<std::size_t>(n - 1));
    // Null when the table has no parts for that cell, so callers must be ready for a missing
    // button.
    return shown == nullptr ? nullptr : (*shown)->check.get();
}
