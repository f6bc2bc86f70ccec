/*
 * Turns numbers and position names from the config tables into what the info windows show: texts,
 * colours and image paths. Lookups by number go through byOneBased and lookups by position name
 * through byPosition, and both answer an unknown key with an empty string instead of failing. The
 * functions keep no state of their own, so they can be called in any order once the config tables
 * can be read.
 */
#include "app/ui/common/baseInfo/BaseInfoData.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/HeroTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/enum/SkillEnums.h"
#include "app/ui/extends/UIExtends.h"

#include <algorithm>
#include <array>

namespace baseinfo {
namespace {

// Config numbers start at 1 and arrays at 0, so index 1 reads table[0] and, in a table of 4, index
// 4 reads table[3]. The range is checked on the signed value before the cast, since 0 or a
// negative number would otherwise wrap to a huge position. The folder is added on a hit alone, so
// a miss gives "" and not a bare folder path.
template <std::size_t N>
std::string byOneBased(const std::array<std::string_view, N>& table, std::int64_t index,
                       std::string_view folder = "") {
    if (index < 1 || index > static_cast<std::int64_t>(N)) {
        return "";
    }
    return std::string(folder) + std::string(table[static_cast<std::size_t>(index - 1)]);
}

// The two arrays run in parallel: a match at position 2 of positions returns names[2]. Reordering
// one array means reordering the other.
template <std::size_t N>
std::string byPosition(const std::array<std::string_view, N>& positions,
                       const std::array<std::string_view, N>& names, std::string_view pos) {
    const auto found = std::find(positions.begin(), positions.end(), pos);
    return found == positions.end() ? ""
                                    : std::string(names[static_cast<std::size_t>(found - positions.begin())]);
}

constexpr std::array<std::string_view, 4> kFactionIcons{"common/zhenying_1.png", "common/zhenying_2.png",
                                                        "common/zhenying_3.png", "common/zhenying_4.png"};
// By SkillType: normal attack, ultimate, combined, super combined.
constexpr std::array<std::string_view, 4> kSkillTypeImages{
    "common/jineng_pugong.png", "common/jineng_dazhao.png", "common/jineng_heji.png",
    "common/jineng_chaoheji.png"};

}  // namespace

std::string descriptionOf(std::int64_t defineId, std::int64_t showType) {
    // Heroes keep their text in a column other than the one DescribeText reads, so they are
    // handled before the general lookup.
    if (showType == ItemShowType::partner) {
        const auto* hero = gamedata::loader().row<gamedata::PartnerBaseRow>(defineId);
        return hero == nullptr ? "" : hero->heroinfo;
    }
    const auto columns = readColumns<DescribeText>(GlobalFun::tableOfShowType(showType), defineId);
    return columns ? columns->describe : "";
}

std::string FactionTypeIcon(std::int64_t faction) {
    return byOneBased(kFactionIcons, faction);
}

std::string SkillType_Image(std::int64_t skillType) {
    // kSkillTypeImages is indexed by the kind's number, so renumbering the first or last kind
    // stops the build here instead of showing the wrong picture.
    static_assert(SkillType::PuGong == 1 && SkillType::ChaoHeJi == 4, "the images follow the kinds' numbers");
    return byOneBased(kSkillTypeImages, skillType);
}

engine::Color3B qualityColour(std::int64_t quality) {
    // The check comes before the cast to int, so a large 64-bit number cannot be cut down to one
    // that looks like a valid quality.
    if (quality < 1 || quality > GlobaVar::kQualityCount) {
        return engine::Color3B::white();
    }
    const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
    return {colour.r, colour.g, colour.b};
}

std::string qualityBackground(std::int64_t quality) {
    return byOneBased(GlobaVar::icon_equip_bg, quality);
}

std::string qualityFrame(std::int64_t quality) {
    const std::string_view frame = GlobaVar::qualityFrame(static_cast<int>(quality));
    // An empty frame name stays empty; with the folder in front, callers could no longer tell that
    // there is no frame.
    return frame.empty() ? "" : std::string(config::dirRes::common) + std::string(frame);
}

void setQualityName(engine::ui::Text* label, const std::string& name, std::int64_t quality) {
    if (label == nullptr) {
        return;
    }
    label->setString(name);
    UIExtends::setColor(label, qualityColour(quality));
}

std::string occupationText(std::int64_t occupation) {
    return std::string(GlobaVar::occupationText(static_cast<int>(occupation)));
}

std::string occupationIcon(std::int64_t occupation) {
    return byOneBased(GlobaVar::Occupation_Picture, occupation, config::dirRes::common);
}

std::string equipmentSlotName(std::string_view pos) {
    return byPosition(GlobaVar::EQUIP_TYPE, GlobaVar::Equipment_Type_BaseInfo, pos);
}

std::string treasureTypeName(std::string_view pos) {
    return byPosition(GlobaVar::kFaBaoPositions, GlobaVar::FABAO_TXT_BASEINFO, pos);
}

std::int64_t composeNeed(std::int64_t fragmentKind, std::int64_t quality) {
    // Hero and equipment fragments have separate tables by quality; a different kind has no need
    // defined here and gives 0.
    if (fragmentKind == ItemShowType::partnersp) {
        return byQuality(COMPOSE_NUM::partnersp, quality);
    }
    if (fragmentKind == ItemShowType::equipmentsp) {
        return byQuality(COMPOSE_NUM::equipmentsp, quality);
    }
    return 0;
}

}  // namespace baseinfo
