/*
 * Presents one simulated mouse through a shared state: callers enumerate and open its collections
 * as they would real nodes, while a test or the motion thread feeds it reports, arms faults and
 * reads back what happened. Devices and readers opened here keep that state by shared_ptr and lock
 * the same mutex themselves, so they work on after the call that made them. Input and motion
 * reports pass through the nodes or the motion feed towards the readers' queues, whose eventfds
 * wake sleeping readers. Unplugging and plugging in change the state first and tell the plug
 * observer afterwards.
 */
#include "sim/SimulatedMouse.h"

#include "sim/MemoryFile.h"
#include "sim/SimulatedHidDevice.h"
#include "sim/SimulatedInputReader.h"
#include "sim/SimulatedMouseState.h"

#include <cerrno>
#include <optional>

// Every member takes the state's lock for the whole call and hands the work to the part it belongs to; only
// what spans parts (a plug-in, a button, a memory file attached) is put together here.

SimulatedMouse::SimulatedMouse(uint16_t vendorId) : m_state(std::make_shared<SimulatedMouseState>(vendorId)) {}

// The mutex lives inside the state, and m_state may be its last owner. The guard is released at
// the end of the body, before the member gives up its reference, so the mutex is still there to be
// unlocked.
SimulatedMouse::~SimulatedMouse() {
    // Devices may outlive the simulator (they share the state): to them the mouse is simply gone.
    std::lock_guard lock(m_state->mutex);
    m_state->nodes.Retire();
}

std::vector<HidCollection> SimulatedMouse::Enumerate(uint16_t vendorId, uint16_t productId) {
    std::lock_guard lock(m_state->mutex);
    return m_state->nodes.Enumerate(vendorId, productId);
}

std::unique_ptr<HidDevice> SimulatedMouse::Open(const std::string& path, int* error) {
    std::lock_guard lock(m_state->mutex);
    const std::optional<HidNodes::Kind> kind = m_state->nodes.KindOf(path, error);
    // KindOf has been handed `error`, so this path leaves it alone.
    if (!kind)
        return nullptr;
    // A refusal code of 0 means none is armed. Only feature-report handles on the configuration
    // collection meet it: OpenInputReader does not ask, and handles already open stay open.
    if (*kind == HidNodes::Kind::Config && m_state->faults.ConfigOpenRefusal() != 0) {
        if (error)
            *error = m_state->faults.ConfigOpenRefusal();
        return nullptr;
    }
    // Built while the lock is held, as the constructor requires; it must not lock the mutex
    // itself.
    return std::make_unique<SimulatedHidDevice>(m_state, *kind, path);
}

std::unique_ptr<HidInputReader> SimulatedMouse::OpenInputReader(const std::string& path, int* error) {
    std::lock_guard lock(m_state->mutex);
    const std::optional<HidNodes::Kind> kind = m_state->nodes.KindOf(path, error);
    if (!kind)
        return nullptr;
    // The two flags route reports: an Event reader gets (true, false), a Motion reader (false,
    // true). Any other kind gets (false, false), so it opens normally but its reads find nothing
    // queued.
    auto queue = InputQueue::Create(*kind == HidNodes::Kind::Event, *kind == HidNodes::Kind::Motion);
    if (!queue) {
        // Out of descriptors, as opening a hidraw node would be.
        if (error)
            *error = errno != 0 ? errno : EMFILE;
        return nullptr;
    }
    // The constructor registers the queue with the nodes. With the lock held from KindOf to here,
    // the mouse cannot be unplugged between the check of the path and that registration.
    return std::make_unique<SimulatedInputReader>(m_state, *kind, std::move(queue), path);
}

ConfigImage SimulatedMouse::FactoryImage() {
    return FirmwareModel::FactoryImage();
}

ConfigImage SimulatedMouse::Memory() const {
    std::lock_guard lock(m_state->mutex);
    // Asks for the settled memory, while MotionRateHz takes the memory as stored. The two must not
    // be swapped, since the motion thread calls the latter.
    return m_state->firmware.SettledMemory();
}

void SimulatedMouse::SetMemory(const ConfigImage& image) {
    std::lock_guard lock(m_state->mutex);
    m_state->firmware.Store(image);
}

bool SimulatedMouse::AttachMemoryFile(const std::string& path, std::string* message) {
    // The file is read, or made, before the lock is taken: nothing of the mouse changes should it fail.
    ConfigImage image{};
    bool found = false;
    if (!ReadMemoryFile(path, image, &found, message))
        return false;
    if (!found) {
        // A missing file starts from the factory image, not from what the mouse holds at the
        // moment. Writing it at once also proves that the path can be written, so only a file that
        // was found needs the separate check.
        image = FactoryImage();
        if (!WriteMemoryFile(path, image, message))
            return false;
    } else if (!CheckMemoryFileWritable(path, message)) {
        return false;
    }
    std::lock_guard lock(m_state->mutex);
    // Both branches end here with `image` equal to the file's contents, so memory and file agree
    // from the start.
    m_state->firmware.AttachFile(path, image);
    return true;
}

std::string SimulatedMouse::ConfigPath() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->nodes.ConfigPath();
}

std::string SimulatedMouse::EventPath() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->nodes.EventPath();
}

std::string SimulatedMouse::MotionPath() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->nodes.MotionPath();
}

std::vector<std::string> SimulatedMouse::SysfsPaths() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->nodes.SysfsPaths();
}

void SimulatedMouse::QueueMotionReport(const std::vector<uint8_t>& report) {
    std::lock_guard lock(m_state->mutex);
    // Reports posted while unplugged are dropped before the feed counts them, though
    // MotionGenerator still counts them as posted. Five such posts raise ReportsPosted by 5 and
    // the motion counts by nothing.
    if (!m_state->nodes.IsPlugged())
        return;
    m_state->motion.Queue(report);
}

uint32_t SimulatedMouse::MotionRateHz() const {
    std::lock_guard lock(m_state->mutex);
    return MotionFeed::RateHz(m_state->firmware.Memory());
}

void SimulatedMouse::SetMotionFaults(const MotionFaults& faults) {
    std::lock_guard lock(m_state->mutex);
    m_state->faults.SetMotionFaults(faults);
}

SimulatedMouse::MotionFaults SimulatedMouse::GetMotionFaults() const {
    std::lock_guard lock(m_state->mutex);
    // Returned by value, so the generator works on a snapshot. It takes one per burst, and a delay
    // set in mid-burst shows from the next burst on.
    return m_state->faults.MotionFaults();
}

SimulatedMouse::MotionCounts SimulatedMouse::GetMotionCounts() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->motion.Counts();
}

// This and the setters below only arm a fault; it takes effect when a later transfer on a
// SimulatedHidDevice meets it.
void SimulatedMouse::FailNextSends(int count, int error) {
    std::lock_guard lock(m_state->mutex);
    m_state->faults.FailNextSends(count, error);
}

void SimulatedMouse::FailNextGets(int count, int error) {
    std::lock_guard lock(m_state->mutex);
    m_state->faults.FailNextGets(count, error);
}

void SimulatedMouse::ShortenNextGets(int count, size_t bytes) {
    std::lock_guard lock(m_state->mutex);
    m_state->faults.ShortenNextGets(count, bytes);
}

void SimulatedMouse::ForceStatus(uint8_t status, int count) {
    std::lock_guard lock(m_state->mutex);
    m_state->faults.ForceStatus(status, count);
}

void SimulatedMouse::StayBusyForPolls(int polls) {
    std::lock_guard lock(m_state->mutex);
    m_state->faults.StayBusyForPolls(polls);
}

void SimulatedMouse::StayBusyForever(bool forever) {
    std::lock_guard lock(m_state->mutex);
    m_state->faults.StayBusyForever(forever);
}

void SimulatedMouse::SetFirmwareVersion(uint16_t version) {
    std::lock_guard lock(m_state->mutex);
    m_state->firmware.SetVersion(version);
}

void SimulatedMouse::RefuseConfigOpens(int error) {
    std::lock_guard lock(m_state->mutex);
    m_state->faults.RefuseConfigOpens(error);
}

void SimulatedMouse::SetLimitedMode(uint8_t value) {
    std::lock_guard lock(m_state->mutex);
    m_state->firmware.SetLimitedMode(value);
}

void SimulatedMouse::SetExtraCollections(std::vector<HidCollection> collections) {
    std::lock_guard lock(m_state->mutex);
    m_state->nodes.SetExtraCollections(std::move(collections));
}

void SimulatedMouse::Unplug() {
    std::unique_lock lock(m_state->mutex);
    // A second unplug in a row changes nothing and notifies nobody.
    if (!m_state->nodes.IsPlugged())
        return;
    // Collected before the nodes go, so the observer hears of the paths that were there. PlugIn
    // asks only after its nodes are back.
    const std::vector<std::string> gone = m_state->nodes.SysfsPaths();
    // A copy, because the member may be replaced as soon as the lock is released.
    const PlugObserver observer = m_state->plugObserver;
    m_state->firmware.PowerOff();
    m_state->nodes.Unplug();
    // Runs with the lock still held, unlike the plug observer below.
    m_state->Changed();
    lock.unlock();
    // Outside the lock: the observer may well ask the simulator about the mouse it was told of.
    if (observer) {
        // One call for each path: a list of two gives two calls with false.
        for (const std::string& path : gone)
            observer(false, path);
    }
}

// Notifications go out after the unlock, so they follow the order of the plug changes only if
// PlugIn and Unplug are called from one thread.
void SimulatedMouse::PlugIn() {
    std::unique_lock lock(m_state->mutex);
    if (m_state->nodes.IsPlugged())
        return;
    m_state->nodes.PlugIn();
    m_state->Changed();
    const std::vector<std::string> arrived = m_state->nodes.SysfsPaths();
    const PlugObserver observer = m_state->plugObserver;
    lock.unlock();
    if (observer) {
        for (const std::string& path : arrived)
            observer(true, path);
    }
}

bool SimulatedMouse::IsPlugged() const {
    std::lock_guard lock(m_state->mutex);
    // The answer may be out of date once the lock is released, so members that depend on it check
    // again under their own lock.
    return m_state->nodes.IsPlugged();
}

void SimulatedMouse::QueueInputReport(const std::vector<uint8_t>& report) {
    std::lock_guard lock(m_state->mutex);
    if (!m_state->nodes.IsPlugged())
        return;
    m_state->nodes.QueueInput(report);
}

void SimulatedMouse::PressCpiButton() {
    std::lock_guard lock(m_state->mutex);
    if (!m_state->nodes.IsPlugged())
        return;
    // One press can give several reports. They are queued under a single lock, so no other report
    // slips in between them.
    for (const std::vector<uint8_t>& report : m_state->firmware.PressCpiButton())
        m_state->nodes.QueueInput(report);
}

void SimulatedMouse::PressPollingButton() {
    std::lock_guard lock(m_state->mutex);
    if (!m_state->nodes.IsPlugged())
        return;
    for (const std::vector<uint8_t>& report : m_state->firmware.PressPollingButton())
        m_state->nodes.QueueInput(report);
}

void SimulatedMouse::SetChangeObserver(ChangeObserver observer) {
    std::lock_guard lock(m_state->mutex);
    m_state->changeObserver = std::move(observer);
}

void SimulatedMouse::SetPlugObserver(PlugObserver observer) {
    std::lock_guard lock(m_state->mutex);
    // A notification already under way uses its own copy, so the previous observer may still be
    // called after this returns.
    m_state->plugObserver = std::move(observer);
}

std::vector<SimulatedMouse::Exchange> SimulatedMouse::Log() const {
    std::lock_guard lock(m_state->mutex);
    // Copied under the lock, so the caller can walk the result while transfers go on adding to the
    // log.
    return m_state->log;
}

void SimulatedMouse::ClearLog() {
    std::lock_guard lock(m_state->mutex);
    m_state->log.clear();
}

ConfigBlock SimulatedMouse::LastWrittenBlock() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->firmware.LastWrittenBlock();
}

int SimulatedMouse::WriteCommandsReceived() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->firmware.WritesReceived();
}

int SimulatedMouse::ResetsReceived() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->firmware.ResetsReceived();
}

std::string SimulatedMouse::LastOpenedPath() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->nodes.LastOpenedPath();
}

int SimulatedMouse::OpenDevices() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->nodes.OpenDevices();
}
