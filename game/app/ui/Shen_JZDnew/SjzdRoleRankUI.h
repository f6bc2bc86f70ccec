#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/Shen_JZDnew/ShenJZDnew.h"

#include "engine/ui/ListView.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The forbidden-land tower's ranking `SjzdRoleRankUI` (`UI_SJZDNEW_ROLERANKUI`, no arguments): the player's
// own line (best progress and stars from the tower's record, the place from the list) and one row per
// ranked player. Opened by every tower ranking reply, which follows as `SJZD_ROLERANKMSG_NEW`.
class SjzdRoleRankUI : public GameUI {
  public:
    static constexpr const char* kLayout = "Shen_Rank_Layer.csb";

    // The place, counted from 1, of the first entry with the player's id; none when absent.
    static std::optional<std::int64_t> ownPlace(const std::vector<pkt::SortData>& list,
                                                const std::string& guid);
    // "ui/common/huangguan_<rank>.png" for ranks 1-3, empty otherwise.
    static std::string crownOf(std::int64_t rank);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onRankMsg(const evt::SJZD_ROLERANKMSG_NEW& message);

  private:
    struct Widgets {
        WidgetRef<engine::Node> main;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> row;
    };
    void build() override;
    void fillOwnLine();
    void rebuildList();
    // The crown for 1-3 with the number hidden, else the plain badge with the number.
    void setRankMark(engine::Node& parent, std::int64_t rank);

    std::vector<pkt::SortData> sortlist_;
    std::optional<Widgets> widgets_;
};
