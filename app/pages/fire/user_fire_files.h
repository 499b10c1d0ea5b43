#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QGroupBox;
class QPushButton;
class QWidget;

// The frame "Data Points" (fraFire(5)) of the user fire: "&Save..." writes the working table with
// its column modes to a ".udf" file, "&Load..." reads one back into the working table, or takes the
// blank-separated columns of a plain text file under the current modes. Both act on the working
// copy; the page's OK commits it.

namespace fyrel::pages {

class FirePage;
class UserFireGrid;

// The Open and Save dialogs of the two commands: the chosen path, or "" when cancelled. The Save
// dialog asks before it replaces a file.
struct UdfFileRequest {
    bool save = false;
    QString filter;         // "All Files (*);;User Defined Fire (*.udf)"
    QString selectedFilter; // the ".udf" entry
};
using UdfFileChooser = std::function<QString(QWidget* parent, const UdfFileRequest& request)>;

class UserFireFiles : public QObject {
    Q_OBJECT

public:
    UserFireFiles(FirePage& page, UserFireGrid& table);

    QGroupBox* dataPointsFrame = nullptr; // fraFire(5)
    QPushButton* cmdLoad = nullptr;
    QPushButton* cmdSave = nullptr;

    // The platform's file dialog unless a test scripts the answers.
    void SetFileChooser(UdfFileChooser chooser) { choose_ = std::move(chooser); }

    // Click of cmdSave: a cancelled dialog ends silently, a failed write says why.
    void Save();
    // Click of cmdLoad: a cancelled dialog or a failed read leaves the table as it was; the failure
    // is shown. A file of another origin is announced and read as loose columns.
    void Load();

private:
    QString Choose(bool save) const;

    FirePage& page_;
    UserFireGrid& table_;
    UdfFileChooser choose_;
};

} // namespace fyrel::pages
