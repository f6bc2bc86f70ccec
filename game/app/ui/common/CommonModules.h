#pragma once

// The modules of the common widgets and of the rest of the helper library as the runtime core sees them.
// `install` applies the server's calendar zone and registers the loaders of "app/ui/CheckPageUI",
// "app/ui/CCScrollMenu", "app/ui/UIPageViewEx", "app/ui/UITableViewEx", "app/ui/SSPageView" (code only),
// "app/ui/common/SystemSetUp" (builds the settings for the channel and applies the stored states) and
// "app/ui/common/BarrageData" (the barrage's lanes and its message handler). The boot calls it once before
// the core start; calling it again changes nothing.
namespace CommonModules {

void install();

}  // namespace CommonModules
