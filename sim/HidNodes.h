#pragma once

#include "device/HidBackend.h"
#include "sim/InputQueue.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The mouse as hidraw shows it: its collections and their nodes (/dev/hidrawN, as hidapi lists them, new
// ones at every plug-in; udev announces them by their sysfs paths), whether it is plugged in and which plug-in a handle
// belongs to, and the input queue of every reader open on it. Not locked: the caller holds SimulatedMouseState's mutex.
class HidNodes {
public:
    enum class Kind {
        Config, // the firmware's configuration interface
        Event,  // the input reports of the event interface
        Motion, // the plain pointer's motion reports (interface 0)
        Broken, // a collection the firmware does not serve: every transfer stalls
    };

    explicit HidNodes(uint16_t vendorId);

    std::vector<HidCollection> Enumerate(uint16_t vendorId, uint16_t productId) const;
    // What a path opens, as the mouse is plugged in now; nothing (ENOENT in *error) for a path it does not
    // have, as for a node that is not there.
    std::optional<Kind> KindOf(const std::string& path, int* error) const;
    void SetExtraCollections(std::vector<HidCollection> collections) { m_extras = std::move(collections); }

    const std::string& ConfigPath() const { return m_configPath; }
    const std::string& EventPath() const { return m_eventPath; }
    const std::string& MotionPath() const { return m_motionPath; }
    // Every hidraw node of the mouse, interfaces 0 (the plain pointer), 1 and 2, by the sysfs paths udev
    // announces them with.
    std::vector<std::string> SysfsPaths() const { return {m_motionSysfs, m_configSysfs, m_eventSysfs}; }

    bool IsPlugged() const { return m_plugged; }
    // Every reader open now wakes to find its node dead, and input nobody read is gone.
    void Unplug();
    // The interfaces come back under new numbers.
    void PlugIn();
    // The simulator itself has gone: to handles that outlive it the mouse is simply unplugged.
    void Retire();

    // A handle opened now on `path`; returns the plug-in it belongs to (see IsAlive).
    uint64_t Opened(const std::string& path);
    void Closed() { --m_openDevices; }
    // Handles opened under an earlier plug-in stay dead, as a hidraw descriptor of a removed device does.
    bool IsAlive(uint64_t generation) const { return !m_retired && m_plugged && generation == m_generation; }
    const std::string& LastOpenedPath() const { return m_lastOpenedPath; }
    int OpenDevices() const { return m_openDevices; }

    // A new reader's queue joins; the first reader of the event collection takes what waited for it.
    void AddReader(const std::shared_ptr<InputQueue>& queue);
    void RemoveReader(const std::shared_ptr<InputQueue>& queue);

    // To every reader of the event collection, in order; with none open, kept for the next one, so that a
    // test need not race the listener thread's open.
    void QueueInput(const std::vector<uint8_t>& report);
    // To every reader of the motion collection open now; nobody reading, nobody gets it. Returns how many
    // readers lost it to a full queue.
    uint64_t QueueMotion(const std::vector<uint8_t>& report);

private:
    bool HasEventReader() const;
    void DropInputReaders();
    void AssignPaths();

    const uint16_t m_vendorId;
    bool m_plugged = true;
    bool m_retired = false;
    uint64_t m_generation = 0;
    unsigned m_hidNumber;
    unsigned m_hidrawNumber;
    std::string m_configPath;
    std::string m_eventPath;
    std::string m_motionPath;
    std::string m_configSysfs;
    std::string m_eventSysfs;
    std::string m_motionSysfs;
    std::vector<HidCollection> m_extras;
    std::string m_lastOpenedPath;
    int m_openDevices = 0;
    std::vector<std::shared_ptr<InputQueue>> m_inputQueues;
    std::deque<std::vector<uint8_t>> m_undelivered;
};
