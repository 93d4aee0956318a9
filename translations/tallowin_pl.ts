<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AttachmentFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 nie jest katalogiem</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>katalog %1 należy do innego użytkownika</translation>
    </message>
    <message>
        <source>others may write in the folder %1</source>
        <translation>inni użytkownicy mogą zapisywać w katalogu %1</translation>
    </message>
    <message>
        <source>%1 is a link, and links are not followed there</source>
        <translation>%1 jest dowiązaniem, a w tym miejscu dowiązania nie są rozwijane</translation>
    </message>
    <message>
        <source>the account has no home folder to keep a cache in</source>
        <translation>konto nie ma katalogu domowego, w którym można by przechowywać pamięć podręczną</translation>
    </message>
</context>
<context>
    <name>CardDrag</name>
    <message>
        <source>The card was dragged as a still picture only.</source>
        <translation>Kartkę przeciągnięto tylko jako nieruchomy obraz.</translation>
    </message>
    <message>
        <source>The animated card could not be written: %1.</source>
        <translation>Nie udało się zapisać animowanej kartki: %1.</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>a card is saved as %1</source>
        <translation>kartkę zapisuje się jako %1</translation>
    </message>
    <message>
        <source>the file needs a name before its extension</source>
        <translation>plik musi mieć nazwę przed rozszerzeniem</translation>
    </message>
</context>
<context>
    <name>CardFormat</name>
    <message>
        <source>Animated GIF image</source>
        <translation>Animowany obraz GIF</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Obraz PNG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Dokument PDF</translation>
    </message>
    <message>
        <source>.gif (animated), .png (still) or .pdf (one page)</source>
        <translation>.gif (animowana), .png (nieruchoma) lub .pdf (jedna strona)</translation>
    </message>
</context>
<context>
    <name>CardHandover</name>
    <message>
        <source>Email Card…</source>
        <translation>Wyślij kartkę e-mailem…</translation>
    </message>
</context>
<context>
    <name>CardKeeper</name>
    <message>
        <source>Edit Texts</source>
        <translation>Edytuj teksty</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Nowa kartka</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Zapisz kartkę jako…</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>Kopiuj kartkę</translation>
    </message>
    <message>
        <source>Print Card…</source>
        <translation>Drukuj kartkę…</translation>
    </message>
    <message>
        <source>New Card: Ctrl+N. The Menu key opens the menu.</source>
        <translation>Nowa kartka: Ctrl+N. Klawisz Menu otwiera menu.</translation>
    </message>
    <message>
        <source>. The Menu key opens the card&apos;s menu.</source>
        <translation>. Klawisz Menu otwiera menu kartki.</translation>
    </message>
    <message>
        <source>Language of the Card</source>
        <translation>Język kartki</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to save, copy, print or email the card, to edit its texts or to make a new card.</source>
        <translation>Kliknij prawym przyciskiem myszy lub naciśnij klawisz Menu, aby zapisać, skopiować, wydrukować lub wysłać kartkę e-mailem, edytować jej teksty albo utworzyć nową kartkę.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to make a new card.</source>
        <translation>Kliknij prawym przyciskiem myszy lub naciśnij klawisz Menu, aby utworzyć nową kartkę.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to choose the language of the card.</source>
        <translation>Kliknij prawym przyciskiem myszy lub naciśnij klawisz Menu, aby wybrać język kartki.</translation>
    </message>
    <message>
        <source>Save Card As</source>
        <translation>Zapisz kartkę jako</translation>
    </message>
    <message>
        <source>Print Card</source>
        <translation>Drukuj kartkę</translation>
    </message>
</context>
<context>
    <name>CardMailer</name>
    <message>
        <source>The card could not be made ready for mailing: %1.</source>
        <translation>Nie udało się przygotować kartki do wysłania e-mailem: %1.</translation>
    </message>
    <message>
        <source>The card was handed to your mail program.</source>
        <translation>Kartkę przekazano do programu pocztowego.</translation>
    </message>
    <message>
        <source>If the new mail shows no card attached, save the card and attach it yourself.</source>
        <translation>Jeśli w nowej wiadomości nie widać załączonej kartki, zapisz kartkę i załącz ją samodzielnie.</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Zapisz kartkę jako…</translation>
    </message>
    <message>
        <source>No mail program could be reached to send the card.</source>
        <translation>Nie udało się połączyć z żadnym programem pocztowym, by wysłać kartkę.</translation>
    </message>
    <message>
        <source>Save the card and attach it to a mail yourself.</source>
        <translation>Zapisz kartkę i samodzielnie załącz ją do wiadomości e-mail.</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Dear %1</source>
        <translation>Dla: %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Z najlepszymi życzeniami, %1</translation>
    </message>
    <message>
        <source>Birthday card</source>
        <translation>Kartka urodzinowa</translation>
    </message>
    <message>
        <source>Birthday card for %1</source>
        <translation>Kartka urodzinowa – %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the name of the recipient</source>
        <translation>imię odbiorcy</translation>
    </message>
    <message>
        <source>--to needs a name</source>
        <translation>--to wymaga imienia</translation>
    </message>
    <message>
        <source>your own name</source>
        <translation>twoje imię</translation>
    </message>
    <message>
        <source>--from needs a name</source>
        <translation>--from wymaga imienia</translation>
    </message>
    <message>
        <source>the message on the card</source>
        <translation>wiadomość na kartce</translation>
    </message>
    <message>
        <source>--message needs a text</source>
        <translation>--message wymaga tekstu</translation>
    </message>
    <message>
        <source>the language of the card&apos;s own words (the greeting,
the signature and the wish), one of the codes below;
without it, the window&apos;s language</source>
        <translation>język stałych tekstów kartki (powitania, podpisu
i życzeń), jeden z poniższych kodów; bez tej
opcji – język okna</translation>
    </message>
    <message>
        <source>--language needs a code</source>
        <translation>--language wymaga kodu</translation>
    </message>
    <message>
        <source>save the card to FILE and end, opening no window;
the extension picks the format: .gif (animated),
.png (still) or .pdf (one page)</source>
        <translation>zapisuje kartkę do pliku FILE i kończy, bez okna;
format wynika z rozszerzenia: .gif (animowana),
.png (nieruchoma) lub .pdf (jedna strona)</translation>
    </message>
    <message>
        <source>--save needs a file</source>
        <translation>--save wymaga pliku</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>wyświetla tę pomoc i kończy działanie</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>wyświetla wersję i kończy działanie</translation>
    </message>
    <message>
        <source>tallowin: %1; see &apos;tallowin --help&apos;</source>
        <translation>tallowin: %1; zobacz &apos;tallowin --help&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tallowin: the file name given to --save is not text in this system&apos;s encoding; give it a name that is</source>
        <translation>tallowin: nazwa pliku podana dla --save nie jest tekstem w kodowaniu tego systemu; podaj nazwę, która nim jest</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the codes are: %2</source>
        <translation>nie ma języka &apos;%1&apos;; dostępne kody: %2</translation>
    </message>
    <message>
        <source>--save needs a file name</source>
        <translation>--save wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>-%1 needs a value</source>
        <translation>-%1 wymaga wartości</translation>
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
        <translation>Użycie: tallowin [opcje]
Tworzy kartkę urodzinową: wpisz imiona i wiadomość, obejrzyj kartkę, wyślij ją.

Opcje:
%1

Języki kartki: %2

Bez --save imiona i wiadomość trafiają do pól na pierwszej stronie okna.
Pominięty tekst zostawia w polu to, co było w nim po otwarciu okna.

Opcje biblioteki graficznej, z jednym albo dwoma myślnikami:
%3

Własne komunikaty biblioteki graficznej są ukryte;
QT_LOGGING_RULES=&apos;*=true&apos; je pokazuje.

Kod wyjścia: 0, gdy wszystko się udało; 1, gdy nie udało się zapisać kartki
albo otworzyć okna; 2, gdy wiersz poleceń jest błędny.
</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>ekran Wayland &quot;%1&quot; nie odpowiada</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>nie wskazano ekranu X (zmienna DISPLAY nie jest ustawiona)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>ekran X &quot;%1&quot; nie odpowiada</translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation>nie ustawiono ani WAYLAND_DISPLAY, ani DISPLAY</translation>
    </message>
    <message>
        <source>tallowin: no display to open the window on: %1; start it from a desktop session</source>
        <translation>tallowin: brak ekranu, na którym można otworzyć okno: %1; uruchom program w sesji pulpitu</translation>
    </message>
    <message>
        <source>tallowin: no window system named &quot;%1&quot; is installed; the installed ones are: %2</source>
        <translation>tallowin: nie zainstalowano systemu okien o nazwie &quot;%1&quot;; zainstalowane są: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tallowin: cannot write to standard output: %1</source>
        <translation>tallowin: nie można pisać na standardowe wyjście: %1</translation>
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
        <translation>dowiązanie prowadzi do katalogu %1, który nie istnieje</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>katalog %1 nie istnieje</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 nie jest katalogiem</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzenie</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>potok nazwany</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>the link leads to %1, %2, not to a regular file</source>
        <translation>dowiązanie prowadzi do %1 (%2), a nie do zwykłego pliku</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>to %1, a nie zwykły plik</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the file belongs to another user, and in %1 only they may replace it</source>
        <translation>plik należy do innego użytkownika, a w %1 tylko właściciel może go zastąpić</translation>
    </message>
    <message>
        <source>%1 is a link that another user put in a folder open to all, and it is not followed</source>
        <translation>%1 to dowiązanie, które inny użytkownik umieścił w katalogu dostępnym dla wszystkich, więc nie jest ono rozwijane</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>istnieje już katalog o tej nazwie</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>the file system has no free inodes left for a new file</source>
        <translation>w systemie plików nie ma już wolnych i-węzłów na nowy plik</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>na urządzeniu nie ma już wolnego miejsca</translation>
    </message>
    <message>
        <source>your disk quota is exceeded</source>
        <translation>przekroczono twój przydział miejsca na dysku</translation>
    </message>
    <message>
        <source>the file name is too long for the file system</source>
        <translation>nazwa pliku jest za długa dla systemu plików</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>system plików jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>nie można zapisywać w katalogu %1</translation>
    </message>
    <message>
        <source>the file is too large for the file system</source>
        <translation>plik jest za duży dla systemu plików</translation>
    </message>
    <message>
        <source>the links lead round in a circle</source>
        <translation>dowiązania tworzą pętlę</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>urządzenie zgłosiło błąd wejścia/wyjścia</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>This box takes at most %L1 characters; the rest was left out.</source>
        <translation>To pole mieści najwyżej %L1 znaków; resztę pominięto.</translation>
    </message>
</context>
<context>
    <name>TextsFit</name>
    <message>
        <source>the recipient&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>imię odbiorcy jest za długie, by zmieścić się w całości na kartce; zostało skrócone</translation>
    </message>
    <message>
        <source>the sender&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>imię nadawcy jest za długie, by zmieścić się w całości na kartce; zostało skrócone</translation>
    </message>
    <message>
        <source>the message is too long to show whole on the card; it is cut short</source>
        <translation>wiadomość jest za długa, by zmieścić się w całości na kartce; została skrócona</translation>
    </message>
    <message>
        <source>The recipient&apos;s name is too long to show whole on the card.</source>
        <translation>Imię odbiorcy jest za długie, by zmieścić się w całości na kartce.</translation>
    </message>
    <message>
        <source>The sender&apos;s name is too long to show whole on the card.</source>
        <translation>Imię nadawcy jest za długie, by zmieścić się w całości na kartce.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the sender&apos;s name are too long to show whole on the card.</source>
        <translation>Imiona odbiorcy i nadawcy są za długie, by zmieścić się w całości na kartce.</translation>
    </message>
    <message>
        <source>The message is too long to show whole on the card.</source>
        <translation>Wiadomość jest za długa, by zmieścić się w całości na kartce.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Imię odbiorcy i wiadomość są za długie, by zmieścić się w całości na kartce.</translation>
    </message>
    <message>
        <source>The sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Imię nadawcy i wiadomość są za długie, by zmieścić się w całości na kartce.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name, the sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Imiona odbiorcy i nadawcy oraz wiadomość są za długie, by zmieścić się w całości na kartce.</translation>
    </message>
    <message>
        <source>The card will show what fits, ended with “…”.</source>
        <translation>Na kartce pojawi się tyle, ile się zmieści, z „…” na końcu.</translation>
    </message>
    <message>
        <source>Shorten It</source>
        <translation>Skróć</translation>
    </message>
    <message>
        <source>View Card As It Is</source>
        <translation>Pokaż kartkę bez zmian</translation>
    </message>
</context>
<context>
    <name>ToolkitOptions</name>
    <message>
        <source>the window system: wayland, xcb, offscreen, ...</source>
        <translation>system okien: wayland, xcb, offscreen, ...</translation>
    </message>
    <message>
        <source>where to look for window system plugins</source>
        <translation>gdzie szukać wtyczek systemu okien</translation>
    </message>
    <message>
        <source>the desktop theme to follow</source>
        <translation>motyw pulpitu, który ma być użyty</translation>
    </message>
    <message>
        <source>an extra input plugin to load</source>
        <translation>dodatkowa wtyczka wprowadzania do wczytania</translation>
    </message>
    <message>
        <source>the X display to open the window on</source>
        <translation>ekran X, na którym ma się otworzyć okno</translation>
    </message>
    <message>
        <source>the window&apos;s size and place, as WIDTHxHEIGHT+X+Y</source>
        <translation>rozmiar i położenie okna: SZEROKOŚĆxWYSOKOŚĆ+X+Y</translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation>to samo, w X11</translation>
    </message>
    <message>
        <source>the window&apos;s title</source>
        <translation>tytuł okna</translation>
    </message>
    <message>
        <source>the window&apos;s icon</source>
        <translation>ikona okna</translation>
    </message>
    <message>
        <source>the application name the window system sees</source>
        <translation>nazwa aplikacji widziana przez system okien</translation>
    </message>
    <message>
        <source>the widget style: fusion, windows, ...</source>
        <translation>styl widżetów: fusion, windows, ...</translation>
    </message>
    <message>
        <source>a style sheet to apply</source>
        <translation>arkusz stylów do zastosowania</translation>
    </message>
    <message>
        <source>lay the window out right to left</source>
        <translation>układa okno od prawej do lewej</translation>
    </message>
    <message>
        <source>restore the session with this identifier</source>
        <translation>przywraca sesję o tym identyfikatorze</translation>
    </message>
    <message>
        <source>print how many widgets were left at the end</source>
        <translation>wypisuje na końcu, ile widżetów pozostało</translation>
    </message>
    <message>
        <source>the QML debugger&apos;s port</source>
        <translation>port debugera QML</translation>
    </message>
    <message>
        <source>never grab the mouse or the keyboard</source>
        <translation>nigdy nie przechwytuje myszy ani klawiatury</translation>
    </message>
    <message>
        <source>grab even when run under a debugger</source>
        <translation>przechwytuje nawet pod debugerem</translation>
    </message>
    <message>
        <source>the X visual to use</source>
        <translation>wizual X do użycia</translation>
    </message>
</context>
<context>
    <name>frm_Birthday</name>
    <message>
        <source>Send it now</source>
        <translation>Wyślij teraz</translation>
    </message>
    <message>
        <source>Click here to view Birthday Card now !</source>
        <translation>Kliknij tutaj, aby zobaczyć kartkę!</translation>
    </message>
    <message>
        <source>View Card</source>
        <translation>Zobacz kartkę</translation>
    </message>
    <message>
        <source>Receipient</source>
        <translation>Odbiorca</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Nadawca</translation>
    </message>
    <message>
        <source>Please type in the Birthday Message ^_^</source>
        <translation>Wpisz tu swoje życzenia urodzinowe ^_^</translation>
    </message>
    <message>
        <source>Two turning stars</source>
        <translation>Dwie obracające się gwiazdki</translation>
    </message>
    <message>
        <source>Two champagne glasses and a rose</source>
        <translation>Dwa kieliszki szampana i róża</translation>
    </message>
    <message>
        <source>A cherub holding a heart</source>
        <translation>Aniołek trzymający serce</translation>
    </message>
    <message>
        <source>A blue gift box</source>
        <translation>Niebieskie pudełko z prezentem</translation>
    </message>
    <message>
        <source>A gift box that bursts open with a teddy bear</source>
        <translation>Pudełko z prezentem, z którego wyskakuje pluszowy miś</translation>
    </message>
    <message>
        <source>A four-tier birthday cake</source>
        <translation>Czteropiętrowy tort urodzinowy</translation>
    </message>
    <message>
        <source>Happy Birthday!!  Hope you have a great year and more to come before you...</source>
        <translation>Sto lat! Zdrowia, szczęścia i spełnienia wszystkich marzeń!</translation>
    </message>
    <message>
        <source>The Card has been now sent to the receipient~~</source>
        <translation>Kartka została wysłana do odbiorcy!</translation>
    </message>
    <message>
        <source>Thank You !! © Glimmerdew</source>
        <translation>Dziękujemy! © Glimmerdew</translation>
    </message>
    <message>
        <source>A border of blue flowers</source>
        <translation>Szlaczek z niebieskich kwiatów</translation>
    </message>
    <message>
        <source>A small flower</source>
        <translation>Mały kwiatek</translation>
    </message>
    <message>
        <source>A small heart</source>
        <translation>Małe serduszko</translation>
    </message>
    <message>
        <source>Please enter the following in order to create a birthday card to your loved one.</source>
        <translation>Wypełnij poniższe pola, aby przygotować kartkę urodzinową dla bliskiej osoby.</translation>
    </message>
    <message>
        <source>Enter text which you want appeared on the card :</source>
        <translation>Tekst, który ma się znaleźć na kartce:</translation>
    </message>
    <message>
        <source>Name of Sender :</source>
        <translation>Imię nadawcy:</translation>
    </message>
    <message>
        <source>Name of Receipient :</source>
        <translation>Imię odbiorcy:</translation>
    </message>
    <message>
        <source>Welcome to Glimmerdew !! </source>
        <translation>Witamy w Glimmerdew!</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Urodziny</translation>
    </message>
</context>
</TS>
