#include "tests/support/ProcessState.h"

#include "pages/CFixedCPI.h"
#include "pages/CKeyboard.h"
#include "pages/MainWindowLink.h"

namespace {

// The fixed CPI the dialog leaves for the button page (a value, put back), and what a test registers: a
// main window and a key-capture installer, both its own objects.
class PagesState final : public ProcessStatePart {
public:
    void Remember() override {
        m_fixedCpiX = g_fixedCpiX;
        m_fixedCpiY = g_fixedCpiY;
    }
    void Restore() override {
        if (MainWindowLink* window = MainWindowInstance())
            UnregisterMainWindow(window);
        SetKeyCaptureInstaller(nullptr);
        g_fixedCpiX = m_fixedCpiX;
        g_fixedCpiY = m_fixedCpiY;
    }
    std::vector<std::string> Leftovers() override {
        std::vector<std::string> found;
        if (MainWindowInstance() != nullptr)
            found.push_back("a main window is still registered (RegisterMainWindow)");
        // Taking the installer out is the only way to look at it; when there was one, it is reported.
        if (SetKeyCaptureInstaller(nullptr))
            found.push_back("a key-capture installer is still in place (SetKeyCaptureInstaller)");
        return found;
    }

private:
    uint32_t m_fixedCpiX = 0;
    uint32_t m_fixedCpiY = 0;
};

PagesState g_state;
const ProcessStatePartRegistration g_registration{g_state};

} // namespace
