// STEEL PROFILE and HEATING: the member's section, exposure and protection, and the gas
// temperature model that heats it, as the steel profile and heating pages hold them.

#include "app/report/calc/report_sections.h"
#include "app/report/calc/tab_sets.h"

namespace fyrel::report {
namespace {

constexpr int kUnprotected = 0;
constexpr int kProtected = 1;

// The heating options in the order of the page's buttons.
const char* const kHeatingTexts[] = {
    "Hot Zone Temperature",
    "Localised Fire Temperature",
    "Maximum Between Hot Zone and Localised Fire Temperature",
    "ISO 834 Fire",
    "ASTME 119 Fire",
    "Hydrocarbon Fire",
};

// The page's "Localised Fire" frame, which holds the distance, is enabled for the localised fire
// and for the maximum of both.
bool DistanceApplies(int optHeating)
{
    return optHeating == document::HeatingPage::kLocalisedFire || optHeating == document::HeatingPage::kMaximumOfBoth;
}

void WriteProtection(ReportText& out, const document::SteelPage& s, const QString& cboMaterial)
{
    out.Text(TAB + (s.optEncasement == 0 ? QStringLiteral("Contour Encasement") : QStringLiteral("Hollow Encasement"))
             + CRLF);
    const bool table = s.optProtection != document::SteelPage::kProtectionFromCatalogue
                       && s.optProtection != document::SteelPage::kProtectionConstant;
    const QString kind =
        s.optProtection == document::SteelPage::kProtectionFromCatalogue ? QStringLiteral("From Catalog")
        : s.optProtection == document::SteelPage::kProtectionConstant    ? QStringLiteral("With Contant Values")
                                                                      : QStringLiteral("Temperature Dependent Values");
    out.Text(TAB + "Protection Material:" + TAB + kind + CRLF);
    out.Text(TAB + "Protection Thickness:" + TAB + s.txtThickness + " mm" + CRLF);
    out.Text(TAB + "Material Name:" + TAB
             + (s.optProtection == document::SteelPage::kProtectionFromCatalogue ? cboMaterial : s.txtMaterial) + CRLF);
    const QString temperature = table ? TAB + "Temperature" : QString();
    const QString temperatureUnit = table ? TAB + "[°C]" : QString();
    out.TableHead(temperature + TAB + "Unit Mass" + TAB + "Specific Heat" + TAB + "Thermal Conductivity" + CRLF);
    out.TableHead(temperatureUnit + TAB + "[kg/m³]" + TAB + "[J/kgK]" + TAB + "[W/mK]" + CRLF);
    if (!table) {
        const auto& row = s.msgProtection[0];
        out.Text(TAB + row[1] + TAB + row[2] + TAB + row[3] + CRLF);
        return;
    }
    // The rows up to the first without properties; its temperature alone does not count.
    for (const auto& row : s.msgProtection) {
        if (row[1].isEmpty() && row[2].isEmpty() && row[3].isEmpty()) {
            break;
        }
        out.Text(TAB + row[0] + TAB + row[1] + TAB + row[2] + TAB + row[3] + CRLF);
    }
}

} // namespace

void WriteSteelProfileSection(ReportText& out, const ReportInput& input)
{
    const document::SteelPage& s = input.project.steel;
    out.Text(CRLF);
    out.SectionHeading(QStringLiteral("STEEL PROFILE"));
    out.Tabs(TabsProfile);
    out.Text(
        TAB
        + (s.optSection == kUnprotected ? QStringLiteral("Unprotected Section") : QStringLiteral("Protected Section"))
        + CRLF);
    if (s.optSteel == document::SteelPage::kProtectionFromCatalogue) {
        out.Text(TAB + "Catalog Profile:" + TAB + input.cboProfile + CRLF);
    }
    out.Text(TAB + "Exposed to Fire on:" + TAB
             + (s.optExposure == 0 ? QStringLiteral("4 sides") : QStringLiteral("3 sides")) + CRLF);
    out.Tabs(TabsExposure);
    if (s.optSection == kProtected) {
        WriteProtection(out, s, input.cboMaterial);
    }
}

void WriteHeatingSection(ReportText& out, const document::HeatingPage& heating)
{
    out.Text(CRLF);
    out.SectionHeading(QStringLiteral("HEATING"));
    if (heating.optHeating >= 0 && heating.optHeating < document::HeatingPage::kOptionCount) {
        out.Text(TAB + "Profile heated by:" + TAB + QString::fromUtf8(kHeatingTexts[heating.optHeating]) + CRLF);
    }
    out.Text(TAB + "Convection coefficient:" + TAB + heating.txtHeating[document::HeatingPage::kConvection] + " W/m²K"
             + CRLF);
    out.Text(TAB + "Relative emissivity:" + TAB + heating.txtHeating[document::HeatingPage::kEmissivity] + CRLF);
    if (DistanceApplies(heating.optHeating)) {
        out.Text(TAB + "Horizontal Distance Between Fire Axis and Profile:" + TAB
                 + heating.txtHeating[document::HeatingPage::kDistance] + " m" + CRLF);
    }
    out.Text(CRLF);
}

} // namespace fyrel::report
