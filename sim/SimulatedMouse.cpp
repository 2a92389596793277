#include "sim/SimulatedMouse.h"

#include "device/Clock.h"
#include "device/Commands.h"
#include "device/DeviceLink.h"
#include "device/EventListener.h"
#include "device/MotionCollection.h"
#include "sim/MemoryFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

enum class DeviceKind {
    Config, // the firmware's configuration interface
    Event,  // the input reports of the event interface
    Motion, // the plain pointer's motion reports (interface 0)
    Broken, // a collection the firmware does not serve: every transfer stalls
};

// Bytes the tool never interprets get values a test can tell from zero and from each other.
uint8_t OpaqueByte(size_t index) {
    return static_cast<uint8_t>(1 + (index * 151 + 17) % 255);
}

bool IsStoredByWrite(size_t index) {
    return IsSettingsByte(index) && index != kOffsetLimitedMode;
}

// Like the kernel, every plug-in gives each interface a new HID device number and a new hidraw node; the
// mouse's interface 0 (the plain pointer) takes one of each as well.
constexpr unsigned kFirstHidNumber = 6;
constexpr unsigned kFirstHidrawNumber = 2;

std::string SysfsPath(int interfaceNumber, uint16_t vendorId, unsigned hidNumber, unsigned hidrawNumber) {
    char path[160];
    std::snprintf(path, sizeof path,
                  "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-4/1-4:1.%d/0003:%04X:%04X.%04X/hidraw/hidraw%u",
                  interfaceNumber, vendorId, SimulatedMouse::kProductId, hidNumber, hidrawNumber);
    return path;
}

// The rates the polling button steps through, slowest first; after the fastest it starts again.
constexpr uint8_t kPollingCycle[] = {64, 32, 16, 8, 4, 2, 1};

// Whatever follows a button's report in the firmware's 0xB4 report; the tool never looks at it.
constexpr uint8_t kNoiseValue = 0x5C;

// What one open input reader has coming, and the eventfd its wait sleeps on: whoever queues a report for
// it, or takes the mouse away, writes to the eventfd, so a reader with nothing to read never wakes.
struct InputQueue {
    InputQueue(bool events, bool motion) : receivesEvents(events), receivesMotion(motion) {}
    ~InputQueue() {
        if (wakeFd >= 0)
            close(wakeFd);
    }
    InputQueue(const InputQueue&) = delete;
    InputQueue& operator=(const InputQueue&) = delete;

    void Wake() const {
        const uint64_t one = 1;
        // A full counter (never reached) would already wake the reader.
        while (write(wakeFd, &one, sizeof one) < 0 && errno == EINTR) {
        }
    }
    // Called with the state's lock held, before the reader looks at its queue once more and sleeps.
    void Settle() const {
        uint64_t count = 0;
        while (read(wakeFd, &count, sizeof count) < 0 && errno == EINTR) {
        }
    }

    // Only the event collection's readers get the mouse's reports, and only the motion collection's readers
    // its motion; the configuration collection has none.
    const bool receivesEvents;
    const bool receivesMotion;
    int wakeFd = -1;
    std::deque<std::vector<uint8_t>> reports;
};

// The command the firmware is working on or has finished. Its outcome is decided once, the first time
// anything looks at it after its processing time, so every later read of the reply repeats it.
struct PendingCommand {
    bool present = false;
    uint8_t code = 0;
    uint64_t startMs = 0;
    uint32_t processingMs = 0;
    bool decided = false;
    uint8_t status = 0;
    ConfigBlock block{};
};

uint32_t ProcessingMs(uint8_t code) {
    switch (code) {
    case kCmdGetDeviceInfo:
        return SimulatedMouse::kInfoProcessingMs;
    case kCmdReadConfiguration:
        return SimulatedMouse::kReadProcessingMs;
    case kCmdWriteConfiguration:
        return SimulatedMouse::kWriteProcessingMs;
    default:
        return SimulatedMouse::kResetProcessingMs;
    }
}

} // namespace

struct SimulatedMouse::State {
    std::mutex mutex;

    uint16_t vendorId = 0;
    bool plugged = true;
    bool simulatorGone = false;
    // Devices opened under an earlier plug-in stay dead, as a hidraw descriptor of a removed device does.
    uint64_t generation = 0;
    unsigned hidNumber = kFirstHidNumber;
    unsigned hidrawNumber = kFirstHidrawNumber;
    std::string configPath;
    std::string eventPath;
    std::string motionPath;
    std::vector<HidCollection> extras;
    PlugObserver plugObserver;
    ChangeObserver changeObserver;

    ConfigImage memory{};
    std::string memoryFile;
    uint16_t firmwareVersion = kFirmwareVersion;
    PendingCommand command;

    int failSends = 0;
    int failSendsError = 0;
    int failGets = 0;
    int failGetsError = 0;
    int shortGets = 0;
    size_t shortGetBytes = 0;
    int forcedStatusCount = 0;
    uint8_t forcedStatus = kStatusDone;
    int busyPolls = 0;
    bool busyForever = false;

    std::vector<Exchange> log;
    ConfigBlock lastWrittenBlock{};
    int writesReceived = 0;
    int resetsReceived = 0;
    std::string lastOpenedPath;
    int openDevices = 0;

    // Every open input reader of the mouse as it is plugged in now.
    std::vector<std::shared_ptr<InputQueue>> inputQueues;
    // Reports queued while no event reader is open wait for the next one, so a test need not race the
    // listener thread's open.
    std::deque<std::vector<uint8_t>> undelivered;

    // Every hidraw node of the mouse, interfaces 0 (the plain pointer), 1 and 2, as udev names them.
    std::vector<std::string> NodePaths() const { return {motionPath, configPath, eventPath}; }

    MotionFaults motionFaults;
    uint64_t motionReportsSent = 0;    // every report the sensor produced, lost ones included
    uint64_t motionReportsLost = 0;    // dropped on the way by a fault
    uint64_t motionQueueOverflows = 0; // dropped because a reader's queue was full

    void QueueMotion(const std::vector<uint8_t>& report) {
        ++motionReportsSent;
        if (motionFaults.dropEveryNth > 0 && motionReportsSent % motionFaults.dropEveryNth == 0) {
            ++motionReportsLost;
            return;
        }
        // As hidraw: nobody reading, nobody gets it; no queue waits for a reader to come.
        for (const auto& queue : inputQueues) {
            if (!queue->receivesMotion)
                continue;
            // As hidraw: a full queue drops what comes on top until the reader catches up.
            if (queue->reports.size() >= kReaderQueueReports) {
                ++motionQueueOverflows;
                continue;
            }
            queue->reports.push_back(report);
            queue->Wake();
        }
    }

    // The rate the mouse's settings ask for.
    uint32_t MotionRateHz() const {
        // The stored code as it is: the generator asks from its own thread, which must not settle a command
        // on the tool's clock.
        MouseSettings settings;
        DecodeConfigImage(memory, settings);
        return PollingRateHz(settings);
    }

    bool HasEventReader() const {
        return std::any_of(inputQueues.begin(), inputQueues.end(),
                           [](const auto& queue) { return queue->receivesEvents; });
    }

    void QueueInput(const std::vector<uint8_t>& report) {
        if (!HasEventReader())
            undelivered.push_back(report);
        for (const auto& queue : inputQueues) {
            if (!queue->receivesEvents)
                continue;
            queue->reports.push_back(report);
            queue->Wake();
        }
    }

    // The mouse is gone for every reader open now: each wakes to find its node dead.
    void DropInputReaders() {
        for (const auto& queue : inputQueues)
            queue->Wake();
        inputQueues.clear();
    }

    // What a path opens, as the mouse is plugged in now; nothing (ENOENT in *error) for a path it does not
    // have, as for a node that is not there.
    std::optional<DeviceKind> KindOf(const std::string& path, int* error) const {
        const std::optional<DeviceKind> kind = KindOf(path);
        if (error)
            *error = kind ? 0 : ENOENT;
        return kind;
    }
    std::optional<DeviceKind> KindOf(const std::string& path) const {
        if (!plugged)
            return std::nullopt;
        if (path == configPath)
            return DeviceKind::Config;
        if (path == eventPath)
            return DeviceKind::Event;
        if (path == motionPath)
            return DeviceKind::Motion;
        for (const HidCollection& extra : extras) {
            if (extra.path == path) {
                const bool config = extra.usagePage == kConfigUsagePage && extra.usage == kConfigUsage;
                return config ? DeviceKind::Config : DeviceKind::Broken;
            }
        }
        return std::nullopt;
    }

    // A change made on the mouse itself: stored at once, then announced on the event collection.
    void ChangeOnTheMouse(const MouseSettings& settings, uint8_t eventCode, uint8_t value) {
        EncodeConfigBlock(settings, memory);
        Persist(memory);
        QueueInput({kEventReportId, eventCode, value, 0, 0, 0, 0, 0});
        QueueInput({kEventReportId, kEventNoise, kNoiseValue, 0, 0, 0, 0, 0});
    }

    MouseSettings DecodedMemory() {
        // A command that has finished takes effect before the button does, as it would in the firmware.
        Settle(CurrentClock().NowMs());
        MouseSettings settings;
        DecodeConfigImage(memory, settings);
        return settings;
    }

    void AssignPaths() {
        motionPath = SysfsPath(0, vendorId, hidNumber, hidrawNumber);
        configPath = SysfsPath(1, vendorId, hidNumber + 1, hidrawNumber + 1);
        eventPath = SysfsPath(2, vendorId, hidNumber + 2, hidrawNumber + 2);
    }

    bool IsAlive(uint64_t deviceGeneration) const {
        return !simulatorGone && plugged && deviceGeneration == generation;
    }

    void Persist(const ConfigImage& image) {
        if (!memoryFile.empty())
            WriteMemoryFile(memoryFile, image, nullptr);
        Changed();
    }

    // Called with the lock held; see SetChangeObserver.
    void Changed() {
        if (changeObserver)
            changeObserver();
    }

    // Decides the outcome of a command whose processing time has passed and applies its effect. A write
    // or reset that cannot be kept in the memory file fails like a firmware that could not store it.
    void Settle(uint64_t nowMs) {
        if (!command.present || command.decided || nowMs < command.startMs + command.processingMs)
            return;
        command.decided = true;
        command.status = kStatusDone;
        // A forced busy only slows the reply down (see Answer); every other forced status is the verdict.
        if (forcedStatusCount > 0 && forcedStatus != kStatusBusy) {
            --forcedStatusCount;
            command.status = forcedStatus;
        }
        if (command.status != kStatusDone)
            return;
        if (command.code != kCmdWriteConfiguration && command.code != kCmdFactoryReset)
            return;

        ConfigImage image = memory;
        if (command.code == kCmdWriteConfiguration) {
            for (size_t i = 0; i < kConfigSize; ++i) {
                if (IsStoredByWrite(i))
                    image[i] = command.block[i];
            }
        } else {
            // The tool takes a confirmed reset to leave what ApplyDefaults makes of the record it held: the
            // interpreted settings at their defaults, bytes 0 and 7 and entry 5's parameters at zero, and
            // the block at 15-34 as it was. The firmware must match that belief, or every later write and
            // change check would start from a mouse the tool does not know. limitedMode is the mouse's own
            // and survives; bytes the tool never reads go back to the factory's.
            MouseSettings settings;
            DecodeConfigImage(memory, settings);
            ApplyDefaults(settings);
            settings.limitedMode = memory[kOffsetLimitedMode];
            ConfigBlock block{};
            EncodeConfigBlock(settings, block);
            image = FactoryImage();
            for (size_t i = 0; i < kSettingsBytes; ++i) {
                if (IsSettingsByte(i))
                    image[i] = block[i];
            }
        }
        if (!memoryFile.empty() && !WriteMemoryFile(memoryFile, image, nullptr)) {
            command.status = 2;
            return;
        }
        memory = image;
        Changed();
    }

    // Fills a reply to a feature read whose report id and length have been checked; returns the status.
    uint8_t Answer(uint8_t* reply, size_t length, uint64_t nowMs) {
        if (busyForever)
            return kStatusBusy;
        if (busyPolls > 0) {
            --busyPolls;
            return kStatusBusy;
        }
        if (!command.present)
            return 0;
        if (nowMs < command.startMs + command.processingMs)
            return kStatusBusy;
        const bool dataReply = length == kDataReportLength;
        if (dataReply != (command.code == kCmdReadConfiguration))
            return 0;
        Settle(nowMs);
        // A forced busy is a slow firmware, not a verdict: the command has taken effect and a later read of
        // the reply turns to done.
        if (command.status == kStatusDone && forcedStatusCount > 0 && forcedStatus == kStatusBusy) {
            --forcedStatusCount;
            return kStatusBusy;
        }
        if (command.status == kStatusDone) {
            if (command.code == kCmdGetDeviceInfo) {
                reply[kReportPayloadOffset + 1] = static_cast<uint8_t>(firmwareVersion & 0xFF);
                reply[kReportPayloadOffset + 2] = static_cast<uint8_t>(firmwareVersion >> 8);
            } else if (command.code == kCmdReadConfiguration) {
                std::copy(memory.begin(), memory.end(), reply + kReportPayloadOffset);
            }
        }
        return command.status;
    }

    HidTransfer ReceiveFeatureReport(const uint8_t* data, size_t length) {
        const bool commandReport = data[0] == kCommandReportId && length == kCommandReportLength;
        const bool dataReport = data[0] == kDataReportId && length == kDataReportLength;
        if (!commandReport && !dataReport)
            return HidTransfer::Failed(EINVAL);
        const uint8_t code = data[1];
        const bool known = code == kCmdGetDeviceInfo || code == kCmdReadConfiguration || code == kCmdFactoryReset ||
                           code == kCmdWriteConfiguration;
        if (known && dataReport != (code == kCmdWriteConfiguration))
            return HidTransfer::Failed(EINVAL);

        const uint64_t nowMs = CurrentClock().NowMs();
        Settle(nowMs);
        // A code the firmware does not know is taken and forgotten: its reply reads as status 0.
        command = PendingCommand{};
        if (!known)
            return HidTransfer::Done(static_cast<int>(length));
        command.present = true;
        command.code = code;
        command.startMs = nowMs;
        command.processingMs = ProcessingMs(code);
        if (code == kCmdWriteConfiguration) {
            std::copy(data + kReportPayloadOffset, data + kReportPayloadOffset + kConfigSize, command.block.begin());
            lastWrittenBlock = command.block;
            ++writesReceived;
        } else if (code == kCmdFactoryReset) {
            ++resetsReceived;
        }
        return HidTransfer::Done(static_cast<int>(length));
    }
};

class SimulatedMouse::Device final : public HidDevice {
public:
    Device(std::shared_ptr<State> state, DeviceKind kind) : m_state(std::move(state)), m_kind(kind) {
        // The caller holds the state's lock.
        m_generation = m_state->generation;
        ++m_state->openDevices;
    }

    ~Device() override {
        std::lock_guard lock(m_state->mutex);
        --m_state->openDevices;
    }

    HidTransfer SendFeatureReport(const uint8_t* data, size_t length) override {
        std::lock_guard lock(m_state->mutex);
        // A removed device answers nothing, whichever collection it was.
        if (m_kind != DeviceKind::Config)
            return HidTransfer::Failed(m_state->IsAlive(m_generation) ? EPIPE : ENODEV);
        HidTransfer result = HidTransfer::Failed(EINVAL);
        if (!data || length < 2) {
            // nothing the firmware could take
        } else if (!m_state->IsAlive(m_generation)) {
            result = HidTransfer::Failed(ENODEV);
        } else if (m_state->failSends > 0) {
            --m_state->failSends;
            result = HidTransfer::Failed(m_state->failSendsError);
        } else {
            result = m_state->ReceiveFeatureReport(data, length);
        }
        Record(true, data, length, data && length > 1 ? data[1] : 0, result);
        return result;
    }

    HidTransfer GetFeatureReport(uint8_t* data, size_t length) override {
        std::lock_guard lock(m_state->mutex);
        if (m_kind != DeviceKind::Config)
            return HidTransfer::Failed(m_state->IsAlive(m_generation) ? EPIPE : ENODEV);
        if (!data || length < 2) {
            HidTransfer result = HidTransfer::Failed(EINVAL);
            Record(false, data, length, 0, result);
            return result;
        }
        const uint8_t reportId = data[0];
        HidTransfer result = HidTransfer::Failed(EINVAL);
        uint8_t status = 0;
        if (!m_state->IsAlive(m_generation)) {
            result = HidTransfer::Failed(ENODEV);
        } else if (m_state->failGets > 0) {
            --m_state->failGets;
            result = HidTransfer::Failed(m_state->failGetsError);
        } else if ((reportId == kCommandReportId && length == kCommandReportLength) ||
                   (reportId == kDataReportId && length == kDataReportLength)) {
            std::vector<uint8_t> reply(length, 0);
            reply[0] = reportId;
            status = m_state->Answer(reply.data(), length, CurrentClock().NowMs());
            reply[1] = status;
            size_t bytes = length;
            if (m_state->shortGets > 0) {
                --m_state->shortGets;
                bytes = std::min(bytes, m_state->shortGetBytes);
            }
            std::copy(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(bytes), data);
            if (bytes < 2)
                status = 0;
            result = HidTransfer::Done(static_cast<int>(bytes));
        }
        Record(false, &reportId, length, status, result);
        return result;
    }

private:
    void Record(bool send, const uint8_t* data, size_t length, uint8_t byte1, const HidTransfer& result) {
        Exchange exchange;
        exchange.send = send;
        exchange.reportId = data && length > 0 ? data[0] : 0;
        exchange.byte1 = byte1;
        exchange.length = length;
        exchange.error = result.ok() ? 0 : result.error;
        exchange.timeMs = CurrentClock().NowMs();
        m_state->log.push_back(exchange);
    }

    std::shared_ptr<State> m_state;
    DeviceKind m_kind;
    uint64_t m_generation = 0;
};

class SimulatedMouse::InputReader final : public HidInputReader {
public:
    // The caller holds the state's lock.
    InputReader(std::shared_ptr<State> state, DeviceKind kind, std::shared_ptr<InputQueue> queue)
        : m_state(std::move(state)), m_kind(kind), m_queue(std::move(queue)) {
        m_generation = m_state->generation;
        ++m_state->openDevices;
        if (m_queue->receivesEvents && !m_state->HasEventReader())
            m_queue->reports.swap(m_state->undelivered);
        m_state->inputQueues.push_back(m_queue);
    }

    ~InputReader() override {
        std::lock_guard lock(m_state->mutex);
        --m_state->openDevices;
        auto& queues = m_state->inputQueues;
        queues.erase(std::remove(queues.begin(), queues.end(), m_queue), queues.end());
    }

    InputReader(const InputReader&) = delete;
    InputReader& operator=(const InputReader&) = delete;

    HidTransfer Read(uint8_t* data, size_t length, const StopSignal& stop) override {
        // As the hidraw reader: a wait nobody could end is refused.
        if (!stop.Valid())
            return HidTransfer::Failed(EBADF);
        std::unique_lock lock(m_state->mutex);
        for (;;) {
            // Like a hidraw node whose device has gone: the read fails at once, and the reader paces itself.
            if (m_kind == DeviceKind::Broken || !m_state->IsAlive(m_generation))
                return HidTransfer::Failed(m_kind == DeviceKind::Broken ? EPIPE : ENODEV);
            if (!m_queue->reports.empty())
                return Take(data, length);
            if (stop.Raised())
                return HidTransfer::Done(0);
            // Anything queued from here on writes the eventfd again, so nothing is missed while unlocked.
            m_queue->Settle();
            lock.unlock();
            pollfd waits[2] = {{m_queue->wakeFd, POLLIN, 0}, {stop.Fd(), POLLIN, 0}};
            const int woken = poll(waits, 2, -1);
            const int cause = errno;
            lock.lock();
            if (woken < 0 && cause != EINTR && cause != EAGAIN)
                return HidTransfer::Failed(cause);
        }
    }

private:
    // Called with the state's lock held and a report waiting.
    HidTransfer Take(uint8_t* data, size_t length) {
        const std::vector<uint8_t> report = std::move(m_queue->reports.front());
        m_queue->reports.pop_front();
        const size_t bytes = std::min(length, report.size());
        if (data)
            std::copy(report.begin(), report.begin() + static_cast<std::ptrdiff_t>(bytes), data);
        return HidTransfer::Done(static_cast<int>(bytes));
    }

    std::shared_ptr<State> m_state;
    DeviceKind m_kind;
    uint64_t m_generation = 0;
    std::shared_ptr<InputQueue> m_queue;
};

SimulatedMouse::SimulatedMouse(uint16_t vendorId) : m_state(std::make_shared<State>()) {
    m_state->vendorId = vendorId;
    m_state->memory = FactoryImage();
    m_state->AssignPaths();
}

SimulatedMouse::~SimulatedMouse() {
    // Devices may outlive the simulator (they share the state): to them the mouse is simply gone.
    std::lock_guard lock(m_state->mutex);
    m_state->simulatorGone = true;
    m_state->DropInputReaders();
}

std::vector<HidCollection> SimulatedMouse::Enumerate(uint16_t vendorId, uint16_t productId) {
    std::lock_guard lock(m_state->mutex);
    std::vector<HidCollection> collections;
    if (!m_state->plugged)
        return collections;
    // hidapi takes 0 as "any".
    auto matches = [&](uint16_t vid, uint16_t pid) {
        return (vendorId == 0 || vendorId == vid) && (productId == 0 || productId == pid);
    };
    if (matches(m_state->vendorId, kProductId)) {
        collections.push_back({m_state->configPath, m_state->vendorId, kProductId, kConfigUsagePage, kConfigUsage});
        collections.push_back({m_state->eventPath, m_state->vendorId, kProductId, kEventUsagePage, kEventUsage});
        // Listed after the vendor collections, so that the tool's own interfaces keep their places.
        collections.push_back({m_state->motionPath, m_state->vendorId, kProductId, kMotionUsagePage, kMotionUsage});
    }
    for (const HidCollection& extra : m_state->extras) {
        if (matches(extra.vendorId, extra.productId))
            collections.push_back(extra);
    }
    return collections;
}

std::unique_ptr<HidDevice> SimulatedMouse::Open(const std::string& path, int* error) {
    std::lock_guard lock(m_state->mutex);
    const std::optional<DeviceKind> kind = m_state->KindOf(path, error);
    if (!kind)
        return nullptr;
    m_state->lastOpenedPath = path;
    return std::make_unique<Device>(m_state, *kind);
}

std::unique_ptr<HidInputReader> SimulatedMouse::OpenInputReader(const std::string& path, int* error) {
    std::lock_guard lock(m_state->mutex);
    const std::optional<DeviceKind> kind = m_state->KindOf(path, error);
    if (!kind)
        return nullptr;
    auto queue = std::make_shared<InputQueue>(*kind == DeviceKind::Event, *kind == DeviceKind::Motion);
    queue->wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (queue->wakeFd < 0) {
        // Out of descriptors, as opening a hidraw node would be.
        if (error)
            *error = errno != 0 ? errno : EMFILE;
        return nullptr;
    }
    m_state->lastOpenedPath = path;
    return std::make_unique<InputReader>(m_state, *kind, std::move(queue));
}

ConfigImage SimulatedMouse::FactoryImage() {
    MouseSettings settings;
    for (size_t i = 0; i < kOpaqueBlockSize; ++i)
        settings.opaqueBlock[i] = OpaqueByte(kOffsetOpaqueBlock + i);
    ApplyDefaults(settings);
    settings.opaque0 = OpaqueByte(kOffsetOpaque0);
    settings.opaque7 = OpaqueByte(kOffsetOpaque7);
    // Entry 5 keeps its CPI-loop action; its parameters are the firmware's own business.
    const size_t entry5 = kOffsetButtons + kSlotCpiLoop * kButtonEntrySize;
    settings.button[kSlotCpiLoop].param1 = static_cast<uint16_t>(OpaqueByte(entry5 + 2) | OpaqueByte(entry5 + 3) << 8);
    settings.button[kSlotCpiLoop].param2 = static_cast<uint16_t>(OpaqueByte(entry5 + 4) | OpaqueByte(entry5 + 5) << 8);

    ConfigImage image{};
    EncodeConfigBlock(settings, image);
    for (size_t i = 1; i < 5; ++i)
        image[i] = OpaqueByte(i);
    for (size_t i = kSettingsBytes; i < kConfigSize; ++i)
        image[i] = OpaqueByte(i);
    return image;
}

ConfigImage SimulatedMouse::Memory() const {
    std::lock_guard lock(m_state->mutex);
    m_state->Settle(CurrentClock().NowMs());
    return m_state->memory;
}

void SimulatedMouse::SetMemory(const ConfigImage& image) {
    std::lock_guard lock(m_state->mutex);
    m_state->memory = image;
    m_state->Persist(image);
}

bool SimulatedMouse::AttachMemoryFile(const std::string& path, std::string* message) {
    ConfigImage image{};
    bool found = false;
    if (!ReadMemoryFile(path, image, &found, message))
        return false;
    if (!found) {
        image = FactoryImage();
        if (!WriteMemoryFile(path, image, message))
            return false;
    } else if (!CheckMemoryFileWritable(path, message)) {
        return false;
    }
    std::lock_guard lock(m_state->mutex);
    m_state->memory = image;
    m_state->memoryFile = path;
    return true;
}

std::string SimulatedMouse::ConfigPath() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->configPath;
}

std::string SimulatedMouse::EventPath() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->eventPath;
}

std::string SimulatedMouse::MotionPath() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->motionPath;
}

void SimulatedMouse::QueueMotionReport(const std::vector<uint8_t>& report) {
    std::lock_guard lock(m_state->mutex);
    if (!m_state->plugged)
        return;
    m_state->QueueMotion(report);
}

uint32_t SimulatedMouse::MotionRateHz() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->MotionRateHz();
}

void SimulatedMouse::SetMotionFaults(const MotionFaults& faults) {
    std::lock_guard lock(m_state->mutex);
    m_state->motionFaults = faults;
}

SimulatedMouse::MotionFaults SimulatedMouse::GetMotionFaults() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->motionFaults;
}

SimulatedMouse::MotionCounts SimulatedMouse::GetMotionCounts() const {
    std::lock_guard lock(m_state->mutex);
    return {m_state->motionReportsSent, m_state->motionReportsLost, m_state->motionQueueOverflows};
}

void SimulatedMouse::FailNextSends(int count, int error) {
    std::lock_guard lock(m_state->mutex);
    m_state->failSends = std::max(count, 0);
    m_state->failSendsError = error;
}

void SimulatedMouse::FailNextGets(int count, int error) {
    std::lock_guard lock(m_state->mutex);
    m_state->failGets = std::max(count, 0);
    m_state->failGetsError = error;
}

void SimulatedMouse::ShortenNextGets(int count, size_t bytes) {
    std::lock_guard lock(m_state->mutex);
    m_state->shortGets = std::max(count, 0);
    m_state->shortGetBytes = bytes;
}

void SimulatedMouse::ForceStatus(uint8_t status, int count) {
    std::lock_guard lock(m_state->mutex);
    m_state->forcedStatus = status;
    m_state->forcedStatusCount = std::max(count, 0);
}

void SimulatedMouse::StayBusyForPolls(int polls) {
    std::lock_guard lock(m_state->mutex);
    m_state->busyPolls = std::max(polls, 0);
}

void SimulatedMouse::StayBusyForever(bool forever) {
    std::lock_guard lock(m_state->mutex);
    m_state->busyForever = forever;
}

void SimulatedMouse::SetFirmwareVersion(uint16_t version) {
    std::lock_guard lock(m_state->mutex);
    m_state->firmwareVersion = version;
}

void SimulatedMouse::SetLimitedMode(uint8_t value) {
    std::lock_guard lock(m_state->mutex);
    m_state->memory[kOffsetLimitedMode] = value;
    m_state->Persist(m_state->memory);
}

void SimulatedMouse::SetExtraCollections(std::vector<HidCollection> collections) {
    std::lock_guard lock(m_state->mutex);
    m_state->extras = std::move(collections);
}

void SimulatedMouse::Unplug() {
    std::unique_lock lock(m_state->mutex);
    if (!m_state->plugged)
        return;
    const std::vector<std::string> gone = m_state->NodePaths();
    const PlugObserver observer = m_state->plugObserver;
    // A command that had finished before the cable came out has taken effect; one still in progress dies.
    m_state->Settle(CurrentClock().NowMs());
    m_state->plugged = false;
    ++m_state->generation;
    // Power is gone: a command in progress dies with it, and nobody is left to read queued input.
    m_state->command = PendingCommand{};
    m_state->DropInputReaders();
    m_state->undelivered.clear();
    m_state->Changed();
    lock.unlock();
    // Outside the lock: the observer may well ask the simulator about the mouse it was told of.
    if (observer) {
        for (const std::string& path : gone)
            observer(false, path);
    }
}

void SimulatedMouse::PlugIn() {
    std::unique_lock lock(m_state->mutex);
    if (m_state->plugged)
        return;
    m_state->plugged = true;
    m_state->hidNumber += 3;
    m_state->hidrawNumber += 3;
    m_state->AssignPaths();
    m_state->Changed();
    const std::vector<std::string> arrived = m_state->NodePaths();
    const PlugObserver observer = m_state->plugObserver;
    lock.unlock();
    if (observer) {
        for (const std::string& path : arrived)
            observer(true, path);
    }
}

bool SimulatedMouse::IsPlugged() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->plugged;
}

void SimulatedMouse::QueueInputReport(const std::vector<uint8_t>& report) {
    std::lock_guard lock(m_state->mutex);
    if (!m_state->plugged)
        return;
    m_state->QueueInput(report);
}

void SimulatedMouse::PressCpiButton() {
    std::lock_guard lock(m_state->mutex);
    if (!m_state->plugged)
        return;
    MouseSettings settings = m_state->DecodedMemory();
    // A level count the firmware cannot use (0, or more than it has stages) leaves all four stages in the
    // cycle.
    const uint8_t count = settings.cpiStageCount >= 1 && settings.cpiStageCount <= kCpiStageCount
                              ? settings.cpiStageCount
                              : static_cast<uint8_t>(kCpiStageCount);
    const uint8_t active = settings.activeCpiStage;
    settings.activeCpiStage = active < count ? static_cast<uint8_t>((active + 1) % count) : 0;
    m_state->ChangeOnTheMouse(settings, kEventStageChanged, settings.activeCpiStage);
}

void SimulatedMouse::PressPollingButton() {
    std::lock_guard lock(m_state->mutex);
    if (!m_state->plugged)
        return;
    MouseSettings settings = m_state->DecodedMemory();
    // A mouse in limited mode holds its polling rate: the button neither changes nor reports it.
    if (settings.limitedMode == 1)
        return;
    const auto* end = std::end(kPollingCycle);
    const auto* current = std::find(std::begin(kPollingCycle), end, settings.pollingRateCode);
    // An unknown code starts the cycle from the beginning.
    settings.pollingRateCode = current == end || current + 1 == end ? kPollingCycle[0] : *(current + 1);
    m_state->ChangeOnTheMouse(settings, kEventPollingChanged, settings.pollingRateCode);
}

void SimulatedMouse::SetChangeObserver(ChangeObserver observer) {
    std::lock_guard lock(m_state->mutex);
    m_state->changeObserver = std::move(observer);
}

void SimulatedMouse::SetPlugObserver(PlugObserver observer) {
    std::lock_guard lock(m_state->mutex);
    m_state->plugObserver = std::move(observer);
}

std::vector<SimulatedMouse::Exchange> SimulatedMouse::Log() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->log;
}

void SimulatedMouse::ClearLog() {
    std::lock_guard lock(m_state->mutex);
    m_state->log.clear();
}

ConfigBlock SimulatedMouse::LastWrittenBlock() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->lastWrittenBlock;
}

int SimulatedMouse::WriteCommandsReceived() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->writesReceived;
}

int SimulatedMouse::ResetsReceived() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->resetsReceived;
}

std::string SimulatedMouse::LastOpenedPath() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->lastOpenedPath;
}

int SimulatedMouse::OpenDevices() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->openDevices;
}
