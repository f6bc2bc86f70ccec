#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <vector>

// The strengthen preview `UI_DressQHPreview`: the outfit's strengthen attributes, its level against the cap
// and every talent, the opened ones highlighted. A tap anywhere closes it.
class DressQHPreviewUI : public GameUI {
  public:
    static constexpr const char* kLayout = "dress_streng_preview";
    static constexpr std::int64_t kTextLevel = 110288;

    struct Args {
        std::int64_t dressid = 0;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::size_t talentRows() const { return widgets_->talents.size(); }
    // Whether talent row i (from 0) is drawn in the highlight colour, and whether it has its separator.
    bool talentLit(std::size_t index) const;
    bool talentSeparated(std::size_t index) const;

  private:
    // A talent row cloned from the model when the window builds.
    struct TalentRow {
        engine::Node::Ptr node;
        WidgetRef<engine::ui::Text> desc;
        WidgetRef<engine::Node> line;
    };
    struct Widgets {
        WidgetRef<engine::Node> content;
        std::vector<TalentRow> talents{};
    };
    void build() override;

    Args args_;
    std::optional<Widgets> widgets_;
    engine::Color4B highlight_{};
};

HG_WINDOW_ARGS(UI_DressQHPreview, DressQHPreviewUI::Args);
