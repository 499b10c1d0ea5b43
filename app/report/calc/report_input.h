#pragma once

#include "app/document/project_data.h"
#include "app/document/run_time_error.h"
#include "app/report/calc/print_margins.h"
#include "app/report/calc/report_document.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// What a report build reads, taken from the open analysis and the main window at the moment the
// report is asked for. The builder reads nothing else, so every report is made from one snapshot.

namespace fyrel::report {

// The program's version numbers, printed in the title line.
struct ProgramVersion {
    int major = 2;
    int minor = 2;
    int revision = 0;
};

// The results of the last fire-resistance evaluation.
struct SteelResults {
    float SteelCriticalTemperature = 0; // °C; negative: the section becomes class 4 at its magnitude
    float SteelFireResistance = 0;      // s; negative: a lower bound, the last time of the steel file
    int SteelClass = 0;                 // 1 to 4
};

// The Enabled flags of the View items whose charts the figures show.
struct FigureItems {
    bool mnuViewHotTemp = false;
    bool mnuViewColdTemp = false;
    bool mnuViewRHR = false;
    bool mnuViewRHRC = false;
    bool mnuViewSteelTemp = false;
    bool mnuViewHotHeight = false;
};

// One figure to draw: a chart by its number (1 to 12), optionally a second chart laid over it as
// a further series, as a picture of the size the document shows it at. `peak` and `at` are the
// peak texts in force before the draw; the chart layer starts from them, as its drawing keeps them
// where a chart leaves the peak alone (a user fire table) or shows a smaller one.
struct FigureRequest {
    int chart = 0;
    int overlay = 0; // 0: none
    int widthTwips = 0;
    int heightTwips = 0;
    QString peak;
    QString at;
};

// The drawn figure: the picture as an Enhanced Metafile of the requested size and as a drawing for
// the window and the printout, and the peak texts that the draw left (gPeak, gAt), or the failure
// that stopped the draw.
struct FigurePicture {
    QByteArray emf;
    FigureDrawing draw;
    QString peak;
    QString at;
    std::optional<document::RunTimeError> error;
};

// Draws one figure for the report; the main window hands the chart layer in.
using FigureProvider = std::function<FigurePicture(const FigureRequest&)>;

struct ReportInput {
    document::ProjectData project;

    // Texts of the list boxes whose entries come from the catalogues: the chosen profile
    // (cboProfile), insulation (cboMaterial) and steel grade (cboSteel), as the pages show them.
    QString cboProfile;
    QString cboMaterial;
    QString cboSteel;
    // The partial factors δn,i of the definition data, entries 1 to 12 of "Delta", by which the
    // fire page labels the active measures.
    std::array<float, 12> DeltaFactors{};

    // The fire-resistance check has run since the analysis was created or opened.
    bool ResistanceDone = false;
    SteelResults steel;
    FigureItems figures;
    // gPeak and gAt as the chart layer holds them when the report starts.
    QString gPeak;
    QString gAt;

    ProgramVersion version;
    // The print margins of the report window, which the saved document's pages take.
    PrintMargins margins;
    // When the report was asked for, as the regional settings show a date (short form) and a time.
    QString createdDate;
    QString createdTime;
};

// The date and time texts of `now` in the user's regional format.
void StampCreated(ReportInput& input, const QDateTime& now);

} // namespace fyrel::report
