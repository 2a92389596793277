#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

// Makes sure one user runs one copy. An flock on a file in the user's own runtime directory: nobody else
// can take or hold it, the kernel drops it when the process dies however it dies, and the file stays
// empty.
class SingleInstance {
public:
    enum class Result {
        Acquired,       // this is the only copy
        AlreadyRunning, // another copy holds the lock
        Unavailable,    // no private place for a lock: run unguarded (Message() says why)
    };

    static constexpr const char* kLockName = "MVN Vexil 8k 3950 Configuration Tool";

    SingleInstance() = default;
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Uses $XDG_RUNTIME_DIR, or /tmp/vexil-config-<uid> when that is unset or not private.
    Result Acquire();
    // The same with the places given, for tests. runtimeDir may be null; fallbackParent is where
    // vexil-config-<uid> is made.
    Result Acquire(const char* runtimeDir, const std::string& fallbackParent);
    void Release();
    bool Held() const { return m_fd >= 0; }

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
    std::string m_message;
};
