#include "doc/user_fire_area.h"

#include <cmath>

#include "doc/solver_input_edit.h"

namespace fyrel::doc {
namespace {

constexpr double kSmallArea = 20.0; // m², a Max Fire Area of the fire's own size

// The hall's fire-area column as the page derives it from a Max Fire Area of `area` (m²): the
// fixture's points at its peak hold the whole floor.
Change FireAreaOf(double floor, double area)
{
    const auto field = [](double value) {
        const std::string number = QString::number(value, 'g', 7).toStdString();
        return std::string(15 - number.size(), ' ') + number;
    };
    return Replace(field(floor), field(area), true);
}

} // namespace

void MeasureUserFireArea(Runs& runs, QMap<QString, QString>& marks, std::vector<std::string>& broken)
{
    const std::string input = ReadAll(runs.Fixtures() / (std::string(kHall) + ".DAT"));
    const double floor = FieldValue(input, "rAfloor");
    const Outcome whole = runs.Run(kHall);
    const Outcome small = runs.Run(kHall, Changed(FireAreaOf(floor, kSmallArea)));
    marks.insert(QStringLiteral("n:userfire.floor"), WithUnit(Fixed(floor, 0), "m²"));
    marks.insert(QStringLiteral("n:userfire.height"), WithUnit(Fixed(FieldValue(input, "rHeight"), 0), "m"));
    marks.insert(QStringLiteral("n:userfire.small"), WithUnit(Fixed(kSmallArea, 0), "m²"));
    marks.insert(QStringLiteral("n:userfire.switchwhole"), WithUnit(Fixed(whole.switchTime, 0), "s"));
    marks.insert(QStringLiteral("n:userfire.switchsmall"), WithUnit(Fixed(small.switchTime, 0), "s"));
    if (!(whole.switchTime < small.switchTime)) {
        broken.push_back("the fire spread over the whole floor no longer switches to one zone earlier");
    }
}

} // namespace fyrel::doc
