// Compiled by the window_args_build tests with HG_PROBE set: case 0 must build, every other case must fail
// with the typed-opening message, so the check cannot pass on an error of another kind.
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"

#include <string>

// The key's struct is what the typed overloads take; a flag or another window's struct is not.
static_assert(OpensWindowWith<CommonUIMsBox::Args, eUIArgs::UI_CommonUIMsgBox>);
static_assert(OpensWindowWith<const CommonUIMsBox::Args&, eUIArgs::UI_CommonUIMsgBox>);
static_assert(!OpensWindowWith<bool, eUIArgs::UI_CommonUIMsgBox>);
static_assert(!OpensWindowWith<CommonUIShowTips::Args, eUIArgs::UI_CommonUIMsgBox>);

class Opener : public GameUI {
  public:
    void open() {
#if HG_PROBE == 0
        showUI(eUI::UI_CommonUIMsgBox, CommonUIMsBox::Args{.text = "a"});
        showUI(eUI::UI_CommonUIMsgBox);
        openWindow(eUI::UI_CommonUIMsgBox, CommonUIMsBox::Args{});
        const CommonUIMsBox::Args kept{};
        openWindow(eUI::UI_CommonUIMsgBox, kept);
        // A plain id, as a number from data gives: its value is checked when the window reads it.
        showUI(WindowId{eUI::UI_CommonUIMsgBox}, true);
#elif HG_PROBE == 1
        // The bare flag the mode hub once passed.
        showUI(eUI::UI_CommonUIMsgBox, true);
#elif HG_PROBE == 2
        openWindow(eUI::UI_CommonUIMsgBox, std::string("text"));
#elif HG_PROBE == 3
        // Another window's struct.
        showUI(eUI::UI_CommonUIMsgBox, CommonUIShowTips::Args{.text = "a"});
#endif
    }
};
