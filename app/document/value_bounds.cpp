/*
 * Checks typed numbers against ranges and words the reason for a refusal. TypedRefusal runs the
 * tests in a fixed order, and IsTypedInRange and FieldCheck::Typed take its empty text as
 * acceptance. A FieldCheck gathers the results of several inputs and keeps the first refusal, so
 * the order of its calls decides which one it reports.
 */
#include "app/document/value_bounds.h"

#include "app/document/locale_numbers.h"

#include <cmath>

namespace fyrel::document {

namespace {

template <typename Real>
bool Within(Real value, const ValueRange& r)
{
    // The bounds are brought to the value's own precision: 0.7F is slightly below the double 0.7
    // and would otherwise fail a lower bound of 0.7. A NaN fails both comparisons.
    const auto low = static_cast<Real>(r.low);
    const auto high = static_cast<Real>(r.high);
    const bool aboveLow = r.lowIncluded ? value >= low : value > low;
    const bool belowHigh = r.highIncluded ? value <= high : value < high;
    return aboveLow && belowHigh;
}

// Whether the digits before the exponent are not all zeros: "1e-400" is no zero, though single
// precision cannot hold it.
bool HasNonZeroDigit(const QString& text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('e') || c == QLatin1Char('E')) {
            return false;
        }
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) {
            return true;
        }
    }
    return false;
}

} // namespace

bool InRange(double value, const ValueRange& r)
{
    return Within(value, r);
}

bool InRange(float value, const ValueRange& r)
{
    return Within(value, r);
}

QString RangeWords(const ValueRange& range)
{
    return QString::fromStdString(platform::RangeWords(range));
}

QString OutOfRange(const QString& shown, const ValueRange& range)
{
    return QString::fromStdString(platform::OutOfRangeWords(shown.toStdString(), range));
}

QString TypedRefusal(const QString& text, const ValueRange& range)
{
    if (text.isEmpty()) {
        return QStringLiteral("the value is empty");
    }
    if (!document::IsValidNumber(text)) {
        return QLatin1Char('"') + text + QStringLiteral("\" is not a number");
    }
    const float value = document::ParseNumber(text);
    if (!std::isfinite(value)) {
        return QLatin1Char('"') + text + QStringLiteral("\" is too large a number");
    }
    // "1e-400" becomes 0 yet has a 1 before its exponent, so it is refused; "0e5" is a true zero
    // and goes on to the range check.
    if (value == 0.0F && HasNonZeroDigit(text)) {
        return QLatin1Char('"') + text + QStringLiteral("\" is too small a number");
    }
    if (!InRange(value, range)) {
        return OutOfRange(text, range);
    }
    return {};
}

QString CountRefusal(const QString& text, const ValueRange& range)
{
    // The caller must already have refused the count: a text that passes as a number is reported
    // as out of range without being tested against `range`.
    const QString refusal = TypedRefusal(text, range::kAny);
    return refusal.isEmpty() ? OutOfRange(text, range) : refusal;
}

bool IsTypedInRange(const QString& text, const ValueRange& range)
{
    return TypedRefusal(text, range).isEmpty();
}

bool FieldCheck::Typed(const QString& field, const QString& text, const ValueRange& range)
{
    const QString reason = TypedRefusal(text, range);
    return Holds(reason.isEmpty(), field, reason);
}

bool FieldCheck::Holds(bool condition, const QString& field, const QString& reason)
{
    if (!condition && refusal_.isEmpty()) {
        refusal_ = field + QStringLiteral(": ") + reason + QLatin1Char('.');
    }
    // The result is that of this condition alone, even when an earlier refusal is the one kept.
    return condition;
}

bool FieldCheck::Holds(const FieldCheck& other, const QString& where)
{
    if (!other.Ok() && refusal_.isEmpty()) {
        refusal_ = where + other.refusal_;
    }
    return other.Ok();
}

} // namespace fyrel::document
