#include "app/WindowActivation.h"

#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <charconv>
#include <chrono>
#include <string>

namespace {

// The functions the xcb plugin offers through its native interface (QXcbNativeInterface): absent, and so
// null, on every other platform.
using SetStartupId = void (*)(const char*);
using SetScreenTime = void (*)(QScreen*, std::uint32_t);

// The native interface hands every function out under one generic type; the plugin's real signature is
// restored through void (*)(), the type C++ compilers accept as a function pointer of any kind.
template <typename Function, typename Generic> Function AsFunction(Generic generic) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(generic));
}

QPlatformNativeInterface* NativeInterface() {
    return QGuiApplication::platformNativeInterface();
}

void HandStartupIdToX11(const std::string& startupId, QScreen* screen) {
    QPlatformNativeInterface* native = NativeInterface();
    if (!native)
        return;
    if (auto set = AsFunction<SetStartupId>(native->nativeResourceFunctionForIntegration("setstartupid")))
        set(startupId.c_str());

    // Qt asks the window manager for the focus with the time of the last X event this copy saw, which may be
    // hours old; a window manager that prevents focus stealing refuses a request older than the user's last
    // action elsewhere. The launch's own time is that of the user's click on the launcher.
    const std::optional<std::uint32_t> launched = StartupIdTime(startupId);
    if (!launched || !screen)
        return;
    const auto current =
        static_cast<std::uint32_t>(reinterpret_cast<quintptr>(native->nativeResourceForScreen("apptime", screen)));
    // X server times wrap around; only a later time replaces the one Qt has.
    if (static_cast<std::int32_t>(*launched - current) <= 0)
        return;
    for (const char* name : {"setapptime", "setappusertime"}) {
        if (auto set = AsFunction<SetScreenTime>(native->nativeResourceFunctionForScreen(name)))
            set(screen, *launched);
    }
}

// The startup id the xcb plugin still holds: it sends the launcher's "remove" message, and lets go of the
// id, when it maps a top-level window, which a window already on screen is not.
bool StartupStillPending() {
    QPlatformNativeInterface* native = NativeInterface();
    if (!native || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    const auto* id = static_cast<const char*>(native->nativeResourceForIntegration("startupid"));
    return id && id[0] != '\0';
}

// Tells the launcher the start is over (its busy cursor or spinner goes) for a window that was shown
// already, minimised or not: Qt sends that message when it maps a top-level window, so a window of one
// pixel, off screen, transparent and never focused, is mapped and unmapped at once.
void CompleteStartupNotification() {
    QWindow probe;
    // With the flags the xcb plugin adds to a tool tip itself, so that it does not make the window twice.
    probe.setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint |
                   Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    probe.setGeometry(-16, -16, 1, 1);
    probe.setOpacity(0);
    probe.show();
    probe.hide();
    probe.destroy();
}

void Activate(QWidget& window, const std::string& token) {
    if (token.empty()) {
        window.activateWindow();
        return;
    }
    // Read by the Wayland plugin while the window asks for activation; a token serves once, so it is taken
    // out again whether or not the plugin used it (without xdg-activation it does not).
    qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(token));
    window.activateWindow();
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

// A compositor activates a surface it shows, not one that is still on its way: a window that was hidden
// asks for the focus once its first frame has gone out. Its backing store is flushed right after the first
// paint, so the request is sent at the end of that round of the event loop, after the frame: the compositor
// takes the two in that order.
class ActivateAfterFirstFrame final : public QObject {
public:
    ActivateAfterFirstFrame(QWidget& window, std::string token)
        : QObject(&window), m_window(window), m_token(std::move(token)) {
        window.installEventFilter(this);
        // A window that never comes on screen gives nothing to activate.
        QTimer::singleShot(std::chrono::seconds(10), this, [this] { deleteLater(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, [this] {
                Activate(m_window, m_token);
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget& m_window;
    const std::string m_token;
    bool m_painted = false;
};

} // namespace

std::optional<std::uint32_t> StartupIdTime(std::string_view startupId) {
    constexpr std::string_view kTime = "_TIME";
    const std::size_t at = startupId.rfind(kTime);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view digits = startupId.substr(at + kTime.size());
    std::uint32_t time = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), time);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || time == 0)
        return std::nullopt;
    return time;
}

void BringForward(QWidget& window, const InstanceRequest& request) {
    // Shown already, minimised or not: show() maps nothing then.
    const bool wasShown = window.isVisible();
    if (!request.startupId.empty())
        HandStartupIdToX11(request.startupId, window.screen());

    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    if (!wasShown)
        new ActivateAfterFirstFrame(window, request.activationToken);
    else
        Activate(window, request.activationToken);

    if (wasShown && !request.startupId.empty() && StartupStillPending())
        CompleteStartupNotification();
}
