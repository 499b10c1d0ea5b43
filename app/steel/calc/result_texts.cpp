#include "app/steel/calc/result_texts.h"

#include "app/steel/calc/section_class.h"
#include "app/steel/calc/steel_constants.h"
#include "app/steel/calc/yield_strength.h"
#include "platform/files/fixed_format.h"
#include "platform/files/general_text.h"

namespace fyrel::steel {

namespace {

std::string ClassText(const ResultWindowInput& input)
{
    const float fy = YieldStrength(input.grade, GoverningThickness(input.section)).fy;
    int sectionClass = 0;
    switch (input.analysis) {
    case Analysis::Tension: return "not relevant";
    case Analysis::Compression: sectionClass = SectionClassCompression(input.section, fy); break;
    case Analysis::Bending: sectionClass = SectionClassBending(input.section, fy); break;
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
    texts.criticalTemperature = platform::DecimalsText(input.criticalTemperature, 2, platform::Ties::ToEven);
    texts.fireResistance = platform::DecimalsText(input.fireResistance / kSecondsPerMinute, 2, platform::Ties::ToEven);
    texts.sectionClass = ClassText(input);
    texts.profile = input.profileName;
    texts.area = platform::GeneralText(s.A);
    texts.sectionFactor = platform::DecimalsText(input.sectionFactor.factor, 2, platform::Ties::ToEven);
    texts.shadowFactor = input.sectionFactor.ksh != 0
                             ? platform::DecimalsText(input.sectionFactor.ksh, 3, platform::Ties::ToEven)
                             : "No (Protected Section)";
    texts.wely = platform::GeneralText(s.Wely);
    texts.welz = platform::GeneralText(s.Welz);
    texts.wply = platform::GeneralText(s.Wply);
    texts.wplz = platform::GeneralText(s.Wplz);
    texts.iy = platform::GeneralText(s.iy);
    texts.iz = platform::GeneralText(s.iz);
    return texts;
}

} // namespace fyrel::steel
