#include "app/steel/calc/steel_page_sources.h"

#include "app/steel/calc/profile_catalogue.h"

namespace fyrel::steel {

namespace {

QStringList ToList(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list.append(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    return list;
}

} // namespace

QStringList ProfileTypeList(const std::filesystem::path& catalogue)
{
    return ToList(ReadProfileTypes(catalogue));
}

QStringList ProfileNameList(const std::filesystem::path& catalogue, const QString& type)
{
    return ToList(ReadProfileNames(catalogue, ToCatalogueName(type)));
}

std::string ToCatalogueName(const QString& name)
{
    return name.toLatin1().toStdString();
}

} // namespace fyrel::steel
