#include "app/charts/font_enumeration.h"

#include <QFontDatabase>
#include <QStringList>

namespace fyrel::charts {

namespace {

// The sink of the enumeration that runs, so that enumerations never nest.
IEnumFontSink* gCurrentSink = nullptr;

bool IsOutlineFamily(const QString& family)
{
    return QFontDatabase::isScalable(family) && !QFontDatabase::isBitmapScalable(family);
}

} // namespace

int EnumerateFonts(IEnumFontSink& sink, bool printerFont, const QString& faceName, int charset)
{
    if (gCurrentSink != nullptr)
        return 0;
    gCurrentSink = &sink;
    const QString script = QFontDatabase::writingSystemName(QFontDatabase::Latin);
    int reported = 0;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
        if (!faceName.isEmpty() && family != faceName)
            continue;
        if (!printerFont && !IsOutlineFamily(family))
            continue;
        const QStringList styles = faceName.isEmpty() ? QStringList{QString()} : QFontDatabase::styles(family);
        for (const QString& style : styles) {
            if (gCurrentSink->HasFont(family + u' ' + script))
                continue;
            gCurrentSink->AddFont(family, style, script, charset, printerFont);
            ++reported;
        }
    }
    gCurrentSink = nullptr;
    return reported;
}

} // namespace fyrel::charts
