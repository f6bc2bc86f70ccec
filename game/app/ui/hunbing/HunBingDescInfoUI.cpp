#include "app/ui/hunbing/HunBingDescInfoUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/LineupServices.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/hunbing/HunBingDataPool.h"
#include "app/ui/hunbing/HunBingJingjieOkUI.h"
#include "app/ui/hunbing/HunBingMainUI.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(HunBingDescInfoUI);
// "sample-soulwp" is the soul weapon that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(HunBingDescInfoUI, [] {
    return UIArgs::of(HunBingDescInfoUI::Args{.uuid = "sample-soulwp", .withButtons = true});
});

namespace {

constexpr const char* kDescAttrKeys[] = {"atk", "def", "mdef", "maxhp"};
constexpr std::size_t kDescWashLines = 10;
constexpr float kDescListGap = 15;

engine::Color3B descColour(std::int64_t colour) {
    const auto& rgb =
        GlobaVar::COLOR_ARRAY[colour >= 1 && colour <= 8 ? static_cast<std::size_t>(colour - 1) : 0];
    return {rgb.r, rgb.g, rgb.b};
}

}  // namespace

void HunBingDescInfoUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    args_ = readArgs<Args>(uiArgs);
    wornAt_ = LineupServices::get().wornSlot(args_.uuid);
}

void HunBingDescInfoUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    const bag::SoulWpPtr record = HunBingDataPool::getOneHbData(args_.uuid);
    if (!record) {
        engine::log::error("HunBingDescInfoUI: no soul weapon {} in the inventory; the window closes",
                           args_.uuid);
        close();
        return;
    }
    const pkt::InventorySoulWp& data = record->data;
    auto* name = binder.need<engine::ui::Text>("//Label_name");
    name->setString(HunBingJingjieOkUI::displayName(*record));
    UIExtends::setColor(name, descColour(HunBingDataPool::getHunbingShowColor(args_.uuid)));
    binder.need<engine::ui::Text>("//Label_star")
        ->setString("升星:" + std::to_string(data.upstarlevel) + "级");
    auto* picture = binder.need<engine::ui::ImageView>("//Image_picture");
    UIExtends::setImage(picture, GlobalFun::getHbBigIcon(data.defineid), false);
    picture->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(1.5, {0, 10}), engine::MoveBy::create(1.5, {0, -10}))));

    engine::Node* buttons = binder.need<engine::Node>("//Panel_buttons");
    auto* list = binder.need<engine::ui::ListView>("//ListView_info");
    buttons->setVisible(args_.withButtons);
    if (args_.withButtons) {
        const engine::Size size = list->getContentSize();
        const float lost = kButtonRowHeight - kDescListGap;
        list->setContentSize({size.width, size.height - lost});
        list->setPosition({list->getPosition().x, list->getPosition().y + lost});
        binder.onClick("//Button_down", [this] { takeOff(); });
        binder.onClick("//Button_replace", [this] { replace(); });
        binder.onClick("//Button_back", [this] { close(); });
        binder.need<engine::Node>("//Button_replace//Image_red")
            ->setVisible(wornAt_ && LineupServices::get().betterFreeItem(wornAt_->second, args_.uuid));
    }

    const gamedata::AttrMap strengthened = itemloader::GetItemHbValueQh(data.defineid, data.qhlevel);
    for (std::size_t i = 0; i < 4; ++i) {
        const char* key = kDescAttrKeys[i];
        const auto found = strengthened.find(key);
        const auto [label, value] =
            GlobalFun::getEveryAttrShowValue(key, found != strengthened.end() ? found->second : 0);
        binder.need<engine::ui::Text>("//Panel_base//Label_attr" + std::to_string(i + 1))
            ->setString(label + ":" + value);
    }
    binder.need<engine::ui::Text>("//Panel_base//Label_qhlevel")
        ->setString(std::to_string(data.qhlevel) + "级");
    binder.onClick("//Panel_base//Button_base", [this] { openPage(HunBingMainUI::qianghua); });

    binder.need<engine::Node>("//Panel_wash//Label_none")->setVisible(data.washs.empty());
    for (std::size_t i = 0; i < kDescWashLines; ++i) {
        auto* line = binder.need<engine::ui::Text>("//Panel_wash//Label_line" + std::to_string(i + 1));
        line->setVisible(i < data.washs.size());
        if (i < data.washs.size()) {
            const auto [label, value] =
                GlobalFun::getEveryAttrShowValue(data.washs[i].attrname, data.washs[i].attrvalue);
            line->setString(label + " +" + value);
            UIExtends::setColor(line, descColour(data.washs[i].color));
        }
    }
    binder.onClick("//Panel_wash//Button_wash", [this] { openPage(HunBingMainUI::xilian); });

    const std::string skill = HunBingJingjieOkUI::skillText(*record, data.jjlevel);
    binder.need<engine::ui::Text>("//Panel_skill//Label_skill")
        ->setString(skill.empty() ? "暂无技能" : skill);
    binder.need<engine::ui::Text>("//Panel_skill//Label_jjlevel")
        ->setString(std::to_string(data.jjlevel) + "级");
    binder.onClick("//Panel_skill//Button_skill", [this] { openPage(HunBingMainUI::jingjie); });
}

void HunBingDescInfoUI::takeOff() {
    if (wornAt_) {
        LineupServices::get().changeSlot("down", wornAt_->first, wornAt_->second, args_.uuid);
    }
    close();
}

void HunBingDescInfoUI::replace() {
    if (wornAt_) {
        openWindow(eUI::UI_KnightSelectEquipment,
                   LineupOpen::SelectEquip{.position = wornAt_->first, .slot = wornAt_->second});
    }
    close();
}

void HunBingDescInfoUI::openPage(int page) {
    const std::string uuid = args_.uuid;
    close();
    openWindow(eUI::UI_HunBingMainUI, HunBingMainUI::Args{.uuid = uuid, .page = page});
}
