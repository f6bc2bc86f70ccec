#pragma once

// Drawing shared by the conversion windows: cloned list cells, hero cards by display colour, wing cards and
// the camp or comparison tabs.

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/WidgetRef.h"

#include "engine/base/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace mirrorcells {

inline constexpr engine::Color4B kTabShown{124, 92, 65, 255};
inline constexpr engine::Color4B kWhite{255, 255, 255, 255};
inline constexpr engine::Color4B kRed{255, 0, 0, 255};

inline std::size_t colourIndex(std::int64_t colour) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(colour, 1, 8) - 1);
}

inline engine::Color4B qualityColour(std::int64_t colour) {
    const Color3B c = GlobaVar::qualityColor(static_cast<int>(colourIndex(colour) + 1));
    return {c.r, c.g, c.b, 255};
}

// A copy of the model, shown, placed `index` rows below it in the model's parent.
inline engine::Node::Ptr cloneRow(engine::Node& model, std::size_t index) {
    engine::Node::Ptr row = model.clone();
    row->setVisible(true);
    row->setPositionY(model.getPosition().y - static_cast<float>(index) * model.getContentSize().height);
    if (engine::Node* parent = model.getParent()) {
        parent->addChild(row);
    }
    return row;
}

// Head, frame and background of a hero card in a display colour.
inline void drawHead(engine::ui::ImageView* bg, engine::ui::ImageView* head, engine::ui::ImageView* frame,
                     std::int64_t faceId, std::int64_t colour) {
    bg->loadTexture(std::string(GlobaVar::icon_equip_bg[colourIndex(colour)]));
    head->loadTexture(GlobalFun::getKnightIcon(std::to_string(faceId)));
    frame->loadTexture(std::string(GlobaVar::hero_color[colourIndex(colour)]));
}

// Background, icon, frame and name of a wing card by its row's colour.
inline void drawWing(engine::ui::ImageView* bg, engine::ui::ImageView* icon, engine::ui::ImageView* frame,
                     engine::ui::Text* name, const bag::WingsRow& row) {
    bg->loadTexture(std::string(GlobaVar::icon_equip_bg[colourIndex(row.color)]));
    icon->loadTexture(GlobalFun::getWingIcon(std::to_string(row.icon)));
    frame->loadTexture(std::string("common/") + std::string(GlobaVar::COLOR_FRAM[colourIndex(row.color)]));
    name->setString(row.wingsname);
    name->setTextColor(qualityColour(row.color));
}

// Tab `shown` (from 1) of a strip lit and not tappable, its title in the shown colour; the others bright,
// tappable and white.
template <std::size_t N>
void lightTab(const std::array<WidgetRef<engine::ui::Widget>, N>& tabs,
              const std::array<WidgetRef<engine::ui::Text>, N>& titles, int shown) {
    for (std::size_t i = 0; i < N; ++i) {
        const bool lit = static_cast<int>(i) + 1 == shown;
        tabs[i]->setBright(!lit);
        tabs[i]->setTouchEnabled(!lit);
        titles[i]->setTextColor(lit ? kTabShown : kWhite);
    }
}

// "%d星%d级" of an awakening level.
inline std::string awakeningText(std::int64_t jxlevel) {
    return std::to_string(jxlevel / 10) + "星" + std::to_string(jxlevel % 10) + "级";
}

}  // namespace mirrorcells
