#pragma once

#include "app/pages/fire/calc/design_fire_load.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace fyrel::document {
class FieldCheck;
struct FirePage;
} // namespace fyrel::document

// The two frames of the fire page that turn the design fire's partial factors into the design
// fire load density q_f,d = q_f,k x m x dq1 x dq2 x dn (EN 1991-1-2 E.1): "Active Fire Fighting
// Measures" (fraFire(1)), whose ticks give the factors dn,i and their product dn, and "Design Fire
// Load" (fraFire(3)), whose fire risk area gives dq1. The factors are the captions of labels.

namespace fyrel::pages {

class FirePage;

class DesignFireLoad : public QObject {
    Q_OBJECT

public:
    // The factors dn,i are the page's definition data, read when the ticks change: the page is
    // built before the start-up loads the definition data file.
    explicit DesignFireLoad(FirePage& page);

    QGroupBox* measuresFrame = nullptr; // fraFire(1)
    QGroupBox* loadFrame = nullptr;     // fraFire(3)

    // chkActive(1) to (11) and optWater(1), (2); element 0 is unused.
    std::array<QCheckBox*, 12> chkActive{};
    std::array<QRadioButton*, 3> optWater{};
    // The factor labels lblActive(1) to (5) and (8) to (10), dn in lblActive(0), and the symbols
    // whose subscripts name the factor that applies: lblActive(35) (detection) and lblActive(39)
    // (fire brigade), such as "δ<sub>n,7</sub> =".
    QLabel& lblActive(int index) const;
    QLineEdit* txtFRArea = nullptr;
    QLabel* lblGamma1 = nullptr; // dq1
    QLabel* lblGamma2 = nullptr; // dq2
    QLabel* lblqfd = nullptr;    // q_f,d, MJ/m2

    // Choosing an occupancy of the list: every box cleared, then 8, 10 and 11 ticked.
    void ResetForOccupancy();
    // Recomputes the factor labels and dn, then q_f,d.
    void UpdateActiveFactors();
    // q_f,d from the occupancy grid's fire load, or from a fire load being typed.
    void UpdateDesignFireLoad();
    void UpdateDesignFireLoad(const QString& fireLoad);
    // dq2 as the occupancy grids give it.
    void SetDeltaQ2(const QString& text);
    // The page check of the fire risk area, which gives the factor dq1.
    void CheckDeltaQ1(document::FieldCheck& check) const;
    // The factor of the ticked active measures, δn.
    float DeltaN() const { return deltaN_; }

    void Load(const document::FirePage& fire);
    void Commit(document::FirePage& fire) const;

private:
    void BoxClicked(int box);
    void FireRiskAreaChanged();
    // dq1 of a fire risk area as typed or stored, shown in lblGamma1; nothing for no area.
    void ShowDeltaQ1(const QString& area);
    // A factor shared by two boxes, its symbol and label, on the row of the box whose factor it shows.
    void PlaceSharedFactor(int symbolLabel, int label, int box);

    FirePage& page_;
    QGridLayout* measures_ = nullptr;
    std::array<QLabel*, 40> lblActive_{};
    // The factors the labels show, as computed: q_f,d takes these, not the labels' texts.
    std::optional<float> deltaQ1_;
    float deltaN_ = 1.0F;
};

} // namespace fyrel::pages
