#include "app/steel/pages/moment_diagram_page.h"

#include "app/document/locale_numbers.h"
#include "app/document/project_data.h"
#include "app/document/value_bounds.h"
#include "app/pagekit/help_texts.h"
#include "app/pagekit/page_host.h"
#include "app/steel/calc/element_lists.h"
#include "app/steel/calc/moment_factor.h"
#include "app/steel/pages/element_page.h"
#include "app/steel/pages/moment_diagram_drawing.h"
#include "app/steel/pages/steel_page_widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace fyrel::steel {

namespace {

enum DiagramIndex { kEndMoments = 0, kLateralLoads = 1, kLateralLoadsAndEndMoments = 2 };
enum LoadIndex { kDistributed = 0, kConcentrated = 1 };

// The fixed shapes of a lateral load alone grow with the square of the width (the parabola reaches
// 0.006 (W/2)^2 pixels below the axis): at this width every shape stays inside the picture.
constexpr int kPictureWidth = 220;
constexpr int kPictureHeight = 150;

float ValueOrZero(const QLineEdit& text)
{
    return document::IsValidNumber(text.text()) ? document::ParseNumber(text.text()) : 0.0F;
}

} // namespace

// picProfile(2): a picture that keeps what is drawn into it, with the labels of the two ends.
class MomentPicture : public QWidget {
public:
    explicit MomentPicture(QWidget* parent)
        : QWidget(parent), image_(kPictureWidth, kPictureHeight, QImage::Format_RGB32)
    {
        setFixedSize(kPictureWidth, kPictureHeight);
        image_.fill(Background());
    }

    QColor Background() const { return palette().color(QPalette::Base); }

    void Draw(int kind, const MomentValues& values)
    {
        DrawMomentDiagram(image_, kind, values, Background());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
    }

private:
    QImage image_;
};

MomentDiagramPage::MomentDiagramPage(pagekit::PageHost& host, ElementPage& element, QWidget* parent)
    : Page(host,
           pagekit::PageInfo{QStringLiteral("fraSlenderness(0)"), QStringLiteral("Bending"), 9, 0, QString(), &element,
                             QStringLiteral("Element")},
           parent),
      element_(element)
{
    Build();
}

void MomentDiagramPage::Build()
{
    auto* frame = Named<QGroupBox>(this, QStringLiteral("fraSlenderness(1)"), QString());
    const auto label = [this, frame](int index, const QString& text, QWidget* buddy = nullptr) {
        lblSlenderness_[static_cast<std::size_t>(index)] =
            Caption(frame, ArrayName("lblSlenderness", index), text, buddy);
        return lblSlenderness_[static_cast<std::size_t>(index)];
    };
    cboDiagram_ = Named<QComboBox>(frame, QStringLiteral("cboDiagram"));
    cboDiagram_->addItems(MomentDiagrams());
    cboLoad_ = Named<QComboBox>(frame, QStringLiteral("cboLoad"));
    cboLoad_->addItems(MomentLoads());
    for (int i = 0; i < 3; ++i)
        txtSlenderness_[static_cast<std::size_t>(i)] =
            Named<QLineEdit>(frame, ArrayName("txtSlenderness", i), QStringLiteral("1"));

    auto* grid = new QGridLayout(frame);
    grid->addWidget(label(0, QStringLiteral("Bending Moment Diagram:"), cboDiagram_), 0, 0, 1, 2);
    grid->addWidget(cboDiagram_, 0, 2, 1, 2);
    grid->addWidget(label(1, QStringLiteral("Load:"), cboLoad_), 1, 0, 1, 2);
    grid->addWidget(cboLoad_, 1, 2, 1, 2);
    grid->addWidget(label(6, QStringLiteral("End Moment 1 (can be > 0 or < 0) :"), txtSlenderness_[0]), 2, 0, 1, 2);
    grid->addWidget(txtSlenderness_[0], 2, 2);
    grid->addWidget(label(10, QStringLiteral("kNm")), 2, 3);
    grid->addWidget(label(7, QStringLiteral("End Moment 2 (can be > 0 or < 0) :"), txtSlenderness_[1]), 3, 0, 1, 2);
    grid->addWidget(txtSlenderness_[1], 3, 2);
    grid->addWidget(label(11, QStringLiteral("kNm")), 3, 3);
    grid->addWidget(label(8, QStringLiteral("Moment M<sub>Q</sub>   (must be > 0) :"), txtSlenderness_[2]), 4, 0, 1, 2);
    grid->addWidget(txtSlenderness_[2], 4, 2);
    grid->addWidget(label(12, QStringLiteral("kNm")), 4, 3);

    picProfile_ = Named<MomentPicture>(this, QStringLiteral("picProfile(2)"));
    lblPicture_[0] = Named<QLabel>(picProfile_, QStringLiteral("lblPicture(0)"), QStringLiteral("M1"));
    lblPicture_[2] = Named<QLabel>(picProfile_, QStringLiteral("lblPicture(2)"), QStringLiteral("M2"));
    // Just above the beam axis, at its two ends.
    lblPicture_[0]->move(10, kPictureHeight / 2 - 22);
    lblPicture_[2]->move(kPictureWidth - 30, kPictureHeight / 2 - 22);

    auto* cmdSlenderness = Named<QPushButton>(this, QStringLiteral("cmdSlenderness"), QStringLiteral("OK"));
    auto* cmdEscSlenderness = Named<QPushButton>(this, QStringLiteral("cmdEscSlenderness"), QStringLiteral("Cancel"));
    SetButtons(cmdSlenderness, cmdEscSlenderness);
    pagekit::SetHelpTexts(
        *this, {
                   {"cmdSlenderness",
                    "Keeps the bending moment diagram of this axis and returns to the element. Greyed while a "
                    "moment it needs is not a number."},
                   {"cmdEscSlenderness", "Returns to the element without keeping the changes of the diagram."},
                   {"cboDiagram",
                    "The shape of the bending moment diagram: end moments, moments due to in-plane lateral loads, "
                    "or both."},
                   {"cboLoad", "The kind of in-plane lateral load: distributed or concentrated."},
                   {"txtSlenderness(0)", "The end moment M1 at the left end, in kNm; either sign."},
                   {"txtSlenderness(1)", "The end moment M2 at the right end, in kNm; either sign."},
                   {"txtSlenderness(2)", "The moment MQ due to the lateral loads alone, in kNm."},
               });

    auto* body = new QHBoxLayout;
    body->addWidget(frame);
    body->addWidget(picProfile_, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSlenderness);
    buttons->addWidget(cmdEscSlenderness);
    auto* page = new QVBoxLayout(this);
    page->addLayout(body);
    page->addStretch();
    page->addLayout(buttons);

    ShowDiagram();
    Sketch();

    connect(cboDiagram_, &QComboBox::currentIndexChanged, this, [this] {
        ShowDiagram();
        Sketch();
        Flag();
    });
    connect(cboLoad_, &QComboBox::currentIndexChanged, this, [this] {
        Sketch();
        Flag();
    });
    for (QLineEdit* text : txtSlenderness_)
        connect(text, &QLineEdit::textChanged, this, [this] {
            Sketch();
            Flag();
        });
}

void MomentDiagramPage::Flag()
{
    // MarkChanged leaves IgnoreChange's fills alone; before the first opening there is no axis
    // to mark.
    MarkChanged();
    Recheck();
}

void MomentDiagramPage::ShowDiagram()
{
    const int diagram = cboDiagram_->currentIndex();
    const bool load = diagram == kLateralLoads || diagram == kLateralLoadsAndEndMoments;
    const bool ends = diagram == kEndMoments || diagram == kLateralLoadsAndEndMoments;
    const bool mid = diagram == kLateralLoadsAndEndMoments;
    cboLoad_->setEnabled(load);
    lblSlenderness_[1]->setEnabled(load);
    // Disabling keeps the text of a box.
    for (const int i : {6, 7, 10, 11})
        lblSlenderness_[static_cast<std::size_t>(i)]->setEnabled(ends);
    txtSlenderness_[0]->setEnabled(ends);
    txtSlenderness_[1]->setEnabled(ends);
    for (const int i : {8, 12})
        lblSlenderness_[static_cast<std::size_t>(i)]->setEnabled(mid);
    txtSlenderness_[2]->setEnabled(mid);
    lblPicture_[0]->setVisible(ends);
    lblPicture_[2]->setVisible(ends);
}

void MomentDiagramPage::Sketch()
{
    const int diagram = cboDiagram_->currentIndex();
    const int load = cboLoad_->currentIndex();
    int kind = -1;
    if (diagram == kEndMoments)
        kind = 0;
    else if (diagram == kLateralLoads && (load == kDistributed || load == kConcentrated))
        kind = load == kDistributed ? 1 : 2;
    else if (diagram == kLateralLoadsAndEndMoments && (load == kDistributed || load == kConcentrated))
        kind = load == kDistributed ? 3 : 4;
    if (kind < 0)
        return; // no drawing without the kind of load
    picProfile_->Draw(
        kind, {ValueOrZero(*txtSlenderness_[0]), ValueOrZero(*txtSlenderness_[1]), ValueOrZero(*txtSlenderness_[2])});
}

void MomentDiagramPage::OpenForAxis(int axis)
{
    axis_ = axis;
    Open();
}

void MomentDiagramPage::ConfirmAxis(const document::ProjectData& project, int axis)
{
    axis_ = axis;
    LoadMomentDiagram(project);
    Ok();
}

void MomentDiagramPage::Prepare()
{
    // No snapshot on opening: a Cancel goes back to the last confirmed diagram of either axis.
    LoadMomentDiagram(Host().Document());
}

void MomentDiagramPage::LoadMomentDiagram(const document::ProjectData& project)
{
    const ScopedIgnoreChange filling(Host().IgnoreChange());
    if (axis_ != 1 && axis_ != 2)
        return;
    const document::MomentDiagram& diagram = axis_ == 1 ? project.MomentDiagramY : project.MomentDiagramZ;
    cboLoad_->setCurrentIndex(diagram.LoadIndex);
    cboDiagram_->setCurrentIndex(diagram.DiagramIndex);
    txtSlenderness_[0]->setText(document::FormatGeneral(diagram.M1));
    txtSlenderness_[1]->setText(document::FormatGeneral(diagram.M2));
    txtSlenderness_[2]->setText(document::FormatGeneral(diagram.M));
    // Also where a value was the same as before.
    ShowDiagram();
    Sketch();
}

void MomentDiagramPage::Load(const document::ProjectData& project)
{
    if (axis_ == 1 || axis_ == 2) {
        LoadMomentDiagram(project);
        return;
    }
    // A new analysis starts both lists at their first entries.
    const ScopedIgnoreChange filling(Host().IgnoreChange());
    cboDiagram_->setCurrentIndex(0);
    cboLoad_->setCurrentIndex(0);
    ShowDiagram();
    Sketch();
}

void MomentDiagramPage::Commit(document::ProjectData& project)
{
    if (axis_ != 1 && axis_ != 2)
        return;
    document::MomentDiagram& diagram = axis_ == 1 ? project.MomentDiagramY : project.MomentDiagramZ;
    diagram.LoadIndex = static_cast<std::int16_t>(cboLoad_->currentIndex());
    diagram.DiagramIndex = static_cast<std::int16_t>(cboDiagram_->currentIndex());
    // Also the fields the diagram does not use; a text that is no number is kept as its leading
    // number (0 when it has none).
    diagram.M1 = document::ParseNumber(txtSlenderness_[0]->text());
    diagram.M2 = document::ParseNumber(txtSlenderness_[1]->text());
    diagram.M = document::ParseNumber(txtSlenderness_[2]->text());
    (axis_ == 1 ? project.element.lblElement30Defined : project.element.lblElement31Defined) = true;
}

void MomentDiagramPage::CheckInputs(document::FieldCheck& check) const
{
    static constexpr std::array<const char*, 3> kFields{"End Moment 1", "End Moment 2", "Moment MQ"};
    const auto typed = [&check, this](int i, const document::ValueRange& values) {
        const auto at = static_cast<std::size_t>(i);
        check.Typed(QString::fromLatin1(kFields[at]), txtSlenderness_[at]->text(), values);
    };
    // The end moments take either sign; the moment M of the lateral loads must be > 0, as its
    // caption says.
    switch (cboDiagram_->currentIndex()) {
    case kEndMoments:
        typed(0, document::range::kAny);
        typed(1, document::range::kAny);
        break;
    case kLateralLoadsAndEndMoments:
        typed(0, document::range::kAny);
        typed(1, document::range::kAny);
        typed(2, document::range::kPositive);
        break;
    default: return;
    }
    if (axis_ != 1 && axis_ != 2)
        return;
    // The diagram as OK would confirm it, against the moment the element page holds for its axis.
    const MomentDiagram diagram{
        static_cast<std::int16_t>(cboLoad_->currentIndex()), static_cast<std::int16_t>(cboDiagram_->currentIndex()),
        document::ParseNumber(txtSlenderness_[0]->text()), document::ParseNumber(txtSlenderness_[1]->text()),
        document::ParseNumber(txtSlenderness_[2]->text())};
    const std::string fault = DiagramFault(axis_, element_.AxisMoment(axis_), diagram);
    check.Holds(fault.empty(), QStringLiteral("End Moments"), QString::fromStdString(fault));
}

document::PageFlagPair& MomentDiagramPage::ChangeFlags()
{
    return axis_ == 1 || axis_ == 2 ? Host().Flags().Moment(axis_) : noAxis_;
}

void MomentDiagramPage::Confirmed()
{
    element_.DiagramConfirmed(axis_);
}

} // namespace fyrel::steel
