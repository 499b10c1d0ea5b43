#pragma once

// DATAREAD: reads the solver input file into the typed model of the run and writes the input's
// echo and the fire-size verdict to the run log.
//
// Input that the engine cannot run (a value of the wrong type, a file that ends early, a count
// beyond the engine's capacity, a boundary without elements, a state vector beyond its limit, a
// time step that is not positive or that needs more integration targets up to the end time than
// the engine's limit, a fire-point table without area, an unknown strategy, roof or
// fire code, a material number outside the material table, an initial temperature or pressure
// outside the air it can start from, a fire base outside the compartment, a negative fire area,
// heat release or pyrolysis rate, a material without heat capacity or conductivity, an emissivity
// outside 0 to 1, a negative convection coefficient) is refused, and so is what has no meaning in
// the room: an opening on a wall that does not exist, below the floor, of negative width, with its
// soffit at or below its sill, higher than its wall or wider than it, openings of one wall that do
// not fit in it side by side, a fan below the floor or above the ceiling or of negative diameter,
// a horizontal vent of negative count or area, vents that together exceed a flat ceiling. Each
// refusal writes one line " Problem DAT: " naming the value and its limit to the run log, and the
// function returns false.

#include "engine/list_reader.h"
#include "engine/model_input.h"
#include "platform/files/text_file_writer.h"

namespace fyrel::engine {

// The run-log prefix of a refused input; the main program shows the line's text from its 14th
// character on, the same place as for the model's other problem lines.
inline constexpr const char* kInputProblemPrefix = " Problem DAT: ";

// `input` stands at the first line of the file, `log` at the start of the new run log. On success
// `model` holds the whole input. Either way `log` stays open after its last line.
bool DATAREAD(ListReader& input, platform::TextFileWriter& log, ModelInput& model);

} // namespace fyrel::engine
