/*
 * Sets the source wing beside its target tab by tab and sends the confirmed conversion. init keeps
 * the source record, sideRow finds each side's definition, rowsFor combines that definition with
 * the source's levels, and showTab writes the rows into label slots bound once in build. The
 * target id lives in MirrorManager and is read at each use, so it must be set before the window
 * opens. build calls showTab last, when the widgets are bound and both wings are known.
 */
#include "app/ui/mirror/MirrorToKnightWingUI.h"

#include "app/global/helper/HeroRules.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/mirror/MirrorCells.h"
#include "app/ui/mirror/MirrorConfirmWingUI.h"
#include "app/ui/mirror/MirrorEvents.h"
#include "app/ui/mirror/MirrorManager.h"
#include "app/ui/mirror/MirrorRules.h"
#include "app/ui/mirror/MirrorWindowIds.h"
#include "app/ui/wing/Wing.h"

#include "engine/base/WholeNumber.h"
#include "engine/ui/ImageView.h"

HG_REGISTER_WINDOW(MirrorToKnightWingUI);

namespace {

std::string mirrorWingPlain(double value) {
    return std::to_string(engine::saturatingWhole(value));
}

// Appends to rows rather than replacing them, so a level row or an earlier gem's attributes stay
// in front. shown picks the display format of getEveryAttrShowValue; otherwise the value is
// written as a plain whole number.
void mirrorWingAttrRows(std::vector<MirrorToKnightWingUI::Row>& rows, const gamedata::AttrMap& attrs,
                        bool shown) {
    for (const auto& [key, value] : attrs) {
        rows.emplace_back(
            GlobalFun::ProtyName(key) + ":",
            shown ? GlobalFun::getEveryAttrShowValue(key, value).second : mirrorWingPlain(value));
    }
}

}  // namespace

void MirrorToKnightWingUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent([this](const evt::MIRROR_WING_SUCCESS&) { showUI(eUI::UI_MIRROR_SUCCESS); });
    source_ = InventoryData::get().GetWingDataWithUUID(MirrorManager::getWingKnightId());
    MirrorManager::send_WingSuiPianNum(MirrorManager::getWingKnightId());
}

// Side 0 is the source and any other value the target. Null means that the source or its row was
// not found, or that the target id has no row; callers have to test for it.
const bag::WingsRow* MirrorToKnightWingUI::sideRow(int side) const {
    if (side == 0) {
        return source_ ? source_->row : nullptr;
    }
    return gamedata::loader().row<bag::WingsRow>(MirrorManager::getWingDefineId());
}

void MirrorToKnightWingUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Built ahead of Widgets because each tab's title is looked up inside its button.
    const auto tabs = refsOf<engine::ui::Widget, 5>([&](std::size_t i) -> engine::ui::Widget& {
        const int tab = static_cast<int>(i) + 1;
        return binder.onClickRef<engine::ui::Widget>("//Button_tab_" + std::to_string(tab),
                                                     [this, tab] { showTab(tab); });
    });
    const std::array<const char*, 2> sideNames = {"left", "right"};
    widgets_ = Widgets{
        .convert = binder.onClickRef<engine::ui::Widget>("//Button_convert", [this] { convert(); }),
        .tabs = tabs,
        .tabTitles = refsOf<engine::ui::Text, 5>([&](std::size_t i) -> engine::ui::Text& {
            return binderFor(tabs[i], "tab " + std::to_string(i + 1)).ref<engine::ui::Text>("//Text_title");
        }),
        .sides = partsOf<Side, 2>([&](std::size_t s) {
            auto& panel = binder.ref<engine::Node>(std::string("//Panel_prop_") + sideNames[s]);
            WidgetBinder part = binderFor(panel, std::string("side ") + sideNames[s]);
            return Side{
                .captions = refsOf<engine::ui::Text, kRows>([&](std::size_t r) -> engine::ui::Text& {
                    return part.ref<engine::ui::Text>("//Text_cap_" + std::to_string(r + 1));
                }),
                .values = refsOf<engine::ui::Text, kRows>([&](std::size_t r) -> engine::ui::Text& {
                    return part.ref<engine::ui::Text>("//Text_val_" + std::to_string(r + 1));
                }),
                .panel = panel,
            };
        }),
        .topBar = binder.ref<engine::Node>("//ProjectNode_top"),
    };
    Widgets& w = *widgets_;
    binder.onClick<engine::ui::Widget>("//Button_back", [this] { close(); });
    binder.onClick<engine::ui::Widget>("//Button_help", [] { GlobalFun::showHelp(MirrorRules::kHelpEntry); });
    for (const char* unused : {"//Image_body", "//Image_silhouette"}) {
        binder.need<engine::Node>(unused)->setVisible(false);
    }
    for (engine::ui::Widget* tab : w.tabs) {
        tab->setVisible(false);
    }
    // Everything starts hidden, so the early return further down leaves no empty captions, tabs or
    // convert button on screen.
    for (const Side& side : w.sides) {
        for (std::size_t r = 0; r < kRows; ++r) {
            side.captions[r]->setVisible(false);
            side.values[r]->setVisible(false);
        }
        side.panel->setVisible(false);
    }
    w.convert->setVisible(false);
    for (int s = 0; s < 2; ++s) {
        const bag::WingsRow* row = sideRow(s);
        // The sides are drawn independently: if one wing is missing, the other still gets its head
        // and figure.
        if (row == nullptr) {
            continue;
        }
        const std::string head = std::string("//Panel_head_") + sideNames[static_cast<std::size_t>(s)];
        mirrorcells::drawWing(binder.need<engine::ui::ImageView>(head + "/Image_bg"),
                              binder.need<engine::ui::ImageView>(head + "/Image_icon"),
                              binder.need<engine::ui::ImageView>(head + "/Image_frame"),
                              binder.need<engine::ui::Text>(head + "/Text_name"), *row);
        engine::Node* holder =
            binder.need<engine::Node>(std::string("//Node_wing_") + sideNames[static_cast<std::size_t>(s)]);
        // A wing that names no effect gets no figure, and a figure that could not be created is
        // not added.
        if (!row->effect.empty()) {
            if (engine::Armature::Ptr figure = GlobalFun::createUiEffect(row->effect)) {
                holder->addChild(figure);
            }
        }
    }
    // The comparison needs both wings. Past this point sideRow(1) has a row and source_ is set,
    // which showTab relies on to have rows to show.
    if (!source_ || sideRow(1) == nullptr) {
        return;
    }
    w.convert->setVisible(true);
    const std::array<bool, 5> open = MirrorRules::wingTabs(*source_);
    // open counts from 0 and tabs from 1: open[2] governs tab 3.
    for (std::size_t i = 0; i < open.size(); ++i) {
        w.tabs[i]->setVisible(open[i]);
    }
    for (Side& side : w.sides) {
        side.panel->setVisible(true);
    }
    showTab(1);
}

void MirrorToKnightWingUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1);
}

// Builds the text rows without touching a widget. Both sides take their levels from the source and
// differ only in the definition, so a difference between the columns is the effect of the
// conversion. A missing wing or an unknown tab gives no rows.
std::vector<MirrorToKnightWingUI::Row> MirrorToKnightWingUI::rowsFor(int tab, int side) const {
    std::vector<Row> rows;
    const bag::WingsRow* row = sideRow(side);
    if (!source_ || row == nullptr) {
        return rows;
    }
    const pkt::InventoryWing& d = source_->data;
    switch (tab) {
        case 1:
            rows.emplace_back("等级:", std::to_string(d.level));
            // Same attributes as tab 4, but here under a level row and as plain whole numbers; tab
            // 4 uses the display format and has no level row.
            mirrorWingAttrRows(rows, wings::basicProp(row->defineid, d.level, d.tplevel), false);
            break;
        case 2:
            // This tab runs on jllevel, separate from the level used by tabs 1 and 4.
            rows.emplace_back("等级:", std::to_string(d.jllevel));
            mirrorWingAttrRows(rows, wings::refineProp(row->defineid, d.jllevel), true);
            break;
        case 3:
            mirrorWingAttrRows(rows, MirrorRules::eclosionAttrs(*source_, *row), true);
            break;
        case 4:
            mirrorWingAttrRows(rows, wings::basicProp(row->defineid, d.level, d.tplevel), true);
            break;
        case 5:
            // The gems stay with the wing: both sides show the source's.
            for (const std::uint32_t gem : d.gem) {
                // A 0 entry is skipped, and an id without a table row adds nothing. Gems are
                // listed one after another and not summed, so an attribute that two gems share
                // takes two rows.
                if (gem == 0) {
                    continue;
                }
                if (const auto* stone = gamedata::loader().row<bag::WingsGemstoneRow>(gem)) {
                    mirrorWingAttrRows(rows, stone->attribute, true);
                }
            }
            break;
        default:
            break;
    }
    // There are only kRows label slots per side: three gems with three attributes each make 9
    // rows, of which the first 7 stay. Shorter lists are not padded.
    if (rows.size() > kRows) {
        rows.resize(kRows);
    }
    return rows;
}

void MirrorToKnightWingUI::showTab(int tab) {
    // A number outside 1 to 5 keeps the current tab. Whether the source has opened the tab is not
    // tested here; build hides the buttons of closed ones.
    if (tab < 1 || tab > 5) {
        return;
    }
    shownTab_ = tab;
    mirrorcells::lightTab(widgets_->tabs, widgets_->tabTitles, tab);
    for (int s = 0; s < 2; ++s) {
        Side& side = widgets_->sides[static_cast<std::size_t>(s)];
        std::vector<Row> rows = rowsFor(tab, s);
        // Visits all slots, not just the filled ones, so a tab with 3 rows hides the 4 left over
        // from a tab with 7.
        for (std::size_t r = 0; r < kRows; ++r) {
            const bool filled = r < rows.size();
            side.captions[r]->setVisible(filled);
            side.values[r]->setVisible(filled);
            if (filled) {
                side.captions[r]->setString(rows[r].first);
                side.values[r]->setString(rows[r].second);
            }
        }
        // Moved only after the labels are written, since rows must not be read afterwards.
        shownRows_[static_cast<std::size_t>(s)] = std::move(rows);
    }
}

void MirrorToKnightWingUI::convert() {
    // Both ids are copied into the callback, so the answer converts the pair that was current when
    // convert was pressed and does not use this window.
    const std::string uuid = MirrorManager::getWingKnightId();
    const std::int64_t target = MirrorManager::getWingDefineId();
    showUI(eUI::UI_MIRROR_CONFIRM_WING,
           MirrorConfirmWingUI::Args{.onAnswer = [uuid, target](std::uint8_t usetype) {
               MirrorManager::send_CS_WingMirrorCopy(uuid, target, usetype);
           }});
}
