#include "tests/kernel/KernelMouse.h"

#include "tests/kernel/ReportDescriptors.h"

#include "device/Commands.h"
#include "device/DeviceLink.h"
#include "device/HidBackend.h"
#include "device/MotionCollection.h"
#include "device/StopSignal.h"
#include "sim/SimulatedMouse.h"

#include <umockdev.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

namespace {

constexpr uint32_t kBusUsb = 3;
constexpr char kUsbRoot[] = "/sys/devices/pci0000:00/0000:00:14.0/usb1";
constexpr uint16_t kBcdDevice = 0x0107;

std::string Hex4(unsigned value, bool upper) {
    char text[8];
    std::snprintf(text, sizeof text, upper ? "%04X" : "%04x", value & 0xFFFF);
    return text;
}

std::string HexBytes(const std::vector<uint8_t>& bytes) {
    std::string text;
    char byte[3];
    for (uint8_t b : bytes) {
        std::snprintf(byte, sizeof byte, "%02X", b);
        text += byte;
    }
    return text;
}

// umockdev runs a process against the testbed only under its preload library; without it every
// "emulated" call would reach the real /sys and /dev of the machine.
bool PreloadActive() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("libumockdev-preload") != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

// --- the testbed ---

KernelTestbed& KernelTestbed::Instance() {
    static KernelTestbed testbed;
    return testbed;
}

KernelTestbed::KernelTestbed() {
    if (!PreloadActive()) {
        m_problem = "this process does not run under umockdev's preload library: start it with "
                    "umockdev-wrapper (Debian package umockdev) or LD_PRELOAD=libumockdev-preload.so.0";
        return;
    }
    m_testbed = umockdev_testbed_new();
    if (!m_testbed)
        m_problem = "umockdev_testbed_new failed";
}

KernelTestbed::~KernelTestbed() {
    // Takes the emulated tree (a directory under /tmp) with it.
    if (m_testbed)
        g_object_unref(m_testbed);
}

std::string KernelTestbed::RootDir() const {
    if (!m_testbed)
        return {};
    gchar* root = umockdev_testbed_get_root_dir(m_testbed);
    std::string result = root ? root : "";
    g_free(root);
    return result;
}

// --- an ordinary user ---

namespace {

bool Capabilities(bool set, unsigned effective[2], unsigned permitted[2], unsigned inheritable[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (set) {
        for (int i = 0; i < 2; ++i)
            data[i] = {effective[i], permitted[i], inheritable[i]};
        return ::syscall(SYS_capset, &header, data) == 0;
    }
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    for (int i = 0; i < 2; ++i) {
        effective[i] = data[i].effective;
        permitted[i] = data[i].permitted;
        inheritable[i] = data[i].inheritable;
    }
    return true;
}

} // namespace

OrdinaryUser::OrdinaryUser() {
    unsigned permitted[2], inheritable[2];
    if (!Capabilities(false, m_effective, permitted, inheritable)) {
        m_problem = std::string("capget: ") + std::strerror(errno);
        return;
    }
    unsigned effective[2] = {m_effective[0], m_effective[1]};
    effective[0] &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    // The capabilities stay permitted, so that they can be raised again.
    if (!Capabilities(true, effective, permitted, inheritable)) {
        m_problem = std::string("capset: ") + std::strerror(errno);
        return;
    }
    m_dropped = true;
}

OrdinaryUser::~OrdinaryUser() {
    if (!m_dropped)
        return;
    unsigned effective[2], permitted[2], inheritable[2];
    if (Capabilities(false, effective, permitted, inheritable))
        Capabilities(true, m_effective, permitted, inheritable);
}

// --- one hidraw node ---

// What the kernel keeps per hidraw node. The ioctl handler runs on umockdev's own thread; everything it
// reads is fixed at plug-in, apart from the atomics and the firmware device (itself thread-safe).
struct KernelMouse::Node {
    KernelNode node;
    std::vector<uint8_t> descriptor;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    std::string name;
    std::string phys;
    std::unique_ptr<HidDevice> config; // the firmware's configuration interface, when this node carries it
    UMockdevIoctlBase* handler = nullptr;
    bool attached = false;
    int masterFd = -1; // umockdev's side of the node's stream: what is written here, read() returns

    std::atomic<bool> removed{false};
    std::atomic<int> opens{0};
    std::atomic<int> failedReads{0};

    // One input report into the node's stream. hidraw queues a report for each descriptor open on the node
    // and for nobody else; the emulated node is one stream for all its readers, and umockdev does not say
    // when a program closes it, so reports are dropped only until the node is first opened. A stream
    // that nobody empties fills up: then reports are dropped, as hidraw drops them for a full queue.
    void Deliver(const uint8_t* report, size_t length) {
        if (opens.load() == 0 || masterFd < 0)
            return;
        [[maybe_unused]] const ssize_t written = ::write(masterFd, report, length);
    }
    mutable std::mutex ioctlMutex;
    std::vector<std::pair<unsigned, unsigned>> ioctls;

    // Feature reports of a node that carries no firmware: the device stalls the control transfer.
    HidTransfer Send(const uint8_t* data, size_t length) {
        return config ? config->SendFeatureReport(data, length) : HidTransfer::Failed(EPIPE);
    }
    HidTransfer Get(uint8_t* data, size_t length) {
        return config ? config->GetFeatureReport(data, length) : HidTransfer::Failed(EPIPE);
    }
};

namespace {

void Complete(UMockdevIoctlClient* client, long result, int error) {
    umockdev_ioctl_client_complete(client, result, error);
}

// The ioctl's argument buffer, copied from the program; written back with Update.
UMockdevIoctlData* Argument(UMockdevIoctlClient* client, size_t size) {
    GError* error = nullptr;
    UMockdevIoctlData* data = umockdev_ioctl_data_resolve(umockdev_ioctl_client_get_arg(client), 0, size, &error);
    if (error)
        g_error_free(error);
    return data;
}

// Changes made straight in data->data do not travel back; update does.
void Update(UMockdevIoctlData* data, const void* bytes, size_t size) {
    umockdev_ioctl_data_update(data, 0, static_cast<guint8*>(const_cast<void*>(bytes)), static_cast<gint>(size));
}

} // namespace

extern "C" {

static gboolean OnIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer user) {
    auto* node = static_cast<KernelMouse::Node*>(user);
    const unsigned long request = umockdev_ioctl_client_get_request(client);
    const unsigned nr = _IOC_NR(request);
    const unsigned size = _IOC_SIZE(request);
    {
        std::lock_guard lock(node->ioctlMutex);
        node->ioctls.emplace_back(nr, size);
    }
    if (_IOC_TYPE(request) != 'H') {
        Complete(client, -1, ENOTTY);
        return TRUE;
    }
    // hidraw answers nothing once its device has gone.
    if (node->removed.load()) {
        Complete(client, -1, ENODEV);
        return TRUE;
    }
    UMockdevIoctlData* data = size > 0 ? Argument(client, size) : nullptr;
    if (size > 0 && !data) {
        Complete(client, -1, EFAULT);
        return TRUE;
    }

    switch (nr) {
    case _IOC_NR(HIDIOCGRDESCSIZE): {
        const int descriptorSize = static_cast<int>(node->descriptor.size());
        Update(data, &descriptorSize, sizeof descriptorSize);
        Complete(client, 0, 0);
        return TRUE;
    }
    case _IOC_NR(HIDIOCGRDESC): {
        hidraw_report_descriptor reply{};
        std::memcpy(&reply, data->data, sizeof reply.size);
        // As hidraw: a size beyond the largest descriptor is refused, and at most the descriptor is copied.
        if (reply.size > HID_MAX_DESCRIPTOR_SIZE - 1) {
            Complete(client, -1, EINVAL);
            return TRUE;
        }
        std::copy_n(node->descriptor.begin(), std::min<size_t>(reply.size, node->descriptor.size()), reply.value);
        Update(data, &reply, sizeof reply);
        Complete(client, 0, 0);
        return TRUE;
    }
    case _IOC_NR(HIDIOCGRAWINFO): {
        hidraw_devinfo info{};
        info.bustype = kBusUsb;
        info.vendor = static_cast<__s16>(node->vendorId);
        info.product = static_cast<__s16>(node->productId);
        Update(data, &info, sizeof info);
        Complete(client, 0, 0);
        return TRUE;
    }
    case 0x04:   // HIDIOCGRAWNAME(len)
    case 0x05: { // HIDIOCGRAWPHYS(len)
        const std::string& text = nr == 0x04 ? node->name : node->phys;
        std::vector<uint8_t> reply(size, 0);
        const size_t copied = std::min<size_t>(text.size() + 1, size);
        std::copy_n(text.c_str(), copied, reply.begin());
        Update(data, reply.data(), reply.size());
        Complete(client, static_cast<long>(copied), 0);
        return TRUE;
    }
    case 0x06: { // HIDIOCSFEATURE(len): byte 0 is the report id
        const HidTransfer sent = node->Send(data->data, size);
        Complete(client, sent.ok() ? sent.bytes : -1, sent.ok() ? 0 : sent.error);
        return TRUE;
    }
    case 0x07: { // HIDIOCGFEATURE(len): the program puts the report id in byte 0
        std::vector<uint8_t> reply(data->data, data->data + size);
        const HidTransfer got = node->Get(reply.data(), reply.size());
        if (got.ok())
            Update(data, reply.data(), reply.size());
        Complete(client, got.ok() ? got.bytes : -1, got.ok() ? 0 : got.error);
        return TRUE;
    }
    default:
        Complete(client, -1, EINVAL);
        return TRUE;
    }
}

// Input reports travel through the node's stream as they were written. Once the device has gone, a read
// fails the way hidraw's does (EIO).
static gboolean OnRead(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer user) {
    auto* node = static_cast<KernelMouse::Node*>(user);
    if (!node->removed.load())
        return FALSE;
    node->failedReads.fetch_add(1);
    Complete(client, -1, EIO);
    return TRUE;
}

static void OnConnected(UMockdevIoctlBase*, UMockdevIoctlClient*, gpointer user) {
    auto* node = static_cast<KernelMouse::Node*>(user);
    node->opens.fetch_add(1);
}

} // extern "C"

// --- the pumps: firmware input reports -> the streams of the event node and the motion node ---

struct KernelMouse::Pump {
    StopSignal stop;
    std::vector<std::thread> threads;
};

void KernelMouse::StartPump() {
    if (!m_firmware)
        return;
    m_pump = std::make_unique<Pump>();
    // One thread per node: the motion node's 8000 reports a second must not wait behind the event node.
    auto pump = [this](bool (*carries)(const KernelNode&), const std::string& firmwarePath, size_t reportSize) {
        const auto found =
            std::find_if(m_nodes.begin(), m_nodes.end(), [&](const auto& n) { return carries(n->node); });
        if (found == m_nodes.end())
            return;
        std::unique_ptr<HidInputReader> reader = m_firmware->OpenInputReader(firmwarePath);
        if (!reader)
            return;
        std::shared_ptr<Node> node = *found;
        m_pump->threads.emplace_back([node, reader = std::move(reader), pump = m_pump.get(), reportSize] {
            uint8_t report[64];
            for (;;) {
                const HidTransfer got = reader->Read(report, reportSize, pump->stop);
                if (!got.ok() || got.bytes == 0)
                    return;
                node->Deliver(report, static_cast<size_t>(got.bytes));
            }
        });
    };
    pump([](const KernelNode& n) { return n.events; }, m_firmware->EventPath(), 64);
    pump([](const KernelNode& n) { return n.motion; }, m_firmware->MotionPath(), kMotionReportSize);
}

void KernelMouse::StopPump() {
    if (!m_pump)
        return;
    m_pump->stop.Raise();
    for (std::thread& thread : m_pump->threads) {
        if (thread.joinable())
            thread.join();
    }
    m_pump.reset();
}

// --- the mouse ---

KernelMouse::KernelMouse(SimulatedMouse* firmware, Options options)
    : m_firmware(firmware), m_options(std::move(options)) {
    m_usbPath = kUsbRoot;
    m_deviceName = m_options.usbPort;
    const size_t hubs = m_options.link ? m_options.link->hubSpeeds.size() : 0;
    for (size_t i = 0; i < hubs; ++i) {
        m_usbPath += "/" + m_deviceName;
        m_deviceName += i + 1 == hubs ? ".2" : ".1";
    }
    m_usbPath += "/" + m_deviceName;
}

KernelMouse::~KernelMouse() {
    Unplug();
    UMockdevTestbed* testbed = KernelTestbed::Instance().Testbed();
    for (const auto& node : m_retired) {
        if (testbed && node->attached)
            umockdev_testbed_detach_ioctl(testbed, node->node.devNode.c_str(), nullptr);
        if (node->handler)
            g_object_unref(node->handler);
    }
}

bool KernelMouse::Plugged() const {
    return m_plugged;
}

std::vector<KernelNode> KernelMouse::Nodes() const {
    std::vector<KernelNode> nodes;
    for (const auto& n : m_nodes)
        nodes.push_back(n->node);
    return nodes;
}

namespace {
template <typename Pick> KernelNode Find(const std::vector<KernelNode>& nodes, Pick pick) {
    const auto it = std::find_if(nodes.begin(), nodes.end(), pick);
    return it == nodes.end() ? KernelNode{} : *it;
}
} // namespace

KernelNode KernelMouse::ConfigNode() const {
    return Find(Nodes(), [](const KernelNode& n) { return n.configuration; });
}

KernelNode KernelMouse::EventNode() const {
    return Find(Nodes(), [](const KernelNode& n) { return n.events; });
}

KernelNode KernelMouse::MotionNode() const {
    return Find(Nodes(), [](const KernelNode& n) { return n.motion; });
}

// Node names are never given twice (see KernelTestbed), so a name finds one node of any plug-in.
const KernelMouse::Node* KernelMouse::FindNode(const std::string& devNode) const {
    for (const auto* list : {&m_nodes, &m_retired}) {
        for (const auto& n : *list) {
            if (n->node.devNode == devNode)
                return n.get();
        }
    }
    return nullptr;
}

int KernelMouse::Opens(const std::string& devNode) const {
    const Node* node = FindNode(devNode);
    return node ? node->opens.load() : 0;
}

int KernelMouse::FailedReads(const std::string& devNode) const {
    const Node* node = FindNode(devNode);
    return node ? node->failedReads.load() : 0;
}

std::vector<std::pair<unsigned, unsigned>> KernelMouse::Ioctls(const std::string& devNode) const {
    const Node* node = FindNode(devNode);
    if (!node)
        return {};
    std::lock_guard lock(node->ioctlMutex);
    return node->ioctls;
}

bool KernelMouse::PlugIn(std::string* problem) {
    std::vector<std::shared_ptr<Node>> nodes;
    bool powered = false;
    auto fail = [&](const std::string& why) {
        if (problem)
            *problem = why;
        // Nothing half-built stays behind: no handler on a node that is not there, no firmware with power.
        // (The handlers already attached go with the rest when this object does.)
        m_retired.insert(m_retired.end(), nodes.begin(), nodes.end());
        if (m_firmware && powered)
            m_firmware->Unplug();
        return false;
    };
    if (m_plugged)
        return true;
    KernelTestbed& kernel = KernelTestbed::Instance();
    if (!kernel.Problem().empty())
        return fail(kernel.Problem());
    UMockdevTestbed* testbed = kernel.Testbed();

    // What each interface declares, interface 0 (the plain pointer) first.
    using namespace descriptors;
    struct Interface {
        std::vector<uint8_t> descriptor;
        bool motion, configuration, events;
    };
    std::vector<Interface> interfaces{{BootMouse(), true, false, false}};
    switch (m_options.layout) {
    case KernelLayout::TwoInterfaces:
        interfaces.push_back({Configuration(), false, true, false});
        interfaces.push_back({Events(), false, false, true});
        break;
    case KernelLayout::EventInterfaceFirst:
        interfaces.push_back({Events(), false, false, true});
        interfaces.push_back({Configuration(), false, true, false});
        break;
    case KernelLayout::OneInterface:
        interfaces.push_back({Join(Configuration(), Events()), false, true, true});
        break;
    case KernelLayout::OneInterfaceEventsFirst:
        interfaces.push_back({Join(Events(), Configuration()), false, true, true});
        break;
    }

    if (m_firmware) {
        m_firmware->PlugIn();
        powered = true;
    }

    const std::string vendorLower = Hex4(m_options.vendorId, false);
    const std::string productLower = Hex4(m_options.productId, false);
    const std::string hidName = "Morvane " + m_options.product;
    std::ostringstream record;
    m_devices.clear();
    // The root hub and the hubs, parents first, each with the speed it negotiated.
    const auto attribute = [&record](const std::string& name, const std::string& value) {
        if (value == KernelUsbLink::kUnreadableAttribute)
            record << "A: " << name << "/unreadable=\n";
        else if (value != KernelUsbLink::kNoAttribute)
            record << "A: " << name << "=" << value << "\n";
    };
    if (m_options.link) {
        std::string path = kUsbRoot;
        std::string name = m_options.usbPort;
        const auto hub = [&](const std::string& at, const std::string& speed) {
            record << "P: " << at.substr(4) << "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nE: DRIVER=usb\n"
                   << "A: bDeviceClass=09\n";
            attribute("speed", speed);
            record << "\n";
            m_devices.push_back(at);
        };
        hub(path, m_options.link->rootHubSpeed);
        for (size_t i = 0; i < m_options.link->hubSpeeds.size(); ++i) {
            path += "/" + name;
            hub(path, m_options.link->hubSpeeds[i]);
            name += i + 1 == m_options.link->hubSpeeds.size() ? ".2" : ".1";
        }
    }
    record << "P: " << m_usbPath.substr(4) << "\n"
           << "E: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nE: DRIVER=usb\n"
           << "E: PRODUCT=" << std::hex << m_options.vendorId << "/" << m_options.productId << "/" << kBcdDevice
           << std::dec << "\n"
           << "A: idVendor=" << vendorLower << "\nA: idProduct=" << productLower
           << "\nA: bcdDevice=" << Hex4(kBcdDevice, false)
           << "\nA: manufacturer=Morvane\nA: product=" << m_options.product
           << "\nA: busnum=1\nA: devnum=4\nA: bNumInterfaces=" << interfaces.size() << "\n";
    if (m_options.link)
        attribute("speed", m_options.link->mouseSpeed);
    record << "\n";
    m_devices.push_back(m_usbPath);

    for (size_t i = 0; i < interfaces.size(); ++i) {
        const Interface& interface = interfaces[i];
        const std::string interfacePath = m_usbPath + "/" + m_deviceName + ":1." + std::to_string(i);
        const std::string hidId = "0003:" + Hex4(m_options.vendorId, true) + ":" + Hex4(m_options.productId, true) +
                                  "." + Hex4(kernel.NextHidNumber(), true);
        const std::string hidPath = interfacePath + "/" + hidId;
        const unsigned minor = kernel.NextHidrawMinor();
        const std::string hidraw = "hidraw" + std::to_string(minor);
        const std::string phys = "usb-0000:00:14.0-" + m_deviceName.substr(2) + "/input" + std::to_string(i);

        record << "P: " << interfacePath.substr(4) << "\n"
               << "E: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nE: DRIVER=usbhid\n"
               << "E: INTERFACE=3/" << (interface.motion ? "1/2" : "0/0") << "\n"
               << "A: bInterfaceNumber=0" << i
               << "\nA: bInterfaceClass=03\nA: bInterfaceSubClass=" << (interface.motion ? "01" : "00")
               << "\nA: bInterfaceProtocol=" << (interface.motion ? "02" : "00") << "\n";
        // Each interface's interrupt IN endpoint; the motion interface's interval is the link's to give.
        if (m_options.link) {
            const std::string ep = "ep_8" + std::to_string(i + 1);
            record << "A: " << ep << "/bEndpointAddress=8" << i + 1 << "\nA: " << ep << "/bmAttributes=03\n";
            attribute(ep + "/bInterval", interface.motion ? m_options.link->bInterval : "01");
        }
        record << "\n";
        record << "P: " << hidPath.substr(4) << "\n"
               << "E: SUBSYSTEM=hid\nE: DRIVER=hid-generic\n"
               << "E: HID_ID=0003:0000" << Hex4(m_options.vendorId, true) << ":0000" << Hex4(m_options.productId, true)
               << "\nE: HID_NAME=" << hidName << "\nE: HID_PHYS=" << phys << "\nE: HID_UNIQ=\n"
               << "E: MODALIAS=hid:b0003g0001v0000" << Hex4(m_options.vendorId, true) << "p0000"
               << Hex4(m_options.productId, true) << "\n"
               << "H: report_descriptor=" << HexBytes(interface.descriptor) << "\n\n";
        const std::string rawPath = hidPath + "/hidraw/" + hidraw;
        record << "P: " << rawPath.substr(4) << "\n"
               << "N: " << hidraw << "\n"
               << "E: SUBSYSTEM=hidraw\nE: DEVNAME=/dev/" << hidraw << "\nE: MAJOR=243\nE: MINOR=" << hidraw.substr(6)
               << "\nA: dev=243:" << hidraw.substr(6)
               << "\n"
               // hidapi reads the HID parent through the node's "device" link, as sysfs has it.
               << "L: device=../../../" << hidId << "\n\n";
        m_devices.push_back(interfacePath);
        m_devices.push_back(hidPath);
        m_devices.push_back(rawPath);

        auto node = std::make_shared<Node>();
        node->node.interfaceNumber = static_cast<int>(i);
        node->node.sysfsPath = rawPath;
        node->node.devNode = "/dev/" + hidraw;
        node->node.motion = interface.motion;
        node->node.configuration = interface.configuration;
        node->node.events = interface.events;
        node->descriptor = interface.descriptor;
        node->vendorId = m_options.vendorId;
        node->productId = m_options.productId;
        node->name = hidName;
        node->phys = phys;
        if (interface.configuration && m_firmware)
            node->config = m_firmware->Open(m_firmware->ConfigPath());
        nodes.push_back(node);
    }

    // The handlers go in before the nodes appear, so the "add" that comes with them never announces a node
    // nobody answers.
    for (const auto& node : nodes) {
        node->handler = umockdev_ioctl_base_new();
        g_signal_connect(node->handler, "handle-ioctl", G_CALLBACK(OnIoctl), node.get());
        g_signal_connect(node->handler, "handle-read", G_CALLBACK(OnRead), node.get());
        g_signal_connect(node->handler, "client-connected", G_CALLBACK(OnConnected), node.get());
        GError* error = nullptr;
        if (!umockdev_testbed_attach_ioctl(testbed, node->node.devNode.c_str(), node->handler, &error)) {
            const std::string why = std::string("umockdev_testbed_attach_ioctl: ") + (error ? error->message : "?");
            if (error)
                g_error_free(error);
            return fail(why);
        }
        node->attached = true;
    }
    // Adding the records sends "add" for each of them, as the kernel does when the mouse enumerates.
    GError* error = nullptr;
    if (!umockdev_testbed_add_from_string(testbed, record.str().c_str(), &error)) {
        const std::string why = std::string("umockdev_testbed_add_from_string: ") + (error ? error->message : "?");
        if (error)
            g_error_free(error);
        return fail(why);
    }
    for (const auto& node : nodes) {
        node->masterFd = umockdev_testbed_get_dev_fd(testbed, node->node.devNode.c_str());
        if (node->masterFd < 0)
            return fail("no stream behind " + node->node.devNode);
        // Closed as hidraw's nodes are without the rule. The emulated node is a link to the pty umockdev made
        // for it, which belongs to us (root), so the mode gives even its owner nothing: only root's powers
        // over files open it. umockdev makes the node with the record, so this comes just after "add" went
        // out; an in-process test handles the event only when it next pumps.
        const std::string file = kernel.RootDir() + node->node.devNode;
        if (node->node.configuration && m_options.configNodeClosed && ::chmod(file.c_str(), 0) != 0)
            return fail("chmod " + file + ": " + std::strerror(errno));
        // A reader that never reads must not block the pump: its reports are dropped instead.
        ::fcntl(node->masterFd, F_SETFL, ::fcntl(node->masterFd, F_GETFL) | O_NONBLOCK);
    }

    m_nodes = std::move(nodes);
    m_plugged = true;
    StartPump();
    return true;
}

void KernelMouse::Unplug() {
    if (!m_plugged)
        return;
    UMockdevTestbed* testbed = KernelTestbed::Instance().Testbed();
    StopPump();
    // Every open descriptor of the old nodes fails from now on, and one waiting in poll() wakes, as hidraw
    // wakes its readers with POLLHUP and keeps the node readable. The bytes written only keep poll() awake:
    // reads no longer reach them (they fail with EIO), but a read that got past that check just before the
    // removal may still take some, and the node must stay readable after it.
    for (const auto& node : m_nodes) {
        node->removed.store(true);
        if (node->masterFd >= 0) {
            const std::vector<uint8_t> wake(512, 0);
            [[maybe_unused]] const ssize_t written = ::write(node->masterFd, wake.data(), wake.size());
        }
    }
    if (m_firmware)
        m_firmware->Unplug();
    // udev looks the device up to announce it, so "remove" goes out before the tree goes away.
    for (const auto& node : m_nodes)
        umockdev_testbed_uevent(testbed, node->node.sysfsPath.c_str(), "remove");
    const std::string root = KernelTestbed::Instance().RootDir();
    for (auto it = m_devices.rbegin(); it != m_devices.rend(); ++it)
        umockdev_testbed_remove_device(testbed, it->c_str());
    for (const auto& node : m_nodes)
        ::unlink((root + node->node.devNode).c_str());
    m_retired.insert(m_retired.end(), m_nodes.begin(), m_nodes.end());
    m_nodes.clear();
    m_devices.clear();
    m_plugged = false;
}
