#include "app/document/project_writer.h"

#include "app/document/file_exists.h"

#include "app/document/locale_numbers.h"
#include "app/document/project_keywords.h"
#include "app/document/result_files.h"
#include "app/document/run_time_error.h"
#include "platform/services/cp1252_text.h"
#include "platform/services/message_box.h"

#include <QDir>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace fyrel::document {
namespace {

// The parameter boxes of the parameters block, in file order; (3) and (12) are not stored.
constexpr int kFileParameters[] = {0, 1, 2, 4, 5, 6, 7, 8, 11};

// The lines of the file, each added in one of the file's line forms.
class Lines {
public:
    // A fixed word, or a text exactly as the control holds it.
    void K(const QString& word) { lines_.append(word); }
    void T(const QString& text) { lines_.append(text); }
    // A control's number text with its first decimal separator made ".".
    void N(const QString& text) { lines_.append(document::FormatFileNumber(text, 0)); }
    // A store element.
    void S(const StoreCell& cell) { lines_.append(cell.FileText()); }
    void S(float value) { lines_.append(StoreCell::Single(value).FileText()); }
    // An integer as plain digits: "2", "-1".
    void D(int value) { lines_.append(QString::number(value)); }
    // An integer in print form: a blank or "-" for the sign, the digits, a trailing blank.
    void I(int value)
    {
        const qint64 magnitude = value < 0 ? -static_cast<qint64>(value) : value;
        lines_.append((value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(magnitude)
                      + QLatin1Char(' '));
    }
    // An option button's state: selected is True (-1).
    void B(bool selected) { I(selected ? -1 : 0); }
    // A check box's value, 0, 1 or 2.
    void C(int value) { I(value); }

    QByteArray Bytes() const
    {
        QString text;
        for (QString line : lines_) {
            // A text pasted with its line break would shift every later line of the file and
            // spoil it for the reader: the break becomes a blank.
            line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            text += line;
            text += QStringLiteral("\r\n");
        }
        return platform::EncodeCp1252(text);
    }

private:
    QStringList lines_;
};

void WriteCompartment(Lines& out, const ProjectData& p)
{
    const CompartmentPage& c = p.compartment;
    if (c.Rectangular()) {
        out.K(keyword::kRect);
        out.K(keyword::kRoofs.at(c.optFlat == 0 || c.optFlat == 1 ? c.optFlat : 2));
        for (const QString& box : c.txtRectCompartment) {
            out.N(box);
        }
    } else {
        out.K(keyword::kAny);
        for (const QString& box : c.txtAnyCompartment) {
            out.N(box);
        }
    }
}

void WriteBoundaries(Lines& out, const ProjectData& p)
{
    const BoundaryStores& s = p.stores;
    for (const auto& boundary : s.WallLayers) {
        for (const LayerCells& layer : boundary) {
            out.T(layer[layer::kMaterial].DisplayText());
            for (int property = layer::kThickness; property < kLayerProperties; ++property) {
                out.S(layer[property]);
            }
        }
    }
    for (const auto& boundary : s.WallOpenings) {
        for (const OpeningCells& opening : boundary) {
            for (const StoreCell& cell : opening) {
                out.S(cell);
            }
        }
    }
    for (float length : s.WallLengths) {
        out.S(length);
    }
    out.D(s.HorzGroupCount);
    for (const HorzCells& group : s.HorzOpenings) {
        for (const StoreCell& cell : group) {
            out.S(cell);
        }
    }
}

void WriteVentilation(Lines& out, const ProjectData& p)
{
    const CompartmentPage& c = p.compartment;
    out.D(c.updExtractors);
    // The heights of the three extractors, then their diameters, then their volume flows.
    for (int column = 0; column < 3; ++column) {
        for (const auto& extractor : c.msgVentilation) {
            out.N(extractor[column]);
        }
    }
    for (const auto& extractor : c.msgVentilation) {
        out.N(extractor[3]);
    }
}

void WriteFire(Lines& out, const ProjectData& p)
{
    const FirePage& f = p.fire;
    const ParametersPage& par = p.parameters;
    out.N(par.txtParameters[parameter::kStoichiometric]);
    out.N(f.txtFuelHeight);
    if (f.optFireCurve == 0) {
        out.K(keyword::kDesignFire);
        out.N(f.txtFireArea);
        out.N(f.txtFireElevation);
        for (std::int16_t measure : f.chkActive) {
            out.C(measure);
        }
        out.B(f.optWater == 1);
        out.B(f.optWater == 2);
        out.N(par.txtParameters[parameter::kHeatOfCombustion]);
        out.N(par.txtParameters[parameter::kEfficiency]);
        out.I(f.cboCombustion);
        for (const QString& cell : f.msgFireCurve1) {
            out.N(cell);
        }
        for (const QString& cell : f.msgFireCurve2) {
            out.T(cell);
        }
        out.N(f.txtFRArea);
        return;
    }
    out.K(keyword::kUserFire);
    out.N(f.txtFireArea);
    out.N(f.txtFireElevation);
    out.C(f.chkUser);
    for (int option = 0; option < 3; ++option) {
        out.B(f.optUser == option);
    }
    out.N(par.txtParameters[parameter::kHeatOfCombustion]);
    out.N(par.txtParameters[parameter::kEfficiency]);
    out.I(f.cboCombustion);
    out.I(f.UserFirePoints);
    for (int row = 0; row < f.UserFirePoints && row < kUserFireRows; ++row) {
        for (const StoreCell& cell : f.UserFireData[static_cast<std::size_t>(row)]) {
            out.S(cell);
        }
    }
}

void WriteStrategyAndParameters(Lines& out, const ProjectData& p)
{
    out.K(keyword::kStrategy);
    out.I(p.strategy.optStrategy);
    for (const QString& box : p.strategy.txtStrategy) {
        out.N(box);
    }
    const ParametersPage& par = p.parameters;
    out.K(keyword::kParameters);
    for (int index : kFileParameters) {
        out.N(par.txtParameters[static_cast<std::size_t>(index)]);
    }
    out.I(par.cboParameters);
    for (std::size_t table = 0; table < par.msgBernoulli.size(); ++table) {
        const int rows = table == 2 ? kTimeBernoulliRows : kBernoulliRows;
        for (int row = 0; row < rows; ++row) {
            for (const QString& cell : par.msgBernoulli[table][static_cast<std::size_t>(row)]) {
                out.N(cell);
            }
        }
    }
}

// The rows of the temperature-dependent table that are written: those above the first row whose
// three property cells are all empty, at most the whole grid.
int ProtectionRowCount(const SteelPage& s)
{
    int rows = 0;
    while (rows < kProtectionRows) {
        const auto& row = s.msgProtection[static_cast<std::size_t>(rows)];
        if (row[1].isEmpty() && row[2].isEmpty() && row[3].isEmpty()) {
            break;
        }
        ++rows;
    }
    return rows;
}

void WriteSteel(Lines& out, const ProjectData& p)
{
    const SteelPage& s = p.steel;
    out.K(keyword::kSteel);
    out.K(s.optSection == 0 ? keyword::kUnprotected : keyword::kProtected);
    out.K(s.optSteel == 0 ? keyword::kCatalogue : keyword::kUserDefined);
    out.I(s.cboType);
    out.I(s.cboProfile);
    out.K(s.optExposure == 0 ? keyword::kFourSides : keyword::kThreeSides);
    out.K(s.optEncasement == 0 ? keyword::kContour : keyword::kHollow);
    const int protection =
        s.optProtection == SteelPage::kProtectionFromCatalogue || s.optProtection == SteelPage::kProtectionConstant
            ? s.optProtection
            : SteelPage::kProtectionTemperatureDependent;
    out.K(keyword::kProtections.at(protection));
    out.N(s.txtThickness);
    out.T(s.txtMaterial);
    out.I(s.cboMaterial);
    if (protection == 1) {
        for (int column = 1; column < kProtectionColumns; ++column) {
            out.N(s.msgProtection[0][static_cast<std::size_t>(column)]);
        }
    } else if (protection == 2) {
        const int rows = ProtectionRowCount(s);
        out.I(rows);
        for (int row = 0; row < rows; ++row) {
            for (const QString& cell : s.msgProtection[static_cast<std::size_t>(row)]) {
                out.N(cell);
            }
        }
    }
}

void WriteMoment(Lines& out, const MomentDiagram& m)
{
    out.D(m.DiagramIndex);
    out.D(m.LoadIndex);
    out.S(m.M1);
    out.S(m.M2);
    out.S(m.M);
}

void WriteHeatingAndElement(Lines& out, const ProjectData& p)
{
    const HeatingPage& h = p.heating;
    // With no option selected the last keyword stands, as for any option past the fifth.
    out.K(keyword::kHeatings.at(h.optHeating >= 0 && h.optHeating < keyword::kHeatings.size() ? h.optHeating : 5));
    out.N(h.txtHeating[HeatingPage::kConvection]);
    out.N(h.txtHeating[HeatingPage::kEmissivity]);
    out.N(h.txtHeating[HeatingPage::kDistance]);

    const ElementPage& e = p.element;
    out.I(e.cboAnalysis);
    out.I(e.cboSteel);
    switch (e.cboAnalysis) {
    case 0: out.N(e.txtNfid); break;
    case 1:
        out.N(e.txtNfid);
        out.N(e.txtBLength[0]);
        out.N(e.txtBLength[1]);
        break;
    case 2:
        out.D(e.chkElement);
        if (e.chkElement == 1) {
            out.N(e.txtMfid);
            out.N(e.txtk2);
        } else {
            out.I(e.cboElement);
            out.N(e.txtPfid);
            out.N(e.txtSpan);
        }
        break;
    case 3:
        for (const QString& box : e.txtNMfi) {
            out.N(box);
        }
        out.N(e.txtBLength[0]);
        out.N(e.txtBLength[1]);
        WriteMoment(out, p.MomentDiagramY);
        WriteMoment(out, p.MomentDiagramZ);
        break;
    default: break;
    }
}

// What a write took, and the system's reason when it took less than everything (its file
// object keeps no error number, only a text that may not name it).
struct Written {
    qint64 count = 0;
    int error = 0;
};

Written WriteAll(QSaveFile& file, const QByteArray& bytes)
{
    errno = 0;
    const qint64 count = file.write(bytes);
    const int error = errno;
    return {count, count == bytes.size() ? 0 : (error != 0 ? error : EIO)};
}

} // namespace

QByteArray ProjectFileBytes(const ProjectData& project)
{
    Lines out;
    out.K(keyword::kRevisionWord);
    out.I(keyword::kRevision);
    out.K(keyword::kName);
    out.T(project.txtName);
    WriteCompartment(out, project);
    WriteBoundaries(out, project);
    WriteVentilation(out, project);
    WriteFire(out, project);
    WriteStrategyAndParameters(out, project);
    WriteSteel(out, project);
    WriteHeatingAndElement(out, project);
    return out.Bytes();
}

bool WriteFile(const ProjectData& project, const QString& name, bool Overwriting)
{
    // A project file that lies in another case ("Upper.FYR") is replaced, not joined by a second.
    const QString FName = ResolveName(name);
    const QByteArray bytes = ProjectFileBytes(project);
    QSaveFile file(FName);
    RunTimeError error;
    // Unbuffered, so that a short write (a full disk) shows in the count written: a buffered save
    // file reports a partial flush as success and would put a truncated project in place.
    // Each error names the file and the system's reason.
    const QString named = QDir::toNativeSeparators(FName) + QStringLiteral(": ");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = runtime::PathFileAccess(named + file.errorString());
    } else if (const Written written = WriteAll(file, bytes); written.error != 0) {
        // The disk took less than the whole file (full, or over a size limit).
        error = runtime::DeviceIo(named
                                  + QStringLiteral("%1, %2 of %3 bytes written")
                                        .arg(QString::fromLocal8Bit(std::strerror(written.error)))
                                        .arg(std::max<qint64>(written.count, 0))
                                        .arg(bytes.size()));
    } else if (!file.commit()) {
        error = runtime::DeviceIo(named + file.errorString());
    } else {
        // Only now that the new file is whole: a save that fails keeps the results it would
        // have replaced. The results of a run under way stay with it.
        if (Overwriting) {
            DeleteResultFiles(FName);
        }
        return true;
    }
    platform::ShowMessage(FailureText(QStringLiteral("Error Save File "), error), platform::msg::kCritical,
                          kApplicationTitle);
    return false;
}

} // namespace fyrel::document
