#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/chain_solver.h"

// The stiff integrator of the zone model: variable-order BDF with a Newton solve on a
// difference-quotient Jacobian of the state's coupling (ChainSolver), taken one step per call and
// never past the target handed in.

typedef struct _generic_N_Vector* N_Vector;
typedef struct _SUNContext* SUNContext;
typedef struct _generic_SUNMatrix* SUNMatrix;
typedef struct _generic_SUNLinearSolver* SUNLinearSolver;

namespace fyrel::engine {

// Derivative of the state at time t. Returns 0; a positive value when the values at this trial
// point cannot be used, so that the integrator tries a smaller step; a negative value when the
// model cannot go on at all, which ends the step as failed.
using RightHandSide = std::function<int(double t, std::span<const double> y, std::span<double> yp)>;

// Brings a state y that the integrator has stepped to back onto what the model keeps (its gas's
// mass): writes into `correction` what to add to each value.
using Projection = std::function<void(std::span<const double> y, std::span<double> correction)>;

// Values of the state whose change of sign marks a change of the model's equations: the integrator
// stops where one of them crosses zero, so that no step reaches across the change.
using EventValues = std::function<void(double t, std::span<const double> y, std::span<double> values)>;

// Takes each line the integrator library has to say (its errors and warnings), in place of its
// own printing to standard error.
using SolverLog = std::function<void(const std::string& line)>;

// Tolerance of one state value: its local error is kept within relative |y| + absolute.
struct Tolerance {
    double relative = 0.0;
    double absolute = 0.0;
    // When positive, the value lies between 0 and this bound (a height under a ceiling) and its
    // relative error is taken of its distance to the nearer end: what matters of the interface
    // height is the thickness of the thinner layer.
    double span = 0.0;
};

struct StepResult {
    enum class Outcome {
        Stepped,   // one step taken; the time reached is at most the target
        NonFinite, // the derivative was not a number, infinite or unusable, and no smaller step helped
        Failed,    // any other failure of the integrator (convergence, tolerances, input)
    };
    Outcome outcome = Outcome::Stepped;
    double time = 0.0;  // time reached, s
    bool event = false; // the step ended where an event value crossed zero
    std::string reason; // the failed call of the integrator library and its code, empty after a step
};

class Integrator {
public:
    // `coupling` tells which values' derivatives depend on which values; by default every value
    // on every other. Without `log` the library's messages are dropped.
    Integrator(std::vector<Tolerance> tolerances, RightHandSide rhs, EventValues events = {},
               std::size_t eventCount = 0, std::optional<Coupling> coupling = std::nullopt, Projection projection = {},
               SolverLog log = {});
    ~Integrator();
    Integrator(const Integrator&) = delete;
    Integrator& operator=(const Integrator&) = delete;

    // Starts a new problem at time t from state y: the first start, and again after the model
    // changed its equations (two zones merged into one). Returns the failed call and its code,
    // empty on success.
    std::string Restart(double t, std::span<const double> y);

    // One step toward target, never past it; y receives the state at the time reached. A target
    // equal to the time reached returns at once with y unchanged: the start of a run reports and
    // prints its initial state before the first step.
    StepResult Step(double target, std::span<double> y);

    double Time() const { return time_; }
    std::size_t Size() const { return tolerances_.size(); }
    // Work done since construction, over every restart: steps taken and derivative evaluations
    // (the Newton iterations' and the difference-quotient Jacobian's alike).
    long Steps() const { return steps_; }
    long Evaluations() const { return evaluations_; }

private:
    static int EvaluateRhs(double t, N_Vector y, N_Vector yp, void* self);
    static int ErrorWeights(N_Vector y, N_Vector weights, void* self);
    static int EvaluateEvents(double t, N_Vector y, double* values, void* self);
    static int Project(double t, N_Vector y, N_Vector correction, double tolerance, N_Vector error, void* self);
    static int Jacobian(double t, N_Vector y, N_Vector fy, SUNMatrix J, void* self, N_Vector work, N_Vector weights,
                        N_Vector);
    static void ReportError(int code, const char* module, const char* function, char* message, void* self);
    std::string Create(double t);

    std::vector<Tolerance> tolerances_;
    RightHandSide rhs_;
    EventValues events_;
    Projection projection_;
    SolverLog log_;
    std::string failure_; // of a query inside the Jacobian during the current step
    std::size_t eventCount_ = 0;
    double time_ = 0.0;
    bool started_ = false;
    long steps_ = 0;
    long evaluations_ = 0;
    ChainSolver chains_;
    std::vector<double> increments_; // of the difference quotients, per value
    std::vector<double> kept_;       // the state they start from
    SUNContext context_ = nullptr;
    N_Vector state_ = nullptr;
    SUNMatrix matrix_ = nullptr;
    SUNLinearSolver solver_ = nullptr;
    void* memory_ = nullptr;
};

} // namespace fyrel::engine
