#pragma once

#include <QTemporaryDir>

#include <string>

#include <sys/types.h>

// A dbus-daemon of the tests' own: a session bus with no service directory (nothing on it is activatable)
// whose socket lives in a temporary folder.
class PrivateBus {
public:
    PrivateBus() = default;
    ~PrivateBus() { Stop(); }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool Start();
    void Stop();

    const std::string& Address() const { return m_address; }
    const std::string& Problem() const { return m_problem; }

private:
    QTemporaryDir m_dir;
    pid_t m_pid = -1;
    std::string m_address;
    std::string m_problem;
};
