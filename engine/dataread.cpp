#include "engine/dataread.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/inputecho.h"

namespace fyrel::engine {

namespace {

std::string Text(int value)
{
    return std::to_string(value);
}

// Shortest text that reads back as the same double, locale-free.
std::string Text(double value)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// The reading of one solver input file, group by group in the order of the file. Counts and
// codes are read into locals, checked, and only then used to size the model's tables.
class Reading
{
public:
    Reading(ListReader& input, files::TextFileWriter& log, ModelInput& model)
        : input_(input)
        , log_(log)
        , echo_(log)
        , model_(model)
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
        return Refuse(name + " = " + Text(value) + " is outside the range " + Text(least) + " to " + Text(most));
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
            || !Read({{"TFlashOver", &c.TFlashOver}, {"rTFuelIgni", &c.rTFuelIgni}, {"rPercAfionAf", &c.rPercAfionAf},
                {"rPercZsonH", &c.rPercZsonH}})
            || !Skip(1)
            || !Read({{"rAfloor", &m.rAfloor}, {"rHeight", &m.rHeight}, {"zFireElev", &m.zFireElev},
                {"rfuelheight", &m.rfuelheight}})
            || !Skip(1)
            || !Read({{"Tini", &m.Tini}, {"rPinitial", &m.rPinitial}, {"rDHc", &m.rDHc}, {"repsilglass", &m.repsilglass},
                {"rstoechO2", &m.rstoechO2}}))
            return false;
        echo_.Compartment(m);
        if (!Skip(1) || !Read({{"xtimestep", &m.xtimestep}, {"printstep", &m.printstep}, {"timemax", &m.timemax}}))
            return false;
        // The integration advances its target by xtimestep: zero or less never reaches the end.
        if (!(m.xtimestep > 0))
            return Refuse("xtimestep = " + Text(m.xtimestep) + " is not greater than 0");
        echo_.Times(m);
        return true;
    }

    bool ReadCounts()
    {
        int extPrint = 0;
        if (!Skip(1)
            || !Read({{"iceiling", &iceiling_}, {"ifloor", &ifloor_}, {"nbwall", &nbwall_}, {"nbmat", &nbmat_},
                {"nbopen", &nbopen_}, {"irmf", &irmf_}, {"nbptrmf", &nbptrmf_}, {"iceiltype", &iceiltype_},
                {"icomb", &model_.icomb}, {"iairent", &model_.iairent}, {"nbsmokeext", &nbsmokeext_},
                {"nbHVgroup", &nbHVgroup_}, {"iExtPrint", &extPrint}}))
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

    // `count` element lines of one boundary; `where` names it in messages ("ceiling", "wall 2").
    bool ReadElements(const std::string& where, int count, std::vector<Element>& elements)
    {
        elements.resize(static_cast<std::size_t>(count));
        for (int e = 0; e < count; ++e) {
            Element& element = elements[static_cast<std::size_t>(e)];
            const std::string name = " of " + where + " element " + Text(e + 1);
            if (!Read({{"rlelem" + name, &element.rlelem}, {"nmat" + name, &element.nmat}})
                || !CheckRange("nmat" + name, element.nmat, 1, nbmat_))
                return false;
        }
        return true;
    }

    bool ReadCeiling()
    {
        if (!model_.hasCeiling)
            return true;
        int count = 0;
        if (!Skip(3))
            return false;
        // The count line of a pitched roof carries the roof rise; a flat ceiling ignores it.
        const bool read = IsPitched() ? Read({{"nbeleC", &count}, {"roof rise", &model_.roofRise}})
                                      : Read({{"nbeleC", &count}});
        if (!read || !CheckRange("nbeleC", count, 1, kMaxElements) || !ReadElements("ceiling", count, model_.ceiling))
            return false;
        echo_.Ceiling(model_);
        return true;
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
        return true;
    }

    bool ReadWalls()
    {
        if (!Skip(3))
            return false;
        model_.walls.resize(static_cast<std::size_t>(nbwall_));
        for (int w = 1; w <= nbwall_; ++w) {
            Wall& wall = model_.walls[static_cast<std::size_t>(w - 1)];
            const std::string where = "wall " + Text(w);
            int count = 0;
            if (!Read({{"walllength of " + where, &wall.walllength}, {"nbeleW of " + where, &count}})
                || !CheckRange("nbeleW of " + where, count, 1, kMaxElements) || !ReadElements(where, count, wall.elements))
                return false;
            echo_.Wall(w, wall);
        }
        if (model_.StateSize() > kMaxStateSize) {
            return Refuse("the state vector of " + Text(model_.StateSize()) + " values (7 gas values and the nodes of "
                + "ceiling, floor and walls) exceeds the limit of " + Text(kMaxStateSize));
        }
        if (IsPitched()) {
            model_.roofLength1 = nbwall_ >= 1 ? model_.walls[0].walllength : 0.0;
            model_.roofLength2 = nbwall_ >= 2 ? model_.walls[1].walllength : 0.0;
            echo_.RoofChecks(model_);
        }
        return true;
    }

    bool ReadMaterials()
    {
        model_.materials.resize(static_cast<std::size_t>(nbmat_));
        // Only the ceiling and the floor announce the material group; without both it is not read
        // and the materials stay zero.
        if (!model_.hasCeiling && !model_.hasFloor)
            return true;
        if (!Skip(2))
            return false;
        for (int i = 1; i <= nbmat_; ++i) {
            Material& mat = model_.materials[static_cast<std::size_t>(i - 1)];
            const std::string of = " of material " + Text(i);
            if (!Read({{"rho" + of, &mat.rho}, {"rk" + of, &mat.rk}, {"rc" + of, &mat.rc},
                    {"repsilint" + of, &mat.repsilint}, {"repsilext" + of, &mat.repsilext}, {"rhint" + of, &mat.rhint},
                    {"rhext" + of, &mat.rhext}}))
                return false;
        }
        echo_.Materials(model_);
        return true;
    }

    bool ReadOpenings()
    {
        if (!Skip(1))
            return false;
        model_.openings.resize(static_cast<std::size_t>(nbopen_));
        for (int i = 1; i <= nbopen_; ++i) {
            Opening& o = model_.openings[static_cast<std::size_t>(i - 1)];
            const std::string of = " of opening " + Text(i);
            int law = 0;
            double adiabatic = 0;
            if (!Read({{"rsill" + of, &o.rsill}, {"rsoffit" + of, &o.rsoffit}, {"rwidth" + of, &o.rwidth},
                    {"rcvent" + of, &o.rcvent}, {"nopwall" + of, &o.nopwall}, {"iopevol" + of, &law},
                    {"iadia" + of, &adiabatic}}))
                return false;
            o.iopevol = static_cast<OpeningLaw>(law);
            // The flag is read as a real and truncated toward zero.
            const double truncated = std::trunc(adiabatic);
            if (!(truncated >= std::numeric_limits<int>::min() && truncated <= std::numeric_limits<int>::max()))
                return Refuse("iadia" + of + " = " + Text(adiabatic) + " is no whole number of 32 bits");
            o.iadia = static_cast<int>(truncated);
        }
        echo_.Openings(model_);
        return true;
    }

    bool ReadFire()
    {
        Fire& fire = model_.fire;
        if (!Skip(1))
            return false;
        if (fire.irmf == FireKind::DesignFire) {
            DesignFire& d = fire.design;
            if (!Read({{"rmfmax", &d.rmfmax}, {"tplateau", &d.tplateau}, {"tendplate", &d.tendplate},
                    {"tendfire", &d.tendfire}, {"rfirearea", &fire.rfirearea}, {"RHRf", &fire.RHRf}}))
                return false;
            // t-squared growth to rmfmax, plateau, linear decay to zero.
            fire.fuelMass = d.rmfmax * d.tplateau / 3 + (d.tendplate - d.tplateau) * d.rmfmax
                + (d.tendfire - d.tendplate) * d.rmfmax * 0.5;
            echo_.Fire(fire);
            return true;
        }
        fire.points.resize(static_cast<std::size_t>(nbptrmf_));
        double largestRHR = 0;
        for (int i = 1; i <= nbptrmf_; ++i) {
            FirePoint& p = fire.points[static_cast<std::size_t>(i - 1)];
            const std::string of = " of fire point " + Text(i);
            if (!Read({{"time" + of, &p.time}, {"RHR" + of, &p.RHR}, {"rmf" + of, &p.rmf}, {"rfArea" + of, &p.rfArea}}))
                return false;
            // The first point takes part in neither maximum; the fuel mass by the trapezoidal rule.
            if (i > 1) {
                const FirePoint& before = fire.points[static_cast<std::size_t>(i - 2)];
                fire.fuelMass += (before.rmf + p.rmf) * 0.5 * (p.time - before.time);
                if (p.RHR > largestRHR)
                    largestRHR = p.RHR;
                if (p.rfArea > fire.rfirearea)
                    fire.rfirearea = p.rfArea;
            }
        }
        if (!(fire.rfirearea > 0)) {
            return Refuse("the largest fire area rfArea of fire points 2 to " + Text(nbptrmf_)
                + " is 0: RHRf = largest RHR / area needs an area greater than 0");
        }
        fire.RHRf = largestRHR / fire.rfirearea;
        echo_.Fire(fire);
        return true;
    }

    bool ReadLaw(const std::string& line, TemperatureLaw& law)
    {
        const std::string of = " of the " + line;
        return Read({{"ropper1" + of, &law.ropper1}, {"ropT2" + of, &law.ropT2}, {"ropper2" + of, &law.ropper2},
            {"ropT3" + of, &law.ropT3}, {"ropper3" + of, &law.ropper3}});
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
        if (!Skip(1))
            return false;
        model_.forcedVents.resize(static_cast<std::size_t>(nbsmokeext_));
        for (int i = 1; i <= nbsmokeext_; ++i) {
            ForcedVent& v = model_.forcedVents[static_cast<std::size_t>(i - 1)];
            const std::string of = " of forced vent " + Text(i);
            int law = 0;
            if (!Read({{"zFV" + of, &v.zFV}, {"DiamFV" + of, &v.DiamFV}, {"VFV" + of, &v.VFV},
                    {"signMFV" + of, &v.signMFV}, {"iopevolFV" + of, &law}}))
                return false;
            v.iopevolFV = static_cast<OpeningLaw>(law);
        }
        echo_.ForcedVents(model_);
        return true;
    }

    bool ReadHorizontalVents()
    {
        if (!Skip(1))
            return false;
        model_.horizontalVentGroups.resize(static_cast<std::size_t>(nbHVgroup_));
        for (int i = 1; i <= nbHVgroup_; ++i) {
            HorizontalVentGroup& g = model_.horizontalVentGroups[static_cast<std::size_t>(i - 1)];
            const std::string of = " of horizontal vent group " + Text(i);
            int law = 0;
            if (!Read({{"nbHV" + of, &g.nbHV}, {"rAreaHV" + of, &g.rAreaHV}, {"iopevolHV" + of, &law}}))
                return false;
            g.iopevolHV = static_cast<OpeningLaw>(law);
        }
        echo_.HorizontalVents(model_);
        return true;
    }

    bool Finish()
    {
        echo_.Verdict(model_);
        return true;
    }

    ListReader& input_;
    files::TextFileWriter& log_;
    InputEcho echo_;
    ModelInput& model_;

    int iceiling_ = 0;
    int ifloor_ = 0;
    int nbwall_ = 0;
    int nbmat_ = 0;
    int nbopen_ = 0;
    int irmf_ = 0;
    int nbptrmf_ = 0;
    int iceiltype_ = 0;
    int nbsmokeext_ = 0;
    int nbHVgroup_ = 0;
};

} // namespace

bool DATAREAD(ListReader& input, files::TextFileWriter& log, ModelInput& model)
{
    model = ModelInput{};
    return Reading(input, log, model).Run();
}

} // namespace fyrel::engine
