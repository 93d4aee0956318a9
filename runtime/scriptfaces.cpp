/*
 * Splits a caption into runs of one script and, for each run that the font's first face cannot
 * fully draw, picks the first substitute face that can. scriptRuns finds the runs, covers checks a
 * run's letters against a face taken from the faceOf cache, and scriptFaceFormats turns each
 * choice into a family range. The cache lives for the whole program and is shared by all calls.
 */
#include "scriptfaces.h"

#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QStringView>

namespace forms {

namespace {

// Spaces, punctuation and marks belong to the script around them.
bool belongsToNeighbours(QChar::Script script)
{
    return script == QChar::Script_Common || script == QChar::Script_Inherited || script == QChar::Script_Unknown;
}

// The character at `at`, a surrogate pair taken whole.
char32_t letterAt(QStringView text, qsizetype at)
{
    // An unpaired surrogate is returned as its own unit, and lengthOf then steps one unit past it.
    if (text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
    return text.at(at).unicode();
}

qsizetype lengthOf(char32_t letter)
{
    return QChar::requiresSurrogates(letter) ? 2 : 1;
}

struct ScriptRun
{
    qsizetype start;
    qsizetype length;
};

QList<ScriptRun> scriptRuns(QStringView text)
{
    QList<ScriptRun> runs;
    // Starting as Common makes the leading spaces and marks join the first real script's run
    // rather than form a run of their own.
    QChar::Script current = QChar::Script_Common;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); at += lengthOf(letterAt(text, at))) {
        const QChar::Script script = QChar::script(letterAt(text, at));
        if (belongsToNeighbours(script) || script == current)
            continue;
        // Neutral characters between two scripts stay with the earlier script: "Hi Дима" gives the
        // runs {0,3} and {3,4}.
        if (!belongsToNeighbours(current)) {
            runs.append({start, at - start});
            start = at;
        }
        current = script;
    }
    // The last run is always closed, so empty text yields one empty run, which covers accepts and
    // which then gets no range.
    runs.append({start, text.size() - start});
    return runs;
}

const QRawFont &faceOf(const QString &family, const QFont &font)
{
    static QHash<QString, QRawFont> faces;
    const QString key = family + u'|' + QString::number(font.weight()) + u'|' + QString::number(font.italic());
    auto found = faces.find(key);
    if (found == faces.end()) {
        QFont face(family);
        face.setWeight(font.weight());
        face.setItalic(font.italic());
        // Coverage is checked at one fixed pixel size, so the cache key leaves size out.
        face.setPixelSize(16);
        found = faces.insert(key, QRawFont::fromFont(face));
    }
    return *found;
}

bool covers(const QRawFont &face, QStringView run)
{
    for (qsizetype at = 0; at < run.size(); at += lengthOf(letterAt(run, at))) {
        const char32_t letter = letterAt(run, at);
        if (!belongsToNeighbours(QChar::script(letter)) && !face.supportsCharacter(letter))
            return false;
    }
    return true;
}

} // namespace

QList<QTextLayout::FormatRange> scriptFaceFormats(const QString &text, const QFont &font)
{
    QStringList faces = QFont::substitutes(font.family());
    // With no substitutes, only the font's own family is tried, so no range can come out.
    if (faces.isEmpty())
        faces = {font.family()};
    QList<QTextLayout::FormatRange> formats;
    for (const ScriptRun &run : scriptRuns(text)) {
        const QStringView letters = QStringView(text).mid(run.start, run.length);
        if (covers(faceOf(faces.first(), font), letters))
            continue;
        for (const QString &fallback : faces.mid(1)) {
            if (covers(faceOf(fallback, font), letters)) {
                QTextLayout::FormatRange range;
                range.start = int(run.start);
                range.length = int(run.length);
                range.format.setFontFamilies({fallback});
                formats.append(range);
                break;
            }
        }
    }
    return formats;
}

} // namespace forms
