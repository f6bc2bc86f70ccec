/*
 * Binds and fills the repeated pieces of the guild war's side windows. Tabs and lists are found by
 * layout name, where index k from 0 stands for the name ending in k + 1. A list first gives up its
 * laid-out row as a template, and fillRows then makes rows from it and hands each to the caller's
 * draw function, which can use the text, emblem, head and award helpers. Nothing is stored here;
 * all state stays in the widgets passed in.
 */
#include "app/ui/legion/LegionWarInfoParts.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/ConfigTypes.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "engine/base/WholeNumber.h"

#include <cmath>

namespace LegionWarInfoParts {

// An existing template ends the call at once, so rows filled in later are not wiped by a second
// call. A list laid out without a row gets no template and is merely emptied.
void takeRowTemplate(engine::ui::ListView* list) {
    if (list == nullptr || list->getItemModel()) {
        return;
    }
    if (list->getItemCount() > 0) {
        // The template must be taken before removeAllItems, because the row exists only as an item
        // of this list.
        list->setItemModel(list->getItems().front());
    }
    list->removeAllItems();
}

engine::Node& tabPage(WidgetBinder& binder, std::size_t k) {
    return binder.ref<engine::Node>("//Panel_tab" + std::to_string(k + 1));
}

engine::ui::ListView& tabList(WidgetBinder& binder, std::size_t k) {
    const std::string n = std::to_string(k + 1);
    engine::ui::ListView& list = binder.ref<engine::ui::ListView>("//Panel_tab" + n + "//ListView_tab" + n);
    takeRowTemplate(&list);
    return list;
}

// The check marks are looked up below their own button, so the same two names repeat in each tab.
// A count of 3 binds Button_tab1 to Button_tab3; need and the fixed names expect the layout to
// hold all of them.
std::shared_ptr<CheckPageUI> bindTabs(CheckPageHost* host, WidgetBinder& binder, std::size_t count) {
    std::vector<CheckPageBtn> buttons;
    for (std::size_t k = 0; k < count; ++k) {
        const std::string n = std::to_string(k + 1);
        buttons.push_back(
            CheckPageBtn{.btn = binder.need<engine::ui::Widget>("//Button_tab" + n),
                         .check = binder.need<engine::Node>("//Button_tab" + n + "//Image_check"),
                         .uncheck = binder.need<engine::Node>("//Button_tab" + n + "//Image_uncheck")});
    }
    return CheckPageUI::create(host, std::move(buttons));
}

// Rows from an earlier fill are reused, so draw must set or hide every part that can differ
// between entries; otherwise a row keeps the look of its former entry.
void fillRows(GameUI& window, engine::ui::ListView* list, std::size_t count,
              const std::function<void(WidgetBinder&, std::size_t)>& draw) {
    if (list == nullptr) {
        return;
    }
    GlobalFun::ListViewFitNum(list, engine::ui::ListView::shownRows(count, "legion war " + list->getName()));
    // The loop runs over the rows the list really holds, not over count, which shownRows may have
    // cut. The index given to draw therefore stays below the fitted number.
    for (std::size_t i = 0; i < list->getItemCount(); ++i) {
        engine::Node* item = list->getItem(i);
        if (item == nullptr) {
            continue;
        }
        item->setVisible(true);
        WidgetBinder row(window, *item, list->getName() + " row");
        draw(row, i);
    }
}

// A null label is skipped, so callers may pass parts their layout lacks. The width matters only
// when outlined is true.
void setText(engine::ui::Text* label, const std::string& text, bool outlined, int width) {
    if (label == nullptr) {
        return;
    }
    label->setString(text);
    if (outlined) {
        GlobalFun::addOutLine(label, engine::Color4B{0, 0, 0, 255}, width);
    }
}

// Either widget may be null and the other is still drawn. Code 1203, for example, means picture 12
// and frame 3.
void drawEmblem(engine::ui::ImageView* emblem, engine::ui::ImageView* border, std::int64_t code) {
    const auto [picture, frame] = g_getLegionActor().getIcon(code);
    if (emblem != nullptr) {
        emblem->loadTexture(LegionActor::getLegionIconPath(picture));
    }
    if (border != nullptr) {
        border->loadTexture(LegionActor::getLegionIconBorderPath(frame));
    }
}

// One quality colour picks both background and frame. Only the icon is made visible here; the
// other two keep the visibility they had.
void drawHead(engine::ui::ImageView* background, engine::ui::ImageView* icon, engine::ui::ImageView* frame,
              const std::string& iconPath, std::int64_t color) {
    if (background != nullptr) {
        background->loadTexture(DialogParts::qualityBackground(color));
    }
    if (icon != nullptr) {
        icon->setVisible(true);
        icon->loadTexture(iconPath);
    }
    if (frame != nullptr) {
        frame->loadTexture(GlobalFun::getHeroBorder(color));
    }
}

std::string towerName(int towerType) {
    constexpr std::int64_t kFirstTowerName = 151030;
    if (towerType < 1 || towerType > kTowerTypes) {
        return "";
    }
    // Type 1 maps to the first text and type 3 to 151030 + 3 - 1 = 151032. The range check above
    // keeps other numbers from reaching unrelated texts.
    return GlobalFun::getConsStr(kFirstTowerName + towerType - 1);
}

int wholePercent(double part, double whole) {
    // Guards the division; a negative whole also gives 0. A part of 1 over a whole of 3 gives 33,
    // and a part larger than the whole gives more than 100.
    if (whole <= 0) {
        return 0;
    }
    return engine::floorWhole<int>(part / whole * 100);
}

void drawAwards(GameUI& window, WidgetBinder& row, const std::string& prefix, std::size_t slots,
                const std::vector<gamedata::RewardRecord>& awards) {
    (void)window;
    // All slots are hidden first because a reused row may have shown more awards before. With 4
    // slots and 2 awards, cells 1 and 2 come back and 3 and 4 stay hidden; awards beyond the slots
    // are dropped.
    for (std::size_t i = 1; i <= slots; ++i) {
        DialogParts::setVisible(row.need<engine::Node>("//" + prefix + std::to_string(i)), false);
    }
    for (std::size_t i = 0; i < awards.size() && i < slots; ++i) {
        const std::string cell = "//" + prefix + std::to_string(i + 1);
        auto* node = row.need<engine::ui::ImageView>(cell);
        node->setVisible(true);
        const gamedata::RewardRecord& award = awards[i];
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(award.enctype, award.id);
        node->loadTexture(DialogParts::qualityBackground(info.color));
        auto* icon = row.need<engine::ui::ImageView>(cell + "//Image_icon");
        icon->loadTexture(info.icon);
        row.need<engine::ui::ImageView>(cell + "//Image_frame")
            ->loadTexture(GlobalFun::getQuilityBorder(info.color));
        setText(row.need<engine::ui::Text>(cell + "//Text_num"), "x" + DialogParts::plainNumber(award.num),
                true);
        // The click runs after this call has returned, so it captures copies of type and id rather
        // than the award reference.
        const std::int64_t type = award.enctype;
        const std::int64_t id = award.id;
        icon->setTouchEnabled(true);
        GlobalFun::minMoveClick(icon, [type, id](engine::ui::Widget*) {
            // This call takes the id first and the type second, the reverse of getRewardUiInfo
            // above.
            const auto shown = GlobalFun::rewardType2ItemShowType(id, type);
            GlobalFun::showInfo(shown.first, shown.second);
        });
    }
}

}  // namespace LegionWarInfoParts
