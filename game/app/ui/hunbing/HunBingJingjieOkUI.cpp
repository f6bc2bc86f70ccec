#include "app/ui/hunbing/HunBingJingjieOkUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/hunbing/HunBingDataPool.h"
#include "app/ui/hunbing/HunBingTables.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(HunBingJingjieOkUI);
// A soul weapon after and before its advance to level 6.
HG_WINDOW_SAMPLE(HunBingJingjieOkUI, [] {
    pkt::InventorySoulWp data{};
    data.defineid = 14001;
    data.uuid = "sample-soulwp";
    data.jjlevel = 6;
    auto* row = gamedata::loader().row<gamedata::EquipmentBaseRow>(data.defineid);
    auto after = std::make_shared<bag::SoulWpRecord>(bag::SoulWpRecord{data, row});
    data.jjlevel = 5;
    return UIArgs::of(HunBingJingjieOkUI::Args{
        .after = after, .before = std::make_shared<bag::SoulWpRecord>(bag::SoulWpRecord{data, row})});
});

namespace {

engine::Color3B jingjieOkColour(std::int64_t colour) {
    const auto& rgb =
        GlobaVar::COLOR_ARRAY[colour >= 1 && colour <= 8 ? static_cast<std::size_t>(colour - 1) : 0];
    return {rgb.r, rgb.g, rgb.b};
}

}  // namespace

std::string HunBingJingjieOkUI::skillText(const bag::SoulWpRecord& record, std::int64_t advance) {
    const auto found = record.row->jlskills2.find(advance);
    if (found == record.row->jlskills2.end()) {
        return "";
    }
    const auto* skill = gamedata::loader().row<gamedata::JinglianSkillRow>(found->second.id);
    return skill != nullptr ? "(" + skill->skillname + ") " + skill->skilldesc : "";
}

std::string HunBingJingjieOkUI::displayName(const bag::SoulWpRecord& record) {
    const auto plus =
        HunBingDataPool::getCurShowIndexByJJLevel(record.data.defineid, record.data.jjlevel).second;
    std::string name = record.row->name + "+" + std::to_string(plus) + " ";
    if (const auto* title = gamedata::loader().row<gamedata::SoulWpTitleRow>(
            static_cast<std::int64_t>(record.data.washs.size()))) {
        name += "【" + title->swp_title + "】";
    }
    return name;
}

void HunBingJingjieOkUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    args_ = readArgs<Args>(uiArgs);
}

void HunBingJingjieOkUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    if (!args_.after || !args_.before) {
        engine::log::error("HunBingJingjieOkUI: opened without the soul weapon before and after; it closes");
        close();
        return;
    }
    UIExtends::onTouch(binder.need<engine::ui::Widget>("//Panel_bg"),
                       [this](const UIExtends::TouchEvent& event) {
                           if (event.name == "ended") {
                               close();
                           }
                       });
    UIExtends::setImage(binder.need<engine::ui::ImageView>("//Image_picture"),
                        GlobalFun::getHbBigIcon(args_.after->data.defineid), false);
    const auto name = [&](const char* path, const bag::SoulWpRecord& record) {
        auto* label = binder.need<engine::ui::Text>(path);
        label->setString(displayName(record));
        UIExtends::setColor(label, jingjieOkColour(HunBingDataPool::getHunbingShowColorByLevel(
                                       record.data.defineid, record.data.jjlevel)));
    };
    name("//Label_oldName", *args_.before);
    name("//Label_newName", *args_.after);
    binder.need<engine::ui::Text>("//Label_oldSkill")
        ->setString(skillText(*args_.before, args_.before->data.jjlevel));
    auto* newSkill = binder.need<engine::ui::Text>("//Label_newSkill");
    newSkill->setString(skillText(*args_.after, args_.after->data.jjlevel));

    engine::Node* title = binder.need<engine::Node>("//Image_title");
    engine::Node* frame = binder.need<engine::Node>("//Image_frame");
    engine::Node* names = binder.need<engine::Node>("//Panel_name");
    engine::Node* values = binder.need<engine::Node>("//Panel_value");
    engine::Node* hint = binder.need<engine::Node>("//Label_continue");
    for (engine::Node* node : {title, frame, names, values, hint, static_cast<engine::Node*>(newSkill)}) {
        node->setVisible(false);
    }
    title->setScale(2);
    title->runAction(engine::Sequence::create(engine::DelayTime::create(1.0), engine::Show::create(),
                                              engine::ScaleTo::create(0.5, 1)));
    frame->runAction(engine::Sequence::create(engine::DelayTime::create(1.3), engine::Show::create()));
    const auto slideIn = [](engine::Node* node, float from) {
        const engine::Vec2 at = node->getPosition();
        node->setPosition({at.x + from, at.y});
        node->runAction(
            engine::Sequence::create(engine::DelayTime::create(1.5), engine::Show::create(),
                                     engine::EaseBackOut::create(engine::MoveTo::create(0.3, at))));
    };
    slideIn(names, 640);
    slideIn(values, -640);
    newSkill->setScale(0.1f);
    newSkill->runAction(engine::Sequence::create(engine::DelayTime::create(1.8), engine::Show::create(),
                                                 engine::ScaleTo::create(0.2, 1)));
    hint->runAction(
        engine::Sequence::create(engine::DelayTime::create(2.0), engine::Show::create(),
                                 engine::RepeatForever::create(engine::Sequence::create(
                                     engine::FadeOut::create(0.8), engine::FadeIn::create(0.8)))));
}
