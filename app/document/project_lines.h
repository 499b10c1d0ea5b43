#pragma once

#include "app/document/run_time_error.h"
#include "app/document/store_cell.h"
#include "platform/files/general_text.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace fyrel::document {

// Why a project file could not be read to its end: the failure the user is shown.
struct ReadFailure {
    RunTimeError error;
};

// The lines of a project file and the ways one line becomes a value. Every reading form takes
// the next line; a file that has none left, or a line that its form refuses, ends the read with
// a ReadFailure, which the reader turns into its one failure message.
class ProjectLines {
public:
    // The file's lines (CR LF or LF alone), decoded from CP1252; a leading UTF-8 byte-order mark
    // is read past, and the text after it read as UTF-8.
    static ProjectLines Load(const QString& path);
    // Why the file cannot be opened for reading (naming it and the system's reason); nothing when
    // it can.
    static std::optional<RunTimeError> OpenFailure(const QString& path);
    explicit ProjectLines(QStringList lines) : lines_(std::move(lines)) {}

    bool AtEnd() const { return next_ >= lines_.size(); }
    // Whether the file ends as the writer ends it, with the line break after its last line (an
    // empty file too); a file that does not was cut short.
    bool Ended() const { return ended_; }
    qsizetype Count() const { return lines_.size(); }
    // How many lines the forms have taken: the number of the line taken last, counted from 1.
    qsizetype Taken() const { return next_; }
    // Line `number` (counted from 1) without taking it; nothing beyond the end.
    std::optional<QString> Peek(qsizetype number) const
    {
        return number >= 1 && number <= lines_.size() ? std::optional<QString>(lines_.at(number - 1)) : std::nullopt;
    }
    // The line as text.
    QString T();
    // The leading number of the line (0 for none), for a text box: written back in the general
    // number form of the user's locale, so that an empty line shows "0" and 2.50 shows 2.5.
    QString V();
    // For a store element: empty for an empty line, otherwise the leading number in double
    // precision.
    StoreCell VS();
    // The leading number as a double, 0 for an empty line.
    double VNumber();
    // The leading number rounded, halves to even, to a 16-bit integer.
    std::int16_t VI();
    // The whole line as a 16-bit integer: blanks around it allowed, a fraction rounded halves to
    // even; an empty or non-numeric line is a type mismatch.
    std::int16_t I();
    // The whole line as a number, as I but without rounding.
    double WholeNumber();
    // The whole line as a Boolean: a number (0 false, any other true) or True/False.
    bool B();

    // The conversions of the forms, for a line already taken.
    static double LeadingNumberOf(const QString& line);
    static QString NumberText(const QString& line);
    static double WholeNumberOf(const QString& line);
    template <typename Integer>
    static Integer Rounded(double value);
    // A double as a single-precision value; beyond its range an overflow.
    static float Single(double value);

private:
    QString Next();

    QStringList lines_;
    qsizetype next_ = 0;
    bool ended_ = true;
};

template <typename Integer>
Integer ProjectLines::Rounded(double value)
{
    const double rounded = platform::RoundHalfEven(value, 0);
    if (!std::isfinite(rounded) || rounded < static_cast<double>(std::numeric_limits<Integer>::min())
        || rounded > static_cast<double>(std::numeric_limits<Integer>::max())) {
        throw ReadFailure{runtime::Overflow()};
    }
    return static_cast<Integer>(rounded);
}

} // namespace fyrel::document
