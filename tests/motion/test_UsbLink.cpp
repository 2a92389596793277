/*
 * Builds small fake sysfs trees on disk and checks what ReadUsbLink makes of them and how
 * UsbLinkVerdict words the result. Each table entry holds the speeds and endpoint interval to
 * write, followed by the figures and the exact sentence expected back. SysfsTree turns such an
 * entry into directories, attribute files and links, and its root is passed to ReadUsbLink in
 * place of /sys. The separate tests after the table cover the order of the hubs, a locale with a
 * decimal comma, nodes with no USB device above them, the interval arithmetic and the simulated
 * mouse.
 */
#include "motion/UsbLink.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

// The link is read from a sysfs tree of the test's own, laid out as the kernel lays it out: the mouse's USB
// device under its hubs and root hub, its interface with the endpoint, the HID device and the hidraw node,
// and the class link /dev/hidrawN is found through.

namespace {

namespace fs = std::filesystem;

// One device directory of the chain, used alike for the root hub, the hubs and the mouse. Only the
// root may have a null name: Build appends the others to the path without a check.
struct Hop {
    const char* name;
    const char* speed; // nullptr: no speed attribute
};

// What goes into the tree comes first, then what should come out. The entries use designated
// initializers, which must follow the declaration order, so moving a member here breaks each of
// them.
struct LinkCase {
    // Becomes the name of the generated test, so in the table it must be unique and made of
    // letters, digits or underscores.
    const char* what;
    Hop root;              // name nullptr: no root hub in the tree
    std::vector<Hop> hubs; // from the root down
    Hop mouse;
    // Written as sysfs has it, two hex digits without a prefix: "0a" is 10, and "11" is 17, one
    // past the highest value valid at high speed.
    const char* bInterval; // nullptr: no endpoint directory
    // Expected
    std::optional<uint32_t> maxRateHz;
    // False when some part of the chain could not be read. maxRateHz is then the bound set by the
    // parts that could.
    bool complete;
    size_t hubCount;
    const char* verdict;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LinkCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.what;
}

// Creates the missing parent directories, so attributes can be written in any order. The temporary
// stream closes at the end of its statement, so the file is complete on return. The newline is
// there because sysfs attributes end in one.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text << "\n";
}

// Owns a temporary directory for the length of a test. It cannot be copied, as two owners would
// both remove the same directory.
class SysfsTree {
public:
    SysfsTree() {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/vexil-usblink-XXXXXX";
        m_root = ::mkdtemp(pattern);
    }
    ~SysfsTree() { fs::remove_all(m_root); }
    SysfsTree(const SysfsTree&) = delete;
    SysfsTree& operator=(const SysfsTree&) = delete;

    const fs::path& Root() const { return m_root; }

    // Builds the chain and returns the hidraw node's sysfs path (as the simulated or udev side gives it).
    std::string Build(const LinkCase& c) {
        fs::path at = m_root / "devices/pci0000:00/0000:00:14.0";
        // Goes one level deeper on each call, so every device lies inside the one it is plugged
        // into: usb1, then 1-2, then 1-2.3 gives .../usb1/1-2/1-2.3. The calls must therefore run
        // from the root down to the mouse.
        const auto hop = [&](const Hop& h) {
            at /= h.name;
            fs::create_directories(at);
            if (h.speed)
                Write(at / "speed", h.speed);
        };
        if (c.root.name)
            hop(c.root);
        for (const Hop& h : c.hubs)
            hop(h);
        hop(c.mouse);
        // The kernel names an interface after its device, configuration and number, such as
        // 1-4:1.0.
        const fs::path interface = at / (std::string(c.mouse.name) + ":1.0");
        Write(interface / "bInterfaceNumber", "00");
        // A control endpoint and an OUT endpoint first: only the interrupt IN one counts.
        Write(interface / "ep_00/bEndpointAddress", "00");
        Write(interface / "ep_00/bmAttributes", "00");
        Write(interface / "ep_00/bInterval", "00");
        // Has the same interrupt type (03) as the motion endpoint and differs only in the
        // direction bit of the address: 02 is OUT, 81 is IN. Its interval of 10 would mean 64 ms
        // at high speed, so taking it by mistake would show in the rate.
        Write(interface / "ep_02/bEndpointAddress", "02");
        Write(interface / "ep_02/bmAttributes", "03");
        Write(interface / "ep_02/bInterval", "0a");
        // With no interval given, only the two endpoints above remain, so the NoEndpoint case also
        // checks that neither is taken instead.
        if (c.bInterval) {
            Write(interface / "ep_81/bEndpointAddress", "81");
            Write(interface / "ep_81/bmAttributes", "03");
            Write(interface / "ep_81/bInterval", c.bInterval);
        }
        const fs::path node = interface / "0003:3A7E:1980.0001/hidraw/hidraw7";
        fs::create_directories(node);
        fs::create_directories(m_root / "class/hidraw");
        // A relative target is resolved from the link's own directory, class/hidraw, so two steps
        // up lead back to the tree's root.
        fs::create_symlink(fs::path("../..") / node.lexically_relative(m_root), m_root / "class/hidraw/hidraw7");
        // The path begins with /sys, not with the temporary directory. The caller passes Root()
        // separately, and the reader has to map one onto the other.
        return "/" + fs::path("sys" / node.lexically_relative(m_root)).string();
    }

private:
    fs::path m_root;
};

class UsbLinkTable : public ::testing::TestWithParam<LinkCase> {};

// The digit in usb1 is the bus number that the names below it start with: 1-2.1.4 is port 4 of the
// hub on port 1 of the hub on port 2 of bus 1.
const Hop kRoot480{"usb1", "480"};

// clang-format off
const LinkCase kCases[] = {
    {.what = "HighSpeedStraightToTheRootPort", .root = kRoot480, .hubs = {}, .mouse = {"1-4", "480"},
     .bInterval = "01", .maxRateHz = 8000, .complete = true, .hubCount = 0,
     .verdict = "480 Mb/s, straight to the computer: allows 8000Hz"},
    {.what = "FullSpeedStraight", .root = kRoot480, .hubs = {}, .mouse = {"1-4", "12"},
     .bInterval = "01", .maxRateHz = 1000, .complete = true, .hubCount = 0,
     .verdict = "12 Mb/s, straight to the computer: allows at most 1000Hz; the mouse got no high-speed link: "
                "try another port of the computer, or another cable"},
    {.what = "HighSpeedThroughOneHub", .root = kRoot480, .hubs = {{"1-2", "480"}}, .mouse = {"1-2.3", "480"},
     .bInterval = "01", .maxRateHz = 8000, .complete = true, .hubCount = 1,
     .verdict = "480 Mb/s through a hub: allows 8000Hz"},
    {.what = "FullSpeedThroughOneHub", .root = kRoot480, .hubs = {{"1-2", "12"}}, .mouse = {"1-2.3", "12"},
     .bInterval = "01", .maxRateHz = 1000, .complete = true, .hubCount = 1,
     .verdict = "12 Mb/s through a hub: allows at most 1000Hz; plug the mouse into a port of the computer itself"},
    {.what = "ThroughTwoHubs", .root = kRoot480, .hubs = {{"1-2", "480"}, {"1-2.1", "480"}},
     .mouse = {"1-2.1.4", "480"}, .bInterval = "01", .maxRateHz = 8000, .complete = true, .hubCount = 2,
     .verdict = "480 Mb/s through 2 hubs: allows 8000Hz"},
    // The mouse's own port reports high speed under a hub that runs at full speed: the hub limits.
    {.what = "HighSpeedMouseBehindAFullSpeedHub", .root = kRoot480, .hubs = {{"1-2", "480"}, {"1-2.1", "12"}},
     .mouse = {"1-2.1.4", "480"}, .bInterval = "01", .maxRateHz = 1000, .complete = true, .hubCount = 2,
     .verdict = "480 Mb/s through 2 hubs (a hub runs at 12 Mb/s): allows at most 1000Hz; plug the mouse into a "
                "port of the computer itself"},
    {.what = "FullSpeedRootPort", .root = {"usb3", "12"}, .hubs = {}, .mouse = {"3-1", "12"},
     .bInterval = "01", .maxRateHz = 1000, .complete = true, .hubCount = 0,
     .verdict = "12 Mb/s, straight to the computer: allows at most 1000Hz; plug the mouse into a high-speed "
                "(USB 2.0 or later) port of the computer"},
    // bInterval 4 at high speed: 2^3 microframes, 1 ms.
    {.what = "EndpointAsksForOneMillisecond", .root = kRoot480, .hubs = {}, .mouse = {"1-4", "480"},
     .bInterval = "04", .maxRateHz = 1000, .complete = true, .hubCount = 0,
     .verdict = "480 Mb/s, straight to the computer: allows at most 1000Hz; the mouse's motion endpoint asks to "
                "be polled every 1000 us"},
    // At full speed bInterval counts whole frames: 2 ms.
    {.what = "FullSpeedEndpointOfTwoFrames", .root = kRoot480, .hubs = {}, .mouse = {"1-4", "12"},
     .bInterval = "02", .maxRateHz = 500, .complete = true, .hubCount = 0,
     .verdict = "12 Mb/s, straight to the computer: allows at most 500Hz; the mouse got no high-speed link: try "
                "another port of the computer, or another cable"},
    {.what = "SuperSpeedRootHub", .root = {"usb2", "5000"}, .hubs = {}, .mouse = {"2-1", "480"},
     .bInterval = "01", .maxRateHz = 8000, .complete = true, .hubCount = 0,
     .verdict = "480 Mb/s, straight to the computer: allows 8000Hz"},
    // The kernel writes "unknown" for a speed it does not know.
    {.what = "SpeedTheKernelDoesNotKnow", .root = kRoot480, .hubs = {}, .mouse = {"1-4", "unknown"},
     .bInterval = "01", .maxRateHz = 8000, .complete = false, .hubCount = 0,
     .verdict = "speed unknown, straight to the computer: the rate it allows is unknown (could not read the "
                "mouse's speed)"},
    {.what = "NoSpeedAttribute", .root = kRoot480, .hubs = {}, .mouse = {"1-4", nullptr},
     .bInterval = "01", .maxRateHz = 8000, .complete = false, .hubCount = 0,
     .verdict = "speed unknown, straight to the computer: the rate it allows is unknown (could not read the "
                "mouse's speed)"},
    {.what = "NoEndpoint", .root = kRoot480, .hubs = {}, .mouse = {"1-4", "480"},
     .bInterval = nullptr, .maxRateHz = 8000, .complete = false, .hubCount = 0,
     .verdict = "480 Mb/s, straight to the computer: the rate it allows is unknown (could not read the motion "
                "endpoint's bInterval)"},
    // What is known still bounds the rate: a full-speed link allows no more than 1000 whatever the rest.
    {.what = "HubSpeedUnknownBehindAFullSpeedLink", .root = kRoot480, .hubs = {{"1-2", nullptr}},
     .mouse = {"1-2.3", "12"}, .bInterval = "01", .maxRateHz = 1000, .complete = false, .hubCount = 1,
     .verdict = "12 Mb/s through a hub: allows at most 1000Hz; plug the mouse into a port of the computer itself "
                "(could not read the speed of 1-2)"},
    {.what = "NoRootHubInTheTree", .root = {nullptr, nullptr}, .hubs = {}, .mouse = {"1-4", "480"},
     .bInterval = "01", .maxRateHz = 8000, .complete = false, .hubCount = 0,
     .verdict = "480 Mb/s: the rate it allows is unknown (could not read the computer's root hub)"},
    {.what = "EndpointIntervalOutOfRange", .root = kRoot480, .hubs = {}, .mouse = {"1-4", "480"},
     .bInterval = "11", .maxRateHz = 8000, .complete = false, .hubCount = 0,
     .verdict = "480 Mb/s, straight to the computer: the rate it allows is unknown (could not read the motion "
                "endpoint's bInterval)"},
};
// clang-format on

TEST_P(UsbLinkTable, ReadsTheChainAndJudgesWhatItAllows) {
    const LinkCase& c = GetParam();
    // A fresh tree for each case, so no attribute from another case can stand in for one left out
    // on purpose.
    SysfsTree tree;
    const std::string sysfsNode = tree.Build(c);
    // Found from the sysfs path and from the /dev node alike.
    for (const std::string& node : {sysfsNode, std::string("/dev/hidraw7")}) {
        SCOPED_TRACE(node);
        const UsbLink link = ReadUsbLink(node, tree.Root().string());
        // Stops here when nothing was found, since the checks that follow read the fields of the
        // link.
        ASSERT_TRUE(link.found);
        EXPECT_EQ(link.devicePath.substr(link.devicePath.rfind('/') + 1), c.mouse.name);
        EXPECT_EQ(link.hubs.size(), c.hubCount);
        EXPECT_EQ(link.complete, c.complete);
        // An incomplete chain with an expected 8000, such as NoEndpoint, has its rate left
        // unchecked and is judged by its verdict. HubSpeedUnknownBehindAFullSpeedLink expects 1000
        // and is compared below.
        if (c.complete) {
            EXPECT_EQ(link.maxRateHz, c.maxRateHz);
        } else if (c.maxRateHz && *c.maxRateHz < 8000) {
            // Only a bound below what the fastest link allows is worth claiming.
            EXPECT_EQ(link.maxRateHz, c.maxRateHz);
        }
        EXPECT_EQ(UsbLinkVerdict(link), c.verdict);
    }
}

INSTANTIATE_TEST_SUITE_P(Trees, UsbLinkTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(UsbLink, FiguresOfTheChainAsRead) {
    SysfsTree tree;
    // Build reads only the chain and bInterval. The expected members are not used in this test,
    // which states its figures itself.
    const LinkCase c{.what = "",
                     .root = kRoot480,
                     .hubs = {{"1-2", "480"}, {"1-2.1", "12"}},
                     .mouse = {"1-2.1.4", "12"},
                     .bInterval = "01",
                     .maxRateHz = 1000,
                     .complete = true,
                     .hubCount = 2,
                     .verdict = ""};
    const UsbLink link = ReadUsbLink(tree.Build(c), tree.Root().string());
    // The indexing below needs both entries. The root hub is kept apart in rootHub and does not
    // count as a hub.
    ASSERT_EQ(link.hubs.size(), 2u);
    // Nearest the mouse first.
    EXPECT_EQ(link.hubs[0], (UsbHop{"1-2.1", 12.0}));
    EXPECT_EQ(link.hubs[1], (UsbHop{"1-2", 480.0}));
    EXPECT_EQ(link.rootHub, (UsbHop{"usb1", 480.0}));
    EXPECT_EQ(link.mouse, (UsbHop{"1-2.1.4", 12.0}));
    EXPECT_EQ(link.bInterval, 1u);
    // The mouse's own speed sets the unit: an interval of 1 is one frame of 1000 us at 12 Mb/s,
    // but would be 125 us at 480 Mb/s.
    EXPECT_EQ(link.intervalUs, 1000u);
    EXPECT_EQ(link.devicePath, "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2.1/1-2.1.4");
}

// The programs run in the user's locale (the window sets it before the mouse is asked), and sysfs writes
// "1.5" whatever it is: a locale whose decimal mark is a comma must neither hide the speed nor change how the
// verdict prints it. A German locale of the test's own, compiled from the system's locale sources.
TEST(UsbLink, ReadsAndPrintsSpeedsTheSameInEveryLocale) {
    SysfsTree tree;
    const fs::path locales = tree.Root() / "locales";
    fs::create_directories(locales);
    const std::string compile =
        "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    // Checked before the environment or the locale is touched, so giving up here leaves nothing to
    // restore.
    ASSERT_EQ(std::system(compile.c_str()), 0) << "localedef could not compile de_DE.UTF-8";
    const char* const oldLocPath = std::getenv("LOCPATH");
    // Copied, because setenv may invalidate what getenv returned. The optional tells a variable
    // that was not set from one set to nothing, so that it can be unset again afterwards.
    const std::optional<std::string> savedLocPath = oldLocPath ? std::optional<std::string>(oldLocPath) : std::nullopt;
    // Also a copy: the next setlocale call may overwrite the returned string.
    const std::string savedLocale = std::setlocale(LC_ALL, nullptr);
    ::setenv("LOCPATH", locales.c_str(), 1);
    // glibc looks for locales in LOCPATH, so the variable must be set first. The outcome is only
    // noted here, because an ASSERT would leave the test with the process still in the changed
    // locale.
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    const std::string decimalMark = std::localeconv()->decimal_point;
    // Low speed with an interval of 10 frames: 10 ms between polls, hence 100 Hz. A parser that
    // follows the locale would stop at the dot and read 1 instead of 1.5.
    const LinkCase c{.what = "",
                     .root = kRoot480,
                     .hubs = {},
                     .mouse = {"1-4", "1.5"},
                     .bInterval = "0a",
                     .maxRateHz = 100,
                     .complete = true,
                     .hubCount = 0,
                     .verdict = ""};
    const UsbLink link = ReadUsbLink(tree.Build(c), tree.Root().string());
    // Must come before the locale is restored, since the printing is under test as much as the
    // reading.
    const std::string verdict = UsbLinkVerdict(link);
    std::setlocale(LC_ALL, savedLocale.c_str());
    if (savedLocPath)
        ::setenv("LOCPATH", savedLocPath->c_str(), 1);
    else
        ::unsetenv("LOCPATH");
    // These two prove that the comma was in force. Without them the test could pass in a locale
    // that uses a dot.
    ASSERT_TRUE(german);
    ASSERT_EQ(decimalMark, ",");
    EXPECT_EQ(link.mouse.speedMbps, 1.5);
    EXPECT_EQ(link.maxRateHz, 100u);
    // rfind from position 0 matches only at the start, so the advice after the rate is left open.
    EXPECT_EQ(verdict.rfind("1.5 Mb/s, straight to the computer: allows at most 100Hz", 0), 0u) << verdict;
}

TEST(UsbLink, ANodeThatIsNotThereOrNotOnUsbIsNotFound) {
    SysfsTree tree;
    // A HID device made through uhid has a hidraw node but no USB device above it, so hidraw9
    // exists here and still has no link.
    fs::create_directories(tree.Root() / "devices/virtual/misc/uhid/0003:3A7E:1980.0001/hidraw/hidraw9");
    fs::create_directories(tree.Root() / "class/hidraw");
    fs::create_symlink("../../devices/virtual/misc/uhid/0003:3A7E:1980.0001/hidraw/hidraw9",
                       tree.Root() / "class/hidraw/hidraw9");
    // hidraw3 has no class link, and the /sys path names a directory "x" that was not created, so
    // these fail for want of a node, while /dev/hidraw9 fails for want of USB.
    for (const char* node :
         {"/dev/hidraw3", "/dev/hidraw9", "/sys/devices/virtual/misc/uhid/x/hidraw/hidraw9", "hidraw3", ""}) {
        SCOPED_TRACE(node);
        const UsbLink link = ReadUsbLink(node, tree.Root().string());
        EXPECT_FALSE(link.found);
        EXPECT_FALSE(link.maxRateHz.has_value());
        EXPECT_EQ(UsbLinkVerdict(link), "not found in sysfs: the rate it allows is unknown");
    }
}

TEST(UsbLink, EndpointIntervalsAtEachSpeed) {
    struct IntervalCase {
        unsigned bInterval;
        double speed;
        std::optional<uint32_t> us;
    };
    // From 480 Mb/s up the interval is 2^(bInterval-1) microframes of 125 us, valid from 1 to 16:
    // 4 gives 8 x 125 = 1000 us, and 16 gives 125 << 15 = 4,096,000 us. At 12 and 1.5 Mb/s it is a
    // plain count of 1000 us frames, so 255 is still valid there. Zero gives no interval at
    // either.
    const IntervalCase cases[] = {{1, 480, 125},         {2, 480, 250},          {4, 480, 1000},
                                  {16, 480, 125u << 15}, {0, 480, std::nullopt}, {17, 480, std::nullopt},
                                  {1, 5000, 125},        {1, 12, 1000},          {10, 12, 10000},
                                  {8, 1.5, 8000},        {0, 12, std::nullopt},  {255, 12, 255000}};
    for (const IntervalCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.bInterval) + " at " + std::to_string(c.speed));
        EXPECT_EQ(EndpointIntervalUs(c.bInterval, c.speed), c.us);
    }
    // The cap from the speed alone, before any endpoint interval: 1.5 Mb/s gives 1000 here, while
    // the locale test gets 100 because its endpoint asks for less.
    EXPECT_EQ(MaxRateAtSpeed(480), 8000u);
    EXPECT_EQ(MaxRateAtSpeed(10000), 8000u);
    EXPECT_EQ(MaxRateAtSpeed(12), 1000u);
    EXPECT_EQ(MaxRateAtSpeed(1.5), 1000u);
}

// Both this link and one that could not be located have found false, so callers need
// IsSimulatedUsbLink to tell them apart. The last check makes sure that a failed lookup is not
// taken for the simulated mouse.
TEST(UsbLink, TheSimulatedMouseHasNoLinkToRead) {
    const UsbLink link = SimulatedUsbLink();
    EXPECT_TRUE(IsSimulatedUsbLink(link));
    EXPECT_FALSE(link.found);
    EXPECT_FALSE(link.maxRateHz.has_value());
    EXPECT_EQ(UsbLinkVerdict(link), "none to read: the simulated mouse has no USB link");
    EXPECT_FALSE(IsSimulatedUsbLink(ReadUsbLink("/dev/hidraw-none", "/nonexistent")));
}

} // namespace
