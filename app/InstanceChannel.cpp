#include "app/InstanceChannel.h"

#include "device/UiText.h"

#include <QMetaObject>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr const char* kOk = "ok\n";
constexpr const char* kRefused = "refused\n";
// The longest answer a second copy reads.
constexpr std::size_t kMaxAnswer = 64;
// How often a second copy tries again while nobody listens yet.
constexpr std::chrono::milliseconds kRetryPause{25};

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// What --verbose says about the channel, for a person to read.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Fills in a translated text's %1, %2, ... in turn.
template <typename... Args> std::string Filled(const std::string& text, const Args&... args) {
    QString filled = QString::fromStdString(text);
    ((filled = filled.arg(args)), ...);
    return filled.toStdString();
}

bool FillAddress(const std::string& path, sockaddr_un* address, std::string* why) {
    *address = {};
    address->sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address->sun_path) {
        *why =
            Filled(Translated("InstanceChannel", "%1: the path is too long for a Unix socket (%2 bytes, at most %3)"),
                   Q(path), path.size(), sizeof address->sun_path - 1);
        return false;
    }
    std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool PeerIsUs(int fd) {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 && length == sizeof credentials &&
           credentials.uid == ::getuid();
}

int Remaining(std::chrono::steady_clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits for `events` on fd until the deadline; false when the time ran out or poll failed.
bool WaitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, Remaining(deadline));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

struct InstanceChannel::Connection {
    int fd = -1;
    std::string received;
    std::unique_ptr<QSocketNotifier> notifier;
    std::unique_ptr<QTimer> timer;
    // Set once the connection is answered; it is then only waiting to be deleted outside its own signal.
    bool finished = false;
};

const char* HandOverResultName(InstanceChannel::HandOverResult result) {
    switch (result) {
    case InstanceChannel::HandOverResult::Delivered:
        return "delivered";
    case InstanceChannel::HandOverResult::Refused:
        return "refused";
    case InstanceChannel::HandOverResult::NoAnswer:
        return "no answer";
    case InstanceChannel::HandOverResult::NoChannel:
        return "no channel";
    }
    return "?";
}

InstanceChannel::InstanceChannel() : m_context(std::make_unique<QObject>()) {}

InstanceChannel::~InstanceChannel() {
    Close();
}

bool InstanceChannel::Listen(const std::string& path, std::string* why) {
    std::string ignored;
    if (!why)
        why = &ignored;
    Close();
    sockaddr_un address{};
    if (!FillAddress(path, &address, why))
        return false;

    // We hold the lock, so a socket standing at the name belongs to a copy that has ended: nobody answers on
    // it any more. Anything else there is not ours to remove.
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0) {
        if (!S_ISSOCK(existing.st_mode)) {
            *why = Filled(Translated("InstanceChannel", "%1 is in the way: it is not a socket"), Q(path));
            return false;
        }
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            *why = path + ": " + ErrnoText(errno);
            return false;
        }
    }

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *why = "socket: " + ErrnoText(errno);
        return false;
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0) {
        *why = path + ": " + ErrnoText(errno);
        ::close(fd);
        return false;
    }
    struct stat bound {};
    if (::lstat(path.c_str(), &bound) != 0) {
        *why = path + ": " + ErrnoText(errno);
        ::close(fd);
        return false;
    }
    // The directory is private already; the socket itself is kept to its owner as well.
    ::chmod(path.c_str(), 0600);
    m_listenFd = fd;
    m_path = path;
    m_device = bound.st_dev;
    m_inode = bound.st_ino;
    return true;
}

InstanceChannel::Serving InstanceChannel::Serve(Handler handler) {
    StopServing();
    m_handler = std::move(handler);
    if (m_listenFd >= 0) {
        m_listenNotifier = std::make_unique<QSocketNotifier>(m_listenFd, QSocketNotifier::Read);
        QObject::connect(m_listenNotifier.get(), &QSocketNotifier::activated, [this] { AcceptPending(); });
        // Copies that connected while this one was starting are waiting in the backlog already.
        QTimer::singleShot(0, m_listenNotifier.get(), [this] { AcceptPending(); });
    }
    return Serving(this);
}

void InstanceChannel::StopServing() {
    m_listenNotifier.reset();
    for (const std::unique_ptr<Connection>& connection : m_connections) {
        if (connection->fd >= 0)
            ::close(connection->fd);
    }
    m_connections.clear();
    m_handler = nullptr;
}

void InstanceChannel::Close() {
    StopServing();
    if (m_listenFd < 0)
        return;
    ::close(m_listenFd);
    m_listenFd = -1;
    // Removed only while it is still the socket this channel made; the lock is still held here, so nobody
    // else can have bound the name meanwhile, but a file put there by hand is left alone.
    struct stat st {};
    if (::lstat(m_path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_dev == m_device && st.st_ino == m_inode)
        ::unlink(m_path.c_str());
}

void InstanceChannel::AcceptPending() {
    // Connections answered earlier are deleted here, outside the signals of their own notifiers.
    std::erase_if(m_connections, [](const std::unique_ptr<Connection>& c) { return c->finished; });
    for (;;) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // EAGAIN: the backlog is empty
        }
        if (!PeerIsUs(fd)) {
            Report(Translated("InstanceChannel", "refused a connection from another user"));
            ::close(fd);
            continue;
        }
        const auto unanswered = std::count_if(m_connections.begin(), m_connections.end(),
                                              [](const std::unique_ptr<Connection>& c) { return !c->finished; });
        if (static_cast<std::size_t>(unanswered) >= kMaxPending) {
            Report(Translated("InstanceChannel", "refused a connection: too many at once"));
            ::close(fd);
            continue;
        }
        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        Connection& c = *connection;
        connection->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(c.notifier.get(), &QSocketNotifier::activated, [this, &c] { ReadFrom(c); });
        connection->timer = std::make_unique<QTimer>();
        connection->timer->setSingleShot(true);
        QObject::connect(c.timer.get(), &QTimer::timeout, [this, &c] {
            Report(Filled(Translated("InstanceChannel", "refused a request: it did not arrive within %1 ms"),
                          kRequestBound.count()));
            Finish(c, kRefused);
        });
        connection->timer->start(kRequestBound);
        m_connections.push_back(std::move(connection));
        // The request usually arrived with the connection.
        ReadFrom(c);
    }
}

void InstanceChannel::ReadFrom(Connection& connection) {
    if (connection.finished)
        return;
    char buffer[1024];
    for (;;) {
        const ssize_t got = ::recv(connection.fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return; // the rest comes later
            Report(Filled(Translated("InstanceChannel", "dropped a connection: %1"), Q(ErrnoText(errno))));
            Drop(connection);
            return;
        }
        if (got == 0)
            break; // the peer has said all it will
        connection.received.append(buffer, static_cast<std::size_t>(got));
        if (connection.received.size() > InstanceRequest::kMaxEncodedSize)
            break;
        // A whole request ends with its end line; the peer waits for our answer after it.
        const std::string_view received(connection.received);
        if (received == "end\n" || received.ends_with("\nend\n"))
            break;
    }

    std::string why;
    const std::optional<InstanceRequest> request = InstanceRequest::Decode(connection.received, &why);
    if (!request) {
        Report(Filled(Translated("InstanceChannel", "refused a request: %1"), Q(why)));
        Finish(connection, kRefused);
        return;
    }
    Finish(connection, kOk);
    // Called from the event loop rather than from within this notifier's signal, so that the handler may do
    // anything, end serving included. A call queued when serving ends (the window going away) finds no
    // handler and does nothing; the channel's end drops it with its receiver.
    QMetaObject::invokeMethod(
        m_context.get(),
        [this, taken = *request] {
            if (!m_handler)
                return;
            const Handler handler = m_handler;
            handler(taken);
        },
        Qt::QueuedConnection);
}

void InstanceChannel::Finish(Connection& connection, const std::string& answer) {
    if (connection.finished)
        return;
    // A few bytes into an empty socket buffer: this never blocks, and a peer gone already does not matter.
    (void)::send(connection.fd, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    Drop(connection);
}

void InstanceChannel::Drop(Connection& connection) {
    connection.finished = true;
    connection.notifier->setEnabled(false);
    connection.timer->stop();
    ::close(connection.fd);
    connection.fd = -1;
}

void InstanceChannel::Report(const std::string& text) const {
    if (!m_verbose)
        return;
    std::fprintf(stderr, "vexil-config: %s\n", text.c_str());
    std::fflush(stderr);
}

InstanceChannel::HandOverResult InstanceChannel::HandOver(const std::string& path, const InstanceRequest& request,
                                                          std::chrono::milliseconds bound, std::string* why) {
    std::string ignored;
    if (!why)
        why = &ignored;
    const auto deadline = std::chrono::steady_clock::now() + bound;
    sockaddr_un address{};
    if (!FillAddress(path, &address, why))
        return HandOverResult::NoChannel;

    int fd = -1;
    for (;;) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            *why = "socket: " + ErrnoText(errno);
            return HandOverResult::NoChannel;
        }
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            break;
        const int error = errno;
        ::close(fd);
        fd = -1;
        // Nobody listens yet (a copy still starting, or the socket of one that ended and has not been
        // replaced yet), or the backlog is full: try again while there is time.
        const bool worthRetrying = error == ENOENT || error == ECONNREFUSED || error == EAGAIN || error == EINTR;
        if (!worthRetrying || std::chrono::steady_clock::now() + kRetryPause >= deadline) {
            *why = path + ": " + ErrnoText(error);
            return HandOverResult::NoChannel;
        }
        std::this_thread::sleep_for(kRetryPause);
    }

    const auto fail = [fd, why](HandOverResult result, std::string reason) {
        ::close(fd);
        *why = std::move(reason);
        return result;
    };
    // The socket lies in our private directory, so only we can have made it; checked all the same.
    if (!PeerIsUs(fd))
        return fail(HandOverResult::Refused,
                    Filled(Translated("InstanceChannel", "the copy listening at %1 is another user's"), Q(path)));

    const std::string text = request.Encode();
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (WaitFor(fd, POLLOUT, deadline))
                continue;
            return fail(
                HandOverResult::NoAnswer,
                Filled(Translated("InstanceChannel", "the running copy took no request within %1 ms"), bound.count()));
        }
        return fail(HandOverResult::Refused,
                    Filled(Translated("InstanceChannel", "sending the request: %1"), Q(ErrnoText(errno))));
    }

    std::string answer;
    for (;;) {
        char buffer[kMaxAnswer];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            answer.append(buffer, static_cast<std::size_t>(n));
            if (answer.find('\n') != std::string::npos || answer.size() >= kMaxAnswer)
                break;
            continue;
        }
        if (n == 0)
            break;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (WaitFor(fd, POLLIN, deadline))
                continue;
            return fail(
                HandOverResult::NoAnswer,
                Filled(Translated("InstanceChannel", "the running copy gave no answer within %1 ms"), bound.count()));
        }
        return fail(HandOverResult::Refused,
                    Filled(Translated("InstanceChannel", "reading the answer: %1"), Q(ErrnoText(errno))));
    }
    ::close(fd);
    if (answer == kOk)
        return HandOverResult::Delivered;
    //: Why a second copy could not hand over, in a --verbose line.
    *why = answer.empty() ? Translated("InstanceChannel", "the running copy closed the connection without an answer")
                          : Translated("InstanceChannel", "the running copy refused the request");
    return HandOverResult::Refused;
}
