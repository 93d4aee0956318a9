// Start-up, event dispatch and error reporting: the part of the forms layer
// that a program's main() hands its window class to.
#pragma once

#include "defaultinstance.h"
#include "displayprobe.h"
#include "runtimeerror.h"

#include <QApplication>

#include <functional>
#include <memory>

namespace forms {

using ErrorReporter = std::function<void(const RuntimeError &error)>;

// Replaces how a run-time error is reported (tests watch it instead of the
// program ending); returns the reporter it replaces.
ErrorReporter setErrorReporter(ErrorReporter reporter);

// Runs one event handler to its end; a run-time error it raises is reported.
void runHandler(const std::function<void()> &handler);

[[nodiscard]] bool errorReported();
void describeApplication();

// The program says what went wrong in one line of its own; the toolkit's
// messages stay hidden unless QT_LOGGING_RULES asks for them (for example
// QT_LOGGING_RULES='*=true').
void hideToolkitMessages();

// Starts the toolkit and lets the caller set it up (its language), builds the
// class's default instance, delivers Load, lets the caller prepare the
// window, shows it and runs events until the user closes it. Returns the
// program's exit status.
template <class F>
int start(int argc, char *argv[], const std::function<void()> &setUp, const std::function<void(F &)> &prepare)
{
    if (!chooseDisplay(argc, argv))
        return 1;
    QApplication application(argc, argv);
    describeApplication();
    setUp();
    std::unique_ptr<F> window;
    runHandler([&window] { window.reset(&defaultInstance<F>()); });
    if (window)
        window->deliverLoad();
    if (errorReported())
        return 1;
    if (prepare)
        prepare(*window);
    window->show();
    return QApplication::exec();
}

} // namespace forms
