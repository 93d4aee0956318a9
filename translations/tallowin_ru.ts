<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AttachmentFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>папка %1 принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>others may write in the folder %1</source>
        <translation>в папку %1 могут записывать другие пользователи</translation>
    </message>
    <message>
        <source>%1 is a link, and links are not followed there</source>
        <translation>%1 — ссылка, а переходить по ссылкам там нельзя</translation>
    </message>
    <message>
        <source>the account has no home folder to keep a cache in</source>
        <translation>у учётной записи нет домашней папки, где можно хранить кэш</translation>
    </message>
</context>
<context>
    <name>CardDrag</name>
    <message>
        <source>The card was dragged as a still picture only.</source>
        <translation>Открытка перетащена только как неподвижная картинка.</translation>
    </message>
    <message>
        <source>The animated card could not be written: %1.</source>
        <translation>Не удалось записать анимированную открытку: %1.</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>не удаётся сохранить %1: %2</translation>
    </message>
    <message>
        <source>a card is saved as %1</source>
        <translation>открытку можно сохранить только как %1</translation>
    </message>
    <message>
        <source>the file needs a name before its extension</source>
        <translation>перед расширением файла должно быть имя</translation>
    </message>
</context>
<context>
    <name>CardFormat</name>
    <message>
        <source>Animated GIF image</source>
        <translation>Анимированное изображение GIF</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Изображение PNG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Документ PDF</translation>
    </message>
    <message>
        <source>.gif (animated), .png (still) or .pdf (one page)</source>
        <translation>.gif (анимация), .png (неподвижная картинка) или .pdf (одна страница)</translation>
    </message>
</context>
<context>
    <name>CardHandover</name>
    <message>
        <source>Email Card…</source>
        <translation>Отправить по почте…</translation>
    </message>
</context>
<context>
    <name>CardKeeper</name>
    <message>
        <source>Edit Texts</source>
        <translation>Изменить тексты</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Новая открытка</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Сохранить открытку как…</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>Копировать открытку</translation>
    </message>
    <message>
        <source>Print Card…</source>
        <translation>Напечатать открытку…</translation>
    </message>
    <message>
        <source>New Card: Ctrl+N. The Menu key opens the menu.</source>
        <translation>Новая открытка: Ctrl+N. Клавиша меню открывает меню.</translation>
    </message>
    <message>
        <source>. The Menu key opens the card&apos;s menu.</source>
        <translation>. Клавиша меню открывает меню открытки.</translation>
    </message>
    <message>
        <source>Language of the Card</source>
        <translation>Язык открытки</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to save, copy, print or email the card, to edit its texts or to make a new card.</source>
        <translation>Щёлкните правой кнопкой мыши или нажмите клавишу меню, чтобы сохранить, скопировать, напечатать или отправить открытку по почте, изменить её тексты или создать новую открытку.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to make a new card.</source>
        <translation>Щёлкните правой кнопкой мыши или нажмите клавишу меню, чтобы создать новую открытку.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to choose the language of the card.</source>
        <translation>Щёлкните правой кнопкой мыши или нажмите клавишу меню, чтобы выбрать язык открытки.</translation>
    </message>
    <message>
        <source>Save Card As</source>
        <translation>Сохранить открытку как</translation>
    </message>
    <message>
        <source>Print Card</source>
        <translation>Печать открытки</translation>
    </message>
</context>
<context>
    <name>CardMailer</name>
    <message>
        <source>The card could not be made ready for mailing: %1.</source>
        <translation>Не удалось подготовить открытку к отправке по почте: %1.</translation>
    </message>
    <message>
        <source>The card was handed to your mail program.</source>
        <translation>Открытка передана в вашу почтовую программу.</translation>
    </message>
    <message>
        <source>If the new mail shows no card attached, save the card and attach it yourself.</source>
        <translation>Если к новому письму открытка не прикрепилась, сохраните её и прикрепите вручную.</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Сохранить открытку как…</translation>
    </message>
    <message>
        <source>No mail program could be reached to send the card.</source>
        <translation>Не удалось обратиться ни к одной почтовой программе, чтобы отправить открытку.</translation>
    </message>
    <message>
        <source>Save the card and attach it to a mail yourself.</source>
        <translation>Сохраните открытку и прикрепите её к письму вручную.</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Dear %1</source>
        <translation>%1, поздравляю!</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>С любовью, %1</translation>
    </message>
    <message>
        <source>Birthday card</source>
        <translation>Открытка ко дню рождения</translation>
    </message>
    <message>
        <source>Birthday card for %1</source>
        <translation>Открытка ко дню рождения — %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the name of the recipient</source>
        <translation>имя получателя</translation>
    </message>
    <message>
        <source>--to needs a name</source>
        <translation>для --to нужно имя</translation>
    </message>
    <message>
        <source>your own name</source>
        <translation>ваше имя</translation>
    </message>
    <message>
        <source>--from needs a name</source>
        <translation>для --from нужно имя</translation>
    </message>
    <message>
        <source>the message on the card</source>
        <translation>текст поздравления на открытке</translation>
    </message>
    <message>
        <source>--message needs a text</source>
        <translation>для --message нужен текст</translation>
    </message>
    <message>
        <source>the language of the card&apos;s own words (the greeting,
the signature and the wish), one of the codes below;
without it, the window&apos;s language</source>
        <translation>язык слов самой открытки (обращения, подписи
и пожелания), один из кодов ниже; если не указан,
то язык окна</translation>
    </message>
    <message>
        <source>--language needs a code</source>
        <translation>для --language нужен код</translation>
    </message>
    <message>
        <source>save the card to FILE and end, opening no window;
the extension picks the format: .gif (animated),
.png (still) or .pdf (one page)</source>
        <translation>сохранить открытку в FILE и выйти, не открывая
окна; формат задаёт расширение: .gif (анимация),
.png (неподвижная) или .pdf (одна страница)</translation>
    </message>
    <message>
        <source>--save needs a file</source>
        <translation>для --save нужен файл</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>показать версию и выйти</translation>
    </message>
    <message>
        <source>tallowin: %1; see &apos;tallowin --help&apos;</source>
        <translation>tallowin: %1; см. &apos;tallowin --help&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>лишний аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tallowin: the file name given to --save is not text in this system&apos;s encoding; give it a name that is</source>
        <translation>tallowin: имя файла, указанное в --save, не является текстом в кодировке этой системы; укажите имя в этой кодировке</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 не принимает значения</translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the codes are: %2</source>
        <translation>языка &apos;%1&apos; нет; доступные коды: %2</translation>
    </message>
    <message>
        <source>--save needs a file name</source>
        <translation>для --save нужно имя файла</translation>
    </message>
    <message>
        <source>-%1 needs a value</source>
        <translation>для -%1 нужно значение</translation>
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
        <translation>Использование: tallowin [параметры]
Создаёт открытку ко дню рождения: введите имена и поздравление, посмотрите
открытку и отправьте её.

Параметры:
%1

Языки открытки: %2

Без --save имена и поздравление попадают в поля первой страницы окна.
Если текст не указан, в поле остаётся то, что было при открытии окна.

Параметры графической библиотеки, с одним или двумя дефисами:
%3

Собственные сообщения графической библиотеки скрыты;
QT_LOGGING_RULES=&apos;*=true&apos; показывает их.

Код возврата: 0, если всё прошло успешно; 1, если не удалось сохранить
открытку или открыть окно; 2, если командная строка задана неверно.
</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>дисплей Wayland &quot;%1&quot; не отвечает</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>дисплей X не указан (переменная DISPLAY не задана)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>дисплей X &quot;%1&quot; не отвечает</translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation>не задана ни WAYLAND_DISPLAY, ни DISPLAY</translation>
    </message>
    <message>
        <source>tallowin: no display to open the window on: %1; start it from a desktop session</source>
        <translation>tallowin: нет дисплея, на котором можно открыть окно: %1; запустите программу из сеанса рабочего стола</translation>
    </message>
    <message>
        <source>tallowin: no window system named &quot;%1&quot; is installed; the installed ones are: %2</source>
        <translation>tallowin: оконная система с именем &quot;%1&quot; не установлена; установлены: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tallowin: cannot write to standard output: %1</source>
        <translation>tallowin: не удаётся записать в стандартный вывод: %1</translation>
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
        <translation>ссылка ведёт в папку %1, которой не существует</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>папки %1 не существует</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>именованный канал</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>the link leads to %1, %2, not to a regular file</source>
        <translation>ссылка ведёт на %1 (%2), а не на обычный файл</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>это %1, а не обычный файл</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступен только для чтения</translation>
    </message>
    <message>
        <source>the file belongs to another user, and in %1 only they may replace it</source>
        <translation>файл принадлежит другому пользователю, а в папке %1 заменить его может только владелец</translation>
    </message>
    <message>
        <source>%1 is a link that another user put in a folder open to all, and it is not followed</source>
        <translation>%1 — ссылка, которую другой пользователь поместил в общедоступную папку, поэтому по ней не переходят</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>мешает папка с таким же именем</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>the file system has no free inodes left for a new file</source>
        <translation>в файловой системе не осталось свободных индексных дескрипторов (inode) для нового файла</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>на устройстве не осталось свободного места</translation>
    </message>
    <message>
        <source>your disk quota is exceeded</source>
        <translation>превышена ваша дисковая квота</translation>
    </message>
    <message>
        <source>the file name is too long for the file system</source>
        <translation>имя файла слишком длинное для этой файловой системы</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>в папку %1 нельзя записывать</translation>
    </message>
    <message>
        <source>the file is too large for the file system</source>
        <translation>файл слишком велик для этой файловой системы</translation>
    </message>
    <message>
        <source>the links lead round in a circle</source>
        <translation>ссылки образуют замкнутый круг</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>устройство сообщило об ошибке ввода-вывода</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>This box takes at most %L1 characters; the rest was left out.</source>
        <translation>Максимум символов в этом поле: %L1; остальное отброшено.</translation>
    </message>
</context>
<context>
    <name>TextsFit</name>
    <message>
        <source>the recipient&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>имя получателя слишком длинное и не помещается на открытке целиком; оно обрезано</translation>
    </message>
    <message>
        <source>the sender&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>имя отправителя слишком длинное и не помещается на открытке целиком; оно обрезано</translation>
    </message>
    <message>
        <source>the message is too long to show whole on the card; it is cut short</source>
        <translation>поздравление слишком длинное и не помещается на открытке целиком; оно обрезано</translation>
    </message>
    <message>
        <source>The recipient&apos;s name is too long to show whole on the card.</source>
        <translation>Имя получателя слишком длинное и не поместится на открытке целиком.</translation>
    </message>
    <message>
        <source>The sender&apos;s name is too long to show whole on the card.</source>
        <translation>Имя отправителя слишком длинное и не поместится на открытке целиком.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the sender&apos;s name are too long to show whole on the card.</source>
        <translation>Имена получателя и отправителя слишком длинные и не поместятся на открытке целиком.</translation>
    </message>
    <message>
        <source>The message is too long to show whole on the card.</source>
        <translation>Поздравление слишком длинное и не поместится на открытке целиком.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Имя получателя и поздравление слишком длинные и не поместятся на открытке целиком.</translation>
    </message>
    <message>
        <source>The sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Имя отправителя и поздравление слишком длинные и не поместятся на открытке целиком.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name, the sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Имена получателя и отправителя, а также поздравление слишком длинные и не поместятся на открытке целиком.</translation>
    </message>
    <message>
        <source>The card will show what fits, ended with “…”.</source>
        <translation>На открытке будет то, что поместится, с «…» в конце.</translation>
    </message>
    <message>
        <source>Shorten It</source>
        <translation>Сократить</translation>
    </message>
    <message>
        <source>View Card As It Is</source>
        <translation>Показать как есть</translation>
    </message>
</context>
<context>
    <name>ToolkitOptions</name>
    <message>
        <source>the window system: wayland, xcb, offscreen, ...</source>
        <translation>оконная система: wayland, xcb, offscreen, ...</translation>
    </message>
    <message>
        <source>where to look for window system plugins</source>
        <translation>где искать модули оконной системы</translation>
    </message>
    <message>
        <source>the desktop theme to follow</source>
        <translation>тема рабочего стола, которой следовать</translation>
    </message>
    <message>
        <source>an extra input plugin to load</source>
        <translation>дополнительный модуль ввода для загрузки</translation>
    </message>
    <message>
        <source>the X display to open the window on</source>
        <translation>дисплей X, на котором открыть окно</translation>
    </message>
    <message>
        <source>the window&apos;s size and place, as WIDTHxHEIGHT+X+Y</source>
        <translation>размер и положение окна в виде WIDTHxHEIGHT+X+Y</translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation>то же самое для X11</translation>
    </message>
    <message>
        <source>the window&apos;s title</source>
        <translation>заголовок окна</translation>
    </message>
    <message>
        <source>the window&apos;s icon</source>
        <translation>значок окна</translation>
    </message>
    <message>
        <source>the application name the window system sees</source>
        <translation>имя приложения для оконной системы</translation>
    </message>
    <message>
        <source>the widget style: fusion, windows, ...</source>
        <translation>стиль виджетов: fusion, windows, ...</translation>
    </message>
    <message>
        <source>a style sheet to apply</source>
        <translation>применяемая таблица стилей</translation>
    </message>
    <message>
        <source>lay the window out right to left</source>
        <translation>располагать содержимое окна справа налево</translation>
    </message>
    <message>
        <source>restore the session with this identifier</source>
        <translation>восстановить сеанс с этим идентификатором</translation>
    </message>
    <message>
        <source>print how many widgets were left at the end</source>
        <translation>в конце вывести число оставшихся виджетов</translation>
    </message>
    <message>
        <source>the QML debugger&apos;s port</source>
        <translation>порт отладчика QML</translation>
    </message>
    <message>
        <source>never grab the mouse or the keyboard</source>
        <translation>никогда не захватывать мышь и клавиатуру</translation>
    </message>
    <message>
        <source>grab even when run under a debugger</source>
        <translation>захватывать даже при работе под отладчиком</translation>
    </message>
    <message>
        <source>the X visual to use</source>
        <translation>используемый визуал X</translation>
    </message>
</context>
<context>
    <name>frm_Birthday</name>
    <message>
        <source>Send it now</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Click here to view Birthday Card now !</source>
        <translation>Нажмите, чтобы посмотреть открытку!</translation>
    </message>
    <message>
        <source>View Card</source>
        <translation>Показать открытку</translation>
    </message>
    <message>
        <source>Receipient</source>
        <translation>Получатель</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Отправитель</translation>
    </message>
    <message>
        <source>Please type in the Birthday Message ^_^</source>
        <translation>Напишите здесь поздравление ^_^</translation>
    </message>
    <message>
        <source>Two turning stars</source>
        <translation>Две вращающиеся звезды</translation>
    </message>
    <message>
        <source>Two champagne glasses and a rose</source>
        <translation>Два бокала шампанского и роза</translation>
    </message>
    <message>
        <source>A cherub holding a heart</source>
        <translation>Ангелочек с сердцем в руках</translation>
    </message>
    <message>
        <source>A blue gift box</source>
        <translation>Синяя подарочная коробка</translation>
    </message>
    <message>
        <source>A gift box that bursts open with a teddy bear</source>
        <translation>Подарочная коробка, из которой выскакивает плюшевый мишка</translation>
    </message>
    <message>
        <source>A four-tier birthday cake</source>
        <translation>Четырёхъярусный праздничный торт</translation>
    </message>
    <message>
        <source>Happy Birthday!!  Hope you have a great year and more to come before you...</source>
        <translation>С днём рождения! Счастья, здоровья и много-много радостных лет впереди!</translation>
    </message>
    <message>
        <source>The Card has been now sent to the receipient~~</source>
        <translation>Открытка отправлена получателю!</translation>
    </message>
    <message>
        <source>Thank You !! © Glimmerdew</source>
        <translation>Спасибо! © Glimmerdew</translation>
    </message>
    <message>
        <source>A border of blue flowers</source>
        <translation>Рамка из синих цветов</translation>
    </message>
    <message>
        <source>A small flower</source>
        <translation>Маленький цветок</translation>
    </message>
    <message>
        <source>A small heart</source>
        <translation>Маленькое сердечко</translation>
    </message>
    <message>
        <source>Please enter the following in order to create a birthday card to your loved one.</source>
        <translation>Заполните поля ниже, чтобы создать открытку ко дню рождения для близкого человека.</translation>
    </message>
    <message>
        <source>Enter text which you want appeared on the card :</source>
        <translation>Введите текст, который появится на открытке:</translation>
    </message>
    <message>
        <source>Name of Sender :</source>
        <translation>Имя отправителя:</translation>
    </message>
    <message>
        <source>Name of Receipient :</source>
        <translation>Имя получателя:</translation>
    </message>
    <message>
        <source>Welcome to Glimmerdew !! </source>
        <translation>Добро пожаловать в Glimmerdew!</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>День рождения</translation>
    </message>
</context>
</TS>
