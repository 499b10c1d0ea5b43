#pragma once

// A value that a model routine keeps from one evaluation of the derivative function to the next
// (a running maximum, the start of a decay, the last case of a correlation).
//
// The integrator evaluates the derivatives many times per step, at trial states that it may reject.
// So that a result never depends on those trial evaluations, a routine reads only the value kept at
// the last accepted step (Kept) and leaves what it would keep as a proposal (Propose). The driver,
// after an accepted step, evaluates the derivatives once more at the accepted state and then calls
// Commit, which makes that evaluation's proposal the kept value.
namespace fyrel::engine {

template <class T>
class StepMemory {
public:
    StepMemory() = default;
    explicit StepMemory(const T& start) : kept_(start), proposed_(start) {}

    const T& Kept() const { return kept_; }
    const T& Proposed() const { return proposed_; }
    void Propose(const T& value) { proposed_ = value; }
    void Commit() { kept_ = proposed_; }

private:
    T kept_{};
    T proposed_{};
};

} // namespace fyrel::engine
