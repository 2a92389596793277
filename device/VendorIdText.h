#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The vendor id as people type it on a command line and as the tools print it. Shared by both programs so
// that "--vendor-id 3a7e" means the same everywhere.

enum class VendorIdProblem {
    None,
    NotHex,     // not a hex number at all
    OutOfRange, // hex, but 0 or above FFFF
};

// "3A7E", "0x3a7e", "0X3A7E" -> 0x3A7E; nothing for anything that is not hex or not in 1..0xFFFF, with the
// reason in *problem when given.
std::optional<uint16_t> ParseVendorIdText(std::string_view text, VendorIdProblem* problem = nullptr);

// Four upper-case hex digits, no prefix: 0x3A7E -> "3A7E", 0x4D -> "004D".
std::string HexId(uint16_t id);
