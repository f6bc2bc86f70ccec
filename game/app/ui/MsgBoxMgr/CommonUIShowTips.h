#pragma once

#include "app/ui/GameUI.h"

// The floating tip `UI_CommonUIShowTips`: (text). Pops in over 0.04 s, stays 2 s and closes itself.
class CommonUIShowTips : public GameUI {
  public:
    static constexpr const char* kLayout = "common_MessageBoxTips.csb";
    static constexpr double kPopSeconds = 0.04;
    static constexpr double kStaySeconds = 2;

    void init(const UIArgs& args) override;
    void build() override;
    void onShow(const UIArgs& args) override;

  private:
    std::string text_;
    engine::Node* panel_ = nullptr;
    float panelScale_ = 1;
};
