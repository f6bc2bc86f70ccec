/*
 * Lists the title rows of a config table and colours their bonuses by whether one soul weapon has
 * enough wash lines. init() keeps the uuid, which build() uses to find the record, so init() has
 * to come first. A row's defineid serves both as its number and as the count of lines it requires.
 */
#include "app/ui/hunbing/HunBingTitleUI.h"

#include "app/global/helper/HeroRules.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"

#include "engine/base/Log.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>

HG_REGISTER_WINDOW(HunBingTitleUI);
// "sample-soulwp" is the soul weapon that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(HunBingTitleUI, [] { return UIArgs::of(std::string("sample-soulwp")); });

namespace {

constexpr engine::Color3B kTitleReached{0, 128, 0};
constexpr engine::Color3B kTitleNotReached{127, 127, 127};
// The row template must hold Label_attr1 to Label_attr4, since each of them is either filled or
// hidden below.
constexpr std::size_t kTitleAttrLines = 4;

}  // namespace

// Row 1 takes the first array entry, white, and row 6 the last, red. Any other number, 0 and
// negatives included, gets the gold at the end.
engine::Color3B HunBingTitleUI::tagColour(std::int64_t row) {
    static constexpr std::array<engine::Color3B, 6> kFirst{
        {{255, 255, 255}, {42, 255, 0}, {97, 60, 255}, {198, 60, 255}, {255, 138, 0}, {255, 15, 15}}};
    if (row >= 1 && row <= 6) {
        return kFirst[static_cast<std::size_t>(row - 1)];
    }
    return {255, 210, 0};
}

void HunBingTitleUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    uuid_ = readArgs<std::string>(uiArgs);
}

void HunBingTitleUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    const bag::SoulWpPtr record = InventoryData::get().GetHunbingDataWithUUID(uuid_);
    // Without a record there is no line count to compare with, so no rows are made and rowsShown()
    // stays 0.
    if (!record) {
        engine::log::error("HunBingTitleUI: no soul weapon {} in the inventory; the window closes", uuid_);
        close();
        return;
    }
    const auto lines = static_cast<std::int64_t>(record->data.washs.size());
    auto* list = binder.need<engine::ui::ListView>("//ListView_list");
    engine::Node* rowTemplate = binder.need<engine::Node>("//Panel_row");
    rowTemplate->setVisible(false);
    for (const auto& [key, row] : gamedata::loader().table<bag::SoulwpTitleRow>().rows()) {
        engine::Node::Ptr made = rowTemplate->clone();
        made->setVisible(true);
        WidgetBinder parts = binderFor(*made, std::string(kLayout) + " row");
        const std::string n = std::to_string(row->defineid);
        parts.need<engine::ui::Text>("//Label_open")->setString("洗练属性开启" + n + "条激活");
        parts.need<engine::ui::Text>("//Label_title")->setString("魂兵头衔" + n);
        auto* tag = parts.need<engine::ui::Text>("//Label_tag");
        tag->setString("【" + row->swp_title + "】");
        UIExtends::setColor(tag, tagColour(row->defineid));
        std::size_t index = 0;
        for (const auto& [attr, value] : row->attr) {
            // Attributes beyond the fourth are dropped because there is no label for them.
            if (index >= kTitleAttrLines) {
                break;
            }
            // The increment comes before the use, so the first attribute goes to Label_attr1 and
            // index ends as the number of labels filled.
            auto* label = parts.need<engine::ui::Text>("//Label_attr" + std::to_string(++index));
            const auto [name, shown] = GlobalFun::getEveryAttrShowValue(attr, value);
            label->setString(name + "+ " + shown);
            // With three wash lines, rows 1 to 3 are green and row 4 is grey.
            UIExtends::setColor(label, row->defineid <= lines ? kTitleReached : kTitleNotReached);
        }
        // Continues from the last filled label: after two attributes it hides Label_attr3 and
        // Label_attr4.
        while (index < kTitleAttrLines) {
            parts.need<engine::ui::Text>("//Label_attr" + std::to_string(++index))->setVisible(false);
        }
        list->pushBackCustomItem(made);
        ++rows_;
    }
}
