#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class QWidget;

// The Open and Save dialogs of the program. Commands ask through OpenFileName and SaveFileName;
// the main program answers with the platform's file dialog, tests with a scripted answerer. An
// empty answer is a cancelled dialog, which the commands take as a silent stop.

namespace fyrel::frame {

struct FileDialogRequest {
    QWidget* parent = nullptr;
    // "All Files (*.*);;Fyrel Files (*.fyr)" and the filter chosen at first.
    QString filter;
    QString selectedFilter;
    // The suffix a typed name without one receives in the Save dialog ("fyr").
    QString defaultSuffix;
};

class FileDialog {
public:
    virtual ~FileDialog() = default;
    // The chosen full path, or "" when the dialog was cancelled. The Save dialog asks before an
    // existing file is overwritten.
    virtual QString OpenFileName(const FileDialogRequest& request) = 0;
    virtual QString SaveFileName(const FileDialogRequest& request) = 0;
};

// The dialog in force: the installed one, else the platform's.
QString OpenFileName(const FileDialogRequest& request);
QString SaveFileName(const FileDialogRequest& request);

class ScopedFileDialog {
public:
    explicit ScopedFileDialog(FileDialog& dialog);
    ~ScopedFileDialog();
    ScopedFileDialog(const ScopedFileDialog&) = delete;
    ScopedFileDialog& operator=(const ScopedFileDialog&) = delete;

private:
    FileDialog* previous_;
};

// The answerer of tests: gives the scripted paths in order ("" cancels) and records every dialog
// asked for. When the script has run out the dialog is cancelled.
class ScriptedFileDialog final : public FileDialog {
public:
    struct Shown {
        bool save = false;
        FileDialogRequest request;
    };

    explicit ScriptedFileDialog(QStringList answers = {}) : answers_(std::move(answers)) {}
    void Answer(const QString& path) { answers_.append(path); }
    QString OpenFileName(const FileDialogRequest& request) override { return Next(false, request); }
    QString SaveFileName(const FileDialogRequest& request) override { return Next(true, request); }
    const QList<Shown>& ShownDialogs() const { return shown_; }

private:
    QString Next(bool save, const FileDialogRequest& request);

    QStringList answers_;
    QList<Shown> shown_;
};

} // namespace fyrel::frame
