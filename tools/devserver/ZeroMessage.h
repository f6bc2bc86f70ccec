#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace devserver {

// The payload of the named schema with every field zero: 0, false, "", empty lists, nested records zero in
// turn. False (logged) when the schema, or one it nests, is not in the catalogue.
bool zeroPayload(std::string_view schema, std::vector<std::uint8_t>& out);

}  // namespace devserver
