#pragma once

// What the engine and the main program agree on about the files of a run beside the project: the
// extensions of the result files, the start of the run log's line that tells why a run ended, and
// the limits of what a solver input holds.
// Both processes write and look for these names, so each is named here once.

#include "platform/files/range_words.h"

namespace fyrel::platform {

// Each is written in the case given here and found in any case (ResolveFileName).
namespace result_file {
inline constexpr char kSolverInput[] = ".dat";      // written so by the main program
inline constexpr char kEngineInput[] = ".DAT";      // the engine's name for the same file
inline constexpr char kRunLog[] = ".OUT";           // written by the engine, read by the main program
inline constexpr char kZone[] = ".pri";             // the zones' state, one row a print step
inline constexpr char kPower[] = ".pwr";            // the balance terms of each row
inline constexpr char kMass[] = ".mas";             // the gas masses of each row
inline constexpr char kTcf[] = ".tcf";              // written by earlier engines: stale with the zone results
inline constexpr char kGasTemperature[] = ".nat";   // the steel step's gas temperature at the member
inline constexpr char kSteelTemperature[] = ".stt"; // the steel step's member temperature
} // namespace result_file

// A run log's problem line of the run itself (a result file that cannot be written, a host that
// ended without its stop line); the main program shows such a line from its 14th character on.
inline constexpr char kRunProblem[] = " Problem RUN: ";

// The limits of what a solver input holds. The engine's reader refuses beyond them and the main
// program's pages and writer refuse the same (or more), in the words RangeWords builds from them,
// so that a value a page accepts is one the engine takes and a limit changes here alone.
namespace solver_input_limit {
inline constexpr int kFirePoints = 5000;          // points of a user fire curve
inline constexpr int kCalculationSteps = 1000000; // time steps up to the end of the calculation
// The walls of a compartment that the pages draw and the writer writes (the engine reads more).
inline constexpr int kWalls = 4;
inline constexpr int kExtractors = 3;          // smoke extractors (forced vents)
inline constexpr int kRoofOpeningGroups = 3;   // groups of equal round openings in the ceiling
inline constexpr int kOpeningsPerGroup = 9999; // the writer's field of ten characters holds any count a roof has
inline constexpr Bounds kWallCount = WholeBounds(1, kWalls);
inline constexpr Bounds kExtractorCount = WholeBounds(0, kExtractors);
inline constexpr Bounds kRoofOpeningGroupCount = WholeBounds(0, kRoofOpeningGroups);
inline constexpr Bounds kOpeningsOfGroup = WholeBounds(1, kOpeningsPerGroup);
// The air a compartment starts with, as it is on the ground: the integrator starts from nothing
// colder or thinner (at 1e-10 K or 1e-10 Pa it fails at once), and radiation from a much hotter
// start (1e5 K and more) makes the run too stiff to integrate.
inline constexpr Bounds kInitialTemperature{200.0, true, 1000.0, true, "K"};
inline constexpr Bounds kInitialPressure{10000.0, true, 1000000.0, true, "Pa"};
} // namespace solver_input_limit

} // namespace fyrel::platform
