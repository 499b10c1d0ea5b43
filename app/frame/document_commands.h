#pragma once

#include "app/frame/calc/project_path.h"

#include <QString>

// The analysis as a document: File "&New Analysis", "&Open Analysis...", "&Save  Analysis" and
// "Save Analysis &As...", the recent files, a project handed over by a second copy and the one
// named on the command line. Before an analysis with unsaved changes is replaced the user is
// asked "Save changes to <name>?" (Yes saves first, Cancel stops); edits on the page shown that
// its OK has not confirmed count as unsaved changes. Every save confirms such edits first through
// the page's OK, and does not run while the page's check fails. A save that fails keeps the
// unsaved-changes flags and the name the project had, and stops whatever waited for it. A read
// deletes no result file: the results beside the project are its own.

namespace fyrel::frame {

class MainWindow;

class DocumentCommands {
public:
    explicit DocumentCommands(MainWindow& window) : window_(window) {}

    void NewAnalysis();
    // An empty path asks with the Open dialog. True when a project was read.
    bool OpenAnalysis(const QString& path);
    bool SaveFile();
    bool SaveFileAs();

    // The save question, when the analysis has unsaved changes: false when the user cancelled or
    // the save failed, so the caller stops.
    bool SavePrompt();
    // ResetAll: the state of a new, untitled analysis.
    void ResetAll();
    // Reads a project into a fresh analysis: the name is set before the read, the recent-file
    // list takes the path whatever the read gives. True when the read ran to its end.
    bool OpenProject(const ProjectPath& path);

    // The Open and Save dialogs' filters.
    static const QString kOpenFilter;
    static const QString kSaveFilter;
    static const QString kProjectFilter;

private:
    // While a zone run is under way the window keeps its project: the run writes beside it and
    // its end reports into the window. New, Open and Save As are refused with a message then.
    bool RefusedDuringRun() const;
    // OpenProject with the project file's name resolved already: the file is read once, refused
    // when it cannot be read or is newer, and otherwise read into a fresh analysis.
    bool OpenResolved(const ProjectPath& path, const QString& FName);
    bool Save(bool askName);
    // Whether the user lets the save replace the named project file.
    bool ReplaceAllowed(const QString& fileName) const;

    MainWindow& window_;
};

} // namespace fyrel::frame
