#pragma once

#include <QPointer>

namespace forms {

// The one application-wide instance of a window class, reached through the
// class: created on first use, and again after it has been destroyed.
template <class F> F &defaultInstance()
{
    static QPointer<F> instance;
    if (!instance)
        instance = new F;
    return *instance;
}

} // namespace forms
