/*
 * Checks the text format one copy of the program uses to pass a request to another, and the Unix
 * socket channel that carries it. The format tests encode and decode in memory. In the channel
 * tests the test thread plays the holder: it listens, serves from its event loop and records what
 * the handler gets, while the second copy runs on another thread or in a forked process. The
 * holder can answer only while this thread pumps events, so a wait for an answer has to pump as
 * well. A sender is told the outcome before the handler runs, so the tests check the two
 * separately.
 */
#include "app/InstanceChannel.h"
#include "app/InstanceRequest.h"
#include "app/SingleInstance.h"
#include "tests/support/PumpUntil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Kind = InstanceRequest::Kind;
using Result = InstanceChannel::HandOverResult;
using std::chrono::milliseconds;

// The two tokens are plain strings in a fixed order, activation token first and startup id second;
// a swap would still compile. Left empty, a token means there is none.
InstanceRequest Request(Kind kind, std::string token = {}, std::string startupId = {}) {
    InstanceRequest request;
    request.kind = kind;
    request.activationToken = std::move(token);
    request.startupId = std::move(startupId);
    return request;
}

// --- the format ---

TEST(InstanceRequestFormat, EveryKindAndTokenSurvivesTheTrip) {
    // The last entry sits on the limits: '!' and '~' are the first and last printable ASCII
    // characters after the blank, and the startup id has exactly kMaxTokenSize characters. One
    // character more is refused in the table of malformed requests.
    const std::vector<InstanceRequest> requests = {
        Request(Kind::Show),
        Request(Kind::Tray),
        Request(Kind::Show, "wayland-token-1"),
        Request(Kind::Show, "", "launcher-42-host_TIME1234"),
        Request(Kind::Tray, "a!~#", std::string(InstanceRequest::kMaxTokenSize, 'x')),
    };
    for (const InstanceRequest& request : requests) {
        std::string why;
        const std::optional<InstanceRequest> decoded = InstanceRequest::Decode(request.Encode(), &why);
        ASSERT_TRUE(decoded) << request.Encode() << why;
        EXPECT_EQ(*decoded, request) << request.Encode();
    }
    // What travels between two copies, possibly of two versions: fixed, line for line.
    EXPECT_EQ(Request(Kind::Tray, "abc", "id_TIME42").Encode(),
              "vexil-config-instance 1\nkind tray\nxdg-activation-token abc\ndesktop-startup-id id_TIME42\nend\n");
    // An empty token leaves its whole line out. The encoder may not write the keyword with nothing
    // after it, because the decoder refuses such a line (the emptyToken case).
    EXPECT_EQ(Request(Kind::Show).Encode(), "vexil-config-instance 1\nkind show\nend\n");
}

struct MalformedCase {
    const char* name;
    std::string text;
};

// GoogleTest finds this by argument type when it prints a parameter. Without it the struct would
// be dumped as raw bytes; the name is enough to find the case.
void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

class MalformedRequests : public ::testing::TestWithParam<MalformedCase> {};

// A refusal has two parts: no request comes back, and the reason is filled in. A decoder that
// refuses without a reason fails here too.
TEST_P(MalformedRequests, AreRefused) {
    std::string why;
    EXPECT_FALSE(InstanceRequest::Decode(GetParam().text, &why)) << GetParam().text;
    EXPECT_FALSE(why.empty());
}

// The valid first line, shared so that most cases below differ from a good request in just one
// respect.
const std::string kHead = "vexil-config-instance 1\n";

// Each text breaks one rule of the format. The final newline counts: "end" without it
// (lastLineOpen) is as incomplete as no "end" at all. The case with the NUL byte gives its length,
// 37, because a string built from the bare literal would stop at the NUL and test a cut-off
// request instead: 10 bytes for the kind line, 23 for the startup id line with its newline, 4 for
// "end". The oversized case passes the limit with its blank lines alone, before header and kind
// are counted.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedRequests,
    ::testing::Values(
        MalformedCase{"empty", ""}, MalformedCase{"headerOnly", kHead},
        MalformedCase{"otherVersion", "vexil-config-instance 2\nkind show\nend\n"},
        MalformedCase{"noHeader", "kind show\nend\n"}, MalformedCase{"noKind", kHead + "end\n"},
        MalformedCase{"noEnd", kHead + "kind show\n"}, MalformedCase{"lastLineOpen", kHead + "kind show\nend"},
        MalformedCase{"afterEnd", kHead + "kind show\nend\nxdg-activation-token late\n"},
        MalformedCase{"unknownKind", kHead + "kind window\nend\n"},
        MalformedCase{"kindTwice", kHead + "kind show\nkind tray\nend\n"},
        MalformedCase{"tokenTwice", kHead + "kind show\nxdg-activation-token a\nxdg-activation-token b\nend\n"},
        MalformedCase{"tokenWithBlank", kHead + "kind show\nxdg-activation-token a b\nend\n"},
        MalformedCase{"tokenWithControl", kHead + "kind show\ndesktop-startup-id a\x1b[2Jb\nend\n"},
        MalformedCase{"tokenWithNul", kHead + std::string("kind show\ndesktop-startup-id a\0b\nend\n", 37)},
        MalformedCase{"tokenNotAscii", kHead + "kind show\ndesktop-startup-id caf\xc3\xa9\nend\n"},
        MalformedCase{"emptyToken", kHead + "kind show\nxdg-activation-token \nend\n"},
        MalformedCase{"tokenTooLong", kHead + "kind show\nxdg-activation-token " +
                                          std::string(InstanceRequest::kMaxTokenSize + 1, 'x') + "\nend\n"},
        MalformedCase{"unknownLine", kHead + "kind show\ncommand rm\nend\n"},
        MalformedCase{"lineWithoutValue", kHead + "kind\nend\n"},
        MalformedCase{"carriageReturns", "vexil-config-instance 1\r\nkind show\r\nend\r\n"},
        MalformedCase{"oversized",
                      kHead + "kind show\n" + std::string(InstanceRequest::kMaxEncodedSize, '\n') + "end\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The environment belongs to the whole test process, so both variables are put back at the end.
// The checks are EXPECT, not ASSERT, because an early return would skip that and leak the values
// into later tests.
TEST(InstanceRequestFormat, TakesTheTokensOfTheEnvironmentThatCanTravel) {
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
        // The value is copied at once, since a later setenv or unsetenv may invalidate the pointer
        // getenv returned. nullopt keeps "not set" apart from "set but empty", so that the
        // variable is removed again rather than left empty.
        const char* value = std::getenv(name);
        saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }

    ::setenv("XDG_ACTIVATION_TOKEN", "token-from-the-compositor", 1);
    ::setenv("DESKTOP_STARTUP_ID", "launcher-7_TIME99", 1);
    EXPECT_EQ(InstanceRequest::FromEnvironment(Kind::Tray),
              Request(Kind::Tray, "token-from-the-compositor", "launcher-7_TIME99"));
    // One the format cannot carry stays behind; the request goes without it.
    ::setenv("XDG_ACTIVATION_TOKEN", "two words", 1);
    ::unsetenv("DESKTOP_STARTUP_ID");
    EXPECT_EQ(InstanceRequest::FromEnvironment(Kind::Show), Request(Kind::Show));

    for (const Saved& s : saved) {
        if (s.value)
            ::setenv(s.name, s.value->c_str(), 1);
        else
            ::unsetenv(s.name);
    }
}

// --- the channel, on real sockets ---

// A private directory, as the runtime directory of a login session is.
class ChannelDir {
public:
    // EXPECT because a constructor cannot contain ASSERT, which returns from the function it
    // stands in.
    ChannelDir() { EXPECT_TRUE(m_dir.isValid()); }
    std::string Path() const { return m_dir.path().toStdString(); }
    // Built from the constants of SingleInstance, so the tests use the same file name scheme and
    // not a copy of it.
    std::string SocketPath() const { return Path() + "/" + SingleInstance::kLockName + SingleInstance::kChannelSuffix; }

private:
    // Removes the directory and what is in it on destruction. Tests declare the ChannelDir before
    // the channel, so the channel goes first.
    QTemporaryDir m_dir;
};

// A second copy's hand-over, run on a thread while this one serves the event loop, as the holder's does.
struct PendingHandOver {
    // The thread fills in `why` and `took` before it returns its result, so they are complete once
    // this future is ready.
    std::future<Result> result;
    std::string why;
    std::chrono::steady_clock::duration took{};
};

std::unique_ptr<PendingHandOver> StartHandOver(const std::string& path, const InstanceRequest& request,
                                               milliseconds bound = InstanceChannel::kHandOverBound) {
    // On the heap because the thread keeps a plain pointer to it: returning the unique_ptr moves
    // the pointer, not the object. The caller has to keep it until the result is in.
    auto pending = std::make_unique<PendingHandOver>();
    PendingHandOver* p = pending.get();
    // launch::async forces a real thread. A deferred call would never report ready to the polling
    // in Finish, and it would run on the very thread that has to serve. Path and request are
    // captured by value because the caller's temporaries are gone before the thread is done.
    p->result = std::async(std::launch::async, [p, path, request, bound] {
        const auto start = std::chrono::steady_clock::now();
        const Result result = InstanceChannel::HandOver(path, request, bound, &p->why);
        p->took = std::chrono::steady_clock::now() - start;
        return result;
    });
    return pending;
}

// Serves until the hand-over has ended; its bound ends it in any case.
Result Finish(PendingHandOver& pending) {
    // Waiting of zero seconds only asks whether the result is there, and the event loop runs
    // between the questions. A plain get() would block the loop that has to answer. The outer
    // limit is there to fail the test with a message; get() may be called only once per hand-over.
    EXPECT_TRUE(PumpUntil([&] { return pending.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                          15000));
    return pending.result.get();
}

// Runs the event loop for a while, as a holder that is busy starting does before it serves.
void Busy(milliseconds time) {
    // The condition is the deadline itself. PumpUntil gets a second more than that as its own
    // limit, so the deadline is what normally ends the wait: 300 ms of work has a limit of 1300.
    const auto end = std::chrono::steady_clock::now() + time;
    PumpUntil([&] { return std::chrono::steady_clock::now() >= end; }, static_cast<int>(time.count()) + 1000);
}

struct Recorder {
    std::vector<InstanceRequest> requests;
    // The handler holds a pointer to this recorder, so the recorder must stay in place and outlive
    // the Serving it is given to. The tests declare it first, which makes it go last.
    InstanceChannel::Handler Handler() {
        return [this](const InstanceRequest& request) {
            requests.push_back(request);
        };
    }
};

// Follows a channel from Listen to Close: the socket's type and permissions, two requests in
// order, and the name gone from the directory afterwards.
TEST(InstanceChannel, RequestsReachTheHolderWithTheirKindAndTokens) {
    ChannelDir dir;
    InstanceChannel channel;
    std::string why;
    ASSERT_TRUE(channel.Listen(dir.SocketPath(), &why)) << why;
    struct stat st {};
    ASSERT_EQ(::lstat(dir.SocketPath().c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    // The mask drops the file type bits, leaving the permissions: read and write for the owner,
    // nothing for anyone else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    Recorder recorder;
    const InstanceChannel::Serving serving = channel.Serve(recorder.Handler());
    const std::vector<InstanceRequest> sent = {Request(Kind::Show, "xdg-token", "launcher_TIME5"), Request(Kind::Tray)};
    for (const InstanceRequest& request : sent) {
        auto pending = StartHandOver(dir.SocketPath(), request);
        EXPECT_EQ(Finish(*pending), Result::Delivered) << pending->why;
    }
    // Handed to the handler from the event loop, once each.
    EXPECT_TRUE(PumpUntil([&] { return recorder.requests.size() >= sent.size(); }));
    // The size check above is met as soon as two requests are in. The extra time gives a wrongly
    // repeated one the chance to show up, and the exact comparison then catches it.
    Busy(milliseconds(50));
    EXPECT_EQ(recorder.requests, sent);

    channel.Close();
    EXPECT_NE(::lstat(dir.SocketPath().c_str(), &st), 0) << "the socket outlived its channel";
}

// A second copy started while the first is still on its way: first without its socket yet, then
// listening but not yet serving (its event loop not running).
TEST(InstanceChannel, SecondCopyWaitsForAHolderStillStartingAndGetsThrough) {
    for (const bool listeningAlready : {false, true}) {
        SCOPED_TRACE(listeningAlready ? "listening, not serving yet" : "not listening yet");
        ChannelDir dir;
        InstanceChannel channel;
        if (listeningAlready) {
            ASSERT_TRUE(channel.Listen(dir.SocketPath(), nullptr));
        }
        auto pending = StartHandOver(dir.SocketPath(), Request(Kind::Show, "t"));
        Busy(milliseconds(300));
        // The hand-over must still be waiting. Had it given up, or claimed success with nobody
        // serving, the delivery below would prove nothing.
        ASSERT_NE(pending->result.wait_for(std::chrono::seconds(0)), std::future_status::ready) << pending->why;
        if (!listeningAlready) {
            ASSERT_TRUE(channel.Listen(dir.SocketPath(), nullptr));
        }
        Recorder recorder;
        const InstanceChannel::Serving serving = channel.Serve(recorder.Handler());
        EXPECT_EQ(Finish(*pending), Result::Delivered) << pending->why;
        EXPECT_TRUE(PumpUntil([&] { return recorder.requests.size() == 1; }));
    }
}

TEST(InstanceChannel, WaitEndsWithinItsBoundWhenNobodyAnswers) {
    // Short, so the test need not sit out the default bound. The checks below allow 370 ms to just
    // under 4 s: up to 30 ms early for timer rounding, and ten times the bound for a loaded
    // machine.
    const milliseconds bound(400);
    for (const bool listening : {true, false}) {
        SCOPED_TRACE(listening ? "listening, never serving" : "nobody listening");
        ChannelDir dir;
        InstanceChannel channel;
        if (listening) {
            ASSERT_TRUE(channel.Listen(dir.SocketPath(), nullptr));
        }
        auto pending = StartHandOver(dir.SocketPath(), Request(Kind::Show), bound);
        // Nothing serves here: the wait has to end by itself.
        ASSERT_EQ(pending->result.wait_for(bound * 10), std::future_status::ready) << "still waiting";
        const Result result = pending->result.get();
        // The result tells the two situations apart. The kernel completes a connection to a
        // listening socket before anyone accepts it, so the sender gets through and then hears
        // nothing (NoAnswer); without a socket there is nothing to connect to (NoChannel).
        EXPECT_EQ(result, listening ? Result::NoAnswer : Result::NoChannel) << pending->why;
        EXPECT_GE(pending->took, bound - milliseconds(30)) << "gave up before its time";
        // Far beyond the bound only when it did not end by itself.
        EXPECT_LT(pending->took, bound * 10);
        EXPECT_FALSE(pending->why.empty());
    }
}

// Bound to the name and closed without removing it, as a copy that was killed leaves its socket.
void LeaveStaleSocket(const std::string& path) {
    // Closing a Unix socket does not remove its name from the file system. What stays behind is a
    // socket file on which connections are refused.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(fd, 1), 0);
    ::close(fd);
}

TEST(InstanceChannel, StaleSocketOfADeadCopyIsReplaced) {
    ChannelDir dir;
    LeaveStaleSocket(dir.SocketPath());
    // An ASSERT inside a helper ends only the helper. This passes its failure on to the test.
    ASSERT_FALSE(HasFatalFailure());
    // Nobody answers on it: a second copy meeting it gives up within its bound.
    auto early = StartHandOver(dir.SocketPath(), Request(Kind::Show), milliseconds(200));
    // No pumping is needed, as this thread is not serving yet. NoChannel rather than NoAnswer,
    // since the connection itself fails.
    EXPECT_EQ(early->result.get(), Result::NoChannel) << early->why;

    InstanceChannel channel;
    std::string why;
    ASSERT_TRUE(channel.Listen(dir.SocketPath(), &why)) << why;
    Recorder recorder;
    const InstanceChannel::Serving serving = channel.Serve(recorder.Handler());
    auto pending = StartHandOver(dir.SocketPath(), Request(Kind::Tray));
    EXPECT_EQ(Finish(*pending), Result::Delivered) << pending->why;
}

// Listen may replace a dead socket but not a file of another type. Reading the contents back shows
// that the file was neither removed nor emptied.
TEST(InstanceChannel, SomethingElseInPlaceOfTheSocketIsLeftAlone) {
    ChannelDir dir;
    std::ofstream(dir.SocketPath()) << "not a socket";
    InstanceChannel channel;
    std::string why;
    EXPECT_FALSE(channel.Listen(dir.SocketPath(), &why));
    EXPECT_NE(why.find("not a socket"), std::string::npos) << why;
    EXPECT_FALSE(channel.Listening());
    std::ifstream in(dir.SocketPath());
    std::string contents;
    std::getline(in, contents);
    EXPECT_EQ(contents, "not a socket");
}

// A peer that speaks for itself: sends `bytes` (optionally closing its side) and reads what comes back,
// until the holder closes the connection.
struct RawExchange {
    std::string answer;
    // Stays false when the holder closes the connection before taking all the bytes.
    bool sentAll = false;
};

// Bypasses InstanceChannel::HandOver, so that bytes it would not produce can be sent. It runs on
// its own thread because the holder serves on the test's.
std::future<RawExchange> RawPeer(const std::string& path, std::string bytes, bool closeAfterSending) {
    return std::async(std::launch::async, [path, bytes = std::move(bytes), closeAfterSending] {
        RawExchange exchange;
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            // Cannot be mistaken for an answer of the holder, so a failed connection shows up as
            // such in the comparison.
            exchange.answer = "<no connection>";
            return exchange;
        }
        // Ten seconds for each blocking send or receive, so a holder that stops responding cannot
        // hang the thread; Collect waits 15.
        timeval timeout{10, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a
            // connection closed by the holder into an error return; otherwise SIGPIPE would end
            // the whole test program.
            const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                break; // the holder refused and closed before taking it all
            sent += static_cast<std::size_t>(n);
        }
        exchange.sentAll = sent == bytes.size();
        // Closes the sending direction only: the holder sees the end of the request, and its
        // answer can still be read.
        if (closeAfterSending)
            ::shutdown(fd, SHUT_WR);
        char buffer[256];
        ssize_t n;
        // Ends when the holder closes (0) and also on an error or timeout (-1). In the latter case
        // the answer is whatever had arrived, possibly nothing.
        while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
            exchange.answer.append(buffer, static_cast<std::size_t>(n));
        ::close(fd);
        return exchange;
    });
}

RawExchange Collect(std::future<RawExchange>& peer) {
    EXPECT_TRUE(PumpUntil([&] { return peer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 15000));
    return peer.get();
}

TEST(InstanceChannel, MalformedOrOversizedRequestsAreRefusedAndServingGoesOn) {
    ChannelDir dir;
    InstanceChannel channel;
    ASSERT_TRUE(channel.Listen(dir.SocketPath(), nullptr));
    Recorder recorder;
    const InstanceChannel::Serving serving = channel.Serve(recorder.Handler());

    // One that connects and says nothing must not hold up the others.
    auto silent = RawPeer(dir.SocketPath(), "", false);
    // Gives the silent peer time to connect first, so that it is already waiting when the others
    // come.
    Busy(milliseconds(100));

    struct Bad {
        const char* name;
        std::string bytes;
        bool closeAfterSending;
    };
    // Only unfinishedThenClosed closes its side. The others keep the connection open, so the
    // holder has to refuse them by content or size and not because the input ended. The binary
    // text gives its length, 8, as it starts with a NUL byte.
    const std::vector<Bad> bad = {
        {"otherVersion", "vexil-config-instance 9\nkind show\nend\n", false},
        {"binary", std::string("\x00\xff\x10\nend\n", 8), false},
        {"unfinishedThenClosed", "vexil-config-instance 1\nkind show\n", true},
        {"oversized", std::string(64 * 1024, 'A'), false},
        {"oversizedLines", "vexil-config-instance 1\nkind show\n" + std::string(8 * 1024, '\n'), false},
    };
    for (const Bad& b : bad) {
        auto peer = RawPeer(dir.SocketPath(), b.bytes, b.closeAfterSending);
        EXPECT_EQ(Collect(peer).answer, "refused\n") << b.name;
    }
    // One that would send without end is cut off once it is past the size of any request: the holder
    // neither reads nor keeps the rest.
    auto flood = RawPeer(dir.SocketPath(), std::string(16 * 1024 * 1024, 'A'), false);
    // 16 MiB is far more than the socket buffers normally hold, so sending can finish only if the
    // holder keeps reading. That makes sentAll a fair check here, while the 64 KiB case above
    // might fit into the buffers whole.
    const RawExchange flooded = Collect(flood);
    EXPECT_FALSE(flooded.sentAll);
    EXPECT_EQ(flooded.answer, "refused\n");
    auto good = StartHandOver(dir.SocketPath(), Request(Kind::Show, "after-the-bad-ones"));
    EXPECT_EQ(Finish(*good), Result::Delivered) << good->why;
    // The silent one is let go after its time.
    EXPECT_EQ(Collect(silent).answer, "refused\n");

    Busy(milliseconds(50));
    // Of all the peers only the good one got to the handler, and only once.
    ASSERT_EQ(recorder.requests.size(), 1u);
    EXPECT_EQ(recorder.requests[0].activationToken, "after-the-bad-ones");
}

TEST(InstanceChannel, RequestsTakenAfterServingEndsNeverReachTheHandler) {
    ChannelDir dir;
    InstanceChannel channel;
    ASSERT_TRUE(channel.Listen(dir.SocketPath(), nullptr));
    // Two copies wait in the backlog, so that both are answered before the handler runs for the first, which
    // ends serving (as the window going away does).
    auto first = StartHandOver(dir.SocketPath(), Request(Kind::Show, "first"));
    auto second = StartHandOver(dir.SocketPath(), Request(Kind::Show, "second"));
    // Time for both threads to connect. With only one in the backlog, the second might arrive
    // after serving has ended and find nobody to answer it.
    Busy(milliseconds(300));
    std::vector<InstanceRequest> handled;
    std::optional<InstanceChannel::Serving> serving;
    // The handler destroys the Serving it was called from. This relies on the handler running
    // later, from the event loop: during Serve the optional would still be empty, reset would do
    // nothing, and serving would go on.
    serving.emplace(channel.Serve([&](const InstanceRequest& request) {
        handled.push_back(request);
        serving.reset();
    }));
    EXPECT_EQ(Finish(*first), Result::Delivered) << first->why;
    // Delivered means that the holder took the request, not that its handler saw it: two are
    // delivered, one is handled.
    EXPECT_EQ(Finish(*second), Result::Delivered) << second->why;
    Busy(milliseconds(100));
    EXPECT_EQ(handled.size(), 1u);
    EXPECT_FALSE(serving);
    // Ending the Serving does not close the channel; the socket keeps listening.
    EXPECT_TRUE(channel.Listening());
}

TEST(InstanceChannel, PathTooLongForASocketGivesNoChannel) {
    ChannelDir dir;
    // The last part alone has as many characters as sun_path has bytes, so the path is too long
    // whatever the temporary directory is called.
    const std::string path = dir.Path() + "/" + std::string(sizeof(sockaddr_un::sun_path), 'p');
    InstanceChannel channel;
    std::string why;
    EXPECT_FALSE(channel.Listen(path, &why));
    EXPECT_NE(why.find("too long"), std::string::npos) << why;
    EXPECT_FALSE(channel.Listening());
    struct stat st {};
    EXPECT_NE(::lstat(path.c_str(), &st), 0);

    // The second copy sees at once that there is nothing to wait for.
    auto pending = StartHandOver(path, Request(Kind::Show));
    EXPECT_EQ(pending->result.get(), Result::NoChannel);
    // A missing socket is worth waiting for, since its holder may still be starting. A path that
    // can never be one is not, so the result must come well before the bound.
    EXPECT_LT(pending->took, InstanceChannel::kHandOverBound / 2);
    EXPECT_NE(pending->why.find("too long"), std::string::npos) << pending->why;
}

// The socket lies in a private directory; were it reachable all the same, the holder still takes requests
// from its own user only. Across two real processes, the other one of another user where root can make one.
TEST(InstanceChannel, OnlyPeersOfTheSameUserAreServedAcrossProcesses) {
    struct Peer {
        const char* name;
        uid_t uid;
        bool served;
    };
    std::vector<Peer> peers = {{"sameUser", ::getuid(), true}};
    // Only root may switch to another user id. Without root the loop has one round, for the same
    // user.
    if (::geteuid() == 0)
        peers.push_back({"otherUser", 54321, false});
    else
        std::fprintf(stderr, "(another user's peer needs root; checking the same user's only)\n");

    for (const Peer& peer : peers) {
        SCOPED_TRACE(peer.name);
        ChannelDir dir;
        // Opens the directory to others, and the chmod of the socket below does the same for the
        // socket, which Listen creates with 0600. Otherwise the file permissions would stop the
        // other user's child at connect, and the holder's own check would not be tested.
        ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
        InstanceChannel channel;
        ASSERT_TRUE(channel.Listen(dir.SocketPath(), nullptr));
        ASSERT_EQ(::chmod(dir.SocketPath().c_str(), 0666), 0);
        Recorder recorder;
        const InstanceChannel::Serving serving = channel.Serve(recorder.Handler());

        // The child speaks the format itself, so that only the holder judges who it is: 0 for "ok".
        const pid_t child = ::fork();
        // The child leaves only through _exit, so it does not return into the test run or run the
        // exit handlers and destructors it inherited. The codes from 100 up mark a failed setup;
        // they differ from 1, so a child that never got to ask does not count as refused.
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The group goes first: once the user id is no longer root's, the process may not
            // change its group.
            if (peer.uid != ::getuid() && (::setgid(peer.uid) != 0 || ::setuid(peer.uid) != 0))
                ::_exit(100);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::snprintf(address.sun_path, sizeof address.sun_path, "%s", dir.SocketPath().c_str());
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
                ::_exit(101);
            const std::string text = Request(Kind::Show, "from-the-child").Encode();
            if (::send(fd, text.data(), text.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(text.size()))
                ::_exit(102);
            // Zeroed, and read with one byte to spare, so the text is always terminated. The
            // comparison needs exactly the three bytes of "ok\n"; a refusal or a closed connection
            // gives 1.
            char answer[16] = {};
            const ssize_t n = ::recv(fd, answer, sizeof answer - 1, 0);
            ::_exit(n == 3 && std::string(answer) == "ok\n" ? 0 : 1);
        }
        int status = 0;
        // WNOHANG only asks whether the child has ended. A blocking waitpid would stop the event
        // loop that has to answer the child.
        EXPECT_TRUE(PumpUntil([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 15000));
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), peer.served ? 0 : 1);
        Busy(milliseconds(50));
        // The answer alone is not enough: a peer that was refused must not have reached the
        // handler either.
        EXPECT_EQ(recorder.requests.size(), peer.served ? 1u : 0u);
    }
}

} // namespace
