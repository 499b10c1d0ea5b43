// The rich-text form of the report: a small document with every attribute, tab stops and a
// picture, byte for byte against a golden file, and the escapes of the text one by one.

#include "report_support.h"

#include "app/report/calc/fitted_columns.h"
#include "app/report/calc/print_margins.h"
#include "app/report/calc/report_text.h"
#include "app/report/calc/rtf_writer.h"
#include "app/report/calc/tab_sets.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace fyrel::report::test {
namespace {

// To regenerate after a deliberate change of the writer, run the test with
// FYREL_REGENERATE_GOLDEN=1 in the environment, then read the new file by eye before committing:
//   FYREL_REGENERATE_GOLDEN=1 build/test/tests/bin/report_tests --gtest_filter='RtfWriter.*'
const QString kGolden = QStringLiteral(FYREL_FIXTURES "/report/small.rtf");

ReportDocument SmallDocument()
{
    ReportDocument document;
    ReportText out(document);
    out.Tabs(TabsGeneral);
    out.Title(QStringLiteral("Fyrel V 2.2.6 Report\r\n"));
    out.Text(TAB + "Analysis Name:" + TAB);
    out.Bold(QStringLiteral("Bureau d'étude – étage 1") + CRLF);
    out.SectionHeading(QStringLiteral("ANALYSIS STRATEGY"));
    out.Text(TAB + "Upper Layer Temperature" + TAB + TAB);
    out.Symbol(kSymbolGreaterEqual);
    out.Text(" 500°C {in braces} a\\b 12 m² Ω" + CRLF);
    out.Tabs(TabsProfile);
    out.Italic(CRLF + TAB + "Openings" + CRLF);
    out.Text(TAB + TAB + "N");
    out.Sub(QStringLiteral("fi, d"));
    out.Text(" = 150 kN" + CRLF);
    QByteArray emf("\x01\0\0\0l\0\0\0", 8);
    for (int i = 0; i < 70; ++i) {
        emf += static_cast<char>(i * 7);
    }
    document.AppendPicture(Picture{emf, {}, 9072, 5670});
    out.Text(CRLF + TAB + "Peak: 812 °C" + CRLF);
    out.Text(TAB + "κ");
    return document;
}

QByteArray Joined(const std::vector<std::string>& lines)
{
    QByteArray bytes;
    for (const std::string& line : lines) {
        bytes += QByteArray::fromStdString(line) + "\r\n";
    }
    return bytes;
}

TEST(RtfWriter, SmallDocumentMatchesTheGoldenFileByteForByte)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString saved = folder.filePath(QStringLiteral("small.rtf"));
    ASSERT_EQ(SaveRtf(saved.toStdString(), SmallDocument()), 0);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes, Joined(RtfLines(SmallDocument())));

    if (qEnvironmentVariableIsSet("FYREL_REGENERATE_GOLDEN")) {
        QFile golden(kGolden);
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly));
        golden.write(bytes);
    }
    QFile golden(kGolden);
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << kGolden.toStdString();
    EXPECT_EQ(bytes.toStdString(), golden.readAll().toStdString());
}

TEST(RtfWriter, TextIsEscapedForCodePage1252)
{
    const struct {
        const char* name;
        QString text;
        bool symbol;
        const char* written;
    } rows[] = {
        {"plain ASCII as it is", QStringLiteral("Height: 3.2 m"), false, "Height: 3.2 m"},
        {"the three RTF specials", QStringLiteral("a\\b{c}"), false, "a\\\\b\\{c\\}"},
        {"tab as a control word", QStringLiteral("a\tb"), false, "a\\tab b"},
        {"code-page letters as hex", QStringLiteral("°²³é–€"), false, "\\'b0\\'b2\\'b3\\'e9\\'96\\'80"},
        {"outside the code page as Unicode", QStringLiteral("Ωκ"), false, "\\u937?\\u954?"},
        // A Symbol-font code is written as the character the font shows, in Arial: a reader
        // without the Symbol font (or one that maps its codes elsewhere) would lose it.
        {"Symbol greater-or-equal as Unicode", QString(QChar(kSymbolGreaterEqual)), true, "\\u8805?"},
        {"Symbol less-or-equal as Unicode", QString(QChar(kSymbolLessEqual)), true, "\\u8804?"},
        {"Symbol delta as Unicode", QString(QChar(kSymbolDelta)), true, "\\u948?"},
        {"Symbol kappa as Unicode", QString(QChar(kSymbolKappa)), true, "\\u954?"},
    };
    for (const auto& row : rows) {
        ReportDocument document;
        ReportText out(document);
        if (row.symbol) {
            out.Symbol(row.text.at(0).unicode());
        } else {
            out.Text(row.text);
        }
        const std::vector<std::string> lines = RtfLines(document);
        ASSERT_EQ(lines.size(), 4U) << row.name;
        // The paragraph line: kept whole on its page, its (empty) tab set, then the text in the one font.
        const std::string& line = lines[2];
        const std::string expected = std::string("\\pard\\keep ") + row.written;
        EXPECT_EQ(line, expected) << row.name;
    }
}

// The document as LibreOffice reads it (scripts/deps installs it): every character the report marks as
// a Symbol-font code comes through as the character that font shows, with its subscript.
TEST(RtfWriter, LibreOfficeShowsEverySymbol)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    ASSERT_FALSE(office.isEmpty())
        << "LibreOffice is not installed (libreoffice-writer-nogui, installed by scripts/deps)";
    ReportDocument document;
    ReportText out(document);
    out.Tabs(TabsGeneral);
    out.Text(TAB + "Fire Area" + TAB);
    out.Symbol(kSymbolGreaterEqual);
    out.Text(" 0.25 Floor Area" + CRLF + TAB + "Temperature" + TAB);
    out.Symbol(kSymbolLessEqual);
    out.Text(" 500 °C" + CRLF + TAB);
    out.Symbol(kSymbolDelta);
    out.Sub(QStringLiteral("n,1"));
    out.Text(" = 0.61" + CRLF + TAB);
    out.Symbol(kSymbolKappa);
    out.Sub(QStringLiteral("1"));
    out.Text(" = 0.7" + CRLF);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(SaveRtf(folder.filePath(QStringLiteral("symbols.rtf")).toStdString(), document), 0);
    QProcess convert;
    // A profile of its own, so that a LibreOffice the user has open does not take the job.
    const QString profile = QUrl::fromLocalFile(folder.filePath(QStringLiteral("profile"))).toString();
    convert.start(office, {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                           QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
                           QStringLiteral("--outdir"), folder.path(), folder.filePath(QStringLiteral("symbols.rtf"))});
    ASSERT_TRUE(convert.waitForFinished(120000));
    QFile text(folder.filePath(QStringLiteral("symbols.txt")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << convert.readAllStandardError().toStdString();
    const QString read = QString::fromUtf8(text.readAll());
    for (const char* expected : {"Fire Area\t≥ 0.25 Floor Area", "Temperature\t≤ 500 °C", "δn,1 = 0.61", "κ1 = 0.7"}) {
        EXPECT_TRUE(read.contains(QString::fromUtf8(expected))) << expected << " in:\n" << read.toStdString();
    }
}

TEST(RtfWriter, TabStopsInWholeTwipsWithHalvesToEven)
{
    ReportDocument document;
    document.ApplyTabs({425.25, 850.5, 851.5, 2835, 7371});
    document.Append(QStringLiteral("x"));
    EXPECT_EQ(RtfLines(document)[2], "\\pard\\keep\\tx425\\tx850\\tx852\\tx2835\\tx7371 x");
}

// The document's text as one string of its lines, without the picture's bytes.
std::string Body(const std::vector<std::string>& lines)
{
    std::string body;
    for (const std::string& line : lines) {
        body += line + "\n";
    }
    return body;
}

// The empty lines at the end of the report are not written: a word processor would put the last
// one on a page of its own when the text before fills its page. Lines of text keep their ends.
TEST(RtfWriter, TheDocumentEndsWithItsLastLineOfText)
{
    const struct {
        const char* name;
        QString text;
        const char* end;
    } rows[] = {
        {"two empty lines at the end", TAB + "Last line" + CRLF + CRLF, "\\tab Last line\n}\n"},
        {"no line end at the end", TAB + "One" + CRLF + TAB + "Last line", "\\tab One\\par\n\\tab Last line\n}\n"},
        {"an empty line between lines of text stays", TAB + "One" + CRLF + CRLF + TAB + "Last line" + CRLF,
         "\\tab One\\par\n\\par\n\\tab Last line\n}\n"},
    };
    for (const auto& row : rows) {
        ReportDocument document;
        ReportText out(document);
        out.Tabs(TabsGeneral);
        out.Text(row.text);
        const std::string body = Body(RtfLines(document));
        EXPECT_TRUE(body.ends_with(row.end)) << row.name << ":\n" << body;
    }
}

// A word wider than its whole column is written whole, not cut by a line break inside it, which a
// word processor would show at any page width (a search for the word would fail); the print cuts
// it where the column ends.
TEST(RtfWriter, AWordTooWideForItsColumnIsWrittenWhole)
{
    const QString name = QStringLiteral("Polyisocyanuratehartschaumverbundplatte");
    ReportDocument document;
    ReportText out(document);
    out.Tabs(TabsGeneral);
    out.Row(
        {QString(), name, QStringLiteral("20"), QStringLiteral("2300"), QStringLiteral("1.6"), QStringLiteral("1000")},
        ColumnStarts(TabsGeneral));
    const PrintMargins narrow{8.0F, 8.0F, 1.25F, 1.25F};
    const std::string body = Body(RtfLines(document, narrow));
    EXPECT_NE(body.find(name.toStdString()), std::string::npos) << body;
    EXPECT_NE(body.find("\\tab 1000"), std::string::npos) << body;
    QString printed;
    const ReportDocument fitted = FitToTextWidth(document, A4TextWidth(narrow));
    for (const Inline& item : fitted.Paragraphs().front().items) {
        printed += std::get<TextRun>(item).text;
    }
    EXPECT_FALSE(printed.contains(name)) << printed.toStdString();
}

// A figure is shown small enough to leave its page room for its value line and caption, which
// stay with it: where top and bottom margins of 10 cm leave 9.7 cm of A4, the picture stands lower
// than that by the height of their lines and its own.
TEST(RtfWriter, AFigureLeavesItsPageRoomForItsValueLineAndCaption)
{
    ReportDocument document;
    ReportText out(document);
    out.Tabs(TabsGeneral);
    document.KeepWithNext();
    document.AppendPicture(Picture{QByteArray("\x01\0\0\0", 4), {}, 9072, 5670});
    out.Text(CRLF);
    document.KeepWithNext();
    out.Text(TAB + "Peak: 812 °C" + TAB + TAB + "At: 23 min" + CRLF);
    document.KeepWithNext();
    out.Bold(CRLF + TAB + "Figure 1. Hot and Cold Zone Temperature" + CRLF);
    for (const float margin : {10.0F, 12.0F}) {
        const PrintMargins margins{2.0F, 2.0F, margin, margin};
        const std::string body = Body(RtfLines(document, margins));
        const std::size_t at = body.find("\\pichgoal");
        ASSERT_NE(at, std::string::npos);
        const long high = std::stol(body.substr(at + 9));
        // The text's height, less four lines of Arial 9 (its own, the value line, the empty line and
        // the caption) at the 1.15 of a word processor's line.
        const double room = kA4HeightTwips - 2 * margin * kTwipsPerCentimetre;
        const double lines = 4 * 1.15 * 9 * 20;
        EXPECT_LE(high, room - lines) << margin;
        EXPECT_GT(high, room - lines - 20) << margin;
    }
}

} // namespace
} // namespace fyrel::report::test
