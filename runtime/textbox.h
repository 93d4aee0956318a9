#pragma once

#include <QLineEdit>

namespace forms {

// A one-line text box whose line stands at the top of the box. A line edit
// aligned to the top draws nothing above its line's top, where the marks
// that Thai, Myanmar or Tibetan stack over their letters reach; this box
// keeps a few pixels free above the line for them. A box that takes at most
// so many characters says so, at the box, when typing or a paste goes
// beyond them.
class TextBox : public QLineEdit
{
public:
    // `maxLength` 0: no limit.
    TextBox(const QString &text, int maxLength, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void placeLineNearTop();
    void keepCharactersWhole();
    void sayWhatWasLeftOut();
    [[nodiscard]] QString aroundTheCursor() const;
};

} // namespace forms
