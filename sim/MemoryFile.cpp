/*
 * Loads and saves the configuration memory as a plain file. Reading checks type and size before it
 * touches the caller's image; writing follows symbolic links, fills a temporary file beside the
 * target and renames it into place. Failures go through Fail, which words the message with the
 * path the caller gave, not the resolved one.
 */
#include "sim/MemoryFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Fail(std::string* message, const std::string& path, const std::string& reason) {
    if (message)
        *message = "cannot use '" + path + "' as the simulated mouse's memory: " + reason;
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
        // Saved first, because close may change errno.
        const int error = errno;
        close(fd);
        return Fail(message, path, ErrnoText(error));
    }
    if (!S_ISREG(info.st_mode)) {
        close(fd);
        return Fail(message, path, "it is not a regular file");
    }
    if (static_cast<uint64_t>(info.st_size) != kConfigSize) {
        close(fd);
        return Fail(message, path,
                    "it holds " + std::to_string(info.st_size) + " bytes, not " + std::to_string(kConfigSize) +
                        ". It was left untouched; name a new file or one written by --simulate=FILE.");
    }
    // Filled apart from the caller's image, which therefore stays as it was if a read fails
    // halfway.
    ConfigImage buffer{};
    size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t got = read(fd, buffer.data() + done, buffer.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // A read of 0 bytes is the end of the file and sets no errno; 0 here selects the
            // message about a file that shrank after the size check.
            const int error = got < 0 ? errno : 0;
            close(fd);
            return Fail(message, path, error ? ErrnoText(error) : "it became shorter while being read");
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
    // In the target's own directory, because rename cannot cross file systems. mkstemp replaces
    // the X's in this string, which later names the file for rename and unlink.
    std::string temporary = directory + "/." + name + ".XXXXXX";

    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return Fail(message, path, "cannot create a file in '" + directory + "': " + ErrnoText(errno));

    // The replacement keeps the permissions of the file it replaces; a new file gets the usual ones.
    struct stat info {};
    mode_t mode = 0666;
    if (stat(target.c_str(), &info) == 0) {
        mode = info.st_mode & 07777;
    } else {
        // The mask can only be read by setting it, so it is put back at once. With a mask of 022 a
        // new file gets 0644.
        const mode_t mask = umask(0);
        umask(mask);
        mode &= ~mask;
    }

    // Keeps the first failure. mkstemp creates the file for its owner alone, hence fchmod, and
    // fsync comes before the rename so that the target's name never stands for data not yet on
    // disk.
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
        // Whichever step failed, the temporary file goes and the old memory stays in place.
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
    // The directory matters as much as the file: creating the temporary file and renaming it both
    // need write and search permission there.
    if (access(directory.c_str(), W_OK | X_OK) != 0)
        return Fail(message, path, "cannot write in '" + directory + "': " + ErrnoText(errno));
    return true;
}
