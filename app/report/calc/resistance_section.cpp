// FIRE RESISTANCE: the analysis of the member with its grade and design effects, and the results
// of the last fire-resistance evaluation.

#include "app/report/calc/report_sections.h"
#include "app/report/calc/report_values.h"
#include "app/report/calc/tab_sets.h"

#include "app/document/locale_numbers.h"
#include "app/steel/calc/element_lists.h"
#include "app/steel/calc/steel_step.h"
#include "platform/files/fixed_format.h"

#include <cmath>

namespace fyrel::report {
namespace {

enum AnalysisIndex { kTension = 0, kCompression = 1, kBending = 2, kBendingAndCompression = 3 };
enum class ResultForm { Tension, Compression, Bending };

constexpr int kUserMoment = 1;
constexpr float kSecondsPerMinute = 60.0F;
// The evaluation stores -1 when the design effect already exceeds the resistance at 20 °C.
constexpr float kExceededAtAmbient = -1.0F;

// Label, then the subscript run, then " = ", the value and its unit.
void WriteEffect(ReportText& out, const QString& symbol, const QString& subscript, const QString& value,
                 const QString& unit)
{
    out.Text(TAB + TAB + symbol);
    out.Sub(subscript);
    out.Text(" = " + value + unit + CRLF);
}

void WriteTypeAndGrade(ReportText& out, const QString& type, const QString& grade)
{
    out.Text(TAB + type + CRLF);
    out.Text(TAB + "Nominal Steel Grade:" + TAB + grade + CRLF);
}

void WriteBuckling(ReportText& out, const document::ElementPage& e)
{
    out.Text(TAB + "Buckling Length About Major Axis  (y - y):" + TAB + e.txtBLength[0] + " cm" + CRLF);
    out.Text(TAB + "Buckling Length About Minor Axis  (z - z):" + TAB + e.txtBLength[1] + " cm" + CRLF);
}

void WriteDiagram(ReportText& out, const document::MomentDiagram& d)
{
    out.Text(TAB + TAB + "Moment Diagram: " + ListText(steel::MomentDiagrams(), d.DiagramIndex) + CRLF);
    const auto moment = [&](const QString& subscript, float value) {
        WriteEffect(out, QStringLiteral("M"), subscript, document::FormatGeneral(value), QStringLiteral(" kNm"));
    };
    const auto load = [&] { out.Text(TAB + TAB + "Load: " + ListText(steel::MomentLoads(), d.LoadIndex) + CRLF); };
    switch (d.DiagramIndex) {
    case 0:
        moment(QStringLiteral("1"), d.M1);
        moment(QStringLiteral("2"), d.M2);
        break;
    case 1: load(); break;
    case 2:
        moment(QStringLiteral("1"), d.M1);
        moment(QStringLiteral("2"), d.M2);
        load();
        moment(QStringLiteral("Q"), d.M);
        break;
    default: break;
    }
}

// Whole degrees: the largest whole number not above the value.
QString WholeDegrees(float value)
{
    return QString::number(static_cast<long long>(std::floor(value)));
}

// `standing`: whether the fire resistance stands on the result files, and the lines that bound it
// (an early end of the zone run, damage) or, when it does not stand, say why.
void WriteResults(ReportText& out, ResultForm form, const SteelResults& results,
                  const steel::ResistanceStanding& standing)
{
    const float c = results.SteelCriticalTemperature;
    const float r = results.SteelFireResistance;
    const QString indent = form == ResultForm::Bending ? TAB + TAB : TAB;
    const auto temperature = [&](float value) {
        out.Text(indent + "Critical Temperature:" + TAB + WholeDegrees(value) + " °C" + CRLF);
    };
    const auto resistance = [&] {
        // No time stands without whole rows: the reason takes the place of the number.
        if (standing.judged) {
            const float minutes = std::fabs(r) / kSecondsPerMinute;
            const QString shown = ShownNumber(platform::DecimalsText(minutes, 2));
            out.Text(TAB + TAB + "Fire Resistance:" + TAB + shown + (r < 0 ? " min at least" : " min") + CRLF);
        }
        for (const QString& line : QString::fromStdString(standing.lines).split(CRLF, Qt::SkipEmptyParts)) {
            out.Text(TAB + TAB + line + CRLF);
        }
    };

    out.SectionHeading(QStringLiteral("RESULTS"));
    // The verdict is read as one: it stays on one page, whichever of its forms it takes.
    struct Together {
        ReportDocument& document;
        std::size_t first = document.OpenParagraph();
        ~Together() { document.KeepTogether(first); }
    } together{out.Document()};
    if (c == kExceededAtAmbient) {
        // No critical temperature exists: the section fails already at room temperature.
        out.Text(indent + "The design effect exceeds the resistance at 20 °C." + CRLF);
        return;
    }
    const bool passes = form == ResultForm::Tension || (form == ResultForm::Compression ? c > 0 : c >= 0);
    if (!passes) {
        temperature(-c);
        out.Text(indent + "Profile becomes class 4 at the critical temperature." + CRLF);
        return;
    }
    temperature(c);
    if (form == ResultForm::Bending) {
        out.Text(TAB + TAB + "Failure Mode:" + TAB + "Flexural Buckling" + CRLF);
        out.Text(TAB + TAB + "Class of the Cross Section in Fire:" + TAB + QString::number(results.SteelClass) + CRLF);
    }
    resistance();
}

steel::ResistanceStanding JudgedUpTo(const ReportInput& input)
{
    return steel::ResistanceJudgedUpTo(input.project);
}

void WriteBending(ReportText& out, const ReportInput& input)
{
    const document::ElementPage& e = input.project.element;
    WriteTypeAndGrade(out, QStringLiteral("Element Submitted to Bending"), input.cboSteel);
    out.HeadingLine(TAB + "Design effect of actions in fire situation" + CRLF);
    if (e.chkElement == kUserMoment) {
        WriteEffect(out, QStringLiteral("M"), QStringLiteral("fi, d"), e.txtMfid, QStringLiteral(" kNm"));
    } else {
        out.Text(TAB + TAB + "Plastic Redistribution of the Bending Moment" + CRLF);
        out.Text(TAB + TAB + "Loading: " + ListText(steel::StaticSystems(), e.cboElement) + CRLF);
        // An odd entry of the static systems is a distributed load.
        if (e.cboElement % 2 != 0) {
            WriteEffect(out, QStringLiteral("p"), QStringLiteral("fi, d"), e.txtPfid, QStringLiteral(" kN/m"));
        } else {
            WriteEffect(out, QStringLiteral("P"), QStringLiteral("fi, d"), e.txtPfid, QStringLiteral(" kN"));
        }
        out.Text(TAB + TAB + "Span = " + e.txtSpan + " m" + CRLF);
    }
    out.HeadingLine(TAB + "Adaptation Factors" + CRLF);
    for (const auto& [label, subscript, value] :
         {std::tuple{"Non-uniform Temperature Across the Cross-Section:", "1", &e.txtk1},
          std::tuple{"Non-uniform Temperature Along the Beam:", "2", &e.txtk2}}) {
        out.Text(TAB + TAB + QString::fromUtf8(label) + TAB);
        out.Symbol(kSymbolKappa);
        out.Sub(QString::fromUtf8(subscript));
        out.Text(" = " + *value + CRLF);
    }
    WriteResults(out, ResultForm::Bending, input.steel, JudgedUpTo(input));
}

void WriteBendingAndCompression(ReportText& out, const ReportInput& input)
{
    const document::ElementPage& e = input.project.element;
    WriteTypeAndGrade(out, QStringLiteral("Element Submitted to Bending and Axial Compression"), input.cboSteel);
    out.HeadingLine(TAB + "Design effect of actions in fire situation" + CRLF);
    WriteEffect(out, QStringLiteral("N"), QStringLiteral("fi, d"), e.txtNMfi[0], QStringLiteral(" kN"));
    WriteEffect(out, QStringLiteral("M"), QStringLiteral("y, fi, d"), e.txtNMfi[1], QStringLiteral(" kNm"));
    WriteEffect(out, QStringLiteral("M"), QStringLiteral("z, fi, d"), e.txtNMfi[2], QStringLiteral(" kNm"));
    out.HeadingLine(TAB + "Fire Design Buckling Length" + CRLF);
    WriteBuckling(out, e);
    out.Text(CRLF);
    out.HeadingLine(TAB + "Equivalent uniform moment factors" + CRLF);
    out.TableHead(TAB + "Equivalent uniform moment factors My" + CRLF);
    WriteDiagram(out, input.project.MomentDiagramY);
    out.TableHead(TAB + "Equivalent uniform moment factors Mz" + CRLF);
    WriteDiagram(out, input.project.MomentDiagramZ);
    // The evaluation of this analysis leaves its critical temperature and fire resistance as the
    // others do; they are reported in the form of a compressed member, after an empty line.
    out.Text(CRLF);
    WriteResults(out, ResultForm::Compression, input.steel, JudgedUpTo(input));
}

} // namespace

void WriteResistanceSection(ReportText& out, const ReportInput& input)
{
    if (!input.ResistanceDone) {
        return;
    }
    const document::ElementPage& e = input.project.element;
    out.SectionHeading(QStringLiteral("FIRE RESISTANCE"));
    out.Tabs(TabsResistance);
    switch (e.cboAnalysis) {
    case kTension:
    case kCompression: {
        const bool tension = e.cboAnalysis == kTension;
        WriteTypeAndGrade(out,
                          tension ? QStringLiteral("Element Submitted to Tension")
                                  : QStringLiteral("Element Submitted to Compression"),
                          input.cboSteel);
        out.TableHead(TAB + "Design effect of actions in fire situation" + CRLF);
        WriteEffect(out, QStringLiteral("N"), QStringLiteral("fi, d"), e.txtNfid, QStringLiteral(" kN"));
        if (!tension) {
            out.TableHead(TAB + "Fire Design Buckling Length" + CRLF);
            WriteBuckling(out, e);
        }
        out.Text(CRLF);
        WriteResults(out, tension ? ResultForm::Tension : ResultForm::Compression, input.steel, JudgedUpTo(input));
        break;
    }
    case kBending: WriteBending(out, input); break;
    case kBendingAndCompression: WriteBendingAndCompression(out, input); break;
    default: break;
    }
}

} // namespace fyrel::report
