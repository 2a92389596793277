/*
 * Drives ConfigWriter against a simulated mouse and a virtual clock, checking the outcome, the
 * write commands the mouse received and the waits between tries. The table test resets the mouse
 * for each case, runs one write through WriteNoting, then compares the fixture's counters with the
 * case. The other test asks for a second write from inside the prepare step of the first.
 */
#include "device/ConfigWriter.h"

#include "device/Commands.h"
#include "device/DeviceLink.h"
#include "tests/device/SimFixture.h"

#include <functional>
#include <optional>

namespace {

using WaitList = std::vector<uint32_t>;

struct WriteCase {
    const char* name;
    bool openBefore;
    std::function<void(SimulatedMouse&)> mouseSetUp;
    bool holdBusy;
    WriteOutcome outcome;
    int writesSent;
    WaitList waits;
    // Steps wrapped by aroundWait: the opening (when it was needed) and the write tries.
    int waitSteps;
};

class ConfigWriterTest : public SimFixture {
protected:
    void SetUp() override {
        ApplyDefaults(settings);
        // Marks an accepted write: the memory check in the table test needs the factory image to
        // hold some other value here.
        settings.pollingRateCode = 8;
    }

    // A write whose steps note what ran: the prepare step, and whether it ran inside a wait.
    WriteOutcome WriteNoting() {
        bool insideWait = false;
        // The explicit return type matters: without it the lambda would return a copy instead of a
        // reference to the fixture's settings.
        return writer.Write({.prepare = [&]() -> const MouseSettings& {
                                 ++prepared;
                                 preparedInsideWait = preparedInsideWait || insideWait;
                                 return settings;
                             },
                             .aroundWait =
                                 [&](const std::function<void()>& step) {
                                     ++waitSteps;
                                     insideWait = true;
                                     step();
                                     insideWait = false;
                                 }});
    }

    ConfigWriter writer;
    MouseSettings settings;
    int prepared = 0;
    bool preparedInsideWait = false;
    int waitSteps = 0;
};

TEST_F(ConfigWriterTest, OutcomesOfOneWrite) {
    const auto refuse = [](int times) {
        return [times](SimulatedMouse& m) {
            m.ForceStatus(2, times);
        };
    };
    // Each refused try lengthens the next wait by 50 ms: refuse(2) spoils tries 1 and 2, so the
    // third is accepted after 300, 350 and 400. All tries share one wrapped step, hence waitSteps
    // 1 even after three; only an opening adds another.
    const WriteCase cases[] = {
        {"acceptedOnTry1", true, nullptr, false, WriteOutcome::Accepted, 1, {300}, 1},
        {"acceptedOnTry2", true, refuse(1), false, WriteOutcome::Accepted, 2, {300, 350}, 1},
        {"acceptedOnTry3", true, refuse(2), false, WriteOutcome::Accepted, 3, {300, 350, 400}, 1},
        {"refusedThreeTimes", true, refuse(3), false, WriteOutcome::NotAccepted, 3, {300, 350, 400}, 1},
        {"opensFirstWhenClosed", false, nullptr, false, WriteOutcome::Accepted, 1, {300}, 2},
        {"openFails", false, [](SimulatedMouse& m) { m.Unplug(); }, false, WriteOutcome::NotOpened, 0, {}, 1},
        {"busy", false, nullptr, true, WriteOutcome::Busy, 0, {}, 0},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        mouse.PlugIn();
        // Wipes the 8 an accepted case left behind, which would make a later refused write look
        // stored.
        mouse.SetMemory(SimulatedMouse::FactoryImage());
        DeviceTestSession::ForgetInterface();
        if (c.openBefore) {
            ASSERT_TRUE(OpenConfigInterface(kVexilProductId));
        }
        // Calling an empty std::function throws, and some cases have no set-up.
        if (c.mouseSetUp)
            c.mouseSetUp(mouse);
        // The simulator's count runs on across cases, so only the difference belongs to this one.
        const int writesBefore = mouse.WriteCommandsReceived();
        clock.ClearWaits();
        prepared = 0;
        preparedInsideWait = false;
        waitSteps = 0;

        // Holds the busy flag for as long as it exists; the refused write must not clear it.
        std::optional<ConfigWriter::Hold> otherWrite;
        if (c.holdBusy)
            otherWrite.emplace(writer);
        EXPECT_EQ(WriteNoting(), c.outcome);
        EXPECT_EQ(writer.Busy(), c.holdBusy) << "the flag is left to whoever set it";
        otherWrite.reset();

        EXPECT_EQ(mouse.WriteCommandsReceived() - writesBefore, c.writesSent);
        EXPECT_EQ(Waits(), c.waits);
        EXPECT_EQ(waitSteps, c.waitSteps);
        // The record is asked for only once the mouse is open, and outside the waits: "APPLY" may ask the
        // user a question while it stores its pages.
        EXPECT_EQ(prepared, c.writesSent > 0 ? 1 : 0);
        EXPECT_FALSE(preparedInsideWait);
        EXPECT_EQ(mouse.Memory()[kOffsetPollingRate] == 8, c.outcome == WriteOutcome::Accepted);
        EXPECT_EQ(deviceOpen, c.outcome == WriteOutcome::NotOpened || c.outcome == WriteOutcome::Busy ? 0 : 1);
    }
}

TEST_F(ConfigWriterTest, WriteAskedForDuringAWriteIsRefusedAndSendsNothing) {
    ASSERT_TRUE(OpenConfigInterface(kVexilProductId));
    WriteOutcome inner = WriteOutcome::Accepted;
    // Neither starting value is the expected one, so a prepare step that never ran cannot pass.
    int writesAtInner = -1;
    const WriteOutcome outer = writer.Write({.prepare = [&]() -> const MouseSettings& {
        EXPECT_TRUE(writer.Busy());
        inner = writer.Write(settings);
        // Read before the outer write has sent anything, so a command here could only come from
        // the inner one.
        writesAtInner = mouse.WriteCommandsReceived();
        return settings;
    }});
    EXPECT_EQ(inner, WriteOutcome::Busy);
    EXPECT_EQ(writesAtInner, 0);
    EXPECT_EQ(outer, WriteOutcome::Accepted);
    EXPECT_EQ(mouse.WriteCommandsReceived(), 1);
    EXPECT_EQ(Waits(), (WaitList{300}));
    // Every way out frees the writer for the next write.
    EXPECT_FALSE(writer.Busy());
    EXPECT_EQ(writer.Write(settings), WriteOutcome::Accepted);
}

} // namespace
