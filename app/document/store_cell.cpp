#include "app/document/store_cell.h"

#include "app/document/locale_numbers.h"

namespace fyrel::document {

bool StoreCell::IsEmpty() const
{
    if (std::holds_alternative<std::monostate>(value_)) {
        return true;
    }
    const QString* text = std::get_if<QString>(&value_);
    return text != nullptr && text->isEmpty();
}

QString StoreCell::DisplayText() const
{
    if (const QString* text = std::get_if<QString>(&value_)) {
        return *text;
    }
    if (const double* value = std::get_if<double>(&value_)) {
        return document::FormatGeneral(*value);
    }
    if (const float* value = std::get_if<float>(&value_)) {
        return document::FormatGeneral(*value);
    }
    if (const std::int16_t* code = std::get_if<std::int16_t>(&value_)) {
        return QString::number(*code);
    }
    return {};
}

QString StoreCell::FileText() const
{
    // A typed text keeps its own form but for the first decimal separator; a number is written
    // directly in its general form with ".", which is what its displayed text would become.
    if (const QString* text = std::get_if<QString>(&value_)) {
        return document::FormatFileNumber(*text, 0);
    }
    if (const double* value = std::get_if<double>(&value_)) {
        return document::FormatGeneralFile(*value);
    }
    if (const float* value = std::get_if<float>(&value_)) {
        return document::FormatGeneralFile(*value);
    }
    return DisplayText();
}

bool operator==(const StoreCell& a, const StoreCell& b)
{
    if (a.IsEmpty() || b.IsEmpty()) {
        return a.IsEmpty() && b.IsEmpty();
    }
    return a.value_ == b.value_;
}

} // namespace fyrel::document
