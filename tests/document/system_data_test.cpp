#include "app/document/locale_numbers.h"
#include "app/document/system_data.h"
#include "platform/services/locale_access.h"
#include "tests/platform/test_locales.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace fyrel::document::test {
namespace {

using platform::FixedLocale;
using platform::ScopedLocale;

using platform::test::kComma;
using platform::test::kPoint;

const QString kShipped = QStringLiteral(FYREL_DATA_DIR "/Fyrel.sys");

QString Fixture(const char* name)
{
    return QStringLiteral(FYREL_FIXTURES "/document/") + QString::fromUtf8(name);
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A number as the file must hold it: digits with "." as the decimal point, nothing else.
bool IsFileNumber(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    return pattern.match(text).hasMatch();
}

QStringList Keys(const QStringList& entries)
{
    QStringList keys;
    for (const QString& entry : entries) {
        keys.append(entry.section(QLatin1Char('='), 0, 0));
    }
    return keys;
}

// The two tables that the material editor rewrites: the list section and the sections of the
// value columns, in the editor's order.
struct MaterialTable {
    const QString* list;
    const QStringList* names;
    std::vector<const QString*> columns;
};

std::vector<MaterialTable> MaterialTables(const SystemData& data)
{
    return {
        {&sysdata::kMaterial,
         &data.WallMaterialNames,
         {&sysdata::kMaterialUnitMass, &sysdata::kMaterialConductivity, &sysdata::kMaterialSpecificHeat,
          &sysdata::kHotEmissivity, &sysdata::kColdEmissivity}},
        {&sysdata::kInsulation,
         &data.InsulationMaterialNames,
         {&sysdata::kSpecificHeat, &sysdata::kConductivity, &sysdata::kUnitMass}},
    };
}

TEST(SystemData, ShippedFileHoldsEveryListThePagesNeed)
{
    for (const FixedLocale* l : {&kPoint, &kComma}) {
        ScopedLocale locale(*l);
        const std::string where = "decimal " + l->decimalSeparator().toStdString();
        const SystemDataFile file(kShipped);
        SystemData data;
        QString problem;
        ASSERT_TRUE(file.LoadSystemData(data, &problem)) << where << ": " << problem.toStdString();

        EXPECT_EQ(file.ReadSection(sysdata::kDelta).size(), 12) << where;
        EXPECT_EQ(file.ReadSection(sysdata::kConvection).size(), 6) << where;
        EXPECT_EQ(file.ReadSection(sysdata::kEmissivity).size(), 6) << where;
        // EN 1991-1-2 Table E.2 in the fire page's order.
        const std::array<float, 12> delta = {0.61f, 0.87f, 0.7f, 0.87f, 0.73f, 0.87f,
                                             0.61f, 0.78f, 1.5f, 0.9f,  1.5f,  1.5f};
        EXPECT_EQ(data.DeltaFactors, delta) << where;
        const std::array<float, 6> convection = {35.0f, 35.0f, 35.0f, 25.0f, 25.0f, 50.0f};
        EXPECT_EQ(data.ConvectionCoefficients, convection) << where;
        for (float e : data.Emissivities) {
            EXPECT_EQ(e, 0.7f) << where;
        }
        EXPECT_EQ(data.OccupancyNames.size(), 9) << where;
        EXPECT_FALSE(data.OccupancyNames.contains(QStringLiteral("User Defined"))) << where;
        EXPECT_GE(data.WallMaterialNames.size(), 10) << where;
        EXPECT_GE(data.InsulationMaterialNames.size(), 10) << where;
    }
}

TEST(SystemData, ShippedFileHasAValueForEveryNameAndEveryValueParses)
{
    const SystemDataFile file(kShipped);
    SystemData data;
    ASSERT_TRUE(file.LoadSystemData(data));

    struct Keyed {
        const QString* section;
        const QStringList* names;
    };
    std::vector<Keyed> keyed;
    for (const MaterialTable& t : MaterialTables(data)) {
        for (const QString* column : t.columns) {
            keyed.push_back({column, t.names});
        }
    }
    for (const QString* section : {&sysdata::kRhrf, &sysdata::kFireLoad, &sysdata::kDangerOfFireActivation}) {
        keyed.push_back({section, &data.OccupancyNames});
    }
    for (const Keyed& k : keyed) {
        const std::string section = k.section->toStdString();
        // No value under a name that its list lacks: that would be a misspelt name.
        EXPECT_EQ(Keys(file.ReadSection(*k.section)), *k.names) << section;
        for (const QString& name : *k.names) {
            const QString value = file.ReadValue(*k.section, name);
            const std::string where = section + " / " + name.toStdString() + " = " + value.toStdString();
            EXPECT_TRUE(IsFileNumber(value)) << where;
            const float number = document::ParseNumber(value);
            EXPECT_GT(number, 0.0f) << where;
            if (k.section == &sysdata::kHotEmissivity || k.section == &sysdata::kColdEmissivity) {
                EXPECT_LE(number, 1.0f) << where;
            }
        }
    }
    // The fire page copies these into its grid as written and accepts only numbers in the
    // user's format: whole numbers pass under every locale.
    const QSet<QString> growthWords = {QStringLiteral("Slow"), QStringLiteral("Medium"), QStringLiteral("Fast"),
                                       QStringLiteral("Ultra Fast")};
    EXPECT_EQ(Keys(file.ReadSection(sysdata::kFireGrowthRate)), data.OccupancyNames);
    for (const QString& name : data.OccupancyNames) {
        EXPECT_TRUE(growthWords.contains(file.ReadValue(sysdata::kFireGrowthRate, name))) << name.toStdString();
        for (const QString* section : {&sysdata::kRhrf, &sysdata::kFireLoad, &sysdata::kDangerOfFireActivation}) {
            const QString value = file.ReadValue(*section, name);
            ScopedLocale comma(kComma);
            EXPECT_TRUE(document::IsValidNumber(value)) << name.toStdString() << " " << section->toStdString();
        }
    }
    EXPECT_EQ(file.ReadValue(sysdata::kFireLoad, QStringLiteral("Office")), QStringLiteral("511"));
    EXPECT_EQ(file.ReadValue(sysdata::kFireGrowthRate, QStringLiteral("office")), QStringLiteral("Medium"));
}

TEST(SystemData, RewritingTheMaterialTablesAsTheEditorDoesGivesTheSameFile)
{
    // The editor shows each value in the user's format and writes it back in file form.
    ScopedLocale locale(kComma);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Fyrel.sys"));
    ASSERT_TRUE(QFile::copy(kShipped, path));
    const SystemDataFile file(path);
    SystemData data;
    ASSERT_TRUE(file.LoadSystemData(data));

    for (const MaterialTable& t : MaterialTables(data)) {
        QStringList list;
        for (qsizetype i = 0; i < t.names->size(); ++i) {
            list.append(QStringLiteral("%1%2 = %3").arg(*t.list).arg(i + 1).arg(t.names->at(i)));
        }
        ASSERT_TRUE(file.WriteSection(*t.list, list));
        for (const QString* column : t.columns) {
            QStringList entries;
            for (const QString& name : *t.names) {
                const QString shown = document::FormatGeneral(document::ParseNumber(file.ReadValue(*column, name)));
                entries.append(name + QStringLiteral(" = ") + document::FormatFileNumber(shown, 0));
            }
            ASSERT_TRUE(file.WriteSection(*column, entries));
        }
    }
    EXPECT_EQ(ReadBytes(path), ReadBytes(kShipped));
}

TEST(SystemData, ListsTakeTheTextAfterTheFirstEqualsSign)
{
    const SystemDataFile file(Fixture("sys_partial.sys"));
    SystemData data;
    data.DeltaFactors.fill(9.0f);
    QString problem;
    ASSERT_TRUE(file.LoadSystemData(data, &problem)) << problem.toStdString();
    // Ten entries fill positions 1 to 10; 11 and 12 keep what they held.
    const std::array<float, 12> delta = {0.5f, 0.25f, 2.0f, 1.5f, 0.125f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 9.0f, 9.0f};
    EXPECT_EQ(data.DeltaFactors, delta);
    // A seventh convection entry has no slot; three emissivities leave the others at zero.
    const std::array<float, 6> convection = {10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f};
    EXPECT_EQ(data.ConvectionCoefficients, convection);
    const std::array<float, 6> emissivities = {0.1f, 0.2f, 0.3f, 0.0f, 0.0f, 0.0f};
    EXPECT_EQ(data.Emissivities, emissivities);
    EXPECT_EQ(data.OccupancyNames, QStringList({QStringLiteral("Office"), QStringLiteral("Library")}));
    EXPECT_EQ(data.InsulationMaterialNames, QStringList({QStringLiteral("Board = thick")}));
    EXPECT_EQ(data.WallMaterialNames, QStringList({QStringLiteral("Concrete"), QStringLiteral("Brick")}));
}

TEST(SystemData, AMissingListOrFileIsReported)
{
    struct Case {
        const char* name;
        QString path;
        const char* inProblem;
    };
    const Case cases[] = {
        {"missing Emissivity section", Fixture("sys_no_emissivity.sys"), "[Emissivity]"},
        {"missing file", Fixture("no_such_file.sys"), "no_such_file.sys"},
        {"a folder in place of the file", QStringLiteral(FYREL_FIXTURES "/document"), "document"},
        {"empty path", QString(), ""},
    };
    for (const auto& c : cases) {
        SystemData data;
        QString problem;
        EXPECT_FALSE(SystemDataFile(c.path).LoadSystemData(data, &problem)) << c.name;
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.inProblem))) << c.name << ": " << problem.toStdString();
        EXPECT_TRUE(SystemDataFile(c.path).ReadValue(sysdata::kFireLoad, QStringLiteral("Office")).isEmpty()) << c.name;
    }
    // The lists before the missing one were read.
    SystemData data;
    EXPECT_FALSE(SystemDataFile(Fixture("sys_no_emissivity.sys")).LoadSystemData(data));
    EXPECT_EQ(data.DeltaFactors[0], 0.61f);
    EXPECT_EQ(data.ConvectionCoefficients[0], 35.0f);
    EXPECT_TRUE(data.OccupancyNames.isEmpty());
}

TEST(SystemData, PathBesideTheProgram)
{
    EXPECT_EQ(SystemDataFile::SystemDataPath(QStringLiteral("/opt/fyrel")), QStringLiteral("/opt/fyrel/Fyrel.sys"));
    EXPECT_EQ(SystemDataFile::SystemDataPath(QStringLiteral("/opt/fyrel/")), QStringLiteral("/opt/fyrel/Fyrel.sys"));
    EXPECT_EQ(SystemDataFile::SystemDataPath(QStringLiteral("/")), QStringLiteral("/Fyrel.sys"));
}

} // namespace
} // namespace fyrel::document::test
