/*
 * Finds the labels of several status strip layouts and fills them from the current player data. A
 * bind function looks the widgets up through the WidgetBinder and returns a struct of references,
 * which the matching update function then draws as often as needed. Required widgets are held as
 * plain references and those that some layouts lack as optionals, which the updates check first.
 * Small shared helpers format the level, fight value and currencies, so the strips show them
 * alike.
 */
#include "app/ui/helper/TopStatus.h"
#include "app/global/EVT.h"
#include "app/public/bagsystem/BagServices.h"

#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/ItemExp.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

#include <string>

namespace GlobalFun {
namespace {

std::string levelText() {
    return gamedata::getConsStr(110211, {PlayerData::get().getLevel()});
}

std::string fightValueText() {
    return GetWan(static_cast<double>(FormationRuntimeMgr::get().getZDL()));
}

// The silver label shows getBind and the gold label getUnbind; swapping the two would show each
// amount under the wrong currency.
void drawCurrencies(engine::ui::Text& silver, engine::ui::Text& gold) {
    const PlayerData& player = PlayerData::get();
    silver.setString(GetWan(player.getBind()));
    gold.setString(GetWan(player.getUnbind()));
}

// Reacts only to the "ended" event, so one tap opens the window once and not again for the other
// stages of the touch.
void tapOpensRoleInfo(engine::ui::Widget& strip) {
    UIExtends::onTouch(&strip, [](const UIExtends::TouchEvent& event) {
        if (event.name == "ended") {
            openRoleInfo();
        }
    });
}

}  // namespace

void openRoleInfo() {
    openWindow(eUI::UI_RoleInfo);
    EventManager::sendEvent(EVT::OPEN_ROLEINFO);
}

// The need is looked up for the level after the main hero's current one: a hero at level 30 asks
// for level 31. The level comes from the hero's own data, not from PlayerData.
std::optional<double> nextLevelExp() {
    const bag::HeroPtr hero = BagServices::mainHero();
    if (!hero) {
        return std::nullopt;
    }
    return static_cast<double>(itemmodel::GetNeedExp(itemmodel::heroKindOf(*hero), hero->data.level + 1));
}

std::optional<float> experiencePercent(double experience) {
    const std::optional<double> need = nextLevelExp();
    if (!need) {
        return std::nullopt;
    }
    // A need of 0 marks the top level; returning here also keeps the division below from dividing
    // by zero.
    if (*need <= 0) {
        return 100.0F;
    }
    // 250 of 1000 gives 25. The result is not capped here, so 1200 of 1000 gives 120.
    return static_cast<float>(experience / *need * 100);
}

TopProStrip bindTopProView(WidgetBinder& layout) {
    // text is for labels the layout must have, gain for those it may lack. The return type is
    // spelled out here so that the result is a WidgetRef.
    const auto text = [&](const char* name) -> WidgetRef<engine::ui::Text> {
        return layout.ref<engine::ui::Text>(std::string("top_root//") + name);
    };
    const auto gain = [&](const char* name) {
        return layout.maybeRef<engine::ui::Text>(std::string("top_root//") + name);
    };
    // Designated initializers must follow the order in which TopProStrip declares its fields.
    TopProStrip bound{
        .strip = layout.ref<engine::ui::Widget>("top_root"),
        .gains = {gain("Label_FightValueAdd"), gain("Label_SilverAdd"), gain("Label_GoldAdd")},
        .level = text("Label_Lv"),
        .fightValue = text("Label_FightValue"),
        .silver = text("Label_Silver"),
        .gold = text("Label_Gold"),
    };
    // The handler captures nothing, so it does not depend on how long the returned strip lives.
    UIExtends::onClicked(bound.strip, [](engine::ui::Widget*) { openRoleInfo(); });
    return bound;
}

void updateTopProView(const TopProStrip& strip) {
    // Runs on every update, so a gain label shown in the meantime is hidden again by the next
    // refresh.
    for (const auto& gain : strip.gains) {
        if (gain) {
            (*gain)->setVisible(false);
        }
    }
    strip.level->setString(levelText());
    strip.fightValue->setString(fightValueText());
    drawCurrencies(strip.silver, strip.gold);
    strip.strip->setTouchEnabled(true);
}

// Draws the strips of both bindTopProView2 and bindLegionTopUI, which return the same struct.
void updateNameStrip(const NameStrip& strip) {
    const PlayerData& player = PlayerData::get();
    strip.name->setString(player.getName());
    strip.vip->setString(std::to_string(player.getVipLevel()));
    drawCurrencies(strip.silver, strip.gold);
}

NameStrip bindTopProView2(WidgetBinder& layout) {
    const auto text = [&](const char* panel, const char* name) -> WidgetRef<engine::ui::Text> {
        // For example "//top_root/Panel_attr//Label_Name": the panel is a direct child of
        // "top_root", the label may sit at any depth inside the panel.
        return layout.ref<engine::ui::Text>(std::string("//top_root/") + panel + "//" + name);
    };
    return {.name = text("Panel_attr", "Label_Name"),
            .vip = text("Panel_attr", "Label_vip"),
            .silver = text("Panel_money", "Label_Silver"),
            .gold = text("Panel_money", "Label_Gold")};
}

JinDiTopStrip bindJinDiTopUI(WidgetBinder& layout) {
    JinDiTopStrip bound{
        .silver = layout.ref<engine::ui::Text>("//Label_Silver"),
        .gold = layout.ref<engine::ui::Text>("//Label_Gold"),
        .fightValue = layout.ref<engine::ui::Text>("//Label_FightValue"),
        .energy = layout.maybeRef<engine::ui::Text>("//Label_JingLi"),
        .level = layout.maybeRef<engine::ui::Text>("//Label_Lv"),
        .exp = layout.maybeRef<engine::ui::LoadingBar>("//LoadingBar_Exp"),
        .strip = layout.maybeRef<engine::ui::Widget>("//top_root"),
    };
    if (bound.strip) {
        // The first dereference opens the optional, the second the WidgetRef.
        tapOpensRoleInfo(**bound.strip);
    }
    return bound;
}

void updateJinDiTopUI(const JinDiTopStrip& strip) {
    const PlayerData& player = PlayerData::get();
    drawCurrencies(strip.silver, strip.gold);
    strip.fightValue->setString(fightValueText());
    if (strip.energy) {
        (*strip.energy)->setString(std::to_string(player.getJingLi()));
    }
    if (strip.level) {
        (*strip.level)->setString(levelText());
    }
    // The bar moves only when the layout has one and the main hero is known; until then it keeps
    // its present fill.
    if (const auto percent = experiencePercent(player.exp); strip.exp && percent) {
        (*strip.exp)->setPercent(*percent);
    }
    if (strip.strip) {
        (*strip.strip)->setTouchEnabled(true);
    }
}

NameStrip bindLegionTopUI(WidgetBinder& layout) {
    // NameStrip has no field for the strip itself, so the tap is attached here, while the widget
    // is at hand.
    if (auto* strip = layout.maybe<engine::ui::Widget>("//top_root")) {
        tapOpensRoleInfo(*strip);
    }
    return {.name = layout.ref<engine::ui::Text>("//Label_Name"),
            .vip = layout.ref<engine::ui::Text>("//Label_vip"),
            .silver = layout.ref<engine::ui::Text>("//Label_Silver"),
            .gold = layout.ref<engine::ui::Text>("//Label_Gold")};
}

}  // namespace GlobalFun
