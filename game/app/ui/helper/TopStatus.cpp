#include "app/ui/helper/TopStatus.h"
#include "app/public/bagsystem/BagServices.h"

#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/ItemExp.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "engine/base/Log.h"
#include "engine/base/StateReset.h"
#include "engine/ui/Controls.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace GlobalFun {
namespace {

// The strips whose tap is bound already (`isOnTouchFunc`).
std::vector<std::weak_ptr<engine::Node>>& boundStrips() {
    static std::vector<std::weak_ptr<engine::Node>> strips;
    return strips;
}

bool isOnTouchFunc(const engine::Node& strip) {
    auto& strips = boundStrips();
    std::erase_if(strips, [](const auto& weak) { return weak.expired(); });
    return std::any_of(strips.begin(), strips.end(),
                       [&](const auto& weak) { return weak.lock().get() == &strip; });
}

engine::ui::Text* label(const engine::Node* root, std::string_view name) {
    return dynamic_cast<engine::ui::Text*>(
        engine::ui::findByName(root, std::string("//") + std::string(name)));
}

// A widget the layout must have: a missing one is logged and skipped.
void write(const engine::Node* root, std::string_view name, const std::string& text) {
    if (engine::ui::Text* found = label(root, name)) {
        found->setString(text);
    } else {
        engine::log::error("top status view: no label {}", name);
    }
}

std::string levelText() {
    return gamedata::getConsStr(110211, {PlayerData::get().getLevel()});
}

void bindOnce(engine::Node* strip) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(strip);
    if (widget == nullptr || isOnTouchFunc(*widget)) {
        return;
    }
    boundStrips().push_back(widget->sharedPtr());
    UIExtends::onTouch(widget, [](const UIExtends::TouchEvent& event) {
        if (event.name == "ended") {
            openRoleInfo();
        }
    });
}

}  // namespace

void openRoleInfo() {
    if (GameScene* scene = GameScene::current()) {
        scene->showUI(eUI::UI_RoleInfo);
    }
    EventManager::sendEvent(EVT::OPEN_ROLEINFO);
}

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
    if (*need <= 0) {
        return 100.0F;
    }
    return static_cast<float>(experience / *need * 100);
}

void updateTopProView(engine::Node* view) {
    if (view == nullptr) {
        return;
    }
    auto* strip = dynamic_cast<engine::ui::Widget*>(view->getChildByName("top_root"));
    if (strip == nullptr) {
        engine::log::error("top status view: no direct child top_root");
        return;
    }
    for (const char* gain : {"Label_FightValueAdd", "Label_SilverAdd", "Label_GoldAdd"}) {
        if (engine::ui::Text* found = label(strip, gain)) {
            found->setVisible(false);
        }
    }
    const PlayerData& player = PlayerData::get();
    write(strip, "Label_Lv", levelText());
    write(strip, "Label_FightValue", GetWan(static_cast<double>(FormationRuntimeMgr::get().getZDL())));
    write(strip, "Label_Silver", GetWan(player.getBind()));
    write(strip, "Label_Gold", GetWan(player.getUnbind()));
    strip->setTouchEnabled(true);
    UIExtends::onClicked(strip, [](engine::ui::Widget*) { openRoleInfo(); });
}

void updateTopProView2(engine::Node* view) {
    const engine::Node* strip = view == nullptr ? nullptr : engine::ui::findByName(view, "//top_root");
    if (strip == nullptr) {
        engine::log::error("top status view: no top_root");
        return;
    }
    const PlayerData& player = PlayerData::get();
    const engine::Node* attributes = engine::ui::findByName(strip, "Panel_attr");
    const engine::Node* money = engine::ui::findByName(strip, "Panel_money");
    write(attributes, "Label_Name", player.getName());
    write(attributes, "Label_vip", std::to_string(player.getVipLevel()));
    write(money, "Label_Silver", GetWan(player.getBind()));
    write(money, "Label_Gold", GetWan(player.getUnbind()));
}

void updateJinDiTopUI(engine::Node* view) {
    if (view == nullptr) {
        return;
    }
    const PlayerData& player = PlayerData::get();
    write(view, "Label_Silver", GetWan(player.getBind()));
    write(view, "Label_Gold", GetWan(player.getUnbind()));
    write(view, "Label_FightValue", GetWan(static_cast<double>(FormationRuntimeMgr::get().getZDL())));
    if (engine::ui::Text* energy = label(view, "Label_JingLi")) {
        energy->setString(std::to_string(player.getJingLi()));
    }
    if (engine::ui::Text* level = label(view, "Label_Lv")) {
        level->setString(levelText());
    }
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(engine::ui::findByName(view, "//LoadingBar_Exp"));
    if (const auto percent = experiencePercent(player.exp); bar != nullptr && percent) {
        bar->setPercent(*percent);
    }
    if (auto* strip = dynamic_cast<engine::ui::Widget*>(engine::ui::findByName(view, "//top_root"))) {
        strip->setTouchEnabled(true);
        bindOnce(strip);
    }
}

void updateLegionTopUI(engine::Node* view) {
    if (view == nullptr) {
        return;
    }
    const PlayerData& player = PlayerData::get();
    write(view, "Label_Name", player.getName());
    write(view, "Label_vip", std::to_string(player.getVipLevel()));
    write(view, "Label_Gold", GetWan(player.getUnbind()));
    write(view, "Label_Silver", GetWan(player.getBind()));
    bindOnce(engine::ui::findByName(view, "//top_root"));
}

}  // namespace GlobalFun

HG_REGISTER_STATE("TopStatus strips", [] { GlobalFun::boundStrips().clear(); });
