/*
 * Builds the fixed-width lines of the solver input in memory and keeps the first reason why they
 * cannot be written. Values are read through the checks the pages use, then appended as
 * right-justified fields between Begin and End. A refusal does not interrupt the caller: readers
 * return 0, fields are still appended, and Lines finally returns nothing.
 */
#include "app/run/calc/solver_input_lines.h"

#include "app/document/locale_numbers.h"
#include "app/document/solver_field.h"
#include "app/document/value_bounds.h"
#include "platform/files/number_field.h"
#include "platform/services/cp1252_text.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace fyrel::run {
namespace {

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// The first refusal stands and later ones are dropped, so follow-on errors caused by substitute
// values cannot hide the original cause.
void SolverInputLines::Refuse(const QString& where, const QString& reason)
{
    if (refusal_.isEmpty()) {
        refusal_ = RefusalPrefix() + where + QStringLiteral(": ") + reason + QLatin1Char('.');
    }
}

// A passed check changes nothing. A failed one is quoted as it stands after the page name, with no
// full stop added.
void SolverInputLines::RefuseChecked(const QString& page, const document::FieldCheck& check)
{
    if (refusal_.isEmpty() && !check.Ok()) {
        refusal_ = RefusalPrefix() + page + QStringLiteral(", ") + check.Refusal();
    }
}

// Returns 0 after a refusal, so a caller cannot tell that from a typed zero except by asking
// Refused.
double SolverInputLines::Checked(const QString& typed, const FieldSource& source)
{
    // The very check the pages make, so that a refusal here reads as the page's would.
    const QString reason = document::TypedRefusal(typed, source.range);
    if (!reason.isEmpty()) {
        Refuse(source.where, reason);
        return 0.0;
    }
    return document::TypedNumber(typed).value_or(0.0);
}

// A nonzero value is parsed again from the text as single precision instead of being narrowed from
// the checked double. Refused text is not parsed again, since its value is 0.
float SolverInputLines::Number(const QString& typed, const FieldSource& source)
{
    const double value = Checked(typed, source);
    return value == 0.0 ? 0.0F : document::ParseNumber(typed);
}

double SolverInputLines::DoubleNumber(const QString& typed, const FieldSource& source)
{
    return Checked(typed, source);
}

float SolverInputLines::CellNumber(const document::StoreCell& cell, const FieldSource& source)
{
    // A number held as such reads through its displayed text, as a typed one does.
    return Number(cell.DisplayText(), source);
}

double SolverInputLines::CellDouble(const document::StoreCell& cell, const FieldSource& source)
{
    return DoubleNumber(cell.DisplayText(), source);
}

// The check is made only for the refusal it may record; text is returned either way.
QString SolverInputLines::CellText(const document::StoreCell& cell, const FieldSource& source)
{
    Checked(cell.DisplayText(), source);
    return cell.IsNumber() ? cell.FileText() : document::FormatFileNumber(cell.DisplayText(), 0);
}

// Accepts whole numbers from -32767 to 32767 after the field's own range check, so 2.5 is refused
// instead of truncated.
int SolverInputLines::CellWhole(const document::StoreCell& cell, const FieldSource& source)
{
    const float value = CellNumber(cell, source);
    if (value != std::floor(value) || std::fabs(value) > static_cast<float>(std::numeric_limits<std::int16_t>::max())) {
        Refuse(source.where, Quoted(cell.DisplayText()) + QStringLiteral(" is not a whole number"));
        return 0;
    }
    return static_cast<int>(value);
}

// Sends a computed or stored number through its text form, so it meets the same check as a typed
// one.
float SolverInputLines::Single(float value, const FieldSource& source)
{
    return Number(document::FormatGeneral(value), source);
}

void SolverInputLines::PutNumber(const QString& typed, const FieldSource& source, int width)
{
    PutSingle(Number(typed, source), width, source.where);
}

void SolverInputLines::PutCell(const document::StoreCell& cell, const FieldSource& source, int width)
{
    PutSingle(CellNumber(cell, source), width, source.where);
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
    // Text that is too long is appended whole, not cut. The columns then shift, but the refusal
    // above keeps the line from being returned.
    line_ += text.rightJustified(width, QLatin1Char(' '));
}

// The width is not tested here, so the caller must pass a number that leaves a blank before it.
void SolverInputLines::PutInteger(int value, int width)
{
    line_ += QString::number(value).rightJustified(width, QLatin1Char(' '));
}

// In a width of 10 the first field may take 10 characters, a later one at most 9.
bool SolverInputLines::Fits(const QString& text, int width) const
{
    // The first field of a line may fill its width; every later one must leave the blank that
    // parts it from the field before it.
    return line_.isEmpty() ? text.size() <= width : text.size() < width;
}

// The formatter is told whether this field opens the line, the same condition Fits uses for the
// room available.
template <typename Real>
void SolverInputLines::PutGeneral(Real value, int width, const QString& where)
{
    Put(document::SolverFieldText(value, width, line_.isEmpty()), width, where);
}

void SolverInputLines::PutSingle(float value, int width, const QString& where)
{
    PutGeneral(value, width, where);
}

void SolverInputLines::PutDouble(double value, int width, const QString& where)
{
    PutGeneral(value, width, where);
}

// Clearing the line matters beyond tidiness: an empty line is how the next field is recognised as
// the first.
void SolverInputLines::End()
{
    lines_.append(line_);
    line_.clear();
}

// Gives all lines or none, so a refused input cannot be taken for a short one.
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
