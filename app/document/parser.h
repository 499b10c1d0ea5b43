#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace fyrel::document {

// Splits one line into fields at a one-character delimiter, skipping empty fields, so that a run
// of blanks between columns counts as one separator. Setting the text does the split; the fields
// are then read by number. One object serves line after line.
class cParser {
public:
    // Stores the line and splits it at once with the current delimiter.
    void SetText(const QString& vData);
    const QString& Text() const { return text_; }

    // Keeps only the first character (an empty text leaves no delimiter). The current fields are
    // not split again: set the delimiter before the text.
    void SetParse(const QString& vData);
    const QString& Parse() const { return delimiter_; }

    int NumberOfFields() const { return fields_.isEmpty() ? 0 : static_cast<int>(fields_.size()) - 1; }

    // Field 1 and up in line order; field 0 is the whole line. An index outside 0 to
    // NumberOfFields, or any index before a text was set, has no field.
    std::optional<QString> Field(int index) const;

private:
    QString text_;
    QString delimiter_ = QStringLiteral(" ");
    QStringList fields_; // empty until a text is set; then [0] is the whole text
};

} // namespace fyrel::document
