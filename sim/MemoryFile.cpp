#include "sim/MemoryFile.h"

#include "device/UiText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// text with %1, %2... replaced by the values, in one pass: a value holding "%2" stays as it is.
std::string Filled(const std::string& text, std::initializer_list<std::string> values) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t number = i + 1 < text.size() ? static_cast<size_t>(text[i + 1] - '0') : 0;
        if (text[i] == '%' && number >= 1 && number <= values.size()) {
            result += *(values.begin() + (number - 1));
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

bool Fail(std::string* message, const std::string& path, const std::string& reason) {
    if (message)
        //: Why the file given to --simulate=FILE cannot be used: %1 the file, %2 the reason (one of the texts
        //: below, or the system's).
        *message =
            Filled(Translated("MemoryFile", "cannot use '%1' as the simulated mouse's memory: %2"), {path, reason});
    return false;
}

std::string ErrnoText(int error) {
    return std::strerror(error);
}

std::string DirectoryOf(const std::string& path);

// Writes go to the file a symbolic link points at, so the link itself survives the rename. The target need
// not exist yet: a link to a file still to be created is followed as well.
std::string ResolveTarget(const std::string& path) {
    std::string target = path;
    // The limit ends the walk when links point at each other in a circle.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        // A failed lstat ends the walk too, which is how a target that does not exist yet is
        // returned as it stands.
        if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            break;
        char link[PATH_MAX];
        const ssize_t length = readlink(target.c_str(), link, sizeof link - 1);
        if (length <= 0)
            break;
        // readlink does not terminate the text, so the length marks its end.
        const std::string next(link, static_cast<size_t>(length));
        // A relative link counts from the directory of the link itself: /a/mem pointing at data/x
        // gives /a/data/x.
        target = next.front() == '/' ? next : DirectoryOf(target) + "/" + next;
    }
    return target;
}

std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, const uint8_t* data, size_t length) {
    while (length > 0) {
        const ssize_t written = write(fd, data, length);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // write may take fewer bytes than asked, so the loop goes on from where it stopped.
        data += written;
        length -= static_cast<size_t>(written);
    }
    return true;
}

} // namespace

bool ReadMemoryFile(const std::string& path, ConfigImage& image, bool* found, std::string* message) {
    if (found)
        *found = false;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return true;
        return Fail(message, path, ErrnoText(errno));
    }
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        const int error = errno;
        close(fd);
        return Fail(message, path, ErrnoText(error));
    }
    if (!S_ISREG(info.st_mode)) {
        close(fd);
        return Fail(message, path, Translated("MemoryFile", "it is not a regular file"));
    }
    if (static_cast<uint64_t>(info.st_size) != kConfigSize) {
        close(fd);
        //: Why the file given to --simulate=FILE cannot be used: %1 and %2 are sizes in bytes. Keep
        //: --simulate=FILE as it is typed.
        return Fail(message, path,
                    Filled(Translated("MemoryFile", "it holds %1 bytes, not %2. It was left untouched; name a new file "
                                                    "or one written by --simulate=FILE."),
                           {std::to_string(info.st_size), std::to_string(kConfigSize)}));
    }
    ConfigImage buffer{};
    size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t got = read(fd, buffer.data() + done, buffer.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            const int error = got < 0 ? errno : 0;
            close(fd);
            return Fail(message, path,
                        error ? ErrnoText(error) : Translated("MemoryFile", "it became shorter while being read"));
        }
        done += static_cast<size_t>(got);
    }
    close(fd);
    image = buffer;
    if (found)
        *found = true;
    return true;
}

bool WriteMemoryFile(const std::string& path, const ConfigImage& image, std::string* message) {
    const std::string target = ResolveTarget(path);
    const std::string directory = DirectoryOf(target);
    const size_t slash = target.find_last_of('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temporary = directory + "/." + name + ".XXXXXX";

    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        const std::string why = ErrnoText(errno); // before anything else can change errno
        //: %1 is a folder, %2 the system's reason.
        return Fail(message, path,
                    Filled(Translated("MemoryFile", "cannot create a file in '%1': %2"), {directory, why}));
    }

    // The replacement keeps the permissions of the file it replaces; a new file gets the usual ones.
    struct stat info {};
    mode_t mode = 0666;
    if (stat(target.c_str(), &info) == 0) {
        mode = info.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode &= ~mask;
    }

    int error = 0;
    if (!WriteAll(fd, image.data(), image.size()))
        error = errno;
    else if (fchmod(fd, mode) != 0)
        error = errno;
    else if (fsync(fd) != 0)
        error = errno;
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        return Fail(message, path, ErrnoText(error));
    }
    return true;
}

bool CheckMemoryFileWritable(const std::string& path, std::string* message) {
    const std::string target = ResolveTarget(path);
    if (access(target.c_str(), W_OK) != 0)
        return Fail(message, path, ErrnoText(errno));
    const std::string directory = DirectoryOf(target);
    if (access(directory.c_str(), W_OK | X_OK) != 0) {
        const std::string why = ErrnoText(errno); // before anything else can change errno
        //: %1 is a folder, %2 the system's reason.
        return Fail(message, path, Filled(Translated("MemoryFile", "cannot write in '%1': %2"), {directory, why}));
    }
    return true;
}
