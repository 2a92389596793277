#pragma once

#include "app/InstanceRequest.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

class QObject;
class QSocketNotifier;
class QTimer;

// How a second copy of the tool hands over to the copy that owns the mouse instead of ending unseen: the
// lock holder listens on a Unix socket beside its lock file, in the same private directory; a second copy
// connects, sends one InstanceRequest and waits for a one-line answer ("ok" or "refused").
//
// Only the lock holder listens, so only it may remove a socket left by a copy that died and bind anew: two
// copies never race for the name. Listening starts right after the lock is taken, before the application
// object exists; a copy that connects meanwhile waits in the backlog and is answered once Serve() has been
// called from the running event loop.
class InstanceChannel {
public:
    using Handler = std::function<void(const InstanceRequest&)>;

    enum class HandOverResult {
        Delivered, // the running copy took the request
        Refused,   // it answered, but not "ok"
        NoAnswer,  // it took the connection but gave no answer in time
        NoChannel, // nobody listens there (or the path cannot be used at all)
    };

    // What a second copy waits in all, retries and answer included.
    static constexpr std::chrono::milliseconds kHandOverBound{3000};
    // How long the holder waits for a connected peer to finish its request.
    static constexpr std::chrono::milliseconds kRequestBound{2000};
    // Connections served at once; more are closed unread.
    static constexpr std::size_t kMaxPending = 8;

    InstanceChannel();
    ~InstanceChannel();
    InstanceChannel(const InstanceChannel&) = delete;
    InstanceChannel& operator=(const InstanceChannel&) = delete;

    // For the lock holder only: binds and listens on `path` (replacing a socket a dead copy left there).
    // False, with the reason in *why, when the path is too long for a Unix socket, something other than a
    // socket stands there, or the socket cannot be made; the copy then runs without a channel.
    bool Listen(const std::string& path, std::string* why);
    bool Listening() const { return m_listenFd >= 0; }
    const std::string& Path() const { return m_path; }

    // Serving lasts as long as this object: once it goes, the handler is never called again (requests
    // taken but not yet handed to it are dropped), while the channel goes on listening.
    class [[nodiscard]] Serving {
    public:
        explicit Serving(InstanceChannel* channel) : m_channel(channel) {}
        ~Serving() {
            if (m_channel)
                m_channel->StopServing();
        }
        Serving(Serving&& other) noexcept : m_channel(std::exchange(other.m_channel, nullptr)) {}
        Serving(const Serving&) = delete;
        Serving& operator=(const Serving&) = delete;
        Serving& operator=(Serving&&) = delete;

    private:
        InstanceChannel* m_channel;
    };

    // Once the application object exists: answers each connection from the event loop. Every valid request
    // is answered "ok" and then passed to `handler` from the event loop, on the GUI thread; anything else is
    // answered "refused" and dropped, and the channel goes on serving. Keep the returned object while the
    // objects the handler uses live. Call it in every run mode of a listening copy: until then, a second
    // copy waits for its answer as long as kHandOverBound. The handler may end serving; it must not destroy
    // the channel.
    Serving Serve(Handler handler);
    void StopServing();
    // Stops serving and listening, and removes the socket (if it is still the one this channel bound).
    void Close();

    // With verbose on, a refused request or peer is reported on stderr.
    void SetVerbose(bool verbose) { m_verbose = verbose; }

    // For a second copy: connects to `path` (retrying while nobody listens yet, as a first copy that is
    // still starting does not), sends `request` and waits for the answer, all within `bound`.
    static HandOverResult HandOver(const std::string& path, const InstanceRequest& request,
                                   std::chrono::milliseconds bound, std::string* why);

private:
    struct Connection;

    void AcceptPending();
    void ReadFrom(Connection& connection);
    // Answers, closes and forgets the connection; then, for a valid request, calls the handler.
    void Finish(Connection& connection, const std::string& answer);
    void Drop(Connection& connection);
    void Report(const std::string& text) const;

    int m_listenFd = -1;
    std::string m_path;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    bool m_verbose = false;
    Handler m_handler;
    // The receiver of the queued handler calls: those still pending go with the channel.
    std::unique_ptr<QObject> m_context;
    std::unique_ptr<QSocketNotifier> m_listenNotifier;
    std::vector<std::unique_ptr<Connection>> m_connections;
};

const char* HandOverResultName(InstanceChannel::HandOverResult result);
