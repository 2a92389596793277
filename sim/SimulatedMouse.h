#pragma once

#include "device/BuildInfo.h"
#include "device/HidBackend.h"
#include "device/MouseSettings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SimulatedMouseState;

// A HID backend that behaves like the mouse's firmware: three collections (configuration 0xFF01/2, events
// 0xFF02/1 and the plain pointer's motion 0x01/2, in that order), a 1024-byte configuration memory, the four commands
// with their processing times, and fault injection for tests. Its time comes from CurrentClock(), so under a
// VirtualClock the firmware finishes exactly when the tool's fixed waits say it should. Every public member is safe to
// call from any thread.
class SimulatedMouse final : public HidBackend {
public:
    static constexpr uint16_t kProductId = kVexilProductId;
    static constexpr uint16_t kFirmwareVersion = 0x0107;

    // Firmware processing times, all inside the waits the tool makes after each request.
    static constexpr uint32_t kInfoProcessingMs = 10;
    static constexpr uint32_t kReadProcessingMs = 30;
    static constexpr uint32_t kWriteProcessingMs = 120;
    static constexpr uint32_t kResetProcessingMs = 500;

    explicit SimulatedMouse(uint16_t vendorId);
    ~SimulatedMouse() override;

    // HidBackend
    std::vector<HidCollection> Enumerate(uint16_t vendorId, uint16_t productId) override;
    std::unique_ptr<HidDevice> Open(const std::string& path, int* error = nullptr) override;
    // Input reports of the event collection wait, without waking, for QueueInputReport, a button, an unplug
    // or the stop signal. A reader on the configuration collection only ever ends by a stop or an unplug;
    // one on a "broken" extra collection fails every read with EPIPE. A reader on the motion collection gets
    // the reports of QueueMotionReport from the moment it opens, at most 64 waiting, as hidraw keeps them.
    std::unique_ptr<HidInputReader> OpenInputReader(const std::string& path, int* error = nullptr) override;

    // The factory image, what a new mouse holds: ApplyDefaults encoded, with recognisable non-zero bytes in
    // everything the tool carries without interpreting (0, 7, 15-34, button entry 5, 115-1023). A factory
    // reset brings back what the tool then believes instead: ApplyDefaults over the record it had read.
    static ConfigImage FactoryImage();

    ConfigImage Memory() const;
    void SetMemory(const ConfigImage& image);

    // Keeps the memory in a file across runs: loaded when present, created from the factory image when
    // absent, rewritten atomically after every accepted write or reset. A file of another size is
    // refused and left untouched. Returns false with a message for the user on any failure.
    bool AttachMemoryFile(const std::string& path, std::string* message);

    // The nodes as hidapi lists them: "/dev/hidrawN", new numbers at every plug-in.
    std::string ConfigPath() const;
    std::string EventPath() const;
    // Interface 0, the plain pointer.
    std::string MotionPath() const;
    // The nodes of interfaces 0, 1 and 2 by their sysfs paths, as udev announces them (see SetPlugObserver).
    std::vector<std::string> SysfsPaths() const;

    // --- fault injection ---
    void FailNextSends(int count, int error);
    void FailNextGets(int count, int error);
    // The next `count` feature reads return only `bytes` bytes.
    void ShortenNextGets(int count, size_t bytes);
    // The next `count` commands the firmware would finish with status 1 finish with `status` instead, and
    // take no effect. A forced busy (3) only slows the reply: the command takes effect, and the next `count`
    // reads of a reply that would say 1 say busy.
    void ForceStatus(uint8_t status, int count = 1);
    // Reads answer busy (3) for the next `polls` reads even when the command has finished.
    void StayBusyForPolls(int polls);
    void StayBusyForever(bool always);
    // Opening the configuration collection fails with `error` (EACCES, EPERM: a node this user may not open)
    // until set back to 0; the other collections still open.
    void RefuseConfigOpens(int error);
    void SetFirmwareVersion(uint16_t version);
    void SetLimitedMode(uint8_t value);
    // Extra collections listed after the mouse's own (other usages, duplicates), in this order.
    // Opening one of them gives a device whose every transfer fails with EPIPE... unless it is a
    // second configuration collection, which behaves like the first.
    void SetExtraCollections(std::vector<HidCollection> collections);
    void Unplug();
    void PlugIn();
    bool IsPlugged() const;

    // Input reports for the event collection (report id in byte 0), delivered in order to every input reader
    // open on it; with none open they wait for the next one.
    void QueueInputReport(const std::vector<uint8_t>& report);

    // --- motion (see MotionGenerator, which moves the mouse at its polling rate) ---
    // One boot-mouse report (kMotionReportSize bytes: buttons, X, Y little-endian, wheel) to every reader of
    // the motion collection open now. Nobody reading: it is gone, as with hidraw.
    void QueueMotionReport(const std::vector<uint8_t>& report);
    // The rate the stored settings ask for: 8000 / polling code, 125 in limited mode.
    uint32_t MotionRateHz() const;
    // Faults on the way from the sensor to the machine, to make gaps a measurement must find.
    struct MotionFaults {
        int dropEveryNth = 0;     // every Nth report is lost (0: none)
        int delayEveryNth = 0;    // every Nth report leaves late (0: none); those due meanwhile follow at once
        uint32_t delayMicros = 0; // by this much
    };
    void SetMotionFaults(const MotionFaults& faults);
    MotionFaults GetMotionFaults() const;
    struct MotionCounts {
        uint64_t sent = 0;       // reports produced
        uint64_t lost = 0;       // dropped by dropEveryNth
        uint64_t overflowed = 0; // dropped at a reader whose 64 waiting reports were full
    };
    MotionCounts GetMotionCounts() const;

    // The buttons on the mouse itself. The CPI button moves the active stage on by one within the stored
    // level count (back to the first after the last) and the polling button steps through the seven rates
    // (125 Hz after 8000 Hz); each stores the new value in the memory (and its file) and reports it on the
    // event collection (03 02 stage / 03 06 code), followed by a 03 B4 report as the firmware does.
    // Nothing happens while unplugged, and the polling button does nothing in limited mode (limitedMode 1
    // locks the polling rate).
    void PressCpiButton();
    void PressPollingButton();

    // Hotplug as udev shows it: called after Unplug / PlugIn changed the state, outside the simulator's
    // lock, on the calling thread, once per hidraw node of the mouse (interfaces 0, 1 and 2 in that order)
    // with the node's sysfs path: the old paths at removal, the new ones at arrival.
    using PlugObserver = std::function<void(bool arrived, const std::string& path)>;
    void SetPlugObserver(PlugObserver observer);

    // Told whenever what the mouse holds or its cable changes (a write or reset taking effect, a button,
    // SetMemory, Unplug, PlugIn). Called on the thread that made the change WITH the simulator's lock held:
    // it must not call into the simulator, only note or post that something changed. nullptr stops it;
    // after SetChangeObserver returns, the old observer is never called again.
    using ChangeObserver = std::function<void()>;
    void SetChangeObserver(ChangeObserver observer);

    // --- observation ---
    struct Exchange {
        bool send = false; // true: a feature report went to the mouse; false: one was read back
        uint8_t reportId = 0;
        uint8_t byte1 = 0; // command code on a send, status on a get
        size_t length = 0;
        int error = 0;       // 0 when the transfer succeeded
        uint64_t timeMs = 0; // CurrentClock().NowMs() at the transfer
    };
    std::vector<Exchange> Log() const;
    void ClearLog();
    // Block of the last write command the firmware received (bytes 16-1039 of the report).
    ConfigBlock LastWrittenBlock() const;
    int WriteCommandsReceived() const;
    int ResetsReceived() const;
    std::string LastOpenedPath() const;
    // Devices and input readers open right now.
    int OpenDevices() const;

private:
    // The firmware, the HID side, motion and faults, under one lock (see SimulatedMouseState).
    std::shared_ptr<SimulatedMouseState> m_state;
};
