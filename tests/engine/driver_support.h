#pragma once

// Helpers of the run tests: solver input files written from a few parameters and the files a run
// leaves.

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/input_support.h"

namespace fyrel::engine::test {

// A compartment of 20 m2 and 3 m with concrete walls, ceiling and floor.
struct SolverInputOptions {
    int strategy = 2;
    double dt = 10.0;        // s
    double printStep = 60.0; // s
    double endTime = 300.0;  // s
    int ceilingElements = 2;
    int floorElements = 2;
    std::vector<int> wallElements{2, 2, 2, 2};
    bool extended = false;
    int openings = 0;          // doors of 1 m by 2 m in wall 1, always open
    double fireRate = 0.0;     // peak pyrolysis rate of the design fire, kg/s; 0: no fire
    double endOfFire = 1200.0; // s
};

inline std::string SolverInput(const SolverInputOptions& o)
{
    std::ostringstream s;
    const auto line = [&s](auto... values) {
        ((s << "  " << values), ...);
        s << "\r\n";
    };
    const auto elements = [&](int count) {
        for (int i = 0; i < count; ++i) {
            line(0.1, 1);
        }
    };
    line("Test room");
    line("iStrategy");
    line(o.strategy);
    line("TFlashOver rTFuelIgni rPercAfionAf rPercZsonH");
    line(773, 573, 0.25, 0.1);
    line("rAfloor rHeight zFireElev rfuelheight");
    line(20, 3, 0, 0);
    line("Tini rPinitial rDHc repsilglass rstoechO2");
    line(293, 101325, "1.75E+07", 0.5, 1.27);
    line("xtimestep printstep timemax");
    line(o.dt, o.printStep, o.endTime);
    line("iceiling ifloor nbwall nbmat nbopen irmf nbptrmf iceiltype icomb iairent nbsmokeext nbHVgroup iExtPrint");
    line(1, 1, o.wallElements.size(), 1, o.openings, 0, 0, 0, 0, 1, 0, 0, o.extended ? 1 : 0);
    line("CEILING");
    line("nbeleC");
    line("rlelem nmat");
    line(o.ceilingElements);
    elements(o.ceilingElements);
    line("FLOOR");
    line("nbeleF");
    line("rlelem nmat");
    line(o.floorElements);
    elements(o.floorElements);
    line("WALLS");
    line("walllength nbeleW");
    line("rlelem nmat");
    for (std::size_t w = 0; w < o.wallElements.size(); ++w) {
        line(w % 2 == 0 ? 5 : 4, o.wallElements[w]);
        elements(o.wallElements[w]);
    }
    line("MATERIAL FOR PARTITIONS");
    line("rho rk rc repsilint repsilext rhint rhext");
    line(2300, 1.6, 1000, 0.7, 0.7, 25, 9);
    line("rsill rsoffit rwidth rcvent nopwall iopevol iadia");
    for (int i = 0; i < o.openings; ++i) {
        line(0, 2, 1, 0.7, 1, 0, 0);
    }
    line("rmfmax tplateau tendplate tendfire rfirearea RHRf");
    line(o.fireRate, 300, 600, o.endOfFire, 4, 500000);
    line("ropper1 ropT2 ropper2 ropT3 ropper3");
    line(0, 300, 50, 500, 100);
    line(0, 300, 50, 500, 100);
    line("ropper1 roptime2");
    line(0, 600);
    line("ropT0");
    line(400);
    line("zFV DiamFV VFV signMFV iopevolFV");
    line("nbHV rAreaHV iopevolHV");
    return s.str();
}

// The lines of a file without their CR LF ends.
inline std::vector<std::string> Lines(const std::filesystem::path& path)
{
    return SplitLines(ReadBytes(path));
}

// The names of the files in a folder, sorted.
inline std::vector<std::string> FileNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace fyrel::engine::test
