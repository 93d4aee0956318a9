// A card window as the program builds it: the default instance, loaded and
// shown, with run-time errors collected instead of ending the test.
#pragma once

#include "application.h"
#include "cardtexts.h"
#include "frm_birthday.h"

#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QStringList>
#include <QTest>

class CardWindow
{
public:
    CardWindow()
        : m_previousReporter(
            forms::setErrorReporter([this](const forms::RuntimeError &error) { m_errors.append(error.message()); }))
        , m_window(&forms::defaultInstance<frm_Birthday>())
    {
        m_window->deliverLoad();
        m_window->show();
        m_exposed = QTest::qWaitForWindowExposed(m_window);
    }

    ~CardWindow()
    {
        delete m_window;
        forms::setErrorReporter(m_previousReporter);
    }

    CardWindow(const CardWindow &) = delete;
    CardWindow &operator=(const CardWindow &) = delete;

    // Errors from now on are reported as the program reports them.
    void useProgramErrorReporting() { forms::setErrorReporter(m_previousReporter); }

    [[nodiscard]] frm_Birthday *operator->() const { return m_window; }
    [[nodiscard]] frm_Birthday *window() const { return m_window; }
    [[nodiscard]] bool exposed() const { return m_exposed; }
    [[nodiscard]] const QStringList &errors() const { return m_errors; }

    template <class W = QWidget> [[nodiscard]] W *find(const QString &name) const
    {
        return m_window->findChild<W *>(name);
    }

    // Clicks where the button stands, as a person would: a hidden button is
    // not there to be clicked.
    void click(const QString &button) const { clickAt(find(button)->geometry().center()); }

    void clickAt(QPoint position) const { QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, position); }

    void setText(const QString &textBox, const QString &text) const { find<QLineEdit>(textBox)->setText(text); }

    // Fills in what the texts give and clicks through the curtain and the
    // invitation to the card page, as a person would.
    void openCard(const CardTexts &texts = {}) const
    {
        typeCardTexts(*m_window, texts);
        click(QStringLiteral("cmd_OK"));
        click(QStringLiteral("cmd_ViewMessage"));
    }

    // What the screen shows of the window right now, not a fresh repaint.
    [[nodiscard]] QImage screen() const
    {
        return m_window->screen()->grabWindow(m_window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

private:
    forms::ErrorReporter m_previousReporter;
    QStringList m_errors;
    frm_Birthday *m_window;
    bool m_exposed = false;
};
