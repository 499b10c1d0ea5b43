#include "engine/run_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/derivatives.h"
#include "engine/gas_properties.h"
#include "engine/hydrostatics.h"
#include "engine/integrator.h"
#include "engine/model_input.h"
#include "engine/opening_laws.h"
#include "engine/print_schedule.h"
#include "engine/result_files.h"
#include "engine/run_input.h"
#include "engine/state_layout.h"
#include "engine/zone_geometry.h"
#include "engine/zone_switch.h"
#include "platform/files/fixed_format.h"
#include "platform/files/text_file_writer.h"
#include "platform/files/run_files.h"

namespace fyrel::engine {

namespace {

// Problem lines of the driver: the main program shows such a line from its 14th character on.
constexpr const char* kSolverProblem = " Problem ODE: ";
// Lines of the integrator library's own errors and warnings.
constexpr const char* kSolverLine = " Solver ";

// An interface within this share of its tolerance of the base of the fire counts as at it.
constexpr double kHeldInterfaceShare = 0.1;

// Share of the initial gas mass to which the mass gained is held.
constexpr double kGainedShare = 1e-5;

// The smoke layer starts this far under the ceiling, m.
constexpr double kInitialUpperLayerDepth = 0.05;

std::string Message(std::string_view text)
{
    std::string padded(text);
    padded.resize(kMessageLength, ' ');
    return padded;
}

// Error weights of the state: the gas values, then every boundary node; `scale` multiplies them all.
// A thousandth of each gas value (a ten-thousandth of a node temperature), with absolute floors of
// 1 mPa, 10 mK, 1 g of oxygen and 1 mJ (3 mm on the interface height, below). The layer
// temperatures are held to half a thousandth: a fully engulfed fire heats the gas by tens of
// kelvins a second, and a thousandth of 800 K would let its rows stray from a far tighter run by
// more than half a kelvin.
std::vector<Tolerance> Tolerances(std::size_t size, double scale, double height, double gasMass)
{
    std::vector<Tolerance> tolerances(size, {0.0001, 0.01}); // nodes, K
    for (std::size_t i = 0; i < kGasStateSize; ++i) {
        tolerances[i] = {0.001, 0.001};
    }
    tolerances[kUpperTemperature] = {0.0005, 0.01};
    tolerances[kLowerTemperature] = {0.0005, 0.01};
    // The interface height is held to the thickness of the thinner layer and to 3 mm: vents keep a
    // nearly empty layer only a centimetre above its limit, which a step that could land the
    // interface centimetres off would carry it through.
    tolerances[kInterfaceHeight] = {0.001, 0.003, height};
    // The gas is kept at its initial mass and the mass it gained after every step: what it gained
    // is held to a hundred-thousandth of the initial mass, whatever flowed in and out.
    tolerances[kGasGained] = {0.0, kGainedShare * gasMass};
    for (Tolerance& tolerance : tolerances) {
        tolerance.relative *= scale;
        tolerance.absolute *= scale;
    }
    return tolerances;
}

// The gas values depend on one another and on the inside surface of every boundary; a boundary's
// nodes on their neighbours and, at the surface, on the gas.
Coupling Coupled(const StateLayout& layout)
{
    Coupling coupling{kGasStateSize, {layout.ceiling, layout.floor}};
    for (std::size_t w = 0; w < layout.wallUpper.size(); ++w) {
        coupling.chains.push_back(layout.wallUpper[w]);
        coupling.chains.push_back(layout.wallLower[w]);
    }
    return coupling;
}

bool AllFinite(std::span<const double> y)
{
    return std::all_of(y.begin(), y.end(), [](double v) { return std::isfinite(v); });
}

class ZoneRun {
public:
    ZoneRun(const ModelInput& input, platform::TextFileWriter& log, const RunCallbacks& callbacks,
            const RunSeams& seams)
        : input_(input), log_(log), callbacks_(callbacks), seams_(seams), files_(input), openings_(input),
          tolerances_(Tolerances(StateLayout::Of(input).size, seams.toleranceScale, input.rHeight,
                                 GasDensity(input.rPinitial, input.Tini) * VOLUME(input, input.rHeight).total)),
          derivatives_(input, run_, openings_, kHeldInterfaceShare * tolerances_[kInterfaceHeight].absolute),
          y_(tolerances_.size()), yp_(y_.size())
    {
    }

    RunEnd Go(const std::string& basePath)
    {
        if (const std::string failed = files_.Open(basePath); !failed.empty()) {
            log_.WriteLine(platform::kRunProblem + std::string("Cannot open the result file ") + failed);
            return RunEnd::ModelError;
        }
        files_.WriteHeaders();
        if (!FilesWritten()) {
            return RunEnd::ModelError;
        }
        SetInitialState();
        Integrator integrator(
            tolerances_,
            [this](double t, std::span<const double> y, std::span<double> yp) {
                // A fatal model error at a trial point of the integrator (a Newton iterate, a
                // difference quotient) only makes it retry with a smaller step: a trial state may be
                // far from any physical one. The run ends when the error holds at an accepted state,
                // or when no smaller step gets past it.
                stop_ = derivatives_.Evaluate(t, y, yp);
                return stop_.fatal ? 1 : 0;
            },
            // A regime of the fire or of the plume changes, an opening law reaches its time or
            // temperature or reads another layer, or a criterion of the switch to one zone comes to
            // hold, where one of these crosses zero: the step ends there.
            [this](double t, std::span<const double> y, std::span<double> values) {
                derivatives_.Events(t, y, values.first(Derivatives::kEventCount));
                values = values.subspan(Derivatives::kEventCount);
                openings_.Events(t, LawGasOfState(y, run_.zoneCount), input_, values.first(openings_.EventCount()));
                SwitchEvents(input_, run_, y, derivatives_.FireAreaAt(t), values.subspan(openings_.EventCount()));
            },
            Derivatives::kEventCount + openings_.EventCount() + kSwitchEventCount,
            // Redistributed wall nodes couple the two parts of a wall: one dense system.
            input_.redistributeWallNodes ? std::optional<Coupling>{} : Coupled(StateLayout::Of(input_)),
            // The layers' mass follows from the pressure, the temperatures and the interface, each
            // integrated within its own tolerance: a sealed room would make or lose gas by tens of
            // grams, more than a small fire gives it. After every step the gas is brought back to its
            // initial mass and what it gained; at a given pressure and volume a layer's mass goes with
            // 1 / T, so the layers' temperatures take the share that puts it right.
            [this](std::span<const double> y, std::span<double> correction) {
                std::fill(correction.begin(), correction.end(), 0.0);
                if (run_.zoneCount != 2) {
                    return;
                }
                const double share = GasMassOfState(input_, y, run_.zoneCount) / (initialMass_ + y[kGasGained]) - 1.0;
                correction[kUpperTemperature] = share * y[kUpperTemperature];
                correction[kLowerTemperature] = share * y[kLowerTemperature];
            },
            // What the integrator library reports goes to the run log, before the problem line
            // that ends the run.
            [this](const std::string& line) { log_.WriteLine(kSolverLine + line); });
        const RunEnd end = Integrate(integrator);
        if (seams_.counters != nullptr) {
            seams_.counters->steps = integrator.Steps();
            seams_.counters->evaluations = integrator.Evaluations() + ownEvaluations_;
        }
        return end;
    }

    bool CloseFiles() { return files_.Close(); }

private:
    RunEnd Integrate(Integrator& integrator)
    {
        if (const std::string failure = integrator.Restart(0.0, y_); !failure.empty()) {
            return SolverProblem(0.0, failure);
        }

        // The first target is the start itself: the integrator returns at once, so that the initial
        // state is evaluated, reported and printed before the first step.
        PrintSchedule schedule(input_.xtimestep, input_.printstep, input_.timemax);
        for (;;) {
            const StepResult step = integrator.Step(schedule.Target(), y_);
            const double t = step.time;
            if (seams_.hook) {
                seams_.hook(t, y_);
            }
            if (step.outcome != StepResult::Outcome::Stepped && stop_.fatal) {
                return Fatal(stop_);
            }
            if (step.outcome == StepResult::Outcome::Failed) {
                return SolverProblem(t, step.reason);
            }
            if (step.outcome == StepResult::Outcome::NonFinite || !AllFinite(y_) || !std::isfinite(t)) {
                return Breakdown(t);
            }
            bool regimeChanged = false;
            if (!Accept(t, regimeChanged)) {
                return RunEnd::ModelError;
            }
            const SwitchResult check = CHECK2TO1(t, y_, derivatives_.Fire().fireArea, input_, run_, log_);
            if (check.stop.fatal) {
                return Fatal(check.stop);
            }
            const bool opened = UpdateOpenings(t);
            if (check.Restart() || opened || regimeChanged) {
                // One zone, the engulfed fire's law, a vent that opened further or a new regime of
                // the fire (oxygen used up or back, burnout started or over) or of the plume (the
                // interface held at the fire's base) has other equations: the integrator starts a
                // new problem from this state, with the same tolerances, instead of stepping across
                // the break with its old history.
                if (const std::string failure = integrator.Restart(t, y_); !failure.empty()) {
                    return SolverProblem(t, failure);
                }
            }
            if (callbacks_.progress(t, y_[kUpperTemperature])) {
                // The log keeps the stop, so that the rows written so far read as a run that ended
                // early, also when the project is opened again.
                log_.WriteLine(std::string(" User break at time [s]") + platform::FormatFixed(t, 10, 2));
                callbacks_.message(Message("User break"));
                return RunEnd::Stopped;
            }
            if (!schedule.RowDue(t)) {
                continue;
            }
            if (!WriteRow(t) || !FilesWritten()) {
                return RunEnd::ModelError;
            }
            if (!schedule.AfterRow()) {
                return RunEnd::Completed;
            }
        }
    }

    // ZMINI, the zone count of the strategy, the boundary nodes and the first opening laws.
    void SetInitialState()
    {
        std::fill(y_.begin(), y_.end(), 0.0);
        y_[kUpperTemperature] = input_.Tini;
        y_[kLowerTemperature] = input_.Tini;
        y_[kInterfaceHeight] = input_.rHeight - kInitialUpperLayerDepth;
        // Oxygen is its share of the mass of the initial air.
        const double volume = VOLUME(input_, y_[kInterfaceHeight]).total;
        y_[kOxygenMass] = GasDensity(input_.rPinitial, input_.Tini) * volume * kOxygenMassFraction;
        run_.zoneCount = 2;
        if (input_.iStrategy == Strategy::OneZone) {
            run_.zoneCount = 1;
            DATA2TO1(input_, y_);
        }
        std::fill(y_.begin() + kGasStateSize, y_.end(), input_.Tini);
        initialMass_ = GasMassOfState(input_, y_, run_.zoneCount);
        UpdateOpenings(0.0);
    }

    // OPPER at an accepted state; true when a percentage open changed.
    bool UpdateOpenings(double t)
    {
        openings_.OPPER(t, LawGasOfState(y_, run_.zoneCount), input_);
        return openings_.Commit();
    }

    // A fresh evaluation at the accepted state, whose kept values are then committed;
    // `regimeChanged` tells whether the fire's regime changed with them.
    bool Accept(double t, bool& regimeChanged)
    {
        if (!Evaluate(t)) {
            return false;
        }
        regimeChanged = derivatives_.Commit();
        return true;
    }

    bool Evaluate(double t)
    {
        ++ownEvaluations_;
        if (const ModelStop stop = derivatives_.Evaluate(t, y_, yp_); stop.fatal) {
            Fatal(stop);
            return false;
        }
        return true;
    }

    // A row from a fresh evaluation at the accepted state, with the percentages open of this time.
    bool WriteRow(double t)
    {
        if (!Evaluate(t)) {
            return false;
        }
        ResultRow row;
        row.time = t;
        row.state = y_;
        row.zoneCount = run_.zoneCount;
        row.terms = &derivatives_.Terms();
        row.fire = &derivatives_.Fire();
        row.openingPercents = openings_.OpeningPercent();
        if (run_.zoneCount == 2) {
            row.neutralPlane = ZP(GasOfState(input_, y_, run_.zoneCount));
        }
        files_.WriteRow(row);
        return true;
    }

    // Every row is handed on as soon as it is written; a write that fails ends the run at once,
    // with the rows before it kept, instead of computing on into a file that takes nothing.
    bool FilesWritten()
    {
        if (const std::string failure = files_.Flush(); !failure.empty()) {
            log_.WriteLine(platform::kRunProblem + std::string("Cannot write the result file ") + failure);
            return false;
        }
        return !log_.Failed();
    }

    RunEnd Fatal(const ModelStop& stop)
    {
        for (const std::string& line : stop.lines) {
            log_.WriteLine(line);
        }
        return RunEnd::ModelError;
    }

    RunEnd SolverProblem(double t, const std::string& reason)
    {
        log_.WriteLine(kSolverProblem + std::string("The solver failed (") + reason + ") at time [s]"
                       + platform::FormatFixed(t, 10, 2));
        return RunEnd::ModelError;
    }

    RunEnd Breakdown(double t)
    {
        log_.WriteLine(kSolverProblem + std::string("Numerical breakdown (overflow) at time [s]")
                       + platform::FormatFixed(t, 10, 2));
        callbacks_.message(Message("Overflow"));
        return RunEnd::Breakdown;
    }

    const ModelInput& input_;
    platform::TextFileWriter& log_;
    const RunCallbacks& callbacks_;
    const RunSeams& seams_;
    ResultFiles files_;
    RunState run_;
    OpeningLawState openings_;
    std::vector<Tolerance> tolerances_;
    Derivatives derivatives_;
    ModelStop stop_;
    std::vector<double> y_;
    std::vector<double> yp_;
    long ownEvaluations_ = 0;
    double initialMass_ = 0.0; // of the gas at the start, kg
};

} // namespace

RunEnd RunZone(const std::string& basePath, const RunCallbacks& callbacks, const StepHook& hook)
{
    RunSeams seams;
    seams.hook = hook;
    return RunZone(basePath, callbacks, seams);
}

RunEnd RunZone(const std::string& basePath, const RunCallbacks& callbacks, const RunSeams& seams)
{
    ModelInput input;
    platform::TextFileWriter log;
    if (!ReadRunInput(basePath, input, log)) {
        return RunEnd::ModelError;
    }
    if (seams.model) {
        seams.model(input);
    }
    if (seams.radiativeFraction) {
        input.radiativeFraction = *seams.radiativeFraction;
    }
    if (seams.redistributeWallNodes) {
        input.redistributeWallNodes = true;
    }
    std::optional<EnthalpySlopeSetting> enthalpy;
    if (seams.enthalpySlope) {
        enthalpy.emplace(*seams.enthalpySlope);
    }
    ZoneRun run(input, log, callbacks, seams);
    RunEnd end = run.Go(basePath);
    const bool filesWritten = run.CloseFiles();
    if (!filesWritten && (end == RunEnd::Completed || end == RunEnd::Stopped)) {
        log.WriteLine(platform::kRunProblem + std::string("A result file could not be written completely"));
        end = RunEnd::ModelError;
    }
    if (!log.Close()) {
        // Nothing can be written where the main program looks: standard error reaches it.
        std::fprintf(stderr, "Zone: cannot write the run log %s: %s\n", log.Path().c_str(), std::strerror(log.Error()));
        end = RunEnd::ModelError;
    }
    return end;
}

} // namespace fyrel::engine
