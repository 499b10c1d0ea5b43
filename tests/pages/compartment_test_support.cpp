#include "compartment_test_support.h"

#include "app/document/locale_numbers.h"

namespace fyrel::pages::test {

QString Typed(const char* number)
{
    QString text = QString::fromLatin1(number);
    return text.replace(QLatin1Char('.'), document::GetDecimalSeparator());
}

document::LayerCells Layer(const QString& material, double thickness)
{
    using document::StoreCell;
    if (material.isEmpty())
        return {};
    return {StoreCell::Text(material), StoreCell::Double(thickness), StoreCell::Double(2000), StoreCell::Double(1.2),
            StoreCell::Double(1200),   StoreCell::Double(0.8),       StoreCell::Double(0.8)};
}

void SetLayers(document::BoundaryStores& stores, int boundary, std::initializer_list<document::LayerCells> layers)
{
    auto& target = stores.WallLayers[static_cast<std::size_t>(boundary - 1)];
    target = {};
    std::size_t l = 0;
    for (const document::LayerCells& layer : layers)
        target[l++] = layer;
}

void SetOpening(document::BoundaryStores& stores, int wall, int opening, float sill, float soffit, float width)
{
    using document::StoreCell;
    stores.WallOpenings[static_cast<std::size_t>(wall - 1)][static_cast<std::size_t>(opening - 1)] = {
        StoreCell::Single(sill), StoreCell::Single(soffit), StoreCell::Single(width), StoreCell::Integer(0),
        StoreCell::Integer(1)};
}

document::ProjectData DefinedRectangle()
{
    document::ProjectData project;
    auto& c = project.compartment;
    c.optCompartment = 0;
    c.optFlat = 0;
    c.txtRectCompartment = {Typed("3"), Typed("4"), Typed("5"), QString()};
    for (int boundary = 1; boundary <= document::kBoundaryCount; ++boundary)
        SetLayers(project.stores, boundary, {Layer(QStringLiteral("Solid brick"))});
    return project;
}

} // namespace fyrel::pages::test
