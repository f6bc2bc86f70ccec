/*
 * Shows what each stage of one jewel grants and how far that jewel has come. init settles which
 * record is shown, build binds the widgets and refuses to go on without a record and its table
 * row, and onShow fills in the texts, lines and jewel places. The stage lines and the glow of the
 * places come from EquipJewelRules, so this code only lays them out.
 */
#include "app/ui/bag/EquipJewelTalentUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/bag/EquipJewelRules.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(EquipmentJewelTian);
// "sample-starred" is the starred weapon that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(EquipmentJewelTian,
                 [] { return UIArgs::of(EquipmentJewelTian::Args{.uuid = "sample-starred"}); });

namespace {
// Colour of the lines for stages the jewel has not reached.
constexpr engine::Color4B kNormal{255, 255, 255, 255};
}  // namespace

void EquipmentJewelTian::init(const UIArgs& args) {
    args_ = readArgs<Args>(args);
    // A record passed in wins; the uuid is looked up only when there is none. The lookup may leave
    // the record null, which build checks.
    if (!args_.record && !args_.uuid.empty()) {
        args_.record = InventoryData::get().GetEquipDataWithUUID(args_.uuid);
    }
}

void EquipmentJewelTian::build() {
    // fill reads the position and colour through `row`, so a record without its table row is
    // turned away as well.
    if (!args_.record || args_.record->row == nullptr) {
        engine::log::error("EquipmentJewelTian: opened without a piece of equipment");
        close();
        return;
    }
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .list = binder.ref<engine::ui::ListView>("//ListView_list"),
        .stage = binder.ref<engine::ui::Text>("//Text_stage"),
        .attr = binder.ref<engine::ui::Text>("//Text_attr"),
        .places = refsOf<engine::ui::ImageView, kPlaces>([&](std::size_t i) -> engine::ui::ImageView& {
            return binder.ref<engine::ui::ImageView>("//Image_bao" + std::to_string(i + 1));
        }),
        .glows = refsOf<engine::Node, kPlaces>([&](std::size_t i) -> engine::Node& {
            return binder.ref<engine::Node>("//Image_bao" + std::to_string(i + 1) + "//Image_glow");
        }),
    };
    auto* item = binder.need<engine::Node>("//Panel_item");
    // The panel serves only as the model for the list's lines, so it is hidden itself; fill makes
    // each line it uses visible.
    item->setVisible(false);
    widgets_->list->setItemModel(item->sharedPtr());
    binder.onClick("//Button_close", [this] { close(); });
}

void EquipmentJewelTian::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    fill();
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void EquipmentJewelTian::fill() {
    const bag::EquipRecord& record = *args_.record;
    const pkt::EquipJewelData& jewel = record.data.jewel;
    const bag::EquipJewelRow* row = itemloader::GetEquipJewelCfg(record.row->pos, record.row->color);
    widgets_->stage->setString(std::to_string(jewel.upgradelevel));
    // Cleared first so that a jewel with no flat attribute shows nothing here. The loop then skips
    // percent attributes and stops at the first flat one.
    widgets_->attr->setString("");
    for (const auto& [key, value] : itemloader::GetEquipJewelAttr(record)) {
        if (!GlobalFun::isPercentAttr(std::string(key))) {
            const auto [name, shown] = GlobalFun::getEveryAttrShowValue(std::string(key), value);
            widgets_->attr->setString(name + ":+" + shown);
            break;
        }
    }
    // Without a table row there are no lines, and the hole count below becomes 0, which hides all
    // the places.
    const std::vector<EquipJewelRules::TalentLine> lines =
        row != nullptr ? EquipJewelRules::talentLines(*row, jewel.upgradelevel)
                       : std::vector<EquipJewelRules::TalentLine>{};
    // The list is fitted to the number of lines before the loop asks for its items by index.
    GlobalFun::ListViewFitNum(widgets_->list, lines.size());
    // Colour types count from 1 and the array from 0, hence the - 1.
    const Color3B red = GlobaVar::COLOR_ARRAY[gamedata::ColorType::Red - 1];
    for (std::size_t i = 0; i < lines.size(); ++i) {
        engine::Node* line = widgets_->list->getItem(i);
        if (line == nullptr) {
            continue;
        }
        line->setVisible(true);
        // Each line gets a binder of its own, so that "//Text_line" is looked up inside that line
        // and not in the whole window.
        WidgetBinder lineBinder = binderFor(*line, std::string(kLayout) + " line");
        auto* text = lineBinder.need<engine::ui::Text>("//Text_line");
        text->setString(lines[i].text);
        text->setTextColor(lines[i].reached ? engine::Color4B{red.r, red.g, red.b, 255} : kNormal);
    }
    const std::int64_t holes = row != nullptr ? row->HoleCount : 0;
    const std::string image = GlobalFun::getBaoImage(record.data.defineid, jewel.upgradelevel);
    // The layout has kPlaces images whatever the jewel needs. With a HoleCount of 4, places 1 to 4
    // get the stage's image and 5 and 6 are hidden. The glow needs the place to be shown too,
    // since the glow rule looks only at the temper level and count.
    for (std::size_t i = 0; i < kPlaces; ++i) {
        const auto place = static_cast<std::int64_t>(i + 1);
        const bool shown = place <= holes;
        widgets_->places[i]->setVisible(shown);
        if (shown) {
            widgets_->places[i]->loadTexture(image);
        }
        widgets_->glows[i]->setVisible(shown && EquipJewelRules::talentPlaceGlows(jewel, place));
    }
}
