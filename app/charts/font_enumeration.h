#pragma once
// The font families of the system reported one by one to a sink, in two passes: every family with
// the pass flag set, and the outline (TrueType-like) families only with it clear. One enumeration
// runs at a time.

#include <QString>

namespace fyrel::charts {

class IEnumFontSink {
public:
    virtual ~IEnumFontSink() = default;
    // Whether the sink already holds this family (face name, a blank and the script name).
    virtual bool HasFont(const QString& faceScript) = 0;
    // One reported family: face name, style name, script name, character-set number and the pass flag.
    virtual void AddFont(const QString& faceName, const QString& style, const QString& script, int charset,
                         bool printerFont) = 0;
};

// The character set of Western (ANSI) text.
inline constexpr int kAnsiCharset = 0;

// Reports the families of the Western script to `sink`: all of them when `printerFont` is true,
// only the outline families when it is false. An empty `faceName` reports each family once with
// no style name; a face name reports that family once per style, with its style name. Returns the
// number of families reported, or 0 at once while another enumeration runs.
int EnumerateFonts(IEnumFontSink& sink, bool printerFont, const QString& faceName = {}, int charset = kAnsiCharset);

} // namespace fyrel::charts
