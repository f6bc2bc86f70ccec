/*
 * Shows a one-time reward screen for a story checkpoint, drawn entirely from that checkpoint's
 * table row. init() keeps the checkpoint id, and build() then looks up the row and its hero and
 * fills the picture, the name labels and the diamond count. Nothing is refreshed later, and a tap
 * on the background closes the window.
 */
#include "app/ui/FubenModule/StoryCheckpointFirstWinDropUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

HG_REGISTER_WINDOW(StoryCheckpointFirstWinDropUI);
HG_WINDOW_SAMPLE(StoryCheckpointFirstWinDropUI,
                 [] { return UIArgs::of(StoryCheckpointFirstWinDropUI::Args{.checkpointId = 14310}); });

void StoryCheckpointFirstWinDropUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void StoryCheckpointFirstWinDropUI::build() {
    const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(args_.checkpointId);
    WidgetBinder binder = bindLayout(kLayout);
    // A checkpoint of another type is refused like a missing row. The close runs as an action,
    // after build() has returned.
    if (!binder.loaded() || row == nullptr || row->Type != gamedata::eDupType::DT_General) {
        engine::log::error("first-win window: checkpoint {} is no story checkpoint with a row; it closes",
                           args_.checkpointId);
        frameNode->runAction(engine::CallFunc::create([this] { close(); }));
        return;
    }
    const auto* hero = gamedata::loader().row<gamedata::PartnerBaseRow>(row->ShowPartnerId);
    if (hero == nullptr) {
        engine::log::error("first-win window: checkpoint {} shows hero {}, which has no partnerbase row",
                           row->DefineID, row->ShowPartnerId);
    }
    auto* picture = binder.need<engine::ui::ImageView>("//Image_hero");
    if (hero != nullptr && hero->modelID != 0) {
        GlobalFun::setHeroModle(picture, hero->modelID);
    }
    // Split by character, because a Chinese character takes several bytes in UTF-8. A
    // four-character name fills labels 1 to 4 and blanks 5 to 9; characters past the ninth are
    // dropped.
    const std::vector<std::string> letters = engine::Utf8::split(row->Name);
    for (int k = 0; k < kNameLabels; ++k) {
        auto* label = binder.need<engine::ui::Text>("//Label_Name" + std::to_string(k + 1));
        const auto place = static_cast<std::size_t>(k);
        DialogParts::paintName(label, place < letters.size() ? letters[place] : "",
                               hero != nullptr ? hero->color : 0);
    }
    // The first `unbind` entry gives the amount; without one the window shows 0.
    std::int64_t diamonds = 0;
    for (const gamedata::FirstDropEntry& drop : row->FirstDrop) {
        if (drop.RewardType == RewardType::unbind) {
            diamonds = drop.curstack;
            break;
        }
    }
    binder.need<engine::ui::Text>("//Text_Money")->setString(std::to_string(diamonds) + kDiamonds);
    engine::Node* hint = binder.need<engine::Node>("//click_continue");
    // One pulse takes 0.6 seconds: up to opacity 255, then down to 100.
    hint->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(0.3, 255), engine::FadeTo::create(0.3, 100))));
    binder.onClick("//Panel_Bg", [this] { close(); });
}
