// The built program in a real X window, driven with xdotool as a person
// would drive it, and looked at through the X server's own pixels.
#pragma once

#include <QImage>
#include <QProcess>
#include <QString>

class RealProgram
{
public:
    explicit RealProgram(const QString &executable, const QStringList &arguments = {});
    ~RealProgram();

    RealProgram(const RealProgram &) = delete;
    RealProgram &operator=(const RealProgram &) = delete;

    [[nodiscard]] bool waitForWindow();
    [[nodiscard]] QString title() const;
    [[nodiscard]] QSize innerSize() const;
    [[nodiscard]] QImage screenshot() const;

    void type(const QString &text) const;
    void key(const QString &keys) const;
    void clickAt(QPoint position, int times = 1) const;
    // Clicks, then at once asks the window manager to close the window, as
    // its close button does.
    void clickAndClose(QPoint position) const;
    void resize(QSize inner) const;
    void maximise() const;

    // Waits for the program to end; -1 if it did not end or crashed.
    [[nodiscard]] int waitForExit(int milliseconds = 10000);

private:
    QString xdotool(const QStringList &arguments) const;
    void activate() const;

    QProcess m_process;
    QString m_window;
};
