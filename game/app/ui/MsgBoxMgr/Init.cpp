#include "app/ModuleRegistry.h"
#include "app/scene/SceneServices.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/WindowLayer.h"

// The dialogs load with the login scene, so both scenes have them and the reward display every popup and
// item cell reads.
HG_REGISTER_MODULE("app/ui/MsgBoxMgr/Init", [] {
    WindowLayer::registerDialogListeners();
    SceneServices::rewardDisplay().rewardDisplay = CommonAwardTips::displayOf;
});
