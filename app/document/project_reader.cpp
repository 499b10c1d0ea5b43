#include "app/document/project_reader.h"

#include "app/document/file_exists.h"

#include "app/document/locale_numbers.h"
#include "app/document/new_analysis.h"
#include "app/document/project_keywords.h"
#include "app/document/project_lines.h"
#include "platform/services/message_box.h"

#include <QFileInfo>

namespace fyrel::document {
namespace {

// Revisions at which the layout grew. A file of a revision below a mark lacks what came with it.
namespace since {
constexpr int kSevenLayerProperties = 86; // emissivities, adiabatic flags, horizontal openings, vents
constexpr int kHorzGroups = 90;
constexpr int kVentVolumes = 98; // also the horizontal variation and the strategy criteria
constexpr int kFuelHeight = 95;
constexpr int kTimeOpenings = 101;
constexpr int kSteelDetails = 103; // protection values, heating and element
constexpr int kElevenMeasures = 105;
constexpr int kHeatingCoefficients = 108;
constexpr int kElementLayout = 203;
constexpr int kStoichiometric = 204;
} // namespace since

// The layers of files before revision 86 carry no emissivities; both surfaces of a named layer
// get this one.
constexpr double kOldEmissivity = 0.56;
// The measures that files before revision 105 lack: (8) to (11).
constexpr std::int16_t kOldMeasures[] = {1, 0, 1, 1};
constexpr int kOldMeasureCount = 7;
// Heating coefficients of files before revision 108: W/m²K and the relative emissivity.
const QString kOldConvection = QStringLiteral("35");
constexpr double kOldEmissivityOfHeating = 0.7;

constexpr int kUpdatedParameters[] = {0, 1, 2, 4, 5, 6, 7, 8, 11};
// Files before revision 86: nine lines for txtParameters(0) to (8), of which (2) and (3) are dropped.
constexpr int kOldParameterLines = 9;

const QString kEarlier = QStringLiteral("Warning: this file was created with an earlier version. ");
const QString kInformationTitle = QStringLiteral("Fyrel information");

void Warn(const QString& what)
{
    platform::ShowMessage(kEarlier + what, platform::msg::kExclamation, kProgramCaption);
}

void Inform(const QString& what)
{
    platform::ShowMessage(what, platform::msg::kInformation, kInformationTitle);
}

// Setting one button of an option group: True selects it, False clears it when it was selected.
void SetOption(int& group, int button, bool value)
{
    if (value) {
        group = button;
    } else if (group == button) {
        group = -1;
    }
}

class Reader {
public:
    Reader(ProjectData& project, ProjectPages& pages, ProjectLines& lines, int revision, QString projectName)
        : d_(project), pages_(pages), in_(lines), projectName_(std::move(projectName)), revision_(revision)
    {
    }

    void Run()
    {
        ReadHeaderAndCompartment();
        if (r_ >= since::kSevenLayerProperties) {
            ReadBoundaries();
        } else {
            ReadOldBoundaries();
        }
        if (pages_.CheckCompartment(d_)) {
            pages_.ConfirmCompartment(d_);
        }
        ReadFire();
        ReadStrategyAndParameters();
        ReadSteel();
        if (r_ >= since::kSteelDetails) {
            ReadProtectionHeatingAndElement();
        }
        pages_.ConfirmElement(d_);
    }

private:
    // A check box takes 0, 1 or 2; a list box an index it holds, or -1 for no choice.
    std::int16_t CheckBox(std::int16_t value) const
    {
        if (value < 0 || value > 2) {
            throw ReadFailure{runtime::InvalidPropertyValue()};
        }
        return value;
    }

    int ListIndex(ComboList list, int value) const
    {
        const std::optional<int> count = pages_.ListCount(list, d_);
        if (value < -1 || (count && value >= *count)) {
            throw ReadFailure{runtime::InvalidPropertyValue()};
        }
        return value;
    }

    void ReadHeaderAndCompartment()
    {
        QString line = in_.T();
        if (line == keyword::kRevisionWord) {
            // Its number was taken when the file was read: the line is stepped over.
            in_.T();
            r_ = revision_;
            line = in_.T();
        }
        if (line == keyword::kName) {
            d_.txtName = in_.T();
            line = in_.T();
        }
        CompartmentPage& c = d_.compartment;
        if (line == keyword::kRect) {
            c.optCompartment = CompartmentPage::kRectangularFloor;
            const qsizetype roof = keyword::kRoofs.indexOf(in_.T());
            c.optFlat = roof == 0 || roof == 1 ? static_cast<int>(roof) : 2;
            for (QString& box : c.txtRectCompartment) {
                box = in_.V();
            }
            return;
        }
        c.optCompartment = CompartmentPage::kAnyCompartment;
        c.txtAnyCompartment[CompartmentPage::kAnyFloorArea] = in_.V();
        const QString walls = in_.T();
        c.txtAnyCompartment[CompartmentPage::kAnyWalls] = ProjectLines::NumberText(walls);
        c.updAnyCompartment = ProjectLines::Rounded<std::int32_t>(ProjectLines::WholeNumberOf(walls));
        c.txtAnyCompartment[CompartmentPage::kAnyHeight] = in_.V();
    }

    void ReadWallLengths()
    {
        for (float& length : d_.stores.WallLengths) {
            const QString line = in_.T();
            if (!line.isEmpty()) {
                length = ProjectLines::Single(ProjectLines::LeadingNumberOf(line));
            }
        }
    }

    void ReadBoundaries()
    {
        BoundaryStores& s = d_.stores;
        for (auto& boundary : s.WallLayers) {
            for (LayerCells& layer : boundary) {
                layer[layer::kMaterial] = StoreCell::Text(in_.T());
                for (int property = layer::kThickness; property < kLayerProperties; ++property) {
                    layer[static_cast<std::size_t>(property)] = in_.VS();
                }
            }
        }
        pages_.NumberWallTypes(d_);
        for (auto& boundary : s.WallOpenings) {
            for (OpeningCells& opening : boundary) {
                for (int property = opening::kSill; property < opening::kAdiabatic; ++property) {
                    opening[static_cast<std::size_t>(property)] = in_.VS();
                }
                // Only an opening carries the flag; a missing value of one means "yes".
                const QString flag = in_.T();
                if (opening[opening::kSill].IsEmpty()) {
                    opening[opening::kAdiabatic] = StoreCell();
                } else if (flag.isEmpty()) {
                    opening[opening::kAdiabatic] = StoreCell::Integer(0);
                } else {
                    opening[opening::kAdiabatic] = StoreCell::Double(ProjectLines::LeadingNumberOf(flag));
                }
            }
        }
        ReadWallLengths();
        if (r_ < since::kHorzGroups) {
            Warn(QStringLiteral("Please check your input."));
        } else {
            s.HorzGroupCount = in_.VI();
            const int properties = r_ < since::kVentVolumes ? horz::kVariation : kHorzProperties;
            for (HorzCells& group : s.HorzOpenings) {
                for (int property = 0; property < properties; ++property) {
                    group[static_cast<std::size_t>(property)] = in_.VS();
                }
            }
            if (r_ < since::kVentVolumes) {
                Warn(QStringLiteral("Please check the horizontal openings."));
            }
        }
        ReadVentilation();
    }

    void ReadVentilation()
    {
        CompartmentPage& c = d_.compartment;
        c.updExtractors = ProjectLines::Rounded<std::int32_t>(in_.VNumber());
        // Older files hold heights and diameters as numbers and the volume flows as texts; later
        // ones all three as numbers, then the direction of each extractor.
        const bool old = r_ < since::kVentVolumes;
        const std::size_t numberColumns = old ? 2 : 3;
        for (std::size_t column = 0; column < numberColumns; ++column) {
            for (auto& extractor : c.msgVentilation) {
                const QString line = in_.T();
                extractor[column] = line.isEmpty() ? QString() : ProjectLines::NumberText(line);
            }
        }
        for (auto& extractor : c.msgVentilation) {
            extractor[numberColumns] = in_.T();
        }
        if (old) {
            Warn(QStringLiteral("Please check the smoke extractors data."));
        }
    }

    void ReadOldBoundaries()
    {
        platform::ShowMessage(QStringLiteral("The file ") + projectName_
                                  + QStringLiteral(" was created with an older release of Fyrel. Please verify the "
                                                   "Relative Emissivity coefficients for each wall material"),
                              platform::msg::kInformation, QStringLiteral("Fyrel Information"));
        BoundaryStores& s = d_.stores;
        for (auto& boundary : s.WallLayers) {
            for (LayerCells& layer : boundary) {
                layer[layer::kMaterial] = StoreCell::Text(in_.T());
                for (int property = layer::kThickness; property <= layer::kSpecificHeat; ++property) {
                    layer[static_cast<std::size_t>(property)] = in_.VS();
                }
                if (!layer[layer::kMaterial].IsEmpty()) {
                    layer[layer::kHotEmissivity] = StoreCell::Double(kOldEmissivity);
                    layer[layer::kColdEmissivity] = StoreCell::Double(kOldEmissivity);
                }
            }
        }
        pages_.NumberWallTypes(d_);
        for (auto& boundary : s.WallOpenings) {
            for (OpeningCells& opening : boundary) {
                for (int property = opening::kSill; property < opening::kAdiabatic; ++property) {
                    opening[static_cast<std::size_t>(property)] = in_.VS();
                }
            }
        }
        ReadWallLengths();
    }

    void ReadFire()
    {
        ParametersPage& par = d_.parameters;
        FirePage& f = d_.fire;
        if (r_ >= since::kStoichiometric) {
            par.txtParameters[parameter::kStoichiometric] = in_.V();
        }
        if (r_ >= since::kFuelHeight) {
            f.txtFuelHeight = in_.V();
        }
        if (in_.T() != keyword::kDesignFire) {
            ReadUserFire();
        } else {
            ReadDesignFire();
        }
        line_ = in_.T();
        if (line_ != keyword::kStrategy) {
            f.txtFRArea = ProjectLines::NumberText(line_);
        }
        const bool ok = pages_.CheckFire(d_);
        pages_.EnableFireCommands(ok);
        if (ok) {
            pages_.ConfirmFire(d_);
        }
    }

    void ReadUserFire()
    {
        ParametersPage& par = d_.parameters;
        FirePage& f = d_.fire;
        f.optFireCurve = 1;
        f.txtFireArea = in_.V();
        f.txtFireElevation = in_.V();
        f.chkUser = CheckBox(in_.I());
        for (int option = 0; option < 3; ++option) {
            SetOption(f.optUser, option, in_.B());
        }
        par.txtParameters[parameter::kHeatOfCombustion] = in_.V();
        par.txtParameters[parameter::kEfficiency] = in_.V();
        f.cboCombustion = ListIndex(ComboList::cboCombustion, in_.I());
        f.UserFirePoints = in_.I();
        // Refused on its own line, which the failure then names.
        if (f.UserFirePoints > kUserFireRows) {
            throw ReadFailure{runtime::SubscriptOutOfRange()};
        }
        f.UserFireData.assign(kUserFireRows, UserFireRow{});
        for (int row = 0; row < f.UserFirePoints; ++row) {
            for (StoreCell& cell : f.UserFireData[static_cast<std::size_t>(row)]) {
                cell = StoreCell::Double(in_.VNumber());
            }
        }
        pages_.ShowUserFireRows(d_);
    }

    void ReadDesignFire()
    {
        ParametersPage& par = d_.parameters;
        FirePage& f = d_.fire;
        f.optFireCurve = 0;
        f.txtFireArea = in_.V();
        f.txtFireElevation = in_.V();
        const int measures = r_ < since::kElevenMeasures ? kOldMeasureCount : kActiveMeasures;
        for (int i = 0; i < measures; ++i) {
            f.chkActive[static_cast<std::size_t>(i)] = CheckBox(in_.I());
        }
        if (measures == kOldMeasureCount) {
            std::copy(std::begin(kOldMeasures), std::end(kOldMeasures), f.chkActive.begin() + kOldMeasureCount);
        }
        SetOption(f.optWater, 1, in_.B());
        SetOption(f.optWater, 2, in_.B());
        par.txtParameters[parameter::kHeatOfCombustion] = in_.V();
        par.txtParameters[parameter::kEfficiency] = in_.V();
        f.cboCombustion = ListIndex(ComboList::cboCombustion, in_.I());
        // Occupancy and growth rate are names; the rest numbers.
        f.msgFireCurve1[0] = in_.T();
        f.msgFireCurve1[1] = in_.T();
        for (std::size_t column = 2; column < f.msgFireCurve1.size(); ++column) {
            f.msgFireCurve1[column] = in_.V();
        }
        for (QString& cell : f.msgFireCurve2) {
            cell = in_.T();
        }
    }

    void ReadStrategyAndParameters()
    {
        if (in_.AtEnd()) {
            Inform(QStringLiteral("The strategy and the parameters were not found in file. Using default values."));
            return;
        }
        if (line_ != keyword::kStrategy) {
            line_ = in_.T();
        }
        if (line_ == keyword::kStrategy) {
            // The project file numbers the strategies as the page does: 1 combination, 2 two
            // zones, 3 one zone; another number selects none of them.
            const double code = in_.WholeNumber();
            if (code == 1.0 || code == 2.0 || code == 3.0) {
                d_.strategy.optStrategy = static_cast<int>(code);
            }
            if (r_ < since::kVentVolumes) {
                InitStrategy(d_.strategy);
                Warn(QStringLiteral("Please check the strategy data."));
            } else {
                for (QString& box : d_.strategy.txtStrategy) {
                    box = in_.V();
                }
            }
        }
        pages_.ConfirmStrategy(d_);

        if (in_.T() == keyword::kParameters) {
            ReadParameters();
        }
        if (pages_.CheckParameters(d_)) {
            pages_.ConfirmParameters(d_);
        }
    }

    void ReadParameters()
    {
        ParametersPage& par = d_.parameters;
        if (r_ >= since::kSevenLayerProperties) {
            for (int index : kUpdatedParameters) {
                par.txtParameters[static_cast<std::size_t>(index)] = in_.V();
            }
            par.cboParameters = ListIndex(ComboList::cboParameters, in_.VI());
        } else {
            for (int index = 0; index < kOldParameterLines; ++index) {
                const QString text = in_.V();
                if (index != 2 && index != 3) {
                    par.txtParameters[static_cast<std::size_t>(index)] = text;
                }
            }
            par.txtParameters[parameter::kBernoulli] = in_.V();
            par.cboParameters = ListIndex(ComboList::cboParameters, in_.I());
        }
        const std::size_t tables = r_ >= since::kTimeOpenings ? 3 : 2;
        for (std::size_t table = 0; table < tables; ++table) {
            const std::size_t rows = table == 2 ? kTimeBernoulliRows : kBernoulliRows;
            for (std::size_t row = 0; row < rows; ++row) {
                for (QString& cell : par.msgBernoulli[table][row]) {
                    cell = in_.V();
                }
            }
        }
    }

    void ReadSteel()
    {
        if (in_.AtEnd()) {
            Inform(QStringLiteral("The steel was not found in file. Using default values."));
            return;
        }
        if (in_.T() == keyword::kSteel) {
            SteelPage& s = d_.steel;
            s.optSection = in_.T() == keyword::kUnprotected ? 0 : 1;
            s.optSteel = in_.T() == keyword::kCatalogue ? 0 : 1;
            s.cboType = ListIndex(ComboList::cboType, in_.VI());
            s.cboProfile = ListIndex(ComboList::cboProfile, in_.I());
            s.optExposure = in_.T() == keyword::kFourSides ? 0 : 1;
            s.optEncasement = in_.T() == keyword::kContour ? 0 : 1;
            const qsizetype protection = keyword::kProtections.indexOf(in_.T());
            s.optProtection = protection == 0 || protection == 1 ? static_cast<int>(protection) : 2;
            s.txtThickness = in_.V();
            s.txtMaterial = in_.T();
            s.cboMaterial = ListIndex(ComboList::cboMaterial, in_.I());
        }
        pages_.ConfirmSteel(d_);
    }

    void ReadProtectionHeatingAndElement()
    {
        SteelPage& s = d_.steel;
        if (s.optProtection == SteelPage::kProtectionConstant) {
            for (std::size_t column = 1; column < kProtectionColumns; ++column) {
                s.msgProtection[0][column] = in_.V();
            }
        } else if (s.optProtection == SteelPage::kProtectionTemperatureDependent) {
            const int rows = in_.I();
            if (rows > kProtectionRows) {
                throw ReadFailure{runtime::SubscriptOutOfRange()};
            }
            for (int row = 0; row < rows; ++row) {
                for (QString& cell : s.msgProtection[static_cast<std::size_t>(row)]) {
                    cell = in_.V();
                }
            }
        }

        HeatingPage& h = d_.heating;
        const qsizetype heating = keyword::kHeatings.indexOf(in_.T());
        if (heating >= 0) {
            h.optHeating = static_cast<int>(heating);
        }
        if (r_ < since::kHeatingCoefficients) {
            Warn(QStringLiteral("Using default values for heating parameters."));
            h.txtHeating[HeatingPage::kConvection] = kOldConvection;
            h.txtHeating[HeatingPage::kEmissivity] = document::FormatGeneral(kOldEmissivityOfHeating);
        } else {
            h.txtHeating[HeatingPage::kConvection] = in_.V();
            h.txtHeating[HeatingPage::kEmissivity] = in_.V();
        }
        h.txtHeating[HeatingPage::kDistance] = in_.V();
        pages_.ConfirmHeating(d_);

        ElementPage& e = d_.element;
        e.cboAnalysis = ListIndex(ComboList::cboAnalysis, in_.I());
        e.cboSteel = ListIndex(ComboList::cboSteel, in_.I());
        if (r_ >= since::kElementLayout) {
            ReadElement();
        } else {
            ReadOldElement();
            pages_.ConfirmElement(d_);
        }
    }

    void ReadElement()
    {
        ElementPage& e = d_.element;
        switch (e.cboAnalysis) {
        case 0: e.txtNfid = in_.V(); break;
        case 1:
            e.txtNfid = in_.V();
            e.txtBLength[0] = in_.V();
            e.txtBLength[1] = in_.V();
            break;
        case 2:
            e.chkElement = CheckBox(in_.VI());
            if (e.chkElement == 1) {
                e.txtMfid = in_.V();
                e.txtk2 = in_.V();
            } else {
                e.cboElement = ListIndex(ComboList::cboElement, in_.VI());
                e.txtPfid = in_.V();
                e.txtSpan = in_.V();
            }
            break;
        case 3:
            for (QString& box : e.txtNMfi) {
                box = in_.V();
            }
            e.txtBLength[0] = in_.V();
            e.txtBLength[1] = in_.V();
            ReadMoment(d_.MomentDiagramY);
            ReadMoment(d_.MomentDiagramZ);
            // Both diagrams come confirmed: the diagram page's OK for axis y, then for axis z.
            e.lblElement30Defined = true;
            pages_.ConfirmMomentDiagram(d_, 0);
            e.lblElement31Defined = true;
            pages_.ConfirmMomentDiagram(d_, 1);
            break;
        default: break;
        }
    }

    void ReadMoment(MomentDiagram& diagram)
    {
        diagram.DiagramIndex = in_.VI();
        diagram.LoadIndex = in_.VI();
        diagram.M1 = ProjectLines::Single(in_.VNumber());
        diagram.M2 = ProjectLines::Single(in_.VNumber());
        diagram.M = ProjectLines::Single(in_.VNumber());
    }

    // Before revision 203 the element block held the bending data of an earlier element page and
    // nothing for bending with axial compression.
    void ReadOldElement()
    {
        ElementPage& e = d_.element;
        switch (e.cboAnalysis) {
        case 0:
        case 1: ReadElement(); break;
        case 2: {
            e.txtMfid = in_.V();
            e.txtk1 = in_.V();
            e.txtk2 = in_.V();
            e.txtlbraced = in_.V();
            e.cboLoad = ListIndex(ComboList::cboLoad, in_.I());
            e.cboDiagram = ListIndex(ComboList::cboDiagram, in_.I());
            e.txtBendingRatio = in_.V();
            const int loadPoint = in_.I();
            e.optzg = loadPoint >= 0 && loadPoint <= 2 ? loadPoint : 1;
            e.cbok = ListIndex(ComboList::cbok, in_.I());
            break;
        }
        default: break;
        }
    }

    ProjectData& d_;
    ProjectPages& pages_;
    ProjectLines& in_;
    QString projectName_;
    int revision_; // the revision the file names on its first lines
    int r_ = 0;    // the file's revision; 0 for files without one
    QString line_; // the line after the fire block, which may already be the strategy keyword
};

} // namespace

bool RefuseUnopenable(const QString& FName)
{
    const std::optional<RunTimeError> failure = ProjectLines::OpenFailure(FName);
    if (!failure) {
        return false;
    }
    ShowOpenFailure(*failure);
    return true;
}

bool ReadFile(ProjectData& project, const ProjectFile& file, ProjectPages& pages)
{
    // A newer layout is refused before the document is touched.
    if (!file.failure && !file.revision.newer.isEmpty()) {
        ShowNewerRevision(file.FName, file.revision.newer);
        return false;
    }
    const ProjectData before = project;
    std::optional<RunTimeError> failure = file.failure;
    {
        // A notice of the read (an older layout, a block not found, a page's own warning) would be
        // untrue beside a failure that follows it: the notices are shown once the read has run.
        platform::HeldNotices notices;
        if (!failure) {
            ProjectLines lines = file.lines;
            try {
                Reader reader(project, pages, lines, file.revision.revision, QFileInfo(file.FName).completeBaseName());
                reader.Run();
            } catch (const ReadFailure& stopped) {
                const bool pastEnd = stopped.error.number == runtime::InputPastEnd().number;
                failure = Located(stopped.error, file.FName, lines.Taken(), pastEnd);
            }
        }
        if (!failure) {
            notices.Release();
        }
    }
    if (failure) {
        ShowOpenFailure(*failure);
        // The half-read analysis is dropped, and the document is untitled, so that a later Save
        // asks for a name instead of writing over the file that could not be read.
        project = before;
        project.ProjectName.clear();
        pages.ReadFailed(project);
        return false;
    }
    pages.ReadCompleted(project, file.FName);
    return true;
}

bool ReadFile(ProjectData& project, const QString& name, ProjectPages& pages)
{
    // "Upper.FYR" is the project "Upper" as much as "Upper.fyr" is.
    return ReadFile(project, ProjectFile::Load(ResolveName(name)), pages);
}

} // namespace fyrel::document
