#pragma once
// Chart Options (frmOptions): the line and markers of one series of the chart page's chart and the
// font of its title, footnote or legend. It works on the chart directly and stores nothing else;
// Apply writes every setting, OK writes only the line and marker values, Cancel writes nothing.

#include "app/charts/calc/chart_model.h"
#include "app/charts/font_enumeration.h"
#include "app/document/value_bounds.h"

#include <QDialog>

#include <array>

QT_BEGIN_NAMESPACE
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
QT_END_NAMESPACE

namespace fyrel::charts {

class ColorChooser;

class ChartOptionsDialog final : public QDialog, private IEnumFontSink {
    Q_OBJECT

public:
    // `selectedSeries` is gSelectedSeries: the first column of the series to show (1, 3, 5, 7).
    ChartOptionsDialog(ChartModel& chart, int selectedSeries, ColorChooser& colours, QWidget* owner);

    int SeriesIndex() const { return seriesIndex_; }

signals:
    // The chart was changed: it must be drawn again.
    void ChartChanged();

private:
    // IEnumFontSink: every reported family is listed, the first pass with picture 2, the second with 1.
    bool HasFont(const QString& faceScript) override;
    void AddFont(const QString& faceName, const QString& style, const QString& script, int charset,
                 bool printerFont) override;

    void BuildSeriesPage(QGroupBox* page);
    void BuildMarkersPage(QGroupBox* page);
    void BuildFontPage(QGroupBox* page);
    QPushButton* ColourButton(QWidget* page, const char* name, const QRect& place, int slot);

    void ChoosePage(int index);
    void ChooseSeries(int entry);
    void LoadSeriesOptions(int column);
    void ChoosePart(int part);
    void ChooseColour(int slot);
    void ShowColour(int slot, const ChartColor& colour);
    void MarkChanged();
    // A pen width or marker size typed: Apply follows only a value the chart can draw with.
    void NumberEdited(const QString& text, const document::ValueRange& values);
    void Apply();
    void Confirm();
    // Writes the line and marker values that both Apply and OK write.
    void WriteSeries(ChartSeries& series) const;
    ChartColor ColourOf(int slot) const;

    ChartModel& chart_;
    ColorChooser& colours_;
    int seriesIndex_ = 0; // mSeriesIndex

    std::array<QPushButton*, 3> tabs_{};
    std::array<QGroupBox*, 3> pages_{};
    QComboBox* cboSeries_ = nullptr;
    QComboBox* cboLine_ = nullptr;
    QLineEdit* txtWidth_ = nullptr;
    QCheckBox* chkMarkers_ = nullptr;
    QComboBox* cboStyle_ = nullptr;
    QLineEdit* txtSize_ = nullptr;
    QComboBox* cboParts_ = nullptr;
    QComboBox* icFontName_ = nullptr;
    QComboBox* cboFontSize_ = nullptr;
    QComboBox* cboFontStyle_ = nullptr;
    QPushButton* cmdApply_ = nullptr;
    // Series colour, marker fill, marker pen and font colour buttons with their back colours.
    std::array<QPushButton*, 4> colourButtons_{};
    std::array<ChartColor, 4> buttonColours_{};
};

} // namespace fyrel::charts
