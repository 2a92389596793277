#include "motion/UsbLink.h"

#include "device/UiText.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr double kHighSpeedMbps = 480.0;
constexpr uint32_t kMicroframeUs = 125;
constexpr uint32_t kFrameUs = 1000;
constexpr char kSimulatedMarker[] = "(simulated)";

// The whole of a small sysfs attribute, without its trailing newline; nothing when it cannot be read.
// Plain open and read: umockdev's library redirects them to its tree.
std::optional<std::string> ReadAttribute(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string text;
    char buffer[256];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0)
            break;
        text.append(buffer, static_cast<size_t>(got));
        if (text.size() > 4096)
            break;
    }
    ::close(fd);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

// A number the way sysfs writes it: the whole text, decimal (speed: "480", "1.5") or hex (the endpoint's
// attributes: "81", "03").
// sysfs writes "1.5" in every locale, and the programs run in the user's: from_chars reads the C form only.
std::optional<double> ParseDecimal(const std::string& text) {
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end || !(value > 0))
        return std::nullopt;
    return value;
}

std::optional<unsigned> ParseHex(const std::string& text) {
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 16);
    if (end != text.c_str() + text.size())
        return std::nullopt;
    return static_cast<unsigned>(value);
}

bool AllDigits(const std::string& text, size_t from, size_t to) {
    if (from >= to)
        return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from), text.begin() + static_cast<std::ptrdiff_t>(to),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// The kernel's names: "usb1" for a root hub, "1-4" or "1-4.2.1" for a device on a port (a hub's ports
// follow its name after a dot), "1-4:1.0" for an interface of a device.
bool IsRootHubName(const std::string& name) {
    return name.size() > 3 && name.compare(0, 3, "usb") == 0 && AllDigits(name, 3, name.size());
}

bool IsPortDeviceName(const std::string& name) {
    const size_t dash = name.find('-');
    if (dash == std::string::npos || !AllDigits(name, 0, dash) || dash + 1 >= name.size())
        return false;
    size_t from = dash + 1;
    for (;;) {
        const size_t dot = name.find('.', from);
        const size_t to = dot == std::string::npos ? name.size() : dot;
        if (!AllDigits(name, from, to))
            return false;
        if (dot == std::string::npos)
            return true;
        from = dot + 1;
    }
}

bool IsInterfaceName(const std::string& name) {
    const size_t colon = name.find(':');
    return colon != std::string::npos && IsPortDeviceName(name.substr(0, colon));
}

UsbHop ReadHop(const std::filesystem::path& device) {
    UsbHop hop;
    hop.name = device.filename().string();
    if (const auto speed = ReadAttribute((device / "speed").string()))
        hop.speedMbps = ParseDecimal(*speed);
    return hop;
}

// The interval of the interface's interrupt IN endpoint (the one its reports come in on).
std::optional<unsigned> MotionEndpointInterval(const std::filesystem::path& interface) {
    DIR* dir = ::opendir(interface.c_str());
    if (dir == nullptr)
        return std::nullopt;
    std::vector<std::string> endpoints;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() == 5 && name.compare(0, 3, "ep_") == 0)
            endpoints.push_back(name);
    }
    ::closedir(dir);
    std::sort(endpoints.begin(), endpoints.end());
    for (const std::string& name : endpoints) {
        const std::filesystem::path endpoint = interface / name;
        const auto address = ReadAttribute((endpoint / "bEndpointAddress").string());
        const auto attributes = ReadAttribute((endpoint / "bmAttributes").string());
        const std::optional<unsigned> addressValue = address ? ParseHex(*address) : std::nullopt;
        const std::optional<unsigned> attributesValue = attributes ? ParseHex(*attributes) : std::nullopt;
        if (!addressValue || !attributesValue || (*addressValue & 0x80) == 0 || (*attributesValue & 0x03) != 0x03)
            continue;
        const auto interval = ReadAttribute((endpoint / "bInterval").string());
        const std::optional<unsigned> value = interval ? ParseHex(*interval) : std::nullopt;
        if (value && *value > 0)
            return value;
        return std::nullopt;
    }
    return std::nullopt;
}

// The node's directory in sysfs ("<root>/devices/.../hidraw/hidrawN"); empty when it cannot be found.
std::filesystem::path NodeDirectory(const std::string& node, const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    if (node.compare(0, 5, "/sys/") == 0)
        return (root / node.substr(5)).lexically_normal();
    if (node.compare(0, 5, "/dev/") != 0)
        return {};
    const fs::path classLink = root / "class" / "hidraw" / fs::path(node).filename();
    char target[4096];
    const ssize_t length = ::readlink(classLink.c_str(), target, sizeof target - 1);
    if (length <= 0)
        return {};
    const fs::path resolved(std::string(target, static_cast<size_t>(length)));
    // sysfs's class links are relative ("../../devices/..."); the device tree under them has no links.
    return (resolved.is_absolute() ? root / resolved.relative_path() : classLink.parent_path() / resolved)
        .lexically_normal();
}

std::string HzText(uint32_t hz) {
    return std::to_string(hz) + "Hz";
}

} // namespace

uint32_t MaxRateAtSpeed(double speedMbps) {
    return speedMbps >= kHighSpeedMbps ? 1'000'000 / kMicroframeUs : 1'000'000 / kFrameUs;
}

std::optional<uint32_t> EndpointIntervalUs(unsigned bInterval, double speedMbps) {
    if (speedMbps >= kHighSpeedMbps) {
        if (bInterval < 1 || bInterval > 16)
            return std::nullopt;
        return kMicroframeUs << (bInterval - 1);
    }
    if (bInterval < 1 || bInterval > 255)
        return std::nullopt;
    return bInterval * kFrameUs;
}

UsbLink ReadUsbLink(const std::string& node, const std::string& sysfsRoot) {
    namespace fs = std::filesystem;
    UsbLink link;
    const fs::path root = fs::path(sysfsRoot).lexically_normal();
    const fs::path nodeDir = NodeDirectory(node, root);
    // Up from the node: the HID device, then its interface, then the USB device they belong to.
    fs::path interface;
    fs::path at = nodeDir;
    while (!at.empty() && at != root && at.has_relative_path()) {
        const std::string name = at.filename().string();
        if (IsInterfaceName(name)) {
            interface = at;
            break;
        }
        at = at.parent_path();
    }
    if (interface.empty()) {
        link.unknown.push_back("the mouse's USB device");
        return link;
    }
    const fs::path device = interface.parent_path();
    if (!IsPortDeviceName(device.filename().string())) {
        link.unknown.push_back("the mouse's USB device");
        return link;
    }
    link.found = true;
    link.devicePath = "/sys/" + device.lexically_relative(root).string();
    link.mouse = ReadHop(device);
    // The hubs: every USB device above the mouse, up to the root hub.
    for (fs::path up = device.parent_path(); !up.empty() && up != root; up = up.parent_path()) {
        const std::string name = up.filename().string();
        if (IsPortDeviceName(name)) {
            link.hubs.push_back(ReadHop(up));
            continue;
        }
        if (IsRootHubName(name))
            link.rootHub = ReadHop(up);
        break;
    }
    link.bInterval = MotionEndpointInterval(interface);

    // What each part allows; what could not be read is noted, never guessed.
    std::optional<uint32_t> bound;
    const auto limit = [&bound](uint32_t hz) {
        bound = bound ? std::min(*bound, hz) : hz;
    };
    if (link.mouse.speedMbps)
        limit(MaxRateAtSpeed(*link.mouse.speedMbps));
    else
        link.unknown.push_back("the mouse's speed");
    std::vector<UsbHop> above = link.hubs;
    if (link.rootHub)
        above.push_back(*link.rootHub);
    else
        link.unknown.push_back("the computer's root hub");
    for (const UsbHop& hop : above) {
        if (!hop.speedMbps) {
            link.unknown.push_back("the speed of " + hop.name);
            continue;
        }
        limit(MaxRateAtSpeed(*hop.speedMbps));
        const double slowest = link.slowHub && link.slowHub->speedMbps ? *link.slowHub->speedMbps : kHighSpeedMbps;
        if (*hop.speedMbps < kHighSpeedMbps && *hop.speedMbps < slowest)
            link.slowHub = hop;
    }
    if (!link.bInterval) {
        link.unknown.push_back("the motion endpoint's bInterval");
    } else if (link.mouse.speedMbps) {
        link.intervalUs = EndpointIntervalUs(*link.bInterval, *link.mouse.speedMbps);
        if (link.intervalUs)
            limit(1'000'000 / *link.intervalUs);
        else
            link.unknown.push_back("the motion endpoint's bInterval");
    }
    link.maxRateHz = bound;
    link.complete = link.unknown.empty();
    return link;
}

UsbLink SimulatedUsbLink() {
    UsbLink link;
    link.unknown.push_back(kSimulatedMarker);
    return link;
}

bool IsSimulatedUsbLink(const UsbLink& link) {
    return !link.found && link.unknown.size() == 1 && link.unknown.front() == kSimulatedMarker;
}

std::optional<bool> UsbLinkAllows(const UsbLink& link, uint32_t rateHz) {
    if (!link.maxRateHz)
        return std::nullopt;
    if (*link.maxRateHz < rateHz)
        return false;
    // Without every part read, the known parts are only an upper bound.
    if (!link.complete)
        return std::nullopt;
    return true;
}

std::string SpeedText(const std::optional<double>& speedMbps) {
    if (!speedMbps)
        return "speed unknown";
    // As sysfs writes it ("1.5", "480"), whatever the user's locale.
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, *speedMbps, std::chars_format::general);
    if (error != std::errc())
        return "speed unknown";
    return std::string(text, end) + " Mb/s";
}

namespace {

// Where the verdict's words come from: as written (English: what JSON carries whatever the language), or
// the user's language. Called under the name Translated, so that lupdate collects its texts.
struct Words {
    bool shown;
    std::string operator()(const char* context, const char* text, const char* disambiguation = nullptr,
                           int n = -1) const {
        return shown ? ::Translated(context, text, disambiguation, n) : AsWritten(text, n);
    }
};

// text with its %1 replaced by value.
std::string Fill(std::string text, const std::string& value) {
    if (const size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

std::string Speed(const std::optional<double>& speedMbps, const Words& Translated) {
    const std::string text = SpeedText(speedMbps);
    //: The USB link line of the rate check, 'vexilctl rate' and 'vexilctl doctor': a speed sysfs does not give.
    return text == SpeedText(std::nullopt) ? Translated("UsbLink", "speed unknown") : text;
}

// A part of the link that could not be read (UsbLink::unknown), as the verdict names it.
std::string UnknownPart(const std::string& part, const Words& Translated) {
    //: The USB link line: put in " (could not read %1)", joined by ", " and " and ".
    if (part == "the mouse's USB device")
        return Translated("UsbLink", "the mouse's USB device");
    //: The USB link line: put in " (could not read %1)".
    if (part == "the mouse's speed")
        return Translated("UsbLink", "the mouse's speed");
    //: The USB link line: put in " (could not read %1)".
    if (part == "the computer's root hub")
        return Translated("UsbLink", "the computer's root hub");
    //: The USB link line: put in " (could not read %1)"; bInterval is the name of a USB field, keep it.
    if (part == "the motion endpoint's bInterval")
        return Translated("UsbLink", "the motion endpoint's bInterval");
    const std::string hubSpeed = "the speed of ";
    if (part.compare(0, hubSpeed.size(), hubSpeed) == 0)
        //: The USB link line: put in " (could not read %1)"; %1 is the kernel's name of a hub ("1-4.2").
        return Fill(Translated("UsbLink", "the speed of %1"), part.substr(hubSpeed.size()));
    return part;
}

// The verdict is built from clauses, each one a text of its own: the link, the part that slows it, what it
// allows, what to do about it, and what could not be read.
std::string Verdict(const UsbLink& link, const Words& Translated) {
    if (IsSimulatedUsbLink(link))
        //: The USB link line of the rate check and 'vexilctl rate' with the simulated mouse (after "USB link:").
        return Translated("UsbLink", "none to read: the simulated mouse has no USB link");
    if (!link.found)
        //: The USB link line of the rate check, 'vexilctl rate' and 'vexilctl doctor' (after "USB link:").
        return Translated("UsbLink", "not found in sysfs: the rate it allows is unknown");

    const std::string speed = Speed(link.mouse.speedMbps, Translated);
    std::string text = speed;
    const size_t hubs = link.hubs.size();
    if (hubs == 0 && link.rootHub)
        //: The start of the USB link line (after "USB link:"): %1 is the mouse's speed ("480 Mb/s"). Clauses
        //: follow: " (a hub runs at 12 Mb/s)", ": allows 8000Hz", "; plug the mouse into...".
        text = Fill(Translated("UsbLink", "%1, straight to the computer"), speed);
    else if (hubs == 1)
        //: The start of the USB link line: %1 is the mouse's speed ("480 Mb/s"). Clauses follow.
        text = Fill(Translated("UsbLink", "%1 through a hub"), speed);
    else if (const int count = static_cast<int>(hubs); count > 1)
        //: The start of the USB link line: %1 is the mouse's speed ("480 Mb/s"), %n the hubs (2 or more).
        text = Fill(Translated("UsbLink", "%1 through %n hubs", nullptr, count), speed);
    const bool slowRoot = link.slowHub && link.slowHub == link.rootHub;
    if (link.slowHub && (!link.mouse.speedMbps || *link.slowHub->speedMbps < *link.mouse.speedMbps)) {
        const std::string slow = Speed(link.slowHub->speedMbps, Translated);
        //: A clause of the USB link line, after its start: %1 is a speed ("12 Mb/s").
        text += Fill(slowRoot ? Translated("UsbLink", " (the computer's port runs at %1)")
                              //: A clause of the USB link line, after its start: %1 is a speed ("12 Mb/s").
                              : Translated("UsbLink", " (a hub runs at %1)"),
                     slow);
    }

    const bool belowHigh = link.maxRateHz && *link.maxRateHz < MaxRateAtSpeed(kHighSpeedMbps);
    if (link.maxRateHz && (link.complete || belowHigh))
        //: A clause of the USB link line: %1 is a rate ("8000Hz").
        text += Fill(link.complete && !belowHigh ? Translated("UsbLink", ": allows %1")
                                                 //: A clause of the USB link line: %1 is a rate ("1000Hz").
                                                 : Translated("UsbLink", ": allows at most %1"),
                     HzText(*link.maxRateHz));
    else
        //: A clause of the USB link line, after its start.
        text += Translated("UsbLink", ": the rate it allows is unknown");

    // What to do about a limit, for the part that sets it.
    const bool endpointLimits = link.intervalUs && link.maxRateHz && 1'000'000 / *link.intervalUs == *link.maxRateHz;
    const bool slowMouse = link.mouse.speedMbps && *link.mouse.speedMbps < kHighSpeedMbps;
    if (belowHigh && (slowMouse || link.slowHub)) {
        if (slowRoot)
            //: The advice at the end of the USB link line.
            text += Translated("UsbLink", "; plug the mouse into a high-speed (USB 2.0 or later) port of the computer");
        else if (hubs > 0)
            //: The advice at the end of the USB link line.
            text += Translated("UsbLink", "; plug the mouse into a port of the computer itself");
        else
            //: The advice at the end of the USB link line.
            text += Translated(
                "UsbLink", "; the mouse got no high-speed link: try another port of the computer, or another cable");
    } else if (belowHigh && endpointLimits) {
        //: The advice at the end of the USB link line: %1 is a time in microseconds.
        text += Fill(Translated("UsbLink", "; the mouse's motion endpoint asks to be polled every %1 us"),
                     std::to_string(*link.intervalUs));
    }
    if (!link.complete) {
        std::string parts;
        for (size_t i = 0; i < link.unknown.size(); ++i) {
            if (i > 0)
                //: Joins the last two parts the USB link line could not read ("the mouse's speed and ...").
                parts += i + 1 == link.unknown.size() ? Translated("UsbLink", " and ")
                                                      //: Joins two of the parts the USB link line could not read.
                                                      : Translated("UsbLink", ", ");
            parts += UnknownPart(link.unknown[i], Translated);
        }
        //: The end of the USB link line: %1 the parts that could not be read ("the mouse's speed and the
        //: computer's root hub").
        text += Fill(Translated("UsbLink", " (could not read %1)"), parts);
    }
    return text;
}

} // namespace

std::string UsbLinkVerdict(const UsbLink& link) {
    return Verdict(link, Words{.shown = true});
}

std::string UsbLinkVerdictAsWritten(const UsbLink& link) {
    return Verdict(link, Words{.shown = false});
}
