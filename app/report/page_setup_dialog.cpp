#include "app/report/page_setup_dialog.h"

#include "app/document/locale_numbers.h"
#include "app/document/value_bounds.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace fyrel::report {
namespace {

// 3990 x 2475 twips at 15 twips to the logical pixel.
constexpr int kWidth = 266;
constexpr int kHeight = 165;

struct MarginBox {
    const char* name;
    const char* label;
    float PrintMargins::*margin;
    int row;
    int column;
};

const MarginBox kBoxes[] = {
    {"txtLeftMargin", "&Left:", &PrintMargins::gLeftMargin, 0, 0},
    {"txtRightMargin", "&Right:", &PrintMargins::gRightMargin, 0, 2},
    {"txtTopMargin", "&Top:", &PrintMargins::gTopMargin, 1, 0},
    {"txtBottomMargin", "&Bottom:", &PrintMargins::gBottomMargin, 1, 2},
};

} // namespace

PageSetupDialog::PageSetupDialog(QWidget* owner, PrintMargins& margins, const QString& printerName)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      margins_(margins)
{
    setObjectName(QStringLiteral("frmPage"));
    setWindowTitle(QStringLiteral("Page Setup"));
    setModal(true);

    auto* printer = new QHBoxLayout;
    auto* lblPrinter = new QLabel(QStringLiteral("Printer:"), this);
    lblPrinter->setObjectName(QStringLiteral("lblPrinter"));
    lblPrinterName_ = new QLabel(printerName, this);
    lblPrinterName_->setObjectName(QStringLiteral("lblPrinterName"));
    printer->addWidget(lblPrinter);
    printer->addWidget(lblPrinterName_, 1);

    auto* fraMargins = new QGroupBox(QStringLiteral("Margins (centimeters)"), this);
    fraMargins->setObjectName(QStringLiteral("fraMargins"));
    auto* grid = new QGridLayout(fraMargins);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const MarginBox& b = kBoxes[i];
        auto* box = new QLineEdit(document::FormatGeneral(margins_.*b.margin), fraMargins);
        box->setObjectName(QString::fromLatin1(b.name));
        box->installEventFilter(this);
        auto* label = new QLabel(QString::fromUtf8(b.label), fraMargins);
        label->setBuddy(box);
        grid->addWidget(label, b.row, b.column);
        grid->addWidget(box, b.row, b.column + 1);
        connect(box, &QLineEdit::textChanged, this, &PageSetupDialog::Check);
        boxes_[i] = box;
    }

    auto* cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdOK_ = new QPushButton(QStringLiteral("Ok"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOK_, &QPushButton::clicked, this, &PageSetupDialog::TakeMargins);
    // Why Ok is greyed, on a line of its own above the buttons, as the pages and the other dialogs
    // say it; the fixed dialog keeps room for two lines of it.
    lblRefusal_ = new QLabel(this);
    lblRefusal_->setObjectName(QStringLiteral("lblRefusal"));
    lblRefusal_->setWordWrap(true);
    lblRefusal_->setMinimumHeight(2 * lblRefusal_->fontMetrics().lineSpacing());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdOK_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(printer);
    layout->addWidget(fraMargins);
    layout->addWidget(lblRefusal_);
    layout->addLayout(buttons);
    // A fixed dialog: it neither stretches nor offers to be maximised.
    setFixedSize(layout->sizeHint().expandedTo(QSize(kWidth, kHeight)));
    Check();
}

bool PageSetupDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A box that gets the focus has its whole text selected, so that typing replaces it; after
    // the focus change, which places the caret itself.
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PageSetupDialog::Check()
{
    document::FieldCheck check;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        QString caption = QString::fromUtf8(kBoxes[i].label).remove(QLatin1Char('&'));
        caption.chop(1); // the colon
        check.Typed(caption, boxes_[i]->text(), document::range::kMargin);
    }
    if (check.Ok()) {
        const float sides = document::ParseNumber(boxes_[0]->text()) + document::ParseNumber(boxes_[1]->text());
        check.Holds(sides <= kMostSideMargins, QStringLiteral("Left and Right"),
                    QStringLiteral("together at most %1 cm, so that the text keeps 5 cm of an A4 page")
                        .arg(document::FormatGeneral(kMostSideMargins)));
    }
    cmdOK_->setEnabled(check.Ok());
    lblRefusal_->setText(check.Refusal());
}

void PageSetupDialog::TakeMargins()
{
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        margins_.*kBoxes[i].margin = document::ParseNumber(boxes_[i]->text());
    }
    accept();
}

} // namespace fyrel::report
