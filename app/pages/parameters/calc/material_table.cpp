#include "app/pages/parameters/calc/material_table.h"

#include "app/document/locale_numbers.h"
#include "platform/services/cp1252_text.h"

#include <QSet>

#include <algorithm>

namespace fyrel::pages::parameters {
namespace {

namespace sys = document::sysdata;

// Value columns are 1200 twips wide in the wall table and 2000 in the insulation table.
constexpr int kWallValueTwips = 1200;
constexpr int kSteelValueTwips = 2000;

const QString kEntrySeparator = QStringLiteral(" = ");

MaterialTableLayout WallLayout()
{
    MaterialTableLayout layout;
    layout.caption = QStringLiteral("Add Wall Material");
    layout.listSection = sys::kMaterial;
    layout.listKey = QStringLiteral("Material");
    layout.columns = {
        {QStringLiteral("Unit mass"), QStringLiteral("[kg/m\u00b3]"), sys::kMaterialUnitMass,
         document::range::kProperty},
        {QStringLiteral("Conductivity"), QStringLiteral("[W/mK]"), sys::kMaterialConductivity,
         document::range::kProperty},
        {QStringLiteral("Specific Heat"), QStringLiteral("[J/kgK]"), sys::kMaterialSpecificHeat,
         document::range::kProperty},
        {QStringLiteral("Rel Emissivity"), QStringLiteral("Hot Surface"), sys::kHotEmissivity,
         document::range::kFraction},
        {QStringLiteral("Rel Emissivity"), QStringLiteral("Cold Surface"), sys::kColdEmissivity,
         document::range::kFraction},
    };
    layout.valueWidthTwips = kWallValueTwips;
    layout.deleteQuestion = QStringLiteral("Deleting a row from the table may lead to errors opening previous files "
                                           "that use this wall material. Do you want to continue?");
    layout.deleteTitle = QStringLiteral("Add Wall Material");
    return layout;
}

MaterialTableLayout SteelLayout()
{
    MaterialTableLayout layout;
    layout.caption = QStringLiteral("Add Steel Insulating Material");
    layout.listSection = sys::kInsulation;
    layout.listKey = QStringLiteral("Insulation");
    layout.columns = {
        {QStringLiteral("Specific Heat"), QStringLiteral("[J/kgK]"), sys::kSpecificHeat, document::range::kProperty},
        {QStringLiteral("Conductivity"), QStringLiteral("[W/mK]"), sys::kConductivity, document::range::kProperty},
        {QStringLiteral("Unit mass"), QStringLiteral("[kg/m\u00b3]"), sys::kUnitMass, document::range::kProperty},
    };
    layout.valueWidthTwips = kSteelValueTwips;
    layout.deleteQuestion = QStringLiteral("Deleting a row from the table may lead to errors opening previous files "
                                           "that use this insulation material. Do you want to continue?");
    layout.deleteTitle = QStringLiteral("Add Insulation Material");
    return layout;
}

// A name as the file keys it: the blanks around it do not count, nor does case.
QString NameKey(const QString& name)
{
    return name.trimmed().toCaseFolded();
}

bool IsKeyableName(const QString& name)
{
    const QString trimmed = name.trimmed();
    // A pasted line break or other control character would end the file's line inside the name.
    const bool oneLine =
        std::none_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    return oneLine && !trimmed.isEmpty() && !trimmed.contains(QLatin1Char('='))
           && !trimmed.startsWith(QLatin1Char('['));
}

} // namespace

const MaterialTableLayout& LayoutOf(MaterialTableKind kind)
{
    static const MaterialTableLayout wall = WallLayout();
    static const MaterialTableLayout steel = SteelLayout();
    return kind == MaterialTableKind::Wall ? wall : steel;
}

std::vector<MaterialRow> ReadMaterialTable(const document::SystemDataFile& file, MaterialTableKind kind)
{
    const MaterialTableLayout& layout = LayoutOf(kind);
    document::SystemData lists;
    if (kind == MaterialTableKind::Wall) {
        file.LoadMaterials(lists);
    } else {
        file.LoadInsulations(lists);
    }
    const QStringList& names =
        kind == MaterialTableKind::Wall ? lists.WallMaterialNames : lists.InsulationMaterialNames;
    std::vector<MaterialRow> rows;
    for (const QString& name : names) {
        MaterialRow row;
        row.name = name;
        for (const MaterialColumn& column : layout.columns) {
            row.values << document::FormatGeneral(document::ReadFileNumber(file.ReadValue(column.section, name)));
        }
        rows.push_back(row);
    }
    return rows;
}

void CheckMaterials(MaterialTableKind kind, const std::vector<MaterialRow>& rows, document::FieldCheck& check)
{
    const std::vector<MaterialColumn>& columns = LayoutOf(kind).columns;
    QSet<QString> names;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const MaterialRow& row = rows[r];
        const QString where = QStringLiteral("Row %1, ").arg(r + 1);
        const QString name = where + QStringLiteral("Material");
        check.Holds(IsKeyableName(row.name), name,
                    QStringLiteral("a name is one line without \"=\" that does not start with \"[\""));
        const QString outside = platform::CharactersOutsideCp1252(row.name);
        check.Holds(outside.isEmpty(), name, QStringLiteral("the definition data file cannot hold ") + outside);
        const QString key = NameKey(row.name);
        check.Holds(!names.contains(key), name,
                    QLatin1Char('"') + row.name.trimmed() + QStringLiteral("\" names two materials"));
        names.insert(key);
        if (!check.Holds(row.values.size() == static_cast<qsizetype>(columns.size()), name,
                         QStringLiteral("a value is missing")))
            continue;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            check.Typed(where + columns[c].heading + QLatin1Char(' ') + columns[c].unit,
                        row.values.at(static_cast<qsizetype>(c)), columns[c].values);
        }
    }
}

bool CheckMaterials(MaterialTableKind kind, const std::vector<MaterialRow>& rows)
{
    document::FieldCheck check;
    CheckMaterials(kind, rows, check);
    return check.Ok();
}

bool WriteMaterialTable(const document::SystemDataFile& file, MaterialTableKind kind,
                        const std::vector<MaterialRow>& rows, QString* problem)
{
    const MaterialTableLayout& layout = LayoutOf(kind);
    QStringList list;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        list << layout.listKey + QString::number(k + 1) + kEntrySeparator + rows[k].name;
    }
    if (!file.WriteSection(layout.listSection, list, problem)) {
        return false;
    }
    for (qsizetype c = 0; c < static_cast<qsizetype>(layout.columns.size()); ++c) {
        QStringList entries;
        for (const MaterialRow& row : rows) {
            entries << row.name + kEntrySeparator + document::FormatFileNumber(row.values.value(c), 0);
        }
        if (!file.WriteSection(layout.columns[static_cast<std::size_t>(c)].section, entries, problem)) {
            return false;
        }
    }
    return true;
}

void SortMaterialRows(std::vector<MaterialRow>& rows, bool ascending)
{
    const auto before = [](const MaterialRow& a, const MaterialRow& b) {
        const bool aNumber = document::IsValidNumber(a.name);
        const bool bNumber = document::IsValidNumber(b.name);
        if (aNumber != bNumber) {
            return aNumber;
        }
        if (aNumber) {
            return document::ParseNumber(a.name) < document::ParseNumber(b.name);
        }
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    };
    if (ascending) {
        std::stable_sort(rows.begin(), rows.end(), before);
    } else {
        std::stable_sort(rows.begin(), rows.end(),
                         [&before](const MaterialRow& a, const MaterialRow& b) { return before(b, a); });
    }
}

} // namespace fyrel::pages::parameters
