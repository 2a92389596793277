#pragma once

#include "MainWindowLink.h"

#include <QDialog>
#include <QIcon>

class CDlgDeb;
class CMouseSet;
class CSensorDlg;
class CSupportDlg;
class QLabel;
class QPushButton;
class QTabWidget;

// The tool's only top-level window: the version box, the four settings pages on a tab control, "Factory
// Reset" and "APPLY".
class CUpdaterDlg : public QDialog, public MainWindowLink {
    Q_OBJECT
public:
    explicit CUpdaterDlg(QWidget* parent = nullptr);
    ~CUpdaterDlg() override;

    // The opening sequence: pages, defaults, then whatever the mouse says about itself.
    bool OnInitDialog();
    void BuildPages();
    void EnableDeviceControls(bool enabled);

    void OnApply();
    void OnFactoryReset();

    // MainWindowLink
    void SetApplyEnabled(bool enabled) override;
    int& ApplyBusy() override { return applyBusy; }
    void HideAcknowledgeBox() override;

    CSensorDlg* BasicPage() const { return m_basicPage; }
    CSupportDlg* AdvancedSensorPage() const { return m_advancedSensorPage; }
    CDlgDeb* ButtonsPage() const { return m_buttonsPage; }
    CMouseSet* ButtonMappingPage() const { return m_buttonMappingPage; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void LoadPages();

    QIcon m_icon;
    // Owned by the tab control once BuildPages has run.
    CSensorDlg* m_basicPage = nullptr;
    CSupportDlg* m_advancedSensorPage = nullptr;
    CDlgDeb* m_buttonsPage = nullptr;
    CMouseSet* m_buttonMappingPage = nullptr;
    QLabel* m_firmwareVersion = nullptr;
    QTabWidget* m_tabs = nullptr;
    QLabel* m_softwareVersion = nullptr;
    QPushButton* m_factoryReset = nullptr;
    QPushButton* m_apply = nullptr;
    int applyBusy = 0;
};
