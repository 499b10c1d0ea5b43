/*
 * Carries the user fire's working table to and from a file picked in a dialog. Both commands get a
 * path from Choose, stop on an empty one and leave reading and writing to the functions of the
 * calc folder; what remains here is the dialog, the messages and the hand-over to UserFireGrid.
 * The dialog sits behind choose_, which starts as PlatformChooser and can be replaced.
 */
#include "app/pages/fire/user_fire_files.h"

#include "app/document/run_time_error.h"
#include "app/pages/fire/calc/user_fire_file.h"
#include "app/pages/fire/fire_page.h"
#include "app/pages/fire/fire_widgets.h"
#include "app/pages/fire/user_fire_grid.h"
#include "platform/services/message_box.h"

#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

#include <filesystem>

namespace fyrel::pages {

namespace {

const QString kUdfFilter = QStringLiteral("User Defined Fire (*.udf)");
const QString kForeignTitle = QStringLiteral("Fyrel Warning");

std::filesystem::path PathOf(const QString& name)
{
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

QString PlatformChooser(QWidget* parent, const UdfFileRequest& request)
{
    // The dialog writes the filter the user ends on back through this pointer, so it gets a local
    // copy of the const request's value; the result is dropped.
    QString selected = request.selectedFilter;
    return request.save ? QFileDialog::getSaveFileName(parent, QString(), QString(), request.filter, &selected)
                        : QFileDialog::getOpenFileName(parent, QString(), QString(), request.filter, &selected);
}

} // namespace

UserFireFiles::UserFireFiles(FirePage& page, UserFireGrid& table)
    : QObject(&page), page_(page), table_(table), choose_(PlatformChooser)
{
    dataPointsFrame = new QGroupBox(QStringLiteral("Data Points"), &page);
    dataPointsFrame->setObjectName(QStringLiteral("fraFire(5)"));
    auto* buttons = new QHBoxLayout(dataPointsFrame);
    cmdLoad = new QPushButton(QStringLiteral("Loa&d..."), dataPointsFrame);
    cmdLoad->setObjectName(QStringLiteral("cmdLoad"));
    cmdSave = new QPushButton(QStringLiteral("&Save..."), dataPointsFrame);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    buttons->addWidget(cmdLoad);
    buttons->addWidget(cmdSave);
    connect(cmdLoad, &QPushButton::clicked, this, &UserFireFiles::Load);
    connect(cmdSave, &QPushButton::clicked, this, &UserFireFiles::Save);
}

QString UserFireFiles::Choose(bool save) const
{
    UdfFileRequest request;
    request.save = save;
    request.filter = QStringLiteral("All Files (*);;") + kUdfFilter;
    request.selectedFilter = kUdfFilter;
    return choose_(&page_, request);
}

void UserFireFiles::Save()
{
    const QString name = Choose(true);
    if (name.isEmpty())
        return;
    // An empty string means the file was written; anything else is the text to show.
    const std::string failure =
        fire::WriteUserFireFile(PathOf(name), table_.Work(), table_.Points(), table_.Modes(), DecimalSeparatorChar());
    if (!failure.empty())
        platform::ShowMessage(QString::fromStdString(failure), platform::msg::kCritical, document::kApplicationTitle);
}

void UserFireFiles::Load()
{
    const QString name = Choose(false);
    if (name.isEmpty())
        return;
    const fire::UserFireFileRead read = fire::ReadUserFireFile(PathOf(name), table_.Modes());
    // This is a notice, not a failure: a foreign file that could not be read either shows both
    // messages, this one first.
    if (read.notCreatedByFyrel)
        platform::ShowMessage(QString::fromLatin1(fire::kUserFireForeignMessage), platform::msg::kInformation,
                              kForeignTitle);
    if (!read.ok) {
        platform::ShowMessage(QString::fromStdString(read.message), platform::msg::kCritical,
                              document::kApplicationTitle);
        return;
    }
    // Reached only after a good read, so a failed one leaves both the table and the modes alone.
    table_.TakeFile(read.table, read.modes);
}

} // namespace fyrel::pages
