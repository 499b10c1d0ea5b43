#include "app/steel/calc/resulttexts.h"

#include "app/steel/calc/sectionclass.h"
#include "app/steel/calc/steelconstants.h"
#include "app/steel/calc/steeltext.h"
#include "app/steel/calc/yieldstrength.h"

namespace fyrel::steel {

namespace {

std::string ClassText(const ResultWindowInput& input)
{
    const float fy = YieldStrength(input.grade, GoverningThickness(input.section)).fy;
    int sectionClass = 0;
    switch (input.analysis) {
    case Analysis::Tension:
        return "not relevant";
    case Analysis::Compression:
        sectionClass = SectionClassCompression(input.section, fy);
        break;
    case Analysis::Bending:
        sectionClass = SectionClassBending(input.section, fy);
        break;
    case Analysis::BendingAndCompression:
        sectionClass = SectionClassCombined(input.axialForce, input.section, fy);
        break;
    }
    return "Class " + std::to_string(sectionClass);
}

} // namespace

ResultWindowTexts ShowResults(const ResultWindowInput& input)
{
    const SectionProperties& s = input.section;
    ResultWindowTexts texts;
    texts.message = input.message;
    texts.analysis = input.analysisText;
    texts.criticalTemperature = FixedText(input.criticalTemperature, 2);
    texts.fireResistance = FixedText(input.fireResistance / kSecondsPerMinute, 2);
    texts.sectionClass = ClassText(input);
    texts.profile = input.profileName;
    texts.area = GeneralText(s.A);
    texts.sectionFactor = FixedText(input.sectionFactor.factor, 2);
    texts.shadowFactor = input.sectionFactor.ksh != 0 ? FixedText(input.sectionFactor.ksh, 3)
                                                      : "No (Protected Section)";
    texts.wely = GeneralText(s.Wely);
    texts.welz = GeneralText(s.Welz);
    texts.wply = GeneralText(s.Wply);
    texts.wplz = GeneralText(s.Wplz);
    texts.iy = GeneralText(s.iy);
    texts.iz = GeneralText(s.iz);
    return texts;
}

} // namespace fyrel::steel
