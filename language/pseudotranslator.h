#pragma once

#include <QTranslator>

// Every text longer by half, its letters accented and its ends marked with
// "⟦" and "⟧": a text that shows unmarked was never translatable, and one
// cut short or hidden shows where a longer translation would not fit.
// Placeholders ("%1", "%L1") and the ampersand before an underlined letter
// are kept as they are.
class PseudoTranslator : public QTranslator
{
public:
    [[nodiscard]] QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                                    int n = -1) const override;
    [[nodiscard]] bool isEmpty() const override { return false; }

    [[nodiscard]] static QString stretched(const QString &text);
};
