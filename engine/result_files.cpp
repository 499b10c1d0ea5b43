#include "engine/result_files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/derivatives.h"
#include "engine/gas_properties.h"
#include "engine/hydrostatics.h"
#include "engine/zone_geometry.h"
#include "platform/files/cp1252.h"
#include "platform/files/fixed_format.h"
#include "platform/files/result_rows.h"
#include "platform/files/run_files.h"

namespace fyrel::engine {

namespace {

// The files give temperatures in degrees Celsius as the kelvin value less 273 (not 273.15).
constexpr double kFileCelsiusZero = 273.0; // K
// Walls that have node files of their own.
constexpr std::size_t kMaxWallFiles = 4;

// One fixed-width field: Fw.d, or Ew.d when exponent is set.
struct Field {
    int width = 0;
    int decimals = 0;
    bool exponent = false;
};

std::string Format(double value, const Field& field)
{
    return field.exponent ? platform::FormatExponent(value, field.width, field.decimals)
                          : platform::FormatFixed(value, field.width, field.decimals);
}

// Writes the values into the fields of the layout in turn; when the layout is used up the row
// goes on in a new line that starts again with the layout's first field.
void WriteFields(platform::TextFileWriter& out, std::span<const double> values, std::span<const Field> layout)
{
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0 && i % layout.size() == 0) {
            out.WriteLine(line);
            line.clear();
        }
        line += Format(values[i], layout[i % layout.size()]);
    }
    out.WriteLine(line);
}

template <std::size_t N>
constexpr std::array<Field, N> Layout(Field first, std::initializer_list<std::pair<std::size_t, Field>> runs)
{
    std::array<Field, N> layout{};
    layout[0] = first;
    std::size_t next = 1;
    for (const auto& [count, field] : runs) {
        for (std::size_t i = 0; i < count; ++i) {
            layout[next++] = field;
        }
    }
    return layout;
}

// The zone result file's fields are those its readers take (result_rows.h). A one-zone row leaves
// TL and Zs blank: the oxygen mass stands in one field that spans them and its own column.
constexpr int kPriTime = platform::zone_row::kTimeWidth;
constexpr int kPriTimeDecimals = platform::zone_row::kTimeDecimals;
constexpr int kPriValue = platform::zone_row::kValueWidth;
constexpr int kPriOxygenAfterUpperGas =
    kPriValue * static_cast<int>(platform::zone_row::kOxygenMass - platform::zone_row::kUpperGas);
const auto kPriTwoZones = Layout<platform::zone_row::kFieldCount>(
    {kPriTime, kPriTimeDecimals}, {{5, {kPriValue, 3}}, {2, {kPriValue, 0}}, {6, {kPriValue, 3}}});
const auto kPriOneZone =
    Layout<10>({kPriTime, kPriTimeDecimals},
               {{2, {kPriValue, 3}}, {1, {kPriOxygenAfterUpperGas, 3}}, {2, {kPriValue, 0}}, {4, {kPriValue, 3}}});
const auto kPwr = Layout<21>({9, 1}, {{20, {11, 3, true}}});
const auto kMas = Layout<28>({10, 1}, {{2, {10, 2}}, {25, {10, 4}}});
const auto kNodes = Layout<21>({8, 1}, {{20, {8, 2}}});

const char* const kPriHeader[] = {
    "    time   p_floor        TU        TL        Zs       mOx   RHRdata       RHR    mfdata        mf"
    "  FireArea  FireDiam zVirtOrig    Lflame",
    "     [s]      [Pa]      [" FYREL_CP1252_DEGREE "C]      [" FYREL_CP1252_DEGREE "C]       [m]      [kg]"
    "       [W]       [W]    [kg/s]    [kg/s]      [m" FYREL_CP1252_SUPERSCRIPT_TWO "]       [m]       [m]       [m]",
};
const char* const kPwrHeader[] = {
    "     time       RHRU      dEUdt      dELdt     dEceil    dEwallU    dEfloor    dEwallL      dEent    dEUVVin"
    "   dEUVVout    dELVVin   dELVVout     dEUrad     dELrad    dEUHVin   dEUHVout    dEUFVin   dEUFVout    dELFVin"
    "   dELFVout",
    "      [s]        [W]        [W]        [W]        [W]        [W]        [W]        [W]        [W]        [W]"
    "        [W]        [W]        [W]        [W]        [W]        [W]        [W]        [W]        [W]        [W]"
    "        [W]",
};
const char* const kMasHeader[] = {
    "      time        mU        mL        Zp     dmUdt     dmLdt   dmentdt       mfM   dmUVVin  dmUVVout   dmLVVin"
    "  dmLVVout   dmUHVin  dmUHVout   dmUFVin  dmUFVout   dmLFVin  dmLFVout       mOx     mOxin    mOxout"
    "  % of opening of VV n" FYREL_CP1252_DEGREE "1,..,nbopen",
    "       [s]      [kg]      [kg]       [m]    [kg/s]    [kg/s]    [kg/s]    [kg/s]    [kg/s]    [kg/s]    [kg/s]"
    "    [kg/s]    [kg/s]    [kg/s]    [kg/s]    [kg/s]    [kg/s]    [kg/s]      [kg]    [kg/s]    [kg/s]       [%]",
};

// The header of a node file; the column after the time holds the gas temperature that it names.
std::string NodeHeader(bool lowerGas, const std::string& boundary)
{
    return std::string("  time[s]     ") + (lowerGas ? "TL" : "TU") + "   " + boundary
           + "(node) [" FYREL_CP1252_DEGREE "C] (from the first node inside the compartment to the outside)";
}

void WriteHeader(platform::TextFileWriter& file, std::span<const char* const> lines)
{
    for (const char* line : lines) {
        file.WriteLine(line);
    }
}

} // namespace

ResultFiles::ResultFiles(const ModelInput& input) : input_(input), layout_(StateLayout::Of(input)) {}

std::string ResultFiles::Open(const std::string& basePath)
{
    const auto open = [&basePath](platform::TextFileWriter& file, const char* extension) {
        return file.Create(basePath + extension);
    };
    if (!open(pri_, platform::result_file::kZone)) {
        return basePath + platform::result_file::kZone;
    }
    if (!input_.extendedResults) {
        return {};
    }
    if (!open(pwr_, platform::result_file::kPower)) {
        return basePath + platform::result_file::kPower;
    }
    if (!open(mas_, platform::result_file::kMass)) {
        return basePath + platform::result_file::kMass;
    }
    struct Planned {
        std::string extension;
        NodeRange nodes;
        bool lowerGas;
        std::string header;
    };
    std::vector<Planned> planned{{".cei", layout_.ceiling, false, NodeHeader(false, "Tceil")},
                                 {".flo", layout_.floor, true, NodeHeader(true, "Tfloor")}};
    const std::size_t walls = std::min(input_.walls.size(), kMaxWallFiles);
    for (std::size_t w = 0; w < walls; ++w) {
        const std::string number = std::to_string(w + 1);
        planned.push_back({".WU" + number, layout_.wallUpper[w], false, NodeHeader(false, "T_upper_wall_" + number)});
        planned.push_back({".WL" + number, layout_.wallLower[w], true, NodeHeader(true, "T_lower_wall_" + number)});
    }
    for (Planned& p : planned) {
        NodeFile& file = nodeFiles_.emplace_back();
        file.nodes = p.nodes;
        file.lowerGas = p.lowerGas;
        file.header = std::move(p.header);
        if (!open(file.writer, p.extension.c_str())) {
            return basePath + p.extension;
        }
    }
    return {};
}

void ResultFiles::WriteHeaders()
{
    WriteHeader(pri_, kPriHeader);
    if (pwr_.IsOpen()) {
        WriteHeader(pwr_, kPwrHeader);
    }
    if (mas_.IsOpen()) {
        WriteHeader(mas_, kMasHeader);
    }
    for (NodeFile& file : nodeFiles_) {
        file.writer.WriteLine(file.header);
    }
}

void ResultFiles::WriteRow(const ResultRow& row)
{
    const std::span<const double> y = row.state;
    const BalanceTerms& e = *row.terms;
    const FireRecord& fire = *row.fire;
    const bool twoZones = row.zoneCount == 2;
    const double TU = y[kUpperTemperature];
    const double TL = y[kLowerTemperature];
    const double rhrData = fire.mfdata * input_.rDHc;

    if (twoZones) {
        const double values[] = {row.time,
                                 y[kPressureRise],
                                 TU - kFileCelsiusZero,
                                 TL - kFileCelsiusZero,
                                 y[kInterfaceHeight],
                                 y[kOxygenMass],
                                 rhrData,
                                 e.RHR,
                                 fire.mfdata,
                                 fire.mf,
                                 fire.fireArea,
                                 fire.fireDiam,
                                 fire.zVirtOrig,
                                 fire.Lflame};
        WriteFields(pri_, values, kPriTwoZones);
    } else {
        // The TL and Zs columns stay blank: the oxygen mass stands in a wide field under mOx.
        const double values[] = {row.time,    y[kPressureRise], TU - kFileCelsiusZero, y[kOxygenMass], rhrData, e.RHR,
                                 fire.mfdata, fire.mf,          fire.fireArea,         fire.fireDiam};
        WriteFields(pri_, values, kPriOneZone);
    }
    if (!input_.extendedResults) {
        return;
    }

    // Layer masses at the current pressure and each layer's own temperature.
    const double P = input_.rPinitial + y[kPressureRise];
    const ZoneVolumes v = VOLUME(input_, y[kInterfaceHeight]);
    double massUpper = 0.0;
    double massLower = 0.0;
    double neutralPlane = row.neutralPlane;
    if (twoZones) {
        massUpper = v.upper * GasDensity(P, TU);
        massLower = v.lower * GasDensity(P, TL);
    } else {
        massUpper = v.total * GasDensity(P, TU);
        neutralPlane = OneZoneNeutralPlane(GasOfState(input_, y, 1));
    }
    std::vector<double> mas{row.time,  massUpper,  massLower,  neutralPlane, e.dmUdt,        e.dmLdt,    e.dmentdt,
                            fire.mf,   e.dmUVVin,  e.dmUVVout, e.dmLVVin,    e.dmLVVout,     e.dmUHVin,  e.dmUHVout,
                            e.dmUFVin, e.dmUFVout, e.dmLFVin,  e.dmLFVout,   y[kOxygenMass], fire.mOxin, fire.mOxout};
    mas.insert(mas.end(), row.openingPercents.begin(), row.openingPercents.end());
    WriteFields(mas_, mas, kMas);

    // Only the convective part of the heat release heats the upper layer while there are two.
    const double rhrUpper = twoZones ? (1.0 - input_.radiativeFraction) * e.RHR : e.RHR;
    const double pwr[] = {row.time,  rhrUpper,  e.dEUdt,    e.dELdt,    e.dEceil,   e.dEwallU,  e.dEfloor,
                          e.dEwallL, e.dEent,   e.dEUVVin,  e.dEUVVout, e.dELVVin,  e.dELVVout, e.dEUrad,
                          e.dELrad,  e.dEUHVin, e.dEUHVout, e.dEUFVin,  e.dEUFVout, e.dELFVin,  e.dELFVout};
    WriteFields(pwr_, pwr, kPwr);

    for (NodeFile& file : nodeFiles_) {
        WriteNodeRow(file, row);
    }
}

void ResultFiles::WriteNodeRow(NodeFile& file, const ResultRow& row)
{
    const std::span<const double> y = row.state;
    // With one zone TL is not integrated: the zone temperature stands for both.
    const std::size_t gas = file.lowerGas && row.zoneCount == 2 ? kLowerTemperature : kUpperTemperature;
    std::vector<double> values{row.time, y[gas] - kFileCelsiusZero};
    for (std::size_t i = 0; i < file.nodes.count; ++i) {
        values.push_back(y[file.nodes.first + i] - kFileCelsiusZero);
    }
    WriteFields(file.writer, values, kNodes);
}

std::string ResultFiles::Flush()
{
    std::vector<platform::TextFileWriter*> files{&pri_, &pwr_, &mas_};
    for (NodeFile& file : nodeFiles_) {
        files.push_back(&file.writer);
    }
    // Only the zone result file, which the main program reads, is looked for on every row: a look
    // at each of the extended files would cost more than their writing.
    pri_.StillNamed();
    for (platform::TextFileWriter* file : files) {
        if (file->IsOpen() && !file->Flush()) {
            return file->Path().string() + ": " + std::strerror(file->Error());
        }
    }
    return {};
}

bool ResultFiles::Close()
{
    bool ok = pri_.Close();
    ok = pwr_.Close() && ok;
    ok = mas_.Close() && ok;
    for (NodeFile& file : nodeFiles_) {
        ok = file.writer.Close() && ok;
    }
    return ok;
}

} // namespace fyrel::engine
