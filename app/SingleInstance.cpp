#include "app/SingleInstance.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// A directory we can trust: opened without following a symlink, then checked on the open descriptor, so
// nothing can be swapped in between the check and the use.
int OpenPrivateDirectory(const std::string& path, uid_t uid, std::string* why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP || error == ENOTDIR) {
            struct stat st {};
            if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
                *why = path + " is a symbolic link";
                return -1;
            }
            *why = path + " is not a directory";
            return -1;
        }
        *why = path + ": " + ErrnoText(error);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        *why = path + ": " + ErrnoText(errno);
    } else if (!S_ISDIR(st.st_mode)) {
        *why = path + " is not a directory";
    } else if (st.st_uid != uid) {
        *why = path + " belongs to uid " + std::to_string(st.st_uid) + ", not " + std::to_string(uid);
    } else if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%03o", static_cast<unsigned>(st.st_mode & 0777));
        *why = path + " is open to other users (mode " + mode + ")";
    } else {
        return fd;
    }
    ::close(fd);
    return -1;
}

} // namespace

SingleInstance::~SingleInstance() {
    Release();
}

bool SingleInstance::IsPrivateDirectory(const std::string& path, uid_t uid, std::string* why) {
    std::string ignored;
    const int fd = OpenPrivateDirectory(path, uid, why ? why : &ignored);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

SingleInstance::Result SingleInstance::Acquire() {
    return Acquire(std::getenv("XDG_RUNTIME_DIR"), "/tmp");
}

SingleInstance::Result SingleInstance::Acquire(const char* runtimeDir, const std::string& fallbackParent) {
    Release();
    m_message.clear();
    m_channelPath.clear();
    std::string runtimeProblem;
    if (runtimeDir && runtimeDir[0] == '/') {
        if (const std::optional<Result> settled = TryDirectory(runtimeDir, &runtimeProblem))
            return *settled;
    } else {
        runtimeProblem =
            runtimeDir && runtimeDir[0] ? "XDG_RUNTIME_DIR is not an absolute path" : "XDG_RUNTIME_DIR is not set";
    }

    // Without a runtime directory, a private one of our own in /tmp. It is refused unless it is ours alone:
    // anyone able to write in it could hold the lock and keep us from starting.
    const uid_t uid = ::getuid();
    const std::string fallback = fallbackParent + "/vexil-config-" + std::to_string(uid);
    if (::mkdir(fallback.c_str(), 0700) != 0 && errno != EEXIST) {
        m_message = runtimeProblem + "; " + fallback + ": " + ErrnoText(errno);
        return Result::Unavailable;
    }
    std::string fallbackProblem;
    if (const std::optional<Result> settled = TryDirectory(fallback, &fallbackProblem))
        return *settled;
    m_message = runtimeProblem + "; " + fallbackProblem;
    return Result::Unavailable;
}

std::optional<SingleInstance::Result> SingleInstance::TryDirectory(const std::string& dir, std::string* why) {
    m_lockPath = dir + "/" + kLockName + ".lock";
    const int dirFd = OpenPrivateDirectory(dir, ::getuid(), why);
    if (dirFd < 0)
        return std::nullopt;
    const std::string name = std::string(kLockName) + ".lock";
    const int fd = ::openat(dirFd, name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    const int openError = errno;
    ::close(dirFd);
    if (fd < 0) {
        *why = m_lockPath + ": " + ErrnoText(openError);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *why = m_lockPath + " is not a regular file";
        ::close(fd);
        return std::nullopt;
    }
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            m_channelPath = dir + "/" + kLockName + kChannelSuffix;
            return Result::AlreadyRunning;
        }
        *why = m_lockPath + ": " + ErrnoText(error);
        return std::nullopt;
    }
    m_fd = fd;
    m_channelPath = dir + "/" + kLockName + kChannelSuffix;
    return Result::Acquired;
}

bool SingleInstance::Listen(std::string* why) {
    if (!Held()) {
        if (why)
            *why = "the lock is not held";
        return false;
    }
    return m_channel.Listen(m_channelPath, why);
}

void SingleInstance::Release() {
    // The socket goes first: while the lock is held, no other copy can have bound the name anew.
    m_channel.Close();
    if (m_fd < 0)
        return;
    // Closing the only descriptor drops the lock; the file is left in place, since removing it could let
    // a starting copy lock a file that is no longer the one the next copy opens.
    ::close(m_fd);
    m_fd = -1;
}
