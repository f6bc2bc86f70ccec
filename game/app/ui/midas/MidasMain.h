#pragma once

// The gold touch's activity page `MidasMain` ("点金手"): soul coins gained, the next use's base and price,
// the progress to the three milestone boxes and the use button with its animation and floating gains. One
// instance per opening of the activity centre; registered once review mode is off and function 69 is open.

#include "app/ui/GameUI/WidgetRef.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace engine {
class Armature;
namespace ui {
class LoadingBar;
}
}  // namespace engine

class MidasMain : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "midas_MainLayer.csb";
    static constexpr const char* kPlayEffect = "effect_midas_dianjin";
    static constexpr std::int64_t kHelp = 28;
    static constexpr std::int64_t kFreeText = 110038;
    static constexpr std::int64_t kMultipleText = 110901;
    static constexpr std::int64_t kGainText = 110902;
    static constexpr const char* kOpenBoxes[] = {"midas/baoxiangtong_kong.png", "midas/baoxiang_kai.png",
                                                 "midas/baoxiangyin_kong.png"};

    void build();
    void onEnter() override;
    void onExit() override;
    void redraw();
    // The use animation, then the redraw and the base amount's pulse; presses wait for all of it.
    void playEnd();
    void showTips(std::uint32_t multiple, std::uint32_t bind);

  private:
    void floatText(engine::ui::Text* text, engine::Vec2 start);

    struct Widgets {
        WidgetRef<engine::Node> play;
        WidgetRef<engine::ui::Text> allMoney;
        WidgetRef<engine::Node> baseLabel;
        WidgetRef<engine::Node> baseLabel2;
        WidgetRef<engine::ui::Text> base;
        WidgetRef<engine::ui::Text> cost;
        WidgetRef<engine::ui::LoadingBar> progress;
        WidgetRef<engine::ui::ImageView> fanbeiImage;
        WidgetRef<engine::ui::Text> fanbeiText;
        WidgetRef<engine::ui::Text> getNum;
        std::array<WidgetRef<engine::ui::ImageView>, 3> boxes;
        std::array<WidgetRef<engine::Node>, 3> glows;
    };
    std::optional<Widgets> widgets_;
    std::shared_ptr<engine::Armature> playEffect_;
    engine::Vec2 fanbeiStart_;
    engine::Vec2 getNumStart_;
};

namespace MidasMainPage {
inline constexpr const char* kModule = "app/ui/midas/MidasMain";
std::shared_ptr<MidasMain> create();
MidasMain* instance();
bool registered();
}  // namespace MidasMainPage
