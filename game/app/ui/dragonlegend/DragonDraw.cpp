/*
 * Turns pool and table values into what the team battle's windows show: text colours, server
 * names, VIP marks and dressed armatures. Most functions stand alone; `attachModelToBones` is
 * where they join, taking its picture from `getModelCfg` and its wing from `wingEffect`. No state
 * is kept here: the wing's bone tag on the armature itself is what lets a later call find the
 * earlier wing.
 */
#include "app/ui/dragonlegend/DragonDraw.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/public/config/BattleModelTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ShopTables.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/armature/Bone.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace dragonlegend {
namespace {

constexpr int kWingTag = 99999;
constexpr float kWingScale = 0.55f;
constexpr float kBoneTurn = 90;
const engine::Vec2 kWingPlace{120, 0};

}  // namespace

void paintQuality(engine::ui::Text* text, std::int64_t colour) {
    // Colours count from 1 and the array from 0, so the clamp comes before the subtraction: colour
    // 1 and colour 0 both read element 0, and a huge value reads the last one.
    const auto& shade = GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(
        std::clamp<std::int64_t>(colour, 1, static_cast<std::int64_t>(GlobaVar::COLOR_ARRAY.size())) - 1)];
    text->setTextColor({shade.r, shade.g, shade.b, 255});
}

std::string serverInBrackets(std::uint32_t gsid) {
    return "(" + GlobalFun::getServer(static_cast<int>(gsid)).name + ")";
}

void drawVip(engine::ui::ImageView* mark, engine::ui::Text* number, std::int64_t vip,
             const std::string& plainPicture, const std::string& superPicture) {
    // The comparison is strict: a level equal to `VIPGMFIRST` keeps the plain picture and its full
    // number, while one above it shows 1 on the super picture.
    const bool super = vip > gamedata::VIPGMFIRST;
    mark->loadTexture(super ? superPicture : plainPicture);
    number->setString(std::to_string(super ? vip - gamedata::VIPGMFIRST : vip));
}

engine::Armature::Ptr wingEffect(std::uint32_t wing) {
    if (wing == 0) {
        return nullptr;
    }
    const gamedata::Json* row = gamedata::loader().getConfigByID("wings", wing);
    // The type is checked first because `get<std::string>` throws on a JSON value that is not a
    // string.
    if (row == nullptr || !row->is_object() || !row->contains("effect") || !(*row)["effect"].is_string()) {
        return nullptr;
    }
    return GlobalFun::createUiEffect((*row)["effect"].get<std::string>(), 0);
}

ModelPicture getModelCfg(std::int64_t model) {
    const gamedata::ModalRow* row = gamedata::loader().row<gamedata::ModalRow>(model);
    if (row == nullptr) {
        row = gamedata::loader().row<gamedata::ModalRow>(kFallbackModel);
    }
    ModelPicture picture;
    picture.file = kFallbackPicture;
    // Reached with null only when the fallback row is absent too; the picture then keeps offset 0
    // and scale 1.
    if (row == nullptr) {
        return picture;
    }
    const std::string file = "battle/hero/" + row->resName;
    if (!row->resName.empty() && engine::FileUtils::get().isFileExist(file)) {
        picture.file = file;
    }
    // Offset and scale come from the row even when its file was missing and the fallback picture
    // is used.
    picture.x = static_cast<float>(row->anchorX);
    picture.y = static_cast<float>(row->anchorY);
    picture.scale = static_cast<float>(row->scaleFactor());
    return picture;
}

void attachModelToBones(engine::Armature& armature, std::int64_t model,
                        std::initializer_list<const char*> bones, std::uint32_t wing) {
    const ModelPicture picture = getModelCfg(model);
    for (const char* name : bones) {
        engine::Bone* bone = armature.getBone(name);
        if (bone == nullptr) {
            continue;
        }
        auto image = engine::ui::Sprite::create(picture.file);
        image->setPosition({picture.x, picture.y});
        image->setScale(picture.scale);
        image->setRotation(kBoneTurn);
        // Offset, scale and turn sit on the image, so the holder given to the bone keeps a neutral
        // transform.
        auto holder = engine::Node::create();
        holder->addChild(image);
        bone->addDisplay(holder, 0);
        bone->changeDisplayWithIndex(0, true);
    }
    // Runs before the wing checks, so a call with wing 0 takes the old wing off. The loop must
    // stop after the removal, since it walks the dictionary that `removeBone` changes.
    for (const auto& [name, bone] : armature.getBoneDic()) {
        if (bone->getTag() == kWingTag) {
            armature.removeBone(bone.get());
            break;
        }
    }
    if (wing == 0 || armature.getBone("renwu1") == nullptr) {
        return;
    }
    engine::Armature::Ptr effect = wingEffect(wing);
    if (!effect) {
        return;
    }
    effect->setScale(kWingScale);
    auto wingBone = engine::Bone::create("wing");
    wingBone->setIgnoreMovementBoneData(true);
    wingBone->setLocalZOrder(0);
    wingBone->setRotation(kBoneTurn);
    wingBone->setPosition(kWingPlace);
    // The next call finds this bone by its tag; without it wings would pile up.
    wingBone->setTag(kWingTag);
    wingBone->addDisplay(effect, 0);
    wingBone->changeDisplayWithIndex(0, true);
    armature.addBone(wingBone, "renwu1");
}

}  // namespace dragonlegend
