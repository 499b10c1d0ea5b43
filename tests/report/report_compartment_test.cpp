// COMPARTMENT and its enclosure boundaries: the roof lines, and the layers, horizontal groups and
// openings that are listed or left out.

#include "report_support.h"

#include "tests/platform/test_locales.h"
#include "app/report/calc/report_sections.h"

#include <gtest/gtest.h>

namespace fyrel::report::test {
namespace {

using document::StoreCell;
using platform::ScopedLocale;
using platform::test::kPoint;

TEST(CompartmentSection, RoofLines)
{
    const struct {
        const char* name;
        int optFlat;
        const char* lines;
    } rows[] = {
        {"flat roof: no ceiling height though the box holds one", 0, R"(
|Roof Type:|Flat Roof


)"},
        {"single pitch with its ceiling height, no unit", 1, R"(
|Roof Type:|Single Pitch Roof
|Ceilling Height:|4.5


)"},
        {"no roof option counts as a double pitch", -1, R"(
|Roof Type:|Double Pitch Roof
|Ceilling Height:|4.5


)"},
    };
    for (const auto& row : rows) {
        document::CompartmentPage c;
        c.optCompartment = 0;
        c.optFlat = row.optFlat;
        c.txtRectCompartment = {QStringLiteral("3"), QString(), QStringLiteral("8"), QStringLiteral("4.5")};
        ReportDocument document;
        ReportText out(document);
        WriteCompartmentSection(out, c);
        const QStringList lines = Markup(document);
        // The empty depth keeps its label and unit column.
        EXPECT_EQ(lines.at(4), QStringLiteral("|Depth:||m")) << row.name;
        EXPECT_EQ(lines.mid(6), Lines(row.lines)) << row.name;
    }
}

TEST(BoundariesSection, LayersGroupsAndOpeningsInUse)
{
    ScopedLocale locale(kPoint);
    document::CompartmentPage c;
    c.optCompartment = 1;
    c.updAnyCompartment = 1;
    document::BoundaryStores stores;
    auto& wall = stores.WallLayers[0];
    wall[0] = {StoreCell::Text(QStringLiteral("Brick")), StoreCell::Double(24)};
    wall[2] = {StoreCell::Text(QStringLiteral("Plaster")), StoreCell::Double(1.5), StoreCell::Double(1200),
               StoreCell::Double(0.5), StoreCell::Double(1000)};
    stores.WallLengths[0] = 7.25F;
    stores.HorzGroupCount = 3;
    stores.HorzOpenings = {{{StoreCell::Double(0.5), StoreCell::Integer(2), StoreCell::Integer(0)},
                            {StoreCell::Double(1), StoreCell::Integer(1), StoreCell::Integer(3)},
                            {StoreCell::Double(0.25), StoreCell::Integer(4), StoreCell::Integer(4)}}};
    auto& openings = stores.WallOpenings[0];
    openings[0] = {StoreCell::Single(0.0F), StoreCell::Single(2.0F), StoreCell::Single(0.9F), StoreCell::Integer(2),
                   StoreCell::Integer(0)};
    openings[2] = {StoreCell::Single(1.0F), StoreCell::Single(2.0F), StoreCell::Single(1.5F), StoreCell::Integer(7),
                   StoreCell::Integer(1)};
    // A wall whose first opening is empty lists none of the others.
    stores.WallOpenings[1][1] = openings[0];

    ReportDocument document;
    ReportText out(document);
    WriteBoundariesSection(out, c, stores);
    const QStringList lines = Markup(document);

    EXPECT_GE(IndexOfBlock(lines, Lines(R"(
<b>|Horizontal Openings</b>
@Groups
||Group 1|Group 2|Group 3
|Diameter|0.5 m|1 m|0.25 m|
|Nb of Openings|2|1|4|
|Variation|Constant|Linear|Time Dependent|
@General
)")),
              0);
    EXPECT_GE(IndexOfBlock(lines, Lines(R"(
<b>|Wall 1</b>
|Wall length: 7.25 m
|Material (from inside to outside)|Thickness|Unit Mass|Conductivity|Specific Heat
||[cm]|[kg/m³]|[W/mK]|[J/kgK]
|Brick|24|||
|Plaster|1.5|1200|0.5|1000

<i>|Openings</i>
@WallOpenings
|Sill Height|Soffit Height|Width|Variation|Adiabatic
|[m]|[m]|[m]
|0|2|0.9|Stepwise|yes
|1|2|1.5||no
@General


)")),
              0);
    // Only one wall of the compartment, and no smoke extractors: the section ends after it.
    EXPECT_FALSE(lines.contains(QStringLiteral("<b>|Wall 2</b>")));
    EXPECT_EQ(lines.mid(lines.size() - 4),
              (QStringList{QStringLiteral("|1|2|1.5||no"), QStringLiteral("@General"), QString(), QString()}));
}

} // namespace
} // namespace fyrel::report::test
