// The chart page offscreen: ShowChart and Close with the overlay-page protocol, the series menu and
// its overlays, tooltips and right clicks on the chart, the chart options dialog and what it does
// to the chart, Page Setup, printing to a PDF, copying, and the report's figure pictures.

#include "chart_support.h"

#include "app/charts/calc/chart_catalogue.h"
#include "app/charts/calc/chart_layout.h"
#include "app/charts/chart_host.h"
#include "app/charts/chart_options_dialog.h"
#include "app/charts/chart_page.h"
#include "app/charts/chart_printing.h"
#include "app/charts/chart_scene.h"
#include "app/charts/chart_view.h"
#include "app/charts/color_chooser.h"
#include "app/charts/legend_strip.h"
#include "app/charts/page_setup_dialog.h"
#include "app/document/run_time_error.h"
#include "platform/services/message_box.h"

#include <cerrno>
#include <cstring>
#include <QAction>
#include <QApplication>
#include <QAbstractItemView>
#include <QFontInfo>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <set>

namespace fyrel::charts::test {
namespace {

// The main window as the chart page sees it.
class FakeHost final : public ChartHost {
public:
    const document::ProjectData& Project() const override { return project; }
    bool IsChartItemEnabled(int chartType) const override { return enabled.contains(chartType); }
    void CommitFireGridEdits() override { ++commits; }
    FireChartInput FireChartInputs() const override { return fire; }
    QString WindowCaption() const override { return caption; }
    void SetWindowCaption(const QString& text) override { caption = text; }
    QString SavedCaption() const override { return saved; }
    void SetSavedCaption(const QString& text) override { saved = text; }
    bool MaterialsPageVisible() const override { return materials; }
    void CoverCurrentPage() override { ++covers; }
    void UncoverCurrentPage() override { ++uncovers; }

    document::ProjectData project;
    std::set<int> enabled;
    FireChartInput fire;
    QString caption = QStringLiteral("Fyrel v2.2 - Hall");
    QString saved;
    bool materials = false;
    int commits = 0;
    int covers = 0;
    int uncovers = 0;
};

class ScriptedColours final : public ColorChooser {
public:
    std::optional<ChartColor> Choose(QWidget*) override { return answer; }
    std::optional<ChartColor> answer;
};

class PdfPrinters final : public PrinterSource {
public:
    explicit PdfPrinters(QString path) : path_(std::move(path)) {}
    std::unique_ptr<QPrinter> Printer() override
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path_);
        printer->setPageSize(QPageSize(QPageSize::A4));
        return printer;
    }
    QString DeviceName() override { return QStringLiteral("Test PDF"); }

private:
    QString path_;
};

FireChartInput WorkedExample()
{
    FireChartInput input;
    input.design = {300, 100, 250, 625, 1, 1, 1, 17.5F, 0.8F};
    return input;
}

// Pixels of an image that are not white.
int InkedPixels(const QImage& image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    }
    return inked;
}

// A drawing painted on a white picture of `size`.
QImage Painted(const ChartDrawing& draw, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

bool HasColour(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
        }
    }
    return false;
}

QStringList VisibleItems(QMenu& menu)
{
    QStringList shown;
    for (QAction* action : menu.actions()) {
        if (!action->isVisible())
            continue;
        shown << (action->isSeparator() ? QStringLiteral("-")
                                        : (action->isChecked() ? QStringLiteral("*") : QString()) + action->text());
    }
    return shown;
}

class ChartsWidgetsTest : public QObject {
    Q_OBJECT

private:
    void Prepare(const char* name = "Hall")
    {
        host_ = std::make_unique<FakeHost>();
        host_->project.ProjectFolder = project_.Folder();
        host_->project.ProjectName = QLatin1String(name);
        host_->project.txtName = QStringLiteral("Warehouse");
        host_->project.heating.optHeating = 1;
        host_->fire = WorkedExample();
        page_ = std::make_unique<ChartPage>(*host_);
        page_->SetColorChooser(colours_);
        page_->SetPopup([this](QMenu&, const QPoint&) { ++popups_; });
    }

    platform::ScopedLocale locale_{kPoint};
    ProjectFolder project_;
    std::unique_ptr<FakeHost> host_;
    std::unique_ptr<ChartPage> page_;
    ScriptedColours colours_;
    int popups_ = 0;

private slots:
    void initTestCase()
    {
        project_.Copy("two_zone.pri", "Hall.pri");
        project_.Copy("two_zone.stt", "Hall.stt");
        project_.Copy("two_zone.nat", "Hall.nat");
        project_.Copy("two_zone.pri", "Zone.pri"); // zone results only
    }

    void init() { Prepare(); }

    void ShowChartAndCloseKeepTheFirstCaption()
    {
        page_->ShowChart(chart::kHotZone, false);
        QCOMPARE(host_->caption, QStringLiteral("Hot Zone Temperature - Hall"));
        QCOMPARE(host_->saved, QStringLiteral("Fyrel v2.2 - Hall"));
        QCOMPARE(host_->covers, 1);
        QCOMPARE(host_->commits, 1);
        QVERIFY(page_->IsOpen());

        page_->ShowChart(chart::kColdZone, false);
        QCOMPARE(host_->caption, QStringLiteral("Cold Zone Temperature - Hall"));
        QCOMPARE(host_->saved, QStringLiteral("Fyrel v2.2 - Hall"));
        QCOMPARE(host_->covers, 1); // already on screen: nothing hidden or shown

        page_->Close();
        QCOMPARE(host_->uncovers, 1);
        QCOMPARE(host_->caption, QStringLiteral("Fyrel v2.2 - Hall"));
        QVERIFY(!page_->IsOpen());

        // Over the materials page the caption from before that page stays saved.
        host_->materials = true;
        host_->saved = QStringLiteral("Before materials");
        host_->caption = QStringLiteral("Materials");
        page_->ShowChart(chart::kPressure, false);
        QCOMPARE(host_->saved, QStringLiteral("Before materials"));
    }

    void CaptionsByProjectNameAndHeating()
    {
        platform::ScriptedMessageBox box; // an untitled project has no result file to draw
        platform::ScopedMessageBox scoped(box);
        Prepare("");
        page_->ShowChart(chart::kPressure, false);
        QCOMPARE(host_->caption, QStringLiteral("Floor Pressure"));
        Prepare();
        host_->project.heating.optHeating = 3;
        page_->ShowChart(chart::kGasTemperature, false);
        QCOMPARE(host_->caption, QStringLiteral("Nominal Fire Temperature - Hall"));
        QCOMPARE(page_->SeriesItems().items[2].caption, QStringLiteral("&Nominal Fire Temperature"));
        // The chart's own item carries the check mark: choosing it draws nothing more.
        page_->SeriesCommand(2);
        QCOMPARE(page_->MainChart().ColumnCount(), 2);
    }

    void SilentShowChartLeavesTheScreenAlone()
    {
        page_->ShowChart(chart::kRhrData, true);
        QCOMPARE(host_->commits, 1);
        QCOMPARE(host_->caption, QStringLiteral("Fyrel v2.2 - Hall"));
        QCOMPARE(host_->covers, 0);
        QVERIFY(!page_->SeriesItems().items[2].checked);
        QCOMPARE(page_->Peak(), QStringLiteral("25.00"));
    }

    void SeriesMenuOffersAndAddsOverlays()
    {
        host_->enabled = {chart::kRhrData, chart::kColdZone, chart::kHotZone, chart::kSteel};
        page_->ShowChart(chart::kColdZone, false);
        QCOMPARE(VisibleItems(page_->SeriesMenu()),
                 (QStringList{"Copy", "-", "*Cold Zone Temperature", "Hot Zone Temperature", "Steel Temperature", "-",
                              "Options"}));
        page_->SeriesCommand(3);
        QCOMPARE(page_->MainChart().ColumnCount(), 4);
        QVERIFY(page_->SeriesItems().items[3].checked);
        QCOMPARE(page_->Legend().gPeak, QStringLiteral("411"));
        page_->SeriesCommand(3); // checked: nothing more
        QCOMPARE(page_->MainChart().ColumnCount(), 4);
        page_->SeriesMenu().findChild<QAction*>(QStringLiteral("mnuSeries(4)"))->trigger();
        QCOMPARE(page_->MainChart().ColumnCount(), 6);
        QCOMPARE(page_->MainChart().series[2].name, QStringLiteral("Steel"));

        // A fire-data overlay on a computed chart.
        page_->ShowChart(chart::kRhrComputed, false);
        page_->SeriesCommand(3);
        QCOMPARE(page_->MainChart().ColumnCount(), 4);
        QCOMPARE(page_->MainChart().series[1].name, QStringLiteral("RHR Data"));
        QCOMPARE(page_->Strip().Label(label::kQuantity).text(), QStringLiteral("RHR:"));

        page_->ShowChart(chart::kOxygen, false);
        QCOMPARE(VisibleItems(page_->SeriesMenu()), (QStringList{"Copy", "-", "Options"}));
    }

    void OverlayThatCannotBeDrawnLeavesTheChartAsItWas()
    {
        // The menu offers what the View items allow; a file gone since, or a fire that gives no
        // curve, is answered by the drawing's one message and leaves no trace on the chart.
        struct Case {
            const char* name;
            const char* project;
            int chart;
            int item;
            pages::fire::DesignFireInput fire;
            const char* message;
        };
        const pages::fire::DesignFireInput worked = WorkedExample().design;
        pages::fire::DesignFireInput noGrowth = worked;
        noGrowth.growthTime = 0;
        const std::vector<Case> cases = {
            {"steel results gone", "Zone", chart::kHotZone, 4, worked,
             "Error Chart 53: File not found (%1Zone.stt: %2)"},
            {"zone results gone", "Nothing", chart::kRhrData, 3, worked,
             "Error Chart 53: File not found (%1Nothing.pri: %2)"},
            {"a design fire without growth", "Hall", chart::kRhrComputed, 3, noGrowth,
             "The design fire needs a fire area, a heat release density, a growth time, a design fire load, a "
             "heat of combustion and a combustion efficiency greater than 0."},
            {"a design fire of no heat release", "Hall", chart::kPyrolysisComputed, 3, pages::fire::DesignFireInput{},
             "The fire data give no curve to add to this chart."},
        };
        for (const Case& c : cases) {
            platform::ScriptedMessageBox box;
            platform::ScopedMessageBox scoped(box);
            Prepare(c.project);
            host_->enabled = {chart::kRhrData, chart::kPyrolysisData, chart::kRhrComputed,
                              chart::kHotZone, chart::kColdZone,      chart::kSteel};
            page_->ShowChart(c.chart, false);
            const ChartModel before = page_->MainChart();
            const ChartLegend legend = page_->Legend();
            const QString peak = page_->Strip().Label(label::kPeak).text();
            QVERIFY2(page_->SeriesMenu().findChild<QAction*>(QStringLiteral("mnuSeries(%1)").arg(c.item))->isVisible(),
                     c.name);
            host_->fire.design = c.fire;
            const qsizetype shown = box.ShownBoxes().size();

            page_->SeriesMenu().findChild<QAction*>(QStringLiteral("mnuSeries(%1)").arg(c.item))->trigger();

            QVERIFY2(box.ShownBoxes().size() == shown + 1, c.name);
            QCOMPARE(
                box.ShownBoxes().back().prompt,
                QString::fromLatin1(c.message).arg(project_.Folder(), QString::fromLocal8Bit(std::strerror(ENOENT))));
            QVERIFY2(page_->MainChart().ColumnCount() == before.ColumnCount(), c.name);
            QCOMPARE(page_->MainChart().series.back().name, before.series.back().name);
            QCOMPARE(page_->Legend().caption, legend.caption);
            QCOMPARE(page_->Legend().visible, legend.visible);
            QCOMPARE(page_->Peak(), legend.gPeak);
            QCOMPARE(page_->Strip().Label(label::kPeak).text(), peak);
            QVERIFY2(!page_->SeriesItems().items[static_cast<std::size_t>(c.item)].checked, c.name);
            QVERIFY2(!page_->SeriesMenu().findChild<QAction*>(QStringLiteral("mnuSeries(%1)").arg(c.item))->isChecked(),
                     c.name);
        }
    }

    void LegendStripFollowsTheChart()
    {
        page_->ShowChart(chart::kHotZone, false);
        const LegendStrip& strip = page_->Strip();
        QCOMPARE(strip.Label(label::kPeak).text(), QStringLiteral("411"));
        QCOMPARE(strip.Label(label::kUnit).text(), QStringLiteral("°C"));
        QVERIFY(!strip.Label(label::kAt).isHidden());
        QVERIFY(strip.Label(label::kSteadyBegins).isHidden());
        page_->ShowChart(chart::kPyrolysisData, false);
        QCOMPARE(strip.Label(label::kPeak).text(), QStringLiteral("1.79"));
        QVERIFY(!strip.Label(label::kDot).isHidden());
        QVERIFY(strip.Label(label::kAt).isHidden());
        QCOMPARE(strip.findChild<QLabel*>(QStringLiteral("lbltfire(2)"))->text(), QStringLiteral("2400"));
    }

    // A chart whose file cannot be read is reported with the file and the system's reason, and the
    // page shows nothing of the chart drawn before it: no curve, no peak.
    void MissingResultFileIsReported()
    {
        platform::ScriptedMessageBox box;
        platform::ScopedMessageBox scoped(box);
        Prepare("Zone");
        page_->ShowChart(chart::kHotZone, false);
        QVERIFY(!page_->MainChart().series[0].points.empty());
        QVERIFY(!page_->Peak().isEmpty());
        const QString pri = project_.Folder() + QStringLiteral("Zone.pri");
        QVERIFY(QFile::rename(pri, pri + QStringLiteral(".kept")));

        page_->ShowChart(chart::kColdZone, false);

        QVERIFY(QFile::rename(pri + QStringLiteral(".kept"), pri));
        QCOMPARE(box.ShownBoxes().size(), 1);
        QCOMPARE(box.ShownBoxes()[0].prompt, QStringLiteral("Error Chart 53: File not found (%1: %2)")
                                                 .arg(pri, QString::fromLocal8Bit(std::strerror(ENOENT))));
        QCOMPARE(box.ShownBoxes()[0].style, 16);
        QCOMPARE(box.ShownBoxes()[0].title, document::kApplicationTitle);
        // The page stays open, with the new series' name and nothing of the hot zone.
        QVERIFY(page_->IsOpen());
        QCOMPARE(page_->MainChart().series.size(), std::size_t{1});
        QCOMPARE(page_->MainChart().series[0].name, QStringLiteral("Cold Zone"));
        QVERIFY(page_->MainChart().series[0].points.empty());
        QCOMPARE(page_->MainChart().rowCount, 0);
        QVERIFY(page_->Peak().isEmpty());
        QVERIFY(page_->Strip().Label(label::kPeak).text().isEmpty());
    }

    void FloorAreaWarningComesBeforeTheFireCurve()
    {
        platform::ScriptedMessageBox box;
        platform::ScopedMessageBox scoped(box);
        host_->fire.floorAreaNil = true;
        page_->ShowChart(chart::kRhrData, true);
        QCOMPARE(box.ShownBoxes().size(), 1);
        QCOMPARE(box.ShownBoxes()[0].prompt, QStringLiteral("Floor area is nil!"));
        QCOMPARE(box.ShownBoxes()[0].style, 48);
        QCOMPARE(box.ShownBoxes()[0].title, QStringLiteral("Warning"));
        QCOMPARE(page_->Peak(), QStringLiteral("25.00"));
    }

    void TooltipAndRightClickOnTheChart()
    {
        page_->ShowChart(chart::kHotZone, false);
        page_->show();
        ChartView& view = page_->MainView();
        const QPoint point = view.mapFromScene(view.Scene().PositionOf(1, 4)); // 3 min, 410.5 °C
        QTest::mouseMove(view.viewport(), point);
        QCOMPARE(view.toolTip(), QStringLiteral("Time: 3.00 410.50"));
        QTest::mouseMove(view.viewport(), QPoint(5, 5));
        QCOMPARE(view.toolTip(), QString());

        page_->SeriesCommand(3); // cold zone as the second series
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(popups_, 1);
        QCOMPARE(page_->SelectedSeries(), 0);
        const QPoint cold = view.mapFromScene(view.Scene().PositionOf(3, 5));
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, cold);
        QCOMPARE(popups_, 2);
        QCOMPARE(page_->SelectedSeries(), 3);
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(page_->SelectedSeries(), 3);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, point);
        QCOMPARE(popups_, 3);
    }

    void OptionsStartsWithTheFirstSeries()
    {
        page_->ShowChart(chart::kHotZone, false);
        int shown = 0;
        page_->SetDialogRunner([&shown](QDialog& dialog) {
            ++shown;
            QCOMPARE(dialog.objectName(), QStringLiteral("frmOptions"));
            QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("cboSeries"))->currentText(),
                     QStringLiteral("1st Serie"));
        });
        page_->SeriesCommand(7);
        QCOMPARE(shown, 1);
        QCOMPARE(page_->SelectedSeries(), 1);
        QVERIFY(!page_->SeriesItems().items[7].checked);
    }

    void OptionsOpensOnASeriesOfTheChartShown()
    {
        // The last right click picked the second curve of a chart; the chart shown now has one.
        host_->enabled = {chart::kHotZone, chart::kColdZone};
        page_->ShowChart(chart::kHotZone, false);
        page_->show();
        page_->SeriesCommand(3);
        ChartView& view = page_->MainView();
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, view.mapFromScene(view.Scene().PositionOf(3, 5)));
        QCOMPARE(page_->SelectedSeries(), 3);
        page_->ShowChart(chart::kPressure, false);

        QString series;
        QString width;
        page_->SetDialogRunner([&](QDialog& dialog) {
            series = dialog.findChild<QComboBox*>(QStringLiteral("cboSeries"))->currentText();
            width = dialog.findChild<QLineEdit*>(QStringLiteral("txtWidth"))->text();
        });
        page_->SeriesMenu().findChild<QAction*>(QStringLiteral("mnuSeries(7)"))->trigger();
        QCOMPARE(series, QStringLiteral("1st Serie"));
        QCOMPARE(width, QStringLiteral("20"));
        QCOMPARE(page_->SelectedSeries(), 1);
    }

    void OptionsDialogChangesTheSeriesOnApply()
    {
        page_->ShowChart(chart::kHotZone, false);
        page_->SeriesCommand(3);
        ChartModel& chart = page_->MainChart();
        const QImage before = RenderChartImage(chart, QSize(725, 477));
        ChartOptionsDialog dialog(chart, 3, colours_, nullptr);
        int changes = 0;
        connect(&dialog, &ChartOptionsDialog::ChartChanged, [&] { ++changes; });
        auto* apply = dialog.findChild<QPushButton*>(QStringLiteral("cmdApply"));
        auto* width = dialog.findChild<QLineEdit*>(QStringLiteral("txtWidth"));
        QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("cboSeries"))->currentText(), QStringLiteral("2nd Serie"));
        QCOMPARE(dialog.SeriesIndex(), 3);
        QCOMPARE(width->text(), QStringLiteral("20"));
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("txtSize"))->text(), QStringLiteral("60"));
        QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("cboStyle"))->currentIndex(), 10);
        QVERIFY(!apply->isEnabled());

        // Letters, a negative width and one beyond an inch are nothing a chart draws with.
        for (const char* bad : {"abc", "-5", "1000000000", ""}) {
            width->setText(QString::fromLatin1(bad));
            QVERIFY2(!apply->isEnabled(), bad);
        }
        width->setText(QStringLiteral("75"));
        QVERIFY(apply->isEnabled());
        colours_.answer = ChartColor{200, 0, 200};
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdSerieColor")), Qt::LeftButton);
        auto* line = dialog.findChild<QComboBox*>(QStringLiteral("cboLine"));
        line->setCurrentIndex(2);
        emit line->activated(2);
        dialog.findChild<QCheckBox*>(QStringLiteral("chkMarkers"))->click();
        QTest::mouseClick(apply, Qt::LeftButton);
        QVERIFY(!apply->isEnabled());
        QCOMPARE(changes, 1);

        const SeriesStyle& style = chart.series[1].style;
        QCOMPARE(style.penWidth, 75.0);
        QCOMPARE(style.penColor, (ChartColor{200, 0, 200}));
        QCOMPARE(style.penStyle, pen::kDashed);
        QVERIFY(!style.markersShown);
        QCOMPARE(chart.series[0].style.penWidth, 20.0); // the first series is untouched

        // The drawn chart shows the new line where the control has none of its colour.
        const QImage after = RenderChartImage(chart, QSize(725, 477));
        QVERIFY(!HasColour(before, qRgb(200, 0, 200)));
        QVERIFY(HasColour(after, qRgb(200, 0, 200)));

        // Cancel after Apply keeps the applied look.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        QCOMPARE(chart.series[1].style.penWidth, 75.0);

        // A new drawing lays the chart out again: width and markers back to 20 and 60.
        page_->ShowChart(chart::kHotZone, false);
        QCOMPARE(page_->MainChart().series[0].style.penWidth, 20.0);
    }

    void OptionsOkWritesTheLineAndMarkerValuesOnly()
    {
        page_->ShowChart(chart::kHotZone, false);
        ChartModel& chart = page_->MainChart();
        ChartOptionsDialog dialog(chart, 1, colours_, nullptr);
        auto* line = dialog.findChild<QComboBox*>(QStringLiteral("cboLine"));
        line->setCurrentIndex(3);
        emit line->activated(3);
        dialog.findChild<QLineEdit*>(QStringLiteral("txtSize"))->setText(QStringLiteral("90"));
        auto* size = dialog.findChild<QComboBox*>(QStringLiteral("cboFontSize"));
        size->setCurrentIndex(size->findText(QStringLiteral("20")));
        emit size->activated(size->currentIndex());
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QCOMPARE(chart.series[0].style.penStyle, pen::kSolid);
        QCOMPARE(chart.series[0].style.markerSize, 90.0);
        QCOMPARE(chart.titleFont.size, 12.0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // Apply writes the title's font; the unbound axis-title part writes none.
        ChartOptionsDialog second(chart, 1, colours_, nullptr);
        auto* secondSize = second.findChild<QComboBox*>(QStringLiteral("cboFontSize"));
        QCOMPARE(secondSize->currentText(), QStringLiteral("12"));
        secondSize->setCurrentIndex(secondSize->findText(QStringLiteral("20")));
        emit secondSize->activated(secondSize->currentIndex());
        QTest::mouseClick(second.findChild<QPushButton*>(QStringLiteral("cmdApply")), Qt::LeftButton);
        QCOMPARE(chart.titleFont.size, 20.0);
        auto* secondParts = second.findChild<QComboBox*>(QStringLiteral("cboParts"));
        secondParts->setCurrentIndex(5);
        emit secondParts->activated(5);
        secondSize->setCurrentIndex(secondSize->findText(QStringLiteral("36")));
        emit secondSize->activated(secondSize->currentIndex());
        QTest::mouseClick(second.findChild<QPushButton*>(QStringLiteral("cmdApply")), Qt::LeftButton);
        QCOMPARE(chart.titleFont.size, 20.0);
        QCOMPARE(chart.legendFont.size, 8.0);
    }

    void FontListHoldsOutlineFamiliesTwice()
    {
        page_->ShowChart(chart::kHotZone, false);
        ChartOptionsDialog dialog(page_->MainChart(), 1, colours_, nullptr);
        auto* fonts = dialog.findChild<QComboBox*>(QStringLiteral("icFontName"));
        QVERIFY(fonts->count() > 0);
        const QString first = fonts->itemText(0);
        QCOMPARE(fonts->itemData(0).toInt(), 2);
        // The second pass lists the outline families again, each after its first-pass entry.
        int secondPass = 0;
        for (int i = 0; i < fonts->count(); ++i) {
            if (fonts->itemData(i).toInt() != 1)
                continue;
            ++secondPass;
            const int firstEntry = fonts->findText(fonts->itemText(i), Qt::MatchExactly | Qt::MatchCaseSensitive);
            QVERIFY(firstEntry < i);
            QCOMPARE(fonts->itemData(firstEntry).toInt(), 2);
        }
        QVERIFY(secondPass > 0);
        QCOMPARE(fonts->findText(first, Qt::MatchExactly | Qt::MatchCaseSensitive), 0);
    }

    // The dialog shows what the chart has: the title's font by the family that stands in for the
    // Arial the chart asks for, each colour exactly as the series draws it, and no change pending
    // until the user picks something, also after the size list was opened and closed again.
    void OptionsShowTheChartsFontAndColoursAsTheyAre()
    {
        page_->ShowChart(chart::kHotZone, false);
        ChartModel& chart = page_->MainChart();
        QCOMPARE(chart.titleFont.name, QStringLiteral("Arial"));
        chart.series[0].style.penColor = ChartColor{0, 0, 255};
        ChartOptionsDialog dialog(chart, 1, colours_, nullptr);
        dialog.show();
        auto* apply = dialog.findChild<QPushButton*>(QStringLiteral("cmdApply"));
        auto* fonts = dialog.findChild<QComboBox*>(QStringLiteral("icFontName"));
        QCOMPARE(fonts->currentText(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
        QVERIFY(fonts->currentIndex() >= 0);

        auto* swatch = dialog.findChild<QPushButton*>(QStringLiteral("cmdSerieColor"));
        dialog.findChild<QPushButton*>(QStringLiteral("optOptions(0)"))->click();
        const QImage shown = swatch->grab().toImage();
        QCOMPARE(QColor(shown.pixel(shown.rect().center())), QColor(0, 0, 255));

        dialog.findChild<QPushButton*>(QStringLiteral("optOptions(2)"))->click();
        auto* size = dialog.findChild<QComboBox*>(QStringLiteral("cboFontSize"));
        QCOMPARE(size->currentText(), QStringLiteral("12"));
        QVERIFY(!apply->isEnabled());
        // The size's text has the focus; opening the list takes it away, and closing it picks nothing.
        QApplication::setActiveWindow(&dialog);
        size->lineEdit()->setFocus();
        QTRY_VERIFY(size->lineEdit()->hasFocus());
        QTest::mouseClick(size, Qt::LeftButton, {}, QPoint(size->width() - 5, size->height() / 2));
        QTRY_VERIFY(size->view()->isVisible());
        QTest::keyClick(size->view(), Qt::Key_Escape);
        QTRY_VERIFY(!size->view()->isVisible());
        dialog.findChild<QComboBox*>(QStringLiteral("cboFontStyle"))->setFocus();
        QTRY_VERIFY(!size->lineEdit()->hasFocus());
        QVERIFY(!apply->isEnabled());
        QCOMPARE(chart.titleFont.name, QStringLiteral("Arial"));
    }

    void PageSetupKeepsTheOrientationOnlyOnOk()
    {
        struct Case {
            const char* name;
            const char* button;
            int orientation;
        };
        const std::vector<Case> cases = {{"Landscape and Cancel", "cmdCancel", 0}, {"Landscape and OK", "cmdOK", 1}};
        for (const Case& c : cases) {
            Prepare();
            page_->SetDialogRunner([&c](QDialog& dialog) {
                QCOMPARE(dialog.windowTitle(), QStringLiteral("Page Setup"));
                QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("optOrientation(0)"))->isChecked());
                dialog.findChild<QRadioButton*>(QStringLiteral("optOrientation(1)"))->click();
                QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("imgOrientation(0)"))->isHidden());
                QTest::mouseClick(dialog.findChild<QPushButton*>(QLatin1String(c.button)), Qt::LeftButton);
            });
            page_->ShowPageSetup();
            QVERIFY2(page_->Orientation() == c.orientation, c.name);
        }
        page_->SetDialogRunner([](QDialog& dialog) {
            QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("optOrientation(1)"))->isChecked());
            QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblPrinterName"))->text(), QStringLiteral("Test PDF"));
        });
        PdfPrinters printers(QString{});
        page_->SetPrinterSource(printers);
        page_->ShowPageSetup();
    }

    void PrintWritesOnePdfPageInTheChosenOrientation()
    {
        struct Case {
            const char* name;
            int orientation;
            QPageLayout::Orientation expected;
        };
        for (const Case& c :
             {Case{"portrait", 0, QPageLayout::Portrait}, Case{"landscape", 1, QPageLayout::Landscape}}) {
            Prepare();
            page_->ShowChart(chart::kHotZone, false);
            page_->SetDialogRunner([&c](QDialog& dialog) {
                dialog.findChild<QRadioButton*>(QStringLiteral("optOrientation(%1)").arg(c.orientation))->click();
                QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
            });
            page_->ShowPageSetup();
            const QString path = QString::fromStdString((project_.Path() / (std::string(c.name) + ".pdf")).string());
            PdfPrinters printers(path);
            page_->SetPrinterSource(printers);
            platform::ScriptedMessageBox box;
            platform::ScopedMessageBox scoped(box);
            QTest::mouseClick(page_->findChild<QPushButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
            QVERIFY2(box.ShownBoxes().isEmpty(), c.name);
            QFile pdf(path);
            QVERIFY2(pdf.open(QIODevice::ReadOnly), c.name);
            const QByteArray bytes = pdf.readAll();
            QVERIFY(bytes.startsWith("%PDF"));
            QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
            // A4 is 595 x 842 points: the page box tells the orientation.
            const bool landscape = bytes.contains("/MediaBox [0 0 842") || bytes.contains("/MediaBox [0 0 841");
            QVERIFY2(landscape == (c.expected == QPageLayout::Landscape), c.name);
        }
    }

    void PrintFailureIsReported()
    {
        page_->ShowChart(chart::kHotZone, false);
        PdfPrinters printers(QString::fromStdString((project_.Path() / "no-such-folder" / "x.pdf").string()));
        page_->SetPrinterSource(printers);
        platform::ScriptedMessageBox box;
        platform::ScopedMessageBox scoped(box);
        page_->Print();
        QCOMPARE(box.ShownBoxes().size(), 1);
        QCOMPARE(
            box.ShownBoxes()[0].prompt,
            QStringLiteral("There was an error printing the chart. Please verify that the printer is on and connected "
                           "and retry."));
        QCOMPARE(box.ShownBoxes()[0].style, 16);
        QCOMPARE(box.ShownBoxes()[0].title, QStringLiteral("Fyrel v2.2"));
    }

    void PrintGivenUpPrintsNothingAndSaysNothing()
    {
        // Without a printer the PDF's name is asked for; a cancelled Save dialog ends the print.
        class GivenUp final : public PrinterSource {
        public:
            std::unique_ptr<QPrinter> Printer() override { return nullptr; }
            QString DeviceName() override { return QStringLiteral("PDF file"); }
        } printers;
        page_->ShowChart(chart::kHotZone, false);
        page_->SetPrinterSource(printers);
        platform::ScriptedMessageBox box;
        platform::ScopedMessageBox scoped(box);
        page_->Print();
        QVERIFY(box.ShownBoxes().isEmpty());
    }

    void CopyPutsThePictureOnTheClipboard()
    {
        page_->ShowChart(chart::kHotZone, false);
        QApplication::clipboard()->setText(QStringLiteral("earlier"));
        page_->SeriesMenu().findChild<QAction*>(QStringLiteral("mnuSeriesCopy"))->trigger();
        const QImage picture = QApplication::clipboard()->image();
        QCOMPARE(picture.size(), page_->MainView().size());
        QVERIFY(InkedPixels(picture) > 1000);
    }

    void ReportFigureHasTheSizeAndLeavesTheScreenChart()
    {
        page_->ShowChart(chart::kSteel, false);
        const ChartModel screen = page_->MainChart();
        const ChartLegend shown = page_->Legend();
        const ChartPage::ReportFigure drawn =
            page_->DrawReportFigure(chart::kHotZone, chart::kColdZone, QStringLiteral("7"), QStringLiteral("1"));
        const QImage figure = Painted(drawn.draw, QSize(800, 500));
        QVERIFY(InkedPixels(figure) > 5000);
        QVERIFY(HasColour(figure, qRgb(255, 0, 0)));
        QCOMPARE(drawn.peak, QStringLiteral("411"));
        QCOMPARE(drawn.at, QStringLiteral("3"));
        QCOMPARE(page_->ReportChart().ColumnCount(), 4);
        QCOMPARE(page_->ReportChart().series[0].style.penWidth, 90.0);
        QCOMPARE(page_->ReportChart().footnote, QStringLiteral("Analysis Name: Warehouse"));
        // The page's chart, its legend strip, its peak and the caption are untouched; the next
        // chart goes to the page again.
        QCOMPARE(page_->MainChart().series[0].name, screen.series[0].name);
        QCOMPARE(page_->Legend().caption, shown.caption);
        QCOMPARE(page_->Legend().visible, shown.visible);
        QCOMPARE(page_->Peak(), shown.gPeak);
        QCOMPARE(page_->PeakTime(), shown.gAt);
        QCOMPARE(page_->Strip().findChild<QLabel*>(QStringLiteral("lblChart(0)"))->text(), shown.Caption(0));
        QCOMPARE(host_->caption, QStringLiteral("Steel Temperature - Hall"));
        page_->Chart(chart::kColdZone, true, false);
        QCOMPARE(page_->MainChart().ColumnCount(), 4);

        // Figure 2 of a design fire: the report starts from "0", the fire curve sets the peak.
        const ChartPage::ReportFigure fire =
            page_->DrawReportFigure(chart::kRhrData, chart::kRhrComputed, QStringLiteral("0"), QStringLiteral("0"));
        QVERIFY(InkedPixels(Painted(fire.draw, QSize(400, 300))) > 1000);
        QCOMPARE(fire.peak, QStringLiteral("25.00"));
        QCOMPARE(fire.at, QStringLiteral("25.0"));
        QCOMPARE(page_->Legend().Caption(label::kQuantity), QStringLiteral("Peak:"));
    }

    // A footnote longer than the chart is wide (a long analysis name and why the run ended early)
    // is drawn whole inside the chart, on screen as in the report's figure.
    void ALongFootnoteStaysWithinTheChart()
    {
        page_->ShowChart(chart::kHotZone, false);
        struct Row {
            const char* name;
            ChartModel model;
        };
        const Row rows[] = {{"the chart page", page_->MainChart()}, {"a report figure", ReportChartDesign()}};
        const QString footnote = QStringLiteral("Analysis Name: Warehouse with high-bay racking, north hall, "
                                                "second variant - Run ended early at 1234.50 s of 7200 s: "
                                                "UPPER LAYER THICKNESS Lower then 2 cm");
        for (Row row : rows) {
            const QByteArray name(row.name);
            row.model.footnote = footnote;
            ChartScene scene;
            scene.Show(row.model);
            const QRectF chart(QPointF(0, 0), scene.PixelSize());
            QGraphicsSimpleTextItem* shown = nullptr;
            for (QGraphicsItem* item : scene.items()) {
                auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item);
                if (text != nullptr && text->text() == footnote) {
                    shown = text;
                }
            }
            QVERIFY2(shown != nullptr, name.constData());
            QVERIFY2(chart.contains(shown->sceneBoundingRect()), name.constData());
            // Short footnotes keep their size.
            row.model.footnote = QStringLiteral("Analysis Name: Hall");
            scene.Show(row.model);
            QCOMPARE(shown->scale(), 1.0);
        }
    }

    // The legend names the curves the chart shows: a series emptied of its points leaves no name
    // behind.
    void TheLegendNamesOnlyCurvesWithPoints()
    {
        const auto names = [](const ChartModel& model) {
            ChartScene scene;
            scene.Show(model);
            QStringList shown;
            for (QGraphicsItem* item : scene.items()) {
                auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item);
                if (text != nullptr && text->text().contains(QStringLiteral("Zone"))) {
                    shown << text->text();
                }
            }
            return shown;
        };
        ChartModel model;
        model.series.push_back({QStringLiteral("Hot Zone"), {{0, 20}, {1, 300}}, {}});
        model.series.push_back({QStringLiteral("Cold Zone"), {{0, 20}, {1, 80}}, {}});
        QCOMPARE(names(model).size(), 2);
        model.series[1].points.clear();
        QCOMPARE(names(model), QStringList{QStringLiteral("Hot Zone")});
        model.series[0].points.clear();
        QCOMPARE(names(model), QStringList());
    }

    // Chart 7's axes both start at 0 ("0.00" or "0.0" up the side, "0.0" along the bottom): the two
    // labels stand apart in the corner, on the page as in the report's figure and its print.
    void OriginLabelsOfTheInterfaceChartStandApart()
    {
        page_->ShowChart(chart::kInterface, false);
        page_->DrawReportFigure(chart::kInterface, 0, QStringLiteral("0"), QStringLiteral("0"));
        struct Row {
            const char* name;
            ChartModel model;
        };
        const Row rows[] = {{"the chart page", page_->MainChart()}, {"a report figure", page_->ReportChart()}};
        for (const Row& row : rows) {
            ChartScene scene;
            scene.Show(row.model);
            // The two labels of 0, each as the box of its text without the margin its document
            // keeps around it: the value axis's to the left of the time axis's.
            QList<QRectF> zeros;
            for (QGraphicsItem* item : scene.items()) {
                auto* label = dynamic_cast<QGraphicsTextItem*>(item);
                bool number = false;
                if (label == nullptr || !label->isVisible() || label->toPlainText().toDouble(&number) != 0.0
                    || !number) {
                    continue;
                }
                const double margin = label->document()->documentMargin();
                zeros << label->sceneBoundingRect().adjusted(margin, margin, -margin, -margin);
            }
            QVERIFY2(zeros.size() == 2, row.name);
            std::sort(zeros.begin(), zeros.end(),
                      [](const QRectF& a, const QRectF& b) { return a.center().x() < b.center().x(); });
            const QRectF& value = zeros[0];
            const QRectF& time = zeros[1];
            QVERIFY2(value.bottom() <= time.top() || value.right() <= time.left(),
                     qPrintable(QStringLiteral("%1: %2, %3 - %4, %5 and %6, %7 - %8, %9")
                                    .arg(QString::fromLatin1(row.name))
                                    .arg(value.left())
                                    .arg(value.top())
                                    .arg(value.right())
                                    .arg(value.bottom())
                                    .arg(time.left())
                                    .arg(time.top())
                                    .arg(time.right())
                                    .arg(time.bottom())));
        }
    }
};

} // namespace
} // namespace fyrel::charts::test

QTEST_MAIN(fyrel::charts::test::ChartsWidgetsTest)
#include "charts_widgets_test.moc"
