// The floor of the start-up benchmark: an empty Qt dialog of the main window's size, shown the same way and
// stamped the same way as vexil-config, so the difference is what the tool itself costs.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

class Stamp final : public QObject {
public:
    explicit Stamp(QDialog& dialog) : m_dialog(dialog) { dialog.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_dialog && event->type() == QEvent::Paint && !m_fired) {
            m_fired = true;
            QTimer::singleShot(0, this, [this] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("shown %lld\n", static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
                std::fflush(stdout);
                m_dialog.done(0);
            });
        }
        return false;
    }

private:
    QDialog& m_dialog;
    bool m_fired = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("bare dialog"));
    dialog.resize(668, 710);
    Stamp stamp(dialog);
    return dialog.exec();
}
