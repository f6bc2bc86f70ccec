/*
 * Shows one wing's details and lets the player swap, remove or develop it; a second window lists
 * the wings in the bag and asks for one to be worn. Both windows read their arguments in init,
 * bind layout widgets in build and fill them in onShow, so that order matters: the details page
 * dereferences widgets that only build creates. The details page hands its formation position to
 * the chooser, which sends it back out with the picked wing. Wearing and taking off are only
 * requests: a formation packet goes out and the window closes without waiting for an answer.
 */
#include "app/ui/wing/WingInfoUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/ItemTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/wing/WingDataPool.h"
#include "app/ui/wing/WingDevelopeUI.h"

#include "engine/base/Log.h"

#include <algorithm>

HG_REGISTER_WINDOW(WingInfoUI);
// "sample-wing" is the wing that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(WingInfoUI,
                 [] { return UIArgs::of(LineupOpen::ItemInfo{.uuid = "sample-wing", .fromLineup = true}); });
HG_REGISTER_WINDOW(WingSelectUI);

namespace {

engine::Color3B wingInfoColour(std::int64_t quality) {
    const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
    return {colour.r, colour.g, colour.b};
}

// Stars live in the first exdata entry. A wing without that entry counts as zero stars, and the
// empty test must come first because front() on an empty vector is undefined.
std::int64_t wingInfoStars(const bag::WingRecord& wing) {
    return wing.data.exdata.empty() ? 0 : wing.data.exdata.front().upstarlevel;
}

// Reads one numeric cell of a config table by name. A missing table, row or column, or a value
// that is not a number, gives 0, so callers cannot tell an absent setting from a real zero.
std::int64_t wingInfoNumber(const char* table, std::int64_t key, const char* column) {
    const gamedata::ConfigTable* found = gamedata::loader().getTable(table);
    const gamedata::Json* row = found != nullptr ? found->row(key) : nullptr;
    if (row == nullptr || !row->is_object()) {
        return 0;
    }
    const auto value = row->find(column);
    return value != row->end() && value->is_number() ? value->get<std::int64_t>() : 0;
}

}  // namespace

// ---- the info window ----

void WingInfoUI::init(const UIArgs& args) {
    GameUI::init(args);
    const auto info = readArgs<LineupOpen::ItemInfo>(args);
    uuid_ = info.uuid;
    buttons_ = info.fromLineup;
    // The record is looked up once, here, and may be null. build closes the window in that case
    // and updateUI returns early.
    wing_ = InventoryData::get().GetWingDataWithUUID(uuid_);
    // The formation position is remembered from opening time; change and takeOff both send this
    // value on.
    wearing_ = isFormationWing(uuid_).position;
}

void WingInfoUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .name = binder.ref<engine::ui::Text>("//Label_name"),
        .description = binder.ref<engine::ui::Text>("//Label_desc"),
        .quality = binder.ref<engine::ui::ImageView>("//Image_quality"),
        .aptitude = binder.ref<engine::Node>("//Label_aptitude"),
        .changeRed = binder.ref<engine::Node>("//Button_change//Image_red"),
        .buttons = binder.ref<engine::Node>("//Panel_buttons"),
        .strengthenRows = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> auto& {
            // Layout names count from 1 while the arrays count from 0, so index 0 binds
            // Label_qhAttr1 and index 3 binds Label_qhAttr4. The other numbered widgets follow the
            // same shift.
            return binder.ref<engine::ui::Text>("//Label_qhAttr" + std::to_string(i + 1));
        }),
        .refineRows = refsOf<engine::ui::Text, 2>([&](std::size_t i) -> auto& {
            return binder.ref<engine::ui::Text>("//Label_jlAttr" + std::to_string(i + 1));
        }),
        .starCount = binder.ref<engine::ui::Text>("//Label_stars"),
        .stars = refsOf<engine::Node, 7>([&](std::size_t i) -> auto& {
            return binder.ref<engine::Node>("//Image_star" + std::to_string(i + 1));
        }),
        .colours = refsOf<engine::ui::ImageView, 7>([&](std::size_t i) -> auto& {
            return binder.ref<engine::ui::ImageView>("//Image_color" + std::to_string(i + 1));
        }),
        .gems = {},
    };
    // Slots are pushed in order, so slot n ends up at gems[n - 1]; updateUI indexes on that basis.
    for (int slot = 1; slot <= 7; ++slot) {
        const std::string panel = "//Panel_gem" + std::to_string(slot);
        // Each path starts at the slot's own panel because names such as Label_name occur more
        // than once in the layout.
        widgets_->gems.push_back({
            .icon = binder.ref<engine::ui::ImageView>(panel + "//Image_icon"),
            .value = binder.ref<engine::ui::Text>(panel + "//Label_value"),
            .name = binder.ref<engine::ui::Text>(panel + "//Label_name"),
            .lock = binder.ref<engine::Node>(panel + "//Image_lock"),
        });
    }
    binder.onClick<engine::ui::Widget>("//Button_back", [this] { close(); });
    binder.onClick<engine::ui::Widget>("//Button_change", [this] { change(); });
    binder.onClick<engine::ui::Widget>("//Button_down", [this] { takeOff(); });
    for (int tab = 1; tab <= 5; ++tab) {
        // The tab is captured by value, since the loop variable is gone by the time a click
        // arrives.
        binder.onClick<engine::ui::Widget>("//Button_dev" + std::to_string(tab),
                                           [this, tab] { develop(tab); });
    }
    // Tested after the binding, so the widgets exist even when the wing does not.
    if (!wing_) {
        engine::log::error("WingInfoUI: no wing {} in the inventory; the window closes", uuid_);
        close();
    }
}

void WingInfoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    updateUI();
}

void WingInfoUI::updateUI() {
    if (!wing_ || wing_->row == nullptr) {
        return;
    }
    const Widgets& w = *widgets_;
    const bag::WingsRow& row = *wing_->row;
    w.name->setString(row.wingsname);
    UIExtends::setColor(w.name, wingInfoColour(row.color));
    const gamedata::ConfigTable* wings = gamedata::loader().getTable("wings");
    // The description is read from the raw JSON row. value() needs an object, hence the is_object
    // test, and a row without the column yields an empty text.
    const gamedata::Json* raw = wings != nullptr ? wings->row(row.defineid) : nullptr;
    w.description->setString(raw != nullptr && raw->is_object() ? raw->value("describe", std::string())
                                                                : std::string());
    // Qualities 1 to 8 map to indices 0 to 7. Clamping before the cast keeps odd values inside
    // that range: 0 gives index 0, 12 gives index 7, and a negative number cannot turn into a huge
    // unsigned index.
    UIExtends::setImage(
        w.quality,
        std::string(
            GlobaVar::ColorKnight[static_cast<std::size_t>(std::clamp<std::int64_t>(row.color, 1, 8) - 1)]),
        false);
    w.aptitude->setVisible(false);
    w.changeRed->setVisible(false);
    w.buttons->setVisible(buttons_);
    const WingDataPool& pool = WingDataPool::get();
    // Writes one line per label and hides labels left over; lines beyond the label count are
    // dropped. With four labels and three lines the fourth label is hidden, and with two labels
    // and three lines the third line is not shown.
    const auto fill = []<std::size_t N>(const std::array<WidgetRef<engine::ui::Text>, N>& labels,
                                        const std::vector<std::pair<std::string, std::string>>& lines) {
        for (std::size_t i = 0; i < N; ++i) {
            labels[i]->setVisible(i < lines.size());
            if (i < lines.size()) {
                labels[i]->setString(lines[i].first + ":+" + lines[i].second);
            }
        }
    };
    std::vector<std::pair<std::string, std::string>> basic;
    for (const auto& [key, value] :
         pool.calcBasicProp(wing_->data.defineid, wing_->data.level, wing_->data.tplevel)) {
        // Strengthening values lose their fraction here, while the refine values below arrive as
        // ready-made text.
        basic.emplace_back(GlobalFun::ProtyName(key), std::to_string(static_cast<std::int64_t>(value)));
    }
    fill(w.strengthenRows, basic);
    std::vector<std::pair<std::string, std::string>> refine;
    for (const auto& [key, text] :
         GlobalFun::getAttributeShowValue(pool.calcJinglianProp(wing_->data.defineid, wing_->data.jllevel))) {
        refine.emplace_back(GlobalFun::ProtyName(key), text);
    }
    fill(w.refineRows, refine);
    const std::int64_t stars = wingInfoStars(*wing_);
    w.starCount->setString(std::to_string(stars) + "星");
    // With 3 stars, star images 1 to 3 are visible. With colour 5, colour images 6 and 7 turn
    // grey. More than seven stars would still light only seven images, but the text above gives
    // the full number.
    for (int i = 1; i <= 7; ++i) {
        w.stars[static_cast<std::size_t>(i - 1)]->setVisible(i <= stars);
        UIExtends::setGray(w.colours[static_cast<std::size_t>(i - 1)], i > row.color ? 1 : 0);
    }
    // How many gem slots this wing has open. At 3, slots 4 to 7 show as locked; a missing setting
    // reads as 0 and locks all seven.
    const std::int64_t open = wingInfoNumber("wings_xiangqian", wing_->data.defineid, "gemstone");
    for (int slot = 1; slot <= 7; ++slot) {
        const Gem& shown = w.gems[static_cast<std::size_t>(slot - 1)];
        engine::ui::ImageView* icon = shown.icon;
        engine::ui::Text* value = shown.value;
        engine::ui::Text* gemName = shown.name;
        shown.lock->setVisible(slot > open);
        // The gem list may be shorter than seven, so a slot past its end is read as 0, meaning no
        // gem.
        const std::uint32_t gem = static_cast<std::size_t>(slot) <= wing_->data.gem.size()
                                      ? wing_->data.gem[static_cast<std::size_t>(slot - 1)]
                                      : 0;
        // A gem needs both rows: the commodity row gives icon, name and colour, the gemstone row
        // gives the attributes. If either is missing the slot is shown as empty.
        const auto* item = gem != 0 ? gamedata::loader().row<gamedata::CommodityRow>(gem) : nullptr;
        const auto* stone = gem != 0 ? gamedata::loader().row<bag::WingsGemstoneRow>(gem) : nullptr;
        // The lock is tested first, so a closed slot shows the unlock hint even if the record
        // holds a gem there.
        if (slot > open) {
            icon->setVisible(false);
            value->setVisible(false);
            gemName->setString("进阶后解锁");
        } else if (item == nullptr || stone == nullptr) {
            icon->setVisible(false);
            value->setVisible(false);
            gemName->setString("未镶嵌");
        } else {
            icon->setVisible(true);
            value->setVisible(true);
            UIExtends::setImage(icon, "icon/" + item->iconpath + "/" + std::to_string(item->icon) + ".png",
                                false);
            gemName->setString(item->name);
            UIExtends::setColor(gemName, wingInfoColour(item->color));
            for (const auto& [key, text] : GlobalFun::getAttributeShowValue(stone->attribute)) {
                value->setString(GlobalFun::ProtyName(key) + "+" + text);
            }
            UIExtends::setColor(value, wingInfoColour(item->color));
        }
    }
}

// The check runs before anything closes, so a refused tab shows its tip and leaves this window
// open.
void WingInfoUI::develop(int tab) {
    const WingDataPool::TabCheck check = WingDataPool::get().checkTabEnabled(tab, uuid_);
    if (!check.enabled) {
        GlobalFun::showErroTips(check.tip);
        return;
    }
    close();
    // uuid_ is read after close(), so the window object has to outlive that call; change relies on
    // the same for wearing_.
    showUI(eUI::UI_WingDevelopUI, WingDevelopeUI::Args{tab, uuid_});
}

void WingInfoUI::change() {
    close();
    // The chooser gets the position this wing is worn at and sends it as the target when a wing is
    // picked.
    showUI(eUI::UI_WingSelectUI,
           LineupOpen::WingSelect{.partnerpos = wearing_, .armpos = FormationPosType::wing});
}

void WingInfoUI::takeOff() {
    KnightMsg::SendC2S_FormationOperatePacket("down", static_cast<std::uint32_t>(wearing_),
                                              FormationPosType::wing, uuid_);
    close();
}

// ---- the chooser ----

std::int64_t WingSelectUI::orderKey(const bag::WingRecord& wing) {
    // A record without a table row counts as colour 0 and so sorts below coloured wings of the
    // same worn state.
    const std::int64_t colour = wing.row != nullptr ? wing.row->color : 0;
    // Packs colour, stars and level into one number, most important first: colour 5, 3 stars,
    // level 40 gives 5300040. The ranking holds while stars stay below 10 and levels below 100000;
    // beyond that a lower field would spill into the next.
    return colour * 1000000 + wingInfoStars(wing) * 100000 + static_cast<std::int64_t>(wing.data.level);
}

// Worn wings come first, then higher keys. The comparison must stay strict, as std::sort requires,
// and wings with equal keys may land in any order. Each entry's data is dereferenced, so null
// records have to be filtered out beforehand.
void WingSelectUI::sortEntries(std::vector<Entry>& entries) {
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if ((a.wear != 0) != (b.wear != 0)) {
            return a.wear != 0;
        }
        return orderKey(*a.data) > orderKey(*b.data);
    });
}

void WingSelectUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<LineupOpen::WingSelect>(args);
}

void WingSelectUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick<engine::ui::Widget>("//Button_return", [this] { close(); });
    widgets_ = Widgets{
        .hideWorn = binder.ref<engine::ui::CheckBox>("//CheckBox_show"),
        .list = binder.ref<engine::ui::ListView>("//ListView_wings"),
        .item = binder.ref<engine::Node>("//Panel_item"),
    };
    // Toggling the box rebuilds the whole list, because the filter is applied while the entries
    // are collected.
    widgets_->hideWorn->addEventListener(
        [this](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) { reloadData(); });
    // The template panel itself stays hidden; reloadData makes each list cell visible.
    widgets_->item->setVisible(false);
    widgets_->list->setItemModel(widgets_->item->sharedPtr());
}

void WingSelectUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    reloadData();
}

void WingSelectUI::reloadData() {
    entries_.clear();
    // Without bound widgets nothing is filtered; the entries are still collected and sorted, and
    // only the drawing is skipped.
    const bool hide = widgets_ && widgets_->hideWorn->isSelected();
    for (const auto& [uuid, wing] : InventoryData::get().wings()) {
        const WornAt worn = isFormationWing(uuid);
        // Dropping records without a row here is what lets the cell code below use row->color
        // unchecked.
        if (!wing || wing->row == nullptr || (hide && worn.found)) {
            continue;
        }
        // A wear of 0 stands for not worn in the sorting, the cell drawing and choose alike, so a
        // worn wing needs a nonzero position.
        entries_.push_back({wing, worn.found ? worn.position : 0});
    }
    // Sorting must precede the drawing: cell i shows entries_[i], and its button passes that same
    // i to choose.
    sortEntries(entries_);
    if (!widgets_) {
        return;
    }
    GlobalFun::ListViewFitNum(widgets_->list, entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        engine::Node* cell = widgets_->list->getItem(i);
        if (cell == nullptr) {
            continue;
        }
        cell->setVisible(true);
        const Entry& entry = entries_[i];
        WidgetBinder part = binderFor(*cell, std::string(kLayout) + " cell");
        const GlobalFun::ShowInfo shown = GlobalFun::getWingIconName(entry.data->data.defineid);
        const auto colour =
            static_cast<std::size_t>(std::clamp<std::int64_t>(entry.data->row->color, 1, 8) - 1);
        UIExtends::setImage(part.need<engine::ui::ImageView>("//Image_bg"),
                            std::string(GlobaVar::icon_equip_bg[colour]), false);
        UIExtends::setImage(part.need<engine::ui::ImageView>("//Image_frame"),
                            GlobalFun::getQuilityBorder(entry.data->row->color), false);
        UIExtends::setImage(part.need<engine::ui::ImageView>("//Image_icon"), shown.icon, false);
        auto* name = part.need<engine::ui::Text>("//Label_name");
        name->setString(shown.name);
        UIExtends::setColor(name, wingInfoColour(entry.data->row->color));
        part.need<engine::ui::Text>("//Label_level")
            ->setString(std::to_string(entry.data->data.level) + "级");
        auto* stars = part.need<engine::ui::Text>("//Label_star");
        stars->setString(std::to_string(wingInfoStars(*entry.data)));
        stars->enableOutline({0, 0, 0, 255}, 1);
        const auto attributes = GlobalFun::getAttributeShowValue(WingDataPool::get().calcBasicProp(
            entry.data->data.defineid, entry.data->data.level, entry.data->data.tplevel));
        std::size_t line = 0;
        for (const auto& [key, text] : attributes) {
            // The cell has four attribute lines. Counting up before the test numbers the labels
            // from 1 and stops at the fifth attribute.
            if (++line > 4) {
                break;
            }
            part.need<engine::ui::Text>("//Label_attrName" + std::to_string(line))
                ->setString(GlobalFun::ProtyName(key));
            part.need<engine::ui::Text>("//Label_attrValue" + std::to_string(line))->setString(text);
        }
        auto* owner = part.need<engine::ui::Text>("//Label_owner");
        auto* wornLabel = part.need<engine::Node>("//Label_worn");
        auto* button = part.need<engine::ui::Widget>("//Button_choose");
        owner->setVisible(entry.wear != 0);
        wornLabel->setVisible(entry.wear != 0);
        UIExtends::setBtnStateEnable(button, entry.wear == 0);
        if (entry.wear != 0) {
            // The wear position doubles as the key for finding the hero who has the wing on. The
            // main partner is shown under the player's own name, other heroes under their table
            // name.
            const bag::HeroPtr hero = getOnePartner(entry.wear);
            if (hero && hero->row != nullptr) {
                owner->setString(itemloader::IsMainPartner(hero->data.defineid) ? PlayerData::get().getName()
                                                                                : hero->row->name);
                UIExtends::setColor(owner, wingInfoColour(hero->row->color));
            }
        } else {
            // The index is captured by value and refers to entries_ as sorted in this pass; the
            // next reload rebuilds the entries and binds the buttons again.
            UIExtends::onClicked(button, [this, i](engine::ui::Widget*) { choose(i); });
        }
    }
}

// The index comes from a click handler, so range and worn state are checked against the current
// entries before anything is sent.
void WingSelectUI::choose(std::size_t index) {
    // A worn wing cannot be chosen.
    if (index >= entries_.size() || entries_[index].wear != 0) {
        return;
    }
    // Position and slot come from the opening arguments, the uuid from the picked entry.
    KnightMsg::SendC2S_FormationOperatePacket("up", static_cast<std::uint32_t>(args_.partnerpos),
                                              static_cast<std::uint32_t>(args_.armpos),
                                              entries_[index].data->data.uuid);
    close();
}
