#pragma once

#include "formdescription.h"

#include <QWidget>

#include <memory>

class QTextLayout;

namespace forms {

// A caption on its own background, broken into lines between words, run
// from the top edge and cut off at the bottom edge. The label never grows and
// never takes the focus.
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

    void setUseMnemonic(bool useMnemonic);
    void setAlignment(Alignment alignment);
    [[nodiscard]] Alignment alignment() const { return m_alignment; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const QTextLayout &layout() const;
    void invalidateLayout();

    QString m_caption;
    bool m_useMnemonic = true;
    Alignment m_alignment = Alignment::Left;
    mutable std::unique_ptr<QTextLayout> m_layout;
};

} // namespace forms
