<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AttachmentFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>others may write in the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link, and links are not followed there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the account has no home folder to keep a cache in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardDrag</name>
    <message>
        <source>The card was dragged as a still picture only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The animated card could not be written: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a card is saved as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file needs a name before its extension</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardFormat</name>
    <message>
        <source>Animated GIF image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.gif (animated), .png (still) or .pdf (one page)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardHandover</name>
    <message>
        <source>Email Card…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardKeeper</name>
    <message>
        <source>Edit Texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Card…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Card: Ctrl+N. The Menu key opens the menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. The Menu key opens the card&apos;s menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language of the Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to save, copy, print or email the card, to edit its texts or to make a new card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to make a new card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to choose the language of the card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Card As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Card</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardMailer</name>
    <message>
        <source>The card could not be made ready for mailing: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card was handed to your mail program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the new mail shows no card attached, save the card and attach it yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mail program could be reached to send the card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the card and attach it to a mail yourself.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Dear %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday card for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the name of the recipient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--to needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your own name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--from needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the message on the card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--message needs a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the language of the card&apos;s own words (the greeting,
the signature and the wish), one of the codes below;
without it, the window&apos;s language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--language needs a code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save the card to FILE and end, opening no window;
the extension picks the format: .gif (animated),
.png (still) or .pdf (one page)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--save needs a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tallowin: %1; see &apos;tallowin --help&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tallowin: the file name given to --save is not text in this system&apos;s encoding; give it a name that is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the codes are: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--save needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-%1 needs a value</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tallowin: cannot write to standard output: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language read from the right, &quot;LTR&quot; for one read from the left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>the link leads into the folder %1, which does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the link leads to %1, %2, not to a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file belongs to another user, and in %1 only they may replace it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link that another user put in a folder open to all, and it is not followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>the file system has no free inodes left for a new file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your disk quota is exceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file name is too long for the file system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is too large for the file system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the links lead round in a circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>This box takes at most %L1 characters; the rest was left out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextsFit</name>
    <message>
        <source>the recipient&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sender&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the message is too long to show whole on the card; it is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recipient&apos;s name is too long to show whole on the card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sender&apos;s name is too long to show whole on the card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the sender&apos;s name are too long to show whole on the card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message is too long to show whole on the card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the message are too long to show whole on the card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recipient&apos;s name, the sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card will show what fits, ended with “…”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shorten It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Card As It Is</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolkitOptions</name>
    <message>
        <source>the window system: wayland, xcb, offscreen, ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>where to look for window system plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop theme to follow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an extra input plugin to load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the X display to open the window on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the window&apos;s size and place, as WIDTHxHEIGHT+X+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the window&apos;s title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the window&apos;s icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the application name the window system sees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the widget style: fusion, windows, ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a style sheet to apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lay the window out right to left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restore the session with this identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print how many widgets were left at the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the QML debugger&apos;s port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never grab the mouse or the keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grab even when run under a debugger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the X visual to use</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frm_Birthday</name>
    <message>
        <source>Send it now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to view Birthday Card now !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type in the Birthday Message ^_^</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two turning stars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two champagne glasses and a rose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cherub holding a heart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A blue gift box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gift box that bursts open with a teddy bear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A four-tier birthday cake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Happy Birthday!!  Hope you have a great year and more to come before you...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Card has been now sent to the receipient~~</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank You !! © Glimmerdew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A border of blue flowers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A small flower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A small heart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the following in order to create a birthday card to your loved one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter text which you want appeared on the card :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of Sender :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of Receipient :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Glimmerdew !! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
