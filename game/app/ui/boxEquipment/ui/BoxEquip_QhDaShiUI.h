#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/ListView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// `BoxEquip_QhDaShiUI`: every strengthen-master level of a hidden-weapon type, with its bonuses and whether
// the weapon's stored level has reached it.
class BoxEquip_QhDaShiUI : public GameUI {
  public:
    static constexpr const char* kLayout = "boxEquip_MasterInfoDetail";

    struct Args {
        std::int64_t defineid = 0;
        std::int64_t level = 0;
    };

    void init(const UIArgs& args) override;

    // By master level: reached at the level given.
    const std::vector<bool>& activeEntries() const { return active_; }

  private:
    void build() override;
    void __updateListView();

    Args args_;
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> content;
    };
    std::optional<Widgets> widgets_;
    engine::Node::Ptr prototype_;
    std::vector<bool> active_;
};

HG_WINDOW_ARGS(BoxEquip_QhDaShiUI, BoxEquip_QhDaShiUI::Args);
