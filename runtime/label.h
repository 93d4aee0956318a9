#pragma once

#include "formdescription.h"

#include <QList>
#include <QRect>
#include <QWidget>

#include <memory>

class QTextLayout;

namespace forms {

struct CaptionLayout;

// A caption on its own background, broken into lines between words, run
// from the top edge and cut off at the bottom edge, or fitted to show whole
// (see captionfit.h). The label never grows and never takes the focus.
class Label : public QWidget
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);
    ~Label() override;

    void setCaption(const QString &caption);
    [[nodiscard]] QString caption() const { return m_caption; }
    // The caption without the ampersands that mark an underlined character.
    [[nodiscard]] QString shownText() const;

    // From now on the caption is fitted to show whole, its lines clear of
    // the areas given (the pictures in front, in the label's own pixels).
    void fitCaption(const QList<QRect> &inFront);
    // Whether the caption shows only in part, ended with "…".
    [[nodiscard]] bool captionCut() const;
    // Whether this caption would, in this label.
    [[nodiscard]] bool wouldCut(const QString &caption) const;

    void setUseMnemonic(bool useMnemonic);
    void setAlignment(Alignment alignment);
    [[nodiscard]] Alignment alignment() const { return m_alignment; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    [[nodiscard]] CaptionLayout layOut(const QString &caption) const;
    const QTextLayout &layout() const;
    void invalidateLayout();

    QString m_caption;
    bool m_useMnemonic = true;
    Alignment m_alignment = Alignment::Left;
    bool m_fitted = false;
    QList<QRect> m_inFront;
    mutable std::unique_ptr<QTextLayout> m_layout;
    mutable bool m_cut = false;
};

} // namespace forms
