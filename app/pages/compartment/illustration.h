#pragma once

#include <QWidget>

// The line drawings of the compartment and layers pages: the plan and section of the compartment
// by form and roof, the build-up of a boundary and its vertical and horizontal openings. Each is
// a picture box of the page (picCompartment(n), picLayers(n)); a page shows one at a time.

namespace fyrel::pages {

enum class IllustrationKind {
    FlatRoof,           // rectangular floor, flat roof
    AnyShape,           // compartment of any shape
    SinglePitch,        // rectangular floor, single-pitch roof
    DoublePitch,        // rectangular floor, double-pitch roof
    Layers,             // section through a boundary's layers
    VerticalOpening,    // a wall with an opening between floor and ceiling
    HorizontalOpenings, // a ceiling with groups of circular openings
};

class Illustration : public QWidget {
    Q_OBJECT

public:
    Illustration(const QString& name, IllustrationKind kind, QWidget* parent = nullptr);

    IllustrationKind Kind() const { return kind_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IllustrationKind kind_;
};

} // namespace fyrel::pages
