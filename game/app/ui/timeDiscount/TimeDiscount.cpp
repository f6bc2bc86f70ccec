/*
 * Answers from TimeDiscountData whether a state record is held, keeping none itself.
 */
#include "app/ui/timeDiscount/TimeDiscount.h"

#include "app/ui/timeDiscount/TimeDiscountData.h"

namespace timeDiscount {

bool hasInfo() {
    return TimeDiscountData::get().getInfoData().has_value();
}

}  // namespace timeDiscount
