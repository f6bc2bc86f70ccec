/*
 * Fills the result window of a world-boss attack from two sources. The damage comes from the hit
 * stored in the boss actor, while honour and war merit come from the stored fight-end reply. Both
 * are read once in `initView`, so the window doesn't follow later changes. The war merit also
 * picks the crit note through `critNote`.
 */
#include "app/ui/shouzuruqing/FightEndWorldBoss.h"

#include "app/global/GlobaVar.h"
#include "app/public/WorldBossPacket.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/fightend/Fightend.h"
#include "app/ui/shouzuruqing/WorldBossActor.h"

#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(FightEndWorldBoss);

namespace {

constexpr float kNoteFontSize = 20;

}  // namespace

// The thresholds are tested from the highest down, so the first match wins: 100 gives the first
// note, 99 the second, 69 the third and 59 none. Testing 60 first would hide the two stronger
// notes.
std::optional<std::pair<std::string, engine::Color4B>> FightEndWorldBoss::critNote(std::uint32_t merit) {
    if (merit >= 100) {
        return std::pair<std::string, engine::Color4B>{"(幸运暴击)", {197, 74, 0, 255}};
    }
    if (merit >= 70) {
        return std::pair<std::string, engine::Color4B>{"(大暴击)", {255, 69, 248, 255}};
    }
    if (merit >= 60) {
        return std::pair<std::string, engine::Color4B>{"(暴击)", {0, 222, 255, 255}};
    }
    return std::nullopt;
}

int FightEndWorldBoss::getFightResult() const {
    return eFightResult::FR_FightOver;
}

void FightEndWorldBoss::initView() {
    addCell<FightEndResultUI>("ProjectNode_1", getFightResult());
    addCell<FightEndPassStaticUI>("ProjectNode_Img",
                                  std::string(config::dirRes::ui) + "/text/txt-common/zhandoujiangli.png");
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
    const WorldBossActor& boss = g_getWorldBossActor();
    // With no reply stored, the default packet stands in and the window still builds its labels.
    const pkt::SC_MBossQuestPkRet reply = boss.getFightEndData().value_or(pkt::SC_MBossQuestPkRet{});
    // Before the own hit is broadcast the damage reads 0.
    layoutBinder()
        .need<engine::ui::Text>("//Text_11")
        ->setString(std::to_string(boss.getFightHurt().value_or(0)));
    layoutBinder().need<engine::ui::Text>("//Text_12")->setString(std::to_string(reply.giverongyu));
    auto* merit = layoutBinder().need<engine::ui::Text>("//Text_12_0");
    merit->setString(std::to_string(reply.givezg));
    // The label is added to the merit text's parent, so its position is in that parent's
    // coordinates. The left-middle anchor lets notes of different lengths start at the same x.
    if (const auto note = critNote(reply.givezg); note && merit->getParent() != nullptr) {
        auto label = engine::ui::Text::create(note->first, std::string(GAME_FONT), kNoteFontSize);
        label->setName("Text_crit");
        label->setTextColor(note->second);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(390, 59);
        merit->getParent()->addChild(label);
    }
}
