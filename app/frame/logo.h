#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>

#include <cstdint>

// cLogo: the vertical colour band with the program's name written upwards at the left edge of the
// flow chart. It paints into its picture's own image, once, whenever one of its colours changes
// while it has a picture; colours are interface colour values (system colours allowed).

namespace fyrel::frame {

class cLogo {
public:
    void SetCaption(const QString& sCaption) { caption_ = sCaption; }
    const QString& Caption() const { return caption_; }
    void SetDrawingObject(QLabel* picThis) { picture_ = picThis; }

    void SetStartColor(std::uint32_t oColor);

    void Draw();

private:
    void SetColour(std::uint32_t& stored, std::uint32_t oColor);

    QString caption_;
    QPointer<QLabel> picture_;
    std::uint32_t start_ = 0;         // black
    std::uint32_t end_ = 0x8000000Fu; // the button face
};

} // namespace fyrel::frame
