#include "app/document/parser.h"

namespace fyrel::document {

void cParser::SetText(const QString& vData)
{
    text_ = vData;
    fields_ = QStringList{vData};
    if (vData.isEmpty()) {
        return;
    }
    if (delimiter_.isEmpty()) {
        fields_.append(vData);
        return;
    }
    // Case-sensitive split; empty pieces (a delimiter at either end, or two in a row) do not count.
    fields_.append(vData.split(delimiter_, Qt::SkipEmptyParts, Qt::CaseSensitive));
}

void cParser::SetParse(const QString& vData)
{
    delimiter_ = vData.left(1);
}

std::optional<QString> cParser::Field(int index) const
{
    if (index < 0 || index >= fields_.size()) {
        return std::nullopt;
    }
    return fields_[index];
}

} // namespace fyrel::document
