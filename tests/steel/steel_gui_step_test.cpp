// The flow chart's steel steps as the user meets them, on the offscreen platform: the save
// question, the pointer and status texts, the messages in their order, the result flags and what
// the result window shows.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include "app/document/locale_numbers.h"
#include "app/document/result_files.h"
#include "app/steel/pages/result_window.h"
#include "app/steel/pages/steel_steps.h"
#include "platform/files/project_run_lock.h"
#include "tests/platform/failing_flock.h"
#include "platform/services/message_box.h"
#include "steel_gui_recording_view.h"

namespace fyrel::steel::test {

using document::ProjectData;
using platform::ScriptedMessageBox;

namespace {

const QString kSaveFirst = QStringLiteral("You must save data before continuing.\r\nSave new values to file ?");
const QString kStepError = QStringLiteral("There was an error computing the Steel Temperature.\r\n");
const QString kComputing = QStringLiteral("status Computing. Please Wait ...");
const QString kProgramCaption = QStringLiteral("Fyrel v2.2");
const QString kApplicationTitle = QStringLiteral("Fyrel V2.2");

QStringList Prompts(const ScriptedMessageBox& box)
{
    QStringList prompts;
    for (const auto& shown : box.ShownBoxes()) {
        prompts << QStringLiteral("%1|%2|%3").arg(shown.prompt).arg(shown.style).arg(shown.title);
    }
    return prompts;
}

QString Prompt(const QString& prompt, int style, const QString& title)
{
    return QStringLiteral("%1|%2|%3").arg(prompt).arg(style).arg(title);
}

// A number with two decimals as the window shows it.
QString Shown(double value)
{
    return QString::number(value, 'f', 2).replace(QLatin1Char('.'), document::GetDecimalSeparator());
}

} // namespace

class SteelStepGuiTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;

    QString Folder() const { return folder_.path(); }
    bool Exists(const char* name) const { return QFile::exists(QDir(Folder()).filePath(QString::fromUtf8(name))); }
    void Clear() const
    {
        QDir dir(Folder());
        for (const QString& name : dir.entryList(QDir::Files))
            dir.remove(name);
    }
    ProjectData Project(HeatingOption heating) const { return test::StepProject(Folder(), heating); }

private slots:
    void init()
    {
        QVERIFY(folder_.isValid());
        Clear();
    }

    void nominalCurveOfAnUntitledProjectIsSavedFirst()
    {
        struct Case {
            const char* name;
            QList<int> answers;
            QString saveAsName;
            bool computed;
            QStringList events;
        };
        const QStringList computedEvents{QStringLiteral("SaveFileAs"),
                                         QStringLiteral("ClearIsDirty"),
                                         QStringLiteral("ProcessPendingEvents"),
                                         QStringLiteral("busy"),
                                         kComputing,
                                         QStringLiteral("charts gas 1 steel 1"),
                                         QStringLiteral("idle"),
                                         QStringLiteral("status house.fyr"),
                                         QStringLiteral("ready 1")};
        const QList<Case> cases{
            {"No: nothing is computed",
             {platform::msg::kResultNo},
             QStringLiteral("house"),
             false,
             {QStringLiteral("ready 0")}},
            {"closed: nothing is computed", {}, QStringLiteral("house"), false, {QStringLiteral("ready 0")}},
            {"Yes and the dialog cancelled",
             {platform::msg::kResultYes},
             QString(),
             false,
             {QStringLiteral("SaveFileAs"), QStringLiteral("ready 0")}},
            {"Yes and saved as house: written, then computed",
             {platform::msg::kResultYes},
             QStringLiteral("house"),
             true,
             computedEvents},
        };
        for (const Case& c : cases) {
            Clear();
            ProjectData p = Project(HeatingOption::Iso834);
            p.ProjectName.clear();
            ScriptedMessageBox box(c.answers);
            platform::ScopedMessageBox scoped(box);
            test::RecordingView view(p);
            view.saveAsName = c.saveAsName;
            view.dirty = true;
            QCOMPARE(RunSteelTemperatureStep(p, view), c.computed);
            QVERIFY2(view.events == c.events, qPrintable(QString::fromUtf8(c.name) + ": " + view.events.join(", ")));
            QCOMPARE(Prompts(box), QStringList{Prompt(kSaveFirst, 36, kProgramCaption)});
            QCOMPARE(Exists("house.fyr"), c.computed);
            QCOMPARE(Exists("house.nat"), c.computed);
            QCOMPARE(Exists("house.stt"), c.computed);
        }
    }

    void unsavedChangesThatCannotBeWrittenStopTheStep()
    {
        ProjectData p = Project(HeatingOption::Iso834);
        p.ProjectFolder = QDir(Folder()).filePath(QStringLiteral("gone")) + QLatin1Char('/');
        ScriptedMessageBox box;
        platform::ScopedMessageBox scoped(box);
        test::RecordingView view(p);
        view.dirty = true;
        QVERIFY(!RunSteelTemperatureStep(p, view));
        // The flags of unsaved changes stay: the changes were not saved.
        QCOMPARE(view.events, (QStringList{QStringLiteral("ProcessPendingEvents"), QStringLiteral("ready 0")}));
        QVERIFY(view.dirty);
        const QStringList prompts = Prompts(box);
        QCOMPARE(prompts.size(), 2);
        QVERIFY2(prompts[0].startsWith(QStringLiteral("Error Save File ")), qPrintable(prompts[0]));
        QCOMPARE(prompts[1], Prompt(QStringLiteral("Could not replace existing file.\r\nCannot continue."), 16,
                                    QStringLiteral("File Save")));
    }

    void steelTemperatureStepReportsItsOutcome()
    {
        struct Case {
            const char* name;
            HeatingOption heating;
            const char* zoneResults;
            QString endOfCalculation;
            bool ready;
            QString charts;
            QString prompt; // the start of the one message shown; empty: none
            int style;
            int furthest; // percent of the end of calculation the heating reached
        };
        const QList<Case> cases{
            {"hot zone of the zone results", HeatingOption::HotZone, "two_zone.pri", QStringLiteral("600"), true,
             QStringLiteral("charts gas 0 steel 1"), QString(), 0, 100},
            {"maximum of the localised fire and the hot zone", HeatingOption::MaximumOfBoth, "two_zone.pri",
             QStringLiteral("600"), true, QStringLiteral("charts gas 1 steel 1"), QString(), 0, 100},
            {"zone results that end early: told, and heated to their end", HeatingOption::HotZone, "two_zone.pri",
             QStringLiteral("1200"), true, QStringLiteral("charts gas 0 steel 1"),
             QStringLiteral("Run ended early at 600 s of 1200 s.\r\n"
                            "The gas temperature ends at 600 s: the steel is heated up to that time only."),
             48, 50},
            {"hot zone without zone results", HeatingOption::HotZone, nullptr, QStringLiteral("600"), false,
             QStringLiteral("charts gas 0 steel 0"), kStepError + QStringLiteral("The zone result file "), 16, 0},
        };
        for (const Case& c : cases) {
            Clear();
            if (c.zoneResults != nullptr)
                test::CopyZoneResults(Folder(), c.zoneResults);
            ProjectData p = Project(c.heating);
            p.parameters.txtParameters[document::parameter::kEndOfCalculation] = c.endOfCalculation;
            ScriptedMessageBox box;
            platform::ScopedMessageBox scoped(box);
            test::RecordingView view(p);
            QCOMPARE(RunSteelTemperatureStep(p, view), c.ready);
            const QStringList expected{QStringLiteral("busy"),
                                       kComputing,
                                       c.charts,
                                       QStringLiteral("idle"),
                                       QStringLiteral("status house.fyr"),
                                       QStringLiteral("ready %1").arg(int(c.ready))};
            QVERIFY2(view.events == expected, qPrintable(QString::fromUtf8(c.name) + ": " + view.events.join(", ")));
            QVERIFY2(!view.progress.empty() && view.progress.back() == 0, c.name);
            QCOMPARE(*std::max_element(view.progress.begin(), view.progress.end()), c.furthest);
            QCOMPARE(Exists("house.stt"), c.ready);
            if (c.prompt.isEmpty()) {
                QVERIFY2(box.ShownBoxes().isEmpty(), c.name);
                continue;
            }
            QCOMPARE(box.ShownBoxes().size(), 1);
            const auto& shown = box.ShownBoxes().front();
            QVERIFY2(shown.prompt.startsWith(c.prompt), qPrintable(shown.prompt));
            QCOMPARE(shown.style, c.style);
            QCOMPARE(shown.title, kProgramCaption);
        }
    }

    // While a zone run of the project holds its files (in another copy, or in this one), the steel
    // step reads and writes none of them: it is refused with the reason, and runs once the run has
    // ended.
    void steelTemperatureWaitsForTheEndOfAZoneRunOfTheProject()
    {
        test::CopyZoneResults(Folder(), "two_zone.pri");
        ProjectData p = Project(HeatingOption::HotZone);
        p.parameters.txtParameters[document::parameter::kEndOfCalculation] = QStringLiteral("600");
        platform::ProjectRunLock run;
        QVERIFY(run.Acquire(QFile::encodeName(p.ProjectFolder + p.ProjectName).toStdString()));
        ScriptedMessageBox box;
        platform::ScopedMessageBox scoped(box);
        test::RecordingView view(p);
        QVERIFY(!RunSteelTemperatureStep(p, view));
        QCOMPARE(
            Prompts(box),
            QStringList{Prompt(document::RunUnderWayRefusal(QStringLiteral("house.fyr"),
                                                            QStringLiteral("The steel temperature was not computed")),
                               64, kApplicationTitle)});
        QVERIFY(!Exists("house.stt"));
        QCOMPARE(view.ready, std::optional<bool>(false));

        run.Release();
        QVERIFY(RunSteelTemperatureStep(p, view));
        QVERIFY(Exists("house.stt"));
    }

    // Where the folder takes no lock (no lock manager on a network share), the step says what
    // failed and computes without the lock: no other copy's run is named, no lock file is left.
    void steelTemperatureWithoutALockHereSaysSoAndComputes()
    {
        test::CopyZoneResults(Folder(), "two_zone.pri");
        ProjectData p = Project(HeatingOption::HotZone);
        p.parameters.txtParameters[document::parameter::kEndOfCalculation] = QStringLiteral("600");
        platform::test::FailFlockWith(ENOLCK);
        const auto restore = qScopeGuard([] { platform::test::FailFlockWith(0); });
        ScriptedMessageBox box;
        platform::ScopedMessageBox scoped(box);
        test::RecordingView view(p);
        QVERIFY(RunSteelTemperatureStep(p, view));
        const QString lockFile = p.ProjectFolder + p.ProjectName + QStringLiteral(".lck");
        QCOMPARE(Prompts(box),
                 QStringList{Prompt(document::RunLockUnavailable(
                                        QStringLiteral("house.fyr"),
                                        lockFile + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(ENOLCK)),
                                        QStringLiteral("The steel temperature is computed without it")),
                                    48, kApplicationTitle)});
        QVERIFY(Exists("house.stt"));
        QVERIFY(!QFile::exists(lockFile));
    }

    void fireResistanceOfASampleMemberAppearsInTheResultWindow()
    {
        QVERIFY(test::HeatByStandardFire(Folder()));
        struct Case {
            const char* name;
            std::function<void(ProjectData&)> change;
            QString sectionClass;
        };
        const QList<Case> cases{
            {"Tension", test::TensionAtHalfItsResistance, QStringLiteral("not relevant")},
            {"Compression", test::CompressionOver300Centimetres, QStringLiteral("Class 3")},
            {"Bending", test::BendingOf80KilonewtonMetres, QStringLiteral("Class 1")},
            {"Bending and Axial Compression", test::BendingAndCompression, QStringLiteral("Class 1")},
        };
        for (const Case& c : cases) {
            ProjectData p = Project(HeatingOption::Iso834);
            c.change(p);
            ScriptedMessageBox box;
            platform::ScopedMessageBox scoped(box);
            test::RecordingView view(p);
            RunFireResistanceStep(p, view);
            const QStringList expected{QStringLiteral("busy"),
                                       kComputing,
                                       QStringLiteral("stored"),
                                       QStringLiteral("idle"),
                                       QStringLiteral("status house.fyr"),
                                       QStringLiteral("result window")};
            QVERIFY2(view.events == expected, qPrintable(QString::fromUtf8(c.name) + ": " + view.events.join(", ")));
            QVERIFY2(box.ShownBoxes().isEmpty(), c.name);
            QCOMPARE(view.progress.back(), 0);
            QVERIFY(view.stored.has_value());
            const SteelCheckResults& r = *view.stored;
            QVERIFY2(r.SteelCriticalTemperature > 20 && r.SteelFireResistance > 0, c.name);
            QCOMPARE(view.window[QStringLiteral("lblResult(10)")], QString::fromUtf8(c.name));
            QCOMPARE(view.window[QStringLiteral("lblResult(11)")], Shown(r.SteelCriticalTemperature));
            QCOMPARE(view.window[QStringLiteral("lblResult(12)")], Shown(r.SteelFireResistance / 60.0));
            QCOMPARE(view.window[QStringLiteral("lblResult(13)")], c.sectionClass);
            QCOMPARE(view.window[QStringLiteral("lblResult(14)")], QStringLiteral("IPE 300"));
            QCOMPARE(view.window[QStringLiteral("lblResult(47)")], QStringLiteral("\u00B0C"));
            const QString message = view.window[QStringLiteral("lblMessage")];
            QVERIFY2(message.startsWith(
                         QStringLiteral("Fire Resistance: %1 sec = ").arg(static_cast<int>(r.SteelFireResistance))),
                     qPrintable(message));
        }
    }

    void fireResistanceMessagesWithoutAResultWindow()
    {
        QVERIFY(test::HeatByStandardFire(Folder()));
        struct Case {
            const char* name;
            std::function<void(ProjectData&)> change;
            QString message;
            bool stored;
            float critical;
        };
        const QList<Case> cases{
            {"Class 4", test::Class4InCompression, QStringLiteral("Profile is Class 4 at 20 \u00B0C"), true, -20},
            {"fails at 20 °C",
             [](ProjectData& p) {
                 p.element.cboSteel = 0;
                 p.element.txtNfid = QStringLiteral("5000");
             },
             QStringLiteral("The axial load: 5000kN is higher than the critical load at 20\u00B0C: %1 kN.\r\n"
                            "Select another profile, take another yield strength or decrease the load.")
                 .arg(QString::fromUtf8("1264.535").replace(QLatin1Char('.'), document::GetDecimalSeparator())),
             true, -1},
            {"a refused bending moment",
             [](ProjectData& p) {
                 p.element.cboAnalysis = 2;
                 p.element.txtMfid = QStringLiteral("0");
                 p.element.txtk1 = QStringLiteral("1");
                 p.element.txtk2 = QStringLiteral("1");
             },
             QStringLiteral(
                 "The design moment Mfi,d of the element page is out of range: \"0\"; it must be greater than "
                 "0 and at most 1000000 kNm."),
             false, 0},
            {"an element field in letters", [](ProjectData& p) { p.element.txtNfid = QStringLiteral("kN"); },
             QStringLiteral("The design axial force Nfi,d of the element page is not a number: \"kN\"."), false, 0},
        };
        for (const Case& c : cases) {
            ProjectData p = Project(HeatingOption::Iso834);
            c.change(p);
            ScriptedMessageBox box;
            platform::ScopedMessageBox scoped(box);
            test::RecordingView view(p);
            RunFireResistanceStep(p, view);
            QStringList expected{QStringLiteral("busy"), kComputing, QStringLiteral("stored"), QStringLiteral("idle"),
                                 QStringLiteral("status house.fyr")};
            if (!c.stored)
                expected.removeAll(QStringLiteral("stored"));
            QVERIFY2(view.events == expected, qPrintable(QString::fromUtf8(c.name) + ": " + view.events.join(", ")));
            QCOMPARE(Prompts(box), QStringList{Prompt(c.message, 16, kApplicationTitle)});
            QCOMPARE(view.stored.has_value(), c.stored);
            if (c.stored) {
                QCOMPARE(view.stored->SteelCriticalTemperature, c.critical);
                QCOMPARE(view.stored->SteelFireResistance, 0.0F);
            }
        }
    }

    void changedNominalHeatingIsComputedBeforeTheCheck()
    {
        // A changed member heated by a nominal curve: its temperatures come first.
        ProjectData p = Project(HeatingOption::Hydrocarbon);
        test::TensionAtHalfItsResistance(p);
        {
            ScriptedMessageBox box;
            platform::ScopedMessageBox scoped(box);
            test::RecordingView view(p);
            view.steelInputDirty = true;
            RunFireResistanceStep(p, view);
            QCOMPARE(view.events.first(), QStringLiteral("busy"));
            QVERIFY2(view.events.contains(QStringLiteral("ready 1")), qPrintable(view.events.join(", ")));
            QCOMPARE(view.events.last(), QStringLiteral("result window"));
            QVERIFY(Exists("house.stt"));
        }
        // A steel computation that fails ends the step: the old check is not repeated on nothing.
        p.parameters.txtParameters[document::parameter::kPrintingStep] = QStringLiteral("a");
        ScriptedMessageBox box;
        platform::ScopedMessageBox scoped(box);
        test::RecordingView view(p);
        view.steelInputDirty = true;
        RunFireResistanceStep(p, view);
        QCOMPARE(view.events, (QStringList{QStringLiteral("busy"), kComputing, QStringLiteral("charts gas 0 steel 0"),
                                           QStringLiteral("idle"), QStringLiteral("status house.fyr"),
                                           QStringLiteral("ready 0"), QStringLiteral("EnableSteps")}));
        QCOMPARE(box.ShownBoxes().size(), 1);
        QVERIFY(box.ShownBoxes().front().prompt.startsWith(kStepError));
        QVERIFY(!Exists("house.stt"));
    }

    void fireResistanceWithoutSteelTemperaturesShowsNoWindow()
    {
        ProjectData p = Project(HeatingOption::HotZone);
        ScriptedMessageBox box;
        platform::ScopedMessageBox scoped(box);
        test::RecordingView view(p);
        RunFireResistanceStep(p, view);
        QVERIFY(!view.events.contains(QStringLiteral("result window")));
        QCOMPARE(box.ShownBoxes().size(), 1);
        QVERIFY2(box.ShownBoxes().front().prompt.startsWith(QStringLiteral("The steel temperature file ")),
                 qPrintable(box.ShownBoxes().front().prompt));
        QVERIFY(view.stored.has_value());
        QCOMPARE(view.stored->SteelFireResistance, 0.0F);
    }

    void resultWindowShowsItsTextsWhereTheyBelong()
    {
        ResultWindowTexts texts;
        texts.message = "Fire Resistance: 1230 sec = 20,5 min.";
        texts.analysis = "Tension";
        texts.criticalTemperature = "584,67";
        texts.fireResistance = "20,50";
        texts.sectionClass = "not relevant";
        texts.profile = "IPE 300";
        texts.area = "53,81";
        texts.sectionFactor = "167,26";
        texts.shadowFactor = "No (Protected Section)";
        texts.wely = "557,1";
        texts.welz = "80,5";
        texts.wply = "628,4";
        texts.wplz = "125,2";
        texts.iy = "12,46";
        texts.iz = "3,35";
        const ResultWindow window(texts);
        QCOMPARE(window.objectName(), QStringLiteral("frmResult"));
        const auto text = [&window](int index) {
            const QLabel* label = window.ResultLabel(index);
            return label != nullptr ? label->text() : QStringLiteral("(missing)");
        };
        const QLabel* message = window.findChild<QLabel*>(QStringLiteral("lblMessage"));
        QVERIFY(message != nullptr);
        QCOMPARE(message->text(), QStringLiteral("Fire Resistance: 1230 sec = 20,5 min."));
        const QList<std::pair<int, QString>> rows{{43, "Analysis:"},
                                                  {10, "Tension"},
                                                  {44, "Critical Temperature:"},
                                                  {11, "584,67"},
                                                  {47, "\u00B0C"},
                                                  {45, "Fire Resistance:"},
                                                  {12, "20,50"},
                                                  {48, "min"},
                                                  {46, "Class of the Cross Section:"},
                                                  {13, "not relevant"},
                                                  {0, "Profile:"},
                                                  {14, "IPE 300"},
                                                  {20, "Area of the Cross Section:"},
                                                  {1, "53,81"},
                                                  {29, "cm\u00B2"},
                                                  {21, "Section Factor:"},
                                                  {2, "167,26"},
                                                  {31, "m\u207B\u00B9"},
                                                  {22, "Correction Factor for the Shadow Effect:"},
                                                  {3, "No (Protected Section)"},
                                                  {4, "557,1"},
                                                  {33, "cm\u00B3"},
                                                  {5, "80,5"},
                                                  {35, "cm\u00B3"},
                                                  {25, "Plastic Section Modulus About Major Axis (y - y) Wply:"},
                                                  {6, "628,4"},
                                                  {37, "cm\u00B3"},
                                                  {26, "Plastic Section Modulus About Minor Axis (z - z) Wplz:"},
                                                  {7, "125,2"},
                                                  {39, "cm\u00B3"},
                                                  {27, "Radius of Gyration About Major Axis (y - y) iy:"},
                                                  {8, "12,46"},
                                                  {41, "cm"},
                                                  {28, "Radius of Gyration About Minor Axis (z - z) iz:"},
                                                  {9, "3,35"},
                                                  {42, "cm"}};
        for (const auto& [index, expected] : rows) {
            QVERIFY2(text(index) == expected,
                     qPrintable(QStringLiteral("lblResult(%1): %2").arg(index).arg(text(index))));
        }
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("fraResult(1)")) != nullptr);
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("fraResult(2)")) != nullptr);
    }

    void resultWindowIsModalUntilOk()
    {
        QWidget owner;
        owner.show();
        bool pressed = false;
        QTimer::singleShot(0, [&pressed] {
            QWidget* modal = QApplication::activeModalWidget();
            QPushButton* ok = modal != nullptr ? modal->findChild<QPushButton*>(QStringLiteral("cmdResult")) : nullptr;
            if (ok != nullptr) {
                pressed = true;
                ok->click();
            }
        });
        ShowResultWindow(ResultWindowTexts{}, &owner);
        QVERIFY(pressed);
        QVERIFY(owner.findChild<ResultWindow*>() == nullptr);
    }
};

} // namespace fyrel::steel::test

QTEST_MAIN(fyrel::steel::test::SteelStepGuiTest)
#include "steel_gui_step_test.moc"
