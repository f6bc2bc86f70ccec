#pragma once

// Drawing shared by the team battle's windows: quality colours, a member's server in brackets, VIP marks,
// wing effects and the battle model pictures dressed onto armature bones.

#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace dragonlegend {

inline constexpr std::int64_t kFallbackModel = 20001;
inline constexpr const char* kFallbackPicture = "battle/hero/10011.png";

// `COLOR_ARRAY` at a quality colour 1 to 8 (out of range: the nearest end).
void paintQuality(engine::ui::Text* text, std::int64_t colour);
// "(" + the server's name + ")"; an unknown server leaves the brackets empty.
std::string serverInBrackets(std::uint32_t gsid);
// A VIP mark and number: above `VIPGMFIRST` the number less it, on `superPicture`.
void drawVip(engine::ui::ImageView* mark, engine::ui::Text* number, std::int64_t vip,
             const std::string& plainPicture, const std::string& superPicture);
// The wing's interface effect (`wings.effect`) or none.
engine::Armature::Ptr wingEffect(std::uint32_t wing);

struct ModelPicture {
    std::string file;
    float x = 0;
    float y = 0;
    float scale = 1;
};
// The battle picture of a model: its `modal` row (row 20001 when the id has none), the file under
// "battle/hero/" or the fallback picture when that file does not exist.
ModelPicture getModelCfg(std::int64_t model);
// Dresses the named bones with the model's picture, drops a wing an earlier call added and, for a wing id
// above 0, adds it under bone `renwu1`.
void attachModelToBones(engine::Armature& armature, std::int64_t model,
                        std::initializer_list<const char*> bones, std::uint32_t wing = 0);

}  // namespace dragonlegend
