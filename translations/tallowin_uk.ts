<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>AttachmentFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не тека</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>тека %1 належить іншому користувачеві</translation>
    </message>
    <message>
        <source>others may write in the folder %1</source>
        <translation>до теки %1 можуть записувати інші користувачі</translation>
    </message>
    <message>
        <source>%1 is a link, and links are not followed there</source>
        <translation>%1 — посилання, а переходити за посиланнями там не можна</translation>
    </message>
    <message>
        <source>the account has no home folder to keep a cache in</source>
        <translation>обліковий запис не має домашньої теки, де можна зберігати кеш</translation>
    </message>
</context>
<context>
    <name>CardDrag</name>
    <message>
        <source>The card was dragged as a still picture only.</source>
        <translation>Листівку перетягнуто лише як нерухоме зображення.</translation>
    </message>
    <message>
        <source>The animated card could not be written: %1.</source>
        <translation>Не вдалося записати анімовану листівку: %1.</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>не вдалося зберегти %1: %2</translation>
    </message>
    <message>
        <source>a card is saved as %1</source>
        <translation>листівку можна зберегти лише як %1</translation>
    </message>
    <message>
        <source>the file needs a name before its extension</source>
        <translation>перед розширенням файлу має бути назва</translation>
    </message>
</context>
<context>
    <name>CardFormat</name>
    <message>
        <source>Animated GIF image</source>
        <translation>Анімоване зображення GIF</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Зображення PNG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Документ PDF</translation>
    </message>
    <message>
        <source>.gif (animated), .png (still) or .pdf (one page)</source>
        <translation>.gif (анімація), .png (нерухоме зображення) або .pdf (одна сторінка)</translation>
    </message>
</context>
<context>
    <name>CardHandover</name>
    <message>
        <source>Email Card…</source>
        <translation>Надіслати поштою…</translation>
    </message>
</context>
<context>
    <name>CardKeeper</name>
    <message>
        <source>Edit Texts</source>
        <translation>Змінити тексти</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Нова листівка</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Зберегти листівку як…</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>Копіювати листівку</translation>
    </message>
    <message>
        <source>Print Card…</source>
        <translation>Надрукувати листівку…</translation>
    </message>
    <message>
        <source>New Card: Ctrl+N. The Menu key opens the menu.</source>
        <translation>Нова листівка: Ctrl+N. Клавіша меню відкриває меню.</translation>
    </message>
    <message>
        <source>. The Menu key opens the card&apos;s menu.</source>
        <translation>. Клавіша меню відкриває меню листівки.</translation>
    </message>
    <message>
        <source>Language of the Card</source>
        <translation>Мова листівки</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to save, copy, print or email the card, to edit its texts or to make a new card.</source>
        <translation>Клацніть правою кнопкою миші або натисніть клавішу меню, щоб зберегти, скопіювати, надрукувати чи надіслати листівку поштою, змінити її тексти або створити нову листівку.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to make a new card.</source>
        <translation>Клацніть правою кнопкою миші або натисніть клавішу меню, щоб створити нову листівку.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to choose the language of the card.</source>
        <translation>Клацніть правою кнопкою миші або натисніть клавішу меню, щоб вибрати мову листівки.</translation>
    </message>
    <message>
        <source>Save Card As</source>
        <translation>Зберегти листівку як</translation>
    </message>
    <message>
        <source>Print Card</source>
        <translation>Друк листівки</translation>
    </message>
</context>
<context>
    <name>CardMailer</name>
    <message>
        <source>The card could not be made ready for mailing: %1.</source>
        <translation>Не вдалося підготувати листівку до надсилання поштою: %1.</translation>
    </message>
    <message>
        <source>The card was handed to your mail program.</source>
        <translation>Листівку передано до вашої поштової програми.</translation>
    </message>
    <message>
        <source>If the new mail shows no card attached, save the card and attach it yourself.</source>
        <translation>Якщо листівку не додано до нового листа, збережіть її та додайте вручну.</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Зберегти листівку як…</translation>
    </message>
    <message>
        <source>No mail program could be reached to send the card.</source>
        <translation>Не вдалося звернутися до жодної поштової програми, щоб надіслати листівку.</translation>
    </message>
    <message>
        <source>Save the card and attach it to a mail yourself.</source>
        <translation>Збережіть листівку та додайте її до листа вручну.</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Dear %1</source>
        <translation>%1, вітаю!</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>З любов’ю, %1</translation>
    </message>
    <message>
        <source>Birthday card</source>
        <translation>Листівка з днем народження</translation>
    </message>
    <message>
        <source>Birthday card for %1</source>
        <translation>Листівка з днем народження — %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the name of the recipient</source>
        <translation>ім’я отримувача</translation>
    </message>
    <message>
        <source>--to needs a name</source>
        <translation>для --to потрібне ім’я</translation>
    </message>
    <message>
        <source>your own name</source>
        <translation>ваше ім’я</translation>
    </message>
    <message>
        <source>--from needs a name</source>
        <translation>для --from потрібне ім’я</translation>
    </message>
    <message>
        <source>the message on the card</source>
        <translation>текст привітання на листівці</translation>
    </message>
    <message>
        <source>--message needs a text</source>
        <translation>для --message потрібен текст</translation>
    </message>
    <message>
        <source>the language of the card&apos;s own words (the greeting,
the signature and the wish), one of the codes below;
without it, the window&apos;s language</source>
        <translation>мова слів самої листівки (звертання, підпису
й побажання), один із кодів нижче; без нього —
мова вікна</translation>
    </message>
    <message>
        <source>--language needs a code</source>
        <translation>для --language потрібен код</translation>
    </message>
    <message>
        <source>save the card to FILE and end, opening no window;
the extension picks the format: .gif (animated),
.png (still) or .pdf (one page)</source>
        <translation>зберегти листівку у FILE і вийти, не відкриваючи
вікна; формат задає розширення: .gif (анімація),
.png (нерухома) або .pdf (одна сторінка)</translation>
    </message>
    <message>
        <source>--save needs a file</source>
        <translation>для --save потрібен файл</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>показати цю довідку й вийти</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>показати версію й вийти</translation>
    </message>
    <message>
        <source>tallowin: %1; see &apos;tallowin --help&apos;</source>
        <translation>tallowin: %1; див. &apos;tallowin --help&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>невідомий параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>зайвий аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tallowin: the file name given to --save is not text in this system&apos;s encoding; give it a name that is</source>
        <translation>tallowin: назва файлу, вказана в --save, не є текстом у кодуванні цієї системи; вкажіть назву в цьому кодуванні</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 не приймає значення</translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the codes are: %2</source>
        <translation>мови &apos;%1&apos; немає; доступні коди: %2</translation>
    </message>
    <message>
        <source>--save needs a file name</source>
        <translation>для --save потрібна назва файлу</translation>
    </message>
    <message>
        <source>-%1 needs a value</source>
        <translation>для -%1 потрібне значення</translation>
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
        <translation>Використання: tallowin [параметри]
Створює листівку з днем народження: введіть імена й привітання, перегляньте
листівку та надішліть її.

Параметри:
%1

Мови листівки: %2

Без --save імена й привітання потрапляють у поля першої сторінки вікна.
Якщо текст не вказано, у полі лишається те, що було під час відкриття вікна.

Параметри графічної бібліотеки, з одним або двома дефісами:
%3

Власні повідомлення графічної бібліотеки приховано;
QT_LOGGING_RULES=&apos;*=true&apos; показує їх.

Код виходу: 0, якщо все пройшло успішно; 1, якщо не вдалося зберегти
листівку або відкрити вікно; 2, якщо командний рядок неправильний.
</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>дисплей Wayland &quot;%1&quot; не відповідає</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>дисплей X не вказано (змінну DISPLAY не задано)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>дисплей X &quot;%1&quot; не відповідає</translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation>не задано ані WAYLAND_DISPLAY, ані DISPLAY</translation>
    </message>
    <message>
        <source>tallowin: no display to open the window on: %1; start it from a desktop session</source>
        <translation>tallowin: немає дисплея, на якому можна відкрити вікно: %1; запустіть програму із сеансу стільниці</translation>
    </message>
    <message>
        <source>tallowin: no window system named &quot;%1&quot; is installed; the installed ones are: %2</source>
        <translation>tallowin: віконну систему з назвою &quot;%1&quot; не встановлено; встановлено: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tallowin: cannot write to standard output: %1</source>
        <translation>tallowin: не вдалося записати до стандартного виводу: %1</translation>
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
        <translation>посилання веде до теки %1, якої не існує</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>теки %1 не існує</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не тека</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>пристрій</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>іменований канал</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>the link leads to %1, %2, not to a regular file</source>
        <translation>посилання веде до %1 (%2), а не до звичайного файлу</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>це %1, а не звичайний файл</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступний лише для читання</translation>
    </message>
    <message>
        <source>the file belongs to another user, and in %1 only they may replace it</source>
        <translation>файл належить іншому користувачеві, а в теці %1 замінити його може лише власник</translation>
    </message>
    <message>
        <source>%1 is a link that another user put in a folder open to all, and it is not followed</source>
        <translation>%1 — посилання, яке інший користувач поклав до загальнодоступної теки, тому за ним не переходять</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>заважає тека з такою самою назвою</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>the file system has no free inodes left for a new file</source>
        <translation>у файловій системі не лишилося вільних індексних вузлів (inode) для нового файлу</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>на пристрої не лишилося вільного місця</translation>
    </message>
    <message>
        <source>your disk quota is exceeded</source>
        <translation>перевищено вашу дискову квоту</translation>
    </message>
    <message>
        <source>the file name is too long for the file system</source>
        <translation>назва файлу задовга для цієї файлової системи</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>файлова система доступна лише для читання</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>до теки %1 не можна записувати</translation>
    </message>
    <message>
        <source>the file is too large for the file system</source>
        <translation>файл завеликий для цієї файлової системи</translation>
    </message>
    <message>
        <source>the links lead round in a circle</source>
        <translation>посилання утворюють замкнене коло</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>пристрій повідомив про помилку введення-виведення</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>This box takes at most %L1 characters; the rest was left out.</source>
        <translation>Максимум символів у цьому полі: %L1; решту відкинуто.</translation>
    </message>
</context>
<context>
    <name>TextsFit</name>
    <message>
        <source>the recipient&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>ім’я отримувача задовге, щоб повністю поміститися на листівці; його обрізано</translation>
    </message>
    <message>
        <source>the sender&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>ім’я відправника задовге, щоб повністю поміститися на листівці; його обрізано</translation>
    </message>
    <message>
        <source>the message is too long to show whole on the card; it is cut short</source>
        <translation>привітання задовге, щоб повністю поміститися на листівці; його обрізано</translation>
    </message>
    <message>
        <source>The recipient&apos;s name is too long to show whole on the card.</source>
        <translation>Ім’я отримувача задовге, щоб повністю поміститися на листівці.</translation>
    </message>
    <message>
        <source>The sender&apos;s name is too long to show whole on the card.</source>
        <translation>Ім’я відправника задовге, щоб повністю поміститися на листівці.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the sender&apos;s name are too long to show whole on the card.</source>
        <translation>Імена отримувача й відправника задовгі, щоб повністю поміститися на листівці.</translation>
    </message>
    <message>
        <source>The message is too long to show whole on the card.</source>
        <translation>Привітання задовге, щоб повністю поміститися на листівці.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Ім’я отримувача й привітання задовгі, щоб повністю поміститися на листівці.</translation>
    </message>
    <message>
        <source>The sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Ім’я відправника й привітання задовгі, щоб повністю поміститися на листівці.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name, the sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Імена отримувача й відправника, а також привітання задовгі, щоб повністю поміститися на листівці.</translation>
    </message>
    <message>
        <source>The card will show what fits, ended with “…”.</source>
        <translation>Листівка покаже те, що поміститься, з «…» у кінці.</translation>
    </message>
    <message>
        <source>Shorten It</source>
        <translation>Скоротити</translation>
    </message>
    <message>
        <source>View Card As It Is</source>
        <translation>Показати як є</translation>
    </message>
</context>
<context>
    <name>ToolkitOptions</name>
    <message>
        <source>the window system: wayland, xcb, offscreen, ...</source>
        <translation>віконна система: wayland, xcb, offscreen, ...</translation>
    </message>
    <message>
        <source>where to look for window system plugins</source>
        <translation>де шукати модулі віконної системи</translation>
    </message>
    <message>
        <source>the desktop theme to follow</source>
        <translation>тема стільниці, якої слід дотримуватися</translation>
    </message>
    <message>
        <source>an extra input plugin to load</source>
        <translation>додатковий модуль введення для завантаження</translation>
    </message>
    <message>
        <source>the X display to open the window on</source>
        <translation>дисплей X, на якому відкрити вікно</translation>
    </message>
    <message>
        <source>the window&apos;s size and place, as WIDTHxHEIGHT+X+Y</source>
        <translation>розмір і положення вікна як WIDTHxHEIGHT+X+Y</translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation>те саме для X11</translation>
    </message>
    <message>
        <source>the window&apos;s title</source>
        <translation>заголовок вікна</translation>
    </message>
    <message>
        <source>the window&apos;s icon</source>
        <translation>піктограма вікна</translation>
    </message>
    <message>
        <source>the application name the window system sees</source>
        <translation>назва програми для віконної системи</translation>
    </message>
    <message>
        <source>the widget style: fusion, windows, ...</source>
        <translation>стиль віджетів: fusion, windows, ...</translation>
    </message>
    <message>
        <source>a style sheet to apply</source>
        <translation>таблиця стилів, яку слід застосувати</translation>
    </message>
    <message>
        <source>lay the window out right to left</source>
        <translation>розташовувати вміст вікна справа наліво</translation>
    </message>
    <message>
        <source>restore the session with this identifier</source>
        <translation>відновити сеанс із цим ідентифікатором</translation>
    </message>
    <message>
        <source>print how many widgets were left at the end</source>
        <translation>наприкінці вивести кількість віджетів, що лишилися</translation>
    </message>
    <message>
        <source>the QML debugger&apos;s port</source>
        <translation>порт зневаджувача QML</translation>
    </message>
    <message>
        <source>never grab the mouse or the keyboard</source>
        <translation>ніколи не захоплювати мишу чи клавіатуру</translation>
    </message>
    <message>
        <source>grab even when run under a debugger</source>
        <translation>захоплювати навіть під зневаджувачем</translation>
    </message>
    <message>
        <source>the X visual to use</source>
        <translation>візуал X, який слід використати</translation>
    </message>
</context>
<context>
    <name>frm_Birthday</name>
    <message>
        <source>Send it now</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Click here to view Birthday Card now !</source>
        <translation>Натисніть, щоб переглянути листівку!</translation>
    </message>
    <message>
        <source>View Card</source>
        <translation>Показати листівку</translation>
    </message>
    <message>
        <source>Receipient</source>
        <translation>Отримувач</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Відправник</translation>
    </message>
    <message>
        <source>Please type in the Birthday Message ^_^</source>
        <translation>Напишіть тут своє привітання ^_^</translation>
    </message>
    <message>
        <source>Two turning stars</source>
        <translation>Дві зірки, що обертаються</translation>
    </message>
    <message>
        <source>Two champagne glasses and a rose</source>
        <translation>Два келихи шампанського й троянда</translation>
    </message>
    <message>
        <source>A cherub holding a heart</source>
        <translation>Янголятко із серцем у руках</translation>
    </message>
    <message>
        <source>A blue gift box</source>
        <translation>Синя подарункова коробка</translation>
    </message>
    <message>
        <source>A gift box that bursts open with a teddy bear</source>
        <translation>Подарункова коробка, з якої вистрибує плюшевий ведмедик</translation>
    </message>
    <message>
        <source>A four-tier birthday cake</source>
        <translation>Чотириярусний святковий торт</translation>
    </message>
    <message>
        <source>Happy Birthday!!  Hope you have a great year and more to come before you...</source>
        <translation>З днем народження! Щастя, здоров’я і ще багато радісних років попереду!</translation>
    </message>
    <message>
        <source>The Card has been now sent to the receipient~~</source>
        <translation>Листівку надіслано отримувачеві!</translation>
    </message>
    <message>
        <source>Thank You !! © Glimmerdew</source>
        <translation>Дякуємо! © Glimmerdew</translation>
    </message>
    <message>
        <source>A border of blue flowers</source>
        <translation>Рамка із синіх квітів</translation>
    </message>
    <message>
        <source>A small flower</source>
        <translation>Маленька квітка</translation>
    </message>
    <message>
        <source>A small heart</source>
        <translation>Маленьке сердечко</translation>
    </message>
    <message>
        <source>Please enter the following in order to create a birthday card to your loved one.</source>
        <translation>Заповніть поля нижче, щоб створити листівку з днем народження для близької людини.</translation>
    </message>
    <message>
        <source>Enter text which you want appeared on the card :</source>
        <translation>Введіть текст, який буде на листівці:</translation>
    </message>
    <message>
        <source>Name of Sender :</source>
        <translation>Ім’я відправника:</translation>
    </message>
    <message>
        <source>Name of Receipient :</source>
        <translation>Ім’я отримувача:</translation>
    </message>
    <message>
        <source>Welcome to Glimmerdew !! </source>
        <translation>Вітаємо в Glimmerdew!</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>День народження</translation>
    </message>
</context>
</TS>
