// The files a card is handed over as, made once for each card and ahead of
// need: the animated card in a folder of its own, for mail and drag, and the
// card as a PNG image, for drag. The frames are drawn on the window's thread
// as the card page shows; encoding and writing them go on in a thread of
// their own while the window answers.
#pragma once

#include "attachmentfolder.h"
#include "cardtexts.h"

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QObject>

class frm_Birthday;

struct HandoverFiles
{
    Attachment attachment; // the animated card, or why it could not be written
    QByteArray png;        // the card as it first shows
};

class CardFiles : public QObject
{
public:
    // Lives as long as the window.
    explicit CardFiles(frm_Birthday &window);

    // The files of the card the window holds now; begun now unless they are
    // made or being made already.
    [[nodiscard]] QFuture<HandoverFiles> files();
    // The card as it first shows, once files() has begun.
    [[nodiscard]] QImage picture() const { return m_picture; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frm_Birthday &m_window;
    CardTexts m_texts;
    QImage m_picture;
    QFuture<HandoverFiles> m_files;
};
