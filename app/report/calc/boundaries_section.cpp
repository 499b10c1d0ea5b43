// DEFINITION OF ENCLOSURE BOUNDARIES: the layers of the floor, the ceiling and every wall, the
// horizontal openings of the ceiling, the openings of every wall and the smoke extractors, from
// the boundary stores and the compartment page.

#include "app/document/locale_numbers.h"
#include "app/pages/compartment/calc/layers_check.h"
#include "app/report/calc/report_sections.h"
#include "app/report/calc/report_values.h"
#include "app/report/calc/tab_sets.h"

#include <algorithm>

namespace fyrel::report {
namespace {

namespace layer = document::layer;
namespace opening = document::opening;
namespace horz = document::horz;

constexpr int kCeiling = 5;
constexpr int kFloor = 6;
constexpr int kRectangularWalls = 4;
constexpr int kAdiabaticYes = 0;
constexpr int kAdiabaticNo = 1;

QString Cell(const document::StoreCell& cell)
{
    return cell.DisplayText();
}

QString VariationText(const document::StoreCell& cell)
{
    return ListText(OpeningVariations(), StoreCode(cell));
}

// Boundary b (1 to 6) with its heading and, for a wall of a compartment of any shape, its length.
void WriteBoundary(ReportText& out, const document::BoundaryStores& stores, int b, const QString& heading,
                   bool withLength)
{
    const auto index = static_cast<std::size_t>(b - 1);
    out.SubHeading(heading);
    if (withLength) {
        // The length belongs to the wall's heading and to its table: no page ends between them.
        out.Document().KeepWithNext();
        out.Text(TAB + "Wall length: " + document::FormatGeneral(stores.WallLengths[index]) + " m" + CRLF);
    }
    out.TableHead(TAB + "Material (from inside to outside)" + TAB + "Thickness" + TAB + "Unit Mass" + TAB
                  + "Conductivity" + TAB + "Specific Heat" + CRLF);
    out.TableHead(TAB + TAB + "[cm]" + TAB + "[kg/m³]" + TAB + "[W/mK]" + TAB + "[J/kgK]" + CRLF);
    for (const document::LayerCells& l : stores.WallLayers[index]) {
        if (l[layer::kMaterial].IsEmpty()) {
            continue;
        }
        // A name too long for its column continues below itself, in its column.
        out.Row({QString(), Cell(l[layer::kMaterial]), Cell(l[layer::kThickness]), Cell(l[layer::kUnitMass]),
                 Cell(l[layer::kConductivity]), Cell(l[layer::kSpecificHeat])},
                ColumnStarts(TabsGeneral));
    }
}

void WriteHorizontalOpenings(ReportText& out, const document::BoundaryStores& stores)
{
    const int groups = std::clamp<int>(stores.HorzGroupCount, 0, document::kHorzGroups);
    const auto row = [&](const QString& label, auto text) {
        QStringList cells{QString(), label};
        for (int g = 0; g < groups; ++g) {
            cells << text(stores.HorzOpenings[static_cast<std::size_t>(g)]);
        }
        // Each group's value ends in a tab.
        cells << QString();
        out.Row(cells, ColumnStarts(TabsGroups));
    };
    out.SubHeading(QStringLiteral("Horizontal Openings"));
    out.Tabs(TabsGroups);
    out.TableHead(TAB + TAB + "Group 1" + TAB + "Group 2" + TAB + "Group 3" + CRLF);
    row(QStringLiteral("Diameter"), [](const document::HorzCells& h) { return Cell(h[horz::kDiameter]) + " m"; });
    row(QStringLiteral("Nb of Openings"), [](const document::HorzCells& h) { return Cell(h[horz::kNumber]); });
    row(QStringLiteral("Variation"), [](const document::HorzCells& h) { return VariationText(h[horz::kVariation]); });
    out.Tabs(TabsGeneral);
}

void WriteWallOpenings(ReportText& out, const document::BoundaryStores& stores, int w)
{
    const auto& openings = stores.WallOpenings[static_cast<std::size_t>(w - 1)];
    if (openings[0][opening::kSill].IsEmpty()) {
        return;
    }
    out.Text(CRLF);
    out.Document().KeepWithNext(); // a heading, in italics
    out.Italic(TAB + "Openings" + CRLF);
    out.Tabs(TabsWallOpenings);
    out.TableHead(TAB + "Sill Height" + TAB + "Soffit Height" + TAB + "Width" + TAB + "Variation" + TAB + "Adiabatic"
                  + CRLF);
    out.TableHead(TAB + "[m]" + TAB + "[m]" + TAB + "[m]" + CRLF);
    for (const document::OpeningCells& o : openings) {
        if (o[opening::kSill].IsEmpty()) {
            continue;
        }
        QStringList cells{QString(), Cell(o[opening::kSill]), Cell(o[opening::kSoffit]), Cell(o[opening::kWidth]),
                          VariationText(o[opening::kVariation])};
        const int adiabatic = StoreCode(o[opening::kAdiabatic]);
        if (adiabatic == kAdiabaticYes) {
            cells << QStringLiteral("yes");
        } else if (adiabatic == kAdiabaticNo) {
            cells << QStringLiteral("no");
        }
        // A flag of neither kind still ends its line, so that the next opening keeps its own.
        out.Row(cells, ColumnStarts(TabsWallOpenings));
    }
    out.Tabs(TabsGeneral);
}

void WriteExtractors(ReportText& out, const document::CompartmentPage& c)
{
    const int extractors = std::clamp(c.updExtractors, 0, document::kExtractors);
    out.HeadingLine(TAB + "Smoke Extractors" + CRLF);
    out.TableHead(TAB + "Height" + TAB + "Diameter" + TAB + "Volume" + TAB + "In/Out" + CRLF);
    out.TableHead(TAB + "[m]" + TAB + "[m]" + TAB + "[m³/sec]" + CRLF);
    for (int i = 0; i < extractors; ++i) {
        const auto& row = c.msgVentilation[static_cast<std::size_t>(i)];
        out.Row({QString(), row[0], row[1], row[2], row[3]}, ColumnStarts(TabsGeneral));
    }
    out.Text(CRLF);
}

} // namespace

void WriteBoundariesSection(ReportText& out, const document::CompartmentPage& c, const document::BoundaryStores& stores)
{
    out.HeadingLine(TAB + "DEFINITION OF ENCLOSURE BOUNDARIES" + CRLF);
    WriteBoundary(out, stores, kFloor, QStringLiteral("Floor"), false);
    WriteBoundary(out, stores, kCeiling, QStringLiteral("Ceiling"), false);
    // Groups greyed under a pitched roof are not run, so not printed either.
    if (stores.HorzGroupCount != 0 && pages::CeilingTakesOpenings(c.Rectangular(), c.optFlat)) {
        WriteHorizontalOpenings(out, stores);
    }
    const bool rectangular = c.Rectangular();
    const int walls = rectangular ? kRectangularWalls : std::clamp(c.updAnyCompartment, 0, kRectangularWalls);
    for (int w = 1; w <= walls; ++w) {
        WriteBoundary(out, stores, w, QStringLiteral("Wall %1").arg(w), !rectangular);
        WriteWallOpenings(out, stores, w);
    }
    out.Text(CRLF);
    if (c.updExtractors != 0) {
        WriteExtractors(out, c);
    }
}

} // namespace fyrel::report
