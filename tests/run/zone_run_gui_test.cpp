// The zone run's windows on the offscreen platform: the run graph draws the reports it is given,
// and the run summary shows its text and goes as the user sends it away.
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QTest>

#include "app/run/calc/zone_run_log.h"
#include "app/run/calc/zone_run_progress.h"
#include "app/run/run_graph.h"
#include "app/run/run_graph_canvas.h"
#include "app/run/run_summary_window.h"

namespace fyrel::run::test {

class ZoneRunGuiTest : public QObject {
    Q_OBJECT

private:
    static QList<QLabel*> Labels(const RunGraph& graph)
    {
        QList<QLabel*> labels;
        for (int i = 0; i <= 10; ++i) {
            labels << graph.findChild<QLabel*>(QStringLiteral("lblGraph(%1)").arg(i));
        }
        return labels;
    }

private slots:
    void graphDrawsTheReportsItIsGiven()
    {
        RunGraph graph;
        const QList<QLabel*> labels = Labels(graph);
        QVERIFY(!labels.contains(nullptr));
        for (const QLabel* label : labels) {
            QVERIFY2(label->isHidden(), qPrintable(label->objectName()));
        }
        QCOMPARE(graph.Canvas()->objectName(), QStringLiteral("picGraph"));
        QCOMPARE(graph.Canvas()->size(), QSize(302, 102));

        graph.StartRun();
        for (const QLabel* label : labels) {
            QVERIFY2(!label->isHidden(), qPrintable(label->objectName()));
        }
        QCOMPARE(labels[0]->text(), QStringLiteral("300"));
        QCOMPARE(labels[8]->text(), QStringLiteral("150"));
        QCOMPARE(labels[9]->text(), QStringLiteral("[°C]"));
        // Reports as a run sends them: (time s, upper-layer temperature K).
        const struct {
            float time;
            float temperature;
        } reports[] = {{30, 293.15f}, {1836, 1073}, {1840, 800}, {3000, 700}};
        for (const auto& report : reports) {
            const RunProgress progress = MakeRunProgress(report.time, report.temperature, QStringLiteral("7200"));
            graph.AddBar(progress.barX, progress.barHeight);
        }

        const QImage image = graph.Canvas()->grab().toImage();
        const int bottom = image.height() - 1;
        const QColor background = graph.Canvas()->palette().color(QPalette::Button);
        const QColor grid = graph.Canvas()->palette().color(QPalette::Base);
        const auto pixel = [&image](int x, int y) { return image.pixelColor(x, y); };
        const auto isBar = [&](int x, int y) { return pixel(x, y) != background && pixel(x, y) != grid; };
        const struct {
            const char* where;
            int x;
            int y;
            bool bar;
        } pixels[] = {
            {"30 s, 20 °C: one pixel", 1, bottom, true},
            {"above it", 1, bottom - 1, false},
            {"1836 s, 800 °C: 53 pixels", 51, bottom, true},
            {"its top", 51, bottom - 52, true},
            {"above its top", 51, bottom - 53, false},
            {"a lower later bar in the same column leaves the taller", 51, bottom - 40, true},
            {"the grid is drawn over the bars", 51, 80, false},
            {"3000 s, 427 °C: 28 pixels", 83, bottom - 27, true},
            {"nothing reported there", 120, bottom, false},
        };
        for (const auto& p : pixels) {
            QVERIFY2(isBar(p.x, p.y) == p.bar, p.where);
        }
        QCOMPARE(pixel(51, 80), grid);
        QCOMPARE(pixel(75, 10), grid);
        QCOMPARE(pixel(10, 10), background);

        // The bars stay after the run; a new or opened analysis clears them and the labels.
        graph.ClearRunGraph();
        for (const QLabel* label : labels) {
            QVERIFY(label->isHidden());
        }
        const QImage cleared = graph.Canvas()->grab().toImage();
        QCOMPARE(cleared.pixelColor(51, bottom), background);
        QCOMPARE(cleared.pixelColor(1, bottom), background);
    }

    void summaryShowsItsTextAndGoesWithEscOrAClickElsewhere()
    {
        QWidget mainWindow;
        mainWindow.setGeometry(100, 80, 800, 600);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        RunSummaryWindow summary(&mainWindow);
        QCOMPARE(summary.objectName(), QStringLiteral("frmResFire"));
        const QString text =
            QStringLiteral("Results:\r\n\r\nSwitch to one zone\r\n\r\nPress Esc to close this window.");

        summary.ShowSummary(text);
        QVERIFY(summary.isVisible());
        QCOMPARE(summary.Text(), text);
        const auto* label = summary.findChild<QLabel*>(QStringLiteral("lblResult"));
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), QStringLiteral("Results:\n\nSwitch to one zone\n\nPress Esc to close this window."));
        // 1130 and 4790 twips from the main window's corner.
        const QPoint corner = mainWindow.frameGeometry().topLeft();
        QCOMPARE(summary.pos(),
                 corner + QPoint(1130 * summary.logicalDpiX() / 1440, 4790 * summary.logicalDpiY() / 1440));

        QTest::keyClick(&summary, Qt::Key_Escape);
        QVERIFY(!summary.isVisible());

        // A new normal end shows it again with the new text; a click on the main window sends it away.
        summary.ShowSummary(QStringLiteral("Results:"));
        QVERIFY(summary.isVisible());
        QCOMPARE(summary.Text(), QStringLiteral("Results:"));
        QVERIFY(QTest::qWaitForWindowActive(&summary));
        mainWindow.activateWindow();
        QVERIFY(QTest::qWaitFor([&summary] { return !summary.isVisible(); }));
    }

    // The summary of a run with every kind of event line, and of one with none: each shows all its
    // lines down to "Press Esc to close this window.", whatever the font at hand makes of them, and
    // a summary with fewer lines keeps the window's own size.
    void summaryHoldsEveryLineOfItsRun()
    {
        QWidget mainWindow;
        mainWindow.setGeometry(100, 80, 800, 600);
        RunSummaryWindow summary(&mainWindow);
        const QString verdict = QStringLiteral(
            "The maximum fire area (  20.00m\u00B2) is greater than 25% of the floor area (  30.00m\u00B2).");
        const QString allFire = QStringLiteral(
            "All fire load is burning (Afi = Afi,max): Temperature of zone >500.0\u00B0C at time [s]    180.00");
        const QString switchLine =
            QStringLiteral("Switch to one zone: Lower layer Height < 20.0% ocompartment height at time [s]    240.00");
        const QString fully =
            QStringLiteral("Fully engulfed fire:Temperature of zone >600.0\u00B0C at time [s]    300.00");
        const struct {
            const char* name;
            RunLog log;
        } rows[] = {
            {"no event line", RunLog{true, {}, {}, {}, {}, {}}},
            {"the verdict only", RunLog{true, {}, verdict, {}, {}, {}}},
            {"every kind of event line", RunLog{true, {}, verdict, allFire, switchLine, fully}},
            {"a line longer than the window is wide",
             RunLog{true,
                    {},
                    verdict + QLatin1Char(' ') + verdict + QLatin1Char(' ') + verdict,
                    allFire,
                    switchLine,
                    fully}},
        };
        const auto* label = summary.findChild<QLabel*>(QStringLiteral("lblResult"));
        QVERIFY(label != nullptr);
        const QSize designed(9870 * summary.logicalDpiX() / 1440, 1530 * summary.logicalDpiY() / 1440);
        int lastHeight = 0;
        for (const auto& row : rows) {
            summary.ShowSummary(RunSummaryText(row.log));
            QVERIFY2(label->text().endsWith(QStringLiteral("\nPress Esc to close this window.")), row.name);
            // The label takes all the height its wrapped text needs, and the window holds the label.
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), row.name);
            QVERIFY2(summary.rect().contains(label->geometry()), row.name);
            QVERIFY2(summary.width() == designed.width(), row.name);
            QVERIFY2(summary.height() >= designed.height(), row.name);
            QVERIFY2(summary.height() >= lastHeight, row.name);
            lastHeight = summary.height();
        }
        // Back to a short summary: the window shrinks again, no taller than its own size needs.
        summary.ShowSummary(RunSummaryText(RunLog{true, {}, {}, {}, {}, {}}));
        QVERIFY(summary.height() < lastHeight);
    }
};

} // namespace fyrel::run::test

QTEST_MAIN(fyrel::run::test::ZoneRunGuiTest)
#include "zone_run_gui_test.moc"
