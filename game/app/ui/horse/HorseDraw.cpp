/*
 * Looks up a horse's table row, swaps the animation under a node and prints numbers; `playOn`
 * names each animation so that `heldName` can read it back from the holder's first child.
 */
#include "app/ui/horse/HorseDraw.h"

#include "app/public/config/GameDataLoader.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/armature/Armature.h"
#include "engine/base/Log.h"

#include <cstdio>

namespace HorseDraw {

const HorseDataRow* horseRow(std::uint16_t id) {
    const HorseDataRow* row = gamedata::loader().row<HorseDataRow>(id);
    if (row == nullptr) {
        engine::log::error("horse race: horse {} has no horseData row", id);
    }
    return row;
}

void playOn(engine::Node* holder, const std::string& name, float scale) {
    if (holder == nullptr) {
        return;
    }
    holder->removeAllChildren();
    if (name.empty()) {
        return;
    }
    engine::Armature::Ptr ani = GlobalFun::createUiEffect(name);
    ani->setName(name);
    ani->setScale(scale);
    ani->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
    holder->addChild(ani);
}

std::string heldName(const engine::Node* holder) {
    return holder != nullptr && !holder->getChildren().empty() ? holder->getChildren().front()->getName()
                                                               : "";
}

// A finite value prints with a point and six decimals, so stripping zeros stops at the point: 100
// gives "100.000000", then "100.", then "100". A tiny negative such as -0.0000001 ends as "-0" and
// comes out as "0".
std::string shortNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string shown = text;
    while (!shown.empty() && shown.back() == '0') {
        shown.pop_back();
    }
    if (!shown.empty() && shown.back() == '.') {
        shown.pop_back();
    }
    return shown == "-0" ? "0" : shown;
}

}  // namespace HorseDraw
