#include "app/report/calc/report_input.h"

#include <QLocale>

namespace fyrel::report {

void StampCreated(ReportInput& input, const QDateTime& now)
{
    const QLocale regional = QLocale::system();
    input.createdDate = regional.toString(now.date(), QLocale::ShortFormat);
    input.createdTime = regional.toString(now.time(), QLocale::ShortFormat);
}

} // namespace fyrel::report
