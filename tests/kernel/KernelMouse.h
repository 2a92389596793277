#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SimulatedMouse;
struct _UMockdevTestbed;

// The mouse as the kernel shows it, built on umockdev: a USB device with its HID interfaces, one hidraw
// node per interface at the kernel's paths (".../1-4:1.N/0003:VVVV:PPPP.NNNN/hidraw/hidrawM"), report
// descriptors in sysfs, and the hidraw ioctls and reads answered by the simulated mouse's firmware model.
// The real hidapi, libudev and programs run on top of it unchanged, as long as the process runs under
// umockdev's preload library (see KernelTestbed).
//
// Only the firmware is simulated: enumeration is hidapi's own (udev and the report descriptors), every
// feature report goes through HIDIOCSFEATURE / HIDIOCGFEATURE, input reports come out of read() on the
// node, and plugging in or out sends udev's "add" / "remove".
//
// Where it differs from hidraw (umockdev backs a node with one pty): all readers of a node share one byte
// stream, so two programs reading the same node at once split its reports between them, a read with a
// buffer larger than a report may take two at once (the tool reads 8 bytes, one event report), and what
// a reader leaves unread goes to the next one. A node removed stays removed: a mouse plugged in again
// gets new /dev/hidrawN names.

// The process's one testbed: the emulated /sys and /dev, and the socket uevents go out on. umockdev only
// redirects a process that runs under its preload library, and only after the testbed exists.
class KernelTestbed {
public:
    // Created on first use; sets UMOCKDEV_DIR for this process and every child started after it.
    static KernelTestbed& Instance();
    ~KernelTestbed();

    // Empty when the emulation works; otherwise what is missing, in words a person can act on.
    const std::string& Problem() const { return m_problem; }
    _UMockdevTestbed* Testbed() const { return m_testbed; }
    std::string RootDir() const;

    // HID device numbers only ever grow, as the kernel's do. The kernel gives a new hidraw node the lowest
    // free minor, so a mouse plugged in again usually gets its old /dev/hidrawN back; umockdev cannot make a
    // device node twice under one name, so here every plug-in gets new minors. Nothing in the tool keys on
    // the node's name (every open enumerates afresh), but a replugged mouse on the same /dev path is a case
    // this emulation does not show.
    unsigned NextHidNumber() { return m_nextHid++; }
    unsigned NextHidrawMinor() { return m_nextHidraw++; }

private:
    KernelTestbed();
    _UMockdevTestbed* m_testbed = nullptr;
    std::string m_problem;
    unsigned m_nextHid = 1;
    unsigned m_nextHidraw = 0;
};

// The calling thread, and the threads it starts meanwhile, without root's power to open files regardless
// of their mode (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH), as an ordinary user is: the tests run as root, and
// a node closed to the user must refuse the open inside the kernel, where the real open() meets it. The
// powers come back when it goes. Does nothing for a process that never had them.
class OrdinaryUser {
public:
    OrdinaryUser();
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;
    // Empty when the powers are off; otherwise why they could not be dropped.
    const std::string& Problem() const { return m_problem; }

private:
    unsigned m_effective[2] = {0, 0};
    bool m_dropped = false;
    std::string m_problem;
};

// Where the two vendor collections sit. The mouse as sold has them on interfaces 1 and 2.
enum class KernelLayout {
    TwoInterfaces,           // interface 1: configuration; interface 2: events
    EventInterfaceFirst,     // interface 1: events; interface 2: configuration
    OneInterface,            // interface 1 declares both, configuration first
    OneInterfaceEventsFirst, // interface 1 declares both, events first
};

// The USB link as sysfs shows it above and around the mouse: the root hub, the hubs on the way, the speed each
// negotiated, and the motion endpoint's interval. Attribute values are written as the kernel writes them;
// kNoAttribute leaves one out, kUnreadableAttribute puts a directory in its place (a read of it fails).
struct KernelUsbLink {
    static constexpr const char* kNoAttribute = "";
    static constexpr const char* kUnreadableAttribute = "(unreadable)";
    std::string rootHubSpeed = "480";
    // From the root down: the first hub sits on the mouse's usbPort, each next one on port 1 of the one before,
    // and the mouse on port 2 of the last ("1-4", "1-4.1", mouse "1-4.1.2").
    std::vector<std::string> hubSpeeds;
    std::string mouseSpeed = "480";
    std::string bInterval = "01"; // of the motion interface's interrupt IN endpoint, ep_81
};

struct KernelNode {
    int interfaceNumber = 0;
    std::string sysfsPath; // "/sys/devices/.../hidraw/hidrawN", as udev reports it
    std::string devNode;   // "/dev/hidrawN"
    bool motion = false;   // the boot mouse (Generic Desktop / Mouse)
    bool configuration = false;
    bool events = false;
};

class KernelMouse {
public:
    struct Options {
        uint16_t vendorId = 0;
        uint16_t productId = 0x1980;
        KernelLayout layout = KernelLayout::TwoInterfaces;
        std::string usbPort = "1-4"; // the device's name under usb1
        std::string product = "Vexil 8k v2";
        // Without it the tree has the mouse's device alone: no root hub, no speeds, no endpoints.
        std::optional<KernelUsbLink> link;
        // The node of the configuration collection is closed, as without the udev rule: a user without
        // root's powers over files (see OrdinaryUser) is refused with EACCES.
        bool configNodeClosed = false;
    };

    // firmware answers the configuration collection and produces the input reports of the event
    // collection and of the boot mouse (its motion); nullptr makes a device that stalls every feature report (another
    // product of the vendor). Nothing is in the tree until PlugIn.
    KernelMouse(SimulatedMouse* firmware, Options options);
    ~KernelMouse();
    KernelMouse(const KernelMouse&) = delete;
    KernelMouse& operator=(const KernelMouse&) = delete;

    // Adds the device, its interfaces and nodes (new HID numbers and hidraw minors each time, as the
    // kernel gives them) and announces each hidraw node with "add". False with the reason when the
    // emulation refused something.
    bool PlugIn(std::string* problem = nullptr);
    // Every open node starts failing (ioctls with ENODEV, reads with EIO, a waiting poll wakes with it), the
    // firmware loses power, "remove" goes out for each hidraw node, and the nodes leave /sys and /dev.
    void Unplug();
    bool Plugged() const;

    // Whether the configuration node of the next plug-in opens for everyone, as a udev rule installed now
    // acts on the nodes of the mouse plugged in after it; the current nodes keep their mode.
    void SetConfigNodeClosed(bool closed) { m_options.configNodeClosed = closed; }

    // The hidraw nodes of the current plug-in, interface 0 first.
    std::vector<KernelNode> Nodes() const;
    // The node carrying the configuration collection, the event collection, the boot mouse.
    KernelNode ConfigNode() const;
    KernelNode EventNode() const;
    KernelNode MotionNode() const;

    // How often a program opened this node (any plug-in).
    int Opens(const std::string& devNode) const;
    // Reads of this node that failed because the mouse had gone (EIO).
    int FailedReads(const std::string& devNode) const;
    // Ioctls a program made on this node, as (request number, size) pairs in order.
    std::vector<std::pair<unsigned, unsigned>> Ioctls(const std::string& devNode) const;

    // The mouse's feature reports and input reports come from here.
    SimulatedMouse* Firmware() const { return m_firmware; }

    // The kernel's record of one hidraw node (what the ioctl handlers answer from).
    struct Node;

private:
    const Node* FindNode(const std::string& devNode) const;
    void StartPump();
    void StopPump();

    SimulatedMouse* m_firmware;
    Options m_options;
    bool m_plugged = false;
    std::string m_usbPath;
    std::string m_deviceName; // the kernel's name of the mouse's USB device: usbPort, or under the hubs
    std::vector<std::shared_ptr<Node>> m_nodes;   // the current plug-in
    std::vector<std::shared_ptr<Node>> m_retired; // earlier plug-ins: open descriptors may still ask
    std::vector<std::string> m_devices;           // sysfs paths added, parents first
    struct Pump;
    std::unique_ptr<Pump> m_pump;
};
