<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AttachmentFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>der Ordner %1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>others may write in the folder %1</source>
        <translation>andere dürfen in den Ordner %1 schreiben</translation>
    </message>
    <message>
        <source>%1 is a link, and links are not followed there</source>
        <translation>%1 ist eine Verknüpfung, und Verknüpfungen wird dort nicht gefolgt</translation>
    </message>
    <message>
        <source>the account has no home folder to keep a cache in</source>
        <translation>das Benutzerkonto hat keinen persönlichen Ordner für einen Zwischenspeicher</translation>
    </message>
</context>
<context>
    <name>CardDrag</name>
    <message>
        <source>The card was dragged as a still picture only.</source>
        <translation>Die Karte wurde nur als Standbild gezogen.</translation>
    </message>
    <message>
        <source>The animated card could not be written: %1.</source>
        <translation>Die animierte Karte konnte nicht geschrieben werden: %1.</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>a card is saved as %1</source>
        <translation>eine Karte wird gespeichert als %1</translation>
    </message>
    <message>
        <source>the file needs a name before its extension</source>
        <translation>die Datei braucht vor der Endung einen Namen</translation>
    </message>
</context>
<context>
    <name>CardFormat</name>
    <message>
        <source>Animated GIF image</source>
        <translation>Animiertes GIF-Bild</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>.gif (animated), .png (still) or .pdf (one page)</source>
        <translation>.gif (animiert), .png (unbewegt) oder .pdf (eine Seite)</translation>
    </message>
</context>
<context>
    <name>CardHandover</name>
    <message>
        <source>Email Card…</source>
        <translation>Karte per E-Mail senden…</translation>
    </message>
</context>
<context>
    <name>CardKeeper</name>
    <message>
        <source>Edit Texts</source>
        <translation>Texte bearbeiten</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Neue Karte</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Karte speichern unter…</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>Karte kopieren</translation>
    </message>
    <message>
        <source>Print Card…</source>
        <translation>Karte drucken…</translation>
    </message>
    <message>
        <source>New Card: Ctrl+N. The Menu key opens the menu.</source>
        <translation>Neue Karte: Ctrl+N. Die Menütaste öffnet das Menü.</translation>
    </message>
    <message>
        <source>. The Menu key opens the card&apos;s menu.</source>
        <translation>. Die Menütaste öffnet das Menü der Karte.</translation>
    </message>
    <message>
        <source>Language of the Card</source>
        <translation>Sprache der Karte</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to save, copy, print or email the card, to edit its texts or to make a new card.</source>
        <translation>Mit einem Rechtsklick oder der Menütaste können Sie die Karte speichern, kopieren, drucken oder per E-Mail senden, ihre Texte bearbeiten oder eine neue Karte erstellen.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to make a new card.</source>
        <translation>Mit einem Rechtsklick oder der Menütaste können Sie eine neue Karte erstellen.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to choose the language of the card.</source>
        <translation>Mit einem Rechtsklick oder der Menütaste können Sie die Sprache der Karte wählen.</translation>
    </message>
    <message>
        <source>Save Card As</source>
        <translation>Karte speichern unter</translation>
    </message>
    <message>
        <source>Print Card</source>
        <translation>Karte drucken</translation>
    </message>
</context>
<context>
    <name>CardMailer</name>
    <message>
        <source>The card could not be made ready for mailing: %1.</source>
        <translation>Die Karte konnte nicht für den Versand vorbereitet werden: %1.</translation>
    </message>
    <message>
        <source>The card was handed to your mail program.</source>
        <translation>Die Karte wurde an Ihr E-Mail-Programm übergeben.</translation>
    </message>
    <message>
        <source>If the new mail shows no card attached, save the card and attach it yourself.</source>
        <translation>Falls an der neuen E-Mail keine Karte hängt, speichern Sie die Karte und hängen Sie sie selbst an.</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Karte speichern unter…</translation>
    </message>
    <message>
        <source>No mail program could be reached to send the card.</source>
        <translation>Es war kein E-Mail-Programm erreichbar, um die Karte zu senden.</translation>
    </message>
    <message>
        <source>Save the card and attach it to a mail yourself.</source>
        <translation>Speichern Sie die Karte und hängen Sie sie selbst an eine E-Mail an.</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Dear %1</source>
        <translation>Für %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Alles Liebe, %1</translation>
    </message>
    <message>
        <source>Birthday card</source>
        <translation>Geburtstagskarte</translation>
    </message>
    <message>
        <source>Birthday card for %1</source>
        <translation>Geburtstagskarte für %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the name of the recipient</source>
        <translation>der Name des Empfängers</translation>
    </message>
    <message>
        <source>--to needs a name</source>
        <translation>--to braucht einen Namen</translation>
    </message>
    <message>
        <source>your own name</source>
        <translation>Ihr eigener Name</translation>
    </message>
    <message>
        <source>--from needs a name</source>
        <translation>--from braucht einen Namen</translation>
    </message>
    <message>
        <source>the message on the card</source>
        <translation>die Nachricht auf der Karte</translation>
    </message>
    <message>
        <source>--message needs a text</source>
        <translation>--message braucht einen Text</translation>
    </message>
    <message>
        <source>the language of the card&apos;s own words (the greeting,
the signature and the wish), one of the codes below;
without it, the window&apos;s language</source>
        <translation>die Sprache der festen Worte der Karte (Anrede,
Gruß und Glückwunsch), einer der Codes unten;
ohne diese Option die Sprache des Fensters</translation>
    </message>
    <message>
        <source>--language needs a code</source>
        <translation>--language braucht einen Code</translation>
    </message>
    <message>
        <source>save the card to FILE and end, opening no window;
the extension picks the format: .gif (animated),
.png (still) or .pdf (one page)</source>
        <translation>die Karte in FILE speichern und beenden, ohne
Fenster; die Endung bestimmt das Format: .gif
(animiert), .png (unbewegt) oder .pdf (eine Seite)</translation>
    </message>
    <message>
        <source>--save needs a file</source>
        <translation>--save braucht eine Datei</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>die Version anzeigen und beenden</translation>
    </message>
    <message>
        <source>tallowin: %1; see &apos;tallowin --help&apos;</source>
        <translation>tallowin: %1; siehe &apos;tallowin --help&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tallowin: the file name given to --save is not text in this system&apos;s encoding; give it a name that is</source>
        <translation>tallowin: der an --save übergebene Dateiname ist kein Text in der Zeichenkodierung dieses Systems; wählen Sie einen passenden Namen</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 erwartet keinen Wert</translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the codes are: %2</source>
        <translation>es gibt keine Sprache &apos;%1&apos;; die Codes sind: %2</translation>
    </message>
    <message>
        <source>--save needs a file name</source>
        <translation>--save braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>-%1 needs a value</source>
        <translation>-%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>Usage: tallowin [options]
Makes a birthday card: type the names and a message, view the card, send it.

Options:
%1

Languages of the card: %2

Without --save, the names and the message fill the boxes of the window&apos;s
first page. A text left out keeps what its box holds when the window opens.

The toolkit&apos;s options, with one dash or two:
%3

The toolkit&apos;s own messages are hidden; QT_LOGGING_RULES=&apos;*=true&apos; shows them.

Exit status: 0 when all went well, 1 when the card could not be saved or no
window could be opened, 2 when the command line is wrong.
</source>
        <translation>Aufruf: tallowin [Optionen]
Erstellt eine Geburtstagskarte: Namen und Nachricht eingeben, Karte ansehen
und senden.

Optionen:
%1

Sprachen der Karte: %2

Ohne --save füllen die Namen und die Nachricht die Felder der ersten Seite
des Fensters. Ein weggelassener Text behält, was sein Feld beim Öffnen des
Fensters enthält.

Optionen des Toolkits, mit einem oder zwei Bindestrichen:
%3

Die eigenen Meldungen des Toolkits sind ausgeblendet;
QT_LOGGING_RULES=&apos;*=true&apos; zeigt sie an.

Rückgabewert: 0, wenn alles gut ging, 1, wenn die Karte nicht gespeichert
oder kein Fenster geöffnet werden konnte, 2, wenn die Befehlszeile falsch ist.
</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>die Wayland-Anzeige &quot;%1&quot; antwortet nicht</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>keine X-Anzeige angegeben (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>die X-Anzeige &quot;%1&quot; antwortet nicht</translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation>weder WAYLAND_DISPLAY noch DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <source>tallowin: no display to open the window on: %1; start it from a desktop session</source>
        <translation>tallowin: keine Anzeige, auf der sich das Fenster öffnen lässt: %1; starten Sie das Programm in einer Sitzung der Arbeitsumgebung</translation>
    </message>
    <message>
        <source>tallowin: no window system named &quot;%1&quot; is installed; the installed ones are: %2</source>
        <translation>tallowin: kein Fenstersystem namens &quot;%1&quot; ist installiert; installiert sind: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tallowin: cannot write to standard output: %1</source>
        <translation>tallowin: Schreiben auf die Standardausgabe nicht möglich: %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language read from the right, &quot;LTR&quot; for one read from the left.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>the link leads into the folder %1, which does not exist</source>
        <translation>die Verknüpfung führt in den Ordner %1, den es nicht gibt</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>den Ordner %1 gibt es nicht</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>the link leads to %1, %2, not to a regular file</source>
        <translation>die Verknüpfung führt zu %1, und das ist %2, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>das ist %1, keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file belongs to another user, and in %1 only they may replace it</source>
        <translation>die Datei gehört einem anderen Benutzer, und in %1 darf nur dieser sie ersetzen</translation>
    </message>
    <message>
        <source>%1 is a link that another user put in a folder open to all, and it is not followed</source>
        <translation>%1 ist eine Verknüpfung, die ein anderer Benutzer in einen für alle offenen Ordner gelegt hat, und ihr wird nicht gefolgt</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>ein gleichnamiger Ordner ist im Weg</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>the file system has no free inodes left for a new file</source>
        <translation>das Dateisystem hat keine freien Inodes mehr für eine neue Datei</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>auf dem Gerät ist kein Platz mehr frei</translation>
    </message>
    <message>
        <source>your disk quota is exceeded</source>
        <translation>Ihr Speicherkontingent ist überschritten</translation>
    </message>
    <message>
        <source>the file name is too long for the file system</source>
        <translation>der Dateiname ist zu lang für das Dateisystem</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the file is too large for the file system</source>
        <translation>die Datei ist zu groß für das Dateisystem</translation>
    </message>
    <message>
        <source>the links lead round in a circle</source>
        <translation>die Verknüpfungen führen im Kreis</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>das Gerät meldete einen Ein-/Ausgabefehler</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>This box takes at most %L1 characters; the rest was left out.</source>
        <translation>Dieses Feld fasst höchstens %L1 Zeichen; der Rest wurde weggelassen.</translation>
    </message>
</context>
<context>
    <name>TextsFit</name>
    <message>
        <source>the recipient&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>der Name des Empfängers ist zu lang, um ganz auf die Karte zu passen; er wird gekürzt</translation>
    </message>
    <message>
        <source>the sender&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>der Name des Absenders ist zu lang, um ganz auf die Karte zu passen; er wird gekürzt</translation>
    </message>
    <message>
        <source>the message is too long to show whole on the card; it is cut short</source>
        <translation>die Nachricht ist zu lang, um ganz auf die Karte zu passen; sie wird gekürzt</translation>
    </message>
    <message>
        <source>The recipient&apos;s name is too long to show whole on the card.</source>
        <translation>Der Name des Empfängers ist zu lang, um ganz auf die Karte zu passen.</translation>
    </message>
    <message>
        <source>The sender&apos;s name is too long to show whole on the card.</source>
        <translation>Der Name des Absenders ist zu lang, um ganz auf die Karte zu passen.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the sender&apos;s name are too long to show whole on the card.</source>
        <translation>Die Namen von Empfänger und Absender sind zu lang, um ganz auf die Karte zu passen.</translation>
    </message>
    <message>
        <source>The message is too long to show whole on the card.</source>
        <translation>Die Nachricht ist zu lang, um ganz auf die Karte zu passen.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Der Name des Empfängers und die Nachricht sind zu lang, um ganz auf die Karte zu passen.</translation>
    </message>
    <message>
        <source>The sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Der Name des Absenders und die Nachricht sind zu lang, um ganz auf die Karte zu passen.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name, the sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Der Name des Empfängers, der Name des Absenders und die Nachricht sind zu lang, um ganz auf die Karte zu passen.</translation>
    </message>
    <message>
        <source>The card will show what fits, ended with “…”.</source>
        <translation>Die Karte zeigt, was passt, gefolgt von „…“.</translation>
    </message>
    <message>
        <source>Shorten It</source>
        <translation>Kürzen</translation>
    </message>
    <message>
        <source>View Card As It Is</source>
        <translation>Karte so ansehen</translation>
    </message>
</context>
<context>
    <name>ToolkitOptions</name>
    <message>
        <source>the window system: wayland, xcb, offscreen, ...</source>
        <translation>das Fenstersystem: wayland, xcb, offscreen, ...</translation>
    </message>
    <message>
        <source>where to look for window system plugins</source>
        <translation>wo Plugins des Fenstersystems gesucht werden</translation>
    </message>
    <message>
        <source>the desktop theme to follow</source>
        <translation>das zu verwendende Design der Arbeitsumgebung</translation>
    </message>
    <message>
        <source>an extra input plugin to load</source>
        <translation>ein zusätzlich zu ladendes Eingabe-Plugin</translation>
    </message>
    <message>
        <source>the X display to open the window on</source>
        <translation>die X-Anzeige für das Fenster</translation>
    </message>
    <message>
        <source>the window&apos;s size and place, as WIDTHxHEIGHT+X+Y</source>
        <translation>Größe und Lage des Fensters, als WIDTHxHEIGHT+X+Y</translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation>dasselbe, unter X11</translation>
    </message>
    <message>
        <source>the window&apos;s title</source>
        <translation>der Titel des Fensters</translation>
    </message>
    <message>
        <source>the window&apos;s icon</source>
        <translation>das Symbol des Fensters</translation>
    </message>
    <message>
        <source>the application name the window system sees</source>
        <translation>der Anwendungsname für das Fenstersystem</translation>
    </message>
    <message>
        <source>the widget style: fusion, windows, ...</source>
        <translation>der Widget-Stil: fusion, windows, ...</translation>
    </message>
    <message>
        <source>a style sheet to apply</source>
        <translation>ein anzuwendendes Stylesheet</translation>
    </message>
    <message>
        <source>lay the window out right to left</source>
        <translation>das Fenster von rechts nach links anordnen</translation>
    </message>
    <message>
        <source>restore the session with this identifier</source>
        <translation>die Sitzung mit dieser Kennung wiederherstellen</translation>
    </message>
    <message>
        <source>print how many widgets were left at the end</source>
        <translation>ausgeben, wie viele Widgets am Ende übrig waren</translation>
    </message>
    <message>
        <source>the QML debugger&apos;s port</source>
        <translation>der Port des QML-Debuggers</translation>
    </message>
    <message>
        <source>never grab the mouse or the keyboard</source>
        <translation>Maus und Tastatur nie exklusiv belegen</translation>
    </message>
    <message>
        <source>grab even when run under a debugger</source>
        <translation>auch im Debugger exklusiv belegen</translation>
    </message>
    <message>
        <source>the X visual to use</source>
        <translation>das zu verwendende X-Visual</translation>
    </message>
</context>
<context>
    <name>frm_Birthday</name>
    <message>
        <source>Send it now</source>
        <translation>Jetzt senden</translation>
    </message>
    <message>
        <source>Click here to view Birthday Card now !</source>
        <translation>Hier klicken und die Karte ansehen!</translation>
    </message>
    <message>
        <source>View Card</source>
        <translation>Karte ansehen</translation>
    </message>
    <message>
        <source>Receipient</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Please type in the Birthday Message ^_^</source>
        <translation>Bitte hier den Geburtstagsgruß eingeben ^_^</translation>
    </message>
    <message>
        <source>Two turning stars</source>
        <translation>Zwei sich drehende Sterne</translation>
    </message>
    <message>
        <source>Two champagne glasses and a rose</source>
        <translation>Zwei Sektgläser und eine Rose</translation>
    </message>
    <message>
        <source>A cherub holding a heart</source>
        <translation>Ein Engelchen, das ein Herz hält</translation>
    </message>
    <message>
        <source>A blue gift box</source>
        <translation>Ein blaues Geschenkpaket</translation>
    </message>
    <message>
        <source>A gift box that bursts open with a teddy bear</source>
        <translation>Ein Geschenkpaket, aus dem ein Teddybär springt</translation>
    </message>
    <message>
        <source>A four-tier birthday cake</source>
        <translation>Eine vierstöckige Geburtstagstorte</translation>
    </message>
    <message>
        <source>Happy Birthday!!  Hope you have a great year and more to come before you...</source>
        <translation>Alles Gute zum Geburtstag! Ich wünsche dir ein wunderbares neues Lebensjahr!</translation>
    </message>
    <message>
        <source>The Card has been now sent to the receipient~~</source>
        <translation>Die Karte ist jetzt auf dem Weg zum Empfänger!</translation>
    </message>
    <message>
        <source>Thank You !! © Glimmerdew</source>
        <translation>Vielen Dank! © Glimmerdew</translation>
    </message>
    <message>
        <source>A border of blue flowers</source>
        <translation>Eine Bordüre aus blauen Blumen</translation>
    </message>
    <message>
        <source>A small flower</source>
        <translation>Eine kleine Blume</translation>
    </message>
    <message>
        <source>A small heart</source>
        <translation>Ein kleines Herz</translation>
    </message>
    <message>
        <source>Please enter the following in order to create a birthday card to your loved one.</source>
        <translation>Füllen Sie Folgendes aus, um eine Geburtstagskarte für einen lieben Menschen zu gestalten.</translation>
    </message>
    <message>
        <source>Enter text which you want appeared on the card :</source>
        <translation>Text, der auf der Karte stehen soll:</translation>
    </message>
    <message>
        <source>Name of Sender :</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>Name of Receipient :</source>
        <translation>Name des Empfängers:</translation>
    </message>
    <message>
        <source>Welcome to Glimmerdew !! </source>
        <translation>Willkommen bei Glimmerdew!</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
</context>
</TS>
