#include "app/frame/calc/mru_file_list.h"

#include <algorithm>

namespace fyrel::frame {
namespace {

// A shown path is at most this long after the "..." that replaces its head.
constexpr int kShownTail = 32;
const QLatin1Char kSeparator('/');

QString ValueName(int i)
{
    return QStringLiteral("File") + QString::number(i);
}

// A stored number, or 0 when the value is missing or not a number.
int StoredNumber(const QVariant& value)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : 0;
}

// A stored entry, or "" when it cannot be a path: too long, or holding a line break or another
// control character that no file name the program wrote has.
QString StoredPath(const QVariant& value)
{
    const QString path = value.toString();
    if (path.size() > kLongestRecentPath) {
        return {};
    }
    for (const QChar c : path) {
        if (c.category() == QChar::Other_Control) {
            return {};
        }
    }
    return path;
}

} // namespace

void cMRUFileList::SetMaxFileCount(int lMax)
{
    lMax = std::max(lMax, 0);
    if (lMax == capacity_) {
        return;
    }
    entries_.resize(lMax);
    capacity_ = lMax;
    // A list cut shorter keeps no count of entries it no longer holds.
    count_ = std::min(count_, capacity_);
}

QString cMRUFileList::File(int iIndex) const
{
    if (iIndex < 1 || iIndex > count_) {
        return {};
    }
    return entries_.at(iIndex - 1);
}

QString cMRUFileList::MenuCaption(int iIndex) const
{
    const QString path = File(iIndex);
    QString shown = path;
    if (path.size() > kShownTail) {
        // Separators from the right: the leftmost one whose tail still fits starts the text; when
        // even the file name is too long, the text starts at the path's first separator.
        int shortStart = -1;
        int start = -1;
        for (qsizetype p = path.lastIndexOf(kSeparator); p >= 0;
             p = p == 0 ? -1 : path.lastIndexOf(kSeparator, p - 1)) {
            if (path.size() - p - 1 <= kShownTail) {
                shortStart = static_cast<int>(p);
            } else {
                start = shortStart >= 0 ? shortStart : static_cast<int>(p);
            }
        }
        if (start >= 0) {
            shown = QStringLiteral("...") + path.mid(start);
        }
    }
    // The menu takes a single "&" as the mark of an access key and hides it: a folder "R&D" would
    // read "RD", with a second access key.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&") + QString::number(iIndex) + QStringLiteral(")  ") + shown;
}

void cMRUFileList::AddFile(const QString& sfileName)
{
    int found = 0;
    for (int i = 1; i <= count_; ++i) {
        if (entries_.at(i - 1).compare(sfileName, Qt::CaseInsensitive) == 0) {
            found = i;
            break;
        }
    }
    if (found == 0) {
        if (capacity_ == 0) {
            return;
        }
        if (count_ < capacity_) {
            ++count_;
        }
        found = count_;
    }
    for (int i = found; i > 1; --i) {
        entries_[i - 1] = entries_.at(i - 2);
    }
    entries_[0] = sfileName;
}

bool cMRUFileList::Save(document::cRegistry& cR) const
{
    const auto write = [&cR](const QString& name, int type, const QVariant& value) {
        cR.SetValueKey(name);
        cR.SetValueType(type);
        return !cR.SetValue(value).has_value();
    };
    if (!write(QStringLiteral("MaxCount"), document::REG_DWORD, capacity_)
        || !write(QStringLiteral("Count"), document::REG_DWORD, count_)) {
        return false;
    }
    for (int i = 1; i <= count_; ++i) {
        if (!write(ValueName(i), document::REG_SZ, entries_.at(i - 1))) {
            return false;
        }
    }
    return true;
}

bool cMRUFileList::Load(document::cRegistry& cR)
{
    cR.SetValueKey(QStringLiteral("MaxCount"));
    if (!cR.KeyExists()) {
        return true;
    }
    cR.SetValueType(document::REG_DWORD);
    // A capacity beyond the menu's four, such as 0x7fffffff in an edited settings file, would size
    // the list by it: it takes the default.
    const int capacity = StoredNumber(cR.Value());
    SetMaxFileCount(capacity >= 1 && capacity <= kRecentFileCapacity ? capacity : kRecentFileCapacity);
    if (capacity_ <= 0) {
        return true;
    }
    cR.SetValueKey(QStringLiteral("Count"));
    cR.SetValueType(document::REG_DWORD);
    // A stored count beyond the stored capacity reads only the entries the list can hold.
    count_ = std::clamp(StoredNumber(cR.Value()), 0, capacity_);
    for (int i = 1; i <= count_; ++i) {
        cR.SetValueKey(ValueName(i));
        cR.SetValueType(document::REG_SZ);
        entries_[i - 1] = StoredPath(cR.Value());
    }
    return true;
}

} // namespace fyrel::frame
