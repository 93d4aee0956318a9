#pragma once

#include <QPointer>

#include <utility>

namespace forms {

template <class F> QPointer<F> &defaultInstanceSlot()
{
    static QPointer<F> instance;
    return instance;
}

// The one application-wide instance of a window class, reached through the
// class: created on first use, and again after it has been destroyed.
template <class F> F &defaultInstance()
{
    QPointer<F> &instance = defaultInstanceSlot<F>();
    if (!instance)
        instance = new F;
    return *instance;
}

// Makes another instance of the class its default for as long as this
// lives, so that a second window's handlers, which reach their window
// through the class, act on that window and leave the first one alone.
template <class F> class DefaultInstanceStandIn
{
public:
    explicit DefaultInstanceStandIn(F &standIn)
        : m_previous(std::exchange(defaultInstanceSlot<F>(), &standIn))
    { }
    ~DefaultInstanceStandIn() { defaultInstanceSlot<F>() = m_previous; }

    DefaultInstanceStandIn(const DefaultInstanceStandIn &) = delete;
    DefaultInstanceStandIn &operator=(const DefaultInstanceStandIn &) = delete;

private:
    QPointer<F> m_previous;
};

} // namespace forms
