// Lays out the technical reference from its HTML chapters and prints it to PDF:
//   reference_pdf <output.pdf> <fixtures folder> <Fyrel.sys> <title.html> <chapter.html>...
// The title page carries a "<!-- contents -->" mark where the table of contents goes; the contents
// list every chapter (h1) and section (h2) with the page it starts on. "<!-- title -->",
// "<!-- version -->" and "<!-- build -->" become the program's title, version and build as the About
// box shows them, "<!-- date -->" the date the reference was printed.
// Figures are images "figure:<name>" drawn by the program's own code; the numbers of the comparison
// with measurements, "<!-- n:NAME -->" and "<!-- rows:NAME -->", come from the engine's runs.

#include <QDate>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <QTextLayout>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>

#include <algorithm>
#include <clocale>
#include <cstdio>

#include "app/document/program_title.h"
#include "app/frame/calc/program_version.h"
#include "doc/figures.h"
#include "doc/reference_runs.h"

namespace fyrel::doc {
namespace {

const QString kTitle = document::kApplicationTitle + QStringLiteral(" - Technical Reference");
const QString kContentsMark = QStringLiteral("<!-- contents -->");
const QString kTitleMark = QStringLiteral("<!-- title -->");
const QString kVersionMark = QStringLiteral("<!-- version -->");
const QString kBuildMark = QStringLiteral("<!-- build -->");
const QString kDateMark = QStringLiteral("<!-- date -->");
constexpr int kDotsPerInch = 300;
constexpr int kShortTableRows = 6; // header included
constexpr qreal kPointsPerInch = 72.0;
constexpr qreal kFooterPoints = 24.0;     // the band under the text that holds the page line
constexpr qreal kFooterLinePoints = 12.0; // the page line, at the foot of that band

// Font sizes in points; margins in CSS pixels, the only length Qt's rich text takes for them.
const QString kStyle = QStringLiteral(
    "body { font-family: 'DejaVu Serif'; font-size: 10pt; }"
    "h1 { font-family: 'DejaVu Sans'; font-size: 17pt; margin-top: 0; margin-bottom: 14px; page-break-before: always; }"
    "h2 { font-family: 'DejaVu Sans'; font-size: 12.5pt; margin-top: 18px; margin-bottom: 6px; }"
    "h3 { font-family: 'DejaVu Sans'; font-size: 10.5pt; margin-top: 12px; margin-bottom: 4px; }"
    "p { margin-top: 0; margin-bottom: 6px; }"
    ".eq { margin-left: 30px; margin-top: 4px; margin-bottom: 8px; line-height: 140%; }"
    ".title { font-family: 'DejaVu Sans'; font-size: 26pt; margin-top: 160px; }"
    ".subtitle { font-family: 'DejaVu Sans'; font-size: 13pt; margin-bottom: 40px; }"
    "table { border-collapse: collapse; margin-top: 4px; margin-bottom: 10px; }"
    "th { font-family: 'DejaVu Sans'; font-size: 8.5pt; background-color: #e8e8e8; text-align: left; }"
    "td { font-size: 9pt; }"
    ".n { text-align: right; }"
    "code { font-family: 'DejaVu Sans Mono'; font-size: 8.5pt; }"
    ".toc { font-size: 10pt; }"
    ".page { text-align: right; }");

struct Heading {
    int level = 0;
    QString text;
    int page = 0;
};

bool ReadText(const QString& path, QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "reference_pdf: cannot read %s\n", qPrintable(path));
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

QString ContentsTable(const QList<Heading>& headings)
{
    QString rows;
    for (const Heading& heading : headings) {
        const QString text = heading.text.toHtmlEscaped();
        rows += heading.level == 1
                    ? QStringLiteral("<tr><td><b>%1</b></td><td class=\"page\"><b>%2</b></td></tr>")
                          .arg(text)
                          .arg(heading.page)
                    : QStringLiteral("<tr><td>&nbsp;&nbsp;&nbsp;&nbsp;%1</td><td class=\"page\">%2</td></tr>")
                          .arg(text)
                          .arg(heading.page);
    }
    return QStringLiteral("<table class=\"toc\" width=\"100%\" cellpadding=\"1\">%1</table>").arg(rows);
}

// Where a block's line positions are counted from, in document coordinates (a block in a table
// cell has its layout placed within the cell): the bounding rectangle's top is the layout's
// position, whatever the lines' own offsets. Asking for the block's place lays the document out up
// to it.
qreal BlockOrigin(const QTextDocument& document, const QTextBlock& block)
{
    return document.documentLayout()->blockBoundingRect(block).top();
}

// Where the text of a block's lines starts and ends.
QPair<qreal, qreal> LinesExtent(const QTextDocument& document, const QTextBlock& block)
{
    const qreal origin = BlockOrigin(document, block);
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0) {
        return {0.0, -1.0};
    }
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    return {origin + layout->lineAt(0).y(), origin + last.y() + last.height()};
}

// The page (1 = the title page) on which a point of the document is printed.
int PageOf(const QTextDocument& document, qreal y)
{
    return int(y / document.pageSize().height()) + 1;
}

// Chapters and sections in document order, with the page each starts on (1 = the title page).
QList<Heading> Headings(const QTextDocument& document)
{
    QList<Heading> headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 1 || level == 2) {
            // Where its first line stands: a heading's top margin may end a page whose next one
            // takes its text.
            headings.append({level, block.text().trimmed(), PageOf(document, LinesExtent(document, block).first)});
        }
    }
    return headings;
}

// The tables in document order, nested ones included.
void Tables(QTextFrame* frame, QList<QTextTable*>& tables)
{
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            tables.append(table);
        }
        Tables(child, tables);
    }
}

// The first table with a row whose text runs over a page's end, or a short table that does, or null.
QTextTable* TableWithSplitRow(QTextDocument& document)
{
    const qreal pageHeight = document.pageSize().height();
    QList<QTextTable*> tables;
    Tables(document.rootFrame(), tables);
    for (QTextTable* table : tables) {
        for (int row = 0; row < table->rows(); ++row) {
            qreal top = 1e12;
            qreal bottom = -1e12;
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
                    const QTextBlock block = it.currentBlock();
                    if (!block.isValid()) {
                        continue;
                    }
                    const auto [first, last] = LinesExtent(document, block);
                    if (last >= first) {
                        top = std::min(top, first);
                        bottom = std::max(bottom, last);
                    }
                }
            }
            if (bottom > top && int(top / pageHeight) != int((bottom - 1.0) / pageHeight)) {
                return table;
            }
        }
        // A short table is read as one: split between its rows, it would leave a row or two under
        // its repeated header.
        if (table->rows() <= kShortTableRows) {
            const qreal top = LinesExtent(document, table->cellAt(0, 0).firstCursorPosition().block()).first;
            const qreal bottom =
                LinesExtent(document, table->cellAt(table->rows() - 1, 0).lastCursorPosition().block()).second;
            if (bottom > top && int(top / pageHeight) != int((bottom - 1.0) / pageHeight)) {
                return table;
            }
        }
    }
    return nullptr;
}

// The block a table's page break goes before: the table's own first cell, or the heading and the
// line that introduce it (one ending in ":"), which would stand alone at the foot of a page.
QTextBlock LeadOf(const QTextDocument& document, QTextTable* table)
{
    QTextBlock lead = table->cellAt(0, 0).firstCursorPosition().block();
    QTextBlock before = document.findBlock(table->firstPosition() - 2);
    if (before.isValid() && before.text().trimmed().endsWith(QLatin1Char(':'))) {
        lead = before;
        before = before.previous();
    }
    if (before.isValid() && before.blockFormat().headingLevel() > 0) {
        lead = before;
    }
    return lead;
}

// A table with a row split over two pages starts on a new page with what introduces it; one taller
// than a page cannot be kept whole and fails the print.
bool BreakBefore(QTextDocument& document, QTextTable* table)
{
    const QTextBlock lead = LeadOf(document, table);
    QTextBlockFormat format = lead.blockFormat();
    QTextTableFormat tableFormat = table->format();
    if ((format.pageBreakPolicy() | tableFormat.pageBreakPolicy()) & QTextFormat::PageBreak_AlwaysBefore) {
        std::fprintf(stderr, "reference_pdf: a table is taller than a page: split it (its first cell: %s)\n",
                     qPrintable(table->cellAt(0, 0).firstCursorPosition().block().text()));
        return false;
    }
    if (lead.position() >= table->firstPosition()) {
        tableFormat.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        table->setFormat(tableFormat);
    } else {
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(lead).setBlockFormat(format);
    }
    // A new format relays its own part alone; the pages after it must follow.
    document.markContentsDirty(0, document.characterCount());
    return true;
}

// The first paragraph of the text that runs over a page's end, and the position of its first line on
// the later page; -1 when none does.
int ParagraphSplitAtPage(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const qreal origin = BlockOrigin(document, block);
        const QTextLayout* layout = block.layout();
        if (!layout || layout->lineCount() < 2 || QTextCursor(block).currentFrame() != document.rootFrame()) {
            continue;
        }
        for (int i = 1; i < layout->lineCount(); ++i) {
            const qreal before = origin + layout->lineAt(i - 1).y();
            const qreal here = origin + layout->lineAt(i).y();
            if (PageOf(document, here) != PageOf(document, before)) {
                return block.position() + layout->lineAt(i).textStart();
            }
        }
    }
    return -1;
}

// A paragraph that runs over a page's end becomes two, split at `at` where the page ends, each drawn
// on its own page alone: the layout draws a paragraph from the line before the first one it shows,
// and would put the last line of the page before again into the text layer of the next.
void SplitParagraph(QTextDocument& document, int at)
{
    QTextCursor cursor(&document);
    cursor.setPosition(at);
    // A line that a break (<br/>) starts: the break goes, or it would leave an empty line at the end
    // of the first half, on the later page, to be split off again and again.
    if (at > cursor.block().position() && document.characterAt(at - 1) == QChar::LineSeparator) {
        cursor.deletePreviousChar();
    }
    QTextBlockFormat first = cursor.blockFormat();
    QTextBlockFormat second = first;
    first.setBottomMargin(0);
    second.setTopMargin(0);
    cursor.setBlockFormat(first);
    cursor.insertBlock(second);
}

// The first heading left alone at a page's foot: the text it heads starts on a later page.
QTextBlock LonelyHeading(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        if (block.blockFormat().headingLevel() == 0 || !next.isValid()
            || (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)) {
            continue;
        }
        if (PageOf(document, LinesExtent(document, next).first)
            != PageOf(document, LinesExtent(document, block).first)) {
            return block;
        }
    }
    return {};
}

// Pages end between the rows of a table (read as the lines of a ledger), after the text a heading
// heads has begun, and between paragraphs.
// Each change moves the text after it, so both are looked for again until none is left.
bool EndPagesCleanly(QTextDocument& document)
{
    for (;;) {
        if (QTextTable* table = TableWithSplitRow(document)) {
            if (!BreakBefore(document, table)) {
                return false;
            }
            continue;
        }
        if (const QTextBlock heading = LonelyHeading(document); heading.isValid()) {
            QTextBlockFormat format = heading.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(heading).setBlockFormat(format);
            continue;
        }
        const int at = ParagraphSplitAtPage(document);
        if (at < 0) {
            return true;
        }
        SplitParagraph(document, at);
    }
}

bool Lay(QTextDocument& document, const QString& html, QPdfWriter& writer, qreal footer)
{
    document.setHtml(html);
    AddFigures(document, kDotsPerInch);
    document.documentLayout()->setPaintDevice(&writer);
    document.setPageSize(QSizeF(writer.width(), writer.height() - footer));
    return EndPagesCleanly(document);
}

// Lays the document out with its contents. The first layout, without them, shows where the
// headings fall once the contents take their rows; the second, with every row, finds each
// heading's page; the third prints those pages, whose digits change no line of the layout.
bool LayWithContents(QTextDocument& document, const QString& body, QPdfWriter& writer, qreal footer)
{
    QList<Heading> headings;
    for (int pass = 0; pass < 3; ++pass) {
        if (!Lay(document, QString(body).replace(kContentsMark, ContentsTable(headings)), writer, footer)) {
            return false;
        }
        headings = Headings(document);
    }
    return true;
}

// Paints every page with its footer line (title and page number; none on the title page).
bool Print(const QTextDocument& document, QPdfWriter& writer)
{
    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    const QSizeF page = document.pageSize();
    const int pages = document.pageCount();
    const qreal footerLine = kFooterLinePoints / kPointsPerInch * writer.resolution();
    const QFont small(QStringLiteral("DejaVu Sans"), 8);
    for (int i = 0; i < pages; ++i) {
        if (i > 0) {
            writer.newPage();
        }
        painter.save();
        painter.translate(0, -i * page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, i * page.height(), page.width(), page.height());
        painter.setClipRect(context.clip);
        // The layout draws every line that touches its clip, also one that only ends or starts on
        // the clip's edge: hidden by the painter's clip, it would still stand in the text layer.
        context.clip.adjust(0, 1, 0, -1);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        if (i > 0) {
            painter.setFont(small);
            const QRectF line(0, writer.height() - footerLine, page.width(), footerLine);
            painter.drawText(line, Qt::AlignLeft | Qt::AlignBottom, kTitle);
            painter.drawText(line, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("%1 / %2").arg(i + 1).arg(pages));
        }
    }
    return painter.end();
}

// The marks of measured numbers replaced by the runs' texts; false when a mark names none.
bool FillMeasuredNumbers(QString& body, const ReferenceFolders& folders)
{
    QMap<QString, QString> marks;
    QString problem;
    if (!MeasureReference(folders, marks, problem)) {
        std::fprintf(stderr, "reference_pdf: %s\n", qPrintable(problem));
        return false;
    }
    static const QRegularExpression kMark(QStringLiteral("<!-- ((?:n|rows):[a-z0-9.]+) -->"));
    for (QRegularExpressionMatch m = kMark.match(body); m.hasMatch(); m = kMark.match(body, m.capturedStart())) {
        if (!marks.contains(m.captured(1))) {
            std::fprintf(stderr, "reference_pdf: no measured number \"%s\"\n", qPrintable(m.captured(1)));
            return false;
        }
        body.replace(m.capturedStart(), m.capturedLength(), marks.value(m.captured(1)));
    }
    return true;
}

} // namespace
} // namespace fyrel::doc

int main(int argc, char** argv)
{
    using namespace fyrel::doc;
    QGuiApplication application(argc, argv);
    // The application takes the user's locale; the engine reads and writes its files with "."
    // decimals, as its host process does, whatever the locale the build runs under.
    std::setlocale(LC_NUMERIC, "C");
    if (argc < 6) {
        std::fprintf(
            stderr, "usage: reference_pdf <output.pdf> <fixtures folder> <Fyrel.sys> <title.html> <chapter.html>...\n");
        return 2;
    }
    QString body;
    for (int i = 4; i < argc; ++i) {
        QString text;
        if (!ReadText(QString::fromLocal8Bit(argv[i]), text)) {
            return 1;
        }
        body += text;
    }
    body.replace(kTitleMark, fyrel::document::kApplicationTitle.toHtmlEscaped());
    body.replace(kVersionMark, fyrel::frame::VersionText().toHtmlEscaped());
    body.replace(kBuildMark, fyrel::frame::BuildText().toHtmlEscaped());
    body.replace(kDateMark, QDate::currentDate().toString(Qt::ISODate));
    const QTemporaryDir scratch;
    if (!scratch.isValid() || !FillMeasuredNumbers(body, {argv[2], argv[3], scratch.path().toStdString()})) {
        return 1;
    }

    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.setTitle(kTitle);
    writer.setCreator(QStringLiteral("Fyrel"));
    writer.setResolution(kDotsPerInch);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(22, 18, 22, 14),
                                     QPageLayout::Millimeter));
    const qreal footer = kFooterPoints / kPointsPerInch * writer.resolution();

    QTextDocument document;
    document.setDefaultStyleSheet(kStyle);
    QFont font(QStringLiteral("DejaVu Serif"), 10);
    // Latin text needs no shaping; without it no ligature hides "fi" from a reader's search.
    font.setStyleStrategy(QFont::PreferNoShaping);
    document.setDefaultFont(font);
    if (!LayWithContents(document, body, writer, footer)) {
        return 1;
    }
    if (!Print(document, writer)) {
        std::fprintf(stderr, "reference_pdf: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
