#pragma once

#include "device/BuildInfo.h"
#include "profiles/BackupFile.h"
#include "profiles/ProfileStore.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A configuration folder of the test's own for as long as it lives: XDG_CONFIG_HOME points into a temporary
// directory, so the profiles a test saves never touch the user's, and goes back to what it was.
class ProfileFolder {
public:
    ProfileFolder() : m_wasSet(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")), m_was(qgetenv("XDG_CONFIG_HOME")) {
        EXPECT_TRUE(m_dir.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
    }
    ~ProfileFolder() {
        if (m_wasSet)
            qputenv("XDG_CONFIG_HOME", m_was);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    ProfileFolder(const ProfileFolder&) = delete;
    ProfileFolder& operator=(const ProfileFolder&) = delete;

    // The folder the store uses now.
    QString Profiles() const { return ProfileStore::DefaultFolder(); }
    QString Base() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_wasSet;
    QByteArray m_was;
};

// A profile of these settings as this tool saves one (the mouse's firmware V1.07).
inline Backup BackupOf(const MouseSettings& settings, const QString& name = {}) {
    Backup backup;
    backup.productId = kVexilProductId;
    backup.firmware = QStringLiteral("V1.07");
    backup.settings = EncodeSettingsBytes(settings);
    backup.name = name;
    return backup;
}
