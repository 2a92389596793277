#include "device/DevicePath.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
    const char* path;
    uint16_t vendorId;
    bool mouse;
};

class DevicePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(DevicePathTest, RecognisesTheMouseOnly) {
    const PathCase& c = GetParam();
    EXPECT_EQ(IsMouseDevicePath(c.path, c.vendorId, 0x1980), c.mouse) << c.path;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DevicePathTest,
    ::testing::Values(
        // The kernel's form, upper-case hex, and the same in lower case (a vendor id with letters).
        PathCase{"/sys/devices/pci0000:00/0000:00:14.0/usb1/1-4/1-4:1.1/0003:3A7E:1980.0007/hidraw/hidraw3", 0x3A7E,
                 true},
        PathCase{"/sys/devices/pci0000:00/usb1/1-4/1-4:1.1/0003:3a7e:1980.0007/hidraw/hidraw3", 0x3A7E, true},
        // Another product of the same vendor, another vendor.
        PathCase{"/sys/devices/pci0000:00/usb1/1-4/1-4:1.1/0003:3A7E:1981.0007/hidraw/hidraw3", 0x3A7E, false},
        PathCase{"/sys/devices/pci0000:00/usb1/1-4/1-4:1.1/0003:046D:1980.0007/hidraw/hidraw3", 0x3A7E, false},
        // The vendor digits at position 0 do not count, even with 1980 later on.
        PathCase{"3A7E/devices/usb1/0003:046D:1980.0007/hidraw/hidraw3", 0x3A7E, false},
        PathCase{"x3A7E/devices/usb1/0003:046D:1980.0007/hidraw/hidraw3", 0x3A7E, true},
        PathCase{"1980/devices/usb1/0003:3A7E:0001.0007/hidraw/hidraw3", 0x3A7E, false},
        // Digits run together or cut short at the end.
        PathCase{"/0003:3A7E:198", 0x3A7E, false}, PathCase{"/3A7E1980", 0x3A7E, true}, PathCase{"", 0x3A7E, false},
        // Leading zeros are part of the four digits.
        PathCase{"/sys/devices/usb1/0003:00AB:1980.0001/hidraw/hidraw0", 0x00AB, true},
        PathCase{"/sys/devices/usb1/0003:AB00:1980.0001/hidraw/hidraw0", 0x00AB, false}));

} // namespace
