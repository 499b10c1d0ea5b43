#include "project_examples.h"
#include "tests/platform/test_locales.h"

#include "app/document/new_analysis.h"
#include "app/document/project_reader.h"
#include "app/document/project_file.h"
#include "app/document/project_writer.h"
#include "platform/services/cp1252_text.h"
#include "platform/services/locale_access.h"
#include "platform/services/message_box.h"

#include <cerrno>
#include <cstring>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace fyrel::document::test {
namespace {

using platform::FixedLocale;
using platform::ScopedLocale;
using platform::ScopedMessageBox;
using platform::ScriptedMessageBox;

using platform::test::kComma;
using platform::test::kPoint;

struct Shown {
    QString prompt;
    int style;
    QString title;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown)
{
    return out << shown.style << " " << shown.title.toStdString() << ": " << shown.prompt.toStdString();
}

std::vector<Shown> ShownOf(const ScriptedMessageBox& box)
{
    std::vector<Shown> shown;
    for (const auto& s : box.ShownBoxes()) {
        shown.push_back({s.prompt, s.style, s.title});
    }
    return shown;
}

const QString kEarlier = QStringLiteral("Warning: this file was created with an earlier version. ");
const Shown kWarning1{kEarlier + QStringLiteral("Please check your input."), 48, QStringLiteral("Fyrel v2.2")};
const Shown kWarning2{kEarlier + QStringLiteral("Please check the horizontal openings."), 48,
                      QStringLiteral("Fyrel v2.2")};
const Shown kWarning3{kEarlier + QStringLiteral("Please check the smoke extractors data."), 48,
                      QStringLiteral("Fyrel v2.2")};
const Shown kWarning4{kEarlier + QStringLiteral("Please check the strategy data."), 48, QStringLiteral("Fyrel v2.2")};
const Shown kWarning5{kEarlier + QStringLiteral("Using default values for heating parameters."), 48,
                      QStringLiteral("Fyrel v2.2")};
const Shown kNoStrategy{QStringLiteral("The strategy and the parameters were not found in file. Using default values."),
                        64, QStringLiteral("Fyrel information")};
const Shown kNoSteel{QStringLiteral("The steel was not found in file. Using default values."), 64,
                     QStringLiteral("Fyrel information")};

// A document as Open leaves it before reading: a new analysis, here with marks in the values that
// older files lack, so that a test sees which of them the read kept.
ProjectData Prepared()
{
    ProjectData p;
    ResetProjectData(p, {});
    p.ProjectFolder = QStringLiteral("/projects/");
    p.ProjectName = QStringLiteral("hall");
    p.stores.WallOpenings[0][0][opening::kAdiabatic] = StoreCell::Integer(1);
    p.stores.HorzGroupCount = 2;
    p.stores.HorzOpenings[0] = {StoreCell::Text(QStringLiteral("9")), StoreCell::Text(QStringLiteral("9")),
                                StoreCell::Integer(4)};
    p.compartment.updExtractors = 3;
    p.compartment.msgVentilation[0] = {QStringLiteral("7"), QStringLiteral("7"), QStringLiteral("7"),
                                       QStringLiteral("in")};
    p.fire.txtFuelHeight = QStringLiteral("4");
    p.fire.txtFRArea = QStringLiteral("55");
    p.parameters.msgBernoulli[2][0] = {QStringLiteral("33"), QStringLiteral("44")};
    p.heating.txtHeating = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    return p;
}

const QStringList kZoneCalls = {QStringLiteral("NumberWallTypes"),
                                QStringLiteral("Compartment"),
                                QStringLiteral("FireCommands on"),
                                QStringLiteral("Fire"),
                                QStringLiteral("Strategy"),
                                QStringLiteral("Parameters"),
                                QStringLiteral("Steel")};

struct RoundTripCase {
    const char* file;
    QStringList calls;
};

TEST(ProjectFileReader, ReadsTheGoldenFilesBackToTheSameBytesAndValues)
{
    const RoundTripCase cases[] = {
        {"rect_design_fire.fyr",
         kZoneCalls
             + QStringList{QStringLiteral("Heating"), QStringLiteral("Moment 0"), QStringLiteral("Moment 1"),
                           QStringLiteral("Element"), QStringLiteral("Completed")}},
        {"any_user_fire.fyr",
         QStringList{QStringLiteral("NumberWallTypes"), QStringLiteral("Compartment"),
                     QStringLiteral("ShowUserFireRows")}
             + kZoneCalls.mid(2)
             + QStringList{QStringLiteral("Heating"), QStringLiteral("Element"), QStringLiteral("Completed")}},
    };
    for (const FixedLocale* fixed : {&kPoint, &kComma}) {
        ScopedLocale locale(*fixed);
        for (const RoundTripCase& c : cases) {
            const QString path = ProjectFixture(QString::fromUtf8(c.file));
            ScriptedMessageBox box;
            ScopedMessageBox installed(box);
            RecordingPages pages;
            ProjectData read = Prepared();
            ASSERT_TRUE(ReadFile(read, path, pages)) << c.file;
            EXPECT_TRUE(box.ShownBoxes().isEmpty()) << c.file;
            EXPECT_EQ(pages.calls, c.calls) << c.file;
            EXPECT_EQ(ProjectFileBytes(read), ReadBytes(path)) << c.file;

            QTemporaryDir folder;
            const QString copy = folder.filePath(QStringLiteral("copy.fyr"));
            ASSERT_TRUE(WriteFile(read, copy, false));
            ProjectData again = Prepared();
            ASSERT_TRUE(ReadFile(again, copy, pages));
            EXPECT_TRUE(again == read) << c.file;
        }
    }
}

TEST(ProjectFileReader, TakesTheValuesInTheFormsOfTheirControls)
{
    ScopedLocale locale(kComma);
    ScriptedMessageBox box;
    ScopedMessageBox installed(box);
    RecordingPages pages;
    ProjectData p = Prepared();
    ASSERT_TRUE(ReadFile(p, ProjectFixture(QStringLiteral("rect_design_fire.fyr")), pages));

    // Text boxes show the number in the user's form; names stay texts; stores hold numbers.
    EXPECT_EQ(p.txtName, QStringLiteral("Bureau d'\u00e9tude \u2013 \u00e9tage 1"));
    EXPECT_EQ(p.compartment.txtRectCompartment[1], QStringLiteral("12,5"));
    EXPECT_EQ(p.fire.msgFireCurve1[0], QStringLiteral("Office"));
    EXPECT_EQ(p.compartment.msgVentilation[0], (std::array<QString, 4>{QStringLiteral("3"), QStringLiteral("0,4"),
                                                                       QStringLiteral("1,2"), QStringLiteral("out")}));
    EXPECT_EQ(p.compartment.msgVentilation[2][0], QString());
    EXPECT_EQ(p.stores.WallLayers[4][1][layer::kConductivity], StoreCell::Double(0.04));
    EXPECT_EQ(p.stores.WallOpenings[0][0][opening::kSoffit], StoreCell::Double(2.1));
    EXPECT_TRUE(p.stores.WallLayers[0][1][layer::kThickness].IsEmpty());
    EXPECT_EQ(p.stores.HorzOpenings[0][horz::kDiameter], StoreCell::Double(0.5));
    EXPECT_EQ(p.fire.optWater, 1);
    EXPECT_EQ(p.MomentDiagramY, (MomentDiagram{0, 0, 40.5f, -20.0f, 0.0f}));
    EXPECT_TRUE(p.element.lblElement30Defined && p.element.lblElement31Defined);
    // The project name is the caller's: the read leaves it.
    EXPECT_EQ(p.ProjectName, QStringLiteral("hall"));
}

// A fixture file with some lines replaced.
QByteArray GoldenWith(const char* fixture, const std::function<void(QStringList&)>& edit)
{
    QStringList lines =
        platform::DecodeCp1252(ReadBytes(ProjectFixture(QString::fromUtf8(fixture)))).split(QStringLiteral("\r\n"));
    edit(lines);
    return platform::EncodeCp1252(lines.join(QStringLiteral("\r\n")));
}

TEST(ProjectFileReader, ReadsNumbersAsTheirLeadingNumberAndEmptyBoxesAsZero)
{
    ScopedLocale locale(kComma);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("edited.fyr"));
    ASSERT_TRUE(WriteBytes(path, GoldenWith("any_user_fire.fyr", [](QStringList& lines) {
                               lines[298] = QStringLiteral("2.50");    // txtFireArea
                               lines[299] = QString();                 // txtFireElevation
                               lines[311] = QString();                 // fire area of the first point
                               lines[312] = QStringLiteral(" 60.5 s"); // time of the second point
                               lines[300] = QStringLiteral("  2 ");    // chkUser, blanks around
                           })));
    ScriptedMessageBox box;
    ScopedMessageBox installed(box);
    RecordingPages pages;
    ProjectData p = Prepared();
    ASSERT_TRUE(ReadFile(p, path, pages));
    EXPECT_EQ(p.fire.txtFireArea, QStringLiteral("2,5"));
    EXPECT_EQ(p.fire.txtFireElevation, QStringLiteral("0"));
    EXPECT_EQ(p.fire.UserFireData[0][3], StoreCell::Double(0));
    EXPECT_EQ(p.fire.UserFireData[1][0], StoreCell::Double(60.5));
    EXPECT_EQ(p.fire.chkUser, 2);
    // A user fire has no fire risk area: the line after the points is the strategy's.
    EXPECT_EQ(p.fire.txtFRArea, QStringLiteral("55"));
    // Rows past the points in use are emptied.
    EXPECT_TRUE(p.fire.UserFireData[5][0].IsEmpty());
}

// Each old_r<revision>.fyr fixture is laid out by hand as files of that revision were: one file
// for each band of revisions whose layout or upgrade differs. old_r0 has no revision line and LF
// line ends; old_r102_short ends after the fire risk area.
struct OlderCase {
    const char* file;
    std::vector<Shown> messages;
    QStringList calls;
    std::function<void(const ProjectData&)> check;
};

const QStringList kOldElementCalls = {QStringLiteral("Heating"), QStringLiteral("Element"), QStringLiteral("Element"),
                                      QStringLiteral("Completed")};
const QStringList kNoDetailsCalls = {QStringLiteral("Element"), QStringLiteral("Completed")};

TEST(ProjectFileReader, UpgradesEveryOlderRevisionWithItsMessagesInOrder)
{
    ScopedLocale locale(kPoint);
    const std::array<QString, 4> strategyDefaults = {QStringLiteral("500"), QStringLiteral("300"),
                                                     QStringLiteral("0.2"), QStringLiteral("0.25")};
    const StoreCell old = StoreCell::Double(0.56);
    const OlderCase cases[] = {
        {"old_r0.fyr",
         {{QStringLiteral("The file old_r0 was created with an older release of Fyrel. Please verify the Relative "
                          "Emissivity coefficients for each wall material"),
           64, QStringLiteral("Fyrel Information")},
          kWarning4},
         kZoneCalls + kNoDetailsCalls,
         [&](const ProjectData& p) {
             EXPECT_EQ(p.stores.WallLayers[0][0][layer::kHotEmissivity], old);
             EXPECT_EQ(p.stores.WallLayers[5][0][layer::kColdEmissivity], old);
             EXPECT_TRUE(p.stores.WallLayers[0][1][layer::kHotEmissivity].IsEmpty());
             EXPECT_EQ(p.stores.WallOpenings[0][0][opening::kAdiabatic], StoreCell::Integer(1));
             EXPECT_EQ(p.stores.WallOpenings[2][0][opening::kWidth], StoreCell::Double(3));
             EXPECT_EQ(p.stores.HorzGroupCount, 2);
             EXPECT_EQ(p.compartment.msgVentilation[0][0], QStringLiteral("7"));
             EXPECT_EQ(p.fire.txtFuelHeight, QStringLiteral("4"));
             EXPECT_EQ(p.strategy.optStrategy, 2);
             EXPECT_EQ(p.strategy.txtStrategy, strategyDefaults);
             // Nine lines for (0) to (8), of which (2) and (3) are dropped, then (11).
             EXPECT_EQ(p.parameters.txtParameters[document::parameter::kInitialPressure], QStringLiteral("101000"));
             EXPECT_EQ(p.parameters.txtParameters[document::parameter::kClosedRadiation], QStringLiteral("0.8"));
             EXPECT_EQ(p.parameters.txtParameters[document::parameter::kOpeningTemperature], QStringLiteral("400"));
             EXPECT_EQ(p.parameters.txtParameters[document::parameter::kMaximumTimeStep], QStringLiteral("5"));
             EXPECT_EQ(p.parameters.txtParameters[document::parameter::kBernoulli], QStringLiteral("0.6"));
             EXPECT_EQ(p.parameters.cboParameters, 2);
             EXPECT_EQ(p.parameters.msgBernoulli[2][0][0], QStringLiteral("33"));
             EXPECT_EQ(p.steel.optProtection, 2);
             EXPECT_EQ(p.steel.cboProfile, 4);
             EXPECT_EQ(p.heating.txtHeating[0], QStringLiteral("1"));
         }},
        {"old_r88.fyr",
         {kWarning1, kWarning3, kWarning4},
         kZoneCalls + kNoDetailsCalls,
         [&](const ProjectData& p) {
             EXPECT_EQ(p.stores.WallLayers[0][0][layer::kHotEmissivity], StoreCell::Double(0.7));
             // An opening's empty flag means "yes"; a place without an opening has none.
             EXPECT_EQ(p.stores.WallOpenings[0][0][opening::kAdiabatic], StoreCell::Integer(0));
             EXPECT_EQ(p.stores.WallOpenings[2][0][opening::kAdiabatic], StoreCell::Double(1));
             EXPECT_TRUE(p.stores.WallOpenings[1][0][opening::kAdiabatic].IsEmpty());
             EXPECT_EQ(p.stores.HorzGroupCount, 2);
             EXPECT_EQ(p.stores.HorzOpenings[0][horz::kDiameter], StoreCell::Text(QStringLiteral("9")));
             EXPECT_EQ(p.compartment.updExtractors, 1);
             EXPECT_EQ(p.compartment.msgVentilation[0],
                       (std::array<QString, 4>{QStringLiteral("3"), QStringLiteral("0.4"), QStringLiteral("1.5"),
                                               QStringLiteral("in")}));
             EXPECT_EQ(p.fire.txtFuelHeight, QStringLiteral("4"));
             EXPECT_EQ(p.strategy.txtStrategy, strategyDefaults);
         }},
        {"old_r95.fyr",
         {kWarning2, kWarning3, kWarning4},
         kZoneCalls + kNoDetailsCalls,
         [&](const ProjectData& p) {
             EXPECT_EQ(p.stores.HorzGroupCount, 1);
             EXPECT_EQ(p.stores.HorzOpenings[0],
                       (HorzCells{StoreCell::Double(0.5), StoreCell::Double(2), StoreCell::Integer(4)}));
             EXPECT_EQ(p.fire.txtFuelHeight, QStringLiteral("0.5"));
             EXPECT_EQ(p.fire.chkActive, (std::array<std::int16_t, 11>{1, 1, 0, 0, 1, 0, 0, 1, 0, 1, 1}));
         }},
        {"old_r100.fyr",
         {},
         kZoneCalls + kNoDetailsCalls,
         [&](const ProjectData& p) {
             EXPECT_EQ(p.stores.HorzOpenings[0][horz::kVariation], StoreCell::Double(3));
             EXPECT_EQ(p.compartment.msgVentilation[0][3], QStringLiteral("out"));
             EXPECT_EQ(p.strategy.txtStrategy[0], QStringLiteral("550"));
             EXPECT_EQ(p.parameters.msgBernoulli[2][0][0], QStringLiteral("33"));
             EXPECT_EQ(p.heating.txtHeating[1], QStringLiteral("2"));
         }},
        {"old_r102_short.fyr",
         {kNoStrategy, kNoSteel},
         {QStringLiteral("NumberWallTypes"), QStringLiteral("Compartment"), QStringLiteral("FireCommands on"),
          QStringLiteral("Fire"), QStringLiteral("Element"), QStringLiteral("Completed")},
         [&](const ProjectData& p) {
             EXPECT_EQ(p.fire.txtFRArea, QStringLiteral("96"));
             EXPECT_EQ(p.strategy.txtStrategy, strategyDefaults);
         }},
        {"old_r104.fyr",
         {kWarning5},
         kZoneCalls + kOldElementCalls,
         [&](const ProjectData& p) {
             EXPECT_EQ(p.fire.chkActive, (std::array<std::int16_t, 11>{1, 1, 0, 0, 1, 0, 0, 1, 0, 1, 1}));
             EXPECT_EQ(p.parameters.msgBernoulli[2][0][0], QStringLiteral("0"));
             EXPECT_EQ(p.steel.msgProtection[1],
                       (std::array<QString, 4>{QStringLiteral("600"), QStringLiteral("300"), QStringLiteral("1200"),
                                               QStringLiteral("0.2")}));
             EXPECT_EQ(p.heating.optHeating, 1);
             EXPECT_EQ(p.heating.txtHeating,
                       (std::array<QString, 3>{QStringLiteral("2"), QStringLiteral("35"), QStringLiteral("0.7")}));
             const ElementPage& e = p.element;
             EXPECT_EQ(e.cboAnalysis, 2);
             EXPECT_EQ(e.cboSteel, 1);
             EXPECT_EQ((QStringList{e.txtMfid, e.txtk1, e.txtk2, e.txtlbraced, e.txtBendingRatio}),
                       (QStringList{QStringLiteral("85"), QStringLiteral("0.9"), QStringLiteral("1"),
                                    QStringLiteral("4.5"), QStringLiteral("0.5")}));
             EXPECT_EQ(e.cboLoad, 1);
             EXPECT_EQ(e.cboDiagram, 2);
             EXPECT_EQ(e.optzg, 2);
             EXPECT_EQ(e.cbok, 2);
             EXPECT_EQ(e.chkElement, 0);
         }},
        {"old_r107.fyr",
         {kWarning5},
         kZoneCalls + kOldElementCalls,
         [&](const ProjectData& p) {
             EXPECT_EQ(p.fire.chkActive, (std::array<std::int16_t, 11>{1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
             EXPECT_EQ(p.steel.optProtection, 1);
             EXPECT_EQ(p.steel.msgProtection[0],
                       (std::array<QString, 4>{QString(), QStringLiteral("300"), QStringLiteral("1200"),
                                               QStringLiteral("0.12")}));
             // A load point other than 0, 1 and 2 selects the middle one.
             EXPECT_EQ(p.element.optzg, 1);
         }},
        {"old_r202.fyr",
         {},
         kZoneCalls + kOldElementCalls,
         [&](const ProjectData& p) {
             EXPECT_EQ(p.heating.txtHeating,
                       (std::array<QString, 3>{QStringLiteral("2"), QStringLiteral("30"), QStringLiteral("0.6")}));
             EXPECT_EQ(p.element.cboAnalysis, 3);
             EXPECT_EQ(p.element.txtNMfi[0], QString());
             EXPECT_FALSE(p.element.lblElement30Defined);
         }},
        {"old_r203.fyr",
         {},
         kZoneCalls
             + QStringList{QStringLiteral("Heating"), QStringLiteral("Moment 0"), QStringLiteral("Moment 1"),
                           QStringLiteral("Element"), QStringLiteral("Completed")},
         [&](const ProjectData& p) {
             EXPECT_EQ(p.parameters.txtParameters[document::parameter::kStoichiometric], QStringLiteral("1.27"));
             EXPECT_EQ(p.element.txtBLength[1], QStringLiteral("3.5"));
             EXPECT_EQ(p.MomentDiagramY, (MomentDiagram{0, 1, 30.0f, -15.0f, 0.0f}));
             EXPECT_EQ(p.MomentDiagramZ, (MomentDiagram{1, 2, 5.0f, 5.0f, 8.0f}));
             EXPECT_TRUE(p.element.lblElement30Defined && p.element.lblElement31Defined);
         }},
    };
    for (const OlderCase& c : cases) {
        SCOPED_TRACE(c.file);
        ScriptedMessageBox box;
        ScopedMessageBox installed(box);
        RecordingPages pages;
        ProjectData p = Prepared();
        EXPECT_TRUE(ReadFile(p, ProjectFixture(QString::fromUtf8(c.file)), pages));
        EXPECT_EQ(ShownOf(box), c.messages);
        EXPECT_EQ(pages.calls, c.calls);
        c.check(p);
    }
}

TEST(ProjectFileReader, PressesNoPageWhoseCheckFails)
{
    ScriptedMessageBox box;
    ScopedMessageBox installed(box);
    RecordingPages pages;
    pages.checksPass = false;
    ProjectData p = Prepared();
    ASSERT_TRUE(ReadFile(p, ProjectFixture(QStringLiteral("any_user_fire.fyr")), pages));
    EXPECT_EQ(pages.calls,
              (QStringList{QStringLiteral("NumberWallTypes"), QStringLiteral("ShowUserFireRows"),
                           QStringLiteral("FireCommands off"), QStringLiteral("Strategy"), QStringLiteral("Steel"),
                           QStringLiteral("Heating"), QStringLiteral("Element"), QStringLiteral("Completed")}));
}

struct BrokenCase {
    const char* name;
    std::function<QByteArray()> bytes;
    QString failure; // the expected message, or its beginning for a random file
};

QByteArray Truncated(const char* fixture, qsizetype length)
{
    return ReadBytes(ProjectFixture(QString::fromUtf8(fixture))).left(length);
}

QByteArray RandomBytes()
{
    std::mt19937 generator(20240611);
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i) {
        bytes.append(static_cast<char>(generator() & 0xFF));
    }
    return bytes;
}

TEST(ProjectFileReader, ABrokenFileIsReportedAndLeavesTheDocumentAsItWasUntitled)
{
    ScopedLocale locale(kPoint);
    const QString pastEnd = QStringLiteral("Error Open File62: Input past end of file");
    const QString mismatch = QStringLiteral("Error Open File13: Type mismatch");
    const QString refused = QStringLiteral("Error Open File380: Invalid property value");
    const QString beyond = QStringLiteral("Error Open File9: Subscript out of range");
    const BrokenCase cases[] = {
        {"empty file", [] { return QByteArray(); }, pastEnd},
        {"random bytes", RandomBytes, QStringLiteral("Error Open File")},
        {"an arbitrary word", [] { return QByteArray("Hello\r\nworld\r\n"); }, pastEnd},
        {"cut inside the layers", [] { return Truncated("rect_design_fire.fyr", 200); }, pastEnd},
        {"cut inside the design fire", [] { return Truncated("rect_design_fire.fyr", 1000); }, pastEnd},
        {"cut inside the user fire points", [] { return Truncated("any_user_fire.fyr", 1010); }, pastEnd},
        {"cut inside the moment diagrams", [] { return Truncated("rect_design_fire.fyr", 1460); }, pastEnd},
        {"an any-shape compartment without its number of walls",
         [] { return GoldenWith("any_user_fire.fyr", [](QStringList& l) { l[6] = QString(); }); }, mismatch},
        {"a revision that is not a number",
         [] { return GoldenWith("any_user_fire.fyr", [](QStringList& l) { l[1] = QStringLiteral("two"); }); },
         mismatch},
        {"an option state that is no Boolean",
         [] { return GoldenWith("any_user_fire.fyr", [](QStringList& l) { l[301] = QStringLiteral("yes"); }); },
         mismatch},
        {"a list index the list does not hold",
         [] { return GoldenWith("any_user_fire.fyr", [](QStringList& l) { l[344] = QStringLiteral(" 4 "); }); },
         refused},
        {"a check box value of 3",
         [] { return GoldenWith("any_user_fire.fyr", [](QStringList& l) { l[300] = QStringLiteral(" 3 "); }); },
         refused},
        {"more user fire points than the table has rows",
         [] {
             return GoldenWith("any_user_fire.fyr", [](QStringList& l) {
                 l[307] = QStringLiteral(" 5121 ");
                 QStringList points;
                 for (int i = 0; i < 5121 * 4; ++i) {
                     points << QStringLiteral("1");
                 }
                 l = l.mid(0, 308) + points + l.mid(328);
             });
         },
         beyond},
        {"more protection rows than the grid has",
         [] {
             return GoldenWith("rect_design_fire.fyr", [](QStringList& l) {
                 l[373] = QStringLiteral(" 33 ");
                 QStringList rows;
                 for (int i = 0; i < 33 * 4; ++i) {
                     rows << QStringLiteral("1");
                 }
                 l = l.mid(0, 374) + rows + l.mid(386);
             });
         },
         beyond},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("broken.fyr"));
        const QByteArray bytes = c.bytes();
        ASSERT_TRUE(WriteBytes(path, bytes));
        ScriptedMessageBox box;
        ScopedMessageBox installed(box);
        RecordingPages pages;
        const ProjectData before = Prepared();
        ProjectData p = before;

        EXPECT_FALSE(ReadFile(p, path, pages));

        ASSERT_FALSE(box.ShownBoxes().isEmpty());
        const auto& failure = box.ShownBoxes().last();
        EXPECT_TRUE(failure.prompt.startsWith(c.failure)) << failure.prompt.toStdString();
        EXPECT_EQ(failure.style, 16);
        EXPECT_EQ(failure.title, QStringLiteral("Fyrel V2.2"));
        ProjectData expected = before;
        expected.ProjectName.clear();
        EXPECT_TRUE(p == expected);
        EXPECT_EQ(pages.calls.last(), QStringLiteral("Failed"));
        EXPECT_FALSE(pages.calls.contains(QStringLiteral("Completed")));
        EXPECT_EQ(ReadBytes(path), bytes);
    }
}

// The writer ends a project with the line break after its last value: a file cut short, even
// inside that value ("12.5" cut to "1"), is refused with the file and the line, and changes nothing.
TEST(ProjectFileReader, AFileCutShortIsRefusedWithItsLine)
{
    ScopedLocale locale(kPoint);
    const QByteArray whole = ReadBytes(ProjectFixture(QStringLiteral("rect_design_fire.fyr")));
    ASSERT_TRUE(whole.endsWith("\r\n5\r\n12.5\r\n"));
    const qsizetype last = whole.count('\n');
    const struct {
        int cut; // bytes
        const char* where;
        qsizetype line;
    } cases[] = {
        {1, "is cut short in line", last},     {2, "is cut short in line", last},
        {3, "is cut short in line", last},     {4, "is cut short in line", last},
        {5, "is cut short in line", last},     {6, "ends after line", last - 1},
        {7, "is cut short in line", last - 1}, {8, "is cut short in line", last - 1},
        {9, "ends after line", last - 2},      {10, "is cut short in line", last - 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cut);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Hall.fyr"));
        const QByteArray bytes = whole.left(whole.size() - c.cut);
        ASSERT_TRUE(WriteBytes(path, bytes));
        ScriptedMessageBox box;
        ScopedMessageBox installed(box);
        RecordingPages pages;
        const ProjectData before = Prepared();
        ProjectData p = before;

        EXPECT_FALSE(ReadFile(p, path, pages));

        ASSERT_EQ(box.ShownBoxes().size(), 1);
        EXPECT_EQ(box.ShownBoxes().last().prompt, QStringLiteral("Error Open File62: Input past end of file (%1 %2 %3)")
                                                      .arg(path, QString::fromLatin1(c.where))
                                                      .arg(c.line));
        ProjectData expected = before;
        expected.ProjectName.clear();
        EXPECT_TRUE(p == expected);
        EXPECT_FALSE(pages.calls.contains(QStringLiteral("Completed")));
        EXPECT_EQ(ReadBytes(path), bytes);
    }
}

TEST(ProjectFileReader, AMissingFileIsReported)
{
    QTemporaryDir folder;
    ScriptedMessageBox box;
    ScopedMessageBox installed(box);
    RecordingPages pages;
    ProjectData p = Prepared();
    EXPECT_FALSE(ReadFile(p, folder.filePath(QStringLiteral("none.fyr")), pages));
    const QString none = folder.filePath(QStringLiteral("none.fyr"));
    EXPECT_EQ(ShownOf(box), (std::vector<Shown>{{QStringLiteral("Error Open File53: File not found (%1: %2)")
                                                     .arg(none, QString::fromLocal8Bit(std::strerror(ENOENT))),
                                                 16, QStringLiteral("Fyrel V2.2")}}));
    EXPECT_EQ(pages.calls, QStringList{QStringLiteral("Failed")});
}

// A damaged file says one thing: its failure, naming the file and the line where the read
// stopped; no notice of the read comes before it (an older layout, a block not found), and a
// revision that is no whole number is damage, not a newer release.
TEST(ProjectFileReader, ADamagedFileShowsItsFailureAloneWithTheFileAndTheLine)
{
    ScopedLocale locale(kPoint);
    struct Row {
        const char* name;
        std::function<QByteArray()> bytes;
        QString failure; // %1: the file
    };
    const auto revision = [](const char* text) {
        return [text] { return GoldenWith("rect_design_fire.fyr", [text](QStringList& l) { l[1] = text; }); };
    };
    const QString mismatchAtRevision = QStringLiteral("Error Open File13: Type mismatch (%1, line 2)");
    const Row rows[] = {
        {"a negative revision, which an older layout would have read first", revision("-5"), mismatchAtRevision},
        {"a revision with a fraction", revision("206.5"), mismatchAtRevision},
        {"a revision in exponent form", revision("1e9"), mismatchAtRevision},
        {"an empty revision", revision(""), mismatchAtRevision},
        {"cut after the parameters, where the steel would be found missing",
         [] { return GoldenWith("rect_design_fire.fyr", [](QStringList& l) { l = l.mid(0, 362) << QString(); }); },
         QStringLiteral("Error Open File62: Input past end of file (%1 ends after line 362)")},
        {"cut inside the parameters",
         [] { return GoldenWith("rect_design_fire.fyr", [](QStringList& l) { l = l.mid(0, 340) << QString(); }); },
         QStringLiteral("Error Open File62: Input past end of file (%1 ends after line 340)")},
        {"an older layout cut inside its fire, where the older-release notice would come first",
         [] { return Truncated("old_r0.fyr", 401); },
         QStringLiteral("Error Open File62: Input past end of file (%1 ends after line 215)")},
        {"more user fire points than the table holds, named on their count's line",
         [] { return GoldenWith("any_user_fire.fyr", [](QStringList& l) { l[307] = QStringLiteral("5121"); }); },
         QStringLiteral("Error Open File9: Subscript out of range (%1, line 308)")},
        {"an empty file", [] { return QByteArray(); },
         QStringLiteral("Error Open File62: Input past end of file (%1 is empty)")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Damaged.fyr"));
        ASSERT_TRUE(WriteBytes(path, row.bytes()));
        ScriptedMessageBox box;
        ScopedMessageBox installed(box);
        RecordingPages pages;
        ProjectData p = Prepared();

        EXPECT_FALSE(ReadFile(p, path, pages));

        EXPECT_EQ(ShownOf(box), (std::vector<Shown>{{row.failure.arg(path), 16, QStringLiteral("Fyrel V2.2")}}));
        EXPECT_EQ(pages.calls.last(), QStringLiteral("Failed"));
    }
}

// A file that an editor saved as UTF-8 with a byte-order mark reads as the file without it.
TEST(ProjectFileReader, ReadsPastAUtf8ByteOrderMark)
{
    ScopedLocale locale(kPoint);
    ScriptedMessageBox box;
    ScopedMessageBox installed(box);
    RecordingPages pages;
    ProjectData plain = Prepared();
    ASSERT_TRUE(ReadFile(plain, ProjectFixture(QStringLiteral("rect_design_fire.fyr")), pages));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Marked.fyr"));
    QByteArray bytes = GoldenWith("rect_design_fire.fyr", [](QStringList& l) { l[3] = QStringLiteral("NAME"); });
    bytes.replace("NAME", plain.txtName.toUtf8());
    ASSERT_TRUE(WriteBytes(path, QByteArrayLiteral("\xEF\xBB\xBF") + bytes));
    ProjectData marked = Prepared();

    ASSERT_TRUE(ReadFile(marked, path, pages));

    EXPECT_TRUE(ShownOf(box).empty());
    EXPECT_EQ(marked.txtName, plain.txtName);
    EXPECT_TRUE(marked == plain);
}

// A file of a revision this program does not know yet (70000 lies beyond 16 bits as well) is
// refused by its name and revision, before anything of the document changes.
TEST(ProjectFileReader, ANewerRevisionIsRefusedAndLeavesTheDocumentAsItWas)
{
    for (const char* revision : {" 207 ", "999", "70000"}) {
        SCOPED_TRACE(revision);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Newer.fyr"));
        ASSERT_TRUE(WriteBytes(path, GoldenWith("any_user_fire.fyr",
                                                [revision](QStringList& l) { l[1] = QString::fromLatin1(revision); })));
        ScriptedMessageBox box;
        ScopedMessageBox installed(box);
        RecordingPages pages;
        ProjectData p = Prepared();
        p.ProjectName = QStringLiteral("Open");
        const ProjectData before = p;

        EXPECT_FALSE(ReadFile(p, path, pages));

        const QString named = QString::fromLatin1(revision).trimmed();
        EXPECT_EQ(ShownOf(box),
                  (std::vector<Shown>{
                      {QStringLiteral("The file Newer.fyr was written by a newer release of Fyrel (Revision %1). "
                                      "This release reads files up to Revision 206, so the file was not opened.")
                           .arg(named),
                       48, QStringLiteral("Fyrel V2.2")}}));
        EXPECT_TRUE(p == before);
        EXPECT_TRUE(pages.calls.isEmpty());
    }
    // The revision this program writes is read.
    const ProjectFile current = ProjectFile::Load(QStringLiteral(FYREL_FIXTURES "/document/project/any_user_fire.fyr"));
    EXPECT_TRUE(current.revision.newer.isEmpty());
    EXPECT_EQ(current.revision.revision, 206);
}

} // namespace
} // namespace fyrel::document::test
