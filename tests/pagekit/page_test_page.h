#pragma once

#include "app/document/page_flags.h"
#include "app/document/project_data.h"
#include "app/document/value_bounds.h"
#include "app/pagekit/page.h"
#include "app/pagekit/page_host.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace fyrel::pagekit::test {

// A main window that only records what the pages ask of it, in order.
class RecordingHost final : public pagekit::PageHost {
public:
    document::ProjectData& Document() override { return project; }
    document::PageFlags& Flags() override { return flags; }
    bool& IgnoreChange() override { return ignoreChange; }
    void SetCaption(const QString& caption) override;
    void ShowPage(pagekit::Page& page) override;
    void ShowFlowChart() override;
    void SetStepMark(int panel, bool marked) override;
    void SetPanelText(int panel, const QString& text) override;
    void EnableSteps() override;
    void RefreshStep(int flowStep) override;

    document::ProjectData project;
    document::PageFlags flags;
    bool ignoreChange = false;
    QStringList calls;
};

// A page with one control of every kind the snapshot keeps, placed directly in the page frame
// "fraTest(0)" or in a frame of its array ("fraTest(1)"), and two controls that are not the
// page's: one in a frame of another name, one in a picture box.
class TestPage : public pagekit::Page {
    Q_OBJECT

public:
    TestPage(RecordingHost& host, pagekit::PageInfo info, QWidget* parent = nullptr);

    void Load(const document::ProjectData&) override {}
    void Commit(document::ProjectData&) override;
    void CheckInputs(document::FieldCheck& check) const override
    {
        check.Holds(checkPasses, QStringLiteral("Test"), QStringLiteral("the test holds it back"));
    }
    document::PageFlagPair& ChangeFlags() override;

    // The flags the page confirms into: the fire page's, or a boundary's for a sub-page.
    int boundary = 0;
    bool checkPasses = true;
    // IgnoreChange as the text box's change handler saw it, one entry per change.
    QList<bool> ignoreSeen;

    QLineEdit* txtTest0;
    QLineEdit* txtTest1; // in fraTest(1)
    QCheckBox* chkTest;
    QRadioButton* optTest0;
    QRadioButton* optTest1;
    QComboBox* cboTest;
    QListWidget* lstTest;
    QTableWidget* msgTest;
    QLabel* imgTest;
    QSpinBox* updTest;
    QLineEdit* txtOther;   // in the frame fraOther: not the page's
    QLineEdit* txtPicture; // in the picture box picTest: not the page's
    QPushButton* cmdTest;
    QPushButton* cmdEscTest;

private:
    RecordingHost& recorder_;
};

} // namespace fyrel::pagekit::test
