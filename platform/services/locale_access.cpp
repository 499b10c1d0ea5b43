#include "platform/services/locale_access.h"

#include <QLocale>

#include <clocale>

namespace fyrel::platform {
namespace {

// The C library's view is what the start-up's consistency check reads: it needs the monetary
// separators, which QLocale does not give. Empty texts are kept as they are: a C/POSIX locale has
// no monetary separators and that is consistent, not a fault.
QString FromC(const char* text)
{
    return text == nullptr ? QString() : QString::fromLocal8Bit(text);
}

class SystemLocale final : public LocaleSource {
public:
    QString decimalSeparator() const override { return QLocale::system().decimalPoint(); }

    NumberSeparators separators() const override
    {
        const lconv* conv = std::localeconv();
        if (conv == nullptr) {
            return {decimalSeparator(), QLocale::system().groupSeparator(), QString(), QString()};
        }
        return {FromC(conv->decimal_point), FromC(conv->thousands_sep), FromC(conv->mon_decimal_point),
                FromC(conv->mon_thousands_sep)};
    }
};

const SystemLocale systemLocale;
const LocaleSource* installed = nullptr;

} // namespace

const LocaleSource& CurrentLocale()
{
    return installed != nullptr ? *installed : systemLocale;
}

FixedLocale FixedLocale::WithDecimal(const QString& decimal)
{
    const QString thousand = decimal == QStringLiteral(",") ? QStringLiteral(".") : QStringLiteral(",");
    return FixedLocale(NumberSeparators{decimal, thousand, decimal, thousand});
}

ScopedLocale::ScopedLocale(const LocaleSource& source) : previous_(installed)
{
    installed = &source;
}

ScopedLocale::~ScopedLocale()
{
    installed = previous_;
}

} // namespace fyrel::platform
