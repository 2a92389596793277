#include "app/InstanceRequest.h"

#include "device/UiText.h"

#include <QString>

#include <cstdlib>

namespace {

constexpr std::string_view kKindKey = "kind";
constexpr std::string_view kActivationKey = "xdg-activation-token";
constexpr std::string_view kStartupKey = "desktop-startup-id";
constexpr std::string_view kEnd = "end";

// Why a request was refused, for the --verbose line a person reads.
// Fills in a translated text's %1, %2, ... in turn.
template <typename... Args> std::string Filled(const std::string& text, const Args&... args) {
    QString filled = QString::fromStdString(text);
    ((filled = filled.arg(args)), ...);
    return filled.toStdString();
}

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string TokenFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !InstanceRequest::IsCarriableToken(value))
        return {};
    return value;
}

} // namespace

const char* KindName(InstanceRequest::Kind kind) {
    return kind == InstanceRequest::Kind::Tray ? "tray" : "show";
}

bool InstanceRequest::IsCarriableToken(std::string_view token) {
    if (token.empty() || token.size() > kMaxTokenSize)
        return false;
    for (const char c : token) {
        if (c <= ' ' || c > '~')
            return false;
    }
    return true;
}

InstanceRequest InstanceRequest::FromEnvironment(Kind kind) {
    InstanceRequest request;
    request.kind = kind;
    request.activationToken = TokenFromEnvironment("XDG_ACTIVATION_TOKEN");
    request.startupId = TokenFromEnvironment("DESKTOP_STARTUP_ID");
    return request;
}

std::string InstanceRequest::Encode() const {
    std::string text(kHeader);
    text += '\n';
    text += kKindKey;
    text += ' ';
    text += KindName(kind);
    text += '\n';
    const auto addToken = [&text](std::string_view key, const std::string& value) {
        if (!IsCarriableToken(value))
            return;
        text += key;
        text += ' ';
        text += value;
        text += '\n';
    };
    addToken(kActivationKey, activationToken);
    addToken(kStartupKey, startupId);
    text += kEnd;
    text += '\n';
    return text;
}

std::optional<InstanceRequest> InstanceRequest::Decode(std::string_view text, std::string* why) {
    const auto refuse = [why](std::string reason) -> std::optional<InstanceRequest> {
        if (why)
            *why = std::move(reason);
        return std::nullopt;
    };
    if (text.size() > kMaxEncodedSize)
        //: Why another copy's request was refused, in the --verbose line "refused a request: ...".
        return refuse(Filled(Translated("InstanceRequest", "longer than %1 bytes"), kMaxEncodedSize));

    InstanceRequest request;
    bool haveKind = false;
    bool haveActivation = false;
    bool haveStartup = false;
    bool ended = false;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        if (ended)
            //: Why another copy's request was refused, in the --verbose line "refused a request: ...".
            return refuse(Translated("InstanceRequest", "data after the end line"));
        const std::size_t newline = text.find('\n');
        if (newline == std::string_view::npos)
            //: Why another copy's request was refused, in the --verbose line "refused a request: ...".
            return refuse(Translated("InstanceRequest", "the last line is not closed"));
        const std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline + 1);
        ++lineNumber;

        if (lineNumber == 1) {
            if (line != kHeader)
                //: Why another copy's request was refused, in the --verbose line "refused a request: ...".
                return refuse(Translated("InstanceRequest", "not a version 1 request"));
            continue;
        }
        if (line == kEnd) {
            ended = true;
            continue;
        }
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos)
            //: Why another copy's request was refused, in the --verbose line "refused a request: ...".
            return refuse(Filled(Translated("InstanceRequest", "line %1 has no value"), lineNumber));
        const std::string_view key = line.substr(0, space);
        const std::string_view value = line.substr(space + 1);
        if (key == kKindKey) {
            if (haveKind)
                //: Why another copy's request was refused, in the --verbose line "refused a request: ...".
                return refuse(Translated("InstanceRequest", "kind given twice"));
            if (value == "show")
                request.kind = Kind::Show;
            else if (value == "tray")
                request.kind = Kind::Tray;
            else
                //: Why another copy's request was refused, in the --verbose line "refused a request: ...".
                return refuse(Translated("InstanceRequest", "unknown kind"));
            haveKind = true;
        } else if (key == kActivationKey || key == kStartupKey) {
            bool& seen = key == kActivationKey ? haveActivation : haveStartup;
            if (seen)
                //: Why another copy's request was refused, in the --verbose line "refused a request: ...".
                return refuse(Filled(Translated("InstanceRequest", "%1 given twice"), Q(key)));
            if (!IsCarriableToken(value))
                //: Why another copy's request was refused, in the --verbose line "refused a request: ...".
                return refuse(
                    Filled(Translated("InstanceRequest", "%1 is empty, too long or holds a blank or control character"),
                           Q(key)));
            (key == kActivationKey ? request.activationToken : request.startupId) = std::string(value);
            seen = true;
        } else {
            //: Why another copy's request was refused, in the --verbose line "refused a request: ...".
            return refuse(Filled(Translated("InstanceRequest", "unknown line %1"), lineNumber));
        }
    }
    if (lineNumber == 0)
        //: Why another copy's request was refused, in the --verbose line "refused a request: ...".
        return refuse(Translated("InstanceRequest", "empty"));
    if (!ended)
        //: Why another copy's request was refused, in the --verbose line "refused a request: ...".
        return refuse(Translated("InstanceRequest", "no end line"));
    if (!haveKind)
        //: Why another copy's request was refused, in the --verbose line "refused a request: ...".
        return refuse(Translated("InstanceRequest", "no kind"));
    return request;
}
