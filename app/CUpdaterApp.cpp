#include "app/CUpdaterApp.h"

#include "app/CUpdaterDlg.h"
#include "app/EarlyMouseLoad.h"
#include "app/SimulatedMouseWindow.h"
#include "app/TerminationSignals.h"
#include "app/TrayLink.h"
#include "controls/ReadablePalette.h"
#include "device/BuildInfo.h"
#include "l10n/Translations.h"
#include "options/ProgramEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <ctime>

namespace {

void Print(FILE* stream, const QString& text) {
    if (text.isEmpty())
        return;
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// Waits for the first paint of the window, then lets the event loop finish that round (the backing store
// is flushed to the screen right after the paint) before taking the time.
class ShownStamp final : public QObject {
public:
    explicit ShownStamp(QWidget& window) : QObject(&window), m_window(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Paint && !m_fired) {
            m_fired = true;
            QTimer::singleShot(0, this, [this] { Stamp(); });
        }
        return false;
    }

private:
    void Stamp() {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const long long micros = static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
        std::printf("shown %lld\n", micros);
        std::fflush(stdout);
        if (auto* dialog = qobject_cast<QDialog*>(&m_window))
            dialog->done(0);
        else
            m_window.close();
        QCoreApplication::quit();
    }

    QWidget& m_window;
    bool m_fired = false;
};

} // namespace

void ExitWhenShownIfAsked(QWidget& window) {
    if (qEnvironmentVariable("VEXIL_EXIT_WHEN_SHOWN") == QLatin1String("1"))
        new ShownStamp(window);
}

CUpdaterApp::CUpdaterApp(int& argc, char** argv) : m_argc(argc), m_argv(argv) {}

CUpdaterApp::~CUpdaterApp() = default;

int CUpdaterApp::Run() {
    const int exitCode = InitInstance();
    ExitInstance();
    return exitCode;
}

int CUpdaterApp::InitInstance() {
    // The command line, the lock and the backend come before the application object: --help, --version,
    // a second copy and a bad --simulate file all end without connecting to the display. They speak the
    // user's language already.
    Translations::LoadForEnvironment();
    QStringList arguments;
    for (int i = 0; i < m_argc; ++i)
        arguments << QString::fromLocal8Bit(m_argv[i]);
    const CommandLineResult parsed = ParseCommandLine(arguments);
    if (parsed.exitNow) {
        Print(stdout, parsed.stdoutText);
        Print(stderr, parsed.stderrText);
        return parsed.exitCode;
    }
    m_options = parsed.options;

    switch (m_instance.Acquire()) {
    case SingleInstance::Result::Acquired: {
        if (m_options.verbose)
            Print(stderr,
                  QStringLiteral("vexil-config: holding %1\n").arg(QFile::decodeName(m_instance.LockPath().c_str())));
        // Second copies hand over to this one from now on; they wait in the backlog until the window serves.
        std::string why;
        m_instance.Channel().SetVerbose(m_options.verbose);
        if (!m_instance.Listen(&why) && m_options.verbose)
            Print(stderr, QCoreApplication::translate("vexil-config", "vexil-config: no hand-over channel: %1\n")
                              .arg(QString::fromStdString(why)));
        break;
    }
    case SingleInstance::Result::AlreadyRunning: {
        // Another copy owns the mouse: it brings its window forward, and this one leaves without a window.
        // Without an answer (an older copy, or no channel) it leaves all the same, as quietly as ever.
        std::string why;
        const InstanceChannel::HandOverResult handedOver =
            InstanceChannel::HandOver(m_instance.ChannelPath(),
                                      InstanceRequest::FromEnvironment(m_options.tray ? InstanceRequest::Kind::Tray
                                                                                      : InstanceRequest::Kind::Show),
                                      InstanceChannel::kHandOverBound, &why);
        if (handedOver != InstanceChannel::HandOverResult::Delivered && m_options.verbose)
            Print(stderr, QCoreApplication::translate(
                              "vexil-config", "vexil-config: could not hand over to the running copy (%1): %2\n")
                              .arg(QLatin1String(HandOverResultName(handedOver)), QString::fromStdString(why)));
        return 0;
    }
    case SingleInstance::Result::Unavailable:
        // Better an unguarded second copy than a tool that refuses to start.
        if (m_options.verbose)
            Print(stderr, QStringLiteral("vexil-config: running without the single-instance lock: %1\n")
                              .arg(QString::fromLocal8Bit(m_instance.Message().c_str())));
        break;
    }

    QString problem;
    m_environment = ProgramEnvironment::Create(m_options, &problem);
    if (!m_environment) {
        Print(stderr, QStringLiteral("vexil-config: %1\n").arg(problem));
        return kUsageExitCode;
    }

    // The application object sets the user's locale, and hidapi converts the mouse's strings by it: set it now,
    // while this is the only thread, so that Qt's own call later changes nothing under the load's feet.
    std::setlocale(LC_ALL, "");
    // The mouse is ours now (one copy, its backend chosen): its conversation runs on while Qt starts and the
    // window is built, and the window takes the answers over. Goes before the window's end, and so before
    // the environment whose backend it uses.
    EarlyMouseLoad earlyLoad;

    m_application = std::make_unique<QApplication>(m_argc, m_argv);
    Translations::Install(*m_application);
    QApplication::setApplicationName(QStringLiteral("vexil-config"));
    // Lets Wayland desktops match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.vexil8k.VexilConfig"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVexilVersion));

    {
        // Before the first window: every window, menu and message box then draws with it.
        const ReadablePalette readablePalette;
        CUpdaterDlg dialog;
        dialog.SetEarlyLoad(&earlyLoad);
        dialog.OnInitDialog();
        QApplication::setWindowIcon(dialog.windowIcon());
        ExitWhenShownIfAsked(dialog);
        TerminationSignals closeOnSignal(dialog);
        TrayLink tray(dialog);
        // A second copy asks from here on: plain `vexil-config` for the window, `--tray` for the icon.
        const InstanceChannel::Serving serving = m_instance.Channel().Serve([&tray](const InstanceRequest& request) {
            if (request.kind == InstanceRequest::Kind::Tray)
                tray.Start();
            else
                tray.BringWindowForward(request);
        });
        if (SimulatedMouse* simulator = m_environment->Simulator()) {
            // Once the main window has its place, put the mouse beside it, where both can be seen at once.
            QTimer::singleShot(0, &dialog, [&dialog, simulator] {
                auto* mouse = new SimulatedMouseWindow(*simulator, &dialog);
                if (dialog.isVisible())
                    mouse->move(dialog.frameGeometry().topRight() + QPoint(16, 0));
                mouse->show();
            });
        }
        if (m_options.tray)
            tray.Start();
        else
            dialog.exec();
        // A tray copy, or a window copy given the icon while its window was open, lives on with its window
        // closed to the icon, until "Quit" or a signal. Without an icon to come back through, closing the
        // window ends it.
        if (tray.Started() && closeOnSignal.Received() == 0) {
            QApplication::setQuitOnLastWindowClosed(false);
            closeOnSignal.SetAfterClose([] { QCoreApplication::quit(); });
            QObject::connect(&dialog, &QDialog::finished, &tray, [&tray] {
                if (!tray.Shown())
                    QCoreApplication::quit();
            });
            QApplication::exec();
            dialog.hide();
        }
        // The dialog's destructor stops the event listener before the window goes.
    }
    return 0;
}

void CUpdaterApp::ExitInstance() {
    // Lets go of the mouse; the dialog, and with it everything that watched the simulated one, has gone.
    m_environment.reset();
    m_instance.Release();
    m_application.reset();
}
