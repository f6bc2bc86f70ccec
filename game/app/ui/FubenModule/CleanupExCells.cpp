/*
 * Builds the content of sweep result cells out of reply data, without keeping state between calls.
 * A caller takes templates out of its layout with takeOut, clones them, fills the clones through
 * drawRewards or fillDemonCard and shows them with append. drawRewards must get a freshly cloned
 * cell, since it enlarges the cell's nodes relative to their present size. Names and prices come
 * from the configuration tables, with a fallback where a row is missing.
 */
#include "app/ui/FubenModule/FubenModule.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/bagsystem/ItemExp.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/MonsterTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/common/FeatureServices.h"
#include "app/ui/common/dropinfo/DropinfoView.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

namespace CleanupExCells {

// The node must exist, as it is dereferenced at once. Holding the shared pointer first keeps it
// alive when its parent lets go.
engine::Node::Ptr takeOut(engine::Node* node) {
    engine::Node::Ptr kept = node->sharedPtr();
    node->removeFromParent(false);
    return kept;
}

// 120 with an extra of 30 gives "120+30"; an extra of 0 or less leaves plain "120".
std::string withExtra(std::int64_t value, std::int64_t extra) {
    std::string text = std::to_string(value);
    if (extra > 0) {
        text += "+" + std::to_string(extra);
    }
    return text;
}

std::string staminaItemsHeld() {
    const std::optional<std::int64_t> kind = GlobalFun::getShowTypeWithCommodity(ITEM_ID_TLD);
    // An item without a show type counts as 0. The count comes as a double and is cut to a whole
    // number so that no decimals appear in the text.
    const double held = kind ? GlobalFun::getGoodsCount(*kind, ITEM_ID_TLD) : 0;
    return std::to_string(static_cast<std::int64_t>(held));
}

// The cell is made visible because a clone may carry over the hidden state of its template. The
// refresh comes before the jump so that the scroll takes the new cell into account.
void append(engine::ui::ListView& list, const engine::Node::Ptr& cell) {
    cell->setVisible(true);
    list.pushBackCustomItem(cell);
    list.refreshView();
    list.jumpToBottom();
}
namespace {

constexpr std::int64_t kTextCount = 110229;
constexpr const char* kUnknownDemon = "兽族入侵";
constexpr engine::Color4B kBlack{0, 0, 0, 255};
constexpr engine::Color4B kWhite{255, 255, 255, 255};

}  // namespace

// The base level comes from the hero's table row, so the level of an actual hero plays no part in
// the price.
std::int64_t heroSellValue(std::int64_t heroId) {
    const auto* hero = gamedata::loader().row<gamedata::PartnerBaseRow>(heroId);
    if (hero == nullptr) {
        engine::log::error("sweep result: hero {} has no partnerbase row; sold for nothing", heroId);
        return 0;
    }
    return itemmodel::GetPartnerExpConfig(heroId, hero->baselv);
}

void drawRewards(GameUI& window, engine::Node& cell, WidgetBinder& binder, const engine::Node& iconTemplate,
                 const std::vector<pkt::CleanUpRewardItem>& rewards, bool sell, const std::string& layout) {
    engine::Node* background = binder.need<engine::Node>("//Image_2");
    engine::Node* base = binder.need<engine::Node>("//Panel_base");
    engine::Node* grid = binder.need<engine::Node>("//Panel_item");
    // The grid's height in the layout stands for one row, so it has to be read before the grid is
    // enlarged below.
    const float rowHeight = grid->getContentSize().height;
    const float slotWidth = iconTemplate.getContentSize().width;
    // Rounds up to full rows: 5 rewards need (5 + 4) / 5 = 1 row, 6 need 2, and none give 0, which
    // leaves the cell at its original size.
    const std::size_t rows = (rewards.size() + kIconsPerRow - 1) / kIconsPerRow;
    if (rows > 1) {
        // The grid grows downwards: everything above it moves up as the cell grows.
        const float extra = rowHeight * static_cast<float>(rows - 1);
        for (engine::Node* grown : {&cell, background, grid}) {
            const engine::Size size = grown->getContentSize();
            grown->setContentSize({size.width, size.height + extra});
        }
        for (engine::Node* moved : {background, base}) {
            moved->setPositionY(moved->getPositionY() + extra);
        }
    }
    // Read again after the growth, so positions count down from the new top edge. With rows 100
    // high and 7 rewards, top is 200: the first icon sits at y 100, and the seventh in the second
    // column at y 0.
    const float top = grid->getContentSize().height;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const pkt::CleanUpRewardItem& item = rewards[i];
        engine::Node::Ptr icon = iconTemplate.clone();
        icon->setVisible(true);
        icon->setPosition(slotWidth * static_cast<float>(i % kIconsPerRow),
                          top - rowHeight * static_cast<float>(i / kIconsPerRow + 1));
        grid->addChild(icon);

        WidgetBinder slot(window, *icon, layout + " reward");
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(item.RewardType, item.DefineID);
        // Colours start at 1 and the array at 0, hence the subtraction. A colour outside the array
        // leaves the background picture of the template in place.
        if (info.color >= 1 && info.color <= static_cast<std::int64_t>(GlobaVar::icon_equip_bg.size())) {
            slot.need<engine::ui::ImageView>("//Image_iconbg")
                ->loadTexture(std::string(GlobaVar::icon_equip_bg[static_cast<std::size_t>(info.color - 1)]));
        }
        auto* picture = slot.need<engine::ui::ImageView>("//Image_icon");
        picture->loadTexture(info.icon);
        GlobalFun::showFragment(picture, item.DefineID, item.RewardType);
        slot.need<engine::ui::ImageView>("//Image_color")
            ->loadTexture(GlobalFun::getQuilityBorder(info.color));
        auto* count = slot.need<engine::ui::Text>("//Text_num");
        count->setString(GlobalFun::getConsStr(kTextCount, GlobalFun::numberChange(item.Count)));
        count->setTextColor(kWhite);
        DropinfoView::setQualityName(slot.need<engine::ui::Text>("//Text_name"), info.name, info.color);
        // The mark depends on the caller's flag and on the reward being a hero with a count above
        // 0; the hero's colour is not tested here.
        slot.need<engine::Node>("//sell_icon")
            ->setVisible(sell && item.RewardType == RewardType::partner && item.Count > 0);
    }
}

std::string demonName(const std::vector<std::string>& param) {
    if (param.empty()) {
        return kUnknownDemon;
    }
    const std::vector<FeatureServices::RisenDemon> demons = FeatureServices::get().risenDemons();
    // The first parameter is matched against the owner id of the risen demons. No parameter, no
    // matching demon or no table row for its upid all lead to the general name.
    const auto found = std::find_if(
        demons.begin(), demons.end(),
        [&](const FeatureServices::RisenDemon& demon) { return demon.ownerid == param.front(); });
    if (found == demons.end()) {
        return kUnknownDemon;
    }
    const auto* row = gamedata::loader().row<gamedata::MonsterUprisingRow>(found->upid);
    return row == nullptr ? kUnknownDemon : row->name;
}

// The demon's name is looked up once and serves both the title and the kill line.
void fillDemonCard(WidgetBinder& binder, const pkt::S2C_CleanUp& reply) {
    const std::string name = demonName(reply.Param);
    auto* title = binder.need<engine::ui::Text>("//Label_Title");
    title->setString("遭遇" + name);
    title->enableOutline(kBlack);
    binder.need<engine::ui::Text>("//Label_cost")->setString(std::to_string(reply.Cost));
    binder.need<engine::ui::Text>("//Label_hurt")->setString(reply.Damage);
    binder.need<engine::ui::Text>("//Label_get1")->setString(std::to_string(reply.GX));
    binder.need<engine::ui::Text>("//Label_get2")->setString(std::to_string(reply.ZG));
    auto* kill = binder.need<engine::ui::Text>("//Label_kill");
    // The card takes an Alive value of 1 as the slain case and shows the kill line for it; any
    // other value hides the line.
    kill->setVisible(reply.Alive == 1);
    if (reply.Alive == 1) {
        kill->setString("成功击杀" + name);
    }
    // The tip appears once the player's current ZTL is used up, read when the card is filled and
    // not taken from the reply.
    binder.need<engine::Node>("//Label_tu_tip")->setVisible(PlayerData::get().getZTL() <= 0);
}

}  // namespace CleanupExCells
