#include "app/pages/parameters/user_parameters.h"

#include "app/document/general_text.h"
#include "app/document/locale_numbers.h"
#include "platform/services/message_box.h"

#include <cmath>
#include <vector>

namespace fyrel::pages {
namespace {

using document::ParametersPage;

// The boxes of the user defaults: txtParameters(0) to (11).
constexpr int kSavedBoxes = 12;
// Points of the tables: three for the two temperature laws, two for the time law.
constexpr int kTablePoints[] = {document::kBernoulliRows, document::kBernoulliRows, document::kTimeBernoulliRows};
constexpr int kAirEntrainmentModels = 4;

// One stored value and the place it comes from and goes to.
struct Slot {
    enum class Kind { Box, AirEntrainment, Combustion, Cell };
    Kind kind = Kind::Box;
    QString name;
    int index = 0;      // box number, or table number 0 to 2
    int point = 0;      // table point 0 to 2
    int column = 0;     // 0 temperature or time, 1 percentage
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
    const double index = document::RoundHalfEven(document::ReadFileNumber(stored));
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
        case Slot::Kind::Box:
            text = parameters.txtParameters[static_cast<std::size_t>(slot.index)];
            break;
        case Slot::Kind::AirEntrainment:
            text = QString::number(parameters.cboParameters);
            break;
        case Slot::Kind::Combustion:
            text = QString::number(cboCombustion);
            break;
        case Slot::Kind::Cell:
            text = CellOf(parameters, slot);
            break;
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
            // Text boxes and cells show the stored number in the user's format.
            const QString shown = document::FormatGeneral(document::ReadFileNumber(stored));
            switch (slot.kind) {
            case Slot::Kind::Box:
                parameters.txtParameters[static_cast<std::size_t>(slot.index)] = shown;
                break;
            case Slot::Kind::Cell:
                CellOf(parameters, slot) = shown;
                break;
            case Slot::Kind::AirEntrainment:
            case Slot::Kind::Combustion: {
                const bool air = slot.kind == Slot::Kind::AirEntrainment;
                const std::optional<int> index = ListIndex(stored, air ? kAirEntrainmentModels : combustionListCount);
                if (!index) {
                    return result;
                }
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
