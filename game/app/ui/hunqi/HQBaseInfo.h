#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/ListView.h"

#include <string>
#include <vector>

// `HQBaseInfo` (`UI_HQBaseInfo`): one worn soul tool with its attributes at its level, its extra attributes
// and the hero's set bonus; takes it off, replaces it or opens its strengthening. Drawn once; every action
// closes it.
class HQBaseInfo : public GameUI {
  public:
    static constexpr const char* kLayout = "Hunqi_info";

    struct Args {
        std::string uuid;
        // `soultool1` to `soultool9`.
        std::string formationPos;
        // "hqz", "hqy" or "hql".
        std::string posType;
        int position = 1;
    };

    void init(const UIArgs& args) override;

    const std::string& title() const { return title_; }
    // Per panel (base, extra, set): its lines as drawn.
    const std::vector<std::vector<std::string>>& panels() const { return panels_; }
    void takeOff();
    void replace();
    void strengthen();

  private:
    void build() override;
    void addPanel(engine::ui::ListView* list, const std::string& heading, std::vector<std::string> lines,
                  bool withStrengthen);

    Args args_;
    std::string title_;
    std::vector<std::vector<std::string>> panels_;
    engine::Node::Ptr panelModel_;
    engine::Node::Ptr lineModel_;
};

HG_WINDOW_ARGS(UI_HQBaseInfo, HQBaseInfo::Args);
