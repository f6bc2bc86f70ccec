#pragma once

// The scenes and windows as the runtime core sees them. The layer's modules register themselves as built-in
// modules: "app/scene/GameScene" (loaded by the core start) gives the core its window hooks (scene queries,
// the login scene, the waiting layer, tips, message and reconnect boxes, the back key);
// "app/ui/MsgBoxMgr/Init" (the login phase) registers the dialogs' listener; "app/ui/GameUI",
// "app/global/GlobalFun", "app/scene/LoginScene" and "app/scene/MainScene" have nothing to run, their classes
// being linked in.
namespace WindowLayer {

// The window hooks of the core; what loading "app/scene/GameScene" does.
void install();
// Loads this layer's modules through the module registry, as the core start and the login phase do.
void loadModules();
// The listener of SHOW_WAITTING_TIPS; what loading "app/ui/MsgBoxMgr/Init" does.
void registerDialogListeners();

}  // namespace WindowLayer
