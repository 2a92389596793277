// The device layer on the real stack: hidapi's hidraw backend enumerating through udev and talking
// hidraw ioctls, libudev's monitor, and the event reader on the node, against the mouse as the kernel
// shows it.
#include "tests/kernel/KernelFixture.h"

#include "device/Commands.h"
#include "device/DevicePath.h"
#include "device/EventListener.h"
#include "device/HidBackend.h"
#include "device/ImageLayout.h"
#include "device/UdevMonitor.h"
#include "motion/MotionReader.h"
#include "motion/PollingRateStats.h"
#include "sim/MotionGenerator.h"
#include "tests/support/BoundedWait.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/PostedMotion.h"
#include "tests/support/ThreadSleeps.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/hidraw.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

class KernelDevice : public KernelFixture {
protected:
    KernelDevice() : KernelFixture(&m_clock) {}
    VirtualClock m_clock;
};

// Waits until the listener holds the event node open (hidraw only queues reports for open readers).
bool WaitForOpen(KernelMouse& mouse, const std::string& node, int opens) {
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (mouse.Opens(node) < opens) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// What a layout must give: hidapi lists each collection on the node that declares it, in the descriptor's
// order, and the tool opens the right node for each job.
struct LayoutCase {
    const char* name;
    KernelLayout layout;
    std::vector<std::pair<uint16_t, uint16_t>> usagesInOrder; // usage page, usage
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

class KernelLayouts : public KernelFixture, public ::testing::WithParamInterface<LayoutCase> {
protected:
    KernelLayouts() : KernelFixture(&m_clock) {}
    KernelMouse::Options MouseOptions() const override {
        KernelMouse::Options options = KernelFixture::MouseOptions();
        options.layout = GetParam().layout;
        return options;
    }
    VirtualClock m_clock;
};

TEST_P(KernelLayouts, HidapiListsEveryCollectionAndTheToolOpensTheConfigurationNode) {
    const std::vector<HidCollection> collections = CurrentHidBackend().Enumerate(kKernelVendor, kVexilProductId);
    std::vector<std::pair<uint16_t, uint16_t>> usages;
    for (const HidCollection& c : collections) {
        usages.emplace_back(c.usagePage, c.usage);
        EXPECT_EQ(c.vendorId, kKernelVendor);
        EXPECT_EQ(c.productId, kVexilProductId);
        const bool vendorCollection = c.usagePage == kConfigUsagePage || c.usagePage == kEventUsagePage;
        const KernelNode expected = c.usagePage == kConfigUsagePage  ? Mouse().ConfigNode()
                                    : c.usagePage == kEventUsagePage ? Mouse().EventNode()
                                                                     : Mouse().MotionNode();
        if (vendorCollection || c.usagePage == 0x01) {
            EXPECT_EQ(c.path, expected.devNode) << c.usagePage;
        }
    }
    EXPECT_EQ(usages, GetParam().usagesInOrder);

    ASSERT_TRUE(OpenConfigInterface(kVexilProductId));
    EXPECT_EQ(deviceOpen, 1);
    DeviceInfo info;
    ASSERT_EQ(GetDeviceInfo(info), kResultOk);
    EXPECT_EQ(FormatFirmwareVersion(info.FirmwareVersion()), "V1.07");
    // Only the configuration node was asked anything.
    for (const KernelNode& node : Mouse().Nodes()) {
        if (!node.configuration) {
            EXPECT_TRUE(Mouse().Ioctls(node.devNode).empty()) << node.devNode;
        }
    }

    // The event reader finds its collection wherever it is declared.
    EventRecorder events;
    StartEventListener(events.Sink(), kVexilProductId);
    ASSERT_TRUE(WaitForOpen(Mouse(), Mouse().EventNode().devNode, 1));
    Firmware().PressCpiButton();
    events.WaitFor(2);
    const auto got = events.Events();
    StopEventListener();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].first, kEventStageChanged);
}

// hidapi's descriptor parser lists nested collections too: the boot mouse's Pointer follows its Mouse.
const std::pair<uint16_t, uint16_t> kMotion{0x01, 0x02};
const std::pair<uint16_t, uint16_t> kPointer{0x01, 0x01};
const std::pair<uint16_t, uint16_t> kConfig{kConfigUsagePage, kConfigUsage};
const std::pair<uint16_t, uint16_t> kEvents{kEventUsagePage, kEventUsage};

INSTANTIATE_TEST_SUITE_P(
    Layouts, KernelLayouts,
    ::testing::Values(
        LayoutCase{"TwoInterfaces", KernelLayout::TwoInterfaces, {kMotion, kPointer, kConfig, kEvents}},
        LayoutCase{"EventInterfaceFirst", KernelLayout::EventInterfaceFirst, {kMotion, kPointer, kEvents, kConfig}},
        LayoutCase{"OneInterface", KernelLayout::OneInterface, {kMotion, kPointer, kConfig, kEvents}},
        LayoutCase{
            "OneInterfaceEventsFirst", KernelLayout::OneInterfaceEventsFirst, {kMotion, kPointer, kEvents, kConfig}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KernelDevice, ConfigurationReadAndWrittenThroughHidrawFeatureReports) {
    ASSERT_TRUE(OpenConfigInterface(kVexilProductId));
    ASSERT_EQ(ReadConfiguration(), kResultOk);
    EXPECT_EQ(g_configImage, Firmware().Memory());

    MouseSettings changed = g_workSettings;
    changed.cpiStage[1].x = 1230;
    changed.cpiStage[1].y = 1230;
    ASSERT_EQ(WriteConfiguration(changed, 300), kStatusDone);
    MouseSettings held;
    DecodeConfigImage(Firmware().Memory(), held);
    EXPECT_EQ(held.cpiStage[1].x, 1230);
    // The whole 1041-byte report crossed the ioctl, report id first.
    ConfigBlock sent{};
    EncodeConfigBlock(changed, sent);
    EXPECT_EQ(Firmware().LastWrittenBlock(), sent);
    const auto ioctls = Mouse().Ioctls(Mouse().ConfigNode().devNode);
    EXPECT_NE(std::find(ioctls.begin(), ioctls.end(), std::pair<unsigned, unsigned>{0x06, 1041}), ioctls.end());
}

// What a program that asks hidraw directly gets (hidapi itself only asks for the descriptor's size).
TEST_F(KernelDevice, NodesAnswerHidrawsInformationIoctls) {
    const KernelNode node = Mouse().ConfigNode();
    const int fd = ::open(node.devNode.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    int size = 0;
    EXPECT_EQ(::ioctl(fd, HIDIOCGRDESCSIZE, &size), 0);
    hidraw_report_descriptor descriptor{};
    descriptor.size = static_cast<__u32>(size);
    EXPECT_EQ(::ioctl(fd, HIDIOCGRDESC, &descriptor), 0);
    // Vendor page 0xFF01, usage 2 opens the configuration descriptor.
    ASSERT_GE(size, 5);
    EXPECT_EQ(std::vector<uint8_t>(descriptor.value, descriptor.value + 5),
              (std::vector<uint8_t>{0x06, 0x01, 0xFF, 0x09, 0x02}));
    hidraw_devinfo info{};
    EXPECT_EQ(::ioctl(fd, HIDIOCGRAWINFO, &info), 0);
    EXPECT_EQ(info.bustype, 3u); // BUS_USB
    EXPECT_EQ(static_cast<uint16_t>(info.vendor), kKernelVendor);
    EXPECT_EQ(static_cast<uint16_t>(info.product), kVexilProductId);
    char name[64] = {};
    EXPECT_GT(::ioctl(fd, HIDIOCGRAWNAME(sizeof name), name), 0);
    EXPECT_STREQ(name, "Morvane Vexil 8k v2");
    ::close(fd);
}

// The kernel's errors as hidraw gives them, each met by the same link code a real mouse meets.
struct FaultCase {
    const char* name;
    bool send; // a failing HIDIOCSFEATURE, else HIDIOCGFEATURE
    int error;
    bool succeeds;         // the exchange gets through in the end
    int attemptsOfFailing; // transfers of the failing kind that reached the firmware
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

class KernelFaults : public KernelFixture, public ::testing::WithParamInterface<FaultCase> {
protected:
    KernelFaults() : KernelFixture(&m_clock) {}
    VirtualClock m_clock;
};

TEST_P(KernelFaults, TransientErrorsAreRetriedOthersFailAtOnce) {
    const FaultCase& c = GetParam();
    ASSERT_TRUE(OpenConfigInterface(kVexilProductId));
    Firmware().ClearLog();
    m_clock.ClearWaits();
    if (c.send)
        Firmware().FailNextSends(1, c.error);
    else
        Firmware().FailNextGets(1, c.error);
    DeviceInfo info;
    EXPECT_EQ(GetDeviceInfo(info) == kResultOk, c.succeeds);
    int attempts = 0;
    for (const SimulatedMouse::Exchange& e : Firmware().Log())
        attempts += e.send == c.send ? 1 : 0;
    EXPECT_EQ(attempts, c.attemptsOfFailing);
    if (c.succeeds) {
        EXPECT_EQ(info.FirmwareVersion(), SimulatedMouse::kFirmwareVersion);
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, KernelFaults,
                         ::testing::Values(FaultCase{"SendEPIPE", true, EPIPE, true, 2},
                                           FaultCase{"SendETIMEDOUT", true, ETIMEDOUT, true, 2},
                                           FaultCase{"SendEPROTO", true, EPROTO, true, 2},
                                           FaultCase{"SendEIO", true, EIO, false, 1},
                                           FaultCase{"SendENODEV", true, ENODEV, false, 1},
                                           FaultCase{"GetEPIPE", false, EPIPE, true, 2},
                                           FaultCase{"GetEIO", false, EIO, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KernelDevice, ShortFeatureReadCountsAsFailedRead) {
    ASSERT_TRUE(OpenConfigInterface(kVexilProductId));
    Firmware().ShortenNextGets(1, 20);
    uint8_t request[kCommandReportLength] = {kCommandReportId, kCmdGetDeviceInfo};
    ASSERT_TRUE(SendFeatureReport(request, sizeof request));
    m_clock.Sleep(50);
    uint8_t reply[kCommandReportLength] = {kCommandReportId};
    EXPECT_FALSE(GetFeatureReportOnce(reply, sizeof reply));
    // Nothing of the short reply reached the caller.
    EXPECT_EQ(reply[1], 0);
    EXPECT_TRUE(GetFeatureReportOnce(reply, sizeof reply));
    EXPECT_EQ(reply[1], kStatusDone);
}

TEST_F(KernelDevice, ExchangesFailWithTheDeviceGoneAfterUnplugging) {
    ASSERT_TRUE(OpenConfigInterface(kVexilProductId));
    Mouse().Unplug();
    DeviceInfo info;
    m_clock.ClearWaits();
    EXPECT_EQ(GetDeviceInfo(info), kResultNotSent);
    EXPECT_FALSE(OpenConfigInterface(kVexilProductId));
    EXPECT_TRUE(CurrentHidBackend().Enumerate(kKernelVendor, kVexilProductId).empty());
    // ENODEV is not worth a retry: the command's own 50 ms wait, and no retry waits.
    EXPECT_EQ(m_clock.Waits(), std::vector<uint32_t>{50});

    ASSERT_TRUE(Mouse().PlugIn());
    ASSERT_TRUE(OpenConfigInterface(kVexilProductId));
    EXPECT_EQ(GetDeviceInfo(info), kResultOk);
}

TEST_F(KernelDevice, AnotherProductOfTheVendorIsNeitherListedNorOpened) {
    KernelMouse other(nullptr, OtherProductOptions());
    ASSERT_TRUE(other.PlugIn());
    for (const HidCollection& c : CurrentHidBackend().Enumerate(kKernelVendor, kVexilProductId))
        EXPECT_EQ(c.productId, kVexilProductId) << c.path;
    ASSERT_TRUE(OpenConfigInterface(kVexilProductId));
    EXPECT_EQ(other.Opens(other.ConfigNode().devNode), 0);
    // hidapi does list it under its own product id.
    EXPECT_FALSE(CurrentHidBackend().Enumerate(kKernelVendor, 0x1981).empty());
}

// --- udev ---

// Waits for `count` events, then a little longer, so that one too many would show.
std::vector<UdevMonitor::Event> Receive(UdevMonitor& monitor, size_t count) {
    std::vector<UdevMonitor::Event> events;
    auto deadline = std::chrono::steady_clock::now() + 3s;
    bool counted = false;
    while (std::chrono::steady_clock::now() < deadline) {
        if (!counted && events.size() >= count) {
            counted = true;
            deadline = std::chrono::steady_clock::now() + 150ms;
        }
        pollfd p{monitor.Fd(), POLLIN, 0};
        if (::poll(&p, 1, 50) > 0) {
            while (auto event = monitor.Receive())
                events.push_back(*event);
        }
    }
    return events;
}

TEST_F(KernelDevice, UdevMonitorHearsRemoveAndAddWithTheKernelsPaths) {
    UdevMonitor monitor;
    std::string why;
    ASSERT_TRUE(monitor.Open(&why)) << why;
    const std::vector<KernelNode> before = Mouse().Nodes();
    Mouse().Unplug();
    std::vector<UdevMonitor::Event> removed = Receive(monitor, before.size());
    ASSERT_EQ(removed.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(removed[i].kind, UdevMonitor::Event::Kind::Removal);
        EXPECT_EQ(removed[i].path, before[i].sysfsPath);
        EXPECT_TRUE(IsMouseDevicePath(removed[i].path, kKernelVendor, kVexilProductId)) << removed[i].path;
    }

    ASSERT_TRUE(Mouse().PlugIn());
    const std::vector<UdevMonitor::Event> added = Receive(monitor, before.size());
    ASSERT_EQ(added.size(), before.size());
    for (size_t i = 0; i < added.size(); ++i) {
        EXPECT_EQ(added[i].kind, UdevMonitor::Event::Kind::Arrival);
        EXPECT_EQ(added[i].path, Mouse().Nodes()[i].sysfsPath);
    }
}

// --- the event reader on the node ---

TEST_F(KernelDevice, ListenerReadsTheMousesButtonsFromTheEventNode) {
    EventRecorder events;
    StartEventListener(events.Sink(), kVexilProductId);
    ASSERT_TRUE(EventListenerRunning());
    ASSERT_TRUE(WaitForOpen(Mouse(), Mouse().EventNode().devNode, 1));
    Firmware().PressCpiButton();
    Firmware().PressPollingButton();
    events.WaitFor(4);
    const auto got = events.Events();
    StopEventListener();
    // Each button's report, then the firmware's 0xB4 report after it.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].first, kEventStageChanged);
    EXPECT_EQ(got[1].first, kEventNoise);
    EXPECT_EQ(got[2], (std::pair<int, int>{kEventPollingChanged, 64}));
    EXPECT_EQ(got[3].first, kEventNoise);
    // The reader only read: it made no ioctl on the event node (hidapi's open would have asked for the
    // descriptor's size), let alone a feature report.
    EXPECT_TRUE(Mouse().Ioctls(Mouse().EventNode().devNode).empty());
}

TEST_F(KernelDevice, IdleReaderStopsAtOnceAndAReplacedMouseIsReadOnItsNewNode) {
    EventRecorder events;
    StartEventListener(events.Sink(), kVexilProductId);
    const std::string oldNode = Mouse().EventNode().devNode;
    ASSERT_TRUE(WaitForOpen(Mouse(), oldNode, 1));
    std::this_thread::sleep_for(50ms); // let it settle into its wait

    // Unplugged: the waiting read fails (EIO), and the reader keeps trying, 80 ms apart, until it is
    // replaced.
    EXPECT_EQ(EventReaderThreadsAlive(), 1);
    Mouse().Unplug();
    const auto tries = [&] {
        return Mouse().FailedReads(oldNode);
    };
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (tries() < 3 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    EXPECT_GE(tries(), 3);
    EXPECT_EQ(EventReaderThreadsAlive(), 1);
    ASSERT_TRUE(Mouse().PlugIn());
    StartEventListener(events.Sink(), kVexilProductId);
    ASSERT_TRUE(WaitForOpen(Mouse(), Mouse().EventNode().devNode, 1));
    Firmware().PressCpiButton();
    EXPECT_TRUE(events.WaitFor(2));
    // The old reader went with the new start: one thread reads, the new node's.
    EXPECT_EQ(EventReaderThreadsAlive(), 1);

    // Idle: after its pause the reader sleeps in poll() on the node until the next report or a stop, and
    // nothing wakes it meanwhile (no time-out).
    std::this_thread::sleep_for(200ms);
    const pid_t reader = events.ReaderThread();
    const long sleepsBefore = SleepsOf(reader);
    std::this_thread::sleep_for(400ms);
    EXPECT_EQ(SleepsOf(reader), sleepsBefore);
    EXPECT_GE(sleepsBefore, 0);

    const auto start = std::chrono::steady_clock::now();
    StopEventListener();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, 50ms);
    EXPECT_EQ(EventReaderThreadsAlive(), 0);
}

} // namespace

namespace {

// The motion reader on hidapi's own node, in this process: each read of the real hidraw path hands over one
// boot-mouse report exactly as the firmware sent it, and the reader measures the firmware's rate. At 1000
// Hz: umockdev carries every read through its own thread and a pty, which does not keep up with 8000 a second
// on a loaded machine under the sanitizers (the reader itself does: see MotionReaderTest and the benchmark).
TEST_F(KernelDevice, TheMotionReaderReadsTheBootMouseNode) {
    ConfigImage image = Firmware().Memory();
    image[kOffsetPollingRate] = 8; // 1000 Hz
    Firmware().SetMemory(image);

    // One report, byte for byte, on a reader of our own.
    const KernelNode motion = Mouse().MotionNode();
    std::unique_ptr<HidInputReader> raw = CurrentHidBackend().OpenInputReader(motion.devNode);
    ASSERT_NE(raw, nullptr);
    ASSERT_TRUE(WaitForOpen(Mouse(), motion.devNode, 1));
    const std::vector<uint8_t> sent{0x01, 0x34, 0x12, 0xFE, 0xFF, 0x01};
    ASSERT_EQ(sent.size(), kMotionReportSize);
    Firmware().QueueMotionReport(sent);
    StopSignal stop;
    uint8_t got[kMotionReportSize] = {};
    const HidTransfer read = ReadWithin(
        *raw, got, sizeof got, stop, [&] { stop.Raise(); }, "the motion report");
    ASSERT_EQ(read.bytes, static_cast<int>(kMotionReportSize));
    EXPECT_EQ(std::vector<uint8_t>(got, got + kMotionReportSize), sent);
    raw.reset();

    MotionReader reader;
    ASSERT_EQ(reader.Start(kKernelVendor, kVexilProductId), MotionReader::Status::Reading);
    EXPECT_EQ(reader.Path(), motion.devNode);
    ASSERT_TRUE(WaitForOpen(Mouse(), motion.devNode, 2));
    // Judged by what the hand really posted (tests/support/PostedMotion.h): a busy machine wakes it late now
    // and then, and it posts the reports due meanwhile at once.
    const uint64_t overflowedBefore = Firmware().GetMotionCounts().overflowed;
    const auto overflowed = [&] {
        return Firmware().GetMotionCounts().overflowed - overflowedBefore;
    };
    MotionGenerator hand(Firmware(), MotionPattern{10'000, 0, 4, true});
    ASSERT_TRUE(hand.Start());
    std::this_thread::sleep_for(1s);
    hand.Stop();
    const std::vector<uint64_t>& posted = hand.PostTimes();
    const std::vector<uint64_t> stamps = PostedMotion::TakeUntil(reader, [&] { return posted.size() - overflowed(); });
    reader.Stop();
    EXPECT_EQ(reader.ReadError(), 0);
    // Every report the hand posted came out of the node, in order, bar those the node's queue had to drop
    // for a reader far behind.
    EXPECT_EQ(stamps.size() + overflowed(), posted.size());
    if (overflowed() == 0) {
        EXPECT_TRUE(PostedMotion::ReadAsPosted(posted, stamps));
    }
    // The rate read is the rate the reports were posted at, wherever they reached the reader much as they
    // were posted (a machine busy enough to hold umockdev's pump or the reader up for several intervals
    // changes the stream the reader sees). Where the hand kept time as well, that is the firmware's own rate.
    const PollingRateStats stats = MeasurePollingRate(stamps, 1000);
    const PollingRateStats postedStats = MeasurePollingRate(posted, 1000);
    if (PostedMotion::SeenAsPosted(stats, postedStats)) {
        EXPECT_NEAR(stats.measuredHz, postedStats.measuredHz, postedStats.measuredHz * 0.10);
        if (PostedMotion::KeptTime(posted, 1000)) {
            EXPECT_NEAR(stats.measuredHz, 1000, 100);
            EXPECT_GT(stats.motionNs, 700'000'000u);
        }
    } else {
        // Also in the XML report, where a passing test's output is not kept.
        ::testing::Test::RecordProperty("rateNotJudged", "yes");
        std::cout << "The machine held the reports up on their way: the rate is not judged (" << stats.bursts
                  << " bursts read of " << postedStats.bursts << " posted, " << stats.motionNs / 1'000'000
                  << " ms in motion of " << postedStats.motionNs / 1'000'000 << "; " << stats.measuredHz
                  << " Hz read of " << postedStats.measuredHz << " Hz posted).\n";
    }
}

} // namespace
