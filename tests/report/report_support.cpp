/*
 * Supplies the report tests with inputs and turns a finished document into lines they can compare.
 * A fixture is read into project data, InputFor() wraps that data with fixed texts and stamps, and
 * the fake chart layer answers figure requests with texts that name the draw. After the report is
 * built, Markup() walks its paragraphs and writes each run in a readable notation, while Lines()
 * splits the expected raw strings into the same form. Folder and name set on the project decide
 * where the tests place files beside it.
 */
#include "report_support.h"

#include "app/document/new_analysis.h"
#include "app/document/project_pages.h"
#include "app/document/project_reader.h"
#include "app/report/calc/report_text.h"
#include "app/report/calc/tab_sets.h"
#include "app/steel/calc/steel_temperature_file.h"

#include <utility>

namespace fyrel::report::test {

document::ProjectData ReadProjectFixture(const QString& fixture, const QString& folder)
{
    // As Open does: a new analysis first, then the file over it.
    document::ProjectData project;
    document::ResetProjectData(project, {});
    document::ProjectPages noPages;
    document::ReadFile(project, QStringLiteral(FYREL_FIXTURES "/document/project/") + fixture, noPages);
    // Set after the read, so the temporary folder applies whatever the read left there. The slash
    // is needed because paths are made by joining folder and name directly.
    project.ProjectFolder = folder + QLatin1Char('/');
    project.ProjectName = QStringLiteral("hall");
    return project;
}

bool WriteWholeSteelRows(const document::ProjectData& project)
{
    const QString path = project.ProjectFolder + project.ProjectName + QStringLiteral(".stt");
    // The writer answers with a text, and an empty one counts as success.
    return steel::WriteSteelTemperatureFile(path.toStdString(), false, {{0, 20, 20}, {600, 700, 400}, {1200, 900, 700}})
        .empty();
}

ReportInput InputFor(const document::ProjectData& project)
{
    // Figures, resistance flag and steel result keep their defaults; a test that needs them sets
    // them afterwards.
    ReportInput input;
    input.project = project;
    input.cboProfile = QStringLiteral("HEA 200");
    input.cboMaterial = QStringLiteral("Vermiculite board");
    input.cboSteel = QStringLiteral("S 275");
    // EN 1991-1-2 Table E.2, as the definition data file holds them.
    input.DeltaFactors = {0.61F, 0.87F, 0.7F, 0.87F, 0.73F, 0.87F, 0.61F, 0.78F, 1.5F, 0.9F, 1.5F, 1.5F};
    // Fixed version and stamp keep the heading lines the same on whichever day the tests run.
    input.version = {2, 2, 6};
    input.createdDate = QStringLiteral("14/03/2024");
    input.createdTime = QStringLiteral("09:05");
    return input;
}

FigureProvider FakeCharts::Provider()
{
    // The lambda holds a pointer to this object, so the FakeCharts must outlive the provider.
    return [this](const FigureRequest& request) {
        requests.push_back(request);
        FigurePicture picture;
        // The length is given because the bytes contain zeros, at which a plain C string would
        // end.
        picture.emf = QByteArray("\x01\0\0\0", 4);
        // A draw without an overlay carries 0, as in "P7+0".
        const QString draw = QStringLiteral("%1+%2").arg(request.chart).arg(request.overlay);
        picture.peak = QStringLiteral("P") + draw;
        picture.at = QStringLiteral("A") + draw;
        return picture;
    };
}

namespace {

QString TabSetName(const TabStops& tabs)
{
    const std::pair<const TabStops*, const char*> sets[] = {
        {&TabsGeneral, "General"},       {&TabsMeasures, "Measures"}, {&TabsUserFire, "UserFire"},
        {&TabsProfile, "Profile"},       {&TabsExposure, "Exposure"}, {&TabsResistance, "Resistance"},
        {&TabsDesignFire, "DesignFire"}, {&TabsGroups, "Groups"},     {&TabsWallOpenings, "WallOpenings"},
    };
    for (const auto& [set, name] : sets) {
        // Compares the stops by value and takes the first equal set, so two sets with identical
        // stops would both show the earlier name.
        if (*set == tabs) {
            return QString::fromLatin1(name);
        }
    }
    return tabs.empty() ? QStringLiteral("none") : QStringLiteral("other");
}

QString SymbolShown(QChar code)
{
    switch (code.unicode()) {
    case kSymbolGreaterEqual: return QStringLiteral("≥");
    case kSymbolLessEqual: return QStringLiteral("≤");
    case kSymbolDelta: return QStringLiteral("δ");
    case kSymbolKappa: return QStringLiteral("κ");
    default: return QStringLiteral("?");
    }
}

QString RunMarkup(const TextRun& run)
{
    QString text;
    for (const QChar c : run.text) {
        // The Symbol test comes first, since in that font a character's code differs from what it
        // shows.
        text += run.format.font == ReportFont::Symbol ? SymbolShown(c)
                : c == QLatin1Char('\t')              ? QStringLiteral("|")
                                                      : QString(c);
    }
    // The wrappers are applied from the inside out: symbol, offset, italic, bold, size. Expected
    // texts must nest the same way, as in "<15><b>…</b></15>".
    if (run.format.font == ReportFont::Symbol) {
        text = QLatin1Char('{') + text + QLatin1Char('}');
    }
    if (run.format.offset != 0) {
        text = QStringLiteral("_{") + text + QLatin1Char('}');
    }
    if (run.format.italic) {
        text = QStringLiteral("<i>") + text + QStringLiteral("</i>");
    }
    if (run.format.bold) {
        text = QStringLiteral("<b>") + text + QStringLiteral("</b>");
    }
    if (run.format.size != kBaseFontSize) {
        const QString size = QString::number(run.format.size);
        text = QLatin1Char('<') + size + QLatin1Char('>') + text + QStringLiteral("</") + size + QLatin1Char('>');
    }
    return text;
}

} // namespace

QStringList Markup(const ReportDocument& document)
{
    QStringList lines;
    const TabStops* previous = nullptr;
    for (const Paragraph& paragraph : document.Paragraphs()) {
        // The null pointer makes the first paragraph announce its tab stops; later ones do so on a
        // change.
        if (previous == nullptr || *previous != paragraph.tabs) {
            lines << QLatin1Char('@') + TabSetName(paragraph.tabs);
        }
        previous = &paragraph.tabs;
        QString line;
        for (const Inline& item : paragraph.items) {
            line += std::holds_alternative<Picture>(item) ? QStringLiteral("[picture]")
                                                          : RunMarkup(std::get<TextRun>(item));
        }
        lines << line;
    }
    return lines;
}

QStringList Lines(const char* text)
{
    QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    // A raw string starts after its opening line and ends on an indented closing line.
    if (!lines.isEmpty() && lines.front().isEmpty()) {
        lines.removeFirst();
    }
    // Removes one line at most, so an empty line meant as content survives: "a", "", "" becomes
    // "a", "".
    if (!lines.isEmpty() && lines.back().trimmed().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

qsizetype IndexOfBlock(const QStringList& lines, const QStringList& block)
{
    // A block longer than the list never enters the loop and gives -1, and an empty block matches
    // at 0.
    for (qsizetype start = 0; start + block.size() <= lines.size(); ++start) {
        if (lines.mid(start, block.size()) == block) {
            return start;
        }
    }
    return -1;
}

} // namespace fyrel::report::test
