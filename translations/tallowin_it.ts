<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AttachmentFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>la cartella %1 appartiene a un altro utente</translation>
    </message>
    <message>
        <source>others may write in the folder %1</source>
        <translation>altri utenti possono scrivere nella cartella %1</translation>
    </message>
    <message>
        <source>%1 is a link, and links are not followed there</source>
        <translation>%1 è un collegamento, e lì i collegamenti non vengono seguiti</translation>
    </message>
    <message>
        <source>the account has no home folder to keep a cache in</source>
        <translation>l&apos;account non ha una cartella home in cui tenere una cache</translation>
    </message>
</context>
<context>
    <name>CardDrag</name>
    <message>
        <source>The card was dragged as a still picture only.</source>
        <translation>Il biglietto è stato trascinato solo come immagine fissa.</translation>
    </message>
    <message>
        <source>The animated card could not be written: %1.</source>
        <translation>Impossibile scrivere il biglietto animato: %1.</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>impossibile salvare %1: %2</translation>
    </message>
    <message>
        <source>a card is saved as %1</source>
        <translation>un biglietto si salva come %1</translation>
    </message>
    <message>
        <source>the file needs a name before its extension</source>
        <translation>il file deve avere un nome prima dell&apos;estensione</translation>
    </message>
</context>
<context>
    <name>CardFormat</name>
    <message>
        <source>Animated GIF image</source>
        <translation>Immagine GIF animata</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Immagine PNG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>.gif (animated), .png (still) or .pdf (one page)</source>
        <translation>.gif (animato), .png (fisso) o .pdf (una pagina)</translation>
    </message>
</context>
<context>
    <name>CardHandover</name>
    <message>
        <source>Email Card…</source>
        <translation>Invia biglietto per email…</translation>
    </message>
</context>
<context>
    <name>CardKeeper</name>
    <message>
        <source>Edit Texts</source>
        <translation>Modifica testi</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Nuovo biglietto</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Salva biglietto come…</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>Copia biglietto</translation>
    </message>
    <message>
        <source>Print Card…</source>
        <translation>Stampa biglietto…</translation>
    </message>
    <message>
        <source>New Card: Ctrl+N. The Menu key opens the menu.</source>
        <translation>Nuovo biglietto: Ctrl+N. Il tasto Menu apre il menu.</translation>
    </message>
    <message>
        <source>. The Menu key opens the card&apos;s menu.</source>
        <translation>. Il tasto Menu apre il menu del biglietto.</translation>
    </message>
    <message>
        <source>Language of the Card</source>
        <translation>Lingua del biglietto</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to save, copy, print or email the card, to edit its texts or to make a new card.</source>
        <translation>Fai clic destro o premi il tasto Menu per salvare, copiare, stampare o inviare per email il biglietto, modificarne i testi o crearne uno nuovo.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to make a new card.</source>
        <translation>Fai clic destro o premi il tasto Menu per creare un nuovo biglietto.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to choose the language of the card.</source>
        <translation>Fai clic destro o premi il tasto Menu per scegliere la lingua del biglietto.</translation>
    </message>
    <message>
        <source>Save Card As</source>
        <translation>Salva biglietto come</translation>
    </message>
    <message>
        <source>Print Card</source>
        <translation>Stampa biglietto</translation>
    </message>
</context>
<context>
    <name>CardMailer</name>
    <message>
        <source>The card could not be made ready for mailing: %1.</source>
        <translation>Impossibile preparare il biglietto per l&apos;invio: %1.</translation>
    </message>
    <message>
        <source>The card was handed to your mail program.</source>
        <translation>Il biglietto è stato passato al tuo programma di posta.</translation>
    </message>
    <message>
        <source>If the new mail shows no card attached, save the card and attach it yourself.</source>
        <translation>Se il nuovo messaggio non ha il biglietto in allegato, salva il biglietto e allegalo a mano.</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Salva biglietto come…</translation>
    </message>
    <message>
        <source>No mail program could be reached to send the card.</source>
        <translation>Non è stato possibile raggiungere nessun programma di posta per inviare il biglietto.</translation>
    </message>
    <message>
        <source>Save the card and attach it to a mail yourself.</source>
        <translation>Salva il biglietto e allegalo a mano a un messaggio di posta.</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Dear %1</source>
        <translation>Per %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Un abbraccio, %1</translation>
    </message>
    <message>
        <source>Birthday card</source>
        <translation>Biglietto di compleanno</translation>
    </message>
    <message>
        <source>Birthday card for %1</source>
        <translation>Biglietto di compleanno per %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the name of the recipient</source>
        <translation>il nome del destinatario</translation>
    </message>
    <message>
        <source>--to needs a name</source>
        <translation>--to richiede un nome</translation>
    </message>
    <message>
        <source>your own name</source>
        <translation>il proprio nome</translation>
    </message>
    <message>
        <source>--from needs a name</source>
        <translation>--from richiede un nome</translation>
    </message>
    <message>
        <source>the message on the card</source>
        <translation>il messaggio sul biglietto</translation>
    </message>
    <message>
        <source>--message needs a text</source>
        <translation>--message richiede un testo</translation>
    </message>
    <message>
        <source>the language of the card&apos;s own words (the greeting,
the signature and the wish), one of the codes below;
without it, the window&apos;s language</source>
        <translation>la lingua dei testi fissi del biglietto (saluto,
firma e augurio), uno dei codici elencati sotto;
senza questa opzione, la lingua della finestra</translation>
    </message>
    <message>
        <source>--language needs a code</source>
        <translation>--language richiede un codice</translation>
    </message>
    <message>
        <source>save the card to FILE and end, opening no window;
the extension picks the format: .gif (animated),
.png (still) or .pdf (one page)</source>
        <translation>salva il biglietto in FILE ed esce senza aprire
finestre; l&apos;estensione sceglie il formato: .gif
(animato), .png (fisso) o .pdf (una pagina)</translation>
    </message>
    <message>
        <source>--save needs a file</source>
        <translation>--save richiede un file</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>mostra la versione ed esce</translation>
    </message>
    <message>
        <source>tallowin: %1; see &apos;tallowin --help&apos;</source>
        <translation>tallowin: %1; vedere &apos;tallowin --help&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tallowin: the file name given to --save is not text in this system&apos;s encoding; give it a name that is</source>
        <translation>tallowin: il nome di file dato a --save non è testo nella codifica di questo sistema; usare un nome che lo sia</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 non accetta valori</translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the codes are: %2</source>
        <translation>la lingua &apos;%1&apos; non esiste; i codici sono: %2</translation>
    </message>
    <message>
        <source>--save needs a file name</source>
        <translation>--save richiede un nome di file</translation>
    </message>
    <message>
        <source>-%1 needs a value</source>
        <translation>-%1 richiede un valore</translation>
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
        <translation>Uso: tallowin [opzioni]
Crea un biglietto di compleanno: si scrivono i nomi e un messaggio, si guarda
il biglietto, lo si invia.

Opzioni:
%1

Lingue del biglietto: %2

Senza --save, i nomi e il messaggio riempiono le caselle della prima pagina
della finestra. Un testo omesso mantiene ciò che la sua casella contiene
all&apos;apertura della finestra.

Opzioni del toolkit, con uno o due trattini:
%3

I messaggi propri del toolkit sono nascosti; QT_LOGGING_RULES=&apos;*=true&apos; li
mostra.

Stato di uscita: 0 se tutto è andato bene, 1 se non è stato possibile salvare
il biglietto o aprire una finestra, 2 se la riga di comando è errata.
</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>il display Wayland &quot;%1&quot; non risponde</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>nessun display X indicato (DISPLAY non è impostato)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>il display X &quot;%1&quot; non risponde</translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation>né WAYLAND_DISPLAY né DISPLAY sono impostati</translation>
    </message>
    <message>
        <source>tallowin: no display to open the window on: %1; start it from a desktop session</source>
        <translation>tallowin: nessun display su cui aprire la finestra: %1; avviare il programma da una sessione desktop</translation>
    </message>
    <message>
        <source>tallowin: no window system named &quot;%1&quot; is installed; the installed ones are: %2</source>
        <translation>tallowin: non è installato alcun sistema a finestre chiamato &quot;%1&quot;; quelli installati sono: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tallowin: cannot write to standard output: %1</source>
        <translation>tallowin: impossibile scrivere sullo standard output: %1</translation>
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
        <translation>il collegamento porta nella cartella %1, che non esiste</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la cartella %1 non esiste</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una named pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>the link leads to %1, %2, not to a regular file</source>
        <translation>il collegamento porta a %1, %2, non a un file regolare</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>è %1, non un file regolare</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è in sola lettura</translation>
    </message>
    <message>
        <source>the file belongs to another user, and in %1 only they may replace it</source>
        <translation>il file appartiene a un altro utente, e in %1 solo quell&apos;utente può sostituirlo</translation>
    </message>
    <message>
        <source>%1 is a link that another user put in a folder open to all, and it is not followed</source>
        <translation>%1 è un collegamento messo da un altro utente in una cartella aperta a tutti, e non viene seguito</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>c&apos;è già una cartella con quel nome</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>the file system has no free inodes left for a new file</source>
        <translation>il file system non ha più inode liberi per un nuovo file</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>non c&apos;è più spazio sul dispositivo</translation>
    </message>
    <message>
        <source>your disk quota is exceeded</source>
        <translation>la quota disco è stata superata</translation>
    </message>
    <message>
        <source>the file name is too long for the file system</source>
        <translation>il nome del file è troppo lungo per il file system</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>il file system è in sola lettura</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>impossibile scrivere nella cartella %1</translation>
    </message>
    <message>
        <source>the file is too large for the file system</source>
        <translation>il file è troppo grande per il file system</translation>
    </message>
    <message>
        <source>the links lead round in a circle</source>
        <translation>i collegamenti girano in tondo</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>il dispositivo ha segnalato un errore di input/output</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>This box takes at most %L1 characters; the rest was left out.</source>
        <translation>Questa casella accetta al massimo %L1 caratteri; il resto è stato omesso.</translation>
    </message>
</context>
<context>
    <name>TextsFit</name>
    <message>
        <source>the recipient&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>il nome del destinatario è troppo lungo per stare per intero sul biglietto; viene accorciato</translation>
    </message>
    <message>
        <source>the sender&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>il nome del mittente è troppo lungo per stare per intero sul biglietto; viene accorciato</translation>
    </message>
    <message>
        <source>the message is too long to show whole on the card; it is cut short</source>
        <translation>il messaggio è troppo lungo per stare per intero sul biglietto; viene accorciato</translation>
    </message>
    <message>
        <source>The recipient&apos;s name is too long to show whole on the card.</source>
        <translation>Il nome del destinatario è troppo lungo per stare per intero sul biglietto.</translation>
    </message>
    <message>
        <source>The sender&apos;s name is too long to show whole on the card.</source>
        <translation>Il nome del mittente è troppo lungo per stare per intero sul biglietto.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the sender&apos;s name are too long to show whole on the card.</source>
        <translation>Il nome del destinatario e quello del mittente sono troppo lunghi per stare per intero sul biglietto.</translation>
    </message>
    <message>
        <source>The message is too long to show whole on the card.</source>
        <translation>Il messaggio è troppo lungo per stare per intero sul biglietto.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Il nome del destinatario e il messaggio sono troppo lunghi per stare per intero sul biglietto.</translation>
    </message>
    <message>
        <source>The sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Il nome del mittente e il messaggio sono troppo lunghi per stare per intero sul biglietto.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name, the sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Il nome del destinatario, quello del mittente e il messaggio sono troppo lunghi per stare per intero sul biglietto.</translation>
    </message>
    <message>
        <source>The card will show what fits, ended with “…”.</source>
        <translation>Il biglietto mostrerà ciò che ci sta, seguito da «…».</translation>
    </message>
    <message>
        <source>Shorten It</source>
        <translation>Accorcia</translation>
    </message>
    <message>
        <source>View Card As It Is</source>
        <translation>Mostra così com&apos;è</translation>
    </message>
</context>
<context>
    <name>ToolkitOptions</name>
    <message>
        <source>the window system: wayland, xcb, offscreen, ...</source>
        <translation>sistema a finestre: wayland, xcb, offscreen, ...</translation>
    </message>
    <message>
        <source>where to look for window system plugins</source>
        <translation>dove cercare i plugin del sistema a finestre</translation>
    </message>
    <message>
        <source>the desktop theme to follow</source>
        <translation>il tema del desktop da seguire</translation>
    </message>
    <message>
        <source>an extra input plugin to load</source>
        <translation>un plugin di input aggiuntivo da caricare</translation>
    </message>
    <message>
        <source>the X display to open the window on</source>
        <translation>il display X su cui aprire la finestra</translation>
    </message>
    <message>
        <source>the window&apos;s size and place, as WIDTHxHEIGHT+X+Y</source>
        <translation>dimensioni e posizione, come WIDTHxHEIGHT+X+Y</translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation>lo stesso, su X11</translation>
    </message>
    <message>
        <source>the window&apos;s title</source>
        <translation>il titolo della finestra</translation>
    </message>
    <message>
        <source>the window&apos;s icon</source>
        <translation>l&apos;icona della finestra</translation>
    </message>
    <message>
        <source>the application name the window system sees</source>
        <translation>nome dell&apos;applicazione per il sistema a finestre</translation>
    </message>
    <message>
        <source>the widget style: fusion, windows, ...</source>
        <translation>stile dei widget: fusion, windows, ...</translation>
    </message>
    <message>
        <source>a style sheet to apply</source>
        <translation>un foglio di stile da applicare</translation>
    </message>
    <message>
        <source>lay the window out right to left</source>
        <translation>dispone la finestra da destra a sinistra</translation>
    </message>
    <message>
        <source>restore the session with this identifier</source>
        <translation>ripristina la sessione con questo identificativo</translation>
    </message>
    <message>
        <source>print how many widgets were left at the end</source>
        <translation>stampa quanti widget restano alla fine</translation>
    </message>
    <message>
        <source>the QML debugger&apos;s port</source>
        <translation>la porta del debugger QML</translation>
    </message>
    <message>
        <source>never grab the mouse or the keyboard</source>
        <translation>non cattura mai mouse e tastiera</translation>
    </message>
    <message>
        <source>grab even when run under a debugger</source>
        <translation>cattura anche quando è sotto un debugger</translation>
    </message>
    <message>
        <source>the X visual to use</source>
        <translation>il visual X da usare</translation>
    </message>
</context>
<context>
    <name>frm_Birthday</name>
    <message>
        <source>Send it now</source>
        <translation>Invia ora</translation>
    </message>
    <message>
        <source>Click here to view Birthday Card now !</source>
        <translation>Clicca qui per vedere il biglietto di auguri!</translation>
    </message>
    <message>
        <source>View Card</source>
        <translation>Vedi biglietto</translation>
    </message>
    <message>
        <source>Receipient</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Mittente</translation>
    </message>
    <message>
        <source>Please type in the Birthday Message ^_^</source>
        <translation>Scrivi qui il tuo messaggio di auguri ^_^</translation>
    </message>
    <message>
        <source>Two turning stars</source>
        <translation>Due stelle che girano</translation>
    </message>
    <message>
        <source>Two champagne glasses and a rose</source>
        <translation>Due flûte di champagne e una rosa</translation>
    </message>
    <message>
        <source>A cherub holding a heart</source>
        <translation>Un angioletto che tiene un cuore</translation>
    </message>
    <message>
        <source>A blue gift box</source>
        <translation>Un pacco regalo blu</translation>
    </message>
    <message>
        <source>A gift box that bursts open with a teddy bear</source>
        <translation>Un pacco regalo che si apre di colpo e ne esce un orsacchiotto</translation>
    </message>
    <message>
        <source>A four-tier birthday cake</source>
        <translation>Una torta di compleanno a quattro piani</translation>
    </message>
    <message>
        <source>Happy Birthday!!  Hope you have a great year and more to come before you...</source>
        <translation>Buon compleanno! Ti auguro un anno splendido e cento di questi giorni!</translation>
    </message>
    <message>
        <source>The Card has been now sent to the receipient~~</source>
        <translation>Il biglietto è stato inviato al destinatario!</translation>
    </message>
    <message>
        <source>Thank You !! © Glimmerdew</source>
        <translation>Grazie! © Glimmerdew</translation>
    </message>
    <message>
        <source>A border of blue flowers</source>
        <translation>Un bordo di fiori blu</translation>
    </message>
    <message>
        <source>A small flower</source>
        <translation>Un fiorellino</translation>
    </message>
    <message>
        <source>A small heart</source>
        <translation>Un cuoricino</translation>
    </message>
    <message>
        <source>Please enter the following in order to create a birthday card to your loved one.</source>
        <translation>Compila i campi qui sotto per creare un biglietto di compleanno per una persona cara.</translation>
    </message>
    <message>
        <source>Enter text which you want appeared on the card :</source>
        <translation>Testo da scrivere sul biglietto:</translation>
    </message>
    <message>
        <source>Name of Sender :</source>
        <translation>Il tuo nome:</translation>
    </message>
    <message>
        <source>Name of Receipient :</source>
        <translation>Nome del destinatario:</translation>
    </message>
    <message>
        <source>Welcome to Glimmerdew !! </source>
        <translation>Benvenuti su Glimmerdew!</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Compleanno</translation>
    </message>
</context>
</TS>
