// Steps taken on a dialog while it is up, from the dialog's own event loop.
#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

// Runs a step on the dialog of this kind once it is up.
template <class Dialog> void whenDialogOpens(const std::function<void(Dialog *dialog)> &step)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, step] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            poll->stop();
            step(dialog);
        }
    });
    poll->start(10);
}
