#include "app/global/helper/standins/OnLineCheckData.h"

OnLineCheckData& OnLineCheckData::get() {
    static OnLineCheckData instance;
    return instance;
}
