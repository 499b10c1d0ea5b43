#include "app/run/calc/solver_input_lines.h"

#include "app/document/locale_numbers.h"
#include "app/document/value_bounds.h"
#include "platform/files/number_field.h"
#include "platform/services/cp1252_text.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <type_traits>

namespace fyrel::run {
namespace {

// Significant digits of the general text of a single- and of a double-precision value.
constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

const QRegularExpression& WholePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+$"));
    return pattern;
}

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

void SolverInputLines::Refuse(const QString& where, const QString& reason)
{
    if (refusal_.isEmpty()) {
        refusal_ = RefusalPrefix() + where + QStringLiteral(": ") + reason + QLatin1Char('.');
    }
}

QString SolverInputLines::TypedFileText(const QString& typed, const FieldSource& source)
{
    if (typed.isEmpty()) {
        Refuse(source.where, QStringLiteral("the value is empty"));
        return QStringLiteral("0");
    }
    const QString fileText = document::FormatFileNumber(typed, 0);
    if (!document::IsValidNumber(typed)) {
        Refuse(source.where, Quoted(typed) + QStringLiteral(" is not a number"));
        return QStringLiteral("0");
    }
    return fileText;
}

QString SolverInputLines::StoredFileText(const document::StoreCell& cell, const FieldSource& source)
{
    if (!cell.IsNumber()) {
        return TypedFileText(cell.DisplayText(), source);
    }
    // A number held as such is written in its general form, which the typed grammar reads with
    // "." as the separator; only a value that is no finite number ("NaN", "Infinity") fails here.
    const QString fileText = cell.FileText();
    if (!platform::ReadTypedNumber(fileText.toStdString(), '.')) {
        Refuse(source.where, Quoted(fileText) + QStringLiteral(" is not a number"));
        return QStringLiteral("0");
    }
    return fileText;
}

double SolverInputLines::Ranged(double value, const QString& shown, const FieldSource& source)
{
    if (!std::isfinite(value)) {
        Refuse(source.where, Quoted(shown) + QStringLiteral(" is too large a number"));
        return 0.0;
    }
    if (!document::InRange(value, source.range)) {
        Refuse(source.where, document::OutOfRange(shown, source.range));
        return 0.0;
    }
    return value;
}

float SolverInputLines::Number(const QString& typed, const FieldSource& source)
{
    TypedFileText(typed, source);
    return static_cast<float>(Ranged(document::ParseNumber(typed), typed, source));
}

double SolverInputLines::DoubleNumber(const QString& typed, const FieldSource& source)
{
    return Ranged(document::ReadFileNumber(TypedFileText(typed, source)), typed, source);
}

QString SolverInputLines::NumberText(const QString& typed, const FieldSource& source)
{
    const QString fileText = TypedFileText(typed, source);
    Ranged(document::ReadFileNumber(fileText), typed, source);
    return fileText;
}

float SolverInputLines::CellNumber(const document::StoreCell& cell, const FieldSource& source)
{
    const QString fileText = StoredFileText(cell, source);
    return static_cast<float>(Ranged(document::ParseNumber(fileText), cell.DisplayText(), source));
}

double SolverInputLines::CellDouble(const document::StoreCell& cell, const FieldSource& source)
{
    return Ranged(document::ReadFileNumber(StoredFileText(cell, source)), cell.DisplayText(), source);
}

QString SolverInputLines::CellText(const document::StoreCell& cell, const FieldSource& source)
{
    const QString fileText = StoredFileText(cell, source);
    Ranged(document::ReadFileNumber(fileText), cell.DisplayText(), source);
    return fileText;
}

QString SolverInputLines::CellWholeText(const document::StoreCell& cell, const FieldSource& source)
{
    const QString fileText = CellText(cell, source);
    if (!WholePattern().match(fileText).hasMatch()) {
        Refuse(source.where, Quoted(cell.DisplayText()) + QStringLiteral(" is not a whole number"));
    }
    return fileText;
}

float SolverInputLines::Single(float value, const FieldSource& source)
{
    return static_cast<float>(Ranged(value, document::FormatGeneral(value), source));
}

void SolverInputLines::Header(const QString& text)
{
    lines_.append(text);
}

void SolverInputLines::Begin()
{
    line_.clear();
}

void SolverInputLines::Put(const QString& text, int width, const QString& where)
{
    if (!Fits(text, width)) {
        Refuse(where, Quoted(text)
                          + QStringLiteral(" does not fit its field of %1 characters in the solver input").arg(width));
    }
    line_ += text.rightJustified(width, QLatin1Char(' '));
}

void SolverInputLines::PutInteger(int value, int width)
{
    line_ += QString::number(value).rightJustified(width, QLatin1Char(' '));
}

bool SolverInputLines::Fits(const QString& text, int width) const
{
    // The first field of a line may fill its width; every later one must leave the blank that
    // parts it from the field before it.
    return line_.isEmpty() ? text.size() <= width : text.size() < width;
}

template <typename Real>
void SolverInputLines::PutGeneral(Real value, int width, const QString& where)
{
    // The general text, or the same value with fewer significant digits where a small value's
    // leading zeros or its exponent would not leave room for them all (0.003571429 is written
    // 0.0035714 in a field of 10).
    QString text = document::FormatGeneralFile(value);
    const int mostDigits = std::is_same_v<Real, float> ? kSingleDigits : kDoubleDigits;
    for (int digits = mostDigits - 1; digits > 0 && !Fits(text, width) && std::isfinite(value); --digits) {
        char buffer[32];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                           std::chars_format::scientific, digits - 1);
        double rounded = 0.0;
        std::from_chars(buffer, written.ptr, rounded);
        text = document::FormatGeneralFile(static_cast<Real>(rounded));
    }
    Put(text, width, where);
}

void SolverInputLines::PutSingle(float value, int width, const QString& where)
{
    PutGeneral(value, width, where);
}

void SolverInputLines::PutDouble(double value, int width, const QString& where)
{
    PutGeneral(value, width, where);
}

void SolverInputLines::End()
{
    lines_.append(line_);
    line_.clear();
}

std::vector<std::string> SolverInputLines::Lines() const
{
    std::vector<std::string> lines;
    if (!Refused()) {
        for (const QString& line : lines_) {
            lines.push_back(platform::EncodeCp1252(line).toStdString());
        }
    }
    return lines;
}

} // namespace fyrel::run
