#include "app/pages/parameters/calc/parameters_check.h"

#include "app/document/locale_numbers.h"
#include "platform/files/result_rows.h"
#include "platform/files/run_files.h"

#include <cmath>
#include <optional>

namespace fyrel::pages::parameters {

namespace parameter = document::parameter;

namespace {
// The steps the zone model takes at most to reach the end of the calculation, each at most the
// largest time step long.
constexpr double kMostCalculationSteps = platform::solver_input_limit::kCalculationSteps;
constexpr double kLeastTimeStep = platform::zone_row::kTimeResolution;
} // namespace

QString BoxCaption(std::size_t index)
{
    return QString::fromUtf8(document::range::kParameterFields[index].caption);
}

bool CheckBox(std::size_t index, const QString& text, document::FieldCheck& check)
{
    return check.Typed(BoxCaption(index), text, document::range::kParameterFields[index].values);
}

void CheckTimeSteps(const Boxes& boxes, document::FieldCheck& check)
{
    const std::optional<double> end = document::TypedNumber(boxes[parameter::kEndOfCalculation]);
    for (const std::size_t step : {parameter::kPrintingStep, parameter::kMaximumTimeStep}) {
        const std::optional<double> value = document::TypedNumber(boxes[step]);
        check.Holds(!end || !value || *value <= *end, BoxCaption(step),
                    QStringLiteral("it must not be larger than the End of Calculation"));
    }
    const std::optional<double> largest = document::TypedNumber(boxes[parameter::kMaximumTimeStep]);
    // Rows are written at the integrator's targets, at least the largest time step apart; the zone
    // result file keeps each row's time to kTimeResolution, and a reader takes two rows of one
    // written time as damage.
    check.Holds(!largest || !(*largest > 0.0) || *largest >= kLeastTimeStep, BoxCaption(parameter::kMaximumTimeStep),
                QStringLiteral("it must be at least %1 s: the zone results keep their times to %1 s, so closer "
                               "rows could not be told apart")
                    .arg(document::FormatGeneral(kLeastTimeStep)));
    check.Holds(!end || !largest || !(*largest > 0.0) || std::ceil(*end / *largest) <= kMostCalculationSteps,
                BoxCaption(parameter::kMaximumTimeStep),
                QStringLiteral("it must be at least the End of Calculation / %1: the zone model takes at most %1 steps")
                    .arg(kMostCalculationSteps, 0, 'f', 0));
}

void CheckBoxes(const Boxes& boxes, document::FieldCheck& check)
{
    for (const std::size_t index : kTestedBoxes) {
        CheckBox(index, boxes[index], check);
    }
    CheckTimeSteps(boxes, check);
}

} // namespace fyrel::pages::parameters
