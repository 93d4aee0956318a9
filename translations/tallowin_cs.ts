<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AttachmentFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 není složka</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>složka %1 patří jinému uživateli</translation>
    </message>
    <message>
        <source>others may write in the folder %1</source>
        <translation>do složky %1 mohou zapisovat i ostatní</translation>
    </message>
    <message>
        <source>%1 is a link, and links are not followed there</source>
        <translation>%1 je odkaz a odkazy se na tomto místě nesledují</translation>
    </message>
    <message>
        <source>the account has no home folder to keep a cache in</source>
        <translation>účet nemá domovskou složku, kde by mohl uchovávat mezipaměť</translation>
    </message>
</context>
<context>
    <name>CardDrag</name>
    <message>
        <source>The card was dragged as a still picture only.</source>
        <translation>Přání bylo přetaženo jen jako statický obrázek.</translation>
    </message>
    <message>
        <source>The animated card could not be written: %1.</source>
        <translation>Animované přání se nepodařilo zapsat: %1.</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>nelze uložit %1: %2</translation>
    </message>
    <message>
        <source>a card is saved as %1</source>
        <translation>přání se ukládá jako %1</translation>
    </message>
    <message>
        <source>the file needs a name before its extension</source>
        <translation>soubor musí mít před příponou název</translation>
    </message>
</context>
<context>
    <name>CardFormat</name>
    <message>
        <source>Animated GIF image</source>
        <translation>Animovaný obrázek GIF</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Obrázek PNG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Dokument PDF</translation>
    </message>
    <message>
        <source>.gif (animated), .png (still) or .pdf (one page)</source>
        <translation>.gif (animované), .png (statické) nebo .pdf (jedna stránka)</translation>
    </message>
</context>
<context>
    <name>CardHandover</name>
    <message>
        <source>Email Card…</source>
        <translation>Poslat přání e-mailem…</translation>
    </message>
</context>
<context>
    <name>CardKeeper</name>
    <message>
        <source>Edit Texts</source>
        <translation>Upravit texty</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Nové přání</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Uložit přání jako…</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>Kopírovat přání</translation>
    </message>
    <message>
        <source>Print Card…</source>
        <translation>Vytisknout přání…</translation>
    </message>
    <message>
        <source>New Card: Ctrl+N. The Menu key opens the menu.</source>
        <translation>Nové přání: Ctrl+N. Klávesa Menu otevře nabídku.</translation>
    </message>
    <message>
        <source>. The Menu key opens the card&apos;s menu.</source>
        <translation>. Klávesa Menu otevře nabídku přání.</translation>
    </message>
    <message>
        <source>Language of the Card</source>
        <translation>Jazyk přání</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to save, copy, print or email the card, to edit its texts or to make a new card.</source>
        <translation>Klikněte pravým tlačítkem nebo stiskněte klávesu Menu, chcete-li přání uložit, zkopírovat, vytisknout nebo poslat e-mailem, upravit jeho texty nebo vytvořit nové přání.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to make a new card.</source>
        <translation>Klikněte pravým tlačítkem nebo stiskněte klávesu Menu, chcete-li vytvořit nové přání.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to choose the language of the card.</source>
        <translation>Klikněte pravým tlačítkem nebo stiskněte klávesu Menu, chcete-li zvolit jazyk přání.</translation>
    </message>
    <message>
        <source>Save Card As</source>
        <translation>Uložit přání jako</translation>
    </message>
    <message>
        <source>Print Card</source>
        <translation>Vytisknout přání</translation>
    </message>
</context>
<context>
    <name>CardMailer</name>
    <message>
        <source>The card could not be made ready for mailing: %1.</source>
        <translation>Přání se nepodařilo připravit k odeslání e-mailem: %1.</translation>
    </message>
    <message>
        <source>The card was handed to your mail program.</source>
        <translation>Přání bylo předáno vašemu poštovnímu programu.</translation>
    </message>
    <message>
        <source>If the new mail shows no card attached, save the card and attach it yourself.</source>
        <translation>Pokud nový e-mail nemá přání v příloze, uložte přání a připojte ho ručně.</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Uložit přání jako…</translation>
    </message>
    <message>
        <source>No mail program could be reached to send the card.</source>
        <translation>Nepodařilo se spojit s žádným poštovním programem, který by přání odeslal.</translation>
    </message>
    <message>
        <source>Save the card and attach it to a mail yourself.</source>
        <translation>Uložte přání a připojte ho k e-mailu ručně.</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Dear %1</source>
        <translation>Pro: %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Přeje %1</translation>
    </message>
    <message>
        <source>Birthday card</source>
        <translation>Přání k narozeninám</translation>
    </message>
    <message>
        <source>Birthday card for %1</source>
        <translation>Přání k narozeninám – %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the name of the recipient</source>
        <translation>jméno příjemce</translation>
    </message>
    <message>
        <source>--to needs a name</source>
        <translation>--to vyžaduje jméno</translation>
    </message>
    <message>
        <source>your own name</source>
        <translation>vaše jméno</translation>
    </message>
    <message>
        <source>--from needs a name</source>
        <translation>--from vyžaduje jméno</translation>
    </message>
    <message>
        <source>the message on the card</source>
        <translation>vzkaz na přání</translation>
    </message>
    <message>
        <source>--message needs a text</source>
        <translation>--message vyžaduje text</translation>
    </message>
    <message>
        <source>the language of the card&apos;s own words (the greeting,
the signature and the wish), one of the codes below;
without it, the window&apos;s language</source>
        <translation>jazyk pevných textů přání (oslovení, podpisu
a blahopřání), jeden z níže uvedených kódů;
bez této volby jazyk okna</translation>
    </message>
    <message>
        <source>--language needs a code</source>
        <translation>--language vyžaduje kód</translation>
    </message>
    <message>
        <source>save the card to FILE and end, opening no window;
the extension picks the format: .gif (animated),
.png (still) or .pdf (one page)</source>
        <translation>uloží přání do souboru FILE a skončí bez okna;
formát určí přípona: .gif (animované),
.png (statické) nebo .pdf (jedna stránka)</translation>
    </message>
    <message>
        <source>--save needs a file</source>
        <translation>--save vyžaduje soubor</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>zobrazí tuto nápovědu a skončí</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>zobrazí verzi a skončí</translation>
    </message>
    <message>
        <source>tallowin: %1; see &apos;tallowin --help&apos;</source>
        <translation>tallowin: %1; viz &apos;tallowin --help&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>neznámá volba &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>neočekávaný argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tallowin: the file name given to --save is not text in this system&apos;s encoding; give it a name that is</source>
        <translation>tallowin: název souboru zadaný u --save není text v kódování tohoto systému; zadejte název, který jím je</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nepřijímá žádnou hodnotu</translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the codes are: %2</source>
        <translation>jazyk &apos;%1&apos; neexistuje; dostupné kódy: %2</translation>
    </message>
    <message>
        <source>--save needs a file name</source>
        <translation>--save vyžaduje název souboru</translation>
    </message>
    <message>
        <source>-%1 needs a value</source>
        <translation>-%1 vyžaduje hodnotu</translation>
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
        <translation>Použití: tallowin [volby]
Vytvoří přání k narozeninám: napište jména a vzkaz, prohlédněte si přání
a odešlete ho.

Volby:
%1

Jazyky přání: %2

Bez --save se jména a vzkaz vyplní do polí na první stránce okna. Vynechaný
text ponechá v poli to, co v něm bylo při otevření okna.

Volby grafické knihovny, s jednou nebo dvěma pomlčkami:
%3

Vlastní zprávy grafické knihovny jsou skryté;
QT_LOGGING_RULES=&apos;*=true&apos; je zobrazí.

Návratový kód: 0, když vše proběhlo v pořádku; 1, když přání nešlo uložit
nebo nešlo otevřít okno; 2, když je příkazový řádek chybný.
</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>displej Waylandu &quot;%1&quot; neodpovídá</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>není určen žádný displej X (proměnná DISPLAY není nastavena)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>displej X &quot;%1&quot; neodpovídá</translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation>není nastavena ani WAYLAND_DISPLAY, ani DISPLAY</translation>
    </message>
    <message>
        <source>tallowin: no display to open the window on: %1; start it from a desktop session</source>
        <translation>tallowin: není k dispozici žádný displej, na kterém by šlo otevřít okno: %1; spusťte program z relace pracovního prostředí</translation>
    </message>
    <message>
        <source>tallowin: no window system named &quot;%1&quot; is installed; the installed ones are: %2</source>
        <translation>tallowin: okenní systém s názvem &quot;%1&quot; není nainstalován; nainstalované jsou: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tallowin: cannot write to standard output: %1</source>
        <translation>tallowin: nelze zapisovat na standardní výstup: %1</translation>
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
        <translation>odkaz vede do složky %1, která neexistuje</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>složka %1 neexistuje</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 není složka</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>zařízení</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>pojmenovaná roura</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>soket</translation>
    </message>
    <message>
        <source>the link leads to %1, %2, not to a regular file</source>
        <translation>odkaz vede na %1 (%2), ne na běžný soubor</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>je to %1, ne běžný soubor</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>soubor je jen pro čtení</translation>
    </message>
    <message>
        <source>the file belongs to another user, and in %1 only they may replace it</source>
        <translation>soubor patří jinému uživateli a v %1 ho smí nahradit jen jeho vlastník</translation>
    </message>
    <message>
        <source>%1 is a link that another user put in a folder open to all, and it is not followed</source>
        <translation>%1 je odkaz, který jiný uživatel umístil do složky přístupné všem, a proto se nesleduje</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>překáží složka se stejným názvem</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>the file system has no free inodes left for a new file</source>
        <translation>v souborovém systému už nezbývají volné i-uzly pro nový soubor</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>na zařízení už nezbývá žádné místo</translation>
    </message>
    <message>
        <source>your disk quota is exceeded</source>
        <translation>byla překročena vaše disková kvóta</translation>
    </message>
    <message>
        <source>the file name is too long for the file system</source>
        <translation>název souboru je pro souborový systém příliš dlouhý</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>souborový systém je jen pro čtení</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>do složky %1 nelze zapisovat</translation>
    </message>
    <message>
        <source>the file is too large for the file system</source>
        <translation>soubor je pro souborový systém příliš velký</translation>
    </message>
    <message>
        <source>the links lead round in a circle</source>
        <translation>odkazy tvoří smyčku</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>zařízení ohlásilo chybu vstupu/výstupu</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>This box takes at most %L1 characters; the rest was left out.</source>
        <translation>Toto pole pojme nejvýše %L1 znaků; zbytek byl vynechán.</translation>
    </message>
</context>
<context>
    <name>TextsFit</name>
    <message>
        <source>the recipient&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>jméno příjemce je příliš dlouhé, aby se na přání vešlo celé; bylo zkráceno</translation>
    </message>
    <message>
        <source>the sender&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>jméno odesílatele je příliš dlouhé, aby se na přání vešlo celé; bylo zkráceno</translation>
    </message>
    <message>
        <source>the message is too long to show whole on the card; it is cut short</source>
        <translation>vzkaz je příliš dlouhý, aby se na přání vešel celý; byl zkrácen</translation>
    </message>
    <message>
        <source>The recipient&apos;s name is too long to show whole on the card.</source>
        <translation>Jméno příjemce je příliš dlouhé, aby se na přání vešlo celé.</translation>
    </message>
    <message>
        <source>The sender&apos;s name is too long to show whole on the card.</source>
        <translation>Jméno odesílatele je příliš dlouhé, aby se na přání vešlo celé.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the sender&apos;s name are too long to show whole on the card.</source>
        <translation>Jména příjemce a odesílatele jsou příliš dlouhá, aby se na přání vešla celá.</translation>
    </message>
    <message>
        <source>The message is too long to show whole on the card.</source>
        <translation>Vzkaz je příliš dlouhý, aby se na přání vešel celý.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Jméno příjemce a vzkaz jsou příliš dlouhé, aby se na přání vešly celé.</translation>
    </message>
    <message>
        <source>The sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Jméno odesílatele a vzkaz jsou příliš dlouhé, aby se na přání vešly celé.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name, the sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Jméno příjemce, jméno odesílatele i vzkaz jsou příliš dlouhé, aby se na přání vešly celé.</translation>
    </message>
    <message>
        <source>The card will show what fits, ended with “…”.</source>
        <translation>Na přání bude jen to, co se vejde, zakončené „…“.</translation>
    </message>
    <message>
        <source>Shorten It</source>
        <translation>Zkrátit</translation>
    </message>
    <message>
        <source>View Card As It Is</source>
        <translation>Zobrazit přání tak, jak je</translation>
    </message>
</context>
<context>
    <name>ToolkitOptions</name>
    <message>
        <source>the window system: wayland, xcb, offscreen, ...</source>
        <translation>okenní systém: wayland, xcb, offscreen, ...</translation>
    </message>
    <message>
        <source>where to look for window system plugins</source>
        <translation>kde hledat zásuvné moduly okenního systému</translation>
    </message>
    <message>
        <source>the desktop theme to follow</source>
        <translation>motiv pracovního prostředí, který se má použít</translation>
    </message>
    <message>
        <source>an extra input plugin to load</source>
        <translation>další vstupní modul, který se má načíst</translation>
    </message>
    <message>
        <source>the X display to open the window on</source>
        <translation>displej X, na kterém se má okno otevřít</translation>
    </message>
    <message>
        <source>the window&apos;s size and place, as WIDTHxHEIGHT+X+Y</source>
        <translation>velikost a umístění okna jako ŠÍŘKAxVÝŠKA+X+Y</translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation>totéž pro X11</translation>
    </message>
    <message>
        <source>the window&apos;s title</source>
        <translation>titulek okna</translation>
    </message>
    <message>
        <source>the window&apos;s icon</source>
        <translation>ikona okna</translation>
    </message>
    <message>
        <source>the application name the window system sees</source>
        <translation>název aplikace, jak ho vidí okenní systém</translation>
    </message>
    <message>
        <source>the widget style: fusion, windows, ...</source>
        <translation>styl ovládacích prvků: fusion, windows, ...</translation>
    </message>
    <message>
        <source>a style sheet to apply</source>
        <translation>šablona stylů, která se má použít</translation>
    </message>
    <message>
        <source>lay the window out right to left</source>
        <translation>rozvrhne okno zprava doleva</translation>
    </message>
    <message>
        <source>restore the session with this identifier</source>
        <translation>obnoví relaci s tímto identifikátorem</translation>
    </message>
    <message>
        <source>print how many widgets were left at the end</source>
        <translation>na konci vypíše, kolik ovládacích prvků zůstalo</translation>
    </message>
    <message>
        <source>the QML debugger&apos;s port</source>
        <translation>port ladicího programu QML</translation>
    </message>
    <message>
        <source>never grab the mouse or the keyboard</source>
        <translation>nikdy nezachytává myš ani klávesnici</translation>
    </message>
    <message>
        <source>grab even when run under a debugger</source>
        <translation>zachytává i při běhu v ladicím programu</translation>
    </message>
    <message>
        <source>the X visual to use</source>
        <translation>vizuál X, který se má použít</translation>
    </message>
</context>
<context>
    <name>frm_Birthday</name>
    <message>
        <source>Send it now</source>
        <translation>Odeslat hned</translation>
    </message>
    <message>
        <source>Click here to view Birthday Card now !</source>
        <translation>Klikněte sem a prohlédněte si přání!</translation>
    </message>
    <message>
        <source>View Card</source>
        <translation>Zobrazit přání</translation>
    </message>
    <message>
        <source>Receipient</source>
        <translation>Příjemce</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Odesílatel</translation>
    </message>
    <message>
        <source>Please type in the Birthday Message ^_^</source>
        <translation>Sem napište svůj vzkaz k narozeninám ^_^</translation>
    </message>
    <message>
        <source>Two turning stars</source>
        <translation>Dvě otáčející se hvězdičky</translation>
    </message>
    <message>
        <source>Two champagne glasses and a rose</source>
        <translation>Dvě sklenky šampaňského a růže</translation>
    </message>
    <message>
        <source>A cherub holding a heart</source>
        <translation>Andílek, který drží srdce</translation>
    </message>
    <message>
        <source>A blue gift box</source>
        <translation>Modrá dárková krabička</translation>
    </message>
    <message>
        <source>A gift box that bursts open with a teddy bear</source>
        <translation>Dárková krabička, ze které vyskočí plyšový medvídek</translation>
    </message>
    <message>
        <source>A four-tier birthday cake</source>
        <translation>Čtyřpatrový narozeninový dort</translation>
    </message>
    <message>
        <source>Happy Birthday!!  Hope you have a great year and more to come before you...</source>
        <translation>Všechno nejlepší k narozeninám! Hodně štěstí, zdraví a radosti!</translation>
    </message>
    <message>
        <source>The Card has been now sent to the receipient~~</source>
        <translation>Přání už bylo odesláno příjemci!</translation>
    </message>
    <message>
        <source>Thank You !! © Glimmerdew</source>
        <translation>Děkujeme! © Glimmerdew</translation>
    </message>
    <message>
        <source>A border of blue flowers</source>
        <translation>Ozdobný pruh z modrých květin</translation>
    </message>
    <message>
        <source>A small flower</source>
        <translation>Malá kytička</translation>
    </message>
    <message>
        <source>A small heart</source>
        <translation>Malé srdíčko</translation>
    </message>
    <message>
        <source>Please enter the following in order to create a birthday card to your loved one.</source>
        <translation>Vyplňte prosím následující údaje a vytvořte přání k narozeninám pro někoho blízkého.</translation>
    </message>
    <message>
        <source>Enter text which you want appeared on the card :</source>
        <translation>Text, který se má objevit na přání:</translation>
    </message>
    <message>
        <source>Name of Sender :</source>
        <translation>Jméno odesílatele:</translation>
    </message>
    <message>
        <source>Name of Receipient :</source>
        <translation>Jméno příjemce:</translation>
    </message>
    <message>
        <source>Welcome to Glimmerdew !! </source>
        <translation>Vítejte v Glimmerdew!</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Narozeniny</translation>
    </message>
</context>
</TS>
