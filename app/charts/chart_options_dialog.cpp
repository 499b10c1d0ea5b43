#include "app/charts/chart_options_dialog.h"

#include "app/charts/chart_drawing.h"
#include "app/charts/color_chooser.h"
#include "app/document/locale_numbers.h"
#include "app/document/value_bounds.h"
#include "platform/widgets/translate_color.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace fyrel::charts {

namespace {

enum ColourSlot { kSeriesColour = 0, kFillColour = 1, kPenColour = 2, kFontColour = 3 };

constexpr std::array<const char*, pen::kStyleCount> kPenStyles{
    "VtPenStyleNull",       "VtPenStyleSolid",  "VtPenStyleDashed",  "VtPenStyleDotted",     "VtPenStyleDashDot",
    "VtPenStyleDashDotDot", "VtPenStyleDitted", "VtPenStyleDashDit", "VtPenStyleDashDitDit", "VtPenStyleNative"};
constexpr std::array<const char*, marker::kStyleCount> kMarkerStyles{"VtMarkerStyleDash",
                                                                     "VtMarkerStylePlus",
                                                                     "VtMarkerStyleX",
                                                                     "VtMarkerStyleStar",
                                                                     "VtMarkerStyleCircle",
                                                                     "VtMarkerStyleSquare",
                                                                     "VtMarkerStyleDiamond",
                                                                     "VtMarkerStyleUpTriangle",
                                                                     "VtMarkerStyleDownTriangle",
                                                                     "VtMarkerStyleFilledCircle",
                                                                     "VtMarkerStyleFilledSquare",
                                                                     "VtMarkerStyleFilledDiamond",
                                                                     "VtMarkerStyleFilledUpTriangle",
                                                                     "VtMarkerStyleFilledDownTriangle",
                                                                     "VtMarkerStyle3dBall",
                                                                     "VtMarkerStyleNull",
                                                                     "VtMarkerStyleCount"};
constexpr std::array<const char*, 6> kParts{"Chart Title",        "Chart Footnote",   "Chart Legend",
                                            "Chart Series Label", "Chart Axis Label", "Chart Axis Title"};
constexpr std::array<const char*, 15> kFontSizes{"8",  "9",  "10", "11", "12", "14", "16", "18",
                                                 "20", "22", "24", "28", "32", "36", "48"};
constexpr std::array<const char*, 5> kFontStyles{"Normal", "Bold", "Italic", "BoldItalic", "Outline"};
constexpr std::array<const char*, 4> kSeriesNames{"1st Serie", "2nd Serie", "3rd Serie", "4th Serie"};

// A control of the dialog with its name and place.
template <class Control>
Control* Named(QWidget* page, const char* name, const QRect& place)
{
    auto* control = new Control(page);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(place);
    return control;
}

template <std::size_t N>
QComboBox* ListBox(QWidget* page, const char* name, const std::array<const char*, N>& entries, const QRect& place)
{
    auto* box = Named<QComboBox>(page, name, place);
    for (const char* entry : entries)
        box->addItem(QLatin1String(entry));
    return box;
}

void Caption(QWidget* page, const char* text, const QRect& place)
{
    auto* label = new QLabel(QLatin1String(text), page);
    label->setGeometry(place);
}

// The two pictures of the font list: 1 the second pass, 2 the first.
QIcon FontPicture(bool firstPass)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(firstPass ? Qt::darkBlue : Qt::darkRed);
    QFont font(QStringLiteral("Serif"));
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, firstPass ? QStringLiteral("P") : QStringLiteral("T"));
    return QIcon(picture);
}

// What a chart can draw with: a pen width and a marker size in twips up to an inch, a font size
// in points.
constexpr document::ValueRange kPenWidth{0.0, true, 1440.0, true};
constexpr document::ValueRange kMarkerSize{0.0, true, 1440.0, true};
constexpr document::ValueRange kFontSize{0.0, false, 500.0, true};

// A box that holds no value in its range leaves the chart's value as it is.
std::optional<double> NumberOf(const QString& text, const document::ValueRange& values)
{
    if (!document::IsTypedInRange(text, values))
        return std::nullopt;
    return document::ParseNumber(text);
}

ChartFont* FontOfPart(ChartModel& chart, int part)
{
    switch (part) {
    case 0: return &chart.titleFont;
    case 1: return &chart.footnoteFont;
    case 2: return &chart.legendFont;
    default: return nullptr; // series labels, axis labels and axis titles are not bound
    }
}

} // namespace

ChartOptionsDialog::ChartOptionsDialog(ChartModel& chart, int selectedSeries, ColorChooser& colours, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      chart_(chart), colours_(colours)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Chart Options"));
    setFixedSize(TwipsRect(0, 0, 5355, 3570).size());

    const std::array<const char*, 3> tabCaptions{"&Series", "&Markers", "&Font"};
    const std::array<const char*, 3> pageNames{"fraSeries", "fraMarkers", "fraFont"};
    const std::array<const char*, 3> pageCaptions{"Series", "Markers", "Font"};
    for (int i = 0; i < 3; ++i) {
        const auto u = static_cast<std::size_t>(i);
        tabs_[u] = new QPushButton(QLatin1String(tabCaptions[u]), this);
        tabs_[u]->setObjectName(QStringLiteral("optOptions(%1)").arg(i));
        tabs_[u]->setCheckable(true);
        tabs_[u]->setAutoExclusive(true);
        tabs_[u]->setGeometry(TwipsRect(120 + 1050 * i, 90, 1035, 330));
        connect(tabs_[u], &QPushButton::clicked, this, [this, i] { ChoosePage(i); });
        pages_[u] = new QGroupBox(QLatin1String(pageCaptions[u]), this);
        pages_[u]->setObjectName(QLatin1String(pageNames[u]));
        pages_[u]->setGeometry(TwipsRect(120, 480, 5115, 2430));
    }
    BuildSeriesPage(pages_[0]);
    BuildMarkersPage(pages_[1]);
    BuildFontPage(pages_[2]);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    ok->setGeometry(TwipsRect(1560, 3060, 1155, 375));
    connect(ok, &QPushButton::clicked, this, &ChartOptionsDialog::Confirm);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setGeometry(TwipsRect(2820, 3060, 1155, 375));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    cmdApply_ = new QPushButton(QStringLiteral("&Apply"), this);
    cmdApply_->setObjectName(QStringLiteral("cmdApply"));
    cmdApply_->setGeometry(TwipsRect(4080, 3060, 1155, 375));
    connect(cmdApply_, &QPushButton::clicked, this, &ChartOptionsDialog::Apply);

    // Load, in this order: fonts, the Series page, the series list and its entry, the title's font,
    // the selected series, and no changes pending.
    EnumerateFonts(*this, true);
    EnumerateFonts(*this, false);
    tabs_[0]->setChecked(true);
    ChoosePage(0);
    const int entries = chart_.ColumnCount() / 2;
    if (chart_.ColumnCount() % 2 == 0 && entries >= 1 && entries <= static_cast<int>(kSeriesNames.size())) {
        for (int k = 0; k < entries; ++k)
            cboSeries_->addItem(QLatin1String(kSeriesNames[static_cast<std::size_t>(k)]));
    }
    if (selectedSeries >= 1 && selectedSeries <= 7 && selectedSeries % 2 == 1 && (selectedSeries - 1) / 2 < entries) {
        cboSeries_->setCurrentIndex((selectedSeries - 1) / 2);
        ChooseSeries((selectedSeries - 1) / 2);
    } else {
        cboSeries_->setCurrentIndex(-1);
    }
    cboParts_->setCurrentIndex(0);
    ChoosePart(0);
    LoadSeriesOptions(selectedSeries);
    cmdApply_->setEnabled(false);
}

void ChartOptionsDialog::BuildSeriesPage(QGroupBox* page)
{
    Caption(page, "Series:", TwipsRect(120, 300, 1200, 255));
    cboSeries_ = ListBox(page, "cboSeries", std::array<const char*, 0>{}, TwipsRect(1440, 270, 2000, 315));
    connect(cboSeries_, &QComboBox::activated, this, &ChartOptionsDialog::ChooseSeries);
    Caption(page, "Line Style:", TwipsRect(120, 720, 1200, 255));
    cboLine_ = ListBox(page, "cboLine", kPenStyles, TwipsRect(1440, 690, 2700, 315));
    connect(cboLine_, &QComboBox::activated, this, &ChartOptionsDialog::MarkChanged);
    Caption(page, "Line Width:", TwipsRect(120, 1140, 1200, 255));
    txtWidth_ = Named<QLineEdit>(page, "txtWidth", TwipsRect(1440, 1110, 900, 315));
    connect(txtWidth_, &QLineEdit::textChanged, this, [this](const QString& text) { NumberEdited(text, kPenWidth); });
    Caption(page, "Series Color:", TwipsRect(120, 1560, 1200, 255));
    ColourButton(page, "cmdSerieColor", TwipsRect(1440, 1530, 900, 315), kSeriesColour);
    chkMarkers_ = Named<QCheckBox>(page, "chkMarkers", TwipsRect(120, 1980, 2400, 315));
    chkMarkers_->setText(QStringLiteral("Show Markers"));
    connect(chkMarkers_, &QCheckBox::clicked, this, &ChartOptionsDialog::MarkChanged);
}

void ChartOptionsDialog::BuildMarkersPage(QGroupBox* page)
{
    Caption(page, "Style:", TwipsRect(120, 300, 1200, 255));
    cboStyle_ = ListBox(page, "cboStyle", kMarkerStyles, TwipsRect(1440, 270, 3300, 315));
    connect(cboStyle_, &QComboBox::activated, this, &ChartOptionsDialog::MarkChanged);
    Caption(page, "Size:", TwipsRect(120, 720, 1200, 255));
    txtSize_ = Named<QLineEdit>(page, "txtSize", TwipsRect(1440, 690, 900, 315));
    connect(txtSize_, &QLineEdit::textChanged, this, [this](const QString& text) { NumberEdited(text, kMarkerSize); });
    Caption(page, "Fill Color:", TwipsRect(120, 1140, 1200, 255));
    ColourButton(page, "cmdFillColor", TwipsRect(1440, 1110, 900, 315), kFillColour);
    Caption(page, "Pen Color:", TwipsRect(120, 1560, 1200, 255));
    ColourButton(page, "cmdPenColor", TwipsRect(1440, 1530, 900, 315), kPenColour);
}

void ChartOptionsDialog::BuildFontPage(QGroupBox* page)
{
    Caption(page, "Parts:", TwipsRect(120, 300, 1000, 255));
    cboParts_ = ListBox(page, "cboParts", kParts, TwipsRect(1200, 270, 3600, 315));
    connect(cboParts_, &QComboBox::activated, this, &ChartOptionsDialog::ChoosePart);
    Caption(page, "Font:", TwipsRect(120, 720, 1000, 255));
    icFontName_ = Named<QComboBox>(page, "icFontName", TwipsRect(1200, 690, 3600, 315));
    connect(icFontName_, &QComboBox::activated, this, &ChartOptionsDialog::MarkChanged);
    Caption(page, "Size:", TwipsRect(120, 1140, 1000, 255));
    cboFontSize_ = ListBox(page, "cboFontSize", kFontSizes, TwipsRect(1200, 1110, 900, 315));
    cboFontSize_->setEditable(true);
    connect(cboFontSize_, &QComboBox::activated, this, &ChartOptionsDialog::MarkChanged);
    Caption(page, "Style:", TwipsRect(2280, 1140, 700, 255));
    cboFontStyle_ = ListBox(page, "cboFontStyle", kFontStyles, TwipsRect(3000, 1110, 1800, 315));
    connect(cboFontStyle_, &QComboBox::activated, this, &ChartOptionsDialog::MarkChanged);
    Caption(page, "Color:", TwipsRect(120, 1560, 1000, 255));
    ColourButton(page, "cmdFontColor", TwipsRect(1200, 1530, 900, 315), kFontColour);
}

QPushButton* ChartOptionsDialog::ColourButton(QWidget* page, const char* name, const QRect& place, int slot)
{
    auto* button = Named<QPushButton>(page, name, place);
    connect(button, &QPushButton::clicked, this, [this, slot] { ChooseColour(slot); });
    colourButtons_[static_cast<std::size_t>(slot)] = button;
    ShowColour(slot, {255, 255, 255});
    return button;
}

bool ChartOptionsDialog::HasFont(const QString&)
{
    return false;
}

void ChartOptionsDialog::AddFont(const QString& faceName, const QString&, const QString&, int, bool printerFont)
{
    icFontName_->addItem(FontPicture(printerFont), faceName, printerFont ? 2 : 1);
}

void ChartOptionsDialog::ChoosePage(int index)
{
    for (int i = 0; i < 3; ++i)
        pages_[static_cast<std::size_t>(i)]->setVisible(i == index);
}

void ChartOptionsDialog::ChooseSeries(int entry)
{
    if (entry < 0)
        return;
    seriesIndex_ = 2 * entry + 1;
    LoadSeriesOptions(seriesIndex_);
    cmdApply_->setEnabled(true);
}

void ChartOptionsDialog::LoadSeriesOptions(int column)
{
    const ChartSeries* series = chart_.SeriesOfColumn(column);
    if (series == nullptr || column % 2 == 0)
        return;
    const SeriesStyle& style = series->style;
    txtWidth_->setText(document::FormatGeneral(style.penWidth));
    ShowColour(kSeriesColour, style.penColor);
    chkMarkers_->setChecked(style.markersShown);
    ShowColour(kFillColour, style.markerFill);
    ShowColour(kPenColour, style.markerPen);
    txtSize_->setText(document::FormatGeneral(style.markerSize));
    cboStyle_->setCurrentIndex(style.markerStyle);
    cboLine_->setCurrentIndex(style.penStyle);
}

void ChartOptionsDialog::ChoosePart(int part)
{
    const ChartFont* font = FontOfPart(chart_, part);
    if (font == nullptr)
        return;
    constexpr auto exactly = Qt::MatchExactly | Qt::MatchCaseSensitive;
    int entry = icFontName_->findText(font->name, exactly);
    if (entry < 0) {
        // A family the machine lacks ("Arial") is drawn in the one that stands in for it, which
        // the list holds by that name.
        entry = icFontName_->findText(QFontInfo(QFont(font->name)).family(), exactly);
    }
    icFontName_->setCurrentIndex(entry);
    // The entry of the size when the list has it: a text that no entry stands behind would count
    // as a size picked from the list as soon as the box loses the focus (opening the list).
    const QString size = document::FormatGeneral(font->size);
    const int sizeEntry = cboFontSize_->findText(size, Qt::MatchExactly);
    if (sizeEntry >= 0) {
        cboFontSize_->setCurrentIndex(sizeEntry);
    } else {
        cboFontSize_->setEditText(size);
    }
    cboFontStyle_->setCurrentIndex(font->style);
    ShowColour(kFontColour, font->color);
}

void ChartOptionsDialog::ChooseColour(int slot)
{
    const std::optional<ChartColor> colour = colours_.Choose(this);
    if (!colour)
        return;
    ShowColour(slot, *colour);
    MarkChanged();
}

void ChartOptionsDialog::ShowColour(int slot, const ChartColor& colour)
{
    const auto u = static_cast<std::size_t>(slot);
    buttonColours_[u] = colour;
    // With a border of its own the button is filled with the colour itself; a background colour
    // alone lets the style shade it.
    colourButtons_[u]->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 1px solid palette(dark); }"
                       " QPushButton:pressed { border: 2px inset palette(dark); }")
            .arg(ToQColor(colour).name()));
}

void ChartOptionsDialog::MarkChanged()
{
    cmdApply_->setEnabled(true);
}

void ChartOptionsDialog::NumberEdited(const QString& text, const document::ValueRange& values)
{
    if (document::IsTypedInRange(text, values))
        MarkChanged();
}

ChartColor ChartOptionsDialog::ColourOf(int slot) const
{
    // The button's back colour through the platform's colour translation; a failed one is white.
    const ChartColor& c = buttonColours_[static_cast<std::size_t>(slot)];
    const auto packed = static_cast<std::uint32_t>(c.red) | static_cast<std::uint32_t>(c.green) << 8
                        | static_cast<std::uint32_t>(c.blue) << 16;
    const std::int32_t rgb = platform::TranslateColor(packed, 0);
    if (rgb == -1)
        return {255, 255, 255};
    return {rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF};
}

void ChartOptionsDialog::WriteSeries(ChartSeries& series) const
{
    SeriesStyle& style = series.style;
    // A box that holds no number leaves its value on the chart.
    if (const auto width = NumberOf(txtWidth_->text(), kPenWidth))
        style.penWidth = *width;
    style.penColor = ColourOf(kSeriesColour);
    style.markerFill = ColourOf(kFillColour);
    style.markerPen = ColourOf(kPenColour);
    if (const auto size = NumberOf(txtSize_->text(), kMarkerSize))
        style.markerSize = *size;
    style.markerStyle = std::max(cboStyle_->currentIndex(), 0);
}

void ChartOptionsDialog::Apply()
{
    if (ChartSeries* series = chart_.SeriesOfColumn(seriesIndex_)) {
        WriteSeries(*series);
        // Only Apply writes the markers' visibility and the line style.
        series->style.markersShown = chkMarkers_->isChecked();
        series->style.penStyle = std::max(cboLine_->currentIndex(), 0);
    }
    if (ChartFont* font = FontOfPart(chart_, cboParts_->currentIndex())) {
        if (icFontName_->currentIndex() >= 0)
            font->name = icFontName_->currentText();
        if (const auto size = NumberOf(cboFontSize_->currentText(), kFontSize))
            font->size = *size;
        font->style = std::max(cboFontStyle_->currentIndex(), 0);
        font->color = ColourOf(kFontColour);
    }
    cmdApply_->setEnabled(false);
    emit ChartChanged();
}

void ChartOptionsDialog::Confirm()
{
    if (cmdApply_->isEnabled()) {
        cmdApply_->setEnabled(false);
        if (ChartSeries* series = chart_.SeriesOfColumn(seriesIndex_)) {
            WriteSeries(*series);
            emit ChartChanged();
        }
    }
    accept();
}

} // namespace fyrel::charts
