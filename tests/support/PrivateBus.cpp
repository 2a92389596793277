/*
 * Writes a bus configuration into a temporary folder, forks a dbus-daemon on it and learns the
 * socket address through a pipe. Start returns true only once a full address line has been read;
 * otherwise it leaves a reason in m_problem. Stop ends and reaps the daemon, and does nothing when
 * none is running.
 */
#include "tests/support/PrivateBus.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

bool PrivateBus::Start(const std::map<std::string, std::string>& services) {
    if (!m_dir.isValid()) {
        m_problem = "no temporary folder";
        return false;
    }
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        m_problem = "cannot write the bus configuration";
        return false;
    }
    file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig>\n  <type>session</type>\n");
    // With unix:dir the daemon picks the socket's name itself, so the address is known only from
    // what it prints.
    file.write(("  <listen>unix:dir=" + QFile::encodeName(m_dir.path()) + "</listen>\n").constData());
    if (!services.empty()) {
        const QByteArray folder = QFile::encodeName(m_dir.filePath(QStringLiteral("services")));
        QDir().mkpath(QFile::decodeName(folder));
        file.write("  <servicedir>" + folder + "</servicedir>\n");
        for (const auto& [name, command] : services) {
            // The pair org.example.Foo and /usr/bin/foo becomes services/org.example.Foo.service
            // with Name=org.example.Foo and Exec=/usr/bin/foo.
            QFile service(QFile::decodeName(folder) + QLatin1Char('/') + QString::fromStdString(name) +
                          QStringLiteral(".service"));
            if (!service.open(QIODevice::WriteOnly)) {
                m_problem = "cannot write a service file";
                return false;
            }
            service.write(("[D-BUS Service]\nName=" + name + "\nExec=" + command + "\n").c_str());
        }
    }
    file.write("  <auth>EXTERNAL</auth>\n"
               "  <policy context=\"default\">\n"
               "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
               "    <allow eavesdrop=\"true\"/>\n"
               "    <allow own=\"*\"/>\n"
               "  </policy>\n</busconfig>\n");
    // Flushes the buffered text to disk before the daemon opens the file.
    file.close();

    int out[2];
    if (::pipe(out) != 0) {
        m_problem = std::strerror(errno);
        return false;
    }
    const QByteArray configArgument = "--config-file=" + QFile::encodeName(config);
    m_pid = ::fork();
    if (m_pid == 0) {
        // A test program that crashes or is killed takes its bus with it.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The address comes on a descriptor of its own: the services the daemon starts write to its standard
        // output, which must stay open after the address is read.
        ::dup2(out[1], 3);
        // Descriptor 3 is now the write end and has to survive both checks. If pipe gave 3 and 4,
        // dup2 has already replaced the read end at 3, and only 4 is closed. If the write end was
        // 3 from the start, dup2 changed nothing and only the read end is closed.
        if (out[0] != 3)
            ::close(out[0]);
        if (out[1] != 3)
            ::close(out[1]);
        if (const int null = ::open("/dev/null", O_WRONLY); null >= 0)
            ::dup2(null, STDOUT_FILENO);
        // The services it starts find it through the address it hands them, not through one it inherited.
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        ::execlp("dbus-daemon", "dbus-daemon", configArgument.constData(), "--print-address=3", "--nofork",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    if (m_pid < 0) {
        m_problem = std::strerror(errno);
        ::close(out[0]);
        return false;
    }
    // The daemon prints its address once it listens.
    std::string line;
    pollfd ready{.fd = out[0], .events = POLLIN, .revents = 0};
    char c = 0;
    // Reads byte by byte up to the newline, with up to 10 s for each byte. The parent has closed
    // its write end, so a daemon that exits early shows up as end of file instead of a full
    // timeout.
    while (line.empty() || line.back() != '\n') {
        if (::poll(&ready, 1, 10000) <= 0 || ::read(out[0], &c, 1) != 1)
            break;
        line += c;
    }
    ::close(out[0]);
    if (line.empty() || line.back() != '\n') {
        m_problem = "dbus-daemon printed no address";
        // Also reaps a child that left with 127 because dbus-daemon could not be executed.
        Stop();
        return false;
    }
    line.pop_back();
    m_address = line;
    return true;
}

void PrivateBus::Stop() {
    // A failed fork leaves -1 here, and kill with -1 would signal every process the user may
    // signal.
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGTERM);
    ::waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}
