#pragma once

// The run log's echo of the solver input: each group of lines is written right after the reader
// has taken the values it shows, so that a run refused part-way shows how far the input was read.
// Texts are Windows-1252 bytes in fixed layouts; the main program finds the fire-size verdict by
// its first words "The maximum".

#include "engine/model_input.h"

#include <string>

#include "platform/files/text_file_writer.h"

namespace fyrel::engine {

class InputEcho {
public:
    explicit InputEcho(platform::TextFileWriter& log) : log_(log) {}

    // Floor area, height, initial temperature and pressure, heat of combustion.
    void Compartment(const ModelInput& model);
    // Solver step, print step, end time.
    void Times(const ModelInput& model);
    // The line of 44 asterisks between the sections.
    void Separator();
    void Ceiling(const ModelInput& model);
    void Floor(const ModelInput& model);
    // Wall `number` (1-based).
    void Wall(int number, const engine::Wall& wall);
    // The consistency lines of a pitched roof: opposite walls of equal length, the plan's
    // products equal to the floor area. Nothing when all agree.
    void RoofChecks(const ModelInput& model);
    void Materials(const ModelInput& model);
    void Openings(const ModelInput& model);
    void Fire(const engine::Fire& fire);
    void ForcedVents(const ModelInput& model);
    void HorizontalVents(const ModelInput& model);
    // Whether the largest fire area reaches a quarter of the floor area, between two separators.
    void Verdict(const ModelInput& model);

    // The first value that its echo field could not print, with its name: "Height of the
    // compartment [m] = ... does not fit ...". Empty while every value fitted.
    const std::string& Overflow() const { return overflow_; }

private:
    void Elements(const std::vector<Element>& elements);
    std::string Value(const char* label, double value);
    // The fixed field of a value; a value too wide for it is kept as the overflow.
    std::string Fixed(double value, int width, int decimals, const std::string& what);

    platform::TextFileWriter& log_;
    std::string overflow_;
};

// The shortest text that reads back as the same value, locale-free: how a Problem line shows it.
std::string ShortestText(double value);
// The same for a value known only to single precision.
std::string ShortestText(float value);

// The fire-size verdict line alone.
std::string FireSizeVerdict(double rfirearea, double rAfloor);

} // namespace fyrel::engine
