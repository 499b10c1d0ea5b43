#include "engine/dataread.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/boundary_area.h"
#include "engine/combustion.h"
#include "engine/input_echo.h"
#include "engine/opening_fit.h"
#include "platform/files/general_text.h"
#include "platform/files/range_words.h"

namespace fyrel::engine {

namespace {

std::string Text(int value)
{
    return std::to_string(value);
}

// A value as the pages show it (1000000, not 1e+06), so that a refusal names the number typed.
std::string Text(double value)
{
    return platform::GeneralText(value);
}

// A value the reader computed from the input (a sum, a difference of heights), shown to the
// precision of the values it came from.
std::string DerivedText(double value)
{
    return platform::GeneralText(static_cast<float>(value));
}

// The reading of one solver input file, group by group in the order of the file. Counts and
// codes are read into locals, checked, and only then used to size the model's tables.
class Reading {
public:
    Reading(ListReader& input, platform::TextFileWriter& log, ModelInput& model)
        : input_(input), log_(log), echo_(log), model_(model)
    {
    }

    bool Run()
    {
        return ReadHead() && ReadCounts() && ReadCeiling() && ReadFloor() && ReadWalls() && ReadMaterials()
               && ReadOpenings() && ReadFire() && ReadLaws() && ReadForcedVents() && ReadHorizontalVents() && Finish();
    }

private:
    bool Refuse(const std::string& text)
    {
        log_.WriteLine(kInputProblemPrefix + text);
        return false;
    }

    bool Skip(int lines)
    {
        for (int i = 0; i < lines; ++i) {
            if (!input_.Skip())
                return Refuse(input_.Error());
        }
        return true;
    }

    bool Read(std::initializer_list<ListItem> items) { return input_.Read(items) || Refuse(input_.Error()); }

    bool CheckRange(const std::string& name, int value, int least, int most)
    {
        if (value >= least && value <= most)
            return true;
        return Refuse(name + " = " + platform::OutOfRangeWords(Text(value), platform::WholeBounds(least, most)));
    }

    // A value that its echo in the run log could not print is refused: the log would show
    // asterisks where the user must see what the model ran with.
    bool Echoed() { return echo_.Overflow().empty() || Refuse(echo_.Overflow()); }

    // A divisor of the model that must be positive for the run to mean anything.
    bool CheckPositive(const std::string& name, double value)
    {
        if (value > 0)
            return true;
        return Refuse(name + " = " + Text(value) + " is not greater than 0");
    }

    // A size, rate or coefficient that has no meaning below 0.
    bool CheckNotNegative(const std::string& name, double value)
    {
        if (value >= 0)
            return true;
        return Refuse(name + " = " + Text(value) + " is below 0");
    }

    // A share of radiation, from 0 to 1.
    bool CheckFraction(const std::string& name, double value)
    {
        return CheckBetween(name, value, {0.0, true, 1.0, true});
    }

    // A value of the model that it can integrate only within its bounds (both included).
    bool CheckBetween(const std::string& name, double value, const platform::Bounds& bounds)
    {
        if (value >= bounds.low && value <= bounds.high)
            return true;
        return Refuse(name + " = " + platform::OutOfRangeWords(Text(value), bounds));
    }

    // A dimension of the compartment: greater than 0 and no smaller than the smallest normal
    // single-precision value, below which the main program writes none and the model's areas,
    // volumes and conductances lose every digit.
    bool CheckDimension(const std::string& name, double value)
    {
        if (!CheckPositive(name, value))
            return false;
        if (value >= static_cast<double>(std::numeric_limits<float>::min()))
            return true;
        return Refuse(name + " = " + Text(value) + " is too small to compute with");
    }

    // Title line, strategy, criteria, compartment, initial state, times.
    bool ReadHead()
    {
        // The title (project name or date) is passed over whole: read as a value, a blank title or
        // one opening with a quote would pull later lines into it.
        int strategy = 0;
        Criteria& c = model_.criteria;
        ModelInput& m = model_;
        if (!Skip(2) || !Read({{"iStrategy", &strategy}}) || !CheckRange("iStrategy", strategy, 1, 3))
            return false;
        m.iStrategy = static_cast<Strategy>(strategy);
        if (!Skip(1)
            || !Read({{"TFlashOver", &c.TFlashOver},
                      {"rTFuelIgni", &c.rTFuelIgni},
                      {"rPercAfionAf", &c.rPercAfionAf},
                      {"rPercZsonH", &c.rPercZsonH}})
            || !Skip(1)
            || !Read({{"rAfloor", &m.rAfloor},
                      {"rHeight", &m.rHeight},
                      {"zFireElev", &m.zFireElev},
                      {"rfuelheight", &m.rfuelheight}})
            || !Skip(1)
            || !Read({{"Tini", &m.Tini},
                      {"rPinitial", &m.rPinitial},
                      {"rDHc", &m.rDHc},
                      {"repsilglass", &m.repsilglass},
                      {"rstoechO2", &m.rstoechO2}}))
            return false;
        echo_.Compartment(m);
        if (!Echoed() || !CheckDimension("rAfloor", m.rAfloor) || !CheckDimension("rHeight", m.rHeight))
            return false;
        // The gas law divides by the absolute temperature and pressure of the air at the start, and
        // the integrator starts only from air as it is on the ground.
        if (!CheckBetween("Tini", m.Tini, platform::solver_input_limit::kInitialTemperature)
            || !CheckBetween("rPinitial", m.rPinitial, platform::solver_input_limit::kInitialPressure))
            return false;
        // The plume rises from the base of the fire, which stands in the compartment.
        if (!CheckNotNegative("zFireElev", m.zFireElev))
            return false;
        if (!(m.zFireElev < m.rHeight))
            return Refuse("zFireElev = " + Text(m.zFireElev) + " is not below rHeight = " + Text(m.rHeight));
        if (!CheckFraction("repsilglass", m.repsilglass))
            return false;
        // The heat of combustion divides the fuel-controlled rate, the oxygen need the oxygen-limited one.
        if (!CheckPositive("rDHc", m.rDHc) || !CheckPositive("rstoechO2", m.rstoechO2))
            return false;
        if (!Skip(1) || !Read({{"xtimestep", &m.xtimestep}, {"printstep", &m.printstep}, {"timemax", &m.timemax}}))
            return false;
        // The integration advances its target by xtimestep: zero or less never reaches the end.
        if (!(m.xtimestep > 0))
            return Refuse("xtimestep = " + Text(m.xtimestep) + " is not greater than 0");
        // The print step needs no check of its own: no print time takes the run past its end.
        if (const double targets = std::ceil(m.timemax / m.xtimestep); !(targets <= kMaxTargets)) {
            return Refuse("xtimestep = " + Text(m.xtimestep) + " needs " + Text(targets) + " targets up to timemax = "
                          + Text(m.timemax) + ", more than the limit of " + Text(kMaxTargets));
        }
        echo_.Times(m);
        return Echoed();
    }

    bool ReadCounts()
    {
        int extPrint = 0;
        if (!Skip(1)
            || !Read({{"iceiling", &iceiling_},
                      {"ifloor", &ifloor_},
                      {"nbwall", &nbwall_},
                      {"nbmat", &nbmat_},
                      {"nbopen", &nbopen_},
                      {"irmf", &irmf_},
                      {"nbptrmf", &nbptrmf_},
                      {"iceiltype", &iceiltype_},
                      {"icomb", &model_.icomb},
                      {"iairent", &model_.iairent},
                      {"nbsmokeext", &nbsmokeext_},
                      {"nbHVgroup", &nbHVgroup_},
                      {"iExtPrint", &extPrint}}))
            return false;
        if (!CheckRange("nbwall", nbwall_, 0, kMaxWalls) || !CheckRange("nbmat", nbmat_, 0, kMaxMaterials)
            || !CheckRange("nbopen", nbopen_, 0, kMaxOpenings) || !CheckRange("irmf", irmf_, 0, 1)
            || (irmf_ == 1 && !CheckRange("nbptrmf", nbptrmf_, 0, kMaxFirePoints))
            || !CheckRange("iceiltype", iceiltype_, 0, 2) || !CheckRange("nbsmokeext", nbsmokeext_, 0, kMaxForcedVents)
            || !CheckRange("nbHVgroup", nbHVgroup_, 0, kMaxHorizontalVentGroups))
            return false;
        model_.hasCeiling = iceiling_ == 1;
        model_.hasFloor = ifloor_ == 1;
        model_.iceiltype = static_cast<CeilingType>(iceiltype_);
        model_.extendedResults = extPrint == 1;
        model_.fire.irmf = static_cast<FireKind>(irmf_);
        echo_.Separator();
        return true;
    }

    bool IsPitched() const { return model_.iceiltype != CeilingType::Flat; }

    // Reads `count` rows into `rows`; readRow(row, number, of) reads row `number` (1-based), with
    // `of` naming it in messages (" of opening 3").
    template <typename Row, typename ReadRow>
    bool ReadRows(int count, const std::string& what, std::vector<Row>& rows, ReadRow readRow)
    {
        rows.resize(static_cast<std::size_t>(count));
        for (int i = 1; i <= count; ++i) {
            if (!readRow(rows[static_cast<std::size_t>(i - 1)], i, " of " + what + " " + Text(i)))
                return false;
        }
        return true;
    }

    // `count` element lines of one boundary; `where` names it in messages ("ceiling", "wall 2").
    bool ReadElements(const std::string& where, int count, std::vector<Element>& elements)
    {
        return ReadRows(count, where + " element", elements, [this](Element& e, int, const std::string& of) {
            return Read({{"rlelem" + of, &e.rlelem}, {"nmat" + of, &e.nmat}}) && CheckDimension("rlelem" + of, e.rlelem)
                   && CheckRange("nmat" + of, e.nmat, 1, nbmat_);
        });
    }

    bool ReadCeiling()
    {
        if (!model_.hasCeiling)
            return true;
        int count = 0;
        if (!Skip(3))
            return false;
        // The count line of a pitched roof carries the roof rise; a flat ceiling ignores it.
        const bool read =
            IsPitched() ? Read({{"nbeleC", &count}, {"roof rise", &model_.roofRise}}) : Read({{"nbeleC", &count}});
        if (!read || !CheckRange("nbeleC", count, 1, kMaxElements) || (IsPitched() && !CheckRoofRise())
            || !ReadElements("ceiling", count, model_.ceiling))
            return false;
        echo_.Ceiling(model_);
        return Echoed();
    }

    // A pitched roof rises from its eaves to the ridge at the compartment's height: a rise at or
    // above that height leaves no walls under the roof, and the layer volumes lose their meaning.
    bool CheckRoofRise()
    {
        if (!CheckDimension("roof rise", model_.roofRise))
            return false;
        if (model_.roofRise < model_.rHeight)
            return true;
        return Refuse("roof rise = " + Text(model_.roofRise) + " is not below rHeight = " + Text(model_.rHeight));
    }

    bool ReadFloor()
    {
        if (!model_.hasFloor)
            return true;
        int count = 0;
        if (!Skip(3) || !Read({{"nbeleF", &count}}) || !CheckRange("nbeleF", count, 1, kMaxElements)
            || !ReadElements("floor", count, model_.floor))
            return false;
        echo_.Floor(model_);
        return Echoed();
    }

    bool ReadWalls()
    {
        const auto readWall = [this](Wall& wall, int w, const std::string& of) {
            int count = 0;
            if (!Read({{"walllength" + of, &wall.walllength}, {"nbeleW" + of, &count}})
                || !CheckDimension("walllength" + of, wall.walllength)
                || !CheckRange("nbeleW" + of, count, 1, kMaxElements)
                || !ReadElements("wall " + Text(w), count, wall.elements))
                return false;
            echo_.Wall(w, wall);
            return Echoed();
        };
        if (!Skip(3) || !ReadRows(nbwall_, "wall", model_.walls, readWall))
            return false;
        if (model_.StateSize() > kMaxStateSize) {
            return Refuse("the state vector of " + Text(model_.StateSize()) + " values (7 gas values and the nodes of "
                          + "ceiling, floor and walls) exceeds the limit of " + Text(kMaxStateSize));
        }
        if (IsPitched()) {
            model_.roofLength1 = nbwall_ >= 1 ? model_.walls[0].walllength : 0.0;
            model_.roofLength2 = nbwall_ >= 2 ? model_.walls[1].walllength : 0.0;
            echo_.RoofChecks(model_);
        }
        return Echoed();
    }

    bool ReadMaterials()
    {
        // Only the ceiling and the floor announce the material group; without both it is not read
        // and the materials stay zero.
        if (!model_.hasCeiling && !model_.hasFloor) {
            model_.materials.resize(static_cast<std::size_t>(nbmat_));
            return true;
        }
        const auto readMaterial = [this](Material& m, int, const std::string& of) {
            // Conduction divides by the heat capacity and the conductivity of every layer.
            return Read({{"rho" + of, &m.rho},
                         {"rk" + of, &m.rk},
                         {"rc" + of, &m.rc},
                         {"repsilint" + of, &m.repsilint},
                         {"repsilext" + of, &m.repsilext},
                         {"rhint" + of, &m.rhint},
                         {"rhext" + of, &m.rhext}})
                   && CheckPositive("rho" + of, m.rho) && CheckPositive("rk" + of, m.rk)
                   && CheckPositive("rc" + of, m.rc) && CheckFraction("repsilint" + of, m.repsilint)
                   && CheckFraction("repsilext" + of, m.repsilext) && CheckNotNegative("rhint" + of, m.rhint)
                   && CheckNotNegative("rhext" + of, m.rhext);
        };
        if (!Skip(2) || !ReadRows(nbmat_, "material", model_.materials, readMaterial))
            return false;
        echo_.Materials(model_);
        return Echoed();
    }

    bool ReadOpenings()
    {
        const auto readOpening = [this](Opening& o, int, const std::string& of) {
            int law = 0;
            double adiabatic = 0;
            if (!Read({{"rsill" + of, &o.rsill},
                       {"rsoffit" + of, &o.rsoffit},
                       {"rwidth" + of, &o.rwidth},
                       {"rcvent" + of, &o.rcvent},
                       {"nopwall" + of, &o.nopwall},
                       {"iopevol" + of, &law},
                       {"iadia" + of, &adiabatic}}))
                return false;
            o.iopevol = static_cast<OpeningLaw>(law);
            // The flag is read as a real and truncated toward zero.
            const double truncated = std::trunc(adiabatic);
            if (!(truncated >= std::numeric_limits<int>::min() && truncated <= std::numeric_limits<int>::max()))
                return Refuse("iadia" + of + " = " + Text(adiabatic) + " is no whole number of 32 bits");
            o.iadia = static_cast<int>(truncated);
            return CheckInWall(o, of);
        };
        lowestRoof_ = WithLowestRoof(model_);
        if (!Skip(1) || !ReadRows(nbopen_, "opening", model_.openings, readOpening))
            return false;
        for (int w = 1; w <= nbwall_; ++w) {
            if (const std::optional<CrowdedBand> band = FirstCrowdedBand(model_, w))
                return Refuse(CrowdedText(*band, w));
        }
        echo_.Openings(model_);
        return Echoed();
    }

    // The wall takes every opening out of its area: an opening that stands outside its wall
    // would take away area the wall does not have.
    bool CheckInWall(const Opening& o, const std::string& of)
    {
        if (!CheckRange("nopwall" + of, o.nopwall, 1, nbwall_) || !CheckNotNegative("rsill" + of, o.rsill)
            || !CheckNotNegative("rwidth" + of, o.rwidth))
            return false;
        if (!(o.rsoffit > o.rsill))
            return Refuse("rsoffit" + of + " = " + Text(o.rsoffit) + " is not above rsill = " + Text(o.rsill));
        const std::string wall = " of wall " + Text(o.nopwall);
        if (const double height = WallHeight(model_, o.nopwall); !Fits(o.rsoffit, WallHeight(lowestRoof_, o.nopwall)))
            return Refuse("rsoffit" + of + " = " + Text(o.rsoffit) + " is above the height" + wall + " = "
                          + DerivedText(height));
        if (const double length = model_.walls[static_cast<std::size_t>(o.nopwall - 1)].walllength;
            !Fits(o.rwidth, length))
            return Refuse("rwidth" + of + " = " + Text(o.rwidth) + " is greater than walllength" + wall + " = "
                          + Text(length));
        return true;
    }

    static std::string CrowdedText(const CrowdedBand& band, int wall)
    {
        std::string openings = band.openings.size() == 1 ? "opening " : "openings ";
        for (std::size_t i = 0; i < band.openings.size(); ++i) {
            const bool last = i + 1 == band.openings.size();
            openings += (i == 0 ? "" : last ? " and " : ", ") + Text(band.openings[i]);
        }
        return "rwidth of " + openings + (band.openings.size() == 1 ? "" : " together") + " = "
               + DerivedText(band.width) + " exceeds the width of wall " + Text(wall) + " = "
               + DerivedText(band.wallWidth) + " from " + Text(band.bottom) + " to " + Text(band.top) + " m";
    }

    bool ReadFire()
    {
        Fire& fire = model_.fire;
        if (!Skip(1))
            return false;
        if (fire.irmf == FireKind::DesignFire) {
            DesignFire& d = fire.design;
            if (!Read({{"rmfmax", &d.rmfmax},
                       {"tplateau", &d.tplateau},
                       {"tendplate", &d.tendplate},
                       {"tendfire", &d.tendfire},
                       {"rfirearea", &fire.rfirearea},
                       {"RHRf", &fire.RHRf}}))
                return false;
            // The fire area follows from the heat release rate divided by RHRf.
            if (!CheckPositive("RHRf", fire.RHRf) || !CheckNotNegative("rmfmax", d.rmfmax)
                || !CheckNotNegative("rfirearea", fire.rfirearea))
                return false;
            // t-squared growth to rmfmax, plateau, linear decay to zero.
            fire.fuelMass = d.rmfmax * d.tplateau / 3 + (d.tendplate - d.tplateau) * d.rmfmax
                            + (d.tendfire - d.tendplate) * d.rmfmax * 0.5;
            echo_.Fire(fire);
            return Echoed();
        }
        double largestRHR = 0;
        const auto readPoint = [&](FirePoint& p, int i, const std::string& of) {
            if (!Read({{"time" + of, &p.time}, {"RHR" + of, &p.RHR}, {"rmf" + of, &p.rmf}, {"rfArea" + of, &p.rfArea}})
                || !CheckNotNegative("RHR" + of, p.RHR) || !CheckNotNegative("rmf" + of, p.rmf)
                || !CheckNotNegative("rfArea" + of, p.rfArea))
                return false;
            // The first point takes part in neither maximum; the fuel mass by the trapezoidal rule.
            if (i > 1) {
                const FirePoint& before = fire.points[static_cast<std::size_t>(i - 2)];
                // The curve is interpolated between neighbouring points: a time going backwards
                // would take back burnt fuel.
                if (p.time < before.time) {
                    return Refuse("time" + of + " = " + Text(p.time) + " is before time of fire point " + Text(i - 1)
                                  + " = " + Text(before.time));
                }
                fire.fuelMass += (before.rmf + p.rmf) * 0.5 * (p.time - before.time);
                if (p.RHR > largestRHR)
                    largestRHR = p.RHR;
                if (p.rfArea > fire.rfirearea)
                    fire.rfirearea = p.rfArea;
            }
            return true;
        };
        if (!ReadRows(nbptrmf_, "fire point", fire.points, readPoint))
            return false;
        if (!(fire.rfirearea > 0)) {
            // RHRf is the largest heat release rate per unit of this area.
            return Refuse("rfirearea = " + Text(fire.rfirearea) + " (the largest rfArea of fire points 2 to "
                          + Text(nbptrmf_) + ") is not greater than 0");
        }
        fire.RHRf = largestRHR / fire.rfirearea;
        // Only the extended fire duration sizes its fire by RHRf; the other models take the table's
        // own areas, so a table of pyrolysis rates alone (every RHR zero) runs under them.
        if (model_.icomb == kExtendedDuration
            && !CheckPositive("RHRf (the largest RHR of fire points 2 to " + Text(nbptrmf_) + " over rfirearea)",
                              fire.RHRf))
            return false;
        echo_.Fire(fire);
        return Echoed();
    }

    bool ReadLaw(const std::string& line, TemperatureLaw& law)
    {
        const std::string of = " of the " + line;
        return Read({{"ropper1" + of, &law.ropper1},
                     {"ropT2" + of, &law.ropT2},
                     {"ropper2" + of, &law.ropper2},
                     {"ropT3" + of, &law.ropT3},
                     {"ropper3" + of, &law.ropper3}});
    }

    bool ReadLaws()
    {
        OpeningLaws& laws = model_.laws;
        return Skip(1) && ReadLaw("stepwise law", laws.stepwise) && ReadLaw("linear law", laws.linear) && Skip(1)
               && Read({{"ropper1 of the time law", &laws.byTime.ropper1}, {"roptime2", &laws.byTime.roptime2}})
               && Skip(1) && Read({{"ropT0", &laws.ropT0}});
    }

    bool ReadForcedVents()
    {
        const auto readVent = [this](ForcedVent& v, int, const std::string& of) {
            int law = 0;
            if (!Read({{"zFV" + of, &v.zFV},
                       {"DiamFV" + of, &v.DiamFV},
                       {"VFV" + of, &v.VFV},
                       {"signMFV" + of, &v.signMFV},
                       {"iopevolFV" + of, &law}}))
                return false;
            v.iopevolFV = static_cast<OpeningLaw>(law);
            // A fan draws from and blows into the layers of the room it stands in.
            if (!CheckNotNegative("zFV" + of, v.zFV) || !CheckNotNegative("DiamFV" + of, v.DiamFV))
                return false;
            if (!(v.zFV <= model_.rHeight))
                return Refuse("zFV" + of + " = " + Text(v.zFV) + " is above rHeight = " + Text(model_.rHeight));
            return true;
        };
        if (!Skip(1) || !ReadRows(nbsmokeext_, "forced vent", model_.forcedVents, readVent))
            return false;
        echo_.ForcedVents(model_);
        return Echoed();
    }

    bool ReadHorizontalVents()
    {
        double area = 0;
        const auto readGroup = [this, &area](HorizontalVentGroup& g, int, const std::string& of) {
            int law = 0;
            if (!Read({{"nbHV" + of, &g.nbHV}, {"rAreaHV" + of, &g.rAreaHV}, {"iopevolHV" + of, &law}}))
                return false;
            g.iopevolHV = static_cast<OpeningLaw>(law);
            area += g.nbHV * g.rAreaHV;
            return CheckNotNegative("nbHV" + of, g.nbHV) && CheckNotNegative("rAreaHV" + of, g.rAreaHV);
        };
        if (!Skip(1) || !ReadRows(nbHVgroup_, "horizontal vent group", model_.horizontalVentGroups, readGroup))
            return false;
        // A flat ceiling loses the area of its vents.
        if (!IsPitched() && !Fits(area, model_.rAfloor)) {
            return Refuse("the horizontal vents of " + DerivedText(area) + " m2 (nbHV times rAreaHV of every group) "
                          + "exceed the ceiling of rAfloor = " + Text(model_.rAfloor));
        }
        echo_.HorizontalVents(model_);
        return Echoed();
    }

    bool Finish()
    {
        echo_.Verdict(model_);
        return Echoed();
    }

    ListReader& input_;
    platform::TextFileWriter& log_;
    InputEcho echo_;
    ModelInput& model_;

    int iceiling_ = 0;
    int ifloor_ = 0;
    int nbwall_ = 0;
    int nbmat_ = 0;
    int nbopen_ = 0;
    // The model under the lowest roof its rise may stand for, which the openings are judged against.
    ModelInput lowestRoof_;
    int irmf_ = 0;
    int nbptrmf_ = 0;
    int iceiltype_ = 0;
    int nbsmokeext_ = 0;
    int nbHVgroup_ = 0;
};

} // namespace

bool DATAREAD(ListReader& input, platform::TextFileWriter& log, ModelInput& model)
{
    model = ModelInput{};
    return Reading(input, log, model).Run();
}

} // namespace fyrel::engine
