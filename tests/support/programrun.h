// Running programs from a test: the built program, with no display to open,
// and any other command whose output a test reads.
#pragma once

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

// What a command printed on its standard output.
inline QString output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

#ifdef TALLOWIN_PATH

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// The program with no display to open, in the folder given; `prepare` may
// change its environment or its standard streams before it starts.
inline void startProgram(QProcess &process, const QStringList &arguments, const QString &folder,
                         const std::function<void(QProcess &, QProcessEnvironment &)> &prepare = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    if (prepare)
        prepare(process, environment);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(TALLOWIN_PATH), arguments);
}

inline Run runProgram(const QStringList &arguments, const QString &folder = QDir::tempPath(),
                      const std::function<void(QProcess &, QProcessEnvironment &)> &prepare = {})
{
    QProcess process;
    startProgram(process, arguments, folder, prepare);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

#endif
