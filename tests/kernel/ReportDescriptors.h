#pragma once

#include <cstdint>
#include <vector>

// The report descriptors the mouse's interfaces declare, as the kernel hands them to hidraw (and to
// hidapi, which reads the usage pages from them). Built from small pieces so each layout under test is a
// concatenation of the same collections.
namespace descriptors {

// Generic Desktop / Mouse: five buttons, 16-bit X and Y, an 8-bit wheel; no report id (a boot mouse).
inline std::vector<uint8_t> BootMouse() {
    return {
        0x05, 0x01,       // Usage Page (Generic Desktop)
        0x09, 0x02,       // Usage (Mouse)
        0xA1, 0x01,       // Collection (Application)
        0x09, 0x01,       //   Usage (Pointer)
        0xA1, 0x00,       //   Collection (Physical)
        0x05, 0x09,       //     Usage Page (Button)
        0x19, 0x01,       //     Usage Minimum (1)
        0x29, 0x05,       //     Usage Maximum (5)
        0x15, 0x00,       //     Logical Minimum (0)
        0x25, 0x01,       //     Logical Maximum (1)
        0x95, 0x05,       //     Report Count (5)
        0x75, 0x01,       //     Report Size (1)
        0x81, 0x02,       //     Input (Data, Variable, Absolute)
        0x95, 0x01,       //     Report Count (1)
        0x75, 0x03,       //     Report Size (3)
        0x81, 0x01,       //     Input (Constant)
        0x05, 0x01,       //     Usage Page (Generic Desktop)
        0x09, 0x30,       //     Usage (X)
        0x09, 0x31,       //     Usage (Y)
        0x16, 0x01, 0x80, //     Logical Minimum (-32767)
        0x26, 0xFF, 0x7F, //     Logical Maximum (32767)
        0x75, 0x10,       //     Report Size (16)
        0x95, 0x02,       //     Report Count (2)
        0x81, 0x06,       //     Input (Data, Variable, Relative)
        0x09, 0x38,       //     Usage (Wheel)
        0x15, 0x81,       //     Logical Minimum (-127)
        0x25, 0x7F,       //     Logical Maximum (127)
        0x75, 0x08,       //     Report Size (8)
        0x95, 0x01,       //     Report Count (1)
        0x81, 0x06,       //     Input (Data, Variable, Relative)
        0xC0,             //   End Collection
        0xC0,             // End Collection
    };
}

// Vendor page 0xFF01, usage 2: feature report 0xA1 (63 bytes after the id) and 0xA0 (1040 bytes after it).
inline std::vector<uint8_t> Configuration() {
    return {
        0x06, 0x01, 0xFF, // Usage Page (Vendor 0xFF01)
        0x09, 0x02,       // Usage (2)
        0xA1, 0x01,       // Collection (Application)
        0x15, 0x00,       //   Logical Minimum (0)
        0x26, 0xFF, 0x00, //   Logical Maximum (255)
        0x75, 0x08,       //   Report Size (8)
        0x85, 0xA1,       //   Report ID (0xA1)
        0x09, 0x01,       //   Usage (1)
        0x95, 0x3F,       //   Report Count (63)
        0xB1, 0x02,       //   Feature (Data, Variable, Absolute)
        0x85, 0xA0,       //   Report ID (0xA0)
        0x09, 0x02,       //   Usage (2)
        0x96, 0x10, 0x04, //   Report Count (1040)
        0xB1, 0x02,       //   Feature (Data, Variable, Absolute)
        0xC0,             // End Collection
    };
}

// Vendor page 0xFF02, usage 1: input report 3, 7 bytes after the id.
inline std::vector<uint8_t> Events() {
    return {
        0x06, 0x02, 0xFF, // Usage Page (Vendor 0xFF02)
        0x09, 0x01,       // Usage (1)
        0xA1, 0x01,       // Collection (Application)
        0x85, 0x03,       //   Report ID (3)
        0x09, 0x01,       //   Usage (1)
        0x15, 0x00,       //   Logical Minimum (0)
        0x26, 0xFF, 0x00, //   Logical Maximum (255)
        0x75, 0x08,       //   Report Size (8)
        0x95, 0x07,       //   Report Count (7)
        0x81, 0x02,       //   Input (Data, Variable, Absolute)
        0xC0,             // End Collection
    };
}

inline std::vector<uint8_t> Join(std::vector<uint8_t> first, const std::vector<uint8_t>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace descriptors
