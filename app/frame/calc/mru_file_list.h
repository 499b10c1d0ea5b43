#pragma once

#include "app/document/registry.h"

#include <QString>
#include <QStringList>

// The recent-file list of the File menu: full paths of the project files most recently opened or
// saved, newest first. The main window keeps one with a capacity of four, loads it from the
// user's settings at start and stores it when it is asked to close.

namespace fyrel::frame {

// The File menu has four items for the list: the capacity the program runs with, and the largest
// one a stored list may have.
inline constexpr int kRecentFileCapacity = 4;
// The longest path an entry may hold; a longer stored value is no path this program wrote.
inline constexpr int kLongestRecentPath = 4096;
// The user's key under which the list is kept.
inline const QString kRecentFilesKey = QStringLiteral("Software\\Fyrel\\Files");

class cMRUFileList {
public:
    int MaxFileCount() const { return capacity_; }
    // Resizes the list, keeping the entries that still fit.
    void SetMaxFileCount(int lMax);
    int FileCount() const { return count_; }

    // Entries count from 1, entry 1 being the most recent; an index outside the list gives "".
    QString File(int iIndex) const;
    // Whether entry iIndex holds a path; the file system is not asked.
    bool FileExists(int iIndex) const { return !File(iIndex).isEmpty(); }
    // The menu text: "&" index ")  " and the path, shortened to its last 32 characters at a
    // folder separator ("...") when it is longer; an "&" of the path is doubled, to show as itself.
    QString MenuCaption(int iIndex) const;

    // Puts a path first. A path already listed (compared without regard to case) moves up and
    // takes the new spelling; a new one pushes the others down, and a full list loses its oldest.
    void AddFile(const QString& sfileName);

    // The list as the values "MaxCount", "Count" and "File1" ... of the accessor's key. False when
    // a write fails; what was written before stays.
    bool Save(document::cRegistry& cR) const;
    // Reads the list back. A key that does not exist leaves the list empty and is no failure. A
    // stored value out of its range takes its default: a capacity outside 1 to four is four, a
    // negative count none (a count beyond the capacity reads the entries the list holds), and an
    // entry longer than a path or holding a control character is empty.
    bool Load(document::cRegistry& cR);

private:
    int capacity_ = 0;
    int count_ = 0;
    QStringList entries_; // capacity_ elements, entry i at [i - 1]
};

} // namespace fyrel::frame
