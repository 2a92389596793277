#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

// Whether a hotplug notification is about the mouse: the device path (a sysfs path on Linux, holding
// ".../0003:VVVV:PPPP.NNNN/...") carries the vendor id and the product id as four hexadecimal digits each,
// both found after the first character. The kernel writes the digits in upper case; the test ignores case.
inline bool IsMouseDevicePath(std::string_view path, uint16_t vendorId, uint16_t productId) {
    auto foundAfterFirst = [path](uint16_t id) {
        char digits[5];
        std::snprintf(digits, sizeof digits, "%04X", id);
        if (path.size() < 5)
            return false;
        for (size_t at = 1; at + 4 <= path.size(); ++at) {
            bool same = true;
            for (size_t i = 0; i < 4 && same; ++i) {
                char c = path[at + i];
                if (c >= 'a' && c <= 'f')
                    c = static_cast<char>(c - 'a' + 'A');
                same = c == digits[i];
            }
            if (same)
                return true;
        }
        return false;
    };
    return foundAfterFirst(vendorId) && foundAfterFirst(productId);
}
