#include "app/ui/legion/Legion.h"

#include "app/ui/legion/LegionActor.h"

#include "app/ui/GameUI/UIFactory.h"

HG_REGISTER_WINDOW(LegionHelp);

void LegionHelp::init(const UIArgs& args) {
    GameUI::init(args);
    // Opened by id from data, without an argument, it shows the guild's own rules.
    const Args type = readArgs<Args>(args);
    type_ = type == LegionHelpType::SFC || type == LegionHelpType::DGN ? type : LegionHelpType::LEG;
}

std::vector<LegionHelpSection> LegionHelp::sections() const {
    return LegionActor::getHelpDesc(type_);
}
