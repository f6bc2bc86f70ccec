/*
 * Shows the fight's damage under a fixed FR_FightOver grade, so neither losses nor a stored result
 * is consulted.
 */
#include "app/ui/fightend/FightEndLookDownServiceUI.h"

#include "app/global/GlobaVar.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/arena/Arena.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/fightend/Fightend.h"

#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(FightEndLookDownServiceUI);

int FightEndLookDownServiceUI::getFightResult() const {
    return eFightResult::FR_FightOver;
}

void FightEndLookDownServiceUI::initView() {
    addCell<FightEndResultUI>("ProjectNode_1", getFightResult());
    addCell<FightEndPassStaticUI>("ProjectNode_Img",
                                  std::string(config::dirRes::ui) + "/text/txt-common/zhandoujiangli.png");
    addCell<FightEndClickContinuUI>("ProjectNode_Click");
    // Written straight into a label of the layout and not through a cell. The figure is read once,
    // while the view is built.
    layoutBinder().need<engine::ui::Text>("//Text_11")->setString(std::to_string(arena::lookDownHurt()));
}
