#include "compartment_test_support.h"

#include "app/document/page_flags.h"
#include "app/pages/compartment/calc/boundary_codes.h"
#include "app/pages/compartment/calc/compartment_check.h"
#include "app/pages/compartment/calc/layers_check.h"
#include "app/pages/compartment/calc/stored_openings_check.h"
#include "app/pages/compartment/calc/wall_copy.h"
#include "app/pages/compartment/calc/wall_types.h"

#include <QTest>

#include <functional>
#include <vector>

// The compartment pages' rules without a window: boundary names and codes, the numbering of the
// build-ups, the two page checks and the copy of a build-up.

namespace fyrel::pages::test {
namespace {

using document::BoundaryStores;
using document::StoreCell;

// The types of floor, ceiling and walls 1 to 4, in the walls table's order.
std::vector<int> TypesInTableOrder(const WallTypeNumbers& numbers)
{
    return {numbers[kFloor], numbers[kCeiling], numbers[1], numbers[2], numbers[3], numbers[4]};
}

CompartmentCheckInput ValidRectangle()
{
    CompartmentCheckInput in;
    in.rect = {Typed("3"), Typed("4"), Typed("5"), QString()};
    in.types = {" 1", " 1", " 2", " 2", " 1", " 1"};
    in.extractors = QStringLiteral("0");
    return in;
}

CompartmentCheckInput ValidAnyShape(int walls)
{
    CompartmentCheckInput in = ValidRectangle();
    in.rectangular = false;
    in.any = {Typed("50"), QString::number(walls), Typed("3")};
    in.walls = walls;
    in.types = {" 1", " 1", QString(), QString(), QString(), QString()};
    for (int row = 3; row <= walls + 2; ++row) {
        in.types[static_cast<std::size_t>(row - 1)] = QStringLiteral(" 2");
        in.lengths[static_cast<std::size_t>(row - 1)] = Typed("3.5");
    }
    return in;
}

LayersCheckInput ValidWall()
{
    LayersCheckInput in;
    in.layers[0] = {QStringLiteral("Brick"), Typed("24"), "1800", Typed("0.8"), "840", Typed("0.85"), Typed("0.85")};
    in.height = Typed("3");
    in.wallLength = Typed("5");
    return in;
}

} // namespace

class CompartmentLogicTest : public QObject {
    Q_OBJECT

private slots:
    void wallNumberIsExact()
    {
        const struct {
            const char* name;
            int number;
        } rows[] = {{"Wall 1", 1}, {"Wall 4", 4}, {"Ceiling", 5}, {"Floor", 6}, {"wall 1", 0},
                    {"Wall 5", 0}, {" Floor", 0}, {"", 0},        {"FLOOR", 0}, {"Wall 0", 0}};
        for (const auto& row : rows)
            QVERIFY2(WallNumber(QString::fromLatin1(row.name)) == row.number, row.name);
    }

    void variationCodesRoundTrip()
    {
        for (std::int16_t code = 0; code < 5; ++code) {
            const QString text = VariationText(StoreCell::Integer(code));
            QCOMPARE(VariationCode(text), std::optional<std::int16_t>(code));
            // The project reader stores the codes as numbers.
            QCOMPARE(VariationText(StoreCell::Double(code)), text);
        }
        QCOMPARE(VariationText(StoreCell::Double(5)), QString());
        QCOMPARE(VariationText(StoreCell()), QString());
        QCOMPARE(VariationCode(QStringLiteral("constant")), std::nullopt);
        QCOMPARE(AdiabaticText(StoreCell::Double(0)), QStringLiteral("yes"));
        QCOMPARE(AdiabaticText(StoreCell::Integer(1)), QStringLiteral("no"));
        QCOMPARE(AdiabaticText(StoreCell::Integer(2)), QString());
    }

    void buildUpsAreNumberedInVisitingOrder()
    {
        const auto A = Layer(QStringLiteral("A"), 10);
        const auto B = Layer(QStringLiteral("B"), 5);
        const auto C = Layer(QStringLiteral("C"), 20);
        const auto none = Layer(QString());
        auto thicknessTyped = A;
        thicknessTyped[document::layer::kThickness] = StoreCell::Text(Typed("10"));
        auto thicknessOther = A;
        thicknessOther[document::layer::kThickness] = StoreCell::Double(10.5);
        auto emissivityEmpty = A;
        emissivityEmpty[document::layer::kColdEmissivity] = StoreCell();

        struct Row {
            const char* name;
            std::function<void(BoundaryStores&)> build;
            int walls;
            std::vector<int> types; // floor, ceiling, walls 1 to 4
        };
        const std::vector<Row> rows{
            {"shared and new build-ups",
             [&](BoundaryStores& s) {
                 SetLayers(s, kFloor, {A, B});
                 SetLayers(s, kCeiling, {A, B});
                 SetLayers(s, 1, {C});
                 SetLayers(s, 2, {C});
                 SetLayers(s, 3, {A, B});
             },
             4,
             {1, 1, 2, 2, 1, 0}},
            {"first boundary with layers is type 1",
             [&](BoundaryStores& s) { SetLayers(s, kCeiling, {A}); },
             4,
             {0, 1, 0, 0, 0, 0}},
            {"letter case tells materials apart",
             [&](BoundaryStores& s) {
                 SetLayers(s, 1, {A});
                 SetLayers(s, 2, {Layer(QStringLiteral("a"), 10)});
             },
             4,
             {0, 0, 1, 2, 0, 0}},
            {"empty layers between are skipped",
             [&](BoundaryStores& s) {
                 SetLayers(s, 1, {A, none, B});
                 SetLayers(s, 2, {A, B});
             },
             4,
             {0, 0, 1, 1, 0, 0}},
            {"layer order matters",
             [&](BoundaryStores& s) {
                 SetLayers(s, 1, {A, B});
                 SetLayers(s, 2, {B, A});
             },
             4,
             {0, 0, 1, 2, 0, 0}},
            {"a typed number equals the same stored number",
             [&](BoundaryStores& s) {
                 SetLayers(s, 1, {A});
                 SetLayers(s, 2, {thicknessTyped});
                 SetLayers(s, 3, {thicknessOther});
             },
             4,
             {0, 0, 1, 1, 2, 0}},
            {"an empty cell never equals a number",
             [&](BoundaryStores& s) {
                 SetLayers(s, 1, {A});
                 SetLayers(s, 2, {emissivityEmpty});
             },
             4,
             {0, 0, 1, 2, 0, 0}},
            {"walls beyond the number of walls get none",
             [&](BoundaryStores& s) {
                 for (int b = 1; b <= 6; ++b)
                     SetLayers(s, b, {C});
                 SetLayers(s, 2, {A});
             },
             2,
             {1, 1, 1, 2, 0, 0}},
            {"a count outside 1 to 4 reads no other boundary",
             [&](BoundaryStores& s) {
                 for (int b = 1; b <= 6; ++b)
                     SetLayers(s, b, {C});
             },
             9,
             {1, 1, 1, 1, 1, 1}},
        };
        for (const Row& row : rows) {
            BoundaryStores stores;
            row.build(stores);
            QVERIFY2(TypesInTableOrder(NumberWallTypes(stores, row.walls)) == row.types, row.name);
        }
    }

    void openingsOfABoundary()
    {
        BoundaryStores stores;
        // An opening without a sill is no opening, whatever else it holds.
        stores.WallOpenings[0][1] = {StoreCell(), StoreCell::Single(2), StoreCell::Single(1), StoreCell::Integer(3),
                                     StoreCell::Integer(0)};
        QVERIFY(!HasOpenings(stores, 1));
        SetOpening(stores, 2, 3, 0.0f, 2.0f, 1.0f);
        QVERIFY(HasOpenings(stores, 2));
        QVERIFY(!HasOpenings(stores, kCeiling));
        stores.HorzGroupCount = 1;
        QVERIFY(HasOpenings(stores, kCeiling));
        QVERIFY(!HasOpenings(stores, kFloor));
    }

    void compartmentCheck()
    {
        struct Row {
            const char* name;
            std::function<void(CompartmentCheckInput&)> change;
            bool passes;
        };
        const std::vector<Row> rows{
            {"complete rectangle", [](CompartmentCheckInput&) {}, true},
            {"height 0", [](CompartmentCheckInput& in) { in.rect[0] = QStringLiteral("0"); }, false},
            {"negative depth", [](CompartmentCheckInput& in) { in.rect[1] = QStringLiteral("-4"); }, false},
            {"length not a number", [](CompartmentCheckInput& in) { in.rect[2] = QStringLiteral("5m"); }, false},
            {"flat roof ignores the hidden ceiling height",
             [](CompartmentCheckInput& in) { in.rect[3] = QStringLiteral("x"); }, true},
            {"single pitch needs its ceiling height", [](CompartmentCheckInput& in) { in.roof = 1; }, false},
            {"double pitch with its ceiling height",
             [](CompartmentCheckInput& in) {
                 in.roof = 2;
                 in.rect[3] = Typed("1.5");
             },
             true},
            {"a roof rising to the compartment's height",
             [](CompartmentCheckInput& in) {
                 in.roof = 1;
                 in.rect[3] = Typed("3");
             },
             false},
            {"floor without a build-up", [](CompartmentCheckInput& in) { in.types[0].clear(); }, false},
            {"wall 4 without a build-up", [](CompartmentCheckInput& in) { in.types[5].clear(); }, false},
            {"no extractor number", [](CompartmentCheckInput& in) { in.extractors.clear(); }, false},
            {"two extractors, the second incomplete",
             [](CompartmentCheckInput& in) {
                 in.extractors = QStringLiteral("2");
                 in.extractorRows[0] = {Typed("2.5"), Typed("0.5"), Typed("1.2")};
                 in.extractorRows[1] = {Typed("2.5"), QString(), Typed("1.2")};
             },
             false},
            {"one extractor below the floor; the row beyond is not read",
             [](CompartmentCheckInput& in) {
                 in.extractors = QStringLiteral("1");
                 in.extractorRows[0] = {QStringLiteral("-1"), Typed("0.5"), Typed("1.2")};
             },
             false},
            {"one extractor of diameter 0",
             [](CompartmentCheckInput& in) {
                 in.extractors = QStringLiteral("1");
                 in.extractorRows[0] = {Typed("2.5"), QStringLiteral("0"), Typed("1.2")};
             },
             false},
            {"one extractor in bounds; the row beyond is not read",
             [](CompartmentCheckInput& in) {
                 in.extractors = QStringLiteral("1");
                 in.extractorRows[0] = {QStringLiteral("0"), Typed("0.5"), QStringLiteral("0")};
                 in.extractorRows[1] = {QStringLiteral("x"), QString(), QString()};
             },
             true},
            {"a height of 1e9 m", [](CompartmentCheckInput& in) { in.rect[0] = QStringLiteral("1000000000"); }, false},
            {"a hall of 100 m by 100 m",
             [](CompartmentCheckInput& in) {
                 in.rect[1] = QStringLiteral("100");
                 in.rect[2] = QStringLiteral("100");
             },
             true},
            {"a floor of 400 m by 300 m",
             [](CompartmentCheckInput& in) {
                 in.rect[1] = QStringLiteral("400");
                 in.rect[2] = QStringLiteral("300");
             },
             false},
            {"a height with a trailing sign", [](CompartmentCheckInput& in) { in.rect[0] = QStringLiteral("3-"); },
             false},
            {"extractor count beyond the table", [](CompartmentCheckInput& in) { in.extractors = QStringLiteral("4"); },
             false},
            {"extractor count not whole", [](CompartmentCheckInput& in) { in.extractors = Typed("1.5"); }, false},
        };
        for (const Row& row : rows) {
            CompartmentCheckInput in = ValidRectangle();
            row.change(in);
            QVERIFY2(CheckCompartment(in) == row.passes, row.name);
        }

        const std::vector<Row> anyRows{
            {"any shape with two walls", [](CompartmentCheckInput&) {}, true},
            {"the grey rows of walls 3 and 4 are not read",
             [](CompartmentCheckInput& in) {
                 in.types[4].clear();
                 in.lengths[5].clear();
             },
             true},
            {"wall 2 without a length", [](CompartmentCheckInput& in) { in.lengths[3].clear(); }, false},
            {"floor area 0", [](CompartmentCheckInput& in) { in.any[0] = QStringLiteral("0"); }, false},
            {"height empty", [](CompartmentCheckInput& in) { in.any[2].clear(); }, false},
            {"rectangular boxes are not read", [](CompartmentCheckInput& in) { in.rect = {}; }, true},
            {"number of walls the up-down cannot show",
             [](CompartmentCheckInput& in) { in.any[1] = QStringLiteral("5"); }, false},
            {"number of walls not a number", [](CompartmentCheckInput& in) { in.any[1] = QStringLiteral("x"); }, false},
        };
        for (const Row& row : anyRows) {
            CompartmentCheckInput in = ValidAnyShape(2);
            row.change(in);
            QVERIFY2(CheckCompartment(in) == row.passes, row.name);
        }
    }

    void layersCheck()
    {
        using Layer = std::array<QString, document::kLayerProperties>;
        const Layer complete{
            QStringLiteral("Gypsum"), Typed("1.5"), "800", Typed("0.2"), "1700", Typed("0.8"), Typed("0.8")};
        struct Row {
            const char* name;
            std::function<void(LayersCheckInput&)> change;
            bool passes;
        };
        const std::vector<Row> rows{
            {"layer 1 complete", [](LayersCheckInput&) {}, true},
            {"layer 1 of thickness 0", [](LayersCheckInput& in) { in.layers[0][1] = QStringLiteral("0"); }, false},
            {"layer 1 of negative thickness", [](LayersCheckInput& in) { in.layers[0][1] = QStringLiteral("-2"); },
             false},
            {"layer 1 of 1e9 cm", [](LayersCheckInput& in) { in.layers[0][1] = QStringLiteral("1000000000"); }, false},
            {"layer 1 with an emissivity of 2", [](LayersCheckInput& in) { in.layers[0][5] = QStringLiteral("2"); },
             false},
            {"layer 1 without material", [](LayersCheckInput& in) { in.layers[0][0].clear(); }, false},
            {"layer 1 without cold emissivity", [](LayersCheckInput& in) { in.layers[0][6].clear(); }, false},
            {"layer 2 without thickness, layer 3 complete",
             [&](LayersCheckInput& in) {
                 in.layers[1] = complete;
                 in.layers[1][1].clear();
                 in.layers[2] = complete;
             },
             false},
            {"layer 3 with a unit mass but no material", [](LayersCheckInput& in) { in.layers[2][2] = "800"; }, false},
            {"layer 3 with emissivities only",
             [](LayersCheckInput& in) {
                 in.layers[2][5] = Typed("0.8");
                 in.layers[2][6] = QStringLiteral("x");
             },
             true},
            {"layer 2 empty, layer 3 complete", [&](LayersCheckInput& in) { in.layers[2] = complete; }, true},
            {"opening with a variation only", [](LayersCheckInput&) {}, true},
            {"sill equal to soffit",
             [](LayersCheckInput& in) {
                 in.openings[0] = {Typed("1"), Typed("1"), Typed("1")};
             },
             false},
            {"soffit at the height, sill 0",
             [](LayersCheckInput& in) {
                 in.openings[0] = {Typed("0"), Typed("3"), Typed("1")};
             },
             true},
            {"soffit above the height",
             [](LayersCheckInput& in) {
                 in.openings[0] = {Typed("0"), Typed("3.1"), Typed("1")};
             },
             false},
            {"negative sill",
             [](LayersCheckInput& in) {
                 in.openings[1] = {Typed("-0.1"), Typed("2"), Typed("1")};
             },
             false},
            {"width equal to the wall length",
             [](LayersCheckInput& in) {
                 in.openings[2] = {Typed("1"), Typed("2"), Typed("5")};
             },
             true},
            {"width beyond the wall length",
             [](LayersCheckInput& in) {
                 in.openings[2] = {Typed("1"), Typed("2"), Typed("5.5")};
             },
             false},
            {"width 0",
             [](LayersCheckInput& in) {
                 in.openings[0] = {Typed("1"), Typed("2"), Typed("0")};
             },
             false},
            {"row in use without its width",
             [](LayersCheckInput& in) {
                 in.openings[0] = {Typed("1"), Typed("2"), QString()};
             },
             false},
            {"no height: every opening is refused",
             [](LayersCheckInput& in) {
                 in.height.clear();
                 in.openings[0] = {Typed("0"), Typed("2"), Typed("1")};
             },
             false},
            {"a length caption that is no number compares no width",
             [](LayersCheckInput& in) {
                 in.wallLength.clear();
                 in.openings[0] = {Typed("0"), Typed("2"), Typed("40")};
             },
             true},
            {"wall length box empty",
             [](LayersCheckInput& in) {
                 in.wallLengthBoxShown = true;
                 in.wallLength.clear();
             },
             false},
            {"wall length box 0",
             [](LayersCheckInput& in) {
                 in.wallLengthBoxShown = true;
                 in.wallLength = QStringLiteral("0");
             },
             false},
            {"two groups, the second without its number",
             [](LayersCheckInput& in) {
                 in.horzEnabled = true;
                 in.groupCount = 2;
                 in.groupCountText = QStringLiteral("2");
                 in.groups[0] = {Typed("0.5"), QStringLiteral("2")};
                 in.groups[1] = {Typed("0.5"), QString()};
             },
             false},
            {"the same groups counted 1",
             [](LayersCheckInput& in) {
                 in.horzEnabled = true;
                 in.groupCount = 1;
                 in.groupCountText = QStringLiteral("1");
                 in.groups[0] = {Typed("0.5"), QStringLiteral("2")};
                 in.groups[1] = {Typed("0.5"), QString()};
             },
             true},
            {"groups of a greyed section are not read",
             [](LayersCheckInput& in) {
                 in.groupCount = 3;
                 in.groupCountText = QStringLiteral("x");
             },
             true},
            {"group count text the up-down cannot show",
             [](LayersCheckInput& in) {
                 in.horzEnabled = true;
                 in.groupCountText = QStringLiteral("4");
             },
             false},
        };
        for (const Row& row : rows) {
            LayersCheckInput in = ValidWall();
            in.openings[1] = {};
            row.change(in);
            QVERIFY2(CheckLayers(in) == row.passes, row.name);
        }
    }

    // The openings of one wall together: those that share a height stand side by side, and their
    // widths must fit in the wall's length (5 m, 3 m high); one above the other they need not.
    void openingsOfOneWallTogether()
    {
        struct Row {
            const char* name;
            std::array<std::array<const char*, 3>, 3> openings; // sill, soffit, width
            QString refusal;                                    // empty: the wall stands
            WallOutline outline = {};                           // a gable or eaves wall under a roof
        };
        const QString none;
        const WallOutline gable{3.0f, 2.0f}; // full width up to 2 m, none at the 3 m ridge
        const WallOutline eaves{2.0f, 2.0f};
        const std::vector<Row> rows{
            {"two of full width side by side",
             {{{"0", "2.5", "5"}, {"0", "2.5", "5"}, {nullptr, nullptr, nullptr}}},
             QStringLiteral(
                 "Openings 1 and 2: side by side on Wall 1 they are %1 m wide, more than its length of %2 m; "
                 "narrow the openings or set them one above the other.")
                 .arg(Typed("10"), Typed("5"))},
            {"two that fill the wall exactly",
             {{{"0", "2", "2.5"}, {"1", "3", "2.5"}, {nullptr, nullptr, nullptr}}},
             none},
            {"two of full width, one above the other",
             {{{"0", "1", "5"}, {"1", "3", "5"}, {nullptr, nullptr, nullptr}}},
             none},
            {"three overlapping at one height",
             {{{"0", "2", "2"}, {"1", "3", "2"}, {"1.5", "2.5", "2"}}},
             QStringLiteral(
                 "Openings 1, 2 and 3: side by side on Wall 1 they are %1 m wide, more than its length of %2 m; "
                 "narrow the openings or set them one above the other.")
                 .arg(Typed("6"), Typed("5"))},
            {"the third beside the first, the second above them",
             {{{"0", "1", "3"}, {"1.5", "3", "5"}, {"0", "1", "2"}}},
             none},
            {"one just under the gable's roof", {{{"0", "2.5", "2.5"}, {}, {}}}, none, gable},
            {"one reaching through the gable's roof",
             {{{"0", "2.5", "2.6"}, {}, {}}},
             QStringLiteral("Opening 1, Width: %1 m wide up to %2 m, more than the width of Wall 1 there under the "
                            "roof, %2 m; lower the soffit or narrow the opening.")
                 .arg(Typed("2.6"), Typed("2.5")),
             gable},
            {"two beside each other reaching into the gable",
             {{{"0", "2.3", "2"}, {"0", "2.3", "2"}, {}}},
             QStringLiteral("Openings 1 and 2: %1 m wide up to %2 m, more than the width of Wall 1 there under the "
                            "roof, %3 m; lower the soffit or narrow the opening.")
                 .arg(Typed("4"), Typed("2.3"), Typed("3.5")),
             gable},
            {"one at the eaves", {{{"0", "2", "5"}, {}, {}}}, none, eaves},
            {"one above the eaves",
             {{{"0", "2.5", "1"}, {}, {}}},
             QStringLiteral("Opening 1, Soffit Height Hs: %1 m is above the height of Wall 1, 2 m, under the roof; "
                            "lower the soffit.")
                 .arg(Typed("2.5")),
             eaves},
        };
        for (const Row& row : rows) {
            LayersCheckInput in = ValidWall();
            in.wallName = QStringLiteral("Wall 1");
            in.outline = row.outline;
            for (std::size_t o = 0; o < 3; ++o) {
                for (std::size_t c = 0; c < 3; ++c) {
                    const char* text = row.openings[o][c];
                    in.openings[o][c] = text == nullptr ? QString() : Typed(text);
                }
            }
            document::FieldCheck check;
            CheckLayers(in, check);
            QVERIFY2(check.Refusal() == row.refusal,
                     qPrintable(QString::fromLatin1(row.name) + ": " + check.Refusal()));
        }
    }

    // The roof openings together against the floor, and an extractor against the height: the
    // rules the page and the solver-input writer share.
    void roofOpeningsAndExtractorsWithinTheRoom()
    {
        const struct {
            const char* name;
            const char* diameter;
            const char* number;
            float floor;
            bool fits;
        } vents[] = {{"openings of half the floor", "1", "10", 15.8f, true},
                     {"openings just over the floor", "1", "20", 15.7f, false},
                     {"the floor not known", "1", "20", 0.0f, true}};
        for (const auto& row : vents) {
            std::array<std::array<QString, 2>, document::kHorzGroups> groups;
            groups[0] = {Typed(row.diameter), QString::fromLatin1(row.number)};
            document::FieldCheck check;
            CheckRoofOpenings(groups, 1, row.floor, check);
            QVERIFY2(check.Ok() == row.fits, qPrintable(QString::fromLatin1(row.name) + ": " + check.Refusal()));
        }
        document::FieldCheck vented;
        CheckRoofOpenings({{{Typed("1"), QStringLiteral("20")}}}, 1, 15.7f, vented);
        QCOMPARE(vented.Refusal(), QStringLiteral("Equal Diameter Groups: the openings together are %1 m², more than "
                                                  "the floor area of %2 m²; use fewer or smaller openings.")
                                       .arg(Typed("15.70796"), Typed("15.7")));

        const struct {
            const char* height;
            bool fits;
        } extractors[] = {{"3.2", true}, {"3.21", false}};
        for (const auto& row : extractors) {
            document::FieldCheck check;
            CheckExtractorHeight(Typed(row.height), 3.2f, QStringLiteral("Extractor 1, Height"), check);
            QVERIFY2(check.Ok() == row.fits, qPrintable(check.Refusal()));
        }
        document::FieldCheck high;
        CheckExtractorHeight(Typed("3.5"), 3.2f, QStringLiteral("Extractor 1, Height"), high);
        QCOMPARE(high.Refusal(), QStringLiteral("Extractor 1, Height: %1 is above the compartment's height of %2 m; "
                                                "lower the extractor or raise the Height.")
                                     .arg(Typed("3.5"), Typed("3.2")));
    }

    // The openings the layers page holds, judged against the compartment as its page shows it:
    // each change of the room that they no longer fit is named with the boundary and the field.
    void storedOpeningsAgainstTheCompartment()
    {
        const auto room = [](const char* height, const char* depth, const char* length, int roof, const char* rise) {
            document::CompartmentPage c;
            c.txtRectCompartment = {Typed(height), Typed(depth), Typed(length), Typed(rise)};
            c.optFlat = roof;
            return c;
        };
        // Wall 2 (the length; an eaves wall under a roof): an opening from 0 to 2 m, 1 m wide; the
        // ceiling: one opening of 1 m, 0.785 m².
        BoundaryStores stores;
        stores.WallOpenings[1][0] = {StoreCell::Text(Typed("0")), StoreCell::Text(Typed("2")),
                                     StoreCell::Text(Typed("1")), StoreCell::Integer(0), StoreCell::Integer(1)};
        stores.HorzGroupCount = 1;
        stores.HorzOpenings[0] = {StoreCell::Text(Typed("1")), StoreCell::Text(QStringLiteral("1")),
                                  StoreCell::Integer(0)};
        const struct {
            const char* name;
            document::CompartmentPage room;
            QString refusal;
        } rows[] = {
            {"the room as it stands", room("3", "4", "5", 0, ""), {}},
            {"height lowered to the soffit", room("2", "4", "5", 0, ""), {}},
            {"height lowered below the soffit", room("1.99", "4", "5", 0, ""),
             QStringLiteral("Layers page, Wall 2, Opening 1, Soffit Height Hs: %1 m is above the compartment's height "
                            "of %2 m; lower the soffit or raise the Height on the Compartment page.")
                 .arg(Typed("2"), Typed("1.99"))},
            {"a wall shortened to its opening", room("3", "4", "1", 0, ""), {}},
            {"a wall shortened below its opening", room("3", "4", "0.99", 0, ""),
             QStringLiteral("Layers page, Wall 2, Opening 1, Width: %1 is larger than the wall length %2.")
                 .arg(Typed("1"), Typed("0.99"))},
            {"a floor shrunk below the roof openings", room("3", "0.15", "5", 0, ""),
             QStringLiteral("Layers page, Ceiling, Equal Diameter Groups: the openings together are %1 m², more than "
                            "the floor area of %2 m²; use fewer or smaller openings.")
                 .arg(Typed("0.7853982"), Typed("0.75"))},
            {"the same floor under a pitched roof, which greys the roof openings", room("3", "0.15", "5", 1, "1"), {}},
            {"a pitched roof whose eaves meet the soffit", room("3", "4", "5", 1, "1"), {}},
            {"a pitched roof whose eaves cut the opening", room("3", "4", "5", 1, "1.01"),
             QStringLiteral("Layers page, Wall 2, Opening 1, Soffit Height Hs: %1 m is above the height of Wall 2, %2 "
                            "m, under the roof; lower the soffit.")
                 .arg(Typed("2"), Typed("1.99"))},
        };
        for (const auto& row : rows) {
            document::FieldCheck check;
            CheckStoredOpenings(row.room, stores, check);
            QVERIFY2(check.Refusal() == row.refusal,
                     qPrintable(QString::fromLatin1(row.name) + ": " + check.Refusal()));
        }
    }

    void copyFromTheCeilingToWallsAndFloor()
    {
        BoundaryStores stores;
        SetLayers(stores, kCeiling, {Layer(QStringLiteral("Concrete"), 20)});
        SetLayers(stores, 1, {Layer(QStringLiteral("Brick")), Layer(QStringLiteral("Plaster"))});
        SetOpening(stores, 1, 1, 0.5f, 2.0f, 1.0f);
        stores.HorzGroupCount = 2;
        const BoundaryStores before = stores;
        document::PageFlags flags;
        flags.Wall(kCeiling).Changed = true;

        const CopyOutcome outcome = CopyBuildUp(stores, flags, kCeiling, {1, 2, kFloor}, true);

        QCOMPARE(outcome.messages, QStringList({"No opening to copy!", "No opening to copy!",
                                                "Openings have not been copied to ceiling and floor"}));
        QVERIFY(outcome.openingsCopied.empty());
        for (int target : {1, 2, kFloor}) {
            QVERIFY(stores.WallLayers[static_cast<std::size_t>(target - 1)] == before.WallLayers[kCeiling - 1]);
            QVERIFY(flags.Wall(target).Dirty);
            QVERIFY(!flags.Wall(target).Changed);
        }
        // Wall 1 keeps its openings; the source, its flags and the other stores stay.
        QVERIFY(stores.WallOpenings == before.WallOpenings);
        QVERIFY(stores.HorzOpenings == before.HorzOpenings && stores.HorzGroupCount == 2);
        QVERIFY(!flags.Wall(kCeiling).Dirty && flags.Wall(kCeiling).Changed);
    }

    void copyOfAWallWithItsOpenings()
    {
        BoundaryStores stores;
        SetLayers(stores, 1, {Layer(QStringLiteral("Brick"))});
        SetLayers(stores, 3,
                  {Layer(QStringLiteral("Glass")), Layer(QStringLiteral("Air")), Layer(QStringLiteral("Glass"))});
        SetOpening(stores, 3, 1, 0.5f, 2.0f, 1.0f);
        SetOpening(stores, 3, 2, 0.5f, 2.0f, 1.5f);
        stores.WallLengths = {4, 5, 6, 5, 0, 0};
        document::PageFlags flags;

        const CopyOutcome outcome = CopyBuildUp(stores, flags, 1, {3}, true);

        QVERIFY(outcome.messages.isEmpty());
        QCOMPARE(outcome.openingsCopied, std::vector<int>{3});
        // The target's build-up becomes exactly the source's: the layers it had beyond are emptied,
        // and so are the openings of a source without openings. Lengths are not copied.
        QVERIFY(stores.WallLayers[2] == stores.WallLayers[0]);
        QVERIFY(stores.WallOpenings[2] == stores.WallOpenings[0]);
        QVERIFY(!HasOpenings(stores, 3));
        QCOMPARE(stores.WallLengths[2], 6.0f);

        // Without the tick the openings stay.
        SetOpening(stores, 2, 1, 0.5f, 2.0f, 1.0f);
        const auto openings = stores.WallOpenings;
        QVERIFY(CopyBuildUp(stores, flags, 1, {2}, false).messages.isEmpty());
        QVERIFY(stores.WallOpenings == openings);
    }
};

} // namespace fyrel::pages::test

QTEST_MAIN(fyrel::pages::test::CompartmentLogicTest)
#include "compartment_logic_test.moc"
