#include "solver_input_examples.h"
#include "solver_input_read_back.h"

#include "app/document/locale_numbers.h"
#include "app/document/value_bounds.h"
#include "app/pages/compartment/calc/compartment_check.h"
#include "app/pages/compartment/calc/layers_check.h"
#include "platform/services/locale_access.h"
#include "tests/platform/scratch_folder.h"
#include "tests/platform/test_locales.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Pitched rooms drawn at the limits of what the pages take, the roof rise typed with up to 10
// digits, which its field in the solver input does not keep: openings up to the eaves, up to a
// gable's roof line, and side by side as wide as the wall is. Every room the compartment and
// layers pages accept is written and read by the engine's own reader.

namespace fyrel::run::test {
namespace {

using document::ProjectData;
using document::StoreCell;
using platform::FixedLocale;
using platform::ScopedLocale;
using platform::test::kComma;
using platform::test::kPoint;

// A decimal typed with `decimals` digits after the point, held exactly as a count of its units.
struct Decimal {
    std::int64_t units = 0;
    int decimals = 0;

    double Value() const { return static_cast<double>(units) / std::pow(10.0, decimals); }
    QString Text() const
    {
        QString digits = QString::number(units).rightJustified(decimals + 1, QLatin1Char('0'));
        if (decimals > 0)
            digits.insert(digits.size() - decimals, QLatin1Char('.'));
        return Typed(digits.toLatin1().constData());
    }
    // The same value with `more` decimals.
    Decimal To(int more) const
    {
        Decimal d = *this;
        for (; d.decimals < more; ++d.decimals)
            d.units *= 10;
        return d;
    }
};

Decimal operator-(Decimal a, Decimal b)
{
    const int decimals = std::max(a.decimals, b.decimals);
    return {a.To(decimals).units - b.To(decimals).units, decimals};
}

// A value typed with up to 10 significant digits, rounded to nearest.
Decimal Rounded(double value, int digits)
{
    // Below 1 every digit typed is a decimal: 0.3 to one digit stays 0.3, never 0.
    const int before = value >= 1.0 ? static_cast<int>(std::floor(std::log10(value))) + 1 : 0;
    const int decimals = std::max(digits - before, 0);
    return {std::llround(value * std::pow(10.0, decimals)), decimals};
}

enum class Kind { Eaves, RoofLine, SideBySide };

struct Room {
    int roof = 1; // 1 single pitch, 2 double pitch
    Decimal height;
    Decimal depth;  // walls 1 and 3, the gables
    Decimal length; // walls 2 and 4
    Decimal rise;
    struct Opening {
        int wall;
        QString sill, soffit, width;
    };
    std::vector<Opening> openings;
};

class PitchedRooms {
public:
    explicit PitchedRooms(unsigned seed) : random_(seed) {}

    Room Draw(Kind kind, int roof)
    {
        Room room;
        room.roof = roof;
        room.height = Pick<Decimal>({{3, 0}, {4, 0}, {28, 1}, {625, 2}});
        room.depth = Pick<Decimal>({{5, 0}, {6, 0}, {55, 1}});
        room.length = Pick<Decimal>({{6, 0}, {8, 0}});
        // A rise of 0.2 m up to 0.2 m below the height, typed with up to 10 digits.
        room.rise = Rounded(Uniform(0.2, room.height.Value() - 0.2), Digits());
        const Decimal eaves = room.height - room.rise;
        const double H = room.height.Value();
        const double rise = room.rise.Value();
        const double D = room.depth.Value();
        switch (kind) {
        case Kind::Eaves: {
            // Up to the eaves as the user works them out: the height less the rise, every digit.
            const int wall = roof == 2 && Coin() ? 4 : 2;
            room.openings.push_back({wall, Typed("0"), eaves.Text(), Rounded(Uniform(0.5, 3.0), Digits()).Text()});
            break;
        }
        case Kind::RoofLine: {
            // Into a gable above the eaves, as wide as the gable is at the soffit, the width typed
            // with up to 10 digits, a unit of its last digit either way.
            const Decimal soffit = Rounded(Uniform(eaves.Value() + 0.01, H - 0.01), Digits());
            Decimal width = Rounded(D * (H - soffit.Value()) / rise, Digits());
            width.units += Pick({-1, 0, 0, 1});
            room.openings.push_back({Coin() ? 1 : 3, Typed("0"), soffit.Text(), width.Text()});
            break;
        }
        case Kind::SideBySide: {
            // Two openings side by side up to the same height, together as wide as the wall there:
            // under the roof line of a gable, or up to the eaves of an eaves wall.
            const bool gable = Coin();
            const Decimal soffit = gable ? Rounded(Uniform(eaves.Value() + 0.01, H - 0.01), Digits()) : eaves;
            const double across = gable ? D * (H - soffit.Value()) / rise : room.length.Value();
            const double first = Uniform(0.2, 0.8) * across;
            const Decimal a = Rounded(first, Digits());
            const Decimal b = Rounded(across - a.Value(), Digits());
            const int wall = gable ? 1 : 2;
            room.openings.push_back({wall, Typed("0"), soffit.Text(), a.Text()});
            room.openings.push_back({wall, Rounded(Uniform(0.0, 0.5), Digits()).Text(), soffit.Text(), b.Text()});
            break;
        }
        }
        return room;
    }

private:
    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    int Digits() { return std::uniform_int_distribution<int>(1, 10)(random_); }
    bool Coin() { return std::uniform_int_distribution<int>(0, 1)(random_) == 1; }
    template <typename T>
    T Pick(std::initializer_list<T> values)
    {
        const auto i = std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random_);
        return *(values.begin() + static_cast<std::ptrdiff_t>(i));
    }

    std::mt19937 random_;
};

ProjectData Document(const Room& room)
{
    ProjectData p = FlatOffice();
    p.compartment.optFlat = room.roof;
    p.compartment.txtRectCompartment = {room.height.Text(), room.depth.Text(), room.length.Text(), room.rise.Text()};
    for (auto& wall : p.stores.WallOpenings)
        wall = {};
    std::array<std::size_t, 4> used{};
    for (const Room::Opening& o : room.openings) {
        document::OpeningCells cells = Opening(0.0F, 1.0F, 1.0F, 0, 1);
        cells[document::opening::kSill] = StoreCell::Text(o.sill);
        cells[document::opening::kSoffit] = StoreCell::Text(o.soffit);
        cells[document::opening::kWidth] = StoreCell::Text(o.width);
        const auto w = static_cast<std::size_t>(o.wall - 1);
        p.stores.WallOpenings[w][used[w]++] = cells;
    }
    return p;
}

// The compartment page's check of the dimensions and the layers page's check of each wall's
// openings, as the pages make them.
bool PagesAccept(const ProjectData& p)
{
    const auto& rect = p.compartment.txtRectCompartment;
    document::FieldCheck check;
    for (const QString& box : rect)
        check.Typed(QStringLiteral("box"), box, document::range::kLength);
    if (!check.Ok())
        return false;
    pages::CheckRoofRise(rect[3], rect[0], check);
    const float height = document::ParseNumber(rect[0]);
    const float rise = document::ParseNumber(rect[3]);
    for (int wall = 1; wall <= 4; ++wall) {
        std::array<std::array<QString, 3>, document::kOpeningsPerBoundary> rows;
        const auto& cells = p.stores.WallOpenings[static_cast<std::size_t>(wall - 1)];
        for (std::size_t o = 0; o < rows.size(); ++o) {
            if (cells[o][document::opening::kSill].IsEmpty())
                continue;
            for (std::size_t c = 0; c < 3; ++c)
                rows[o][c] = cells[o][c].DisplayText();
        }
        const QString name = QStringLiteral("Wall %1").arg(wall);
        pages::CheckWallOpeningRows(rows, name, height, rect[wall % 2 == 1 ? 1 : 2],
                                    pages::WallOutlineOf(p.compartment.optFlat, true, height, rise, wall), check);
    }
    return check.Ok();
}

class PitchedRoomsAtTheirLimits : public platform::test::ScratchFolderTest {};

TEST_F(PitchedRoomsAtTheirLimits, EveryRoomThePagesAcceptTheEngineReads)
{
    constexpr int kRoomsPerKind = 40;
    for (const FixedLocale* fixed : {&kPoint, &kComma}) {
        ScopedLocale locale(*fixed);
        PitchedRooms draw(62);
        for (const Kind kind : {Kind::Eaves, Kind::RoofLine, Kind::SideBySide}) {
            for (const int roof : {1, 2}) {
                int accepted = 0;
                for (int i = 0; i < kRoomsPerKind; ++i) {
                    const ProjectData project = Document(draw.Draw(kind, roof));
                    if (!PagesAccept(project))
                        continue;
                    ++accepted;
                    engine::ModelInput model;
                    std::string message;
                    const auto& rect = project.compartment.txtRectCompartment;
                    std::string room = "height " + rect[0].toStdString() + ", rise " + rect[3].toStdString();
                    for (const auto& wall : project.stores.WallOpenings)
                        for (const auto& o : wall)
                            if (!o[document::opening::kSill].IsEmpty())
                                room += "; opening " + o[0].DisplayText().toStdString() + " to "
                                        + o[1].DisplayText().toStdString() + ", " + o[2].DisplayText().toStdString()
                                        + " wide";
                    EXPECT_TRUE(WriteAndRead(project, folder_, model, message)) << room << "\n" << message;
                }
                // Many rooms drawn at their limits are taken: the test is not empty.
                EXPECT_GE(accepted, kRoomsPerKind / 4) << "kind " << static_cast<int>(kind) << ", roof " << roof;
            }
        }
    }
}

// The three rooms whose rise has more digits than its field keeps: a 20° roof over 4 m with a
// window up to its eaves, and the two openings of a gable under a rise of 1.234567 m.
TEST_F(PitchedRoomsAtTheirLimits, RoundedRisesOfTheirUsersAreRead)
{
    struct Case {
        const char* name;
        Room room;
    };
    ScopedLocale locale(kComma);
    const std::vector<Case> cases = {
        {"window up to the eaves",
         {2, {4, 0}, {5, 0}, {6, 0}, {145588, 5}, {{2, Typed("0"), Typed("2.54412"), Typed("1.5")}}}},
        {"gable opening as wide as the gable",
         {1, {3, 0}, {5, 0}, {6, 0}, {1234567, 6}, {{1, Typed("0"), Typed("2.5"), Typed("2.025001")}}}},
        {"two gable openings side by side",
         {2,
          {3, 0},
          {5, 0},
          {6, 0},
          {1234567, 6},
          {{1, Typed("0"), Typed("2.5"), Typed("1")}, {1, Typed("0.5"), Typed("2.5"), Typed("1.025001")}}}},
    };
    for (const Case& c : cases) {
        const ProjectData project = Document(c.room);
        ASSERT_TRUE(PagesAccept(project)) << c.name;
        engine::ModelInput model;
        std::string message;
        EXPECT_TRUE(WriteAndRead(project, folder_, model, message)) << c.name << "\n" << message;
    }
}

// A rise just below the height reaches it in the 6 characters its field keeps: the compartment
// page refuses it, in words that name only what the user typed, and the writer alike.
TEST_F(PitchedRoomsAtTheirLimits, ARiseThatReachesTheHeightOnceWrittenIsRefusedFirst)
{
    ScopedLocale locale(kComma);
    document::FieldCheck check;
    pages::CheckRoofRise(Typed("3.999996"), Typed("4"), check);
    const std::string expected = "Ceilling Height: 3,999996 is too close to the Height 4: the solver input keeps the "
                                 "roof rise to 6 characters.";
    EXPECT_EQ(check.Refusal().toStdString(), expected);

    Room room{1, {4, 0}, {5, 0}, {6, 0}, {3999996, 6}, {{2, Typed("0"), Typed("0.000004"), Typed("1")}}};
    engine::ModelInput model;
    std::string message;
    EXPECT_FALSE(WriteAndRead(Document(room), folder_, model, message));
    EXPECT_EQ(message, "Solver input not written. Compartment page, " + expected);

    document::FieldCheck below;
    pages::CheckRoofRise(Typed("3.99994"), Typed("4"), below);
    EXPECT_TRUE(below.Ok()) << below.Refusal().toStdString();
}

} // namespace
} // namespace fyrel::run::test
