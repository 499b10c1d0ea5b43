#pragma once

// One zone-model run for a base path: reads the solver input, sets up the initial state, integrates
// the gas and boundary balances from target to target, writes a result row at each print time,
// reports progress after every return of the integrator, and ends at the end time, at the host's
// request, on a fatal model error or on a numerical breakdown.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/model_input.h"

namespace fyrel::engine {

// Length of the texts handed to the message callback, blank padded.
inline constexpr std::size_t kMessageLength = 50;

struct RunCallbacks {
    // "Overflow" or "User break", blank padded to kMessageLength; at most once per run.
    std::function<void(std::string_view text)> message;
    // After every return of the integrator: the time (s) and the upper-layer temperature (K; with
    // one zone the zone temperature). Returns true when the host asks the run to stop.
    std::function<bool(double time, double upperTemperature)> progress;
};

// A test seam: called with the state after every return of the integrator, before it is used.
using StepHook = std::function<void(double time, std::span<double> state)>;

// The work a run did: integrator steps and evaluations of the derivative function (the
// integrator's and the driver's own at each accepted state).
struct RunCounters {
    long steps = 0;
    long evaluations = 0;
};

// Seams of a run for tests and the benchmark; a user's run takes the defaults.
struct RunSeams {
    StepHook hook;
    // Multiplies every relative and absolute tolerance of the integrator: a convergence check
    // tightens them all at once.
    double toleranceScale = 1.0;
    RunCounters* counters = nullptr; // filled when the run ends, however it ends
    // Edits the model as read, before the run starts: a test reaches with it states that no input
    // the reader accepts leads to, where the model's own guards stop the run.
    std::function<void(ModelInput&)> model;
    // Replaces the model's fixed radiative share of the heat release (0 to 1): a study of how far
    // that fixed choice moves the results.
    std::optional<double> radiativeFraction;
    // Replaces the T^2 coefficient of the gas's specific enthalpy (J/(kg K^2)) for this run: a study
    // of the model's h = cp(T) T against the integral of cp.
    std::optional<double> enthalpySlope;
    // Lets the wall area that a moving interface hands over bring its node temperatures with it: a
    // study of the model's parts that keep their nodes.
    bool redistributeWallNodes = false;
};

enum class RunEnd {
    Completed,  // the end time was reached
    Stopped,    // the host asked the run to stop
    ModelError, // a " Problem ..." line in the run log ended the run
    Breakdown,  // the solution broke down (not a number, or infinite): "Overflow"
};

// Runs the zone model for the files basePath + ".DAT", ".OUT", ".pri" ... Every file that the run
// opened is closed when it returns.
RunEnd RunZone(const std::string& basePath, const RunCallbacks& callbacks, const StepHook& hook = {});
RunEnd RunZone(const std::string& basePath, const RunCallbacks& callbacks, const RunSeams& seams);

} // namespace fyrel::engine
