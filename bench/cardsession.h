// The card window as the program starts it, for measuring in this process.
#pragma once

#include "defaultinstance.h"
#include "frm_birthday.h"

#include <QTest>

#include <memory>

class CardSession
{
public:
    explicit CardSession(QSize inner = {725, 565})
        : m_window(&forms::defaultInstance<frm_Birthday>())
    {
        m_window->deliverLoad();
        m_window->resize(inner);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qWarning("the window was not shown");
        QTest::qWait(100);
    }

    [[nodiscard]] frm_Birthday &window() const { return *m_window; }

private:
    std::unique_ptr<frm_Birthday> m_window;
};
