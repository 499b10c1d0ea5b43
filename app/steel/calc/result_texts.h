#pragma once

#include "app/steel/calc/member_resistance.h"
#include "app/steel/calc/section_factor.h"

#include <string>

// The texts of the result window of the fire-resistance step, built without a window: the
// results of the check and the section data that entered it.

namespace fyrel::steel {

struct ResultWindowInput {
    Analysis analysis = Analysis::Tension;
    std::string analysisText;      // the analysis as the element page lists it
    float criticalTemperature = 0; // °C
    float fireResistance = 0;      // s, as the fire resistance time returned it
    std::string message;           // the fire resistance time's message
    std::string profileName;
    SectionProperties section;
    std::string grade;
    float axialForce = 0; // kN, the combined check's axial force, for its class
    ResultSectionFactorValue sectionFactor;
};

struct ResultWindowTexts {
    std::string message;
    std::string analysis;
    std::string criticalTemperature; // °C, "0.00"
    std::string fireResistance;      // min, "0.00"
    std::string sectionClass;        // "not relevant" or "Class n" at 20 °C
    std::string profile;
    std::string area;          // cm2
    std::string sectionFactor; // m-1, "0.00"
    std::string shadowFactor;  // "0.000", or "No (Protected Section)" without a correction
    std::string wely;          // cm3
    std::string welz;          // cm3
    std::string wply;          // cm3
    std::string wplz;          // cm3
    std::string iy;            // cm
    std::string iz;            // cm
};

ResultWindowTexts ShowResults(const ResultWindowInput& input);

} // namespace fyrel::steel
