#include "sim/FirmwareModel.h"

#include "device/Clock.h"
#include "device/Commands.h"
#include "device/EventListener.h"
#include "device/ImageLayout.h"
#include "sim/FaultInjection.h"
#include "sim/MemoryFile.h"
#include "sim/SimulatedMouse.h"

#include <algorithm>
#include <cerrno>
#include <iterator>

namespace {

// Bytes the tool never interprets get values a test can tell from zero and from each other.
uint8_t OpaqueByte(size_t index) {
    return static_cast<uint8_t>(1 + (index * 151 + 17) % 255);
}

bool IsStoredByWrite(size_t index) {
    return IsSettingsByte(index) && index != kOffsetLimitedMode;
}

uint32_t ProcessingMs(uint8_t code) {
    switch (code) {
    case kCmdGetDeviceInfo:
        return SimulatedMouse::kInfoProcessingMs;
    case kCmdReadConfiguration:
        return SimulatedMouse::kReadProcessingMs;
    case kCmdWriteConfiguration:
        return SimulatedMouse::kWriteProcessingMs;
    default:
        return SimulatedMouse::kResetProcessingMs;
    }
}

// The status of a write or reset the firmware could not store.
constexpr uint8_t kStatusNotStored = 2;

// The rates the polling button steps through, slowest first; after the fastest it starts again.
constexpr uint8_t kPollingCycle[] = {64, 32, 16, 8, 4, 2, 1};

// Whatever follows a button's report in the firmware's 0xB4 report; the tool never looks at it.
constexpr uint8_t kNoiseValue = 0x5C;

} // namespace

FirmwareModel::FirmwareModel(FaultInjection& faults, std::function<void()> changed)
    : m_faults(faults), m_changed(std::move(changed)), m_memory(FactoryImage()),
      m_version(SimulatedMouse::kFirmwareVersion) {}

ConfigImage FirmwareModel::FactoryImage() {
    MouseSettings settings;
    for (size_t i = 0; i < kOpaqueBlockSize; ++i)
        settings.opaqueBlock[i] = OpaqueByte(kOffsetOpaqueBlock + i);
    ApplyDefaults(settings);
    settings.opaque0 = OpaqueByte(kOffsetOpaque0);
    settings.opaque7 = OpaqueByte(kOffsetOpaque7);
    // Entry 5 keeps its CPI-loop action; its parameters are the firmware's own business.
    const size_t entry5 = kOffsetButtons + kSlotCpiLoop * kButtonEntrySize;
    settings.button[kSlotCpiLoop].param1 = static_cast<uint16_t>(OpaqueByte(entry5 + 2) | OpaqueByte(entry5 + 3) << 8);
    settings.button[kSlotCpiLoop].param2 = static_cast<uint16_t>(OpaqueByte(entry5 + 4) | OpaqueByte(entry5 + 5) << 8);

    ConfigImage image{};
    EncodeConfigBlock(settings, image);
    for (size_t i = 1; i < 5; ++i)
        image[i] = OpaqueByte(i);
    for (size_t i = kSettingsBytes; i < kConfigSize; ++i)
        image[i] = OpaqueByte(i);
    return image;
}

ConfigImage FirmwareModel::SettledMemory() {
    Settle(CurrentClock().NowMs());
    return m_memory;
}

void FirmwareModel::Store(const ConfigImage& image) {
    m_memory = image;
    Persist();
}

void FirmwareModel::SetLimitedMode(uint8_t value) {
    m_memory[kOffsetLimitedMode] = value;
    Persist();
}

void FirmwareModel::AttachFile(const std::string& path, const ConfigImage& image) {
    m_memory = image;
    m_memoryFile = path;
}

HidTransfer FirmwareModel::Receive(const uint8_t* data, size_t length) {
    const bool commandReport = data[0] == kCommandReportId && length == kCommandReportLength;
    const bool dataReport = data[0] == kDataReportId && length == kDataReportLength;
    if (!commandReport && !dataReport)
        return HidTransfer::Failed(EINVAL);
    const uint8_t code = data[1];
    const bool known = code == kCmdGetDeviceInfo || code == kCmdReadConfiguration || code == kCmdFactoryReset ||
                       code == kCmdWriteConfiguration;
    if (known && dataReport != (code == kCmdWriteConfiguration))
        return HidTransfer::Failed(EINVAL);

    const uint64_t nowMs = CurrentClock().NowMs();
    Settle(nowMs);
    // A code the firmware does not know is taken and forgotten: its reply reads as status 0.
    m_command.reset();
    if (!known)
        return HidTransfer::Done(static_cast<int>(length));
    m_command = PendingCommand{.code = code, .startMs = nowMs, .processingMs = ProcessingMs(code)};
    if (code == kCmdWriteConfiguration) {
        std::copy(data + kReportPayloadOffset, data + kReportPayloadOffset + kConfigSize, m_command->block.begin());
        m_lastWrittenBlock = m_command->block;
        ++m_writesReceived;
    } else if (code == kCmdFactoryReset) {
        ++m_resetsReceived;
    }
    return HidTransfer::Done(static_cast<int>(length));
}

uint8_t FirmwareModel::Answer(uint8_t* reply, size_t length) {
    const uint64_t nowMs = CurrentClock().NowMs();
    if (m_faults.TakeBusyPoll())
        return kStatusBusy;
    if (!m_command)
        return 0;
    if (!m_command->Finished(nowMs))
        return kStatusBusy;
    const bool dataReply = length == kDataReportLength;
    if (dataReply != (m_command->code == kCmdReadConfiguration))
        return 0;
    Settle(nowMs);
    // A forced busy is a slow firmware, not a verdict: the command has taken effect and a later read of the
    // reply turns to done.
    if (m_command->status == kStatusDone && m_faults.TakeSlowReply())
        return kStatusBusy;
    if (m_command->status == kStatusDone) {
        if (m_command->code == kCmdGetDeviceInfo) {
            reply[kReportPayloadOffset + 1] = static_cast<uint8_t>(m_version & 0xFF);
            reply[kReportPayloadOffset + 2] = static_cast<uint8_t>(m_version >> 8);
        } else if (m_command->code == kCmdReadConfiguration) {
            std::copy(m_memory.begin(), m_memory.end(), reply + kReportPayloadOffset);
        }
    }
    return m_command->status;
}

void FirmwareModel::PowerOff() {
    Settle(CurrentClock().NowMs());
    m_command.reset();
}

// Decides the outcome of a command whose processing time has passed and applies its effect. A write or reset
// that cannot be kept in the memory file fails like a firmware that could not store it.
void FirmwareModel::Settle(uint64_t nowMs) {
    if (!m_command || m_command->decided || !m_command->Finished(nowMs))
        return;
    m_command->decided = true;
    // A forced busy only slows the reply down (see Answer); every other forced status is the verdict.
    m_command->status = m_faults.TakeForcedVerdict().value_or(kStatusDone);
    if (m_command->status != kStatusDone)
        return;
    if (m_command->code != kCmdWriteConfiguration && m_command->code != kCmdFactoryReset)
        return;

    const ConfigImage image = m_command->code == kCmdWriteConfiguration ? AfterWrite(m_command->block) : AfterReset();
    if (!m_memoryFile.empty() && !WriteMemoryFile(m_memoryFile, image, nullptr)) {
        m_command->status = kStatusNotStored;
        return;
    }
    m_memory = image;
    m_changed();
}

// A write stores only the settings bytes the tool owns; limitedMode is the mouse's own.
ConfigImage FirmwareModel::AfterWrite(const ConfigBlock& block) const {
    ConfigImage image = m_memory;
    for (size_t i = 0; i < kConfigSize; ++i) {
        if (IsStoredByWrite(i))
            image[i] = block[i];
    }
    return image;
}

// The tool takes a confirmed reset to leave what ApplyDefaults makes of the record it held: the interpreted
// settings at their defaults, bytes 0 and 7 and entry 5's parameters at zero, and the block at 15-34 as it
// was. The firmware must match that belief, or every later write and change check would start from a mouse
// the tool does not know. limitedMode is the mouse's own and survives; bytes the tool never reads go back to
// the factory's.
ConfigImage FirmwareModel::AfterReset() const {
    MouseSettings settings;
    DecodeConfigImage(m_memory, settings);
    ApplyDefaults(settings);
    settings.limitedMode = m_memory[kOffsetLimitedMode];
    ConfigBlock block{};
    EncodeConfigBlock(settings, block);
    ConfigImage image = FactoryImage();
    for (size_t i = 0; i < kSettingsBytes; ++i) {
        if (IsSettingsByte(i))
            image[i] = block[i];
    }
    return image;
}

FirmwareModel::Reports FirmwareModel::PressCpiButton() {
    MouseSettings settings = SettledSettings();
    // A level count the firmware cannot use (0, or more than it has stages) leaves all four stages in the
    // cycle.
    const uint8_t count = settings.cpiStageCount >= 1 && settings.cpiStageCount <= kCpiStageCount
                              ? settings.cpiStageCount
                              : static_cast<uint8_t>(kCpiStageCount);
    const uint8_t active = settings.activeCpiStage;
    settings.activeCpiStage = active < count ? static_cast<uint8_t>((active + 1) % count) : 0;
    return ChangeOnTheMouse(settings, kEventStageChanged, settings.activeCpiStage);
}

FirmwareModel::Reports FirmwareModel::PressPollingButton() {
    MouseSettings settings = SettledSettings();
    // A mouse in limited mode holds its polling rate: the button neither changes nor reports it.
    if (settings.limitedMode == 1)
        return {};
    const auto* end = std::end(kPollingCycle);
    const auto* current = std::find(std::begin(kPollingCycle), end, settings.pollingRateCode);
    // An unknown code starts the cycle from the beginning.
    settings.pollingRateCode = current == end || current + 1 == end ? kPollingCycle[0] : *(current + 1);
    return ChangeOnTheMouse(settings, kEventPollingChanged, settings.pollingRateCode);
}

// A command that has finished takes effect before the button does, as it would in the firmware.
MouseSettings FirmwareModel::SettledSettings() {
    MouseSettings settings;
    DecodeConfigImage(SettledMemory(), settings);
    return settings;
}

// A change made on the mouse itself: stored at once, then announced on the event collection.
FirmwareModel::Reports FirmwareModel::ChangeOnTheMouse(const MouseSettings& settings, uint8_t eventCode,
                                                       uint8_t value) {
    EncodeConfigBlock(settings, m_memory);
    Persist();
    return {{kEventReportId, eventCode, value, 0, 0, 0, 0, 0},
            {kEventReportId, kEventNoise, kNoiseValue, 0, 0, 0, 0, 0}};
}

// A change made outside a command (a button, a test's own memory) cannot be refused: should the file not take
// it, the file falls behind. Only a command's store fails with its file (see Settle).
void FirmwareModel::Persist() {
    if (!m_memoryFile.empty())
        WriteMemoryFile(m_memoryFile, m_memory, nullptr);
    m_changed();
}
