#include "tests/steel/pages_support.h"

#include "app/steel/pages/moment_diagram_drawing.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

namespace fyrel::steel::test {
namespace {

QLineEdit* Moment(const MomentDiagramPage& page, int i)
{
    return Find<QLineEdit>(page, QStringLiteral("txtSlenderness(%1)").arg(i));
}

QComboBox* Diagram(const MomentDiagramPage& page)
{
    return Find<QComboBox>(page, QStringLiteral("cboDiagram"));
}

QComboBox* Load(const MomentDiagramPage& page)
{
    return Find<QComboBox>(page, QStringLiteral("cboLoad"));
}

QString Defined(const ElementPage& page, int axis)
{
    return Find<QLabel>(page, QStringLiteral("lblElement(%1)").arg(29 + axis))->text();
}

} // namespace

class MomentDiagramPageTest : public QObject {
    Q_OBJECT

private slots:
    void subPageOfTheElementPage()
    {
        SteelPagesFixture f;
        f.Name(QStringLiteral("Hall"));
        f.element->Open();
        f.host.calls.clear();
        f.moment->OpenForAxis(2);
        QCOMPARE(f.moment->MomentAxis(), 2);
        QCOMPARE(f.host.calls, (QStringList{"caption Bending - Hall", "show fraSlenderness(0)"}));
        Diagram(*f.moment)->setCurrentIndex(2);
        Load(*f.moment)->setCurrentIndex(1);
        Moment(*f.moment, 0)->setText(QStringLiteral("10"));
        Moment(*f.moment, 1)->setText(QStringLiteral("-5"));
        Moment(*f.moment, 2)->setText(QStringLiteral("12.5"));
        QVERIFY(f.host.flags.Moment(2).Changed);
        f.host.calls.clear();
        f.moment->Ok();
        // Back to the element page, with no step mark and no step enabling.
        QCOMPARE(f.host.calls, (QStringList{"caption Element - Hall", "show fraElement(0)"}));
        QCOMPARE(f.host.project.MomentDiagramZ, (document::MomentDiagram{1, 2, 10.0F, -5.0F, 12.5F}));
        QCOMPARE(f.host.project.MomentDiagramY, document::MomentDiagram{});
        QCOMPARE(Defined(*f.element, 2), QStringLiteral("(defined)"));
        QCOMPARE(Defined(*f.element, 1), QStringLiteral("(not defined)"));
        QVERIFY(f.host.project.element.lblElement31Defined);
        QVERIFY(f.host.flags.Moment(2).Dirty);
        QVERIFY(!f.host.flags.Moment(2).Changed);
        QVERIFY(!f.host.flags.Moment(1).Dirty);
    }

    void returnEnablesTheElementsOk()
    {
        SteelPagesFixture f;
        List(*f.element, "cboAnalysis")->setCurrentIndex(3);
        for (int i = 0; i < 3; ++i)
            Find<QLineEdit>(*f.element, QStringLiteral("txtNMfi(%1)").arg(i))->setText(QStringLiteral("10"));
        for (int i = 1; i <= 2; ++i)
            Find<QLineEdit>(*f.element, QStringLiteral("txtBLength(%1)").arg(i))->setText(QStringLiteral("300"));
        // Each axis carries a moment: its diagram needs an end moment.
        f.moment->OpenForAxis(1);
        Moment(*f.moment, 0)->setText(QStringLiteral("10"));
        f.moment->Ok();
        QVERIFY(!OkEnabled(*f.element));
        f.moment->OpenForAxis(2);
        Moment(*f.moment, 1)->setText(QStringLiteral("-10"));
        f.moment->Ok();
        QVERIFY(OkEnabled(*f.element));
    }

    void eachAxisShowsItsOwnRecord()
    {
        SteelPagesFixture f;
        f.host.project.MomentDiagramZ = {0, 1, 0.0F, 0.0F, 7.5F};
        f.moment->OpenForAxis(1);
        Moment(*f.moment, 0)->setText(QStringLiteral("100"));
        f.moment->Ok();
        f.moment->OpenForAxis(2);
        QCOMPARE(Diagram(*f.moment)->currentIndex(), 1);
        QCOMPARE(Load(*f.moment)->currentIndex(), 0);
        QCOMPARE(Moment(*f.moment, 0)->text(), QStringLiteral("0"));
        QCOMPARE(Moment(*f.moment, 2)->text(), QStringLiteral("7.5"));
        QVERIFY(!f.host.flags.Moment(2).Changed);
        f.moment->Cancel();
        f.moment->OpenForAxis(1);
        QCOMPARE(Moment(*f.moment, 0)->text(), QStringLiteral("100"));
    }

    void okWithoutAnEditDefinesButDoesNotMark()
    {
        SteelPagesFixture f;
        f.moment->OpenForAxis(1);
        f.moment->Ok();
        QCOMPARE(Defined(*f.element, 1), QStringLiteral("(defined)"));
        QVERIFY(!f.host.flags.Moment(1).Dirty);
    }

    void cancelLeavesRecordAndMark()
    {
        SteelPagesFixture f;
        f.moment->OpenForAxis(1);
        Moment(*f.moment, 0)->setText(QStringLiteral("30"));
        f.moment->Ok();
        const document::ProjectData confirmed = f.host.project;
        f.moment->OpenForAxis(1);
        Diagram(*f.moment)->setCurrentIndex(1);
        Moment(*f.moment, 0)->setText(QStringLiteral("55"));
        f.host.calls.clear();
        f.moment->Cancel();
        QCOMPARE(f.host.calls, (QStringList{"caption Element", "show fraElement(0)"}));
        QCOMPARE(Moment(*f.moment, 0)->text(), QStringLiteral("30"));
        QCOMPARE(Diagram(*f.moment)->currentIndex(), 0);
        QVERIFY(Moment(*f.moment, 0)->isEnabled());
        QVERIFY(!f.host.flags.Moment(1).Changed);
        QCOMPARE(f.host.project, confirmed);
    }

    void diagramKinds_data()
    {
        QTest::addColumn<int>("diagram");
        QTest::addColumn<QList<bool>>("enabled"); // load list, M1, M2, M
        QTest::addColumn<QStringList>("moments");
        QTest::addColumn<bool>("valid");
        using Flags = QList<bool>;
        QTest::newRow("end moments") << 0 << Flags{false, true, true, false} << QStringList{"100", "-50", "x"} << true;
        QTest::newRow("end moments, M2 missing")
            << 0 << Flags{false, true, true, false} << QStringList{"100", "", "1"} << false;
        QTest::newRow("lateral loads: the moments do not count")
            << 1 << Flags{true, false, false, false} << QStringList{"a", "b", "c"} << true;
        // "Moment M (must be > 0)", as its caption says.
        QTest::newRow("both, a negative M")
            << 2 << Flags{true, true, true, true} << QStringList{"1", "2", "-3"} << false;
        QTest::newRow("both, M = 0") << 2 << Flags{true, true, true, true} << QStringList{"1", "2", "0"} << false;
        QTest::newRow("both, negative end moments")
            << 2 << Flags{true, true, true, true} << QStringList{"-1", "-2", "3"} << true;
        QTest::newRow("both, M missing") << 2 << Flags{true, true, true, true} << QStringList{"1", "2", ""} << false;
    }

    void diagramKinds()
    {
        QFETCH(int, diagram);
        QFETCH(QList<bool>, enabled);
        QFETCH(QStringList, moments);
        QFETCH(bool, valid);
        SteelPagesFixture f;
        f.moment->OpenForAxis(1);
        Diagram(*f.moment)->setCurrentIndex(diagram);
        for (int i = 0; i < 3; ++i)
            Moment(*f.moment, i)->setText(moments.at(i));
        QCOMPARE(Load(*f.moment)->isEnabled(), enabled.at(0));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Moment(*f.moment, i)->isEnabled(), enabled.at(i + 1));
        QCOMPARE(Find<QLabel>(*f.moment, QStringLiteral("lblPicture(0)"))->isHidden(), !enabled.at(1));
        QCOMPARE(OkEnabled(*f.moment), valid);
        // Disabled fields keep their texts; OK stores all three.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Moment(*f.moment, i)->text(), moments.at(i));
        if (valid) {
            f.moment->Ok();
            QCOMPARE(f.host.project.MomentDiagramY.DiagramIndex, diagram);
        }
    }

    void drawnOrdinates()
    {
        // End moments 100 and -50: 30 pixels below the axis at the left end, 15 above at the right.
        const MomentSketch ends = MomentDiagramLines(0, 321, 150, {100.0F, -50.0F, 0.0F});
        QCOMPARE(ends.ordinates.size(), std::size_t{301});
        QCOMPARE(ends.ordinates.front().x, 10);
        QCOMPARE(ends.ordinates.front().yFrom, 75);
        QCOMPARE(ends.ordinates.front().yTo, 105);
        QCOMPARE(ends.ordinates.back().x, 310);
        QCOMPARE(ends.ordinates.back().yTo, 60);
        QCOMPARE(ends.axis, QPolygon({QPoint(10, 73), QPoint(10, 77), QPoint(311, 77), QPoint(311, 73)}));

        // A lateral load plus end moments: the end-moment line plus the load's shape, whose
        // mid-span value is M; M is the largest moment, 30 pixels off the axis.
        for (const int kind : {3, 4}) {
            const MomentSketch both = MomentDiagramLines(kind, 321, 150, {0.0F, 0.0F, 20.0F});
            const auto mid = std::find_if(both.ordinates.begin(), both.ordinates.end(),
                                          [](const Ordinate& o) { return o.x == 160; });
            QVERIFY(mid != both.ordinates.end());
            QCOMPARE(mid->yTo, 105);
            QCOMPARE(both.ordinates.front().yTo, 75);
        }
        // The concentrated load's triangle draws its mid-span ordinate from both sides.
        QCOMPARE(MomentDiagramLines(2, 321, 150, {}).ordinates.size(), std::size_t{302});

        // All moments 0: flat diagrams, and still the axis.
        for (const int kind : {0, 3, 4}) {
            const MomentSketch flat = MomentDiagramLines(kind, 321, 150, {});
            QVERIFY(std::all_of(flat.ordinates.begin(), flat.ordinates.end(),
                                [](const Ordinate& o) { return o.yTo == o.yFrom; }));
            QCOMPARE(flat.axis.size(), 4);
        }
        // A picture too narrow for a diagram draws its axis only.
        QVERIFY(MomentDiagramLines(0, 15, 150, {1.0F, 2.0F, 3.0F}).ordinates.empty());
    }

    void drawnPicture()
    {
        QImage picture(321, 150, QImage::Format_RGB32);
        DrawMomentDiagram(picture, 0, {100.0F, -50.0F, 0.0F}, Qt::white);
        QCOMPARE(picture.pixelColor(10, 100), QColor(Qt::red));   // below the axis at the left end
        QCOMPARE(picture.pixelColor(10, 60), QColor(Qt::white));  // nothing above it there
        QCOMPARE(picture.pixelColor(310, 62), QColor(Qt::red));   // above the axis at the right end
        QCOMPARE(picture.pixelColor(150, 75), QColor(Qt::black)); // the beam axis
        // Every kind of every page draws, whatever the fields hold.
        SteelPagesFixture f;
        f.moment->OpenForAxis(1);
        for (int diagram = 0; diagram < 3; ++diagram)
            for (int load = 0; load < 2; ++load) {
                Diagram(*f.moment)->setCurrentIndex(diagram);
                Load(*f.moment)->setCurrentIndex(load);
                for (const char* value : {"0", "-1e30", "x", "9999999999999999999999999999999999999999999999"})
                    Moment(*f.moment, 2)->setText(QString::fromLatin1(value));
                QVERIFY(!Find<QWidget>(*f.moment, QStringLiteral("picProfile(2)"))->grab().isNull());
            }
    }

private:
    static QComboBox* List(const QWidget& page, const char* name)
    {
        return Find<QComboBox>(page, QString::fromLatin1(name));
    }
};

int RunMomentDiagramPageTests(int argc, char** argv)
{
    MomentDiagramPageTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::steel::test

#include "pages_moment_test.moc"
