/*
 * Builds the two frames that turn ticked measures and a fire risk area into the design fire load
 * density, and keeps their labels up to date. A click on a box goes through BoxClicked to
 * UpdateActiveFactors, which computes the factors, moves the shared labels and stores deltaN_. A
 * typed area goes through FireRiskAreaChanged to ShowDeltaQ1, which stores deltaQ1_. Both paths
 * end in UpdateDesignFireLoad, which combines the two stored factors with the fire load of the
 * occupancy row, the text of lblGamma2 and the combustion efficiency. The handlers do nothing
 * while the page is quiet, so Load sets the dependent states and calls UpdateActiveFactors itself.
 */
#include "app/pages/fire/design_fire_load_frames.h"

#include "app/document/locale_numbers.h"
#include "app/document/project_data.h"
#include "app/document/value_bounds.h"
#include "app/pages/fire/fire_page.h"
#include "app/pages/fire/fire_widgets.h"
#include "app/pages/fire/occupancy_grids.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace fyrel::pages {

namespace {

// A check box of the document: 0 clear, 1 ticked, 2 greyed.
constexpr std::int16_t kTicked = 1;
constexpr std::int16_t kGreyedTick = 2;

// The symbols of the shared labels name the factor that applies: lblActive(35) (detection, beside
// lblActive(3)) and lblActive(39) (fire brigade, beside lblActive(5)).
constexpr int kDetectionSubscript = 35;
// This is the highest index used in lblActive_, whose 40 elements run from 0 to 39.
constexpr int kBrigadeSubscript = 39;

// One row of the measures frame. A box with label 0 (4, 7 and 9) gets no symbol or factor of its
// own, so columns 1 and 2 of its row start out empty.
struct Measure {
    int box;
    const char* caption;
    int label;             // its factor label, 0 for none (box 9 shares box 8's)
    const char* subscript; // of the symbol before the label
    int symbolLabel;       // the label array's element that is the symbol, 0 for a fixed one
};

// The boxes in their order on the frame, with the label of their factor; boxes 3 and 4 share the
// detection label, 6 and 7 the fire-brigade label.
constexpr Measure kMeasures[] = {
    {1, "Automatic Water E&xtinguishing System", 1, "n,1", 0},
    {2, "&Independent Water Supplies  (", 2, "n,2", 0},
    {3, "Automatic Fire Detection by Heat", 3, "n,3", kDetectionSubscript},
    {4, "Automatic Fire Detection by Smo&ke", 0, nullptr, 0},
    {5, "Automatic Alarm Transmission to Fire &Brigade", 4, "n,5", 0},
    {6, "&Work Fire Brigade", 5, "n,6", kBrigadeSubscript},
    {7, "&Off Site Fire Brigade", 0, nullptr, 0},
    {8, "Safe Access Routes", 8, "n, 8", 0},
    {9, "Staircases Under Overpressure in Fire Alarm", 0, nullptr, 0},
    {10, "Fire Fighting Devices", 9, "n, 9", 0},
    {11, "Smoke Exhaust System", 10, "n,10", 0},
};

// A factor's symbol as the frame shows it: "δ" with its subscript ("n,1") set low, then "=".
QString Delta(const QString& subscript)
{
    // The sub tag makes QLabel treat the text as rich text and set the subscript low.
    return QStringLiteral("\u03b4<sub>%1</sub> =").arg(subscript);
}

QLabel* NamedLabel(const QString& name, const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

// Gives the names of control array elements: "chkActive" and 8 become "chkActive(8)".
QString Indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

DesignFireLoad::DesignFireLoad(FirePage& page) : QObject(&page), page_(page)
{
    measuresFrame = new QGroupBox(QStringLiteral("Active Fire Fighting Measures"), &page);
    measuresFrame->setObjectName(QStringLiteral("fraFire(1)"));
    auto* measures = new QGridLayout(measuresFrame);
    measures_ = measures;
    int row = 0;
    // The table index is also the grid row, so box n stands on row n - 1. PlaceSharedFactor relies
    // on this when it moves a label.
    for (const Measure& m : kMeasures) {
        auto* box = new QCheckBox(QString::fromUtf8(m.caption), measuresFrame);
        box->setObjectName(Indexed("chkActive", m.box));
        chkActive[static_cast<std::size_t>(m.box)] = box;
        if (m.box == 2) {
            auto* line = new QHBoxLayout;
            line->addWidget(box);
            for (int w = 1; w <= 2; ++w) {
                // Both buttons have the measures frame as their parent, which makes them exclude
                // each other.
                auto* water = new QRadioButton(w == 1 ? QStringLiteral("&1") : QStringLiteral("&2 )"), measuresFrame);
                water->setObjectName(Indexed("optWater", w));
                optWater[static_cast<std::size_t>(w)] = water;
                line->addWidget(water);
                // Switching between the buttons toggles both of them. Only the one that becomes
                // checked acts, so a switch recomputes once.
                connect(water, &QRadioButton::toggled, this, [this](bool checked) {
                    if (checked && !page_.Quiet()) {
                        UpdateActiveFactors();
                        page_.MarkChangedAlways();
                    }
                });
            }
            line->addStretch();
            measures->addLayout(line, row, 0);
        } else {
            measures->addWidget(box, row, 0);
        }
        const int box_ = m.box;
        // stateChanged, unlike toggled, also reports a change between a full and a partial tick,
        // and those two count differently in UpdateActiveFactors.
        connect(box, &QCheckBox::stateChanged, this, [this, box_] { BoxClicked(box_); });
        if (m.label != 0) {
            auto* symbol = new QLabel(Delta(QString::fromUtf8(m.subscript)), measuresFrame);
            // Only the two symbols whose subscript changes are kept in lblActive_. The others are
            // fixed captions that nothing looks up later.
            if (m.symbolLabel != 0) {
                symbol->setObjectName(Indexed("lblActive", m.symbolLabel));
                lblActive_[static_cast<std::size_t>(m.symbolLabel)] = symbol;
            }
            measures->addWidget(symbol, row, 1);
            auto* factor = NamedLabel(Indexed("lblActive", m.label), QStringLiteral("1"), measuresFrame);
            lblActive_[static_cast<std::size_t>(m.label)] = factor;
            measures->addWidget(factor, row, 2);
        }
        ++row;
    }

    loadFrame = new QGroupBox(QStringLiteral("Design Fire Load"), &page);
    loadFrame->setObjectName(QStringLiteral("fraFire(3)"));
    auto* load = new QGridLayout(loadFrame);
    txtFRArea = new QLineEdit(loadFrame);
    txtFRArea->setObjectName(QStringLiteral("txtFRArea"));
    lblGamma1 = NamedLabel(QStringLiteral("lblGamma(1)"), QString(), loadFrame);
    lblGamma2 = NamedLabel(QStringLiteral("lblGamma(2)"), QString(), loadFrame);
    // Element 0, the product of the factors, stands in the load frame, unlike the other elements
    // of the array.
    lblActive_[0] = NamedLabel(QStringLiteral("lblActive(0)"), QStringLiteral("1"), loadFrame);
    lblqfd = NamedLabel(QStringLiteral("lblqfd"), Shown("0.0"), loadFrame);
    const QString rows[][2] = {
        {QStringLiteral("Fire Risk Area:"), Delta(QStringLiteral("q1"))},
        {QStringLiteral("Danger of Fire Activation:"), Delta(QStringLiteral("q2"))},
        {QStringLiteral("Active Measures:"), Delta(QStringLiteral("n"))},
        {QStringLiteral("Design Fire Load:"), QStringLiteral("q<sub>f,d</sub> =")},
    };
    // The order must match the rows above, because the loop pairs captions and value labels by
    // position.
    QWidget* values[] = {lblGamma1, lblGamma2, lblActive_[0], lblqfd};
    for (int r = 0; r < 4; ++r) {
        load->addWidget(new QLabel(rows[r][0], loadFrame), r, 0);
        load->addWidget(new QLabel(rows[r][1], loadFrame), r, 2);
        load->addWidget(values[r], r, 3);
    }
    load->addWidget(txtFRArea, 0, 1);
    load->addWidget(new QLabel(QStringLiteral("MJ/m\u00b2"), loadFrame), 3, 4);
    // Connected after the labels exist, since the handler writes to lblGamma1 and lblqfd.
    connect(txtFRArea, &QLineEdit::textChanged, this, &DesignFireLoad::FireRiskAreaChanged);
}

// An index above 39 makes at() throw, but elements without a label, such as 6 and 7, hold null and
// must not be asked for.
QLabel& DesignFireLoad::lblActive(int index) const
{
    return *lblActive_.at(static_cast<std::size_t>(index));
}

void DesignFireLoad::BoxClicked(int box)
{
    if (page_.Quiet())
        return;
    // A partial tick counts as clear here, as it does in the computation of the factors.
    const bool ticked = chkActive[static_cast<std::size_t>(box)]->checkState() == Qt::Checked;
    // Box 2 and the water supplies apply only with an extinguishing system; the supplies only
    // with box 2. Box 2 keeps its tick while greyed.
    if (box == 1) {
        chkActive[2]->setEnabled(ticked);
        optWater[1]->setEnabled(ticked);
        optWater[2]->setEnabled(ticked);
    } else if (box == 2) {
        optWater[1]->setEnabled(ticked);
        optWater[2]->setEnabled(ticked);
    }
    UpdateActiveFactors();
    page_.MarkChangedAlways();
}

// Outside a quiet scope every box that changes runs BoxClicked, so the factors and the enabled
// states follow step by step. In a quiet scope only the ticks change and the factors stay as they
// were. The choice of water supply is left alone in both cases.
void DesignFireLoad::ResetForOccupancy()
{
    for (int box = 1; box <= 11; ++box)
        chkActive[static_cast<std::size_t>(box)]->setCheckState(Qt::Unchecked);
    for (int box : {8, 10, 11})
        chkActive[static_cast<std::size_t>(box)]->setCheckState(Qt::Checked);
}

// Reads the boxes, computes the factors, writes them to the labels and ends with the design fire
// load. Load calls it directly because the boxes' own handlers are silent then.
void DesignFireLoad::UpdateActiveFactors()
{
    // Staircases under overpressure count only with safe access routes.
    const bool routes = chkActive[8]->checkState() == Qt::Checked;
    chkActive[9]->setEnabled(routes);
    // Outside a quiet scope, clearing a ticked box 9 calls this method again through BoxClicked.
    // The inner call finds the box clear already, so no further signal follows and the nesting
    // stops there.
    if (!routes)
        chkActive[9]->setCheckState(Qt::Unchecked);

    fire::ActiveMeasures measures;
    // The tick is read, not the enabled state: box 2 is passed as ticked even while it is disabled
    // because box 1 is clear.
    for (int box = 1; box <= 11; ++box)
        measures.ticked[static_cast<std::size_t>(box)] =
            chkActive[static_cast<std::size_t>(box)]->checkState() == Qt::Checked;
    // No choice is 0 here, whereas Commit stores it as -1.
    measures.waterSupplies = optWater[1]->isChecked() ? 1 : optWater[2]->isChecked() ? 2 : 0;
    fire::DeltaFactors deltas;
    deltas.values = page_.Definitions().DeltaFactors;
    const fire::ActiveFactors factors = fire::ComputeActiveFactors(measures, deltas);
    // Labels 6 and 7 are left out because the frame has none; boxes 6 and 7 share label 5.
    for (int label : {1, 2, 3, 4, 5, 8, 9, 10})
        lblActive(label).setText(Shown(factors.labels[static_cast<std::size_t>(label)]));
    lblActive(kDetectionSubscript).setText(Delta(QString::fromStdString(factors.detectionSubscript)));
    lblActive(kBrigadeSubscript).setText(Delta(QString::fromStdString(factors.brigadeSubscript)));
    // The factor stands beside the box it belongs to. With the subscript "n,4", symbol 35 and
    // label 3 go to box 4, which is row 3; with any other subscript they go to box 3 on row 2.
    PlaceSharedFactor(kDetectionSubscript, 3, factors.detectionSubscript == "n,4" ? 4 : 3);
    PlaceSharedFactor(kBrigadeSubscript, 5, factors.brigadeSubscript == "n,7" ? 7 : 6);
    lblActive(0).setText(Shown(factors.deltaNText));
    // Must be set before the next call, which multiplies by it.
    deltaN_ = factors.deltaN;
    UpdateDesignFireLoad();
}

void DesignFireLoad::PlaceSharedFactor(int symbolLabel, int label, int box)
{
    // The frame's rows are its boxes in order, box 1 on row 0.
    const int row = box - 1;
    QLabel* cells[] = {lblActive_[static_cast<std::size_t>(symbolLabel)], lblActive_[static_cast<std::size_t>(label)]};
    for (int column = 1; column <= 2; ++column) {
        QLabel* cell = cells[column - 1];
        // Takes the label out of its old cell only; the widget and its parent stay, so it can be
        // placed again at once.
        measures_->removeWidget(cell);
        measures_->addWidget(cell, row, column);
    }
}

void DesignFireLoad::UpdateDesignFireLoad()
{
    UpdateDesignFireLoad(page_.Occupancy().Cell(3));
}

// Does nothing until a valid area has given deltaQ1_, or while the fire load or dq2 is not a
// number. The label then keeps its last value, which may belong to earlier inputs.
void DesignFireLoad::UpdateDesignFireLoad(const QString& fireLoad)
{
    // dq2 and the combustion efficiency are typed on this page and the parameters page.
    const QString deltaQ2 = lblGamma2->text();
    if (!deltaQ1_ || !document::IsValidNumber(fireLoad) || !document::IsValidNumber(deltaQ2))
        return; // q_f,d keeps what it showed
    const float qfd = fire::DesignFireLoadDensity(
        document::ParseNumber(fireLoad), *deltaQ1_, document::ParseNumber(deltaQ2), deltaN_,
        document::ParseNumber(page_.txtParameters(document::parameter::kEfficiency).text()));
    lblqfd->setText(Shown(fire::DesignFireLoadText(qfd)));
}

void DesignFireLoad::SetDeltaQ2(const QString& text)
{
    // The text goes in first, because the update reads dq2 back from this label.
    lblGamma2->setText(text);
    UpdateDesignFireLoad();
}

void DesignFireLoad::CheckDeltaQ1(document::FieldCheck& check) const
{
    // delta q1 grows with the logarithm of the area without end: the largest floor bounds it.
    check.Typed(QStringLiteral("Fire Risk Area"), txtFRArea->text(), document::range::kArea);
}

// The text is converted to the file's number form and read back before the factor is computed.
// When the area gives no factor, the label and deltaQ1_ both keep their old values, so a caller
// that must not show an old factor clears them first, as Load does.
void DesignFireLoad::ShowDeltaQ1(const QString& area)
{
    const std::optional<double> deltaQ1 = fire::DeltaQ1(document::ReadFileNumber(document::FormatFileNumber(area)));
    if (!deltaQ1)
        return;
    deltaQ1_ = static_cast<float>(*deltaQ1);
    lblGamma1->setText(document::FormatGeneral(*deltaQ1_));
}

// An area that is empty, not a number or not above zero leaves dq1 and the design fire load as
// they were, but still marks the page changed and runs the check.
void DesignFireLoad::FireRiskAreaChanged()
{
    if (page_.Quiet())
        return;
    const QString area = txtFRArea->text();
    if (document::IsValidNumber(area) && document::ParseNumber(area) > 0.0F) {
        ShowDeltaQ1(area);
        UpdateDesignFireLoad();
    }
    page_.MarkChangedAlways();
    // The page's check asks for a fire risk area that gives δq1: OK follows what is typed here.
    page_.ApplyFireCheck();
}

// Expects a quiet page, otherwise each box would run BoxClicked halfway through the loading. The
// occupancy row and the combustion efficiency must be loaded before, since the last step reads
// both.
void DesignFireLoad::Load(const document::FirePage& fire)
{
    for (int box = 1; box <= 11; ++box) {
        // The document counts the boxes from 0: box 8 is element 7.
        const std::int16_t value = fire.chkActive[static_cast<std::size_t>(box - 1)];
        chkActive[static_cast<std::size_t>(box)]->setCheckState(value == kTicked       ? Qt::Checked
                                                                : value == kGreyedTick ? Qt::PartiallyChecked
                                                                                       : Qt::Unchecked);
    }
    // The option index counts from 0, so a stored 2 selects index 1; a stored value other than 1
    // or 2 gives -1.
    SelectOption({optWater[1], optWater[2]}, fire.optWater == 1 || fire.optWater == 2 ? fire.optWater - 1 : -1);
    txtFRArea->setText(fire.txtFRArea);

    // The state the clicks would have left: box 2 and the supplies follow box 1.
    const bool extinguishing = chkActive[1]->checkState() == Qt::Checked;
    chkActive[2]->setEnabled(extinguishing);
    optWater[1]->setEnabled(extinguishing);
    optWater[2]->setEnabled(extinguishing);
    // The factors of this document only: nothing of an analysis shown before stays.
    lblGamma1->clear();
    // Without a valid area the factor stays unset, UpdateDesignFireLoad returns early and the
    // "0.0" written below remains.
    deltaQ1_.reset();
    const QString area = fire.txtFRArea;
    if (document::IsValidNumber(area) && document::ParseNumber(area) > 0.0F)
        ShowDeltaQ1(area);
    lblGamma2->setText(fire.msgFireCurve1[4]);
    // Written before the update, which replaces it when every input is there.
    lblqfd->setText(Shown("0.0"));
    UpdateActiveFactors();
}

// The reverse of Load: a partial tick is stored as 2 and so survives a round trip. The computed
// factors are not written here.
void DesignFireLoad::Commit(document::FirePage& fire) const
{
    for (int box = 1; box <= 11; ++box) {
        const Qt::CheckState state = chkActive[static_cast<std::size_t>(box)]->checkState();
        fire.chkActive[static_cast<std::size_t>(box - 1)] = state == Qt::Checked            ? kTicked
                                                            : state == Qt::PartiallyChecked ? kGreyedTick
                                                                                            : std::int16_t{0};
    }
    fire.optWater = optWater[1]->isChecked() ? 1 : optWater[2]->isChecked() ? 2 : -1;
    fire.txtFRArea = txtFRArea->text();
}

} // namespace fyrel::pages
