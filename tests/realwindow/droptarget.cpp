// A window that takes whatever is dropped on it, as a file manager or a chat
// window would, and records what it was given: each format's name, and the
// data of two of them, into a folder named on the command line:
//   formats     the formats, one a line
//   uri-list    the text/uri-list data
//   image.png   the image/png data
//   over        made, empty, when a drag moves over the window: by then the
//               window's answer to the drag's entry has gone out to the
//               window system, and a drop there lands
//   taken       made, empty, once the three above are written
// It stays until the test ends it: when a program quits straight after a
// drop, Qt 6.4's Wayland client can hang in its teardown (the display waits
// for an event thread, which waits in a read for a reader that is gone).
// It is cyan all over.
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QWidget>

namespace {

void keep(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

class DropTarget : public QWidget
{
public:
    explicit DropTarget(QString folder)
        : m_folder(std::move(folder))
    {
        setAcceptDrops(true);
        setWindowTitle(QStringLiteral("drop target"));
        // One colour all over, for the test to find the window on the screen.
        QPalette cyan = palette();
        cyan.setColor(QPalette::Window, QColor(0, 255, 255));
        setPalette(cyan);
        setAutoFillBackground(true);
        resize(240, 240);
    }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent *event) override
    {
        keep(QDir(m_folder).filePath(QStringLiteral("over")), {});
        event->acceptProposedAction();
    }

    void dropEvent(QDropEvent *event) override
    {
        const QMimeData *data = event->mimeData();
        const QDir folder(m_folder);
        keep(folder.filePath(QStringLiteral("uri-list")), data->data(QStringLiteral("text/uri-list")));
        keep(folder.filePath(QStringLiteral("image.png")), data->data(QStringLiteral("image/png")));
        keep(folder.filePath(QStringLiteral("formats")), data->formats().join(u'\n').toUtf8() + '\n');
        keep(folder.filePath(QStringLiteral("taken")), {});
        event->acceptProposedAction();
    }

private:
    QString m_folder;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (application.arguments().size() != 2)
        return 2;
    DropTarget target(application.arguments().at(1));
    target.show();
    return application.exec();
}
