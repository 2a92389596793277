#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What a second copy of the tool asks of the copy that owns the mouse, and the few lines it travels as over
// the hand-over socket. The format is versioned text, one "key value" a line, closed by "end":
//
//     vexil-config-instance 1
//     kind show
//     xdg-activation-token <token>
//     desktop-startup-id <id>
//     end
//
// The two tokens are optional, each at most once. Whatever does not read exactly so is refused whole.
struct InstanceRequest {
    enum class Kind {
        Show, // plain vexil-config: bring the window forward, showing it first when it is hidden
        Tray, // vexil-config --tray: the running window copy takes the status icon
    };

    Kind kind = Kind::Show;
    // The activation tokens the second copy was started with, handed on so that the desktop lets the running
    // copy take the focus: Wayland's xdg-activation token and X11's startup notification id. Empty for none.
    std::string activationToken;
    std::string startupId;

    static constexpr std::string_view kHeader = "vexil-config-instance 1";
    // A request is a few hundred bytes; anything longer is not one of ours.
    static constexpr std::size_t kMaxEncodedSize = 4096;
    static constexpr std::size_t kMaxTokenSize = 1024;

    // A request of `kind` with the tokens of this process's environment (XDG_ACTIVATION_TOKEN,
    // DESKTOP_STARTUP_ID). A token the format cannot carry is left out: the hand-over still happens, only
    // without it.
    static InstanceRequest FromEnvironment(Kind kind);

    std::string Encode() const;
    // The request `text` holds, or nothing with the reason in *why.
    static std::optional<InstanceRequest> Decode(std::string_view text, std::string* why);
    // Whether `token` can travel: 1 to kMaxTokenSize printable ASCII characters, no blank.
    static bool IsCarriableToken(std::string_view token);

    bool operator==(const InstanceRequest&) const = default;
};

const char* KindName(InstanceRequest::Kind kind);
