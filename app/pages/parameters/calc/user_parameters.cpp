#include "app/pages/parameters/calc/user_parameters.h"

#include "app/document/locale_numbers.h"
#include "app/document/opening_law_check.h"
#include "app/pages/parameters/calc/parameters_check.h"
#include "platform/files/general_text.h"
#include "platform/services/message_box.h"

#include <cmath>
#include <optional>
#include <vector>

namespace fyrel::pages::parameters {
namespace {

using document::ParametersPage;
namespace parameter = document::parameter;

// The boxes of the user defaults: txtParameters(0) to (11).
constexpr int kSavedBoxes = 12;
// Points of the tables: three for the two temperature laws, two for the time law.
constexpr int kTablePoints[] = {document::kBernoulliRows, document::kBernoulliRows, document::kTimeBernoulliRows};
constexpr int kAirEntrainmentModels = 4;
constexpr int kCombustionModels = 3;

// One stored value and the place it comes from and goes to.
struct Slot {
    enum class Kind { Box, AirEntrainment, Combustion, Cell };
    Kind kind = Kind::Box;
    QString name;
    int index = 0;  // box number, or table number 0 to 2
    int point = 0;  // table point 0 to 2
    int column = 0; // 0 temperature or time, 1 percentage
};

std::vector<Slot> Slots()
{
    std::vector<Slot> order;
    for (int box = 0; box < kSavedBoxes; ++box) {
        order.push_back({Slot::Kind::Box, QStringLiteral("txtParameters(%1)").arg(box), box, 0, 0});
    }
    order.push_back({Slot::Kind::AirEntrainment, QStringLiteral("cboParameters"), 0, 0, 0});
    order.push_back({Slot::Kind::Combustion, QStringLiteral("cboCombustion"), 0, 0, 0});
    for (int table = 0; table < 3; ++table) {
        for (int point = 0; point < kTablePoints[table]; ++point) {
            for (int column = 0; column < 2; ++column) {
                order.push_back({Slot::Kind::Cell,
                                 QStringLiteral("msgBernoulli%1(%2,%3)").arg(table + 1).arg(point + 1).arg(column + 1),
                                 table, point, column});
            }
        }
    }
    return order;
}

// A stored number as the user typed it: the first "." becomes the user's decimal separator.
QString TypedForm(const QString& stored)
{
    QString typed = stored.trimmed();
    if (const qsizetype point = typed.indexOf(QLatin1Char('.')); point >= 0) {
        typed.replace(point, 1, document::GetDecimalSeparator());
    }
    return typed;
}

// A stored number as a text box shows it: its leading number in the general form, with the
// user's decimal separator ("007.50" shows "7,5" under a decimal comma).
QString ShownForm(const QString& stored)
{
    return document::FormatGeneral(document::ReadFileNumber(stored));
}

// The time law's first time and last share are fixed: the page writes them whatever is stored.
bool Fixed(const Slot& slot)
{
    return slot.index == document::kTimeLaw && slot.point == slot.column;
}

// Whether the page takes the stored value in the slot's field; keeps its refusal otherwise.
bool PageTakes(const Slot& slot, const QString& shown, document::FieldCheck& check)
{
    if (slot.kind == Slot::Kind::Box) {
        return CheckBox(static_cast<std::size_t>(slot.index), shown, check);
    }
    return Fixed(slot) || document::CheckOpeningLawCell(check, slot.index, slot.point, slot.column, shown);
}

// The refusal of a saved value, the text saved where it is not the number read from it, and the
// value kept in its place.
QString Refused(const document::FieldCheck& check, const QString& stored, const QString& kept)
{
    // A saved text that is no number by itself is named as saved, beside the number read from it.
    const QString saved = document::IsValidNumber(TypedForm(stored))
                              ? QString()
                              : QStringLiteral(" (saved as \"") + stored + QStringLiteral("\")");
    return check.Refusal() + saved + QStringLiteral(" The program's default ") + kept
           + QStringLiteral(" is used instead.");
}

// The cell of a table point, of a page that is read (const) or written.
template <typename Parameters>
auto& CellOf(Parameters& parameters, const Slot& slot)
{
    return parameters.msgBernoulli[static_cast<std::size_t>(slot.index)][static_cast<std::size_t>(slot.point)]
                                  [static_cast<std::size_t>(slot.column)];
}

// A stored list index: the number rounded half to even. Nothing when it names no entry of a list
// of `count` entries (-1 is the list with nothing chosen).
std::optional<int> ListIndex(const QString& stored, int count)
{
    if (stored.trimmed().isEmpty()) {
        return std::nullopt;
    }
    const double index = platform::RoundHalfEven(document::ReadFileNumber(stored));
    if (!std::isfinite(index) || index < -1 || index >= count) {
        return std::nullopt;
    }
    return static_cast<int>(index);
}

} // namespace

document::cRegistry UserParametersRegistry()
{
    document::cRegistry registry;
    registry.SetClassKey(document::HKEY_CURRENT_USER);
    registry.SetSectionKey(kUserParametersKey);
    return registry;
}

QStringList UserParameterNames()
{
    QStringList names;
    for (const Slot& slot : Slots()) {
        names << slot.name;
    }
    return names;
}

bool SaveUserParameters(document::cRegistry& registry, const ParametersPage& parameters, int cboCombustion)
{
    for (const Slot& slot : Slots()) {
        QString text;
        switch (slot.kind) {
        case Slot::Kind::Box: text = parameters.txtParameters[static_cast<std::size_t>(slot.index)]; break;
        case Slot::Kind::AirEntrainment: text = QString::number(parameters.cboParameters); break;
        case Slot::Kind::Combustion: text = QString::number(cboCombustion); break;
        case Slot::Kind::Cell: text = CellOf(parameters, slot); break;
        }
        registry.SetValueKey(slot.name);
        registry.SetValueType(document::REG_SZ);
        if (registry.SetValue(document::FormatFileNumber(text, 0))) {
            platform::ShowMessage(QStringLiteral("There was an error writing in the System Registry"),
                                  platform::msg::kExclamation + platform::msg::kOk, QStringLiteral("Registry Error"));
            return false;
        }
    }
    return true;
}

bool LoadUserParameters(document::cRegistry& registry, document::ProjectData& project, int combustionListCount,
                        QStringList* refused)
{
    ParametersPage& parameters = project.parameters;
    const ParametersPage before = parameters;
    QStringList refusals;
    bool result = false;
    bool pointKeyExists = false;
    for (const Slot& slot : Slots()) {
        registry.SetValueKey(slot.name);
        // The two cells of a table point share one test of the key, made before the first.
        const bool exists = slot.kind == Slot::Kind::Cell && slot.column == 1 ? pointKeyExists : registry.KeyExists();
        pointKeyExists = exists;
        result = exists;
        if (!exists) {
            continue;
        }
        const QString stored = registry.Value().toString();
        if (stored.trimmed().isEmpty()) {
            continue; // never saved: the default stays
        }
        if (slot.kind == Slot::Kind::AirEntrainment || slot.kind == Slot::Kind::Combustion) {
            const bool air = slot.kind == Slot::Kind::AirEntrainment;
            if (const std::optional<int> index = ListIndex(stored, air ? kAirEntrainmentModels : combustionListCount)) {
                (air ? parameters.cboParameters : project.fire.cboCombustion) = *index;
            } else if (!ListIndex(stored, air ? kAirEntrainmentModels : kCombustionModels)) {
                // An entry of no list; one the user fire's shorter combustion list lacks is no fault.
                refusals << (air ? QStringLiteral("Air Entrained Model") : QStringLiteral("Combustion Model"))
                                + QStringLiteral(": the saved entry \"") + stored
                                + QStringLiteral("\" is none of the list's. The program's default is used instead.");
            }
            continue;
        }
        // A text box or a cell takes the stored number as the page would take it typed; one the
        // page would refuse keeps the default, and the user is told.
        QString& field = slot.kind == Slot::Kind::Box ? parameters.txtParameters[static_cast<std::size_t>(slot.index)]
                                                      : CellOf(parameters, slot);
        // The page judges the text as the user would have typed it, or, for a text that is no
        // number, the number read from it.
        const QString typed = TypedForm(stored);
        const QString shown = ShownForm(stored);
        document::FieldCheck check;
        if (PageTakes(slot, document::IsValidNumber(typed) ? typed : shown, check)) {
            field = shown;
        } else {
            refusals << Refused(check, stored, field);
        }
    }
    // The rules that join several values: a time step beyond the end of the calculation, or a
    // temperature law whose temperatures do not rise, brings back the defaults of them all.
    document::FieldCheck steps;
    CheckTimeSteps(parameters.txtParameters, steps);
    if (!steps.Ok()) {
        for (const std::size_t index :
             {parameter::kEndOfCalculation, parameter::kPrintingStep, parameter::kMaximumTimeStep}) {
            parameters.txtParameters[index] = before.txtParameters[index];
        }
        refusals << steps.Refusal() + QStringLiteral(" The program's defaults of the three times are used instead.");
    }
    document::FieldCheck laws;
    document::CheckOpeningLaws(parameters.msgBernoulli, laws);
    if (!laws.Ok()) {
        parameters.msgBernoulli = before.msgBernoulli;
        refusals << laws.Refusal() + QStringLiteral(" The program's defaults of the opening laws are used instead.");
    }
    if (refused != nullptr) {
        *refused = refusals;
    }
    return result;
}

QString RefusedDefaultsMessage(const QStringList& refused)
{
    return QStringLiteral("Some of your default values cannot be used:\r\n") + refused.join(QStringLiteral("\r\n"));
}

} // namespace fyrel::pages::parameters
