#pragma once

#include "app/ui/GameUI/GameUI.h"

#include <cstdint>

// `BoxEquip_GotShowUI`: presents a newly composed hidden-weapon type; a touch anywhere closes it.
class BoxEquip_GotShowUI : public GameUI {
  public:
    static constexpr const char* kLayout = "BoxEquip_SimpleShow";

    struct Args {
        std::int64_t defineid = 0;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::int64_t defineid() const { return args_.defineid; }
    bool hasFigure() const { return hasFigure_; }

  private:
    void build() override;

    Args args_;
    engine::Node* top_ = nullptr;
    engine::Node* des_ = nullptr;
    engine::Node* ani_ = nullptr;
    bool hasFigure_ = false;
};
