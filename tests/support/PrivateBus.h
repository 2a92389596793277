#pragma once

#include <QTemporaryDir>

#include <map>
#include <string>

#include <sys/types.h>

// A dbus-daemon of the tests' own: a session bus whose socket lives in a temporary folder, with no service
// directory (nothing on it is activatable) unless Start is given services to activate.
class PrivateBus {
public:
    PrivateBus() = default;
    ~PrivateBus() { Stop(); }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // services: name -> command line of a service the bus starts when it is first called.
    bool Start(const std::map<std::string, std::string>& services = {});
    void Stop();

    const std::string& Address() const { return m_address; }
    const std::string& Problem() const { return m_problem; }

private:
    QTemporaryDir m_dir;
    pid_t m_pid = -1;
    std::string m_address;
    std::string m_problem;
};
