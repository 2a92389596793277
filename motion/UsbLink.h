#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the mouse's USB link lets through, read from sysfs: the speed the mouse's USB device negotiated, the
// hubs between it and the computer's root port with the speed of each, and the interval the motion endpoint
// asks to be polled at. 8000 reports a second need a high-speed link (480 Mb/s) all the way and an
// endpoint interval of one microframe (125 us); a full- or low-speed link is polled once a frame at most
// (1 ms, 1000 reports a second).
//
// Whatever cannot be read stays unknown and the verdict says so: a missing or unreadable attribute never
// becomes a figure.

// One USB device on the way: the mouse, a hub, the root hub.
struct UsbHop {
    std::string name;                // the kernel's name: "1-4", "1-4.2", "usb1"
    std::optional<double> speedMbps; // the "speed" attribute; unknown when missing or unreadable

    bool operator==(const UsbHop&) const = default;
};

struct UsbLink {
    // False when the mouse's USB device could not be found from its node: nothing below is known.
    bool found = false;
    std::string devicePath; // the mouse's USB device in sysfs, as read
    UsbHop mouse;
    std::vector<UsbHop> hubs;           // between the mouse and the root hub, nearest the mouse first
    std::optional<UsbHop> rootHub;      // the computer's own hub (its ports are the computer's ports)
    std::optional<unsigned> bInterval;  // of the motion interface's interrupt IN endpoint
    std::optional<uint32_t> intervalUs; // what bInterval means at the mouse's speed
    // The highest rate the parts that could be read allow together; complete says whether every part was
    // read (then it is the rate the link allows; else only an upper bound, or nothing).
    std::optional<uint32_t> maxRateHz;
    bool complete = false;
    // What could not be read, in words ("the mouse's speed", "the motion endpoint's bInterval").
    std::vector<std::string> unknown;
    // The slowest hop, when that is a hub or the root hub and it is slower than the mouse's own link.
    std::optional<UsbHop> slowHub;

    bool ThroughHub() const { return !hubs.empty(); }
};

// The highest report rate of a USB link this fast: 8000 for high speed and above, 1000 below.
uint32_t MaxRateAtSpeed(double speedMbps);
// The polling interval bInterval asks for at this speed, in microseconds: 2^(bInterval-1) microframes of
// 125 us at high speed and above, bInterval frames of 1 ms below. Nothing for a value USB does not allow.
std::optional<uint32_t> EndpointIntervalUs(unsigned bInterval, double speedMbps);

// Reads the link of the USB device a hidraw node belongs to. node is "/dev/hidrawN" (found through
// <sysfsRoot>/class/hidraw) or the node's sysfs path ("/sys/devices/.../hidraw/hidrawN"). sysfsRoot is
// where sysfs is mounted: "/sys", also under umockdev, whose library redirects it; tests give a
// directory of their own.
UsbLink ReadUsbLink(const std::string& node, const std::string& sysfsRoot = "/sys");

// The link when the mouse is the simulated one: there is no USB link to read.
UsbLink SimulatedUsbLink();
bool IsSimulatedUsbLink(const UsbLink& link);

// Whether the link lets this rate through: nothing when that cannot be told from what was read.
std::optional<bool> UsbLinkAllows(const UsbLink& link, uint32_t rateHz);

// The verdict in one line, after "USB link: ": e.g. "480 Mb/s, straight to the computer: allows 8000Hz", or
// "12 Mb/s through a hub: allows at most 1000Hz; plug the mouse into a port of the computer itself".
// In the user's language (Translated, "device/UiText.h"), as people read it.
std::string UsbLinkVerdict(const UsbLink& link);
// The same verdict in English, whatever the language: what JSON carries.
std::string UsbLinkVerdictAsWritten(const UsbLink& link);
// A speed as sysfs gives it, with its unit: "480 Mb/s", "1.5 Mb/s"; "speed unknown" for none.
std::string SpeedText(const std::optional<double>& speedMbps);
