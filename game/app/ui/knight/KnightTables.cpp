/*
 * Picks one of the three function blocks of a `levelup` row by its 1-based index; an index outside
 * 1 to 3 gives empty texts and zeros.
 */
#include "app/ui/knight/KnightTables.h"

LevelupFunction levelupFunction(const LevelupRow& row, int index) {
    switch (index) {
        case 1:
            return {row.fun1name, row.fun1desc, row.fun1icon, row.fun1op, row.fun1Lv, row.fun1id};
        case 2:
            return {row.fun2name, row.fun2desc, row.fun2icon, row.fun2op, row.fun2Lv, row.fun2id};
        case 3:
            return {row.fun3name, row.fun3desc, row.fun3icon, row.fun3op, row.fun3Lv, row.fun3id};
        default:
            return {};
    }
}
