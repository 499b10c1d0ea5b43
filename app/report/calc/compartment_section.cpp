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
    const QString form = TAB + "Form of Compartment:" + TAB;
    if (c.Rectangular()) {
        const auto& box = c.txtRectCompartment;
        out.Text(form + "Rectangular Floor" + CRLF);
        out.Text(TAB + "Height:" + TAB + box[0] + TAB + "m" + CRLF);
        out.Text(TAB + "Depth:" + TAB + box[1] + TAB + "m" + CRLF);
        out.Text(TAB + "Length:" + TAB + box[2] + TAB + "m" + CRLF);
        if (c.optFlat == kFlatRoof) {
            out.Text(TAB + "Roof Type:" + TAB + "Flat Roof" + CRLF);
        } else {
            // Also when no roof option is set.
            const QString roof =
                c.optFlat == kSinglePitch ? QStringLiteral("Single Pitch Roof") : QStringLiteral("Double Pitch Roof");
            out.Text(TAB + "Roof Type:" + TAB + roof + CRLF);
            out.Text(TAB + "Ceilling Height:" + TAB + box[3] + CRLF);
        }
    } else {
        const auto& box = c.txtAnyCompartment;
        out.Text(form + "Any Compartment" + CRLF);
        out.Text(TAB + "Number of Walls:" + TAB + box[1] + CRLF);
        out.Text(TAB + "Floor Area:" + TAB + box[0] + TAB + "m²" + CRLF);
        out.Text(TAB + "Height:" + TAB + box[2] + TAB + "m" + CRLF);
    }
    out.Text(CRLF);
}

} // namespace fyrel::report
