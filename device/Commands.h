#pragma once

#include "device/MouseSettings.h"

#include <array>
#include <cstdint>
#include <string>

// Report layouts, command codes and result codes of the configuration interface.

constexpr uint8_t kCommandReportId = 0xA1;
constexpr uint8_t kDataReportId = 0xA0;
constexpr size_t kCommandReportLength = 64;
constexpr size_t kDataReportLength = 1041;
constexpr size_t kReportPayloadOffset = 16; // device information block, configuration image/block

constexpr uint8_t kCmdGetDeviceInfo = 0x02;
constexpr uint8_t kCmdWriteConfiguration = 0x11;
constexpr uint8_t kCmdReadConfiguration = 0x12;
constexpr uint8_t kCmdFactoryReset = 0x13;

constexpr uint8_t kStatusDone = 1;
constexpr uint8_t kStatusBusy = 3;

// Result codes of the commands.
constexpr int kResultOk = 1;
constexpr int kResultNotSent = 2;
constexpr int kResultNoReply = 255;

using CommandReport = std::array<uint8_t, kCommandReportLength>;
using DataReport = std::array<uint8_t, kDataReportLength>;

// The 14-byte information block of the get-device-information reply (report bytes 16-29).
struct DeviceInfo {
    std::array<uint8_t, 14> bytes{};
    uint16_t FirmwareVersion() const { return static_cast<uint16_t>(bytes[1] | (bytes[2] << 8)); }
};

// The last configuration image read from the mouse.
extern ConfigImage g_configImage;

// 1 success (info filled); 2 the request was not sent; 255 no valid reply.
int GetDeviceInfo(DeviceInfo& info);
// 1 success; 255 any failure.
int FactoryReset();
// 0x0107 -> "V1.07": the version is a decimal number written in hex digits.
std::string FormatFirmwareVersion(uint16_t version);

// 1: image stored in g_configImage and decoded into g_workSettings; 2 any failure (nothing touched).
int ReadConfiguration();
// The same exchange, the image only into `image`: no record and no global is touched, so it may run on a
// thread of its own while the window is being built. 2 any failure (`image` untouched).
int ReadConfigurationImage(ConfigImage& image);
// 2 the request was not sent; 0 the status could not be read; otherwise the mouse's status byte
// (1 = accepted). waitMs is the pause between sending and reading the status.
int WriteConfiguration(const MouseSettings& settings, uint16_t waitMs);
