// The VIP page's module: the page has no pool or messages of its own, so loading registers nothing more.

#include "app/ModuleRegistry.h"

HG_REGISTER_MODULE("app/ui/vip/Init", [] {});
