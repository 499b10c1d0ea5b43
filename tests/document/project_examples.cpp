#include "project_examples.h"

#include "app/document/locale_numbers.h"

#include <QFile>

namespace fyrel::document::test {
namespace {

StoreCell D(double value)
{
    return StoreCell::Double(value);
}

StoreCell S(float value)
{
    return StoreCell::Single(value);
}

StoreCell C(std::int16_t code)
{
    return StoreCell::Integer(code);
}

// A layer as the layers page stores it: the name, then numbers converted from the cells.
LayerCells Layer(const char* material, double thickness, double unitMass, double conductivity, double specificHeat,
                 double hot, double cold)
{
    return {StoreCell::Text(QString::fromUtf8(material)),
            D(thickness),
            D(unitMass),
            D(conductivity),
            D(specificHeat),
            D(hot),
            D(cold)};
}

// An opening as the page stores it: heights and width in single precision, two codes.
OpeningCells Opening(float sill, float soffit, float width, std::int16_t variation, std::int16_t adiabatic)
{
    return {S(sill), S(soffit), S(width), C(variation), C(adiabatic)};
}

void Walls(ProjectData& p, const LayerCells& wall)
{
    for (int w = 0; w < 4; ++w) {
        p.stores.WallLayers[static_cast<std::size_t>(w)][0] = wall;
    }
}

void DefaultParameters(ParametersPage& par)
{
    const char* values[] = {"293", "100000", "0.8",  "400", "25",  "9", "7200",
                            "60",  "10",     "17.5", "0.8", "0.7", "1", "1.27"};
    for (std::size_t i = 0; i < par.txtParameters.size(); ++i) {
        par.txtParameters[i] = Typed(values[i]);
    }
    const char* laws[3][3][2] = {{{"20", "10"}, {"400", "50"}, {"500", "100"}},
                                 {{"20", "10"}, {"400", "50"}, {"500", "100"}},
                                 {{"0", "5"}, {"1200", "100"}, {"", ""}}};
    for (std::size_t t = 0; t < 3; ++t) {
        for (std::size_t r = 0; r < 3; ++r) {
            for (std::size_t c = 0; c < 2; ++c) {
                par.msgBernoulli[t][r][c] = Typed(laws[t][r][c]);
            }
        }
    }
}

} // namespace

QString Typed(const char* number)
{
    QString text = QString::fromUtf8(number);
    return text.replace(QLatin1Char('.'), document::GetDecimalSeparator());
}

ProjectData RectangularDesignFire()
{
    ProjectData p;
    p.txtName = QStringLiteral("Bureau d'\u00e9tude \u2013 \u00e9tage 1");
    CompartmentPage& c = p.compartment;
    c.optCompartment = 0;
    c.optFlat = 0;
    c.txtRectCompartment = {Typed("3.2"), Typed("12.5"), Typed("8"), Typed("3.2")};
    c.updExtractors = 2;
    c.msgVentilation[0] = {Typed("3"), Typed("0.4"), Typed("1.2"), QStringLiteral("out")};
    c.msgVentilation[1] = {Typed("3"), Typed("0.4"), Typed("0.8"), QStringLiteral("in")};

    Walls(p, Layer("Concrete", 20, 2300, 1.6, 900, 0.8, 0.8));
    p.stores.WallLayers[4][0] = Layer("Concrete", 15, 2300, 1.6, 900, 0.8, 0.8);
    p.stores.WallLayers[4][1] = Layer("Mineral wool", 10, 100, 0.04, 840, 0.9, 0.9);
    p.stores.WallLayers[5][0] = Layer("Concrete", 25, 2300, 1.6, 900, 0.8, 0.8);
    p.stores.WallOpenings[0][0] = Opening(0.0f, 2.1f, 0.9f, 0, 1);
    p.stores.WallOpenings[2][0] = Opening(1.0f, 2.0f, 3.5f, 1, 0);
    p.stores.WallOpenings[2][1] = Opening(1.0f, 2.0f, 1.25f, 4, 1);
    p.stores.HorzGroupCount = 1;
    p.stores.HorzOpenings[0] = {StoreCell::Text(Typed("0.5")), StoreCell::Text(QStringLiteral("2")), C(3)};

    FirePage& f = p.fire;
    f.optFireCurve = 0;
    f.txtFireArea = Typed("100");
    f.txtFireElevation = Typed("0");
    f.txtFuelHeight = Typed("0.5");
    f.chkActive = {1, 1, 0, 2, 0, 0, 1, 0, 0, 1, 0};
    f.optWater = 1;
    f.cboCombustion = 2;
    f.msgFireCurve1 = {QStringLiteral("Office"), QStringLiteral("Medium"), Typed("250"), Typed("511"), Typed("1")};
    f.msgFireCurve2 = {QStringLiteral("Description"), QString(), QString(), QString(), QString()};
    f.txtFRArea = Typed("100");

    p.strategy.optStrategy = 1;
    p.strategy.txtStrategy = {Typed("500"), Typed("300"), Typed("0.2"), Typed("0.25")};
    DefaultParameters(p.parameters);
    p.parameters.cboParameters = 1;

    SteelPage& s = p.steel;
    s.optSection = 1;
    s.optSteel = 0;
    s.cboType = 1;
    s.cboProfile = 12;
    s.optExposure = 0;
    s.optEncasement = 0;
    s.optProtection = 2;
    s.txtThickness = Typed("25");
    s.txtMaterial = QStringLiteral("Board");
    s.cboMaterial = 2;
    s.msgProtection[0] = {Typed("20"), Typed("300"), Typed("1200"), Typed("0.12")};
    s.msgProtection[1] = {Typed("400"), Typed("300"), Typed("1200"), Typed("0.15")};
    s.msgProtection[2] = {Typed("800"), Typed("300"), Typed("1200"), Typed("0.2")};

    p.heating.optHeating = 2;
    p.heating.txtHeating = {Typed("5"), Typed("35"), Typed("0.7")};

    ElementPage& e = p.element;
    e.cboAnalysis = 3;
    e.cboSteel = 2;
    e.txtNMfi = {Typed("150"), Typed("40.5"), Typed("10")};
    e.txtBLength = {Typed("4"), Typed("4")};
    e.lblElement30Defined = true;
    e.lblElement31Defined = true;
    p.MomentDiagramY = {0, 0, 40.5f, -20.0f, 0.0f};
    p.MomentDiagramZ = {1, 2, 10.0f, 5.0f, 12.5f};
    return p;
}

ProjectData AnyShapeUserFire()
{
    ProjectData p;
    p.txtName = QStringLiteral("Lager 2\u00b0 \u00b2");
    CompartmentPage& c = p.compartment;
    c.optCompartment = 1;
    c.optFlat = 2; // kept by the page whatever the form, not written for any shape
    c.txtAnyCompartment = {Typed("60"), QStringLiteral("4"), Typed("3")};
    c.updAnyCompartment = 4;

    Walls(p, Layer("Brick", 24, 1800, 0.8, 840, 0.85, 0.85));
    p.stores.WallLayers[0][1] = Layer("My plaster", 1.5, 1200, 0.5, 1000, 0.9, 0.9);
    p.stores.WallLayers[4][0] = Layer("Concrete", 20, 2300, 1.6, 900, 0.8, 0.8);
    p.stores.WallLayers[5][0] = Layer("Concrete", 20, 2300, 1.6, 900, 0.8, 0.8);
    p.stores.WallOpenings[1][0] = Opening(0.0f, 2.0f, 2.4f, 0, 1);
    p.stores.WallLengths = {10.0f, 6.0f, 10.0f, 6.0f, 0.0f, 0.0f};

    FirePage& f = p.fire;
    f.optFireCurve = 1;
    f.txtFireArea = Typed("60");
    f.txtFireElevation = Typed("0.3");
    f.txtFuelHeight = Typed("0");
    f.chkUser = 1;
    f.optUser = 2;
    f.cboCombustion = 0;
    f.UserFirePoints = 5;
    f.UserFireData[0] = {D(0), D(0), D(0), D(0)};
    f.UserFireData[1] = {D(60), D(0.5), D(0.0286), D(6)};
    f.UserFireData[2] = {StoreCell::Text(Typed("300")), StoreCell::Text(Typed("2.5")), StoreCell::Text(Typed("0.1429")),
                         StoreCell::Text(Typed("30"))};
    f.UserFireData[3] = {D(1200), D(2.5), D(0.1429), D(60)};
    f.UserFireData[4] = {D(1800), D(0), D(0), D(60)};
    // A row past the points in use is not part of the file.
    f.UserFireData[5] = {D(2400), D(1), D(1), D(1)};

    p.strategy.optStrategy = 3;
    p.strategy.txtStrategy = {Typed("500"), Typed("300"), Typed("0.2"), Typed("0.25")};
    DefaultParameters(p.parameters);
    p.parameters.txtParameters[document::parameter::kEndOfCalculation] = Typed("3600");
    p.parameters.txtParameters[document::parameter::kHeatOfCombustion] = Typed("20");
    p.parameters.txtParameters[document::parameter::kStoichiometric] = Typed("1.5");
    p.parameters.cboParameters = 3;

    SteelPage& s = p.steel;
    s.optSection = 0;
    s.optSteel = 0;
    s.cboType = 0;
    s.cboProfile = 3;
    s.optExposure = 1;
    s.optEncasement = 0;
    s.optProtection = 0;
    s.cboMaterial = 0;
    s.txtThickness = Typed("0");

    p.heating.optHeating = 3;
    p.heating.txtHeating = {Typed("0"), Typed("25"), Typed("0.7")};

    ElementPage& e = p.element;
    e.cboAnalysis = 2;
    e.cboSteel = 0;
    e.chkElement = 0;
    e.cboElement = 1;
    e.txtPfid = Typed("12.5");
    e.txtSpan = Typed("6");
    return p;
}

QString ProjectFixture(const QString& name)
{
    return QStringLiteral(FYREL_FIXTURES "/document/project/") + name;
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace fyrel::document::test
