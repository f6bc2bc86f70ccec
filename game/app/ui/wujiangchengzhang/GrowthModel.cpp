/*
 * Picks the model by the first rule that matches, so a worn outfit hides the golden model; an
 * outfit id for which getFashionFaceMode finds nothing falls through to the other rules.
 */
#include "app/ui/wujiangchengzhang/GrowthModel.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/HeroTables.h"
#include "app/ui/knight/Knight.h"

namespace growth {

std::int64_t heroModel(const bag::HeroRecord& hero) {
    if (hero.row == nullptr) {
        return 0;
    }
    if (isMainPlayer(hero.data.uuid) && getCurDressID() > 0) {
        if (const auto outfit = GlobalFun::getFashionFaceMode(getCurDressID())) {
            return outfit->model;
        }
    }
    if (hero.data.jinjiang == 1) {
        return hero.row->goldmodelID;
    }
    return gamedata::getTuPoFaceModel(*hero.row, hero.data.tplevel, hero.data.fslevel).model;
}

}  // namespace growth
