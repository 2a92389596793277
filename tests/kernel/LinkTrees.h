#pragma once

#include "tests/kernel/KernelMouse.h"

#include <QJsonValue>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The mouse's USB link as the kernel shows it, one tree of each kind, and what doctor, rate --json and the
// rate check window must make of it. The programs and the window read the emulated sysfs as they would
// read the machine's.
namespace LinkTrees {

struct LinkCase {
    const char* what;
    std::optional<KernelUsbLink> link;
    const char* verdict;
    QJsonValue maxRateHz;
    bool throughHub;
    QJsonValue allows2000; // the mouse is set to 2000 Hz
};

inline void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.what;
}

inline KernelUsbLink Link(std::vector<std::string> hubs, std::string mouse, std::string bInterval = "01") {
    KernelUsbLink link;
    link.hubSpeeds = std::move(hubs);
    link.mouseSpeed = std::move(mouse);
    link.bInterval = std::move(bInterval);
    return link;
}

inline const LinkCase kLinkCases[] = {
    {"HighSpeedStraightToTheRootPort", Link({}, "480"), "480 Mb/s, straight to the computer: allows 8000Hz", 8000,
     false, true},
    {"FullSpeed", Link({}, "12"),
     "12 Mb/s, straight to the computer: allows at most 1000Hz; the mouse got no high-speed link: try another port "
     "of the computer, or another cable",
     1000, false, false},
    {"ThroughOneHub", Link({"480"}, "480"), "480 Mb/s through a hub: allows 8000Hz", 8000, true, true},
    {"ThroughTwoHubs", Link({"480", "480"}, "480"), "480 Mb/s through 2 hubs: allows 8000Hz", 8000, true, true},
    // A mouse that can run at high speed gets a full-speed link from a full-speed hub.
    {"HighSpeedMouseBehindAFullSpeedHub", Link({"12"}, "12"),
     "12 Mb/s through a hub: allows at most 1000Hz; plug the mouse into a port of the computer itself", 1000, true,
     false},
    {"UnreadableSpeed", Link({}, KernelUsbLink::kUnreadableAttribute),
     "speed unknown, straight to the computer: the rate it allows is unknown (could not read the mouse's speed)",
     QJsonValue::Null, false, QJsonValue::Null},
    {"MissingEndpointInterval", Link({}, "480", KernelUsbLink::kNoAttribute),
     "480 Mb/s, straight to the computer: the rate it allows is unknown (could not read the motion endpoint's "
     "bInterval)",
     QJsonValue::Null, false, QJsonValue::Null},
    // The tree the other tests run on: the mouse's device alone, nothing of its link in it.
    {"NothingOfTheLinkInTheTree", std::nullopt,
     "speed unknown, straight to the computer: the rate it allows is unknown (could not read the mouse's speed, "
     "the speed of usb1 and the motion endpoint's bInterval)",
     QJsonValue::Null, false, QJsonValue::Null},
};

} // namespace LinkTrees
