#pragma once

// The integrator targets and the result-row times of a run. The integrator is driven from target
// to target, DT apart; a row is written at the first target that reaches or passes each print
// time, and print times grow by the print step from their own previous value. The run ends after
// the first row whose next target lies past the end time; a print time beyond the end never keeps
// it going: the first target past the end time then writes the last row. So no run goes past its
// end time by more than one target. All comparisons use the accumulated times as they are.

namespace fyrel::engine {

class PrintSchedule {
public:
    PrintSchedule(double dt, double printStep, double endTime) : dt_(dt), printStep_(printStep), endTime_(endTime) {}

    // The time the integrator must reach next, s.
    double Target() const { return target_; }

    // After the integrator returned at time t: true when a row is due at t. A target reached
    // before the next print time gives way to the following target, unless it lies past the end.
    bool RowDue(double t)
    {
        if (t < target_) {
            return false;
        }
        if (target_ < printTime_ && target_ <= endTime_) {
            target_ += dt_;
            return false;
        }
        return true;
    }

    // After a row: the next target and print time. False when the run has reached its end.
    bool AfterRow()
    {
        target_ += dt_;
        printTime_ += printStep_;
        return target_ <= endTime_;
    }

private:
    double dt_;
    double printStep_;
    double endTime_;
    double target_ = 0.0;
    double printTime_ = 0.0;
};

} // namespace fyrel::engine
