// The texts of the result window.

#include "app/steel/calc/result_texts.h"
#include "section_published.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fyrel::steel;

namespace {

ResultWindowInput Ipe300Result(Analysis analysis, const char* analysisText)
{
    ResultWindowInput in;
    in.analysis = analysis;
    in.analysisText = analysisText;
    in.criticalTemperature = 1200;
    in.fireResistance = 1230;
    in.message = "Fire Resistance: 1230 sec = 20.5 min.";
    in.profileName = "IPE 300";
    in.section = PublishedIpe300();
    in.grade = "S 235";
    in.sectionFactor = {215.6234F, 0.69827F};
    return in;
}

} // namespace

TEST(ResultTexts, ResultsAndTheSectionThatEnteredThem)
{
    const ResultWindowTexts t = ShowResults(Ipe300Result(Analysis::Tension, "Tension"));
    EXPECT_EQ(t.message, "Fire Resistance: 1230 sec = 20.5 min.");
    EXPECT_EQ(t.analysis, "Tension");
    EXPECT_EQ(t.criticalTemperature, "1200.00");
    EXPECT_EQ(t.fireResistance, "20.50");
    EXPECT_EQ(t.sectionClass, "not relevant");
    EXPECT_EQ(t.profile, "IPE 300");
    EXPECT_EQ(t.area, "53.8");
    EXPECT_EQ(t.sectionFactor, "215.62");
    EXPECT_EQ(t.shadowFactor, "0.698");
    EXPECT_EQ(t.wely, "557.1");
    EXPECT_EQ(t.welz, "80.5");
    EXPECT_EQ(t.wply, "628.4");
    EXPECT_EQ(t.wplz, "125.2");
    EXPECT_EQ(t.iy, "12.46");
    EXPECT_EQ(t.iz, "3.35");
}

TEST(ResultTexts, ClassAtTwentyDegreesByAnalysisAndTheProtectedShadowRow)
{
    struct Case {
        Analysis analysis;
        float axialForce;
        float d; // web depth, mm: d/tw = 35.0 is Class 3 in compression, 42.3 Class 4
        std::string sectionClass;
    };
    const std::vector<Case> cases{
        {Analysis::Compression, 0, 248.6F, "Class 3"},
        {Analysis::Compression, 0, 300, "Class 4"},
        {Analysis::Bending, 0, 300, "Class 1"},
        {Analysis::BendingAndCompression, 0, 300, "Class 1"},
        {Analysis::BendingAndCompression, 600, 300, "Class 3"},
        {Analysis::BendingAndCompression, 1000, 300, "Class 4"},
    };
    for (const Case& c : cases) {
        ResultWindowInput in = Ipe300Result(c.analysis, "");
        in.axialForce = c.axialForce;
        in.section.d = c.d;
        in.sectionFactor = {167.29F, 0}; // protected: no shadow correction
        const ResultWindowTexts t = ShowResults(in);
        EXPECT_EQ(t.sectionClass, c.sectionClass) << static_cast<int>(c.analysis) << " " << c.d;
        EXPECT_EQ(t.shadowFactor, "No (Protected Section)");
        EXPECT_EQ(t.sectionFactor, "167.29");
    }
}
