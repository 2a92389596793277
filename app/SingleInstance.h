#pragma once

#include "app/InstanceChannel.h"

#include <optional>
#include <string>
#include <sys/types.h>

// Makes sure one user runs one copy. An flock on a file in the user's own runtime directory: nobody else
// can take or hold it, the kernel drops it when the process dies however it dies, and the file stays
// empty. Beside the lock, the holder listens for second copies (Channel()), which hand over to it
// instead of ending unseen.
class SingleInstance {
public:
    enum class Result {
        Acquired,       // this is the only copy
        AlreadyRunning, // another copy holds the lock
        Unavailable,    // no private place for a lock: run unguarded (Message() says why)
    };

    static constexpr const char* kLockName = "MVN Vexil 8k 3950 Configuration Tool";
    static constexpr const char* kChannelSuffix = ".socket";

    SingleInstance() = default;
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Uses $XDG_RUNTIME_DIR, or /tmp/vexil-config-<uid> when that is unset or not private.
    Result Acquire();
    // The same with the places given, for tests. runtimeDir may be null; fallbackParent is where
    // vexil-config-<uid> is made.
    Result Acquire(const char* runtimeDir, const std::string& fallbackParent);
    // Stops the channel, then lets go of the lock.
    void Release();
    bool Held() const { return m_fd >= 0; }

    // Where the copy holding the lock listens: "<lock name>.socket" in the directory of the lock. Known after
    // Acquired or AlreadyRunning; empty otherwise.
    const std::string& ChannelPath() const { return m_channelPath; }
    // For the holder, right after Acquired: starts listening at ChannelPath(). False, with the reason in
    // *why, when there is no channel (the tool then runs on without one).
    bool Listen(std::string* why);
    // The holder's channel: every run mode serves it (Serve()) once the application object exists.
    InstanceChannel& Channel() { return m_channel; }

    // The lock file in use (or last tried) and, after Unavailable, the reason.
    const std::string& LockPath() const { return m_lockPath; }
    const std::string& Message() const { return m_message; }

    // True when path is a real directory (not a symlink) owned by uid that nobody else may enter.
    // Otherwise false, with the reason in *why.
    static bool IsPrivateDirectory(const std::string& path, uid_t uid, std::string* why);

private:
    // Acquired or AlreadyRunning settle the question; nothing (with *why) means try the next place.
    std::optional<Result> TryDirectory(const std::string& dir, std::string* why);

    int m_fd = -1;
    std::string m_lockPath;
    std::string m_channelPath;
    InstanceChannel m_channel;
    std::string m_message;
};
