#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/crossserver/Crossserver.h"

// The camp choice `SelectCampUI` (`UI_SELECT_CAMP`), shared: the points match opens it with a damage bonus
// of 10 per cent and sends the choice to the game server; the world boss opens it with 300 and takes the
// choice itself.
class SelectCampUI : public GameUI {
  public:
    static constexpr const char* kLayout = "cross_server_select_camp.csb";
    static constexpr int kWorldBossBonus = 300;

    using Args = SelectCampArgs;

    void init(const UIArgs& args) override;
    void chooseCamp(int camp);

  private:
    void build() override;

    Args args_;
};
