// The report's figures as Enhanced Metafiles: the record stream that the metafile device writes, the
// picture group of the rich-text document, the figure drawn in the window and in the printout's
// copy of it, and the document as a word processor renders it,
// with the figure's text at a readable size.

#include "app/report/calc/report_text.h"
#include "app/report/calc/rtf_writer.h"
#include "app/report/chart_pictures.h"
#include "app/report/emf_device.h"
#include "app/report/report_view.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <cstdint>
#include <memory>

using namespace fyrel::report;

namespace {

// The figure's size in the report: 16 cm by 10 cm.
const QSize kFigure(9072, 5670);
// A chart's own drawing size in screen pixels, painted reduced into the figure as the report's
// chart is (1440 x 900 pixels into 16 cm).
const QSizeF kChart(1440, 900);
// The label in the figure. The chart lays its texts out in screen pixels: 20 points are 27 pixels
// at 96 pixels an inch, and 8.5 points on the page once the chart is reduced into the figure.
const QString kLabel = QStringLiteral("Temperature");
constexpr int kLabelPixels = 27;

// A chart-like drawing: a frame, a dashed curve, a filled marker, a label and a rotated title.
void DrawFigure(QPainter& painter, const QRectF& target)
{
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / kChart.width(), target.height() / kChart.height());
    painter.fillRect(QRectF(QPointF(0, 0), kChart), Qt::white);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(QRectF(100, 50, 1200, 750));
    painter.setPen(QPen(Qt::red, 6, Qt::DashLine));
    painter.drawPolyline(QPolygonF({QPointF(100, 800), QPointF(600, 100), QPointF(1300, 600)}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::blue);
    painter.drawEllipse(QPointF(600, 100), 10, 10);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kLabelPixels);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(700, 300), kLabel);
    painter.translate(40, 600);
    painter.rotate(-90);
    painter.drawText(QPointF(0, 0), QStringLiteral("Y Axis"));
    painter.restore();
}

QByteArray Metafile()
{
    const FigureProvider figures = MetafileFigures([](const FigureRequest&) {
        ChartPicture picture;
        picture.draw = DrawFigure;
        return picture;
    });
    FigureRequest request;
    request.widthTwips = kFigure.width();
    request.heightTwips = kFigure.height();
    const FigurePicture figure = figures(request);
    if (figure.error || !figure.draw)
        return {};
    return figure.emf;
}

std::uint32_t U32(const QByteArray& bytes, qsizetype at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

std::int32_t I32(const QByteArray& bytes, qsizetype at)
{
    return static_cast<std::int32_t>(U32(bytes, at));
}

struct Record {
    std::uint32_t type;
    qsizetype at;
};

// The records of a metafile, or none when a size leads outside the data.
std::vector<Record> Records(const QByteArray& emf)
{
    std::vector<Record> records;
    for (qsizetype at = 0; at + 8 <= emf.size();) {
        const std::uint32_t size = U32(emf, at + 4);
        if (size < 8 || size % 4 != 0 || at + size > emf.size())
            return {};
        records.push_back({U32(emf, at), at});
        at += size;
    }
    return records;
}

QString TextOf(const QByteArray& emf, qsizetype at)
{
    const std::uint32_t chars = U32(emf, at + 44);
    const std::uint32_t offset = U32(emf, at + 48);
    QString text;
    for (std::uint32_t i = 0; i < chars; ++i) {
        const auto low = static_cast<std::uint8_t>(emf[at + offset + 2 * i]);
        const auto high = static_cast<std::uint8_t>(emf[at + offset + 2 * i + 1]);
        text += QChar(static_cast<char16_t>(low | (high << 8)));
    }
    return text;
}

} // namespace

class ReportFigureTest : public QObject {
    Q_OBJECT

private slots:
    void metafileIsAValidRecordStream();
    void documentCarriesTheMetafileAtTheFigureSize();
    void windowAndPrintoutDrawTheFigure();
    void wordProcessorShowsTheFigureWithReadableText();
};

void ReportFigureTest::metafileIsAValidRecordStream()
{
    const QByteArray emf = Metafile();
    QVERIFY(emf.size() > 108);
    const std::vector<Record> records = Records(emf);
    QVERIFY(!records.empty());

    // Header: the signature, the whole size and record count, the picture in twips and in
    // hundredths of a millimetre (16 cm by 10 cm), a reference device of 1440 units an inch.
    QCOMPARE(records.front().type, 1U);
    QCOMPARE(U32(emf, 4), 108U);
    QCOMPARE(U32(emf, 40), 0x464D4520U);
    QCOMPARE(U32(emf, 48), static_cast<std::uint32_t>(emf.size()));
    QCOMPARE(U32(emf, 52), static_cast<std::uint32_t>(records.size()));
    QCOMPARE(I32(emf, 16), kFigure.width() - 1);
    QCOMPARE(I32(emf, 20), kFigure.height() - 1);
    QCOMPARE(I32(emf, 32), 16002 - 1);
    QCOMPARE(I32(emf, 36), 10001 - 1);
    QCOMPARE(I32(emf, 72) * 254, I32(emf, 80) * 14400);
    QCOMPARE(records.back().type, 14U);

    // Every object selected from a handle is one the metafile created, and fills are drawn
    // without a pen: a reader starts with a black one, which would frame every fill.
    std::vector<std::uint32_t> types;
    int texts = 0;
    bool nullPen = false;
    for (const Record& r : records) {
        types.push_back(r.type);
        if (r.type == 37) {
            const std::uint32_t handle = U32(emf, r.at + 8);
            QVERIFY2(handle >= 0x80000000U || (handle >= 1 && handle < U32(emf, 56) % 0x10000),
                     qPrintable(QString::number(handle)));
            if (handle == 0x80000008U || handle == 1)
                nullPen = handle == 0x80000008U;
        }
        if (r.type == 8)
            QVERIFY(nullPen);
        if (r.type == 84) {
            ++texts;
            const QString text = TextOf(emf, r.at);
            QVERIFY(text == kLabel || text == QStringLiteral("Y Axis"));
        }
        if (r.type == 82) {
            // The label's font: 27 pixels on a chart drawn at 0.42 of its size is 8.5 points,
            // 170 twips, on the page; the title turns a quarter counter-clockwise.
            const std::int32_t height = -I32(emf, r.at + 12);
            QVERIFY2(height >= 160 && height <= 176, qPrintable(QString::number(height)));
            const std::int32_t escapement = I32(emf, r.at + 20);
            QVERIFY(escapement == 0 || escapement == 900);
        }
    }
    QCOMPARE(texts, 2);
    for (const std::uint32_t drawn : {4U, 8U, 95U, 39U}) {
        QVERIFY2(std::find(types.begin(), types.end(), drawn) != types.end(), qPrintable(QString::number(drawn)));
    }
    // The dashed curve is drawn dash by dash.
    QVERIFY(std::count(types.begin(), types.end(), 4U) > 10);
}

void ReportFigureTest::documentCarriesTheMetafileAtTheFigureSize()
{
    const QByteArray emf = Metafile();
    ReportDocument document;
    ReportText out(document);
    out.Text(QStringLiteral("Before\r\n"));
    document.AppendPicture(Picture{emf, DrawFigure, kFigure.width(), kFigure.height()});
    out.Text(QStringLiteral("\r\nAfter"));

    QByteArray rtf;
    for (const std::string& line : RtfLines(document))
        rtf += QByteArray::fromStdString(line) + "\r\n";
    const QByteArray group = "{\\pict\\emfblip\\picw16002\\pich10001\\picwgoal9072\\pichgoal5670\r\n";
    const qsizetype start = rtf.indexOf(group);
    QVERIFY(start >= 0);
    const qsizetype end = rtf.indexOf('}', start + group.size());
    QByteArray hex = rtf.mid(start + group.size(), end - start - group.size());
    hex.replace("\r\n", "");
    QCOMPARE(QByteArray::fromHex(hex), emf);
}

void ReportFigureTest::windowAndPrintoutDrawTheFigure()
{
    ReportDocument document;
    ReportText out(document);
    out.Text(QStringLiteral("Before\r\n"));
    document.AppendPicture(Picture{QByteArray(), DrawFigure, kFigure.width(), kFigure.height()});
    QTextDocument view;
    FillTextDocument(view, document);
    // The printout lays out a copy of the window's document.
    const std::unique_ptr<QTextDocument> printed(view.clone());
    DrawFigures(*printed);
    for (QTextDocument* shown : {&view, printed.get()}) {
        QImage page(800, 600, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        shown->drawContents(&painter);
        painter.end();
        int red = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QRgb pixel = page.pixel(x, y);
                red += qRed(pixel) > 200 && qGreen(pixel) < 100 && qBlue(pixel) < 100 ? 1 : 0;
            }
        }
        QVERIFY2(red > 100,
                 qPrintable(QStringLiteral("%1 red pixels in the %2").arg(red).arg(shown == &view ? "view" : "copy")));
    }
}

void ReportFigureTest::wordProcessorShowsTheFigureWithReadableText()
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdfText = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QVERIFY2(!office.isEmpty() && !pdfText.isEmpty(),
             "LibreOffice or pdftotext is not installed (libreoffice-writer-nogui and poppler-utils, installed by "
             "scripts/deps)");

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ReportDocument document;
    ReportText out(document);
    out.Text(QStringLiteral("Figure follows\r\n"));
    document.AppendPicture(Picture{Metafile(), DrawFigure, kFigure.width(), kFigure.height()});
    out.Text(QStringLiteral("\r\nFigure 1. Test\r\n"));
    const QString rtf = folder.filePath(QStringLiteral("figure.rtf"));
    QCOMPARE(SaveRtf(rtf.toStdString(), document), 0);

    QProcess convert;
    convert.setWorkingDirectory(folder.path());
    convert.start(office, {QStringLiteral("-env:UserInstallation=file://") + folder.filePath(QStringLiteral("profile")),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                           QStringLiteral("--outdir"), folder.path(), rtf});
    QVERIFY(convert.waitForFinished(180000));
    const QString pdf = folder.filePath(QStringLiteral("figure.pdf"));
    QVERIFY2(QFile::exists(pdf), convert.readAllStandardError().constData());

    QProcess words;
    words.start(pdfText, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QVERIFY(words.waitForFinished(60000));
    const QString boxes = QString::fromUtf8(words.readAllStandardOutput());
    // The figure's own text is there, as text, at least 8 points on the page: measured against a
    // word of the report's 9-point text, as word boxes are taller than the letters' size.
    const auto height = [&boxes](const QString& word) {
        const QRegularExpression box(QStringLiteral(R"re(yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">)re") + word
                                     + '<');
        const QRegularExpressionMatch match = box.match(boxes);
        return match.hasMatch() ? match.captured(2).toDouble() - match.captured(1).toDouble() : 0.0;
    };
    const double body = height(QStringLiteral("follows"));
    QVERIFY2(body > 0, qPrintable(boxes));
    const double points = 9 * height(kLabel) / body;
    QVERIFY2(points >= 8.0, qPrintable(QString::number(points)));
}

QTEST_MAIN(ReportFigureTest)
#include "report_figure_test.moc"
