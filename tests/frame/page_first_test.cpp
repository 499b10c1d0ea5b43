#include "program_harness.h"

#include "app/document/locale_numbers.h"
#include "app/frame/calc/flow_steps.h"
#include "app/frame/status_panels.h"
#include "app/pagekit/grid_editor/grid.h"
#include "app/pagekit/grid_editor/grid_cell_editor.h"
#include "app/pagekit/page.h"
#include "app/run/calc/solver_input.h"
#include "engine/run_input.h"
#include "platform/services/locale_access.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

// The page checks as the oracle of what a run takes. Each edit, typed into the pages of the
// started program at a limit of a field or of a rule that joins fields, is either refused by its
// page, or written into the solver input and read by the zone model's own reader without a
// refusal: no later step refuses what a page let through.

namespace fyrel::frame::test {
namespace {

const QString kDesignFire = QStringLiteral(FYREL_FIXTURES "/document/project/rect_design_fire.fyr");
const QString kUserFire = QStringLiteral(FYREL_FIXTURES "/document/project/any_user_fire.fyr");

// A number as the user types it under the locale in force.
QString Typed(const char* number)
{
    return QString::fromLatin1(number).replace(QLatin1Char('.'), document::GetDecimalSeparator());
}

void SetBox(QWidget& page, const char* box, const char* number)
{
    Find<QLineEdit>(page, box).setText(Typed(number));
}

// A cell of a grid typed as a user types it: a click opens the editor, Enter commits it.
void TypeIntoCell(QWidget& page, const char* gridName, int row, int col, const char* number)
{
    auto& grid = Find<pagekit::Grid>(page, gridName);
    QApplication::processEvents();
    grid.SetCurrent(row, col);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(row, col).center());
    // The grid's in-cell editor, shown over the cell.
    QLineEdit* editor = nullptr;
    for (QLineEdit* box : page.findChildren<QLineEdit*>()) {
        if (box->objectName().startsWith(QLatin1String("txtEdit")) && !box->isHidden())
            editor = box;
    }
    if (editor == nullptr)
        qFatal("no editor opened on %s(%d, %d)", gridName, row, col);
    editor->selectAll();
    if (*number == '\0')
        QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, Typed(number));
    QTest::keyClick(editor, Qt::Key_Return);
}

// Opens the layers page of Wall 1 from the compartment page.
void WallOne(MainWindow& w)
{
    QWidget& compartment = *w.CurrentPage();
    auto& selector = Find<QComboBox>(compartment, "cboLayers");
    selector.setCurrentIndex(selector.findText(QStringLiteral("Wall 1")));
    Find<QPushButton>(compartment, "cmdDefine").click();
}

// The opening rows 1 and 2 of the open layers page: sill, soffit and width.
std::function<void(QWidget&)> Openings(std::array<const char*, 3> first, std::array<const char*, 3> second)
{
    return [first, second](QWidget& page) {
        auto& grid = Find<pagekit::Grid>(page, "msgOpenings");
        for (int col = 1; col <= 3; ++col) {
            grid.SetTextMatrix(2, col, Typed(first[static_cast<std::size_t>(col - 1)]));
            grid.SetTextMatrix(3, col, Typed(second[static_cast<std::size_t>(col - 1)]));
        }
        for (int row : {2, 3}) {
            grid.SetTextMatrix(row, 4, QStringLiteral("Constant"));
            grid.SetTextMatrix(row, 5, QStringLiteral("no"));
        }
        qobject_cast<pagekit::Page*>(&page)->Recheck();
    };
}

struct Edit {
    const char* name;
    const QString* project;
    int step;
    std::function<void(QWidget&)> edit;
    bool pageTakes; // the limit lies where the case says: the page takes the edit or refuses it
    std::function<void(MainWindow&)> open = {};
};

std::function<void(QWidget&)> Box(const char* box, const char* number)
{
    return [box, number](QWidget& page) { SetBox(page, box, number); };
}

std::function<void(QWidget&)> Both(std::function<void(QWidget&)> a, std::function<void(QWidget&)> b)
{
    return [a, b](QWidget& page) {
        a(page);
        b(page);
    };
}

std::function<void(QWidget&)> Click(const char* name)
{
    return [name](QWidget& page) { Find<QAbstractButton>(page, name).click(); };
}

std::function<void(QWidget&)> Cell(const char* grid, int row, int col, const char* number)
{
    return [grid, row, col, number](QWidget& page) { TypeIntoCell(page, grid, row, col, number); };
}

const std::vector<Edit>& Edits()
{
    // The user fire of the fixture: "Only mf" with its areas typed, heat of combustion 20 MJ/kg,
    // efficiency 0.8, no combustion model, five points (grid rows 2 to 6) from 0 s, 60 s and 300 s
    // up to 0.1429 kg/s and 60 m² on a floor of 60 m², 3 m high. The design fire's compartment is
    // 3.2 m high, its calculation ends at 7200 s.
    static const std::vector<Edit> edits = {
        {"initial temperature at its least", &kDesignFire, step::kParameters, Box("txtParameters(0)", "200"), true},
        {"initial temperature below it", &kDesignFire, step::kParameters, Box("txtParameters(0)", "199.99"), false},
        {"initial temperature of 1e-40 K", &kDesignFire, step::kParameters, Box("txtParameters(0)", "1e-40"), false},
        {"initial temperature at its most", &kDesignFire, step::kParameters, Box("txtParameters(0)", "1000"), true},
        {"initial pressure at its least", &kDesignFire, step::kParameters, Box("txtParameters(1)", "10000"), true},
        {"initial pressure of 1e-40 Pa", &kDesignFire, step::kParameters, Box("txtParameters(1)", "1e-40"), false},
        {"end of calculation at its most", &kDesignFire, step::kParameters, Box("txtParameters(6)", "1000000"), true},
        {"printing step at the end", &kDesignFire, step::kParameters, Box("txtParameters(7)", "7200"), true},
        {"printing step beyond the end", &kDesignFire, step::kParameters, Box("txtParameters(7)", "7200.5"), false},
        {"largest step as close as the result rows keep their times", &kDesignFire, step::kParameters,
         Box("txtParameters(8)", "0.1"), true},
        {"largest step closer than the result rows keep their times", &kDesignFire, step::kParameters,
         Box("txtParameters(8)", "0.09"), false},
        {"radiation through closed openings at 1", &kDesignFire, step::kParameters, Box("txtParameters(2)", "1"), true},
        {"fire just below the ceiling", &kDesignFire, step::kFire, Box("txtFireElevation", "3.19"), true},
        {"fire at the ceiling", &kDesignFire, step::kFire, Box("txtFireElevation", "3.2"), false},
        {"user fire's heat of combustion 0.01 in Only mf", &kUserFire, step::kFire, Box("txtParameters(9)", "0.01"),
         true},
        {"user fire's heat of combustion 0.01 in Only RHR", &kUserFire, step::kFire,
         Both(Click("optUser(1)"), Box("txtParameters(9)", "0.01")), true},
        {"user fire's heat of combustion 0.001 in Only RHR", &kUserFire, step::kFire,
         Both(Click("optUser(1)"), Box("txtParameters(9)", "0.001")), false},
        {"user fire's efficiency 0.0005 in Only RHR", &kUserFire, step::kFire,
         Both(Click("optUser(1)"), Box("txtParameters(10)", "0.0005")), true},
        {"user fire's efficiency 0.0001 in Only RHR", &kUserFire, step::kFire,
         Both(Click("optUser(1)"), Box("txtParameters(10)", "0.0001")), false},
        {"user fire's efficiency at 1 in Only RHR", &kUserFire, step::kFire,
         Both(Click("optUser(1)"), Box("txtParameters(10)", "1")), true},
        {"Max Fire Area at the floor's area", &kUserFire, step::kFire, Both(Click("chkUser"), Box("txtFireArea", "60")),
         true},
        {"Max Fire Area beyond the floor's area", &kUserFire, step::kFire,
         Both(Click("chkUser"), Box("txtFireArea", "60.01")), false},
        {"the extended fire duration over derived areas", &kUserFire, step::kFire,
         Both(Click("chkUser"), [](QWidget& page) { Find<QComboBox>(page, "cboCombustion").setCurrentIndex(2); }),
         true},
        {"an mf whose rate of heat release stays within its range", &kUserFire, step::kFire,
         Cell("msgUserFire", 3, 3, "62.4"), true},
        {"an mf whose rate of heat release passes its range", &kUserFire, step::kFire, Cell("msgUserFire", 3, 3, "63"),
         false},
        {"a time that goes back", &kUserFire, step::kFire, Cell("msgUserFire", 4, 1, "50"), false},
        {"a time equal to the one before", &kUserFire, step::kFire, Cell("msgUserFire", 4, 1, "60"), true},
        {"a point typed below the last and emptied again", &kUserFire, step::kFire,
         Both(Cell("msgUserFire", 9, 1, "5"), Cell("msgUserFire", 9, 1, "")), true},
        {"no fire area after the first point", &kUserFire, step::kFire,
         Both(Both(Cell("msgUserFire", 3, 4, "0"), Cell("msgUserFire", 4, 4, "0")),
              Both(Cell("msgUserFire", 5, 4, "0"), Cell("msgUserFire", 6, 4, "0"))),
         false},
        {"an extractor at the ceiling", &kDesignFire, step::kCompartment, Cell("msgVentilation", 2, 1, "3.2"), true},
        {"an extractor above the ceiling", &kDesignFire, step::kCompartment, Cell("msgVentilation", 2, 1, "3.21"),
         false},
        {"two openings of full width side by side", &kUserFire, step::kCompartment,
         Both(Box("txtWallLength", "4"), Openings({"0", "2", "4"}, {"0.5", "2.5", "4"})), false, WallOne},
        {"two openings of full width one above the other", &kUserFire, step::kCompartment,
         Both(Box("txtWallLength", "4"), Openings({"0", "1", "4"}, {"1", "3", "4"})), true, WallOne},
        {"an opening of the wall's whole face", &kUserFire, step::kCompartment,
         Both(Box("txtWallLength", "4"), Openings({"0", "3", "4"}, {"", "", ""})), true, WallOne},
        {"an opening wider than its wall", &kUserFire, step::kCompartment,
         Both(Box("txtWallLength", "4"), Openings({"0", "2", "4.01"}, {"", "", ""})), false, WallOne},
        {"an opening higher than its wall", &kUserFire, step::kCompartment,
         Both(Box("txtWallLength", "4"), Openings({"0", "3.01", "1"}, {"", "", ""})), false, WallOne},
        {"a soffit at its sill", &kUserFire, step::kCompartment,
         Both(Box("txtWallLength", "4"), Openings({"1", "1", "1"}, {"", "", ""})), false, WallOne},
        {"a negative width", &kUserFire, step::kCompartment,
         Both(Box("txtWallLength", "4"), Openings({"0", "2", "-1"}, {"", "", ""})), false, WallOne},
    };
    return edits;
}

bool OpenProject(Harness& h, const QString& source)
{
    const QString project = h.PathOf(QStringLiteral("Office.fyr"));
    QFile::remove(project);
    return QFile::copy(source, project) && h.window->Commands().OpenAnalysis(project);
}

// The solver input of the document and what the zone model's reader says of it: empty when it
// reads it, else the refusal of the writer or the reader's last run-log line.
QString LaterRefusal(Harness& h, const document::ProjectData& project)
{
    run::SolverInputContext context;
    context.DeltaFactors = h.window->SystemData().DeltaFactors;
    const run::SolverInput input = run::ComposeSolverInput(project, context);
    if (!input.refusal.isEmpty())
        return QStringLiteral("writer: ") + input.refusal;
    QFile dat(h.PathOf(QStringLiteral("probe.dat")));
    if (!dat.open(QIODevice::WriteOnly) || dat.write(input.Bytes()) != input.Bytes().size())
        return QStringLiteral("the solver input could not be written");
    dat.close();
    engine::ModelInput model;
    platform::TextFileWriter log;
    if (engine::ReadRunInput(QFile::encodeName(h.PathOf(QStringLiteral("probe"))).toStdString(), model, log)) {
        log.Close();
        return {};
    }
    QFile runLog(h.PathOf(QStringLiteral("probe.OUT")));
    const QStringList lines =
        runLog.open(QIODevice::ReadOnly) ? QString::fromLatin1(runLog.readAll()).split('\n') : QStringList();
    return QStringLiteral("reader: ") + (lines.size() > 1 ? lines.at(lines.size() - 2) : QStringLiteral("no run log"));
}

// How the program answers a change on page B that makes page A's confirmed values wrong.
enum class Answer {
    Taken,    // B's OK goes through; A stays confirmed
    Refused,  // B's page refuses, naming A's page
    Unmarked, // B's OK goes through; A loses its mark at once and a box says why
};

struct CrossEdit {
    const char* name;
    const QString* project;
    int stepA;
    std::function<void(QWidget&)> editA;
    int stepB;
    std::function<void(QWidget&)> editB;
    Answer answer;
    const char* named; // the page the answer names
};

std::function<void(QWidget&)> Nothing()
{
    return [](QWidget&) {};
}

// The Parameters page's "Rest&ore", answered Yes.
std::function<void(QWidget&)> Restore(Harness& h)
{
    return [&h](QWidget& page) {
        h.box.Answer(platform::msg::kResultYes);
        Find<QAbstractButton>(page, "cmdRestore").click();
    };
}

std::vector<CrossEdit> CrossEdits(Harness& h)
{
    // The user fire's compartment has no regular shape: 60 m² on 3 m, an opening from 0 to 2 m
    // high; its fire areas are typed. The design fire's is rectangular, 12.5 m by 8 m, 3.2 m
    // high, with an opening 0.9 m wide on Wall 1 and two from 1 to 2 m high, together 4.75 m wide,
    // on Wall 3: under a roof rising 3.15 m the gable is 4.76 m wide at 2 m.
    const char* typedAreas = "txtAnyCompartment(0)";
    const char* anyHeight = "txtAnyCompartment(2)";
    return {
        {"floor shrunk to the typed fire areas", &kUserFire, step::kFire, Nothing(), step::kCompartment,
         Box(typedAreas, "60"), Answer::Taken, ""},
        {"floor shrunk below the typed fire areas", &kUserFire, step::kFire, Nothing(), step::kCompartment,
         Box(typedAreas, "59.99"), Answer::Unmarked, "Fire page, user fire table, point 4, Fire Area"},
        {"height lowered to the soffit", &kUserFire, step::kFire, Nothing(), step::kCompartment, Box(anyHeight, "2"),
         Answer::Taken, ""},
        {"height lowered below the soffit", &kUserFire, step::kFire, Nothing(), step::kCompartment,
         Box(anyHeight, "1.99"), Answer::Refused, "Layers page, Wall"},
        {"height lowered to just above the fire", &kUserFire, step::kFire, Box("txtFireElevation", "2.5"),
         step::kCompartment, Box(anyHeight, "2.51"), Answer::Taken, ""},
        {"height lowered to the fire", &kUserFire, step::kFire, Box("txtFireElevation", "2.5"), step::kCompartment,
         Box(anyHeight, "2.5"), Answer::Unmarked, "Fire page, Fire Elevation"},
        {"restored heat of combustion within the derived rates' range", &kUserFire, step::kFire,
         Box("txtParameters(9)", "1"), step::kParameters, Restore(h), Answer::Taken, ""},
        {"restored heat of combustion beyond the derived rates' range", &kUserFire, step::kFire,
         Both(Box("txtParameters(9)", "1"), Cell("msgUserFire", 3, 3, "1000")), step::kParameters, Restore(h),
         Answer::Unmarked, "Fire page, user fire table, point 2, RHR"},
        {"a pitched roof whose gable just holds the openings side by side", &kDesignFire, step::kFire, Nothing(),
         step::kCompartment, Both(Click("optFlat(1)"), Box("txtRectCompartment(3)", "3.15")), Answer::Taken, ""},
        {"a pitched roof whose gable is too narrow for them", &kDesignFire, step::kFire, Nothing(), step::kCompartment,
         Both(Click("optFlat(1)"), Box("txtRectCompartment(3)", "3.16")), Answer::Refused,
         "Layers page, Wall 3, Openings 1 and 2"},
        {"walls as long as their openings side by side", &kDesignFire, step::kFire, Nothing(), step::kCompartment,
         Box("txtRectCompartment(1)", "4.75"), Answer::Taken, ""},
        {"walls shorter than their openings side by side", &kDesignFire, step::kFire, Nothing(), step::kCompartment,
         Box("txtRectCompartment(1)", "4.74"), Answer::Refused, "Layers page, Wall 3, Openings 1 and 2"},
    };
}

bool Marked(MainWindow& w, int panel)
{
    return w.StatusBar().Enabled(panel).value_or(false);
}

} // namespace

class PageFirstTest : public QObject {
    Q_OBJECT

private slots:
    void whatThePageTakesTheRunTakes_data()
    {
        QTest::addColumn<QString>("decimal");
        QTest::newRow("point") << ".";
        QTest::newRow("comma") << ",";
    }

    void whatThePageTakesTheRunTakes()
    {
        QFETCH(QString, decimal);
        const auto locale = platform::FixedLocale::WithDecimal(decimal);
        const platform::ScopedLocale scoped(locale);
        ProgramHarness program;
        Harness& h = program.h;
        QVERIFY(h.started);
        MainWindow& w = *h.window;
        const QString* opened = nullptr;
        for (const Edit& edit : Edits()) {
            if (opened != edit.project) {
                QVERIFY2(OpenProject(h, *edit.project), edit.name);
                opened = edit.project;
                // The fixture as it stands is a project every step takes.
                QVERIFY2(LaterRefusal(h, w.Document()).isEmpty(), qPrintable(LaterRefusal(h, w.Document())));
            }
            w.RunFlowStep(edit.step);
            if (edit.open)
                edit.open(w);
            auto* page = qobject_cast<pagekit::Page*>(w.CurrentPage());
            QVERIFY2(page != nullptr, edit.name);
            edit.edit(*page);
            const bool taken = page->OkButton()->isEnabled();
            const QByteArray note =
                QByteArray(edit.name) + " (" + decimal.toLatin1() + "): " + page->Refusal().toUtf8();
            QVERIFY2(taken == edit.pageTakes, note.constData());
            if (taken) {
                // What OK would confirm, handed to the writer and the zone model's reader.
                document::ProjectData confirmed = w.Document();
                page->Commit(confirmed);
                const QString later = LaterRefusal(h, confirmed);
                QVERIFY2(later.isEmpty(), qPrintable(QString::fromUtf8(note) + later));
            } else {
                QVERIFY2(!page->Refusal().isEmpty(), note.constData());
            }
            page->CancelButton()->click();
            // A layers page returns to the compartment page, which goes too.
            if (auto* back = qobject_cast<pagekit::Page*>(w.CurrentPage()); back != nullptr && back != page)
                back->CancelButton()->click();
        }
    }

    void aChangeOnOnePageIsAnsweredByThePagesItMakesWrong_data() { whatThePageTakesTheRunTakes_data(); }

    // Page A confirmed, then page B changed at a limit of a rule that joins them: B refuses, or
    // its OK goes through and A is marked unconfirmed at once with the reason shown. Whatever the
    // pages leave confirmed is written and read by the zone model without a refusal.
    void aChangeOnOnePageIsAnsweredByThePagesItMakesWrong()
    {
        QFETCH(QString, decimal);
        const auto locale = platform::FixedLocale::WithDecimal(decimal);
        const platform::ScopedLocale scoped(locale);
        ProgramHarness program;
        Harness& h = program.h;
        QVERIFY(h.started);
        MainWindow& w = *h.window;
        for (const CrossEdit& edit : CrossEdits(h)) {
            const QByteArray name = QByteArray(edit.name) + " (" + decimal.toLatin1() + ")";
            // The changes of the case before are not saved.
            if (w.Flags().CheckIsDirty())
                h.box.Answer(platform::msg::kResultNo);
            QVERIFY2(OpenProject(h, *edit.project), name.constData());
            w.RunFlowStep(edit.stepA);
            auto* pageA = qobject_cast<pagekit::Page*>(w.CurrentPage());
            QVERIFY2(pageA != nullptr, name.constData());
            edit.editA(*pageA);
            QVERIFY2(pageA->OkButton()->isEnabled(), qPrintable(name + ": " + pageA->Refusal().toUtf8()));
            pageA->OkButton()->click();
            QVERIFY2(Marked(w, panel::kFire) && Marked(w, panel::kCompartment), name.constData());

            w.RunFlowStep(edit.stepB);
            auto* pageB = qobject_cast<pagekit::Page*>(w.CurrentPage());
            QVERIFY2(pageB != nullptr, name.constData());
            const qsizetype boxes = h.box.ShownBoxes().size();
            edit.editB(*pageB);
            const QString refusal = pageB->Refusal();
            const QByteArray note = name + ": " + refusal.toUtf8();
            QVERIFY2(pageB->OkButton()->isEnabled() == (edit.answer != Answer::Refused), note.constData());
            if (edit.answer == Answer::Refused) {
                QVERIFY2(refusal.startsWith(QString::fromUtf8(edit.named)), note.constData());
                pageB->CancelButton()->click();
                continue;
            }
            pageB->OkButton()->click();
            const QStringList shown = h.Prompts().mid(boxes);
            const bool told = std::any_of(shown.begin(), shown.end(), [&](const QString& prompt) {
                return prompt.contains(QLatin1String("no longer confirmed"))
                       && prompt.contains(QString::fromUtf8(edit.named));
            });
            QVERIFY2(told == (edit.answer == Answer::Unmarked), qPrintable(name + ": " + shown.join(" | ").toUtf8()));
            QVERIFY2(Marked(w, panel::kFire) == (edit.answer == Answer::Taken), name.constData());
            if (Marked(w, panel::kFire) && Marked(w, panel::kCompartment)) {
                const QString later = LaterRefusal(h, w.Document());
                QVERIFY2(later.isEmpty(), qPrintable(name + ": " + later.toUtf8()));
            } else {
                QVERIFY2(!w.Steps().StepEnabled(step::kZoneTemperature), name.constData());
            }
        }
    }

    // A project whose extractor stands above its room, accepted by an earlier release, opens
    // with one box that names the Compartment page and the reason.
    void aProjectThatFailsAPageSaysSoOnceWhenItOpens()
    {
        ProgramHarness program;
        Harness& h = program.h;
        QVERIFY(h.started);
        QFile fixture(kDesignFire);
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = fixture.readAll().split('\n');
        // The first extractor's height, 3 m in a room 3.2 m high.
        QCOMPARE(lines.at(285), QByteArray("3\r"));
        lines[285] = "3.5\r";
        const QString project = h.PathOf(QStringLiteral("Raised.fyr"));
        QFile raised(project);
        QVERIFY(raised.open(QIODevice::WriteOnly));
        raised.write(lines.join('\n'));
        raised.close();
        QVERIFY(h.window->Commands().OpenAnalysis(project));
        const QStringList prompts = h.Prompts();
        QCOMPARE(prompts.size(), 1);
        QVERIFY2(prompts.at(0).contains(QLatin1String("Compartment page, Extractor 1, Height: 3.5 is above the "
                                                      "compartment's height of 3.2 m; lower the extractor or raise "
                                                      "the Height.")),
                 qPrintable(prompts.at(0)));
        QVERIFY(!Marked(*h.window, panel::kCompartment));
        QVERIFY(!h.window->Steps().StepEnabled(step::kZoneTemperature));
    }
};

} // namespace fyrel::frame::test

int main(int argc, char** argv)
{
    return fyrel::frame::test::RunTestProgram<fyrel::frame::test::PageFirstTest>(argc, argv);
}

#include "page_first_test.moc"
