#include "tests/support/ProcessState.h"

#include "profiles/ProfileStore.h"

#include <QByteArray>

#include <cstdlib>
#include <string>

namespace {

// Where the profiles live comes from the environment: a test points XDG_CONFIG_HOME at a folder of its own
// (tests/support/ProfileFolder.h) and has to give the old value back, or the next test would read and write
// that folder, and a program started later the user's own.
class ProfilesState final : public ProcessStatePart {
public:
    void Remember() override {
        m_set = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        m_value = qgetenv("XDG_CONFIG_HOME");
        m_folder = ProfileStore::DefaultFolder();
    }
    void Restore() override {
        if (m_set)
            qputenv("XDG_CONFIG_HOME", m_value);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    std::vector<std::string> Leftovers() override {
        if (ProfileStore::DefaultFolder() == m_folder)
            return {};
        return {"XDG_CONFIG_HOME still points at " + ProfileStore::DefaultFolder().toStdString() +
                " (a ProfileFolder outlived the test, or the test set it itself)"};
    }

private:
    bool m_set = false;
    QByteArray m_value;
    QString m_folder;
};

ProfilesState g_state;
const ProcessStatePartRegistration g_registration{g_state};

} // namespace
