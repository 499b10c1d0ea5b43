// Every caption the report prints for an input or a result can be found in the technical reference
// as it is printed: the reports of analyses that take every branch of every section are read for
// their captions, and each is looked for in the text of the PDF beside the program.

#include "../report/report_support.h"
#include "tests/zone_rows.h"

#include "app/report/calc/report_builder.h"
#include "app/report/calc/report_text.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace fyrel::doc::test {
namespace {

using report::ReportDocument;
using report::ReportInput;
using report::TextRun;

// Lines of text as a reader searches them: every run of blanks one blank, and a line broken after a
// hyphen ("Non-" / "uniform") read as one word.
QString Searchable(QString text)
{
    static const QRegularExpression kBlanks(QStringLiteral("[\\s\\x{00A0}]+"));
    static const QRegularExpression kHyphen(QStringLiteral("- "));
    return text.replace(kBlanks, QStringLiteral(" ")).replace(kHyphen, QStringLiteral("-")).trimmed();
}

QString ReferenceText(QString& problem)
{
    const QString pdf = QStringLiteral(FYREL_BIN_DIR "/Fyrel V2-Technical Reference.pdf");
    if (!QFile::exists(pdf)) {
        problem = QStringLiteral("no technical reference at ") + pdf;
        return {};
    }
    QProcess reader;
    // In the order the text is drawn, so that a caption that wraps in its table cell reads as one.
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        problem = QStringLiteral("pdftotext (poppler-utils, see scripts/deps) cannot read ") + pdf;
        return {};
    }
    return Searchable(QString::fromUtf8(reader.readAllStandardOutput()));
}

// A number at either end of a phrase is a value, not a caption ("Wall 1", "4 sides", "12.5 min").
QString WithoutEndNumbers(QString phrase)
{
    static const QRegularExpression kLeading(QStringLiteral("^[-+]?\\d+(?:[.,]\\d+)*(?:[eE][-+]?\\d+)?\\s*"));
    static const QRegularExpression kTrailing(QStringLiteral("\\s*[-+]?\\d+(?:[.,]\\d+)*(?:[eE][-+]?\\d+)?$"));
    return phrase.remove(kLeading).remove(kTrailing).trimmed();
}

// The captions of a report: the text of each line cut at its tabs, at a symbol or a subscript, after
// a label's ":" and before a value's "="; what is left with a word of two letters or more is a
// caption unless it holds one of the user's own texts.
QSet<QString> Captions(const ReportDocument& document, const QStringList& usersTexts)
{
    static const QRegularExpression kCuts(QStringLiteral("\\t|:(?=\\s|$)|="));
    static const QRegularExpression kWord(QStringLiteral("[A-Za-z]{2,}"));
    // A user's text counts as a whole word or more: "in" typed in a grid does not make "Buckling" a value.
    std::vector<std::pair<QString, QRegularExpression>> users;
    for (const QString& text : usersTexts) {
        if (!text.trimmed().isEmpty()) {
            users.emplace_back(Searchable(text), QStringLiteral("(^|\\W)")
                                                     + QRegularExpression::escape(Searchable(text))
                                                     + QStringLiteral("($|\\W)"));
        }
    }
    QSet<QString> captions;
    for (const report::Paragraph& paragraph : document.Paragraphs()) {
        QString line;
        for (const report::Inline& item : paragraph.items) {
            if (const auto* run = std::get_if<TextRun>(&item)) {
                const bool apart = run->format.font == report::ReportFont::Symbol || run->format.offset != 0;
                line += apart ? QStringLiteral("\t") : run->text;
            }
        }
        for (const QString& piece : line.split(kCuts)) {
            const QString searchable = Searchable(piece);
            const bool usersOwn = std::any_of(users.begin(), users.end(), [&](const auto& text) {
                return searchable.contains(text.first) && searchable.contains(text.second);
            });
            const QString phrase = Searchable(WithoutEndNumbers(piece.trimmed()));
            if (phrase.contains(kWord) && !usersOwn) {
                captions.insert(phrase);
            }
        }
    }
    return captions;
}

// What the user typed or chose by name, which the report prints as it is.
QStringList UsersTexts(const ReportInput& input)
{
    const document::ProjectData& p = input.project;
    QStringList texts{p.txtName,
                      report::ReportBasePath(p) + QStringLiteral(".fyr"),
                      input.cboProfile,
                      input.cboMaterial,
                      input.cboSteel,
                      input.createdDate,
                      p.steel.txtMaterial,
                      QStringLiteral("Fyrel V "),
                      QStringLiteral("The maximum fire area")};
    for (const QString& cell : p.fire.msgFireCurve1) {
        texts << cell;
    }
    for (const QString& cell : p.fire.msgFireCurve2) {
        texts << cell;
    }
    for (const auto& row : p.compartment.msgVentilation) {
        texts << row[3];
    }
    for (const auto& boundary : p.stores.WallLayers) {
        for (const document::LayerCells& layer : boundary) {
            texts << layer[document::layer::kMaterial].DisplayText();
        }
    }
    return texts;
}

using Change = std::function<void(ReportInput&)>;

// Analyses that between them take every branch of every section of the report.
std::vector<std::pair<const char*, Change>> Analyses()
{
    using document::HeatingPage;
    using document::SteelPage;
    std::vector<std::pair<const char*, Change>> all;
    for (int strategy = 1; strategy <= 3; ++strategy) {
        all.emplace_back("rect_design_fire.fyr",
                         [strategy](ReportInput& in) { in.project.strategy.optStrategy = strategy; });
    }
    for (int roof = 0; roof <= 2; ++roof) {
        all.emplace_back("rect_design_fire.fyr", [roof](ReportInput& in) {
            in.project.compartment.optFlat = roof;
            in.project.stores.HorzGroupCount = 2;
        });
    }
    all.emplace_back("rect_design_fire.fyr", [](ReportInput& in) {
        in.project.fire.msgFireCurve1[0] = QStringLiteral("User Defined");
        in.project.fire.chkActive.fill(1);
        in.project.fire.optWater = 1;
    });
    all.emplace_back("any_user_fire.fyr", [](ReportInput&) {});
    for (int protection = 0; protection <= 2; ++protection) {
        for (int heating = 0; heating < HeatingPage::kOptionCount; ++heating) {
            all.emplace_back("rect_design_fire.fyr", [=](ReportInput& in) {
                in.project.steel.optSection = protection == 0 ? 0 : 1;
                in.project.steel.optProtection = protection;
                in.project.steel.optEncasement = heating % 2;
                in.project.steel.optExposure = heating % 2;
                in.project.heating.optHeating = heating;
            });
        }
    }
    // The fire resistance: every analysis, with its forms of result.
    struct Result {
        float critical;
        float resistance;
    };
    for (int analysis = 0; analysis <= 3; ++analysis) {
        for (const Result result :
             {Result{540.0F, 1800.0F}, Result{540.0F, -3600.0F}, Result{-1.0F, 0.0F}, Result{-320.0F, 0.0F}}) {
            for (std::int16_t system = 0; system <= 1; ++system) {
                all.emplace_back("rect_design_fire.fyr", [=](ReportInput& in) {
                    in.ResistanceDone = true;
                    in.steel = {result.critical, result.resistance, 2};
                    in.project.element.cboAnalysis = analysis;
                    in.project.element.chkElement = system;
                    in.project.element.cboElement = system;
                    in.project.MomentDiagramY.DiagramIndex = system;
                    in.project.MomentDiagramZ.DiagramIndex = 2;
                    in.project.MomentDiagramZ.LoadIndex = system;
                });
            }
        }
    }
    return all;
}

TEST(ReportCaptions, EveryCaptionOfTheReportStandsInTheTechnicalReference)
{
    QString problem;
    const QString reference = ReferenceText(problem);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();

    QSet<QString> captions;
    for (const auto& [fixture, change] : Analyses()) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        ReportInput input =
            report::test::InputFor(report::test::ReadProjectFixture(QString::fromLatin1(fixture), folder.path()));
        change(input);
        // A run log, so that the results section and its figures are written too.
        QFile log(folder.filePath(QStringLiteral("hall.out")));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write(" The maximum fire area (10 m2) is reached\r\n");
        log.close();
        // The rows of that run, which the member's heating and its fire resistance stand on.
        QFile pri(folder.filePath(QStringLiteral("hall.pri")));
        ASSERT_TRUE(pri.open(QIODevice::WriteOnly));
        pri.write(QByteArray::fromStdString("header\r\nheader\r\n" + ::fyrel::test::ZoneRows({0, 7200})));
        pri.close();
        // And the steel temperatures its fire resistance was found in.
        ASSERT_TRUE(report::test::WriteWholeSteelRows(input.project));
        input.figures = {true, true, true, true, true, true};
        report::test::FakeCharts charts;
        ReportDocument document;
        ASSERT_TRUE(report::CreateReport(document, input, charts.Provider()).Succeeded()) << fixture;
        QStringList usersTexts = UsersTexts(input);
        // The stand-in chart layer's peak texts ("P6+5", "A6+5") in place of the values.
        for (const report::FigureRequest& request : charts.requests) {
            const QString draw = QStringLiteral("%1+%2").arg(request.chart).arg(request.overlay);
            usersTexts << QStringLiteral("P") + draw << QStringLiteral("A") + draw;
        }
        captions.unite(Captions(document, usersTexts));
    }
    // The captions are read: the ones a checker asks about first are among them.
    for (const char* known : {"Bernoulli Coefficient", "Air Entrained Model", "Failure Mode", "Flexural Buckling",
                              "Non-uniform Temperature Across the Cross-Section", "Relative emissivity",
                              "With Contant Values", "Ceilling Height"}) {
        EXPECT_TRUE(captions.contains(QString::fromUtf8(known))) << known;
    }

    QStringList missing;
    for (const QString& caption : captions) {
        if (!reference.contains(caption)) {
            missing << caption;
        }
    }
    missing.sort();
    EXPECT_TRUE(missing.isEmpty()) << "not in the technical reference: \""
                                   << missing.join(QStringLiteral("\", \"")).toStdString() << "\"";
}

} // namespace
} // namespace fyrel::doc::test
