#include "engine/integrator.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include <cvode/cvode.h>
#include <cvode/cvode_ls.h>
#include <cvode/cvode_proj.h>
#include <nvector/nvector_serial.h>
#include <sundials/sundials_context.h>

namespace fyrel::engine {

namespace {

// Smallest step, s. No time scale of a compartment fire comes near it; a solution that needs
// smaller steps has broken down, and without this floor the steps would shrink without end.
constexpr double kMinimumStep = 1e-9;

std::span<double> Values(N_Vector v)
{
    return {N_VGetArrayPointer(v), static_cast<std::size_t>(N_VGetLength(v))};
}

// The failure of a call of the integrator library: its name and the name of the code it returned.
// The linear-solver interface has codes of its own.
std::string Failure(const char* call, int flag, bool linear = false)
{
    char* name = linear ? CVodeGetLinReturnFlagName(flag) : CVodeGetReturnFlagName(flag);
    std::string text = std::string(call) + ": " + (name != nullptr ? name : "unknown code " + std::to_string(flag));
    free(name); // allocated by the integrator with malloc
    return text;
}

// One set-up call of the integrator, made and checked in turn.
struct SetupCall {
    const char* name;
    std::function<int()> make;
    bool linear = false; // of the linear-solver interface
};

std::string MakeInTurn(std::initializer_list<SetupCall> calls)
{
    for (const SetupCall& call : calls) {
        if (const int flag = call.make(); flag != CV_SUCCESS) {
            return Failure(call.name, flag, call.linear);
        }
    }
    return {};
}

} // namespace

Integrator::Integrator(std::vector<Tolerance> tolerances, RightHandSide rhs, EventValues events, std::size_t eventCount,
                       std::optional<Coupling> coupling, Projection projection, SolverLog log)
    : tolerances_(std::move(tolerances)), rhs_(std::move(rhs)), events_(std::move(events)),
      projection_(std::move(projection)), log_(std::move(log)), eventCount_(events_ ? eventCount : 0),
      chains_(coupling ? *coupling : Coupling{tolerances_.size(), {}}), increments_(tolerances_.size()),
      kept_(tolerances_.size())
{
}

Integrator::~Integrator()
{
    CVodeFree(&memory_);
    SUNLinSolFree(solver_);
    SUNMatDestroy(matrix_);
    N_VDestroy(state_);
    SUNContext_Free(&context_);
}

int Integrator::EvaluateRhs(double t, N_Vector y, N_Vector yp, void* self)
{
    auto& integrator = *static_cast<Integrator*>(self);
    ++integrator.evaluations_;
    const std::span<double> derivative = Values(yp);
    if (const int status = integrator.rhs_(t, Values(y), derivative); status != 0) {
        return status;
    }
    for (const double value : derivative) {
        if (!std::isfinite(value)) {
            return 1; // recoverable: the integrator retries with a smaller step
        }
    }
    return 0;
}

int Integrator::Project(double, N_Vector y, N_Vector correction, double, N_Vector, void* self)
{
    static_cast<Integrator*>(self)->projection_(Values(y), Values(correction));
    return 0;
}

int Integrator::Jacobian(double t, N_Vector y, N_Vector fy, SUNMatrix J, void* self, N_Vector work, N_Vector weights,
                         N_Vector)
{
    // Difference quotients as the integrator's own dense ones take them, but one evaluation for
    // each group of columns that share no row: a few dozen evaluations instead of one per value.
    auto& integrator = *static_cast<Integrator*>(self);
    double step = 0.0;
    if (const int flag = CVodeGetCurrentStep(integrator.memory_, &step); flag != CV_SUCCESS) {
        integrator.failure_ = Failure("CVodeGetCurrentStep", flag);
        return -1;
    }
    if (const int flag = CVodeGetErrWeights(integrator.memory_, weights); flag != CV_SUCCESS) {
        integrator.failure_ = Failure("CVodeGetErrWeights", flag);
        return -1;
    }
    const double roundoff = std::sqrt(DBL_EPSILON);
    const double norm = N_VWrmsNorm(fy, weights);
    const double size = static_cast<double>(N_VGetLength(y));
    // The least increment, from the size of the derivative: CVODE's own rule.
    const double least = norm != 0.0 ? 1000.0 * std::fabs(step) * DBL_EPSILON * size * norm : 1.0;
    const std::span<double> values = Values(y);
    const std::span<const double> w = Values(weights);
    const std::span<const double> base = Values(fy);
    const std::span<const double> shifted = Values(work);
    std::vector<double>& increments = integrator.increments_;
    std::vector<double>& kept = integrator.kept_;
    std::copy(values.begin(), values.end(), kept.begin());
    SUNMatZero(J);
    int status = 0;
    for (const auto& group : integrator.chains_.Groups()) {
        for (const ChainSolver::Column& column : group) {
            const std::size_t j = column.index;
            increments[j] = std::max(roundoff * std::fabs(values[j]), least / w[j]);
            values[j] += increments[j];
        }
        status = EvaluateRhs(t, y, work, self);
        for (const ChainSolver::Column& column : group) {
            values[column.index] = kept[column.index]; // exactly as it was
        }
        if (status != 0) {
            break;
        }
        for (const ChainSolver::Column& column : group) {
            const std::size_t j = column.index;
            const auto set = [&](std::size_t i) {
                ChainSolver::Entry(J, i, j) = (shifted[i] - base[i]) / increments[j];
            };
            for (std::size_t i = column.from; i < column.to; ++i) {
                set(i);
            }
            for (std::size_t i = 0; column.coupledRows && i < integrator.chains_.Coupled(); ++i) {
                set(i);
            }
        }
    }
    return status;
}

int Integrator::EvaluateEvents(double t, N_Vector y, double* values, void* self)
{
    const auto& integrator = *static_cast<Integrator*>(self);
    integrator.events_(t, Values(y), {values, integrator.eventCount_});
    return 0;
}

int Integrator::ErrorWeights(N_Vector y, N_Vector weights, void* self)
{
    const auto& tolerances = static_cast<Integrator*>(self)->tolerances_;
    const std::span<double> values = Values(y);
    const std::span<double> w = Values(weights);
    // The error test takes the root mean square of the weighted errors over the whole state. The
    // seven gas values stand among up to 86 boundary nodes, so an average would let each of them
    // drift by several times its tolerance; the square root of the length turns the mean into a
    // sum, which holds every value to its own tolerance.
    const double share = std::sqrt(static_cast<double>(tolerances.size()));
    for (std::size_t i = 0; i < tolerances.size(); ++i) {
        const Tolerance& tolerance = tolerances[i];
        const double size = tolerance.span > 0.0 ? std::min(std::fabs(values[i]), std::fabs(tolerance.span - values[i]))
                                                 : std::fabs(values[i]);
        const double scale = tolerance.relative * size + tolerance.absolute;
        if (!(scale > 0.0) || !std::isfinite(scale)) {
            return -1;
        }
        w[i] = share / scale;
    }
    return 0;
}

void Integrator::ReportError(int code, const char* module, const char* function, char* message, void* self)
{
    // The library's own lines would go to standard error: the run log takes them instead.
    const auto& integrator = *static_cast<Integrator*>(self);
    if (!integrator.log_) {
        return;
    }
    std::string text = std::string(code < 0 ? "error" : "warning") + " in " + (function != nullptr ? function : "?")
                       + " (" + (module != nullptr ? module : "CVODE") + "): " + (message != nullptr ? message : "");
    std::replace(text.begin(), text.end(), '\n', ' ');
    integrator.log_(text);
}

std::string Integrator::Create(double t)
{
    const auto size = static_cast<sunindextype>(tolerances_.size());
    if (const int flag = SUNContext_Create(nullptr, &context_); flag != 0) {
        return "SUNContext_Create: code " + std::to_string(flag);
    }
    if (state_ = N_VNew_Serial(size, context_); state_ == nullptr) {
        return "N_VNew_Serial: no memory";
    }
    if (matrix_ = chains_.MakeMatrix(context_); matrix_ == nullptr) {
        return "SUNMatNewEmpty: no memory";
    }
    if (solver_ = chains_.Make(context_); solver_ == nullptr) {
        return "SUNLinSolNewEmpty: no memory";
    }
    if (memory_ = CVodeCreate(CV_BDF, context_); memory_ == nullptr) {
        return "CVodeCreate: no memory";
    }
    N_VConst(0.0, state_);
    std::string failure = MakeInTurn({
        {"CVodeSetErrHandlerFn", [this] { return CVodeSetErrHandlerFn(memory_, ReportError, this); }},
        {"CVodeInit", [this, t] { return CVodeInit(memory_, EvaluateRhs, t, state_); }},
        {"CVodeSetUserData", [this] { return CVodeSetUserData(memory_, this); }},
        {"CVodeWFtolerances", [this] { return CVodeWFtolerances(memory_, ErrorWeights); }},
        {"CVodeSetLinearSolver", [this] { return CVodeSetLinearSolver(memory_, solver_, matrix_); }, true},
        {"CVodeSetJacFn", [this] { return CVodeSetJacFn(memory_, Jacobian); }, true},
        {"CVodeSetMinStep", [this] { return CVodeSetMinStep(memory_, kMinimumStep); }},
    });
    if (failure.empty() && projection_) {
        // The projection moves the solution, not its error estimate.
        failure = MakeInTurn({
            {"CVodeSetProjFn", [this] { return CVodeSetProjFn(memory_, Project); }},
            {"CVodeSetProjErrEst", [this] { return CVodeSetProjErrEst(memory_, SUNFALSE); }},
        });
    }
    if (failure.empty() && eventCount_ > 0) {
        failure = MakeInTurn({
            {"CVodeRootInit", [this] { return CVodeRootInit(memory_, static_cast<int>(eventCount_), EvaluateEvents); }},
            // A value exactly at zero where a problem starts is watched once it has moved away; the
            // integrator need not warn of it.
            {"CVodeSetNoInactiveRootWarn", [this] { return CVodeSetNoInactiveRootWarn(memory_); }},
        });
    }
    return failure;
}

std::string Integrator::Restart(double t, std::span<const double> y)
{
    if (memory_ == nullptr) {
        if (std::string failure = Create(t); !failure.empty()) {
            return failure;
        }
    }
    const std::span<double> state = Values(state_);
    std::copy(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(state.size()), state.begin());
    if (const int flag = CVodeReInit(memory_, t, state_); flag != CV_SUCCESS) {
        return Failure("CVodeReInit", flag);
    }
    time_ = t;
    started_ = true;
    return {};
}

StepResult Integrator::Step(double target, std::span<double> y)
{
    StepResult result;
    result.time = time_;
    if (!started_) {
        result.outcome = StepResult::Outcome::Failed;
        result.reason = "CVode: CV_NO_MALLOC";
        return result;
    }
    if (target == time_) {
        return result;
    }
    if (const int flag = CVodeSetStopTime(memory_, target); flag != CV_SUCCESS) {
        result.outcome = StepResult::Outcome::Failed;
        result.reason = Failure("CVodeSetStopTime", flag);
        return result;
    }
    double reached = time_;
    failure_.clear();
    const int flag = CVode(memory_, target, state_, &reached, CV_ONE_STEP);
    if (flag < 0) {
        const bool nonFinite = flag == CV_FIRST_RHSFUNC_ERR || flag == CV_REPTD_RHSFUNC_ERR;
        result.outcome = nonFinite ? StepResult::Outcome::NonFinite : StepResult::Outcome::Failed;
        // A failed query inside the Jacobian names itself; the step's own failure otherwise.
        result.reason = failure_.empty() ? Failure("CVode", flag) : failure_;
        return result;
    }
    // At an event the integrator has stepped past it already and hands back the state
    // interpolated at the crossing: no new step.
    result.event = flag == CV_ROOT_RETURN;
    if (!result.event) {
        ++steps_;
    }
    time_ = reached;
    result.time = reached;
    const std::span<double> state = Values(state_);
    std::copy(state.begin(), state.end(), y.begin());
    return result;
}

} // namespace fyrel::engine
