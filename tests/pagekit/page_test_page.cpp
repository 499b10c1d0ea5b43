/*
 * Supplies the recording main window and the page that the page tests run against. The host turns
 * each request into one line of text in a list, and the page's Commit adds its own line there, so
 * a test can compare the order of both. The handlers connected in the constructor report edits to
 * the page, and ChangeFlags decides which of the host's flag pairs receives them.
 */
#include "page_test_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fyrel::pagekit::test {

void RecordingHost::SetCaption(const QString& caption)
{
    calls << QStringLiteral("caption ") + caption;
}

void RecordingHost::ShowPage(pagekit::Page& page)
{
    calls << QStringLiteral("show ") + page.objectName();
}

void RecordingHost::ShowFlowChart()
{
    calls << QStringLiteral("show flow chart");
}

void RecordingHost::SetStepMark(int panel, bool marked)
{
    // The bool is printed as a number: panel 4 with true gives "step mark 4 1".
    calls << QStringLiteral("step mark %1 %2").arg(panel).arg(marked);
}

void RecordingHost::SetPanelText(int panel, const QString& text)
{
    calls << QStringLiteral("panel %1 ").arg(panel) + text;
}

void RecordingHost::EnableSteps()
{
    calls << QStringLiteral("enable steps");
}

void RecordingHost::RefreshStep(int flowStep)
{
    calls << QStringLiteral("refresh step %1").arg(flowStep);
}

namespace {

// The container goes last because these widgets take their parent as the final argument:
// "msgTest", this, 2, 2 builds QTableWidget(2, 2, this). The container then owns the control, and
// it must already have a layout.
template <typename Control, typename... Args>
Control* Named(const char* name, QWidget* container, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)..., container);
    control->setObjectName(QString::fromLatin1(name));
    container->layout()->addWidget(control);
    return control;
}

QWidget* Container(const char* name, QWidget* parent)
{
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QString::fromLatin1(name));
    // The frame gets its layout here because Named adds to it straight away; the parent needs one
    // beforehand too.
    new QVBoxLayout(frame);
    parent->layout()->addWidget(frame);
    return frame;
}

} // namespace

TestPage::TestPage(RecordingHost& host, pagekit::PageInfo info, QWidget* parent)
    : Page(host, std::move(info), parent), recorder_(host)
{
    new QVBoxLayout(this);
    // An unnamed layout widget between a control and its frame is looked through.
    auto* plain = new QWidget(this);
    new QVBoxLayout(plain);
    layout()->addWidget(plain);

    txtTest0 = Named<QLineEdit>("txtTest(0)", plain);
    chkTest = Named<QCheckBox>("chkTest", this);
    chkTest->setTristate(true);
    optTest0 = Named<QRadioButton>("optTest(0)", this);
    optTest1 = Named<QRadioButton>("optTest(1)", this);
    cboTest = Named<QComboBox>("cboTest", this);
    lstTest = Named<QListWidget>("lstTest", this);
    lstTest->setSelectionMode(QAbstractItemView::MultiSelection);
    msgTest = Named<QTableWidget>("msgTest", this, 2, 2);
    imgTest = Named<QLabel>("imgTest", this);
    updTest = Named<QSpinBox>("updTest", this);
    txtTest1 = Named<QLineEdit>("txtTest(1)", Container("fraTest(1)", this));
    txtOther = Named<QLineEdit>("txtOther", Container("fraOther", this));
    txtPicture = Named<QLineEdit>("txtPicture", Container("picTest", this));
    cmdTest = Named<QPushButton>("cmdTest", this, QStringLiteral("OK"));
    cmdEscTest = Named<QPushButton>("cmdEscTest", this, QStringLiteral("Cancel"));
    SetButtons(cmdTest, cmdEscTest);

    // The system's change handlers: most honour IgnoreChange, the check box's does not.
    connect(txtTest0, &QLineEdit::textChanged, this, [this] {
        // Logged before the page reacts, so an entry is kept even for a change that is then
        // ignored.
        ignoreSeen << IgnoreChange();
        MarkChanged();
        Recheck();
    });
    connect(chkTest, &QCheckBox::stateChanged, this, [this] { MarkChangedAlways(); });
}

void TestPage::Commit(document::ProjectData& project)
{
    recorder_.calls << QStringLiteral("commit");
    // Of all the controls only the first text box reaches the project.
    project.fire.txtFireArea = txtTest0->text();
}

document::PageFlagPair& TestPage::ChangeFlags()
{
    // Boundary 0 selects the fire flags, 5 selects Wall(5). The reference points into the host's
    // flags, so tests see marks there directly.
    return boundary == 0 ? recorder_.flags.Fire : recorder_.flags.Wall(boundary);
}

} // namespace fyrel::pagekit::test
