// The report laid out for the width of the text: a table keeps its columns at any width the page
// setup leaves (its heads over its values, every piece of a cell within its column and the text),
// a cell longer than its column continues below itself in it, and a table that fits stays as it is.

#include "report_support.h"

#include "../document/project_examples.h"

#include "app/report/calc/column_text.h"
#include "app/report/calc/fitted_columns.h"
#include "app/report/calc/report_builder.h"
#include "app/report/calc/report_text.h"
#include "app/report/calc/tab_sets.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

namespace fyrel::report::test {
namespace {

constexpr double kCentimetre = kTwipsPerCentimetre;

// The text of a paragraph, a line break as "\n".
QString Text(const Paragraph& paragraph)
{
    QString text;
    for (const Inline& item : paragraph.items) {
        if (const auto* run = std::get_if<TextRun>(&item)) {
            text += run->text;
        }
    }
    return text.replace(QChar(kLineBreak), QLatin1Char('\n'));
}

std::vector<Paragraph> Rows(const ReportDocument& document)
{
    std::vector<Paragraph> rows;
    for (const Paragraph& paragraph : document.Paragraphs()) {
        if (Text(paragraph).contains(QLatin1Char('\t'))) {
            rows.push_back(paragraph);
        }
    }
    return rows;
}

// The stops of the design fire's table: 0.75, 6, 8.5, 11 and 13.5 cm.
TEST(FittedColumns, ACellLongerThanItsColumnContinuesBelowItselfInIt)
{
    const QString longOccupancy = QStringLiteral("Storage of flammable liquids in closed metal drums, high racks");
    const QString longDescription = QStringLiteral("Sprinklered, but the last inspection is overdue");
    const struct {
        const char* name;
        QStringList cells;
        std::vector<double> starts;
        QString fitted;
    } rows[] = {
        {"cells that fit: the row as written",
         {QString(), QStringLiteral("Office"), QStringLiteral("Medium"), QStringLiteral("250"), QStringLiteral("511"),
          QStringLiteral("1")},
         ColumnStarts(TabsDesignFire),
         QStringLiteral("\tOffice\tMedium\t250\t511\t1")},
        {"a long first cell: the rest below it, in its column",
         {QString(), longOccupancy, QStringLiteral("Fast"), QStringLiteral("500"), QStringLiteral("1200"),
          QStringLiteral("2")},
         ColumnStarts(TabsDesignFire),
         QStringLiteral("\tStorage of flammable liquids in\tFast\t500\t1200\t2\n\tclosed metal drums, high racks")},
        {"a label at the margin and a long cell in the middle",
         {QStringLiteral("Description"), QStringLiteral("Medium"), longDescription, QString(), QStringLiteral("x")},
         {0.0, TabsDesignFire[1], TabsDesignFire[2], TabsDesignFire[3], TabsDesignFire[4]},
         QStringLiteral("Description\tMedium\tSprinklered, but\t\tx\n\t\tthe last\n\t\tinspection is\n\t\toverdue")},
    };
    for (const auto& row : rows) {
        ReportDocument document;
        ReportText out(document);
        out.Tabs(TabsDesignFire);
        out.Row(row.cells, row.starts);
        const ReportDocument fitted = FitToTextWidth(document, 17 * kCentimetre);
        ASSERT_EQ(fitted.Paragraphs().size(), 2U) << row.name;
        const Paragraph& paragraph = fitted.Paragraphs().front();
        EXPECT_EQ(Text(paragraph), row.fitted) << row.name;
        // A row that was changed carries the starts of its cells as its stops.
        const bool changed = row.fitted.contains(QLatin1Char('\n'));
        const TabStops cellStarts(row.starts.begin() + 1, row.starts.end());
        EXPECT_EQ(paragraph.tabs, changed ? cellStarts : TabsDesignFire) << row.name;
    }
}

// A table that fits the text keeps its stops and its text; one that does not has its stops scaled
// alike in every row, so that each head stands over its values, and its cells wrap within their
// columns. The rows of the layer table and a label reaching over a stop.
TEST(FittedColumns, ATableTooWideForTheTextIsScaledAlikeInEveryRow)
{
    ReportDocument document;
    ReportText out(document);
    out.Tabs(TabsGeneral);
    out.TableHead(TAB + "Material (from inside to outside)" + TAB + "Thickness" + TAB + "Unit Mass" + TAB
                  + "Conductivity" + TAB + "Specific Heat" + CRLF);
    out.TableHead(TAB + TAB + "[cm]" + TAB + "[kg/m³]" + TAB + "[W/mK]" + TAB + "[J/kgK]" + CRLF);
    out.Row({QString(), QStringLiteral("Normal weight concrete"), QStringLiteral("20"), QStringLiteral("2300"),
             QStringLiteral("1.6"), QStringLiteral("1000")},
            ColumnStarts(TabsGeneral));
    out.Text(CRLF);
    out.Text(TAB + "Combustion Efficiency Factor:" + TAB + "0.8" + CRLF);

    const ReportDocument natural = FitToTextWidth(document, 17 * kCentimetre);
    ASSERT_EQ(natural.Paragraphs().size(), document.Paragraphs().size());
    for (std::size_t p = 0; p < natural.Paragraphs().size(); ++p) {
        EXPECT_EQ(Text(natural.Paragraphs()[p]), Text(document.Paragraphs()[p]));
        EXPECT_EQ(natural.Paragraphs()[p].tabs, document.Paragraphs()[p].tabs);
    }

    for (const double width : {12.0 * kCentimetre, 11.0 * kCentimetre, 5.0 * kCentimetre}) {
        const std::vector<Paragraph> rows = Rows(FitToTextWidth(document, width));
        ASSERT_EQ(rows.size(), 4U);
        // The three rows of the table share their stops, the last of them within the text.
        EXPECT_EQ(rows[0].tabs, rows[1].tabs) << width;
        EXPECT_EQ(rows[0].tabs, rows[2].tabs) << width;
        ASSERT_EQ(rows[0].tabs.size(), 5U) << width;
        EXPECT_LT(rows[0].tabs.back(), width);
        // In their order, each column narrower than written.
        for (std::size_t i = 0; i < rows[0].tabs.size(); ++i) {
            EXPECT_LT(rows[0].tabs[i], TabsGeneral[i]) << width;
            EXPECT_TRUE(i == 0 || rows[0].tabs[i] - rows[0].tabs[i - 1] <= TabsGeneral[i] - TabsGeneral[i - 1] + 1e-9);
        }
        // Down to 11 cm no word of the table is cut: each head and value stays whole on its line.
        if (width >= 11 * kCentimetre) {
            for (const Paragraph& row : rows) {
                for (const char* word : {"Thickness", "Conductivity", "2300", "[J/kgK]", "[W/mK]"}) {
                    EXPECT_FALSE(Text(row).contains(QString::fromUtf8(word).left(4))
                                 && !Text(row).contains(QString::fromUtf8(word)))
                        << width << ": " << word;
                }
            }
        }
        // The label line is a table of its own, which narrows its label's column down to the label.
        EXPECT_FALSE(Text(rows[3]).contains(QLatin1Char('\n'))) << width;
        EXPECT_TRUE(Text(rows[3]).contains(QStringLiteral("\t0.8"))) << width;
    }
}

// Where each piece of a line of a laid-out row stands, by the reader's rule: a tab goes to the first
// stop beyond the text before it. A fault names the piece: one that reaches its next cell or the
// text's end, or a tab that finds no stop.
QString LineFault(const QString& line, const TabStops& stops, double width)
{
    const double blank = TextWidthTwips(QStringLiteral(" "), kBaseFontSize);
    const QStringList pieces = line.split(QLatin1Char('\t'));
    double x = 0.0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            const auto stop = std::upper_bound(stops.begin(), stops.end(), x);
            if (stop == stops.end()) {
                return QStringLiteral("no stop for \"%1\"").arg(pieces[i]);
            }
            x = *stop;
        }
        x += TextWidthTwips(pieces[i], kBaseFontSize);
        const bool last = i + 1 == pieces.size();
        if (!last && !pieces[i].isEmpty()) {
            const auto next = std::upper_bound(stops.begin(), stops.end(), x - 1e-6);
            if (next == stops.end() || x + blank > *next + 1e-6) {
                return QStringLiteral("\"%1\" reaches its next column").arg(pieces[i]);
            }
        }
        if (x > width + 1e-6) {
            return QStringLiteral("\"%1\" reaches beyond the text").arg(pieces[i]);
        }
    }
    return {};
}

QStringList Words(const ReportDocument& document)
{
    QString text = document.PlainText();
    text.replace(QChar(kLineBreak), QLatin1Char(' '));
    QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    words.sort();
    return words;
}

// The whole report of either kind of fire, with the widest values its fields take, at the text
// widths of the page setup's margins: from 21 cm (no margins) down to 5 cm. Every line of every
// row keeps each piece within its column and the text, each tab reaches a stop, and the words are those of the report
// as written, each once (a word longer than a column may be cut, which joins again).
TEST(FittedColumns, EveryRowOfTheReportKeepsItsColumnsAtEveryWidth)
{
    for (const char* fixture : {"rect_design_fire.fyr", "any_user_fire.fyr"}) {
        ReportInput input = InputFor(ReadProjectFixture(QString::fromLatin1(fixture), QStringLiteral("/tmp/")));
        input.project.txtName = QStringLiteral("Warehouse with high-bay racking, north hall, second variant");
        input.project.compartment.txtAnyCompartment[0] = QStringLiteral("100000.00");
        input.project.fire.txtFireArea = QStringLiteral("100000.00");
        input.ResistanceDone = true;
        ReportDocument report;
        ASSERT_TRUE(CreateReport(report, input, {}).Succeeded()) << fixture;
        const QString letters = Words(report).join(QString());
        for (const double centimetres : {21.0, 17.0, 12.0, 11.0, 8.0, 5.0}) {
            const double width = centimetres * kCentimetre;
            const ReportDocument fitted = FitToTextWidth(report, width);
            const QString where = QStringLiteral("%1 at %2 cm").arg(QLatin1String(fixture)).arg(centimetres);
            for (const Paragraph& paragraph : fitted.Paragraphs()) {
                const QString text = Text(paragraph);
                if (!text.contains(QLatin1Char('\t'))) {
                    continue;
                }
                for (const QString& line : text.split(QLatin1Char('\n'))) {
                    const QString fault = LineFault(line, paragraph.tabs, width);
                    EXPECT_TRUE(fault.isEmpty())
                        << where.toStdString() << ": " << fault.toStdString() << " in " << text.toStdString();
                }
            }
            QString a = Words(fitted).join(QString());
            QString b = letters;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b) << where.toStdString();
        }
    }
}

// The words of a text, at blanks, tabs and line breaks.
QStringList WordsOf(const QString& text)
{
    return QString(text)
        .replace(QChar(kLineBreak), QLatin1Char(' '))
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The words of a paragraph's values: none of a heading (held with the next line); every cell of a
// table's row; the cells after the label of a line "label: value".
QStringList ValueWords(const Paragraph& paragraph)
{
    if (paragraph.keepWithNext) {
        return {};
    }
    QStringList cells = Text(paragraph).split(QLatin1Char('\t'));
    if (paragraph.cellStarts.empty()) {
        while (!cells.isEmpty() && cells.front().trimmed().isEmpty()) {
            cells.removeFirst();
        }
        if (!cells.isEmpty()) {
            cells.removeFirst();
        }
    }
    return WordsOf(cells.join(QLatin1Char(' ')));
}

// The words of each paragraph of `written` that its paragraph in `fitted` no longer holds whole;
// of the values alone when `values`.
QStringList CutWords(const ReportDocument& written, const ReportDocument& fitted, bool values)
{
    QStringList cut;
    for (std::size_t p = 0; p < written.Paragraphs().size(); ++p) {
        const Paragraph& paragraph = written.Paragraphs()[p];
        QStringList left = WordsOf(Text(fitted.Paragraphs()[p]));
        const QStringList words = WordsOf(Text(paragraph));
        const QStringList valueWords = ValueWords(paragraph);
        for (const QString& word : words) {
            if (!left.removeOne(word) && (!values || valueWords.contains(word))) {
                cut << word + QStringLiteral(" in \"") + Text(paragraph).simplified() + QLatin1Char('"');
            }
        }
    }
    return cut;
}

// The report of each kind of analysis a checker prints (a design fire; a user fire in a compartment
// of any shape; the vented hall whose run ended early), its steel heated by the maximum of the hot
// zone and the localised fire (the longest value), with a long analysis name. Where the text is
// 9 cm wide or more, every word stays whole. Narrower, the columns share the room so that the values
// keep their words whole before a label's word is cut (a heading's first): no value word of these
// reports is wider than the room it can have, down to 5 cm, the narrowest text the page setup leaves.
TEST(FittedColumns, AWordIsCutOnlyWhereItsWholeColumnCannotHoldIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString base = folder.filePath(QStringLiteral("hall"));
    ASSERT_TRUE(document::test::WriteBytes(base + QStringLiteral(".out"),
                                           " Problem 2ZM: UPPER LAYER THICKNESS Lower then 2 cm\r\n"));
    ASSERT_TRUE(document::test::WriteBytes(base + QStringLiteral(".pri"),
                                           "    Time    Zone\r\n     [s]     [C]\r\n    0.00   20.00\r\n"
                                           "  300.00  310.00\r\n"));
    for (const char* fixture : {"rect_design_fire.fyr", "any_user_fire.fyr", "../../frame/vented_hall.fyr"}) {
        ReportInput input = InputFor(ReadProjectFixture(QString::fromLatin1(fixture), folder.path()));
        input.project.txtName = QStringLiteral("Warehouse with high-bay racking, north hall, second variant");
        input.project.heating.optHeating = document::HeatingPage::kMaximumOfBoth;
        input.ResistanceDone = true;
        ReportDocument report;
        ASSERT_TRUE(CreateReport(report, input, {}).Succeeded()) << fixture;
        ASSERT_TRUE(report.PlainText().contains(QStringLiteral("Maximum Between Hot Zone and Localised Fire")));
        for (const double centimetres : {17.0, 12.0, 11.0, 9.0, 7.0, 5.0}) {
            const ReportDocument fitted = FitToTextWidth(report, centimetres * kCentimetre);
            const QStringList cut = CutWords(report, fitted, centimetres < 9.0);
            EXPECT_TRUE(cut.isEmpty()) << fixture << " at " << centimetres
                                       << " cm: " << cut.join(QStringLiteral("; ")).toStdString();
        }
    }
}

// The columns' room goes to the values before the labels: a value word of the last column that the
// text can hold whole beside the other columns' values stays whole, the label giving way; one wider
// than that is cut, and the label keeps its words.
TEST(FittedColumns, AValueWordTakesTheRoomOfALabelButNoWordTooWideForIt)
{
    const QString longWord = QStringLiteral("Brandschutzplattenverkleidungssystemvariante");
    const struct {
        const char* name;
        QString value;
        bool labelWhole;
        bool valueWhole;
    } rows[] = {
        {"a value word the text holds: whole, the label cut", QStringLiteral("≤ 0.2 Compartment Height"), false, true},
        {"a word wider than the text beside the label: cut, the label whole", longWord, true, false},
    };
    for (const auto& row : rows) {
        ReportDocument document;
        ReportText out(document);
        out.Tabs(TabsGeneral);
        out.Text(TAB + "Interface Height" + TAB + TAB + row.value + CRLF);
        out.Text(TAB + "Upper Layer Temperature" + TAB + TAB + "500" + CRLF);
        const ReportDocument fitted = FitToTextWidth(document, 2.6 * kCentimetre);
        const QString text = Text(fitted.Paragraphs().front());
        EXPECT_EQ(WordsOf(text).contains(QStringLiteral("Interface")), row.labelWhole)
            << row.name << ": " << text.toStdString();
        EXPECT_EQ(WordsOf(text).contains(WordsOf(row.value).back()), row.valueWhole)
            << row.name << ": " << text.toStdString();
    }
}

} // namespace
} // namespace fyrel::report::test
