#pragma once

#include "engine/base/Geometry.h"

#include <span>

namespace GlobalFun {

// The map hit test (`__isPointInPolygon`; a leading double underscore is reserved in C++): true inside the
// polygon or on its border (a vertex, any edge, horizontal ones too); fewer than three vertices enclose
// nothing. A crossing test with a half-open rule at vertices, so a ray through a vertex counts once and the
// test always ends; the point is not changed.
bool isPointInPolygon(std::span<const engine::Vec2> vertices, engine::Vec2 point);

}  // namespace GlobalFun
