#pragma once

// The star ranking `StarTopUI` (`UI_STAR_TOP`): the players with the most stars in one dungeon type, best
// first, and the player's own row. Opened right after the ranking was asked for; it stays empty until the
// reply arrives (`FUBEN_STAR_RANK`) and fills itself from it.

#include "app/public/DupPacket.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>

class StarTopUI : public GameUI {
  public:
    static constexpr const char* kLayout = "fuben_star_top.csb";

    void onShow(const UIArgs& args) override;

    // The player's place in the last ranking shown; none when the player is not listed.
    std::optional<std::int64_t> ownRank() const { return ownRank_; }
    // "text/txt/phb_<rank>st.png" for the first three places.
    static std::string rankPicture(std::int64_t rank);

  private:
    struct Row {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> stars;
        WidgetRef<engine::ui::TextBMFont> number;
        WidgetRef<engine::ui::ImageView> picture;
        // Only some rows have it.
        std::optional<WidgetRef<engine::Node>> none;
    };

    void build() override;
    void teardown() override;
    Row bindRow(engine::Node& row, const std::string& what);
    void onRank(const evt::FUBEN_STAR_RANK& ranking);
    static void fillRow(const Row& row, const pkt::StarRankPlayer& player, std::optional<std::int64_t> rank);

    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ListView> list;
    };
    std::optional<Widgets> widgets_;
    // Bound when the window is built.
    std::optional<Row> ownRow_;
    // The row template, out of the tree and kept for cloning while the window lives.
    engine::Node::Ptr bar_;
    std::optional<std::int64_t> ownRank_;
    bool popped_ = false;
};
