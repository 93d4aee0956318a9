/*
 * Runs the program under test as a child process, finds its window with xdotool and then drives
 * that window by its id through xdotool and wmctrl. waitForWindow must succeed first, because it
 * stores the id that every later call passes. The destructor kills a program that is still
 * running.
 */
#include "realprogram.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

RealProgram::RealProgram(const QString &executable, const QStringList &arguments)
{
    // The child's error output goes to this process's own, so its warnings appear in the test log.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(executable, arguments);
}

RealProgram::~RealProgram()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

QString RealProgram::xdotool(const QStringList &arguments) const
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    // Waits up to 15 seconds. The output is trimmed, so a window id comes back without its
    // newline, and a run that produced nothing gives an empty string.
    tool.waitForFinished(15000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

bool RealProgram::waitForWindow()
{
    if (!m_process.waitForStarted())
        return false;
    // Searched for again and again rather than with --sync, which gives up
    // when another window vanishes while it looks.
    for (int attempt = 0; attempt < 200; ++attempt) {
        // The title must be exactly Birthday; 200 tries 50 ms apart allow about ten seconds on top
        // of the tool's own run time.
        const QStringList found = xdotool({"search", "--onlyvisible", "--pid", QString::number(m_process.processId()),
                                           "--name", "^Birthday$"})
                                      .split('\n', Qt::SkipEmptyParts);
        if (!found.isEmpty()) {
            m_window = found.first();
            activate();
            return true;
        }
        QThread::msleep(50);
    }
    qWarning("no visible window of process %lld; its windows: %s", m_process.processId(),
             qPrintable(xdotool({"search", "--pid", QString::number(m_process.processId())})));
    return false;
}

void RealProgram::activate() const
{
    xdotool({"windowactivate", "--sync", m_window});
}

QString RealProgram::title() const
{
    return xdotool({"getwindowname", m_window});
}

QSize RealProgram::innerSize() const
{
    QSize size;
    // Reads the WIDTH= and HEIGHT= lines of the shell output; a missing line leaves that side at
    // QSize's invalid -1.
    for (const QString &line : xdotool({"getwindowgeometry", "--shell", m_window}).split('\n')) {
        if (line.startsWith("WIDTH="))
            size.setWidth(line.mid(6).toInt());
        else if (line.startsWith("HEIGHT="))
            size.setHeight(line.mid(7).toInt());
    }
    return size;
}

QImage RealProgram::screenshot() const
{
    // The id is decimal text converted to the number grabWindow takes; RGB32 matches the format of
    // the reference images the tests compare against.
    return QGuiApplication::primaryScreen()
        ->grabWindow(m_window.toULongLong())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void RealProgram::type(const QString &text) const
{
    xdotool({"type", "--delay", "15", text});
}

void RealProgram::key(const QString &keys) const
{
    xdotool({"key", keys});
}

void RealProgram::clickAt(QPoint position, int times) const
{
    // Moves the pointer relative to the window, then clicks button 1 the given number of times, 5
    // ms apart.
    xdotool({"mousemove", "--window", m_window, QString::number(position.x()), QString::number(position.y()), "click",
             "--repeat", QString::number(times), "--delay", "5", "1"});
}

void RealProgram::clickAndClose(QPoint position) const
{
    clickAt(position);
    QProcess::execute(QStringLiteral("wmctrl"), {"-i", "-c", m_window});
}

void RealProgram::resize(QSize inner) const
{
    xdotool({"windowsize", "--sync", m_window, QString::number(inner.width()), QString::number(inner.height())});
}

void RealProgram::maximise() const
{
    QProcess::execute(QStringLiteral("wmctrl"), {"-i", "-r", m_window, "-b", "add,maximized_vert,maximized_horz"});
}

int RealProgram::waitForExit(int milliseconds)
{
    // A timeout and a crash both give -1, so a test that expects 0 fails in either case.
    if (!m_process.waitForFinished(milliseconds) || m_process.exitStatus() != QProcess::NormalExit)
        return -1;
    return m_process.exitCode();
}
