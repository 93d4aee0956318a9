<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AttachmentFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is geen map</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>de map %1 is van een andere gebruiker</translation>
    </message>
    <message>
        <source>others may write in the folder %1</source>
        <translation>anderen mogen in de map %1 schrijven</translation>
    </message>
    <message>
        <source>%1 is a link, and links are not followed there</source>
        <translation>%1 is een koppeling, en koppelingen worden daar niet gevolgd</translation>
    </message>
    <message>
        <source>the account has no home folder to keep a cache in</source>
        <translation>het account heeft geen persoonlijke map om een cache in te bewaren</translation>
    </message>
</context>
<context>
    <name>CardDrag</name>
    <message>
        <source>The card was dragged as a still picture only.</source>
        <translation>De kaart is alleen als stilstaande afbeelding versleept.</translation>
    </message>
    <message>
        <source>The animated card could not be written: %1.</source>
        <translation>De geanimeerde kaart kon niet worden geschreven: %1.</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>kan %1 niet opslaan: %2</translation>
    </message>
    <message>
        <source>a card is saved as %1</source>
        <translation>een kaart wordt opgeslagen als %1</translation>
    </message>
    <message>
        <source>the file needs a name before its extension</source>
        <translation>het bestand heeft een naam nodig vóór de extensie</translation>
    </message>
</context>
<context>
    <name>CardFormat</name>
    <message>
        <source>Animated GIF image</source>
        <translation>Geanimeerde GIF-afbeelding</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-afbeelding</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-document</translation>
    </message>
    <message>
        <source>.gif (animated), .png (still) or .pdf (one page)</source>
        <translation>.gif (geanimeerd), .png (stilstaand) of .pdf (één pagina)</translation>
    </message>
</context>
<context>
    <name>CardHandover</name>
    <message>
        <source>Email Card…</source>
        <translation>Kaart e-mailen…</translation>
    </message>
</context>
<context>
    <name>CardKeeper</name>
    <message>
        <source>Edit Texts</source>
        <translation>Teksten bewerken</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Nieuwe kaart</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Kaart opslaan als…</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>Kaart kopiëren</translation>
    </message>
    <message>
        <source>Print Card…</source>
        <translation>Kaart afdrukken…</translation>
    </message>
    <message>
        <source>New Card: Ctrl+N. The Menu key opens the menu.</source>
        <translation>Nieuwe kaart: Ctrl+N. De menutoets opent het menu.</translation>
    </message>
    <message>
        <source>. The Menu key opens the card&apos;s menu.</source>
        <translation>. De menutoets opent het menu van de kaart.</translation>
    </message>
    <message>
        <source>Language of the Card</source>
        <translation>Taal van de kaart</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to save, copy, print or email the card, to edit its texts or to make a new card.</source>
        <translation>Klik met de rechtermuisknop of druk op de menutoets om de kaart op te slaan, te kopiëren, af te drukken of te e-mailen, om de teksten te bewerken of om een nieuwe kaart te maken.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to make a new card.</source>
        <translation>Klik met de rechtermuisknop of druk op de menutoets om een nieuwe kaart te maken.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to choose the language of the card.</source>
        <translation>Klik met de rechtermuisknop of druk op de menutoets om de taal van de kaart te kiezen.</translation>
    </message>
    <message>
        <source>Save Card As</source>
        <translation>Kaart opslaan als</translation>
    </message>
    <message>
        <source>Print Card</source>
        <translation>Kaart afdrukken</translation>
    </message>
</context>
<context>
    <name>CardMailer</name>
    <message>
        <source>The card could not be made ready for mailing: %1.</source>
        <translation>De kaart kon niet klaargemaakt worden om te versturen: %1.</translation>
    </message>
    <message>
        <source>The card was handed to your mail program.</source>
        <translation>De kaart is doorgegeven aan uw e-mailprogramma.</translation>
    </message>
    <message>
        <source>If the new mail shows no card attached, save the card and attach it yourself.</source>
        <translation>Als de nieuwe e-mail geen kaart als bijlage heeft, sla de kaart dan op en voeg die zelf als bijlage toe.</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Kaart opslaan als…</translation>
    </message>
    <message>
        <source>No mail program could be reached to send the card.</source>
        <translation>Er kon geen e-mailprogramma worden bereikt om de kaart te versturen.</translation>
    </message>
    <message>
        <source>Save the card and attach it to a mail yourself.</source>
        <translation>Sla de kaart op en voeg die zelf als bijlage toe aan een e-mail.</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Dear %1</source>
        <translation>Lieve %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Liefs, %1</translation>
    </message>
    <message>
        <source>Birthday card</source>
        <translation>Verjaardagskaart</translation>
    </message>
    <message>
        <source>Birthday card for %1</source>
        <translation>Verjaardagskaart voor %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the name of the recipient</source>
        <translation>de naam van de ontvanger</translation>
    </message>
    <message>
        <source>--to needs a name</source>
        <translation>--to heeft een naam nodig</translation>
    </message>
    <message>
        <source>your own name</source>
        <translation>uw eigen naam</translation>
    </message>
    <message>
        <source>--from needs a name</source>
        <translation>--from heeft een naam nodig</translation>
    </message>
    <message>
        <source>the message on the card</source>
        <translation>het bericht op de kaart</translation>
    </message>
    <message>
        <source>--message needs a text</source>
        <translation>--message heeft een tekst nodig</translation>
    </message>
    <message>
        <source>the language of the card&apos;s own words (the greeting,
the signature and the wish), one of the codes below;
without it, the window&apos;s language</source>
        <translation>de taal van de vaste woorden op de kaart (aanhef,
ondertekening en wens), een van de codes hierna;
zonder deze optie de taal van het venster</translation>
    </message>
    <message>
        <source>--language needs a code</source>
        <translation>--language heeft een code nodig</translation>
    </message>
    <message>
        <source>save the card to FILE and end, opening no window;
the extension picks the format: .gif (animated),
.png (still) or .pdf (one page)</source>
        <translation>de kaart opslaan als FILE en stoppen, zonder
venster; de extensie bepaalt het formaat: .gif
(geanimeerd), .png (stilstaand) of .pdf (één pagina)</translation>
    </message>
    <message>
        <source>--save needs a file</source>
        <translation>--save heeft een bestand nodig</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>deze hulp tonen en stoppen</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>de versie tonen en stoppen</translation>
    </message>
    <message>
        <source>tallowin: %1; see &apos;tallowin --help&apos;</source>
        <translation>tallowin: %1; zie &apos;tallowin --help&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tallowin: the file name given to --save is not text in this system&apos;s encoding; give it a name that is</source>
        <translation>tallowin: de bestandsnaam bij --save is geen tekst in de tekencodering van dit systeem; kies een naam die dat wel is</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 accepteert geen waarde</translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the codes are: %2</source>
        <translation>er is geen taal &apos;%1&apos;; de codes zijn: %2</translation>
    </message>
    <message>
        <source>--save needs a file name</source>
        <translation>--save heeft een bestandsnaam nodig</translation>
    </message>
    <message>
        <source>-%1 needs a value</source>
        <translation>-%1 heeft een waarde nodig</translation>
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
        <translation>Gebruik: tallowin [opties]
Maakt een verjaardagskaart: typ de namen en een bericht, bekijk de kaart en
verstuur hem.

Opties:
%1

Talen van de kaart: %2

Zonder --save vullen de namen en het bericht de vakken op de eerste pagina
van het venster. Een weggelaten tekst houdt wat er in zijn vak staat als het
venster opengaat.

De opties van de toolkit, met één of twee streepjes:
%3

De eigen meldingen van de toolkit zijn verborgen; QT_LOGGING_RULES=&apos;*=true&apos;
toont ze.

Afsluitstatus: 0 als alles goed ging, 1 als de kaart niet kon worden
opgeslagen of er geen venster kon worden geopend, 2 als de opdrachtregel
onjuist is.
</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>het Wayland-scherm &quot;%1&quot; reageert niet</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>er is geen X-scherm opgegeven (DISPLAY is niet ingesteld)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>het X-scherm &quot;%1&quot; reageert niet</translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation>WAYLAND_DISPLAY en DISPLAY zijn geen van beide ingesteld</translation>
    </message>
    <message>
        <source>tallowin: no display to open the window on: %1; start it from a desktop session</source>
        <translation>tallowin: er is geen scherm om het venster op te openen: %1; start het programma vanuit een bureaubladsessie</translation>
    </message>
    <message>
        <source>tallowin: no window system named &quot;%1&quot; is installed; the installed ones are: %2</source>
        <translation>tallowin: er is geen venstersysteem met de naam &quot;%1&quot; geïnstalleerd; wel geïnstalleerd zijn: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tallowin: cannot write to standard output: %1</source>
        <translation>tallowin: kan niet naar de standaarduitvoer schrijven: %1</translation>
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
        <translation>de koppeling wijst naar de map %1, die niet bestaat</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>de map %1 bestaat niet</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is geen map</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>een apparaat</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>een named pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>the link leads to %1, %2, not to a regular file</source>
        <translation>de koppeling wijst naar %1, %2, niet naar een gewoon bestand</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>het is %1, geen gewoon bestand</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>het bestand is alleen-lezen</translation>
    </message>
    <message>
        <source>the file belongs to another user, and in %1 only they may replace it</source>
        <translation>het bestand is van een andere gebruiker, en in %1 mag alleen die het vervangen</translation>
    </message>
    <message>
        <source>%1 is a link that another user put in a folder open to all, and it is not followed</source>
        <translation>%1 is een koppeling die een andere gebruiker in een voor iedereen open map heeft gezet, en die wordt niet gevolgd</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>er staat een map met die naam in de weg</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>the file system has no free inodes left for a new file</source>
        <translation>het bestandssysteem heeft geen vrije inodes meer voor een nieuw bestand</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>er is geen ruimte meer op het apparaat</translation>
    </message>
    <message>
        <source>your disk quota is exceeded</source>
        <translation>uw schijfquotum is overschreden</translation>
    </message>
    <message>
        <source>the file name is too long for the file system</source>
        <translation>de bestandsnaam is te lang voor het bestandssysteem</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>het bestandssysteem is alleen-lezen</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>er kan niet in de map %1 worden geschreven</translation>
    </message>
    <message>
        <source>the file is too large for the file system</source>
        <translation>het bestand is te groot voor het bestandssysteem</translation>
    </message>
    <message>
        <source>the links lead round in a circle</source>
        <translation>de koppelingen verwijzen in een kringetje naar elkaar</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>het apparaat meldde een invoer-/uitvoerfout</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>This box takes at most %L1 characters; the rest was left out.</source>
        <translation>Dit vak bevat hoogstens %L1 tekens; de rest is weggelaten.</translation>
    </message>
</context>
<context>
    <name>TextsFit</name>
    <message>
        <source>the recipient&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>de naam van de ontvanger is te lang om helemaal op de kaart te passen; hij wordt ingekort</translation>
    </message>
    <message>
        <source>the sender&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>de naam van de afzender is te lang om helemaal op de kaart te passen; hij wordt ingekort</translation>
    </message>
    <message>
        <source>the message is too long to show whole on the card; it is cut short</source>
        <translation>het bericht is te lang om helemaal op de kaart te passen; het wordt ingekort</translation>
    </message>
    <message>
        <source>The recipient&apos;s name is too long to show whole on the card.</source>
        <translation>De naam van de ontvanger is te lang om helemaal op de kaart te passen.</translation>
    </message>
    <message>
        <source>The sender&apos;s name is too long to show whole on the card.</source>
        <translation>De naam van de afzender is te lang om helemaal op de kaart te passen.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the sender&apos;s name are too long to show whole on the card.</source>
        <translation>De namen van de ontvanger en de afzender zijn te lang om helemaal op de kaart te passen.</translation>
    </message>
    <message>
        <source>The message is too long to show whole on the card.</source>
        <translation>Het bericht is te lang om helemaal op de kaart te passen.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the message are too long to show whole on the card.</source>
        <translation>De naam van de ontvanger en het bericht zijn te lang om helemaal op de kaart te passen.</translation>
    </message>
    <message>
        <source>The sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>De naam van de afzender en het bericht zijn te lang om helemaal op de kaart te passen.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name, the sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>De naam van de ontvanger, de naam van de afzender en het bericht zijn te lang om helemaal op de kaart te passen.</translation>
    </message>
    <message>
        <source>The card will show what fits, ended with “…”.</source>
        <translation>De kaart toont wat past, afgesloten met ‘…’.</translation>
    </message>
    <message>
        <source>Shorten It</source>
        <translation>Inkorten</translation>
    </message>
    <message>
        <source>View Card As It Is</source>
        <translation>Kaart zo bekijken</translation>
    </message>
</context>
<context>
    <name>ToolkitOptions</name>
    <message>
        <source>the window system: wayland, xcb, offscreen, ...</source>
        <translation>het venstersysteem: wayland, xcb, offscreen, ...</translation>
    </message>
    <message>
        <source>where to look for window system plugins</source>
        <translation>waar plug-ins voor het venstersysteem staan</translation>
    </message>
    <message>
        <source>the desktop theme to follow</source>
        <translation>het te volgen bureaubladthema</translation>
    </message>
    <message>
        <source>an extra input plugin to load</source>
        <translation>een extra invoerplug-in om te laden</translation>
    </message>
    <message>
        <source>the X display to open the window on</source>
        <translation>het X-scherm waarop het venster opent</translation>
    </message>
    <message>
        <source>the window&apos;s size and place, as WIDTHxHEIGHT+X+Y</source>
        <translation>venstergrootte en -plaats, als WIDTHxHEIGHT+X+Y</translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation>hetzelfde, onder X11</translation>
    </message>
    <message>
        <source>the window&apos;s title</source>
        <translation>de titel van het venster</translation>
    </message>
    <message>
        <source>the window&apos;s icon</source>
        <translation>het pictogram van het venster</translation>
    </message>
    <message>
        <source>the application name the window system sees</source>
        <translation>de toepassingsnaam voor het venstersysteem</translation>
    </message>
    <message>
        <source>the widget style: fusion, windows, ...</source>
        <translation>de widgetstijl: fusion, windows, ...</translation>
    </message>
    <message>
        <source>a style sheet to apply</source>
        <translation>een toe te passen stylesheet</translation>
    </message>
    <message>
        <source>lay the window out right to left</source>
        <translation>het venster van rechts naar links indelen</translation>
    </message>
    <message>
        <source>restore the session with this identifier</source>
        <translation>de sessie met deze identificatie herstellen</translation>
    </message>
    <message>
        <source>print how many widgets were left at the end</source>
        <translation>tonen hoeveel widgets er aan het eind over waren</translation>
    </message>
    <message>
        <source>the QML debugger&apos;s port</source>
        <translation>de poort van de QML-debugger</translation>
    </message>
    <message>
        <source>never grab the mouse or the keyboard</source>
        <translation>muis en toetsenbord nooit exclusief vastpakken</translation>
    </message>
    <message>
        <source>grab even when run under a debugger</source>
        <translation>ook vastpakken onder een debugger</translation>
    </message>
    <message>
        <source>the X visual to use</source>
        <translation>de te gebruiken X-visual</translation>
    </message>
</context>
<context>
    <name>frm_Birthday</name>
    <message>
        <source>Send it now</source>
        <translation>Nu versturen</translation>
    </message>
    <message>
        <source>Click here to view Birthday Card now !</source>
        <translation>Klik hier om de verjaardagskaart te bekijken!</translation>
    </message>
    <message>
        <source>View Card</source>
        <translation>Kaart bekijken</translation>
    </message>
    <message>
        <source>Receipient</source>
        <translation>Ontvanger</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Afzender</translation>
    </message>
    <message>
        <source>Please type in the Birthday Message ^_^</source>
        <translation>Typ hier het verjaardagsbericht ^_^</translation>
    </message>
    <message>
        <source>Two turning stars</source>
        <translation>Twee draaiende sterren</translation>
    </message>
    <message>
        <source>Two champagne glasses and a rose</source>
        <translation>Twee champagneglazen en een roos</translation>
    </message>
    <message>
        <source>A cherub holding a heart</source>
        <translation>Een engeltje met een hart in de hand</translation>
    </message>
    <message>
        <source>A blue gift box</source>
        <translation>Een blauw cadeaupakje</translation>
    </message>
    <message>
        <source>A gift box that bursts open with a teddy bear</source>
        <translation>Een cadeaupakje dat openspringt, met een teddybeer erin</translation>
    </message>
    <message>
        <source>A four-tier birthday cake</source>
        <translation>Een verjaardagstaart met vier lagen</translation>
    </message>
    <message>
        <source>Happy Birthday!!  Hope you have a great year and more to come before you...</source>
        <translation>Van harte gefeliciteerd met je verjaardag! Maak er een prachtig jaar van!</translation>
    </message>
    <message>
        <source>The Card has been now sent to the receipient~~</source>
        <translation>De kaart is nu naar de ontvanger verstuurd!</translation>
    </message>
    <message>
        <source>Thank You !! © Glimmerdew</source>
        <translation>Hartelijk dank! © Glimmerdew</translation>
    </message>
    <message>
        <source>A border of blue flowers</source>
        <translation>Een rand van blauwe bloemen</translation>
    </message>
    <message>
        <source>A small flower</source>
        <translation>Een bloemetje</translation>
    </message>
    <message>
        <source>A small heart</source>
        <translation>Een hartje</translation>
    </message>
    <message>
        <source>Please enter the following in order to create a birthday card to your loved one.</source>
        <translation>Vul het volgende in om een verjaardagskaart voor een dierbare te maken.</translation>
    </message>
    <message>
        <source>Enter text which you want appeared on the card :</source>
        <translation>Tekst die op de kaart moet komen:</translation>
    </message>
    <message>
        <source>Name of Sender :</source>
        <translation>Naam afzender:</translation>
    </message>
    <message>
        <source>Name of Receipient :</source>
        <translation>Naam ontvanger:</translation>
    </message>
    <message>
        <source>Welcome to Glimmerdew !! </source>
        <translation>Welkom bij Glimmerdew!</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Verjaardag</translation>
    </message>
</context>
</TS>
