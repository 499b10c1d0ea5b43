#include "doc/fire_load_numbers.h"

#include <QStringList>

#include "app/pages/fire/calc/design_fire_load.h"

namespace fyrel::doc {
namespace {

QString Factor(double area)
{
    return QString::number(pages::fire::DeltaQ1(area).value_or(0.0), 'f', 2);
}

} // namespace

void MeasureFireLoadFactors(QMap<QString, QString>& marks)
{
    QStringList table;
    for (const double area : {25.0, 250.0, 2500.0, 5000.0, 10000.0}) {
        table << Factor(area);
    }
    const QString last = table.takeLast();
    marks.insert(QStringLiteral("n:dq1.table"), table.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last);
    marks.insert(QStringLiteral("n:dq1.large"), Factor(100000.0));
}

} // namespace fyrel::doc
