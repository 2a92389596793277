/*
 * Checks the single-instance lock at two levels. The first tests call Acquire directly on scratch
 * directories and look at the lock file, the choice between runtime and fallback directory, and
 * which directories are refused. The later ones start the real program through QProcess, tie each
 * copy to a lock by reading the kernel's lock table, and then watch exit codes, output and the
 * socket beside the lock. The tests share helpers but no directory: each makes its own TempDir, so
 * locks of different tests never meet.
 */
#include "app/SingleInstance.h"
#include "tests/support/PumpUntil.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const std::string kLockFile = std::string(SingleInstance::kLockName) + ".lock";

// A private directory, as a login session's runtime directory would be.
class TempDir {
public:
    // EXPECT rather than ASSERT, since a fatal assertion returns from its function and cannot be
    // used in a constructor.
    TempDir() { EXPECT_TRUE(m_dir.isValid()); }
    std::string path() const { return m_dir.path().toStdString(); }
    std::string lockPath() const { return path() + "/" + kLockFile; }
    std::string channelPath() const {
        return path() + "/" + SingleInstance::kLockName + SingleInstance::kChannelSuffix;
    }
    QString qpath() const { return m_dir.path(); }

private:
    // Created with mode 0700 and removed with its contents on destruction. A test declares it
    // before the locks and processes that use it, so it is destroyed after them.
    QTemporaryDir m_dir;
};

// Tries the lock the way another copy would: its own open, its own lock, let go at once.
bool LockIsFree(const std::string& path) {
    // No O_CREAT: a missing file gives false, the same as a held lock. A true result therefore
    // also proves that the lock file exists.
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    // LOCK_NB makes a held lock an immediate failure instead of a wait. If the lock is won here,
    // the close that follows gives it up again.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

TEST(SingleInstance, SecondAcquisitionFailsWhileHeldAndSucceedsAfterRelease) {
    TempDir runtime;
    SingleInstance first;
    // The fallback parent does not exist, so success can only come from the runtime directory.
    ASSERT_EQ(first.Acquire(runtime.path().c_str(), "/nonexistent"), SingleInstance::Result::Acquired);
    EXPECT_TRUE(first.Held());
    EXPECT_EQ(first.LockPath(), runtime.lockPath());

    // flock belongs to the open file, so even this process is refused through a fresh open.
    EXPECT_FALSE(LockIsFree(runtime.lockPath()));
    SingleInstance second;
    EXPECT_EQ(second.Acquire(runtime.path().c_str(), "/nonexistent"), SingleInstance::Result::AlreadyRunning);
    EXPECT_FALSE(second.Held());

    first.Release();
    EXPECT_FALSE(first.Held());
    // The same object that was refused above tries again: a failed Acquire must leave it usable.
    EXPECT_EQ(second.Acquire(runtime.path().c_str(), "/nonexistent"), SingleInstance::Result::Acquired);
}

TEST(SingleInstance, LockFileIsPrivateEmptyAndNotInheritable) {
    TempDir runtime;
    SingleInstance lock;
    ASSERT_EQ(lock.Acquire(runtime.path().c_str(), "/nonexistent"), SingleInstance::Result::Acquired);
    struct stat st {};
    ASSERT_EQ(::stat(runtime.lockPath().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    // Only the permission bits are compared; st_mode also carries the file type, checked on its
    // own above.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_uid, ::getuid());
    EXPECT_EQ(st.st_size, 0);

    // The descriptor holding the lock must not leak into programs the tool might start.
    bool foundCloexec = false;
    // Each entry is named after a descriptor number and links to the file it has open. The flag
    // starts as false, so the test also fails when no descriptor points to the lock file.
    for (const QString& entry : QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
        if (QFile::symLinkTarget("/proc/self/fd/" + entry).toStdString() == runtime.lockPath())
            foundCloexec = (::fcntl(entry.toInt(), F_GETFD) & FD_CLOEXEC) != 0;
    }
    EXPECT_TRUE(foundCloexec);
}

TEST(SingleInstance, SymlinkInPlaceOfLockFileIsNotFollowed) {
    TempDir runtime;
    TempDir fallbackParent;
    const std::string target = runtime.path() + "/elsewhere";
    // The link dangles on purpose. Creating a file through it would make "elsewhere" appear, which
    // the last check of this test would notice.
    ASSERT_EQ(::symlink(target.c_str(), runtime.lockPath().c_str()), 0);
    SingleInstance lock;
    // The runtime directory is refused for this run; the private fallback takes over.
    EXPECT_EQ(lock.Acquire(runtime.path().c_str(), fallbackParent.path()), SingleInstance::Result::Acquired);
    // For uid 1000 the lock lies in vexil-config-1000 below the fallback parent; that directory is
    // made during Acquire.
    EXPECT_EQ(lock.LockPath(), fallbackParent.path() + "/vexil-config-" + std::to_string(::getuid()) + "/" + kLockFile);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));
}

struct DirectoryCase {
    // Becomes the suffix of the test's name, where gtest accepts only letters, digits and
    // underscores.
    const char* name;
    // Prepares path (which does not exist yet) inside a private scratch directory.
    void (*make)(const std::string& path, const std::string& scratch);
    // The one expectation behind every check: whether Acquire gets the lock and whether
    // IsPrivateDirectory agrees.
    bool privateDir;
};

void MakeDir(const std::string& path, mode_t mode) {
    // mkdir's mode is cut by the umask, chmod's is not. Under umask 022 a plain mkdir with 0770
    // would give 0750, and the group-writable case would test something else.
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

class DirectoryChecks : public ::testing::TestWithParam<DirectoryCase> {};

TEST_P(DirectoryChecks, OnlyOwnPrivateRealDirectoriesPass) {
    const DirectoryCase& c = GetParam();
    TempDir scratch;
    // Must be the very name Acquire builds below its fallback parent, or the prepared directory
    // would never be looked at.
    const std::string path = scratch.path() + "/vexil-config-" + std::to_string(::getuid());
    c.make(path, scratch.path());
    // A skip or a failed ASSERT inside make returns only from that function, so the test body has
    // to stop by itself.
    if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure())
        return;

    // Met as the fallback: refused means no lock at all, and the tool runs unguarded.
    SingleInstance lock;
    // The null runtime directory stands for an unset XDG_RUNTIME_DIR and leaves the fallback as
    // the only candidate.
    const SingleInstance::Result result = lock.Acquire(nullptr, scratch.path());
    EXPECT_EQ(result, c.privateDir ? SingleInstance::Result::Acquired : SingleInstance::Result::Unavailable);
    EXPECT_EQ(lock.Held(), c.privateDir);

    std::string why;
    // Asked after Acquire, because in the "absent" case the directory exists only once Acquire has
    // made it.
    EXPECT_EQ(SingleInstance::IsPrivateDirectory(path, ::getuid(), &why), c.privateDir) << why;
    EXPECT_EQ(why.empty(), c.privateDir) << why;
    if (!c.privateDir) {
        // The message must also tell why the fallback was needed in the first place, not just that
        // it was refused.
        EXPECT_NE(lock.Message().find("XDG_RUNTIME_DIR is not set"), std::string::npos) << lock.Message();
        // Matters for the symlink case, the only one that makes "target": a lock file there would
        // mean the link was followed.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(scratch.path() + "/target/" + kLockFile)));
    }
}

// make is a plain function pointer, so these lambdas can capture nothing and get both paths as
// arguments.
INSTANTIATE_TEST_SUITE_P(
    Table, DirectoryChecks,
    ::testing::Values(
        DirectoryCase{"private", [](const std::string& p, const std::string&) { MakeDir(p, 0700); }, true},
        // Made by the tool itself on first use.
        DirectoryCase{"absent", [](const std::string&, const std::string&) {}, true},
        DirectoryCase{"groupWritable", [](const std::string& p, const std::string&) { MakeDir(p, 0770); }, false},
        DirectoryCase{"worldReadable", [](const std::string& p, const std::string&) { MakeDir(p, 0704); }, false},
        DirectoryCase{"symlinkToPrivateDir",
                      [](const std::string& p, const std::string& scratch) {
                          // The target itself would pass every check, which leaves the link as the
                          // only ground for refusal.
                          MakeDir(scratch + "/target", 0700);
                          ASSERT_EQ(::symlink((scratch + "/target").c_str(), p.c_str()), 0);
                      },
                      false},
        DirectoryCase{"regularFile", [](const std::string& p, const std::string&) { std::ofstream(p) << "x"; }, false},
        DirectoryCase{"ownedBySomeoneElse",
                      [](const std::string& p, const std::string&) {
                          if (::geteuid() != 0)
                              GTEST_SKIP() << "giving a directory away needs root";
                          // Private mode first, then the change of owner, so that ownership alone
                          // decides the case.
                          MakeDir(p, 0700);
                          ASSERT_EQ(::chown(p.c_str(), 54321, 54321), 0);
                      },
                      false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SingleInstance, RuntimeDirectoryOpenToOthersIsPassedOver) {
    TempDir runtime;
    TempDir fallbackParent;
    ASSERT_EQ(::chmod(runtime.path().c_str(), 0777), 0);
    SingleInstance lock;
    ASSERT_EQ(lock.Acquire(runtime.path().c_str(), fallbackParent.path()), SingleInstance::Result::Acquired);
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
    EXPECT_EQ(lock.LockPath().rfind(fallbackParent.path(), 0), 0u) << lock.LockPath();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(runtime.lockPath())));
}

// --- two real copies of the program ---

QProcessEnvironment ProgramEnvironment(const QString& runtimeDir) {
    // Starts from the environment of the test run. The offscreen platform needs no display, and
    // VEXIL_EXIT_WHEN_SHOWN is removed so that an inherited value cannot end a copy that is meant
    // to stay.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtimeDir);
    env.remove("VEXIL_EXIT_WHEN_SHOWN");
    return env;
}

void Start(QProcess& process, const QProcessEnvironment& env, const QStringList& arguments) {
    process.setProcessEnvironment(env);
    process.start(VEXIL_CONFIG_BINARY, arguments);
    ASSERT_TRUE(process.waitForStarted(10000)) << process.errorString().toStdString();
}

// Whether pid holds an flock on the file, as the kernel lists it; looking never disturbs the holder.
bool HoldsFlock(qint64 pid, const std::string& path) {
    struct stat st {};
    // No lock file yet counts as not held, so callers that poll simply try again.
    if (::stat(path.c_str(), &st) != 0)
        return false;
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream fields(line);
        std::string number, kind, advisory, mode, owner, device;
        // A line such as "1: FLOCK ADVISORY WRITE 1234 08:01:5678 0 EOF" gives kind FLOCK, owner
        // 1234 and device 08:01:5678, whose part after the last colon, 5678, is the inode. Lines
        // of waiting processes carry an extra "->" before the kind, so they do not match.
        fields >> number >> kind >> advisory >> mode >> owner >> device;
        const auto inodeAt = device.rfind(':');
        if (kind == "FLOCK" && owner == std::to_string(pid) && inodeAt != std::string::npos &&
            device.substr(inodeAt + 1) == std::to_string(st.st_ino))
            return true;
    }
    return false;
}

TEST(SingleInstanceProcess, SecondCopyEndsSilentlyAndLockDiesWithTheFirst) {
    TempDir runtime;
    const QProcessEnvironment env = ProgramEnvironment(runtime.qpath());

    // If an ASSERT leaves the test early, the QProcess destructor kills a copy that is still
    // running.
    QProcess first;
    Start(first, env, {"--simulate"});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Polls the kernel's list instead of calling LockIsFree, which takes the lock for a moment and
    // could make the starting copy believe that another one is running.
    while (!HoldsFlock(first.processId(), runtime.lockPath())) {
        // A copy that dies early fails the test at once with its error output, not after the full
        // 60 seconds.
        ASSERT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the first copy never took the lock";
        QThread::msleep(20);
    }

    QProcess second;
    Start(second, env, {"--simulate"});
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(second.readAllStandardOutput(), QByteArray());
    EXPECT_EQ(second.readAllStandardError(), QByteArray());
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_TRUE(HoldsFlock(first.processId(), runtime.lockPath()));
    // The first copy listens for second ones beside its lock.
    struct stat channel {};
    // lstat looks at the name itself, so a link to a socket would not pass.
    EXPECT_EQ(::lstat(runtime.channelPath().c_str(), &channel), 0);
    EXPECT_TRUE(S_ISSOCK(channel.st_mode));

    // However the first copy ends, the kernel lets go of its lock.
    first.kill();
    // kill sends SIGKILL, so the copy cannot tidy up: its socket stays on disk while its lock
    // goes. Waiting for the end makes sure its descriptors are closed before the third copy
    // starts.
    ASSERT_TRUE(first.waitForFinished(10000));

    QProcess third;
    QProcessEnvironment exitWhenShown = env;
    exitWhenShown.insert("VEXIL_EXIT_WHEN_SHOWN", "1");
    Start(third, exitWhenShown, {"--simulate"});
    ASSERT_TRUE(third.waitForFinished(60000));
    EXPECT_EQ(third.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(third.exitCode(), 0) << third.readAllStandardError().toStdString();
    const QByteArray out = third.readAllStandardOutput();
    EXPECT_TRUE(out.startsWith("shown ")) << out.toStdString();
    // Also shows that the lock file stays on disk after an orderly end, since LockIsFree is false
    // for a missing file.
    EXPECT_TRUE(LockIsFree(runtime.lockPath()));
    // The killed copy's socket was taken over by the third, which removed it when it ended.
    EXPECT_NE(::lstat(runtime.channelPath().c_str(), &channel), 0);
}

// Waits until the copy `process` holds the lock at lockPath.
void AwaitLock(QProcess& process, const std::string& lockPath) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!HoldsFlock(process.processId(), lockPath)) {
        ASSERT_EQ(process.state(), QProcess::Running) << process.readAllStandardError().toStdString();
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the first copy never took the lock";
        QThread::msleep(20);
    }
}

// This test holds the lock and serves as the first copy would; the real program is the second copy.
TEST(SingleInstanceProcess, SecondCopyHandsItsRequestAndTokensToTheHolderAndEnds) {
    TempDir runtime;
    SingleInstance holder;
    ASSERT_EQ(holder.Acquire(runtime.path().c_str(), "/nonexistent"), SingleInstance::Result::Acquired);
    std::string why;
    ASSERT_TRUE(holder.Listen(&why)) << why;
    // Declared before serving because the callback holds a reference to it: locals are destroyed
    // in reverse order, so it outlives serving.
    std::vector<InstanceRequest> received;
    const InstanceChannel::Serving serving =
        holder.Channel().Serve([&](const InstanceRequest& request) { received.push_back(request); });

    QProcessEnvironment env = ProgramEnvironment(runtime.qpath());
    env.insert("XDG_ACTIVATION_TOKEN", "token-of-the-launch");
    env.insert("DESKTOP_STARTUP_ID", "launcher-3-host-vexil-config-0_TIME4242");
    QProcess second;
    Start(second, env, {"--simulate", "--verbose"});
    // The holder lives in this process and has to answer while the second copy runs, hence
    // PumpUntil and not the blocking waitForFinished used elsewhere.
    ASSERT_TRUE(PumpUntil([&] { return second.state() == QProcess::NotRunning; }, 30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(second.readAllStandardOutput(), QByteArray());
    // Handed over: nothing to say, even with --verbose.
    EXPECT_EQ(second.readAllStandardError(), QByteArray());
    // The end of the process and the arrival of its request are separate events, so the request
    // gets a wait of its own.
    ASSERT_TRUE(PumpUntil([&] { return !received.empty(); }));
    InstanceRequest expected;
    expected.kind = InstanceRequest::Kind::Show;
    expected.activationToken = "token-of-the-launch";
    expected.startupId = "launcher-3-host-vexil-config-0_TIME4242";
    // Comparing whole vectors also catches a request that is delivered twice.
    EXPECT_EQ(received, std::vector<InstanceRequest>{expected});
}

TEST(SingleInstanceProcess, RuntimeDirectoryTooDeepForASocketLeavesTheSecondCopySilentAsBefore) {
    TempDir scratch;
    // Private, and deep enough that the lock fits but its socket's name does not.
    const QString deep = scratch.qpath() + "/" + QString(100 - scratch.qpath().size() % 10, QChar('d'));
    // A scratch path of 37 characters gets 100 - 7 = 93 letters, so the directory's path has 37 +
    // 1 + 93 = 131. That is beyond the 108 bytes Linux has for a socket path, while a name of at
    // most 100 letters stays within the 255 a file system usually allows.
    ASSERT_TRUE(QDir().mkdir(deep));
    // Sets the exact mode whatever the umask, since a directory open to others would be passed
    // over and the lock would not be here.
    ASSERT_EQ(::chmod(deep.toLocal8Bit().constData(), 0700), 0);
    const std::string lockPath = deep.toStdString() + "/" + kLockFile;
    const QProcessEnvironment env = ProgramEnvironment(deep);

    QProcess first;
    Start(first, env, {"--simulate", "--verbose"});
    AwaitLock(first, lockPath);
    // An ASSERT inside AwaitLock ends only that helper; without this check the test would go on
    // with no first copy holding the lock.
    if (HasFatalFailure())
        return;

    // Both rounds must end alike, with exit code 0 and no standard output; only --verbose may put
    // the reason on stderr.
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "--verbose" : "quiet");
        QProcess second;
        QStringList arguments = {"--simulate"};
        if (verbose)
            arguments << "--verbose";
        // Taken before the start, so the measured time includes launching the process and is an
        // upper limit for the hand-over attempt.
        const auto start = std::chrono::steady_clock::now();
        Start(second, env, arguments);
        ASSERT_TRUE(second.waitForFinished(15000));
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_EQ(second.readAllStandardOutput(), QByteArray());
        const QByteArray error = second.readAllStandardError();
        if (verbose)
            EXPECT_TRUE(error.contains("could not hand over") && error.contains("too long")) << error.toStdString();
        else
            EXPECT_EQ(error, QByteArray());
        // Nothing to wait for: it does not sit out the hand-over's bound.
        EXPECT_LT(took, std::chrono::milliseconds(InstanceChannel::kHandOverBound));
    }

    // A request to end, unlike kill. The first copy ran with --verbose, so its collected stderr
    // must name the channel it could not open.
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(30000));
    const QByteArray firstError = first.readAllStandardError();
    EXPECT_TRUE(firstError.contains("no hand-over channel") && firstError.contains("too long"))
        << firstError.toStdString();
}

TEST(SingleInstanceProcess, MemoryFileOfWrongSizeIsRefusedAndLeftAlone) {
    TempDir runtime;
    const QString file = runtime.qpath() + "/mouse.bin";
    const QByteArray contents("0123456789");
    {
        // The inner block closes the file, and so writes out its buffer, before the program is
        // started on it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(contents), 10);
    }
    QProcess process;
    Start(process, ProgramEnvironment(runtime.qpath()), {"--simulate=" + file});
    ASSERT_TRUE(process.waitForFinished(15000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_EQ(process.readAllStandardOutput(), QByteArray());
    const QByteArray error = process.readAllStandardError();
    EXPECT_TRUE(error.startsWith("vexil-config: ")) << error.toStdString();
    // The prefix alone is 14 characters, so more than 20 means at least 7 follow it: an actual
    // message and not just the program's name.
    EXPECT_GT(error.size(), 20) << error.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), contents);
}

} // namespace
