#pragma once

// The result files of a run: the zone result file ".pri", always, and on request the extended
// files ".pwr" (energy balance), ".mas" (mass balance and percentages open), ".cei" and ".flo"
// (ceiling and floor nodes) and ".WU1" to ".WL4" (the upper and lower part of each wall). Each is
// CP1252 text with CR LF, header lines first, then one row per print time in fixed-width fields.

#include <span>
#include <string>
#include <vector>

#include "engine/balance_terms.h"
#include "engine/model_input.h"
#include "engine/state_layout.h"
#include "platform/files/text_file_writer.h"

namespace fyrel::engine {

// Everything a row shows, from one evaluation of the derivative function at the accepted state.
struct ResultRow {
    double time = 0.0;             // s
    std::span<const double> state; // the state vector
    int zoneCount = 2;
    const BalanceTerms* terms = nullptr;
    const FireRecord* fire = nullptr;
    std::span<const double> openingPercents; // percentage open of each vertical opening, %
    double neutralPlane = 0.0;               // two zones: height where inside and outside pressure are equal, m
};

class ResultFiles {
public:
    explicit ResultFiles(const ModelInput& input);

    // Opens ".pri" and, for extended results, the further files in their order (OPENFI2). Stops at
    // the first file that fails and returns its name; empty when every file opened.
    std::string Open(const std::string& basePath);
    // The header lines of every open file (FIRSTLIN).
    void WriteHeaders();
    // One row in every open file (ZMOUT).
    void WriteRow(const ResultRow& row);
    // Hands the lines written so far to the operating system, so that every row is whole in its
    // file once written and a host that dies loses at most the row it was computing. The name of
    // the first file whose writing failed (a full disk, the zone result file removed) and why;
    // empty when every write succeeded.
    std::string Flush();
    // Closes every file; true when every write succeeded.
    bool Close();

private:
    struct NodeFile {
        platform::TextFileWriter writer;
        NodeRange nodes;
        bool lowerGas = false; // the column after the time holds TL, else TU
        std::string header;
    };

    void WriteNodeRow(NodeFile& file, const ResultRow& row);

    const ModelInput& input_;
    StateLayout layout_;
    platform::TextFileWriter pri_;
    platform::TextFileWriter pwr_;
    platform::TextFileWriter mas_;
    std::vector<NodeFile> nodeFiles_; // ceiling, floor, then each wall's upper and lower part
};

} // namespace fyrel::engine
