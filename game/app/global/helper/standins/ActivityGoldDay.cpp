/*
 * Provides the one shared ActivityGoldDay, created on first use.
 */
#include "app/global/helper/standins/ActivityGoldDay.h"

ActivityGoldDay& ActivityGoldDay::get() {
    static ActivityGoldDay instance;
    return instance;
}
