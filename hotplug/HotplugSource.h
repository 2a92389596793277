#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class SimulatedMouse;

// Arrival and removal of HID devices, from wherever they come: udev on a real system, the simulated mouse
// with --simulate. The window and vexilctl's watch both take them from here, each with its own handler.

// The two notifications the tool acts on, with the values the original platform gives them.
constexpr unsigned kDeviceArrival = 0x8000;
constexpr unsigned kDeviceRemoveComplete = 0x8004;

// What a source has heard since Listen, kept for the watch that takes it over.
class HotplugHearing {
public:
    virtual ~HotplugHearing() = default;
};

class HotplugSource {
public:
    using Handler = std::function<void(unsigned event, const QString& path)>;

    virtual ~HotplugSource() = default;

    // Delivers every arrival and removal to handler, on the thread of context, for as long as context
    // lives (the watch is a child of context). False, with a reason in *error when given, when it cannot
    // watch; nothing is delivered then.
    virtual bool Watch(QObject* context, Handler handler, QString* error = nullptr) = 0;

    // Starts hearing arrivals and removals now, before there is an event loop or anything to watch with
    // (no Qt is needed), so that a start-up can talk to the mouse before its window exists and still learn
    // of the mouse going or coming meanwhile. nullptr when this source cannot hear early; a watch then
    // starts from nothing.
    virtual std::unique_ptr<HotplugHearing> Listen() { return nullptr; }
    // Watch, taking over what `hearing` (from this source's Listen, or nullptr) has heard: those arrivals
    // and removals reach the handler first, in their order, then the ones after. Without a hearing, or
    // for a source that cannot hear early, the same as Watch.
    virtual bool WatchFrom(std::unique_ptr<HotplugHearing> /*hearing*/, QObject* context, Handler handler,
                           QString* error = nullptr) {
        return Watch(context, std::move(handler), error);
    }
};

// hidraw nodes as udev announces them, after its rules have run.
class UdevHotplugSource final : public HotplugSource {
public:
    bool Watch(QObject* context, Handler handler, QString* error = nullptr) override;
    // The udev monitor's socket keeps what comes until the watch reads it.
    std::unique_ptr<HotplugHearing> Listen() override;
    bool WatchFrom(std::unique_ptr<HotplugHearing> hearing, QObject* context, Handler handler,
                   QString* error = nullptr) override;
};

// The simulated mouse's Unplug and PlugIn. The notifications are queued, as udev's arrive from outside,
// so an unplug never runs the handler inside the caller's own code.
class SimulatedHotplugSource final : public HotplugSource {
public:
    explicit SimulatedHotplugSource(SimulatedMouse& mouse) : m_mouse(mouse) {}
    bool Watch(QObject* context, Handler handler, QString* error = nullptr) override;
    std::unique_ptr<HotplugHearing> Listen() override;
    bool WatchFrom(std::unique_ptr<HotplugHearing> hearing, QObject* context, Handler handler,
                   QString* error = nullptr) override;

private:
    SimulatedMouse& m_mouse;
};

// The source chosen at start-up; udev until SetHotplugSource is called.
HotplugSource& CurrentHotplugSource();
// Not owned; nullptr goes back to udev.
void SetHotplugSource(HotplugSource* source);
