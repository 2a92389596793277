#pragma once

#include "device/HidBackend.h"
#include "device/MouseSettings.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class FaultInjection;

// The mouse's firmware: its 1024-byte configuration memory (kept in a memory file when one is attached), the
// four commands of the configuration collection with their processing times and status replies, and the two
// buttons on the mouse. Its time is CurrentClock()'s. Not locked: the caller holds SimulatedMouseState's
// mutex.
class FirmwareModel {
public:
    // Input reports the firmware sends on the event collection, in order.
    using Reports = std::vector<std::vector<uint8_t>>;

    // `faults` are asked at every verdict and reply; `changed` is called whenever the memory changes.
    FirmwareModel(FaultInjection& faults, std::function<void()> changed);

    // See SimulatedMouse::FactoryImage.
    static ConfigImage FactoryImage();

    // The memory as stored, without settling a command: for readers on other threads, whose look must not
    // decide a command on the tool's clock.
    const ConfigImage& Memory() const { return m_memory; }
    // The memory once a command whose time has come has taken effect.
    ConfigImage SettledMemory();
    // Replaces the memory (or its limitedMode byte), in the memory file too.
    void Store(const ConfigImage& image);
    void SetLimitedMode(uint8_t value);
    // From now on `path` keeps the memory, which starts as `image` (read from it or just written to it).
    void AttachFile(const std::string& path, const ConfigImage& image);
    void SetVersion(uint16_t version) { m_version = version; }

    // A feature report sent to the configuration collection: a new command, which ends the one before.
    HidTransfer Receive(const uint8_t* data, size_t length);
    // Fills a reply to a feature read whose report id and length have been checked; returns the status.
    uint8_t Answer(uint8_t* reply, size_t length);
    // The power is gone: a command that had finished has taken effect; one still in progress dies.
    void PowerOff();

    // Each returns the reports announcing the change; none when the button does nothing.
    Reports PressCpiButton();
    Reports PressPollingButton();

    const ConfigBlock& LastWrittenBlock() const { return m_lastWrittenBlock; }
    int WritesReceived() const { return m_writesReceived; }
    int ResetsReceived() const { return m_resetsReceived; }

private:
    // The command the firmware is working on or has finished. Its outcome is decided once, the first time
    // anything looks at it after its processing time, so every later read of the reply repeats it.
    struct PendingCommand {
        uint8_t code = 0;
        uint64_t startMs = 0;
        uint32_t processingMs = 0;
        ConfigBlock block{}; // what a write brought
        bool decided = false;
        uint8_t status = 0;

        bool Finished(uint64_t nowMs) const { return nowMs >= startMs + processingMs; }
    };

    void Settle(uint64_t nowMs);
    ConfigImage AfterWrite(const ConfigBlock& block) const;
    ConfigImage AfterReset() const;
    MouseSettings SettledSettings();
    Reports ChangeOnTheMouse(const MouseSettings& settings, uint8_t eventCode, uint8_t value);
    void Persist();

    FaultInjection& m_faults;
    std::function<void()> m_changed;
    ConfigImage m_memory{};
    std::string m_memoryFile;
    uint16_t m_version;
    std::optional<PendingCommand> m_command; // none: nothing asked, or forgotten
    ConfigBlock m_lastWrittenBlock{};
    int m_writesReceived = 0;
    int m_resetsReceived = 0;
};
