// COMPARTMENT: the form and dimensions as the compartment page holds them.

#include "app/report/calc/report_sections.h"

namespace fyrel::report {
namespace {

constexpr int kFlatRoof = 0;
constexpr int kSinglePitch = 1;

} // namespace

void WriteCompartmentSection(ReportText& out, const document::CompartmentPage& c)
{
    out.SectionHeading(QStringLiteral("COMPARTMENT"));
    using Page = document::CompartmentPage;
    const QString form = TAB + "Form of Compartment:" + TAB;
    const QString height = TAB + "Height:" + TAB + c.HeightText() + TAB + "m" + CRLF;
    if (c.Rectangular()) {
        const auto& box = c.txtRectCompartment;
        out.Text(form + "Rectangular Floor" + CRLF);
        out.Text(height);
        out.Text(TAB + "Depth:" + TAB + box[Page::kRectDepth] + TAB + "m" + CRLF);
        out.Text(TAB + "Length:" + TAB + box[Page::kRectLength] + TAB + "m" + CRLF);
        if (c.optFlat == kFlatRoof) {
            out.Text(TAB + "Roof Type:" + TAB + "Flat Roof" + CRLF);
        } else {
            // Also when no roof option is set.
            const QString roof =
                c.optFlat == kSinglePitch ? QStringLiteral("Single Pitch Roof") : QStringLiteral("Double Pitch Roof");
            out.Text(TAB + "Roof Type:" + TAB + roof + CRLF);
            out.Text(TAB + "Ceilling Height:" + TAB + box[Page::kRectCeiling] + CRLF);
        }
    } else {
        const auto& box = c.txtAnyCompartment;
        out.Text(form + "Any Compartment" + CRLF);
        out.Text(TAB + "Number of Walls:" + TAB + box[Page::kAnyWalls] + CRLF);
        out.Text(TAB + "Floor Area:" + TAB + box[Page::kAnyFloorArea] + TAB + "m²" + CRLF);
        out.Text(height);
    }
    out.Text(CRLF);
}

} // namespace fyrel::report
