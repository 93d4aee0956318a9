/*
 * Builds the mailto: addresses and Thunderbird's compose fields. Text becomes UTF-8 with CRLF line
 * breaks before it is percent-encoded, and paths are encoded from their bytes on disk.
 */
#include "mailaddress.h"

#include "mailrequest.h"

#include <QFile>

namespace {

QByteArray encodedText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    // Every break, whether CRLF, CR or LF, ends as CRLF: "a\r\nb\rc" becomes "a\nb\nc" and then
    // "a\r\nb\r\nc". CRLF is made LF first so it does not turn into two breaks.
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text.toUtf8().toPercentEncoding();
}

// A path's bytes as they are on disk, whatever their encoding.
QByteArray encodedPath(const QString &path)
{
    return QFile::encodeName(path).toPercentEncoding();
}

} // namespace

QByteArray mailtoWithoutCard(const MailRequest &mail)
{
    return "mailto:?subject=" + encodedText(mail.subject) + "&body=" + encodedText(mail.body);
}

QByteArray mailtoWithCard(const MailRequest &mail)
{
    return mailtoWithoutCard(mail) + "&attach=" + encodedPath(mail.attachment);
}

QByteArray thunderbirdComposeFields(const MailRequest &mail)
{
    // Here "/" is left unencoded so that the file URL keeps its path form.
    return "subject=" + encodedText(mail.subject) + ",body=" + encodedText(mail.body) + ",attachment='" + "file://"
        + QFile::encodeName(mail.attachment).toPercentEncoding("/") + "'";
}
