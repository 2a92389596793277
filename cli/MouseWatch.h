#pragma once

#include <QObject>
#include <QString>
#include <QTextStream>

#include <cstdint>
#include <functional>

class DeviceEventRelay;

// vexilctl watch: one line, with the time, for every change made on the mouse itself (CPI stage, polling
// rate) and for every unplugging and plugging in. Lives on the thread of the event loop that runs it.
class MouseWatch final : public QObject {
public:
    // Gives the time stamp each line starts with.
    using TimeText = std::function<QString()>;

    MouseWatch(QTextStream& out, TimeText timeText, QObject* parent = nullptr);
    ~MouseWatch() override;

    // Prints what the mouse holds now (or that it is absent), then listens to it and to the hotplug
    // source. False, with the reason in *error, when the hotplug source cannot watch; the events of a
    // mouse present now are still printed then.
    bool Start(QString* error);

    void OnDeviceEvent(uint8_t code, uint8_t value);
    void OnDeviceChange(unsigned event, const QString& path);

private:
    void Print(const QString& text);
    // Opens the mouse, reads what it holds and starts the listener on it. False when it does not answer.
    bool Connect();
    QString StageText(uint8_t stage) const;

    QTextStream& m_out;
    TimeText m_timeText;
    DeviceEventRelay* m_events = nullptr;
    // The mouse has three nodes, each announced on its own: one line per plugging in or unplugging.
    enum class Mouse { Absent, Connected, NotAnswering };
    Mouse m_mouse = Mouse::Absent;
};

// The event loop of `vexilctl watch`: runs until SIGINT or SIGTERM, then returns 0.
int RunMouseWatch(QTextStream& out, QTextStream& err);
