#include "app/pages/parameters/user_parameters.h"

#include "app/document/locale_numbers.h"
#include "platform/files/general_text.h"
#include "platform/services/message_box.h"

#include <cmath>
#include <optional>
#include <vector>

namespace fyrel::pages {
namespace {

using document::ParametersPage;

// The boxes of the user defaults: txtParameters(0) to (11).
constexpr int kSavedBoxes = 12;
// Points of the tables: three for the two temperature laws, two for the time law.
constexpr int kTablePoints[] = {document::kBernoulliRows, document::kBernoulliRows, document::kTimeBernoulliRows};
constexpr int kAirEntrainmentModels = 4;

// The values a stored number may take: from `low` (itself allowed only when `lowAllowed`) to
// `high`. A stored value outside them, or no number, leaves the program's default in place: a
// settings file edited by hand must not start every new analysis with a value no run can use.
struct Range {
    double low = 0;
    double high = 0;
    bool lowAllowed = false;

    bool Holds(double value) const { return (value > low || (lowAllowed && value == low)) && value <= high; }
};

// Ten days, in s: longer than any fire a compartment sees.
constexpr double kLongestTime = 864000;
constexpr double kHottestOpeningLaw = 1500; // °C
// txtParameters(0) to (11): initial temperature K, initial pressure Pa, radiation through closed
// openings (0 - 1), temperature of the temperature-dependent openings °C, convection coefficients
// of the hot and the cold surface W/m²K, end of calculation, printing step and largest
// calculation step s, heat of combustion MJ/kg, combustion efficiency, Bernoulli coefficient.
constexpr Range kBoxRanges[kSavedBoxes] = {
    {200, 400, true},
    {50000, 200000, true},
    {0, 1},
    {0, kHottestOpeningLaw},
    {0, 1000},
    {0, 1000},
    {0, kLongestTime},
    {0, kLongestTime},
    {0, kLongestTime},
    {0, 100},
    {0, 1},
    {0, 1},
};

// One stored value and the place it comes from and goes to.
struct Slot {
    enum class Kind { Box, AirEntrainment, Combustion, Cell };
    Kind kind = Kind::Box;
    QString name;
    int index = 0;  // box number, or table number 0 to 2
    int point = 0;  // table point 0 to 2
    int column = 0; // 0 temperature or time, 1 percentage
    Range range;    // of a box or a cell
};

std::vector<Slot> Slots()
{
    std::vector<Slot> order;
    for (int box = 0; box < kSavedBoxes; ++box) {
        order.push_back({Slot::Kind::Box, QStringLiteral("txtParameters(%1)").arg(box), box, 0, 0, kBoxRanges[box]});
    }
    order.push_back({Slot::Kind::AirEntrainment, QStringLiteral("cboParameters"), 0, 0, 0, {}});
    order.push_back({Slot::Kind::Combustion, QStringLiteral("cboCombustion"), 0, 0, 0, {}});
    for (int table = 0; table < 3; ++table) {
        // The two temperature laws take temperatures in °C and an opening above 0 %; the time law
        // starts at 0 s, closed.
        const bool timeLaw = table == 2;
        const Range first = timeLaw ? Range{0, kLongestTime, true} : Range{0, kHottestOpeningLaw};
        const Range percentage{0, 100, timeLaw};
        for (int point = 0; point < kTablePoints[table]; ++point) {
            for (int column = 0; column < 2; ++column) {
                order.push_back({Slot::Kind::Cell,
                                 QStringLiteral("msgBernoulli%1(%2,%3)").arg(table + 1).arg(point + 1).arg(column + 1),
                                 table, point, column, column == 0 ? first : percentage});
            }
        }
    }
    return order;
}

// A stored number (its leading number, as a text box reads it) in its range, in the user's
// format; nothing for a missing value, one that is no number or one out of range.
std::optional<QString> NumberInRange(const QString& stored, const Range& range)
{
    if (stored.trimmed().isEmpty()) {
        return std::nullopt;
    }
    const double value = document::ReadFileNumber(stored);
    if (!std::isfinite(value) || !range.Holds(value)) {
        return std::nullopt;
    }
    return document::FormatGeneral(value);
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

bool LoadUserParameters(document::cRegistry& registry, document::ProjectData& project, int combustionListCount)
{
    ParametersPage& parameters = project.parameters;
    bool result = false;
    bool pointKeyExists = false;
    for (const Slot& slot : Slots()) {
        registry.SetValueKey(slot.name);
        // The two cells of a table point share one test of the key, made before the first.
        const bool exists = slot.kind == Slot::Kind::Cell && slot.column == 1 ? pointKeyExists : registry.KeyExists();
        pointKeyExists = exists;
        if (exists) {
            const QString stored = registry.Value().toString();
            // Text boxes and cells show the stored number in the user's format. A value out of its
            // range keeps the default, and the values after it are read all the same.
            switch (slot.kind) {
            case Slot::Kind::Box:
                if (const std::optional<QString> shown = NumberInRange(stored, slot.range))
                    parameters.txtParameters[static_cast<std::size_t>(slot.index)] = *shown;
                break;
            case Slot::Kind::Cell:
                if (const std::optional<QString> shown = NumberInRange(stored, slot.range))
                    CellOf(parameters, slot) = *shown;
                break;
            case Slot::Kind::AirEntrainment:
            case Slot::Kind::Combustion: {
                const bool air = slot.kind == Slot::Kind::AirEntrainment;
                if (const std::optional<int> index =
                        ListIndex(stored, air ? kAirEntrainmentModels : combustionListCount))
                    (air ? parameters.cboParameters : project.fire.cboCombustion) = *index;
                break;
            }
            }
        }
        result = exists;
    }
    return result;
}

} // namespace fyrel::pages
