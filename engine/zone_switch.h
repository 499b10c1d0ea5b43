#pragma once

// The switch from two zones to one zone. After every accepted step the driver tests the four
// transition criteria of the combination strategy (a fire that becomes fully engulfed, or a layer
// or fire area that makes two zones meaningless), writes their event lines to the run log, merges
// the layers on a switch, and guards the thickness of both layers while two zones are in use.

#include <cstddef>
#include <optional>
#include <span>

#include "engine/derivatives.h"
#include "engine/model_input.h"
#include "engine/model_stop.h"
#include "platform/files/text_file_writer.h"

namespace fyrel::engine {

// DATA2TO1: merges the two layers into one zone of the same mass, volume and energy
// E = sum m cp(T) T - P V, the quantity the layer balances conserve: TU and TL become the
// temperature of that energy, and the pressure rise follows from the merged gas, so that it moves
// only by what the temperature dependence of cp asks. The interface height and every other value
// stay as they are.
void DATA2TO1(const ModelInput& input, std::span<double> y);

struct SwitchResult {
    bool switched = false; // the layers were merged
    bool engulfed = false; // the fire was found fully engulfed in this call
    ModelStop stop;        // a layer thinner than its limit ends the run

    // The equations changed at this time (one zone, or the law of an engulfed fire): the
    // integrator must start a new problem rather than step across the change on its history.
    bool Restart() const { return switched || engulfed; }
};

// CHECK2TO1 at time t (s) for the state y, with the fire area of the evaluation at that state (m2).
// Updates the zone count and the engulfed flag of `run`, merges y on a switch, and writes the
// event lines into the run log.
SwitchResult CHECK2TO1(double t, std::span<double> y, double fireArea, const ModelInput& input, RunState& run,
                       platform::TextFileWriter& runLog);

// Number of the criteria's event values.
inline constexpr std::size_t kSwitchEventCount = 5;

// Values that cross zero where a criterion of CHECK2TO1 that is still open can come to hold in
// state y with the fire area `fireArea` (m2; none where the state, not the time, decides it): the
// zone temperature reaching the flashover temperature, the interface coming down to its share of
// the height, the lower layer or the upper layer with the fuel in it reaching the fuel's ignition
// temperature, and a uniformly distributed fire growing past its share of the floor. The
// integrator ends its step there, so that the switch follows the state and not the step sizes. A
// value that cannot matter is 1.
void SwitchEvents(const ModelInput& input, const RunState& run, std::span<const double> y,
                  std::optional<double> fireArea, std::span<double> values);

} // namespace fyrel::engine
