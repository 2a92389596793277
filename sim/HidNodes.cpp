/*
 * Keeps the simulated mouse's node paths, plug state and open readers, and routes input reports to
 * the readers' queues. Each plug-in rebuilds the paths from two running numbers, and lookups by id
 * or path then see only the current set. A handle remembers the generation it was given on
 * opening; unplugging moves that generation on, so the handle stays dead even after the mouse
 * returns. Event reports wait when nobody reads them, while motion reports are dropped.
 */
#include "sim/HidNodes.h"

#include "device/DeviceLink.h"
#include "device/MotionCollection.h"
#include "sim/SimulatedMouse.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace {

// Like the kernel, every plug-in gives each interface a new HID device number and a new hidraw node; the
// mouse's interface 0 (the plain pointer) takes one of each as well.
constexpr unsigned kFirstHidNumber = 6;
constexpr unsigned kFirstHidrawNumber = 2;
constexpr unsigned kInterfaces = 3;

// The HID number is printed as at least four hex digits and the hidraw number in decimal, so HID
// device 10 appears as "000A".
std::string SysfsPath(int interfaceNumber, uint16_t vendorId, unsigned hidNumber, unsigned hidrawNumber) {
    char path[160];
    std::snprintf(path, sizeof path,
                  "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-4/1-4:1.%d/0003:%04X:%04X.%04X/hidraw/hidraw%u",
                  interfaceNumber, vendorId, SimulatedMouse::kProductId, hidNumber, hidrawNumber);
    return path;
}

} // namespace

HidNodes::HidNodes(uint16_t vendorId)
    : m_vendorId(vendorId), m_hidNumber(kFirstHidNumber), m_hidrawNumber(kFirstHidrawNumber) {
    AssignPaths();
}

// Extra collections come last and are filtered by their own ids; while the mouse is unplugged they
// vanish too. Passing 0 for both ids lists everything.
std::vector<HidCollection> HidNodes::Enumerate(uint16_t vendorId, uint16_t productId) const {
    std::vector<HidCollection> collections;
    if (!m_plugged)
        return collections;
    // hidapi takes 0 as "any".
    auto matches = [&](uint16_t vid, uint16_t pid) {
        return (vendorId == 0 || vendorId == vid) && (productId == 0 || productId == pid);
    };
    constexpr uint16_t product = SimulatedMouse::kProductId;
    if (matches(m_vendorId, product)) {
        collections.push_back({m_configPath, m_vendorId, product, kConfigUsagePage, kConfigUsage});
        collections.push_back({m_eventPath, m_vendorId, product, kEventUsagePage, kEventUsage});
        // Listed after the vendor collections, so that the tool's own interfaces keep their places.
        collections.push_back({m_motionPath, m_vendorId, product, kMotionUsagePage, kMotionUsage});
    }
    for (const HidCollection& extra : m_extras) {
        if (matches(extra.vendorId, extra.productId))
            collections.push_back(extra);
    }
    return collections;
}

// The mouse's own paths are compared first, so they win over an extra collection with the same
// path. `error` may be null; otherwise it is set to 0 on success.
std::optional<HidNodes::Kind> HidNodes::KindOf(const std::string& path, int* error) const {
    std::optional<Kind> kind;
    if (!m_plugged) {
        // no node at all
    } else if (path == m_configPath) {
        kind = Kind::Config;
    } else if (path == m_eventPath) {
        kind = Kind::Event;
    } else if (path == m_motionPath) {
        kind = Kind::Motion;
    } else {
        const auto extra = std::find_if(m_extras.begin(), m_extras.end(),
                                        [&](const HidCollection& collection) { return collection.path == path; });
        if (extra != m_extras.end()) {
            // An extra collection with the configuration usage pair is served as a configuration
            // node, whatever its ids.
            const bool config = extra->usagePage == kConfigUsagePage && extra->usage == kConfigUsage;
            kind = config ? Kind::Config : Kind::Broken;
        }
    }
    if (error)
        *error = kind ? 0 : ENOENT;
    return kind;
}

void HidNodes::Unplug() {
    m_plugged = false;
    // Without this step, handles from before the unplugging would count as alive again after the
    // next PlugIn.
    ++m_generation;
    DropInputReaders();
    m_undelivered.clear();
}

void HidNodes::PlugIn() {
    m_plugged = true;
    // The first plug-in uses hidraw 2 to 4, the next 5 to 7, so the configuration node moves from
    // /dev/hidraw3 to /dev/hidraw6.
    m_hidNumber += kInterfaces;
    m_hidrawNumber += kInterfaces;
    AssignPaths();
}

void HidNodes::Retire() {
    // Nothing here clears this flag again, so IsAlive stays false even if PlugIn follows.
    m_retired = true;
    DropInputReaders();
}

uint64_t HidNodes::Opened(const std::string& path) {
    m_lastOpenedPath = path;
    ++m_openDevices;
    return m_generation;
}

void HidNodes::AddReader(const std::shared_ptr<InputQueue>& queue) {
    // Checked before the queue joins the list; afterwards it would count as a reader itself and
    // the waiting reports would not be handed over.
    if (queue->ReceivesEvents() && !HasEventReader())
        queue->Adopt(m_undelivered);
    m_inputQueues.push_back(queue);
}

// Does nothing for a queue that DropInputReaders has already taken off the list.
void HidNodes::RemoveReader(const std::shared_ptr<InputQueue>& queue) {
    m_inputQueues.erase(std::remove(m_inputQueues.begin(), m_inputQueues.end(), queue), m_inputQueues.end());
}

void HidNodes::QueueInput(const std::vector<uint8_t>& report) {
    if (!HasEventReader())
        m_undelivered.push_back(report);
    for (const auto& queue : m_inputQueues) {
        if (queue->ReceivesEvents())
            queue->Push(report);
    }
}

// The count is per reader: one report that meets two full queues returns 2.
uint64_t HidNodes::QueueMotion(const std::vector<uint8_t>& report) {
    uint64_t overflowed = 0;
    for (const auto& queue : m_inputQueues) {
        if (!queue->ReceivesMotion())
            continue;
        // As hidraw: a full queue drops what comes on top until the reader catches up.
        if (queue->IsFull()) {
            ++overflowed;
            continue;
        }
        queue->Push(report);
    }
    return overflowed;
}

bool HidNodes::HasEventReader() const {
    return std::any_of(m_inputQueues.begin(), m_inputQueues.end(),
                       [](const auto& queue) { return queue->ReceivesEvents(); });
}

// The mouse is gone for every reader open now: each wakes to find its node dead.
void HidNodes::DropInputReaders() {
    for (const auto& queue : m_inputQueues)
        queue->Wake();
    m_inputQueues.clear();
}

void HidNodes::AssignPaths() {
    m_motionSysfs = SysfsPath(0, m_vendorId, m_hidNumber, m_hidrawNumber);
    m_configSysfs = SysfsPath(1, m_vendorId, m_hidNumber + 1, m_hidrawNumber + 1);
    m_eventSysfs = SysfsPath(2, m_vendorId, m_hidNumber + 2, m_hidrawNumber + 2);
    m_motionPath = "/dev/hidraw" + std::to_string(m_hidrawNumber);
    m_configPath = "/dev/hidraw" + std::to_string(m_hidrawNumber + 1);
    m_eventPath = "/dev/hidraw" + std::to_string(m_hidrawNumber + 2);
}
