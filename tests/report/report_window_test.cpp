// The report window as the user meets it: the report command that builds into it and shows it,
// its layout, Save As, printing to a PDF file within the margins, and the margins dialog.

#include "report_support.h"
#include "tests/zone_rows.h"

#include "../document/project_examples.h"
#include "tests/platform/test_locales.h"
#include "app/document/value_bounds.h"
#include "app/report/calc/print_margins.h"
#include "app/report/calc/report_builder.h"
#include "app/report/calc/column_text.h"
#include "app/report/calc/fitted_columns.h"
#include "app/report/calc/report_text.h"
#include "app/report/calc/rtf_writer.h"
#include "app/report/calc/tab_sets.h"
#include "app/report/page_setup_dialog.h"
#include "app/report/report_command.h"
#include "app/report/report_view.h"
#include "app/report/report_window.h"
#include "platform/services/message_box.h"

#include <QApplication>
#include <QAbstractTextDocumentLayout>
#include <QTextLayout>
#include <QTextBlock>
#include <QFontMetricsF>
#include <QFontInfo>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QHash>
#include <QSet>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <algorithm>

using namespace fyrel;
using namespace fyrel::report;
using fyrel::platform::ScopedLocale;
using fyrel::platform::ScopedMessageBox;
using fyrel::platform::ScriptedMessageBox;

namespace {

// The chart layer as the report sees it: a drawing of a diagonal with a peak per chart, and with
// a text of its own when `label` is given, so that a printout's text shows where each figure stands.
ChartPictureSource DrawnCharts(const QString& label = QString())
{
    return [label](const FigureRequest&) {
        ChartPicture picture;
        picture.draw = [label](QPainter& painter, const QRectF& target) {
            painter.fillRect(target, Qt::white);
            painter.drawLine(target.bottomLeft(), target.topRight());
            if (!label.isEmpty()) {
                painter.drawText(target, Qt::AlignCenter, label);
            }
        };
        picture.peak = QStringLiteral("812");
        picture.at = QStringLiteral("23");
        return picture;
    };
}

// The text of every page of a PDF file, as a reader's text search and copy find it.
QStringList PdfPageTexts(const QString& path)
{
    QProcess extract;
    extract.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {path, QStringLiteral("-")});
    if (!extract.waitForFinished() || extract.exitCode() != 0) {
        return {};
    }
    QStringList pages = QString::fromUtf8(extract.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) {
        pages.removeLast();
    }
    return pages;
}

// The last line of a page that holds text.
QString LastLine(const QString& page)
{
    const QStringList lines = page.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (!line->trimmed().isEmpty()) {
            return line->trimmed();
        }
    }
    return {};
}

// The pages of a PDF file that Qt wrote: one page object each.
int PdfPages(const QString& path)
{
    return static_cast<int>(document::test::ReadBytes(path).count("/Type /Page\n")
                            + document::test::ReadBytes(path).count("/Type /Page\r"));
}

// Seams that answer without a dialog: the save name and the PDF file are set by the test.
struct TestSeams {
    QString saveAnswer;
    QString pdfFile;
    QStringList proposed;

    ReportSeams Seams()
    {
        ReportSeams seams;
        seams.saveFileName = [this](QWidget*, const QString& name) {
            proposed << name;
            return saveAnswer;
        };
        seams.printer = [this](QWidget*, const QString& name) -> std::unique_ptr<QPrinter> {
            proposed << name;
            if (pdfFile.isEmpty()) {
                return nullptr;
            }
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setPageSize(QPageSize(QPageSize::A4));
            printer->setOutputFileName(pdfFile);
            return printer;
        };
        seams.printerName = [] { return QStringLiteral("Test printer"); };
        return seams;
    }
};

// The rows of an image that carry ink, as bands of consecutive rows: [first, last].
QList<QPair<int, int>> InkBands(const QImage& image)
{
    QList<QPair<int, int>> bands;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x) {
            ink = qGray(image.pixel(x, y)) < 160;
        }
        if (!ink) {
            continue;
        }
        if (!bands.isEmpty() && bands.back().second == y - 1) {
            bands.back().second = y;
        } else {
            bands.append({y, y});
        }
    }
    return bands;
}

// The first tab of a laid-out report that does not reach its column: one that lands beyond the
// last stop, right after the text before it, or a stop further on than the next (except after
// the line's label, which may reach over stops). Empty when every tab reaches its column;
// `tabs` counts the tabs looked at.
QString ColumnFault(QTextDocument& view, int& tabs)
{
    const double blank = QFontMetricsF(QFont(QStringLiteral("Arial"), 9)).horizontalAdvance(QLatin1Char(' '));
    for (QTextBlock block = view.begin(); block.isValid(); block = block.next()) {
        view.documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        const QString text = block.text();
        QList<double> stops;
        for (const QTextOption::Tab& tab : block.blockFormat().tabPositions()) {
            stops << tab.position;
        }
        int stop = -1;     // the stop the last tab reached
        int cellStart = 0; // where the text before the next tab starts
        bool label = true; // no text before the cell yet: it is the line's label
        for (int i = static_cast<int>(text.indexOf(QLatin1Char('\t'))); i >= 0;
             i = static_cast<int>(text.indexOf(QLatin1Char('\t'), i + 1))) {
            const QTextLine line = layout->lineForTextPosition(i);
            const QString cell = text.mid(cellStart, i - cellStart).trimmed();
            const QString where = text.simplified() + QStringLiteral(" | after \"") + cell + QStringLiteral("\": ");
            cellStart = i + 1;
            if (line.lineNumber() != layout->lineForTextPosition(i + 1).lineNumber()) {
                continue; // a tab at a line's end
            }
            const double before = line.cursorToX(i);
            const double after = line.cursorToX(i + 1);
            int reached = -1;
            for (int s = 0; s < stops.size(); ++s) {
                reached = std::abs(stops[s] - after) < 0.5 ? s : reached;
            }
            if (reached < 0) {
                return where + QStringLiteral("beyond the last stop");
            }
            if (!cell.isEmpty() && after - before < blank) {
                return where + QStringLiteral("runs into the next column");
            }
            if (reached != stop + 1 && !(label && !cell.isEmpty())) {
                return where + QStringLiteral("reaches over a column");
            }
            label = label && cell.isEmpty();
            stop = reached;
            ++tabs;
        }
    }
    return {};
}

} // namespace

class ReportWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void layoutFollowsTheWindowSize_data();
    void layoutFollowsTheWindowSize();
    void reportIsBuiltShownAndSavedBesideTheProject();
    void failedBuildIsReportedAndTheWindowStillOpens();
    void secondReportFollowsUntilTheWindowIsClosed();
    void saveAsWritesTheChosenFileAndReportsAFailure();
    void anUntitledAnalysisProposesItsFolderAndNoName();
    void printingMakesPagesWithinTheMargins();
    void marginsDialogShowsAndTakesTheMargins();
    void theWindowShowsTheReportForTheMarginsItTakes();
    void loweredRunsKeepClearOfTheNextLine();
    void printedPagesHoldTheirOwnLinesAndKeepGroupsTogether();
    void columnsHoldTheirLongestHeadingAndValue();
    void everyWordIsPrintedOnceWithinTheMarginsAtAnyMargins();
    void aValueLongerThanItsColumnKeepsTheColumnsAfterIt();
    void aLongAnalysisNameContinuesInItsColumn();
    void wordProcessorShowsTheSavedReportOnTheProgramsPages();

private:
    QTemporaryDir* folder_ = nullptr;
    QWidget* owner_ = nullptr;
    ScriptedMessageBox* box_ = nullptr;
    ScopedMessageBox* installed_ = nullptr;
    ScopedLocale* locale_ = nullptr;

    ReportInput Input() const
    {
        return report::test::InputFor(
            report::test::ReadProjectFixture(QStringLiteral("rect_design_fire.fyr"), folder_->path()));
    }
};

void ReportWindowTest::init()
{
    locale_ = new ScopedLocale(platform::test::kPoint);
    folder_ = new QTemporaryDir;
    QVERIFY(folder_->isValid());
    owner_ = new QWidget;
    owner_->resize(800, 600);
    box_ = new ScriptedMessageBox;
    installed_ = new ScopedMessageBox(*box_);
}

void ReportWindowTest::cleanup()
{
    delete owner_;
    delete installed_;
    delete box_;
    delete folder_;
    delete locale_;
}

void ReportWindowTest::layoutFollowsTheWindowSize_data()
{
    QTest::addColumn<QSize>("inner");
    QTest::addColumn<QRect>("text");
    QTest::addColumn<int>("buttonsTop");
    QTest::addColumn<int>("okLeft");
    QTest::addColumn<int>("closeLeft");
    QTest::newRow("10000 x 7000 twips") << QSize(10000, 7000) << QRect(0, 0, 10000, 6300) << 6535 << 7090 << 8530;
    QTest::newRow("lower than the button band") << QSize(5000, 600) << QRect(0, 0, 5000, 0) << 135 << 2090 << 3530;
}

void ReportWindowTest::layoutFollowsTheWindowSize()
{
    QFETCH(QSize, inner);
    QFETCH(QRect, text);
    QFETCH(int, buttonsTop);
    QFETCH(int, okLeft);
    QFETCH(int, closeLeft);
    const ReportWindowLayout layout = LayOutReportWindow(inner.width(), inner.height());
    QCOMPARE(layout.rtbReport, text);
    QCOMPARE(layout.cmdPrint, QRect(120, buttonsTop, 1335, 345));
    QCOMPARE(layout.cmdReport, QRect(okLeft, buttonsTop, 1335, 345));
    QCOMPARE(layout.cmdEscReport, QRect(closeLeft, buttonsTop, 1335, 345));
}

void ReportWindowTest::reportIsBuiltShownAndSavedBesideTheProject()
{
    TestSeams seams;
    ReportCommand command(owner_, seams.Seams());
    ReportInput input = Input();
    input.figures = {true, true, true, true, true, true};
    const ReportOutcome outcome = command.ShowReport(input, DrawnCharts());

    QVERIFY2(outcome.Succeeded(), qPrintable(outcome.message));
    QVERIFY(box_->ShownBoxes().isEmpty());
    ReportWindow* window = command.Window();
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Report"));
    QCOMPARE(window->parentWidget(), owner_);
    QVERIFY(window->View()->isReadOnly());
    const QString shown = window->View()->toPlainText();
    QVERIFY(shown.startsWith(QStringLiteral("Fyrel V 2.2.6 Report\n")));
    QVERIFY(shown.contains(QStringLiteral("Upper Layer Temperature\t\t\u2265 500\u00b0C")));
    QVERIFY(shown.contains(QStringLiteral("Peak: 812 \u00b0C\t\tAt: 23 min")));
    // The figures are pictures in the view as in the document.
    QCOMPARE(shown.count(QChar::ObjectReplacementCharacter), 4);

    const QByteArray saved = document::test::ReadBytes(folder_->filePath(QStringLiteral("hall.rtf")));
    QCOMPARE(saved.count("{\\pict\\emfblip"), 4);
    QCOMPARE(outcome.gPeak, QStringLiteral("812"));
}

void ReportWindowTest::failedBuildIsReportedAndTheWindowStillOpens()
{
    TestSeams seams;
    ReportCommand command(owner_, seams.Seams());
    ReportInput input = Input();
    input.figures.mnuViewHotHeight = true;
    const ChartPictureSource nothingDrawn = [](const FigureRequest&) { return ChartPicture{}; };
    command.ShowReport(input, nothingDrawn);

    QCOMPARE(box_->ShownBoxes().size(), 1);
    QCOMPARE(box_->ShownBoxes()[0].prompt, QStringLiteral("Error Create Report 481: Invalid picture"));
    QCOMPARE(box_->ShownBoxes()[0].style, 16);
    QCOMPARE(box_->ShownBoxes()[0].title, QStringLiteral("Fyrel V2.2"));
    QVERIFY(command.Window() != nullptr && command.Window()->isVisible());
    QVERIFY(command.Window()->View()->toPlainText().contains(QStringLiteral("Combustion Model:")));
    QVERIFY(!QFile::exists(folder_->filePath(QStringLiteral("hall.rtf"))));
}

void ReportWindowTest::secondReportFollowsUntilTheWindowIsClosed()
{
    TestSeams seams;
    ReportCommand command(owner_, seams.Seams());
    command.ShowReport(Input(), DrawnCharts());
    QPointer<ReportWindow> first = command.Window();
    command.ShowReport(Input(), DrawnCharts());
    QCOMPARE(command.Window(), first.data());
    QCOMPARE(first->View()->toPlainText().count(QStringLiteral("Fyrel V 2.2.6 Report")), 2);

    // OK closes and unloads the window with its text.
    QTest::mouseClick(first->findChild<QPushButton*>(QStringLiteral("cmdReport")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QVERIFY(command.Window() == nullptr);
    command.ShowReport(Input(), DrawnCharts());
    QCOMPARE(command.Window()->View()->toPlainText().count(QStringLiteral("Fyrel V 2.2.6 Report")), 1);

    // Esc is the window's Close.
    QPointer<ReportWindow> second = command.Window();
    QTest::keyClick(second, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(second.isNull());
}

void ReportWindowTest::saveAsWritesTheChosenFileAndReportsAFailure()
{
    TestSeams seams;
    ReportCommand command(owner_, seams.Seams());
    command.ShowReport(Input(), DrawnCharts());
    ReportWindow* window = command.Window();
    const QString besideProject = folder_->filePath(QStringLiteral("hall.rtf"));

    seams.saveAnswer.clear();
    const QString other = folder_->filePath(QStringLiteral("copy.rtf"));
    window->SaveAs();
    QCOMPARE(seams.proposed.value(0), besideProject);
    QVERIFY(!QFile::exists(other));
    QVERIFY(box_->ShownBoxes().isEmpty());

    seams.saveAnswer = other;
    window->SaveAs();
    QCOMPARE(document::test::ReadBytes(other), document::test::ReadBytes(besideProject));

    seams.saveAnswer = folder_->filePath(QStringLiteral("missing/copy.rtf"));
    window->SaveAs();
    QCOMPARE(box_->ShownBoxes().size(), 1);
    QCOMPARE(box_->ShownBoxes()[0].prompt, QStringLiteral("There was an error writing the file."));
    QCOMPARE(box_->ShownBoxes()[0].style, 16);
    QCOMPARE(box_->ShownBoxes()[0].title, QStringLiteral("Fyrel v2.2"));
}

// After New the analysis keeps the folder of the project before but has no name: Save As and a
// printout to a PDF file open in that folder and propose no hidden ".rtf" or ".pdf" there.
void ReportWindowTest::anUntitledAnalysisProposesItsFolderAndNoName()
{
    TestSeams seams;
    ReportCommand command(owner_, seams.Seams());
    ReportInput input = Input();
    input.project.ProjectName.clear();
    command.ShowReport(input, DrawnCharts());
    command.Window()->SaveAs();
    command.Window()->Print();
    const QString folder = input.project.ProjectFolder;
    QCOMPARE(seams.proposed, QStringList({folder, folder}));
    QVERIFY(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void ReportWindowTest::printingMakesPagesWithinTheMargins()
{
    TestSeams seams;
    ReportCommand command(owner_, seams.Seams());
    ReportInput input = Input();
    input.ResistanceDone = true;
    command.ShowReport(input, DrawnCharts());
    ReportWindow* window = command.Window();

    seams.pdfFile = folder_->filePath(QStringLiteral("report.pdf"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
    QVERIFY(box_->ShownBoxes().isEmpty());
    QCOMPARE(seams.proposed.value(0), folder_->filePath(QStringLiteral("hall.pdf")));
    // The whole analysis with its boundaries and fire takes several A4 pages.
    const int wholeReport = PdfPages(seams.pdfFile);
    QVERIFY2(wholeReport >= 3, qPrintable(QString::number(wholeReport)));

    // Wider margins leave less room on each page, so the same report needs more pages.
    command.Margins().gTopMargin = 8.0F;
    command.Margins().gBottomMargin = 8.0F;
    seams.pdfFile = folder_->filePath(QStringLiteral("narrow.pdf"));
    window->Print();
    QVERIFY(PdfPages(seams.pdfFile) > wholeReport);

    // Margins wider than the paper print nothing and say so.
    command.Margins().gLeftMargin = 15.0F;
    command.Margins().gRightMargin = 15.0F;
    seams.pdfFile = folder_->filePath(QStringLiteral("none.pdf"));
    window->Print();
    QVERIFY(!QFile::exists(seams.pdfFile));
    QCOMPARE(box_->ShownBoxes().size(), 1);

    // No printer chosen: nothing happens.
    seams.pdfFile.clear();
    window->Print();
    QCOMPARE(box_->ShownBoxes().size(), 1);
}

void ReportWindowTest::marginsDialogShowsAndTakesTheMargins()
{
    const struct {
        const char* name;
        const platform::FixedLocale* locale;
        const char* left;
        bool ok;
        float expectedLeft;
        const char* shownTop;
    } rows[] = {
        {"start values, Cancel keeps them", &platform::test::kPoint, "5", false, 2.0F, "1.25"},
        {"Ok takes a new left margin", &platform::test::kPoint, "3", true, 3.0F, "1.25"},
        {"a comma locale shows and reads commas", &platform::test::kComma, "2,5", true, 2.5F, "1,25"},
    };
    for (const auto& row : rows) {
        ScopedLocale locale(*row.locale);
        PrintMargins margins;
        PageSetupDialog dialog(owner_, margins, QStringLiteral("Test printer"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Page Setup"));
        auto* left = dialog.findChild<QLineEdit*>(QStringLiteral("txtLeftMargin"));
        auto* top = dialog.findChild<QLineEdit*>(QStringLiteral("txtTopMargin"));
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        QVERIFY2(left != nullptr && top != nullptr && ok != nullptr, row.name);
        QCOMPARE(left->text(), QStringLiteral("2"));
        QCOMPARE(top->text(), QString::fromUtf8(row.shownTop));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblPrinterName"))->text(), QStringLiteral("Test printer"));

        // Letters, nothing, a negative margin, one wider than any sheet, the other separator and
        // pasted lines: Ok stays unavailable.
        const QString otherSeparator =
            row.locale == &platform::test::kComma ? QStringLiteral("2.5") : QStringLiteral("2,5");
        // The line above the buttons says why, in the words of the pages' checks.
        auto* reason = dialog.findChild<QLabel*>(QStringLiteral("lblRefusal"));
        QVERIFY2(reason != nullptr, row.name);
        for (const QString& bad : {QStringLiteral("two"), QString(), QStringLiteral("-5"), QStringLiteral("1000000000"),
                                   QStringLiteral("11"), otherSeparator, QStringLiteral("2\n3")}) {
            left->setText(bad);
            QVERIFY2(!ok->isEnabled(), qPrintable(QString::fromUtf8(row.name) + QStringLiteral(": ") + bad));
            QCOMPARE(reason->text(), QStringLiteral("Left: ") + document::TypedRefusal(bad, document::range::kMargin)
                                         + QLatin1Char('.'));
        }
        QCOMPARE(reason->text(), QStringLiteral("Left: \"2\n3\" is not a number."));
        // Side margins that together leave less than 5 cm of text on A4 paper.
        auto* right = dialog.findChild<QLineEdit*>(QStringLiteral("txtRightMargin"));
        left->setText(QStringLiteral("10"));
        right->setText(row.locale == &platform::test::kComma ? QStringLiteral("6,5") : QStringLiteral("6.5"));
        QVERIFY2(!ok->isEnabled(), row.name);
        QVERIFY2(reason->text().startsWith(QStringLiteral("Left and Right: together at most 16 cm")),
                 qPrintable(reason->text()));
        right->setText(QStringLiteral("6"));
        QVERIFY2(ok->isEnabled(), row.name);
        right->setText(QStringLiteral("2"));
        left->setText(QStringLiteral("0"));
        QVERIFY2(ok->isEnabled(), row.name);
        QCOMPARE(reason->text(), QString());
        left->setText(QString::fromUtf8(row.left));
        QVERIFY2(ok->isEnabled(), row.name);
        if (row.ok) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        }
        QCOMPARE(dialog.result(), row.ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(margins.gLeftMargin, row.expectedLeft);
        QCOMPARE(margins.gTopMargin, 1.25F);
    }
}

// The window shows the report as it prints on A4: its text as wide as the margins leave, and the
// tables laid out for it again when the page setup takes other margins; Cancel changes nothing.
void ReportWindowTest::theWindowShowsTheReportForTheMarginsItTakes()
{
    TestSeams seams;
    ReportCommand command(owner_, seams.Seams());
    QVERIFY(command.ShowReport(Input(), {}).Succeeded());
    ReportWindow* window = command.Window();
    QTextEdit* view = window->View();
    // The stop of the layer table's last column, as the window lays it out.
    const auto specificHeat = [view] {
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
            if (block.text().contains(QStringLiteral("Specific"))) {
                return block.blockFormat().tabPositions().last().position;
            }
        }
        return -1.0;
    };
    const auto wrap = [](double centimetres) {
        return static_cast<int>(std::ceil(centimetres * 567 * kPixelsPerTwip));
    };
    QCOMPARE(view->lineWrapMode(), QTextEdit::FixedPixelWidth);
    QCOMPARE(view->lineWrapColumnOrWidth(), wrap(17));
    QCOMPARE(specificHeat(), TabsGeneral.back() * kPixelsPerTwip);

    for (const bool ok : {false, true}) {
        QTimer::singleShot(0, window, [ok] {
            auto* dialog = qobject_cast<PageSetupDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            dialog->findChild<QLineEdit*>(QStringLiteral("txtLeftMargin"))->setText(QStringLiteral("5"));
            dialog->findChild<QLineEdit*>(QStringLiteral("txtRightMargin"))->setText(QStringLiteral("5"));
            QTest::mouseClick(
                dialog->findChild<QPushButton*>(ok ? QStringLiteral("cmdOK") : QStringLiteral("cmdCancel")),
                Qt::LeftButton);
        });
        window->ShowMargins();
        QCOMPARE(view->lineWrapColumnOrWidth(), wrap(ok ? 11 : 17));
        const double stop = specificHeat();
        QVERIFY(stop > 0);
        QVERIFY2(ok ? stop < 11 * 567 * kPixelsPerTwip - 10 : stop == TabsGeneral.back() * kPixelsPerTwip,
                 qPrintable(QString::number(stop)));
    }
}

// A subscript run stands lower than its line's own text: the line below must start under it, on
// screen and on paper, not run into it.
void ReportWindowTest::loweredRunsKeepClearOfTheNextLine()
{
    ReportDocument report;
    ReportText out(report);
    out.Text(TAB + "M");
    out.Sub(QStringLiteral("z, fi, d"));
    out.Text(" = 12.5 kNm" + CRLF + TAB + "Fire Design Buckling Length" + CRLF);
    QTextDocument view;
    FillTextDocument(view, report);
    view.setDocumentMargin(0);
    const QSizeF size = view.size();
    // At the printer's scale as well as the screen's.
    for (const double scale : {1.0, 600.0 / 96.0}) {
        QImage image((size * scale).toSize() + QSize(2, 2), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(scale, scale);
        view.drawContents(&painter);
        painter.end();
        QVERIFY2(InkBands(image).size() == 2, qPrintable(QStringLiteral("at scale %1").arg(scale)));
    }
}

// The lines of the report that must not end a page: every paragraph marked to stay with the next
// one (a heading, a table's heading lines, a figure's value line), as a reader's text search finds
// them: tabs as blanks, blanks run together.
QStringList HeldLines(const ReportDocument& report)
{
    QStringList held;
    for (const Paragraph& paragraph : report.Paragraphs()) {
        if (!paragraph.keepWithNext) {
            continue;
        }
        QString text;
        for (const Inline& item : paragraph.items) {
            if (const auto* run = std::get_if<TextRun>(&item)) {
                text += run->Shown();
            }
        }
        text = text.simplified();
        if (!text.isEmpty()) {
            held << text;
        }
    }
    return held;
}

// A word of a PDF file as a reader's text search finds it, with its box in points from the
// paper's top left corner, and the page it stands on.
struct PdfWord {
    QString text;
    QRectF box;
    int page = 0;
};

QList<PdfWord> PdfWords(const QString& path, int* pageCount)
{
    QProcess extract;
    extract.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                  {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!extract.waitForFinished() || extract.exitCode() != 0) {
        return {};
    }
    QList<PdfWord> words;
    int page = 0;
    const QString html = QString::fromUtf8(extract.readAllStandardOutput());
    static const QRegularExpression tag(QStringLiteral("<page |<word xMin=\"(-?[0-9.]+)\" yMin=\"(-?[0-9.]+)\" "
                                                       "xMax=\"(-?[0-9.]+)\" yMax=\"(-?[0-9.]+)\">([^<]*)</word>"));
    for (auto match = tag.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (m.captured(0) == QStringLiteral("<page ")) {
            ++page;
            continue;
        }
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.append({m.captured(5), QRectF(from, to), page});
    }
    *pageCount = page;
    return words;
}

// The lowest and highest edge, in points from the paper's top, of the words of each page of a PDF file.
QList<QPair<double, double>> PdfWordExtents(const QString& path)
{
    int count = 0;
    const QList<PdfWord> words = PdfWords(path, &count);
    QList<QPair<double, double>> pages(count, {1e9, 0.0});
    for (const PdfWord& word : words) {
        QPair<double, double>& page = pages[word.page - 1];
        page.first = std::min(page.first, word.box.top());
        page.second = std::max(page.second, word.box.bottom());
    }
    return pages;
}

// Each printed page draws only its own lines (no clipped copy of the next page's first lines below
// its margin, which a text search or copy would find) and keeps them within its margins; a heading,
// a run of headings or a table's heading lines never end a page, and a figure stands on the page of
// its value line and caption. The top margin moves the page ends through the whole report, in
// steps finer than a line, so that whatever the fonts set the lines, every place is tried.
void ReportWindowTest::printedPagesHoldTheirOwnLinesAndKeepGroupsTogether()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext (poppler-utils, installed by scripts/deps) reads the printout's text");
    const QStringList once = {QStringLiteral("Form of Compartment:"),
                              QStringLiteral("ANALYSIS STRATEGY"),
                              QStringLiteral("DEFINITION OF ENCLOSURE BOUNDARIES"),
                              QStringLiteral("Figure 1."),
                              QStringLiteral("Figure 4."),
                              QStringLiteral("STEEL PROFILE"),
                              QStringLiteral("Analysis Name:")};
    TestSeams seams;
    ReportCommand command(owner_, seams.Seams());
    ReportInput input = Input();
    input.ResistanceDone = true;
    input.figures = {true, true, true, true, true, true};
    command.ShowReport(input, DrawnCharts(QStringLiteral("CHART")));
    const qsizetype pictures = command.Window()->Document().PlainText().count(QStringLiteral("\tFigure "));
    QCOMPARE(pictures, 4);
    // The headings and table heads are all held with what follows them.
    const QStringList held = HeldLines(command.Window()->Document());
    for (const char* line : {"ANALYSIS STRATEGY",
                             "PARAMETERS",
                             "COMPARTMENT",
                             "DEFINITION OF ENCLOSURE BOUNDARIES",
                             "FIRE",
                             "STEEL PROFILE",
                             "HEATING",
                             "FIRE RESISTANCE",
                             "Openings",
                             "Calculation Parameters",
                             "Floor",
                             "Ceiling",
                             "Smoke Extractors",
                             "Stepwise Variation",
                             "Temperature % of Total Openings",
                             "Material (from inside to outside) Thickness Unit Mass Conductivity Specific Heat",
                             "[cm] [kg/m³] [W/mK] [J/kgK]",
                             "Occupancy Fire Growth RHRf Fire Load qf,k Danger of Fire",
                             "Rate [kw/m²] [MJ/m²] Activation",
                             "Active Measures",
                             "Description Active Value",
                             "Height Diameter Volume In/Out",
                             "[m] [m] [m³/sec]",
                             "Peak: 812 °C At: 23 min"}) {
        QVERIFY2(held.contains(QString::fromUtf8(line)), line);
    }
    const MarginTwips margins = ToTwips(command.Margins());
    const double bottomEdge = (QPageSize(QPageSize::A4).size(QPageSize::Point).height() - margins.bottom / 20.0);

    for (int millimetres = 10; millimetres <= 80; ++millimetres) {
        const float top = static_cast<float>(millimetres) / 10.0F;
        const QString row = QStringLiteral("top margin %1 cm").arg(top);
        command.Margins().gTopMargin = top;
        seams.pdfFile = folder_->filePath(QStringLiteral("report %1.pdf").arg(millimetres));
        command.Window()->Print();
        const QStringList pages = PdfPageTexts(seams.pdfFile);
        QVERIFY2(pages.size() >= 3, qPrintable(row));
        const QString whole = pages.join(QString());
        for (const QString& phrase : once) {
            QVERIFY2(whole.count(phrase) == 1, qPrintable(row + QStringLiteral(": ") + phrase));
        }
        for (int p = 0; p < pages.size(); ++p) {
            const QString where = row + QStringLiteral(", page %1").arg(p + 1);
            const QString last = LastLine(pages[p]).simplified();
            QVERIFY2(!held.contains(last), qPrintable(where + QStringLiteral(" ends with ") + last));
            const QString& page = pages[p];
            QVERIFY2(page.count(QStringLiteral("CHART")) == page.count(QStringLiteral("Figure ")),
                     qPrintable(where + QStringLiteral(":\n") + page));
            QVERIFY2(page.count(QStringLiteral("Peak: 812")) + page.count(QStringLiteral("h = 812"))
                         == page.count(QStringLiteral("Figure ")),
                     qPrintable(where));
        }
        // No part of a word, a lowered subscript included, reaches into the margins. A reader's word
        // box stands a little off the line the layout gives the word (the font's own ascent and
        // descent), by less than this.
        constexpr double kWordBoxSlack = 0.5; // pt
        const double topEdge = top * 72.0 / 2.54;
        const QList<QPair<double, double>> extents = PdfWordExtents(seams.pdfFile);
        QCOMPARE(extents.size(), pages.size());
        for (int p = 0; p < extents.size(); ++p) {
            const QString where = row + QStringLiteral(", page %1").arg(p + 1);
            QVERIFY2(extents[p].first >= topEdge - kWordBoxSlack,
                     qPrintable(where + QStringLiteral(" starts at %1 pt").arg(extents[p].first)));
            QVERIFY2(extents[p].second <= bottomEdge + kWordBoxSlack,
                     qPrintable(
                         where + QStringLiteral(" ends at %1 pt, below %2 pt").arg(extents[p].second).arg(bottomEdge)));
        }
    }
}

// Every column of the report holds its longest heading and value, set in the report's Arial (or
// Liberation Sans, which has its metrics): a tab reaches the stop after the text before it with at
// least a blank between them, and the next stop in turn, unless the text before it is the line's
// label, which may reach over stops. The analysis carries the widest values its fields take:
// areas of six digits, "Temp Dependent" openings in the ceiling and the walls.
void ReportWindowTest::columnsHoldTheirLongestHeadingAndValue()
{
    const QString family = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    QVERIFY2(
        family == QStringLiteral("Arial") || family == QStringLiteral("Liberation Sans"),
        qPrintable(QStringLiteral("Arial is set in %1 (fonts-liberation2, installed by scripts/deps)").arg(family)));
    // Both kinds of fire, both forms of compartment.
    for (const char* fixture : {"rect_design_fire.fyr", "any_user_fire.fyr"}) {
        ReportInput input =
            report::test::InputFor(report::test::ReadProjectFixture(QString::fromLatin1(fixture), folder_->path()));
        document::ProjectData& project = input.project;
        project.compartment.txtAnyCompartment[0] = QStringLiteral("100000.00");
        project.fire.txtFireArea = QStringLiteral("100000.00");
        project.fire.txtFRArea = QStringLiteral("100000.00");
        constexpr std::int16_t kTempDependent = 1;
        project.stores.HorzGroupCount = document::kHorzGroups;
        for (document::HorzCells& group : project.stores.HorzOpenings) {
            group = {document::StoreCell::Double(12.5), document::StoreCell::Integer(100),
                     document::StoreCell::Integer(kTempDependent)};
        }
        document::OpeningCells& opening = project.stores.WallOpenings[0][0];
        opening = {document::StoreCell::Double(10.25), document::StoreCell::Double(12.75),
                   document::StoreCell::Double(100.5), document::StoreCell::Integer(kTempDependent),
                   document::StoreCell::Integer(0)};
        input.ResistanceDone = true;
        ReportDocument report;
        CreateReport(report, input, {});
        QTextDocument view;
        FillTextDocument(view, report);
        view.setDocumentMargin(0);
        view.setTextWidth(17 * 567 * kPixelsPerTwip); // A4 within the margins of 2 cm
        int tabs = 0;
        const QString fault = ColumnFault(view, tabs);
        QVERIFY2(fault.isEmpty(), qPrintable(QLatin1String(fixture) + QStringLiteral(": ") + fault));
        QVERIFY(tabs > 100);
        QVERIFY(report.PlainText().contains(QStringLiteral("Temp Dependent\tTemp Dependent\tTemp Dependent")));
    }
}

QStringList SortedTexts(const QList<PdfWord>& words)
{
    QStringList texts;
    for (const PdfWord& word : words) {
        texts << word.text;
    }
    texts.sort();
    return texts;
}

// The pages of a PDF file drawn at `dpi`, by poppler's pdftoppm.
QList<QImage> PdfPageImages(const QString& path, int dpi)
{
    QTemporaryDir folder;
    QProcess draw;
    draw.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
               {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), path,
                folder.filePath(QStringLiteral("page"))});
    if (!draw.waitForFinished() || draw.exitCode() != 0) {
        return {};
    }
    QList<QImage> images;
    const QStringList files = QDir(folder.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        images << QImage(folder.filePath(file));
    }
    return images;
}

// The first pixel with ink outside `body` (points), with a pixel to spare; none: (-1, -1).
QPoint InkOutside(const QImage& page, const QRectF& body, double pixelsPerPoint)
{
    const QRectF inner(body.left() * pixelsPerPoint - 1, body.top() * pixelsPerPoint - 1,
                       body.width() * pixelsPerPoint + 2, body.height() * pixelsPerPoint + 2);
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (!inner.contains(QPointF(x + 0.5, y + 0.5)) && qGray(page.pixel(x, y)) < 128) {
                return {x, y};
            }
        }
    }
    return {-1, -1};
}

QString SortedLetters(const QStringList& words)
{
    QString letters = words.join(QString());
    std::sort(letters.begin(), letters.end());
    return letters;
}

// The first word of a PDF file, other than the figures' own, whose box leaves `allowed` (points),
// with where it stands; empty when there is none.
QString WordOutside(const QList<PdfWord>& words, const QRectF& allowed)
{
    for (const PdfWord& word : words) {
        if (word.text != QStringLiteral("CHART") && !allowed.contains(word.box)) {
            return QStringLiteral("page %1: \"%2\" at %3, %4 - %5, %6 pt")
                .arg(word.page)
                .arg(word.text)
                .arg(word.box.left())
                .arg(word.box.top())
                .arg(word.box.right())
                .arg(word.box.bottom());
        }
    }
    return {};
}

// The first page of a PDF file with ink outside `body` (points), drawn at 30 dots to the inch, with
// where the ink stands; empty when there is none.
QString InkOutsideOfPages(const QString& pdf, const QRectF& body, int pages)
{
    constexpr int kDotsPerInch = 30;
    const QList<QImage> images = PdfPageImages(pdf, kDotsPerInch);
    if (images.size() != pages) {
        return QStringLiteral("%1 pages drawn of %2").arg(images.size()).arg(pages);
    }
    for (int p = 0; p < images.size(); ++p) {
        const QPoint ink = InkOutside(images[p], body, kDotsPerInch / 72.0);
        if (ink.x() >= 0) {
            return QStringLiteral("page %1: ink at %2, %3 pt")
                .arg(p + 1)
                .arg(ink.x() * 72.0 / kDotsPerInch)
                .arg(ink.y() * 72.0 / kDotsPerInch);
        }
    }
    return {};
}

// The lines of a laid-out report that stand one below the other within one paragraph, as a
// reader's text search finds them (tabs as blanks, blanks run together): no page may end between two
// of them.
QList<QPair<QString, QString>> LinesOfOneParagraph(const ReportDocument& report)
{
    QList<QPair<QString, QString>> pairs;
    for (const Paragraph& paragraph : report.Paragraphs()) {
        QString text;
        for (const Inline& item : paragraph.items) {
            if (const auto* run = std::get_if<TextRun>(&item)) {
                text += run->Shown();
            }
        }
        const QStringList lines = text.split(QChar(kLineBreak));
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            pairs.append({lines[i].simplified(), lines[i + 1].simplified()});
        }
    }
    return pairs;
}

// The lines of a laid-out report, as a reader's text search finds them, that may end a page: the
// last line of each paragraph not held with the next.
QStringList LinesThatMayEndAPage(const ReportDocument& report)
{
    QStringList lines;
    for (std::size_t p = 0; p < report.Paragraphs().size(); ++p) {
        if (report.HeldWithNext(p)) {
            continue;
        }
        QString text;
        for (const Inline& item : report.Paragraphs()[p].items) {
            if (const auto* run = std::get_if<TextRun>(&item)) {
                text += run->Shown();
            }
        }
        lines << text.split(QChar(kLineBreak)).back().simplified();
    }
    return lines;
}

// The first line of a page that holds text.
QString FirstLine(const QString& page)
{
    for (const QString& line : page.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.trimmed().isEmpty()) {
            return line.trimmed();
        }
    }
    return {};
}

// Where the pieces of each line of a laid-out report start (twips from the margin), by the line's
// text as a reader's text search finds it: a tab goes to the first stop beyond the text before it.
// A text that stands on lines with different starts is left out.
QHash<QString, QList<double>> PieceStarts(const ReportDocument& report)
{
    QHash<QString, QList<double>> starts;
    QSet<QString> twice;
    for (const Paragraph& paragraph : report.Paragraphs()) {
        QString text;
        for (const Inline& item : paragraph.items) {
            if (const auto* run = std::get_if<TextRun>(&item)) {
                text += run->Shown();
            }
        }
        for (const QString& line : text.split(QChar(kLineBreak))) {
            QList<double> xs;
            double x = 0.0;
            const QStringList pieces = line.split(QLatin1Char('\t'));
            for (qsizetype i = 0; i < pieces.size(); ++i) {
                if (i > 0) {
                    const auto stop = std::upper_bound(paragraph.tabs.begin(), paragraph.tabs.end(), x);
                    x = stop == paragraph.tabs.end() ? -1e9 : *stop;
                }
                if (!pieces[i].trimmed().isEmpty()) {
                    xs << x;
                }
                x += TextWidthTwips(pieces[i], kBaseFontSize);
            }
            const QString key = line.simplified();
            // A tab beyond the last stop (after a word too wide for its column, in the saved
            // document) goes where the reader's own default stops take it.
            const bool beyond = std::any_of(xs.begin(), xs.end(), [](double start) { return start < 0.0; });
            if (xs.size() < 2 || twice.contains(key) || beyond) {
                continue;
            }
            if (starts.contains(key) && starts.value(key) != xs) {
                starts.remove(key);
                twice.insert(key);
                continue;
            }
            starts.insert(key, xs);
        }
    }
    return starts;
}

// The pieces of the printed lines that stand away from their columns: each line of the PDF whose
// text is a line of the laid-out report must have the first word of each piece at its start,
// measured from the text's left edge `left` (points). `matched` counts the lines looked at.
QString PdfColumnFault(const QList<PdfWord>& words, const QHash<QString, QList<double>>& starts, double left,
                       int& matched)
{
    constexpr double kTolerance = 1.5; // pt: the reader's word box against the layout's place
    QList<PdfWord> sorted = words;
    std::sort(sorted.begin(), sorted.end(), [](const PdfWord& a, const PdfWord& b) {
        return a.page != b.page ? a.page < b.page : a.box.bottom() < b.box.bottom();
    });
    for (qsizetype i = 0; i < sorted.size();) {
        qsizetype end = i + 1;
        while (end < sorted.size() && sorted[end].page == sorted[i].page
               && sorted[end].box.bottom() - sorted[i].box.bottom() < 2.0) {
            ++end;
        }
        QList<PdfWord> line = sorted.mid(i, end - i);
        i = end;
        std::sort(line.begin(), line.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
        QStringList texts;
        for (const PdfWord& word : line) {
            texts << word.text;
        }
        const auto expected = starts.constFind(texts.join(QLatin1Char(' ')));
        if (expected == starts.constEnd()) {
            continue;
        }
        ++matched;
        // Every piece begins with a word whose left edge stands at the piece's start.
        for (const double x : *expected) {
            const double at = left + x / 20.0;
            const bool found = std::any_of(line.begin(), line.end(), [&](const PdfWord& word) {
                return std::abs(word.box.left() - at) < kTolerance;
            });
            if (!found) {
                return QStringLiteral("page %1, \"%2\": no word at %3 pt")
                    .arg(line.front().page)
                    .arg(texts.join(' '))
                    .arg(at);
            }
        }
    }
    return {};
}

// The report of each kind of analysis (a design fire and a user fire, both forms of compartment, a
// run that ended early, a hall of 100 m x 100 m) printed at margins that move the page ends through
// the whole text and narrow the text down to 5 cm, the narrowest the page setup leaves: every print
// holds exactly the words of the print at the start margins (nothing twice, nothing lost), every
// word within the margins and at its column's start, no page without a word, and no page ends
// within a paragraph or after a line held with the next. A run log with the engine's long lines
// ends in a summary that wraps. The saved document at the margins that narrow its text, as
// LibreOffice lays it out (all converted at once), holds the same.
void ReportWindowTest::everyWordIsPrintedOnceWithinTheMarginsAtAnyMargins()
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QVERIFY2(!office.isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "LibreOffice or pdftotext is not installed (libreoffice-writer-nogui and poppler-utils, installed by "
             "scripts/deps)");
    const QByteArray runLog =
        "The maximum fire area (  20.00m\xb2) is greater than 25% of the floor area (  30.00m\xb2). The fire load is "
        "uniformly distributed.\r\n"
        " All fire load is burning (Afi = Afi,max): Temperature of zone >300.0\xb0"
        "C at time [s]     95.42\r\n"
        " Switch to one zone + Fully engulfed fire: Temperature of zone >500.0\xb0"
        "C at time [s]    245.77\r\n";
    QVERIFY(document::test::WriteBytes(folder_->filePath(QStringLiteral("hall.out")), runLog));
    // A run that ended early: its rows stop well before the end of calculation, and its run log
    // says why.
    const QByteArray earlyRows =
        QByteArray::fromStdString("    Time    Zone\r\n     [s]     [C]\r\n" + ::fyrel::test::ZoneRow(0) + "\r\n"
                                  + ::fyrel::test::ZoneRow(360, 310) + "\r\n");
    const QByteArray earlyLog = runLog + " Problem 2ZM: UPPER LAYER THICKNESS Lower then 2 cm\r\n";
    struct Kind {
        const char* fixture;
        bool largeHall;
        bool early;
    };
    const Kind kinds[] = {{"rect_design_fire.fyr", false, false},
                          {"any_user_fire.fyr", false, false},
                          {"../../frame/vented_hall.fyr", false, true},
                          {"rect_design_fire.fyr", true, false}};
    // Top margins by 0.1 cm and 0.3 cm steps, so that every kind of line meets a page end; side
    // margins that narrow the text to 12, 11, 9 and 5 cm; no margins, and the widest the page setup
    // takes; a page whose height a figure would fill alone.
    const struct {
        float top;
        float bottom;
        float sides;
        bool saved; // also saved and laid out by LibreOffice
    } settings[] = {{1.0F, 1.0F, 0.0F, false},   {2.3F, 1.5F, 2.0F, false},   {3.0F, 1.25F, 2.0F, false},
                    {3.4F, 1.25F, 2.0F, false},  {4.1F, 3.0F, 5.0F, false},   {5.0F, 1.25F, 2.0F, false},
                    {5.1F, 1.25F, 2.0F, false},  {5.2F, 1.25F, 2.0F, false},  {6.3F, 1.25F, 2.0F, false},
                    {7.1F, 1.25F, 2.0F, false},  {7.2F, 1.25F, 2.0F, false},  {7.3F, 8.0F, 8.0F, false},
                    {8.0F, 8.0F, 6.5F, false},   {1.0F, 8.0F, 8.0F, false},   {2.7F, 5.5F, 3.5F, false},
                    {1.25F, 4.95F, 2.0F, false}, {3.4F, 1.25F, 4.5F, true},   {5.0F, 1.25F, 5.0F, true},
                    {1.25F, 1.25F, 8.0F, true},  {10.0F, 10.0F, 8.0F, false}, {0.0F, 0.0F, 0.0F, true},
                    {1.0F, 1.25F, 2.0F, false},  {10.0F, 10.0F, 0.0F, true},  {8.0F, 8.0F, 8.0F, false},
                    {2.0F, 2.0F, 6.0F, true},    {1.25F, 1.25F, 6.0F, false}, {1.25F, 1.25F, 5.0F, false}};
    // Down to 9 cm of text (side margins of 6 cm) no word is cut: the words printed are those at the
    // start margins.
    constexpr float kSidesKeepingWords = 6.0F;
    const QSizeF paper = QPageSize(QPageSize::A4).size(QPageSize::Point);
    constexpr double kPointsPerCentimetre = 72.0 / 2.54;
    // A reader's word box stands a little off the line the layout gives the word (the font's own
    // ascent and descent), by less than this.
    constexpr double kWordBoxSlack = 0.5; // pt
    // What LibreOffice is to lay out: the saved document's name, what it must show, where.
    struct Saved {
        QString name;
        QString file;
        QRectF body;
        QStringList held;
        QList<QPair<QString, QString>> together;
        QHash<QString, QList<double>> starts;
        QStringList letters; // the words printed, the figures' own left out
        bool wholeWords = false;
    };
    QList<Saved> saved;
    int matchedLines = 0;
    for (const Kind& kind : kinds) {
        TestSeams seams;
        ReportCommand command(owner_, seams.Seams());
        ReportInput input = report::test::InputFor(
            report::test::ReadProjectFixture(QString::fromLatin1(kind.fixture), folder_->path()));
        using Page = document::CompartmentPage;
        if (kind.early) {
            // The heating whose name is the report's longest value.
            input.project.heating.optHeating = document::HeatingPage::kMaximumOfBoth;
        }
        if (kind.largeHall) {
            input.project.compartment.txtRectCompartment[Page::kRectDepth] = QStringLiteral("100");
            input.project.compartment.txtRectCompartment[Page::kRectLength] = QStringLiteral("100");
        }
        QVERIFY(
            document::test::WriteBytes(folder_->filePath(QStringLiteral("hall.out")), kind.early ? earlyLog : runLog));
        QFile::remove(folder_->filePath(QStringLiteral("hall.pri")));
        if (kind.early) {
            QVERIFY(document::test::WriteBytes(folder_->filePath(QStringLiteral("hall.pri")), earlyRows));
        }
        QVERIFY(report::test::WriteWholeSteelRows(input.project));
        input.ResistanceDone = true;
        input.figures = {true, true, true, true, true, true};
        QVERIFY(command.ShowReport(input, DrawnCharts(QStringLiteral("CHART"))).Succeeded());
        const ReportDocument& report = command.Window()->Document();
        const QStringList held = HeldLines(report);
        QVERIFY(held.contains(QStringLiteral("Fire Area: The maximum fire area ( 20.00m²) is greater than 25% of the "
                                             "floor area ( 30.00m²). The fire load is uniformly distributed.")));
        QCOMPARE(report.PlainText().contains(QStringLiteral("Run ended early")), kind.early);
        // A wall's length stays with its heading and table, the end of calculation with the note
        // that the run did not reach it.
        const QRegularExpression heldWithWhatFollows(QStringLiteral("^(Wall length: .*|End of Calculation: .*)$"));
        const qsizetype labels = report.PlainText().count(QRegularExpression(
            QStringLiteral("Wall length: |End of Calculation:\\t[^\\r]*\\r\\n\\t\\tRun ended early")));
        QCOMPARE(held.filter(heldWithWhatFollows).size(), labels);
        QVERIFY(labels > 0 || QString::fromLatin1(kind.fixture).startsWith(QStringLiteral("rect")));
        const QString name = QString::fromLatin1(kind.fixture).section(QLatin1Char('/'), -1)
                             + (kind.largeHall ? QStringLiteral(" (100 m hall)") : QString());
        seams.pdfFile = folder_->filePath(QStringLiteral("start.pdf"));
        command.Window()->Print();
        int pages = 0;
        const QStringList expected = SortedTexts(PdfWords(seams.pdfFile, &pages));
        QVERIFY2(expected.contains(QStringLiteral("Fire Resistance:").section(QLatin1Char(' '), 0, 0)),
                 qPrintable(name));
        QVERIFY2(expected.count(QStringLiteral("uniformly")) == 1, qPrintable(name));
        for (const auto& setting : settings) {
            const QString row = name
                                + QStringLiteral(": top %1, bottom %2, sides %3 cm")
                                      .arg(setting.top)
                                      .arg(setting.bottom)
                                      .arg(setting.sides);
            command.Margins() = {setting.sides, setting.sides, setting.top, setting.bottom};
            seams.pdfFile = folder_->filePath(QStringLiteral("swept.pdf"));
            command.Window()->Print();
            const QList<PdfWord> words = PdfWords(seams.pdfFile, &pages);
            // Down to 9 cm every word stays whole; a narrower text may cut a word wider than its
            // whole column ("[W/" "mK]"), and then its letters are compared.
            const bool wholeWords = setting.sides <= kSidesKeepingWords;
            const QStringList printed = SortedTexts(words);
            const bool same = wholeWords ? printed == expected : SortedLetters(printed) == SortedLetters(expected);
            if (!same) {
                QStringList twice = printed;
                QStringList lost = expected;
                for (const QString& word : expected) {
                    twice.removeOne(word);
                }
                for (const QString& word : printed) {
                    lost.removeOne(word);
                }
                QFAIL(qPrintable(row + QStringLiteral(": more ") + twice.join(QLatin1Char(' '))
                                 + QStringLiteral("; lost ") + lost.join(QLatin1Char(' '))));
            }
            const QRectF body(setting.sides * kPointsPerCentimetre, setting.top * kPointsPerCentimetre,
                              paper.width() - 2 * setting.sides * kPointsPerCentimetre,
                              paper.height() - (setting.top + setting.bottom) * kPointsPerCentimetre);
            const QRectF allowed = body.adjusted(-kWordBoxSlack, -kWordBoxSlack, kWordBoxSlack, kWordBoxSlack);
            QList<int> wordsOnPage(pages + 1, 0);
            for (const PdfWord& word : words) {
                ++wordsOnPage[word.page];
            }
            // The figures' own texts are looked at as drawn, below.
            const QString outside = WordOutside(words, allowed);
            QVERIFY2(outside.isEmpty(), qPrintable(row + QStringLiteral(", ") + outside));
            // Each piece of a line at its column's start, as the report is laid out for the text.
            const ReportDocument laidOut = FitToTextWidth(report, A4TextWidth(command.Margins()));
            const QHash<QString, QList<double>> starts = PieceStarts(laidOut);
            const QString columns = PdfColumnFault(words, starts, body.left(), matchedLines);
            QVERIFY2(columns.isEmpty(), qPrintable(row + QStringLiteral(": ") + columns));
            // A heading, a table's heading lines, a figure's value line and a block of results
            // never end a page, and no page ends within a paragraph.
            const QList<QPair<QString, QString>> together = LinesOfOneParagraph(laidOut);
            // A held line whose text is also a line of a paragraph that may end a page (a value's
            // last word, "Floor", on a line of its own) cannot be told apart in the printed text.
            QStringList heldHere = held;
            for (const QString& line : LinesThatMayEndAPage(laidOut)) {
                heldHere.removeAll(line);
            }
            const QStringList pageTexts = PdfPageTexts(seams.pdfFile);
            for (int p = 0; p < pageTexts.size(); ++p) {
                const QString last = LastLine(pageTexts[p]).simplified();
                QVERIFY2(!heldHere.contains(last),
                         qPrintable(row + QStringLiteral(", page %1 ends with ").arg(p + 1) + last));
                // A figure stands on the page of its value line and caption.
                QVERIFY2(pageTexts[p].count(QStringLiteral("CHART")) == pageTexts[p].count(QStringLiteral("Figure ")),
                         qPrintable(row + QStringLiteral(", page %1:\n").arg(p + 1) + pageTexts[p]));
                if (p + 1 < pageTexts.size()) {
                    const QString next = FirstLine(pageTexts[p + 1]).simplified();
                    QVERIFY2(!together.contains({last, next}),
                             qPrintable(row + QStringLiteral(", page %1 ends within a paragraph: ").arg(p + 1) + last
                                        + QStringLiteral(" / ") + next));
                }
            }
            for (int p = 1; p <= pages; ++p) {
                QVERIFY2(wordsOnPage[p] > 0, qPrintable(row + QStringLiteral(", page %1 is blank").arg(p)));
            }
            // Nothing drawn in a margin, the figures included.
            const QString ink = InkOutsideOfPages(seams.pdfFile, body, pages);
            QVERIFY2(ink.isEmpty(), qPrintable(row + QStringLiteral(", ") + ink));
            if (setting.saved) {
                const QString file = QStringLiteral("kind%1 sides %2").arg(saved.size()).arg(setting.sides);
                seams.saveAnswer = folder_->filePath(file + QStringLiteral(".rtf"));
                command.Window()->SaveAs();
                QStringList letters;
                for (const QString& word : printed) {
                    if (word != QStringLiteral("CHART")) {
                        letters << word;
                    }
                }
                // The saved document leaves a word too wide for its column whole, for the word
                // processor to wrap; its pieces stand where its own tabs take them.
                const ReportDocument savedLayout =
                    FitToTextWidth(report, A4TextWidth(command.Margins()), LongWords::Whole);
                saved.append({row, file, body, heldHere, LinesOfOneParagraph(savedLayout), PieceStarts(savedLayout),
                              letters, wholeWords});
            }
        }
    }
    // Where the lines of the saved documents were looked at, most stand in tables.
    QVERIFY2(matchedLines > 500, qPrintable(QString::number(matchedLines)));

    QStringList files;
    for (const Saved& document : saved) {
        files << folder_->filePath(document.file + QStringLiteral(".rtf"));
    }
    QProcess convert;
    convert.start(office, QStringList{QStringLiteral("-env:UserInstallation=file://")
                                          + folder_->filePath(QStringLiteral("profile")),
                                      QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                      QStringLiteral("pdf"), QStringLiteral("--outdir"), folder_->path()}
                              + files);
    QVERIFY(convert.waitForFinished(300000));
    // LibreOffice's word boxes take the font's whole height, which stands out of the line a little
    // below and above: the ink is looked at as drawn.
    constexpr double kOfficeSlack = 1.0;       // pt, across
    constexpr double kOfficeHeightSlack = 2.0; // pt
    for (const Saved& document : saved) {
        const QString row = QStringLiteral("saved, ") + document.name;
        const QString pdf = folder_->filePath(document.file + QStringLiteral(".pdf"));
        QVERIFY2(QFile::exists(pdf), qPrintable(row + QStringLiteral(": ") + convert.readAllStandardError()));
        int pages = 0;
        const QList<PdfWord> words = PdfWords(pdf, &pages);
        QStringList letters;
        for (const PdfWord& word : words) {
            if (word.text != QStringLiteral("CHART")) {
                letters << word.text;
            }
        }
        QCOMPARE(SortedLetters(letters), SortedLetters(document.letters));
        if (document.wholeWords) {
            letters.sort();
            QStringList printed = document.letters;
            printed.sort();
            QCOMPARE(letters, printed);
        }
        // No page without a word: no empty line of the document's end on a page of its own.
        QList<int> wordsOnPage(pages + 1, 0);
        for (const PdfWord& word : words) {
            ++wordsOnPage[word.page];
        }
        for (int p = 1; p <= pages; ++p) {
            QVERIFY2(wordsOnPage[p] > 0, qPrintable(row + QStringLiteral(", page %1 is blank").arg(p)));
        }
        const QRectF allowed =
            document.body.adjusted(-kOfficeSlack, -kOfficeHeightSlack, kOfficeSlack, kOfficeHeightSlack);
        const QString outside = WordOutside(words, allowed);
        QVERIFY2(outside.isEmpty(), qPrintable(row + QStringLiteral(", ") + outside));
        const QString ink = InkOutsideOfPages(pdf, document.body, pages);
        QVERIFY2(ink.isEmpty(), qPrintable(row + QStringLiteral(", ") + ink));
        int matched = 0;
        const QString columns = PdfColumnFault(words, document.starts, document.body.left(), matched);
        QVERIFY2(columns.isEmpty(), qPrintable(row + QStringLiteral(": ") + columns));
        QVERIFY2(matched > 50, qPrintable(row + QStringLiteral(": %1 lines").arg(matched)));
        const QStringList pageTexts = PdfPageTexts(pdf);
        for (int p = 0; p + 1 < pageTexts.size(); ++p) {
            const QString last = LastLine(pageTexts[p]).simplified();
            const QString next = FirstLine(pageTexts[p + 1]).simplified();
            QVERIFY2(!document.held.contains(last),
                     qPrintable(row + QStringLiteral(", page %1 ends with ").arg(p + 1) + last));
            QVERIFY2(!document.together.contains({last, next}),
                     qPrintable(row + QStringLiteral(", page %1 ends within a paragraph: ").arg(p + 1) + last));
        }
        for (int p = 0; p < pageTexts.size(); ++p) {
            QVERIFY2(pageTexts[p].count(QStringLiteral("CHART")) == pageTexts[p].count(QStringLiteral("Figure ")),
                     qPrintable(row + QStringLiteral(", page %1:\n").arg(p + 1) + pageTexts[p]));
        }
    }
}

// A material name longer than its column continues on lines of its own in that column; the layer's
// values stay under their headings, in the window, in print and in the saved document alike.
void ReportWindowTest::aValueLongerThanItsColumnKeepsTheColumnsAfterIt()
{
    ReportInput input = Input();
    const QString material = QStringLiteral("Lightweight concrete with expanded clay aggregate, "
                                            "class LC 12/13 (manufacturer's data sheet 2024)");
    input.project.stores.WallLayers[5][0][document::layer::kMaterial] = document::StoreCell::Text(material);
    ReportDocument written;
    QVERIFY(CreateReport(written, input, {}).Succeeded());
    // A4 within the margins of 2 cm.
    const ReportDocument report = FitToTextWidth(written, 17 * 567);
    const QString text = report.PlainText();
    // The first line of the name carries the values; the rest stands alone, each piece in the column,
    // on lines of the same paragraph.
    QVERIFY(text.contains(QChar(kLineBreak) + QStringLiteral("\t")));
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\u2028")));
    const qsizetype row =
        lines.indexOf(QRegularExpression(QStringLiteral("^\tLightweight concrete.*\t.*\t.*\t.*\t.*$")));
    QVERIFY2(row > 0, qPrintable(text));
    QString joined = lines[row].section(QLatin1Char('\t'), 1, 1);
    for (qsizetype i = row + 1; i < lines.size() && lines[i].count(QLatin1Char('\t')) == 1; ++i) {
        joined += QLatin1Char(' ') + lines[i].mid(1);
    }
    QCOMPARE(joined, material);
    // The report's measure of a text is the font's own.
    const QFontMetricsF arial(QFont(QStringLiteral("Arial"), kBaseFontSize));
    const double measured = arial.horizontalAdvance(material) * platform::kTwipsPerPixel;
    QVERIFY2(
        std::abs(TextWidthTwips(material, kBaseFontSize) - measured) < 0.01 * measured,
        qPrintable(QStringLiteral("%1 twips, the font %2").arg(TextWidthTwips(material, kBaseFontSize)).arg(measured)));
    // The thickness stands at the second stop, under its heading, as the view lays it out.
    QTextDocument view;
    FillTextDocument(view, report);
    view.setDocumentMargin(0);
    view.setTextWidth(17 * 567 * kPixelsPerTwip);
    QTextBlock block = view.begin();
    while (block.isValid() && !block.text().startsWith(lines[row].section(QLatin1Char('\t'), 0, 1))) {
        block = block.next();
    }
    QVERIFY(block.isValid());
    view.documentLayout()->blockBoundingRect(block);
    const int thickness = static_cast<int>(block.text().indexOf(QLatin1Char('\t'), 1)) + 1;
    const QTextLine line = block.layout()->lineForTextPosition(thickness);
    QCOMPARE(line.lineNumber(), 0);
    QVERIFY2(std::abs(line.cursorToX(thickness) - TabsGeneral[1] * kPixelsPerTwip) < 0.5,
             qPrintable(QString::number(line.cursorToX(thickness))));
}

// An analysis name too long for its line continues under its own first line, at the value column,
// not under its label: in the window (and the print, laid out alike) and in the saved document.
void ReportWindowTest::aLongAnalysisNameContinuesInItsColumn()
{
    ReportInput input = Input();
    input.project.txtName = QStringLiteral("Warehouse with high-bay racking, north hall, second variant with the "
                                           "sprinklers out of service and the smoke vents closed");
    ReportDocument written;
    QVERIFY(CreateReport(written, input, {}).Succeeded());
    const ReportDocument report = FitToTextWidth(written, 17 * 567);
    QTextDocument view;
    FillTextDocument(view, report);
    view.setDocumentMargin(0);
    view.setTextWidth(17 * 567 * kPixelsPerTwip);
    QTextBlock block = view.begin();
    while (block.isValid() && !block.text().startsWith(QStringLiteral("\tAnalysis Name:"))) {
        block = block.next();
    }
    QVERIFY(block.isValid());
    view.documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    QVERIFY(layout->lineCount() >= 2);
    const double column = TabsGeneral[1] * kPixelsPerTwip;
    const int name = static_cast<int>(block.text().indexOf(QLatin1Char('\t'), 1)) + 1;
    QVERIFY(std::abs(layout->lineAt(0).cursorToX(name) - column) < 0.5);
    // Each line below begins with the tabs that bring it to the column.
    for (int i = 1; i < layout->lineCount(); ++i) {
        int start = layout->lineAt(i).textStart();
        QCOMPARE(block.text().at(start), QLatin1Char('\t'));
        while (block.text().at(start) == QLatin1Char('\t')) {
            ++start;
        }
        QVERIFY2(std::abs(layout->lineAt(i).cursorToX(start) - column) < 0.5,
                 qPrintable(QString::number(layout->lineAt(i).cursorToX(start))));
    }
    // The saved document breaks the name alike, its lines within one paragraph.
    bool broken = false;
    for (const std::string& line : RtfLines(written)) {
        broken = broken
                 || (line.find("Analysis Name:") != std::string::npos && line.find("\\line\\tab") != std::string::npos);
    }
    QVERIFY(broken);
}

// The saved document as LibreOffice lays it out (scripts/deps installs it): on A4 within the print
// margins of the report window, a heading or a table's heading lines never end a page, and every
// word stands within the margins, the figures shrunk to the text width.
void ReportWindowTest::wordProcessorShowsTheSavedReportOnTheProgramsPages()
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QVERIFY2(!office.isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "LibreOffice or pdftotext is not installed (libreoffice-writer-nogui and poppler-utils, installed by "
             "scripts/deps)");
    TestSeams seams;
    ReportCommand command(owner_, seams.Seams());
    // Margins that leave the figures less room than their own width (16 cm) and the text its own.
    command.Margins() = {3.0F, 2.5F, 3.0F, 2.0F};
    ReportInput input = Input();
    input.ResistanceDone = true;
    input.figures = {true, true, true, true, true, true};
    QVERIFY(command.ShowReport(input, DrawnCharts(QStringLiteral("CHART"))).Succeeded());
    const QStringList held = HeldLines(command.Window()->Document());

    QProcess convert;
    convert.setWorkingDirectory(folder_->path());
    convert.start(office,
                  {QStringLiteral("-env:UserInstallation=file://") + folder_->filePath(QStringLiteral("profile")),
                   QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                   QStringLiteral("--outdir"), folder_->path(), folder_->filePath(QStringLiteral("hall.rtf"))});
    QVERIFY(convert.waitForFinished(180000));
    const QString pdf = folder_->filePath(QStringLiteral("hall.pdf"));
    QVERIFY2(QFile::exists(pdf), convert.readAllStandardError().constData());

    const QStringList pages = PdfPageTexts(pdf);
    QVERIFY(pages.size() >= 3);
    for (int p = 0; p < pages.size(); ++p) {
        const QString last = LastLine(pages[p]).simplified();
        QVERIFY2(!held.contains(last), qPrintable(QStringLiteral("page %1 ends with ").arg(p + 1) + last));
    }
    int count = 0;
    const QList<PdfWord> words = PdfWords(pdf, &count);
    QCOMPARE(count, pages.size());
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    constexpr double kPointsPerCentimetre = 72.0 / 2.54;
    constexpr double kSlack = 1.0; // pt
    const QRectF body(3.0 * kPointsPerCentimetre - kSlack, 3.0 * kPointsPerCentimetre - kSlack,
                      a4.width() - 5.5 * kPointsPerCentimetre + 2 * kSlack,
                      a4.height() - 5.0 * kPointsPerCentimetre + 2 * kSlack);
    for (const PdfWord& word : words) {
        QVERIFY2(word.text == QStringLiteral("CHART") || body.contains(word.box),
                 qPrintable(QStringLiteral("page %1: %2").arg(word.page).arg(word.text)));
    }
    const QList<QImage> images = PdfPageImages(pdf, 30);
    QCOMPARE(images.size(), pages.size());
    for (int p = 0; p < images.size(); ++p) {
        // A4 at 30 dots to the inch, give or take the rounding of the reader and of the size in whole points.
        QVERIFY(std::abs(images[p].width() - a4.width() * 30 / 72) <= 2.0);
        QVERIFY(std::abs(images[p].height() - a4.height() * 30 / 72) <= 2.0);
        const QPoint ink = InkOutside(images[p], body, 30 / 72.0);
        QVERIFY2(ink.x() < 0,
                 qPrintable(QStringLiteral("page %1: ink at %2, %3").arg(p + 1).arg(ink.x()).arg(ink.y())));
    }
}

QTEST_MAIN(ReportWindowTest)
#include "report_window_test.moc"
