#pragma once

// What the engine and the main program agree on about the files of a run beside the project: the
// extensions of the result files, the start of the run log's line that tells why a run ended, and
// the most the engine reads of a solver input.
// Both processes write and look for these names, so each is named here once.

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

// What the engine reads of a solver input at most. The main program's pages refuse more, so that
// a value a page accepts is one the engine takes.
namespace solver_input_limit {
inline constexpr int kFirePoints = 5000;          // points of a user fire curve
inline constexpr int kCalculationSteps = 1000000; // time steps up to the end of the calculation
} // namespace solver_input_limit

} // namespace fyrel::platform
