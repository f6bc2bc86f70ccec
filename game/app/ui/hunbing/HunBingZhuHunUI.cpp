/*
 * Shows a soul weapon's wash lines and sends a cast for the chosen one. init keeps the record and
 * a copy of its lines in previous_; build binds the rows and stone buttons and draws them.
 * Touching a row only moves the choice, and pressing a stone only sends a request. The display
 * changes when the cast event arrives: onCast moves the current lines into previous_, fetches the
 * record again, and drawRows finds the changed line by comparing the two.
 */
#include "app/ui/hunbing/HunBingZhuHunUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/hunbing/HunBingMsg.h"

#include "engine/base/Log.h"

HG_REGISTER_WINDOW(HunBingZhuHunUI);
// "sample-soulwp" is the soul weapon that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(HunBingZhuHunUI, [] { return UIArgs::of(std::string("sample-soulwp")); });

namespace {

// Index 0 belongs to the first stone button and index 1 to the second; drawStones and pressStone
// both rely on this order.
constexpr std::array<std::int64_t, 2> kZhuHunStones = {ITEM_ID_SWPCS1, ITEM_ID_SWPCS2};

// Colours count from 1 and the table from 0, so colour 3 reads entry 2. A value outside 1 to 8
// takes the first entry, which keeps the index inside the range used here.
engine::Color3B zhuHunColour(std::int64_t colour) {
    const std::size_t index = colour >= 1 && colour <= 8 ? static_cast<std::size_t>(colour - 1) : 0;
    const auto& rgb = GlobaVar::COLOR_ARRAY[index];
    return {rgb.r, rgb.g, rgb.b};
}

std::string zhuHunText(const pkt::WashAttr& line) {
    const auto [name, shown] = GlobalFun::getEveryAttrShowValue(line.attrname, line.attrvalue);
    return name + "+" + shown;
}

}  // namespace

void HunBingZhuHunUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    uuid_ = readArgs<std::string>(uiArgs);
    record_ = InventoryData::get().GetHunbingDataWithUUID(uuid_);
    if (record_) {
        // With a copy of the current lines as the old state, the first draw finds no difference
        // and shows no pairs.
        previous_ = record_->data.washs;
    }
    registMember<&HunBingZhuHunUI::onCast>();
}

void HunBingZhuHunUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    if (!record_) {
        engine::log::error("HunBingZhuHunUI: no soul weapon {} in the inventory; the window closes", uuid_);
        close();
        return;
    }
    rows_ = partsOf<Row, kRows>([&](std::size_t i) {
        const std::string path = "//Row_" + std::to_string(i + 1);
        return Row{
            .node =
                binder.onClickRef<engine::ui::Widget>(path, [this, i] { touchRow(static_cast<int>(i) + 1); }),
            .choice = binder.ref<engine::Node>(path + "//Image_choice"),
            .now = binder.ref<engine::ui::Text>(path + "//Label_now"),
            .arrow = binder.ref<engine::Node>(path + "//Image_arrow"),
            .fresh = binder.ref<engine::ui::Text>(path + "//Label_new"),
        };
    });
    // Emptied first because the loop appends, and drawStones uses the position in this list as the
    // index into kZhuHunStones.
    stones_.clear();
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string path = "//Button_stone" + std::to_string(i + 1);
        binder.onClick(path, [this, i] { pressStone(static_cast<int>(i) + 1); });
        stones_.push_back({binder.ref<engine::ui::ImageView>(path + "//Image_bg"),
                           binder.ref<engine::ui::ImageView>(path + "//Image_icon"),
                           binder.ref<engine::ui::ImageView>(path + "//Image_frame"),
                           binder.ref<engine::ui::Text>(path + "//Label_count")});
    }
    binder.onClick("//Button_close", [this] { close(); });
    drawRows();
    drawMarks();
    drawStones();
}

// The visibility of the new-value label is itself the state, as set by drawRows. Before build, or
// for a line outside the rows, the answer is false; the range checks come before the index is
// used.
bool HunBingZhuHunUI::showsPair(int line) const {
    const auto index = static_cast<std::size_t>(line - 1);
    return rows_ && line >= 1 && index < rows_->size() && (*rows_)[index].fresh->isVisible();
}

void HunBingZhuHunUI::drawRows() {
    const std::vector<pkt::WashAttr>& lines = record_->data.washs;
    for (std::size_t i = 0; i < rows_->size(); ++i) {
        Row& row = (*rows_)[i];
        row.node->setVisible(i < lines.size());
        if (i >= lines.size()) {
            continue;
        }
        const pkt::WashAttr& line = lines[i];
        // Lines are compared by position, on name and value; a different colour alone does not
        // count. A line beyond the end of previous_ has no old value and is drawn as unchanged.
        const bool changed = i < previous_.size() && (previous_[i].attrname != line.attrname ||
                                                      previous_[i].attrvalue != line.attrvalue);
        // The left label holds the old value when there is a pair, and the current one otherwise.
        // If a line goes from 100 to 120, the left label shows 100 in the old colour and the right
        // one 120 in the new colour.
        const pkt::WashAttr& shown = changed ? previous_[i] : line;
        row.now->setString(zhuHunText(shown));
        UIExtends::setColor(row.now, zhuHunColour(shown.color));
        row.fresh->setVisible(changed);
        if (changed) {
            row.fresh->setString(zhuHunText(line));
            UIExtends::setColor(row.fresh, zhuHunColour(line.color));
        }
    }
}

// Kept apart from drawRows because a touch changes only the choice; a cast leaves chosen_ alone,
// so onCast does not need it.
void HunBingZhuHunUI::drawMarks() {
    for (std::size_t i = 0; i < rows_->size(); ++i) {
        const bool chosen = static_cast<int>(i) + 1 == chosen_;
        (*rows_)[i].choice->setVisible(chosen);
        (*rows_)[i].arrow->setVisible(chosen);
    }
}

void HunBingZhuHunUI::drawStones() {
    for (std::size_t i = 0; i < stones_.size(); ++i) {
        const GlobalFun::ShowInfo shown = GlobalFun::getRewardUiInfo(RewardType::commodity, kZhuHunStones[i]);
        Stone& stone = stones_[i];
        UIExtends::setImage(stone.icon, shown.icon, false);
        UIExtends::setImage(stone.bg, "common/icon_equip_bg.png", false);
        UIExtends::setImage(stone.frame, GlobalFun::getQuilityBorder(shown.color), false);
        // The count is read from the bag at every draw, so calling this again after a cast is
        // enough to update it. Two stones held read as "2/1", and none held turns the text red.
        const std::int64_t held = InventoryData::get().GetItemCount(ItemShowType::nomalcom, kZhuHunStones[i]);
        stone.count->setString(std::to_string(held) + "/1");
        UIExtends::setColor(stone.count,
                            held <= 0 ? engine::Color3B{255, 0, 0} : engine::Color3B{255, 255, 255});
    }
}

void HunBingZhuHunUI::touchRow(int line) {
    // Lines count from 1, and a row without a wash line cannot be chosen. A refused touch leaves
    // the earlier choice in place.
    if (!record_ || line < 1 || static_cast<std::size_t>(line) > record_->data.washs.size()) {
        return;
    }
    chosen_ = line;
    drawMarks();
}

// The range check protects the array index below. The message carries the line counted from 1, as
// chosen_ holds it, and the item id of the stone.
void HunBingZhuHunUI::pressStone(int stone) {
    if (stone < 1 || stone > 2) {
        return;
    }
    HunBingMsg::send_CS_SoulWpCastSoul(
        uuid_, static_cast<std::uint8_t>(chosen_),
        static_cast<std::uint32_t>(kZhuHunStones[static_cast<std::size_t>(stone - 1)]));
}

void HunBingZhuHunUI::onCast(const evt::HUNBING_CASTSOUL_UPDATE&) {
    if (!record_) {
        return;
    }
    // Has to run before record_ is replaced, or the old lines would be lost and no row would show
    // a pair. It also drops the pair of the cast before, so only the latest change is shown.
    previous_ = record_->data.washs;
    // If the weapon is no longer found, the old record stays; its lines then equal previous_, and
    // the rows are drawn without pairs.
    if (bag::SoulWpPtr now = InventoryData::get().GetHunbingDataWithUUID(uuid_)) {
        record_ = std::move(now);
    }
    drawRows();
    drawStones();
}
