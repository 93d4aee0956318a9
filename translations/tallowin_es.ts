<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AttachmentFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>la carpeta %1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>others may write in the folder %1</source>
        <translation>otros usuarios pueden escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>%1 is a link, and links are not followed there</source>
        <translation>%1 es un enlace, y ahí no se siguen los enlaces</translation>
    </message>
    <message>
        <source>the account has no home folder to keep a cache in</source>
        <translation>la cuenta no tiene carpeta personal donde guardar una caché</translation>
    </message>
</context>
<context>
    <name>CardDrag</name>
    <message>
        <source>The card was dragged as a still picture only.</source>
        <translation>La tarjeta se ha arrastrado solo como imagen fija.</translation>
    </message>
    <message>
        <source>The animated card could not be written: %1.</source>
        <translation>No se ha podido escribir la tarjeta animada: %1.</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>no se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>a card is saved as %1</source>
        <translation>una tarjeta se guarda como %1</translation>
    </message>
    <message>
        <source>the file needs a name before its extension</source>
        <translation>el archivo necesita un nombre antes de la extensión</translation>
    </message>
</context>
<context>
    <name>CardFormat</name>
    <message>
        <source>Animated GIF image</source>
        <translation>Imagen GIF animada</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>.gif (animated), .png (still) or .pdf (one page)</source>
        <translation>.gif (animada), .png (fija) o .pdf (una página)</translation>
    </message>
</context>
<context>
    <name>CardHandover</name>
    <message>
        <source>Email Card…</source>
        <translation>Enviar tarjeta por correo…</translation>
    </message>
</context>
<context>
    <name>CardKeeper</name>
    <message>
        <source>Edit Texts</source>
        <translation>Editar textos</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Nueva tarjeta</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Guardar tarjeta como…</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>Copiar tarjeta</translation>
    </message>
    <message>
        <source>Print Card…</source>
        <translation>Imprimir tarjeta…</translation>
    </message>
    <message>
        <source>New Card: Ctrl+N. The Menu key opens the menu.</source>
        <translation>Nueva tarjeta: Ctrl+N. La tecla Menú abre el menú.</translation>
    </message>
    <message>
        <source>. The Menu key opens the card&apos;s menu.</source>
        <translation>. La tecla Menú abre el menú de la tarjeta.</translation>
    </message>
    <message>
        <source>Language of the Card</source>
        <translation>Idioma de la tarjeta</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to save, copy, print or email the card, to edit its texts or to make a new card.</source>
        <translation>Haz clic derecho o pulsa la tecla Menú para guardar, copiar, imprimir o enviar por correo la tarjeta, editar sus textos o crear una tarjeta nueva.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to make a new card.</source>
        <translation>Haz clic derecho o pulsa la tecla Menú para crear una tarjeta nueva.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to choose the language of the card.</source>
        <translation>Haz clic derecho o pulsa la tecla Menú para elegir el idioma de la tarjeta.</translation>
    </message>
    <message>
        <source>Save Card As</source>
        <translation>Guardar tarjeta como</translation>
    </message>
    <message>
        <source>Print Card</source>
        <translation>Imprimir tarjeta</translation>
    </message>
</context>
<context>
    <name>CardMailer</name>
    <message>
        <source>The card could not be made ready for mailing: %1.</source>
        <translation>No se ha podido preparar la tarjeta para enviarla por correo: %1.</translation>
    </message>
    <message>
        <source>The card was handed to your mail program.</source>
        <translation>La tarjeta se ha pasado a tu programa de correo.</translation>
    </message>
    <message>
        <source>If the new mail shows no card attached, save the card and attach it yourself.</source>
        <translation>Si el nuevo mensaje no lleva la tarjeta adjunta, guárdala y adjúntala a mano.</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Guardar tarjeta como…</translation>
    </message>
    <message>
        <source>No mail program could be reached to send the card.</source>
        <translation>No se ha podido contactar con ningún programa de correo para enviar la tarjeta.</translation>
    </message>
    <message>
        <source>Save the card and attach it to a mail yourself.</source>
        <translation>Guarda la tarjeta y adjúntala a mano a un correo.</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Dear %1</source>
        <translation>Para %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Con cariño, %1</translation>
    </message>
    <message>
        <source>Birthday card</source>
        <translation>Tarjeta de cumpleaños</translation>
    </message>
    <message>
        <source>Birthday card for %1</source>
        <translation>Tarjeta de cumpleaños para %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the name of the recipient</source>
        <translation>el nombre del destinatario</translation>
    </message>
    <message>
        <source>--to needs a name</source>
        <translation>--to necesita un nombre</translation>
    </message>
    <message>
        <source>your own name</source>
        <translation>tu propio nombre</translation>
    </message>
    <message>
        <source>--from needs a name</source>
        <translation>--from necesita un nombre</translation>
    </message>
    <message>
        <source>the message on the card</source>
        <translation>el mensaje de la tarjeta</translation>
    </message>
    <message>
        <source>--message needs a text</source>
        <translation>--message necesita un texto</translation>
    </message>
    <message>
        <source>the language of the card&apos;s own words (the greeting,
the signature and the wish), one of the codes below;
without it, the window&apos;s language</source>
        <translation>el idioma de los textos fijos de la tarjeta (el
saludo, la firma y la felicitación), uno de los
códigos de abajo; si falta, el de la ventana</translation>
    </message>
    <message>
        <source>--language needs a code</source>
        <translation>--language necesita un código</translation>
    </message>
    <message>
        <source>save the card to FILE and end, opening no window;
the extension picks the format: .gif (animated),
.png (still) or .pdf (one page)</source>
        <translation>guarda la tarjeta en FILE y termina, sin ventana;
la extensión elige el formato: .gif (animada),
.png (fija) o .pdf (una página)</translation>
    </message>
    <message>
        <source>--save needs a file</source>
        <translation>--save necesita un archivo</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>muestra esta ayuda y termina</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>muestra la versión y termina</translation>
    </message>
    <message>
        <source>tallowin: %1; see &apos;tallowin --help&apos;</source>
        <translation>tallowin: %1; consulta &apos;tallowin --help&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tallowin: the file name given to --save is not text in this system&apos;s encoding; give it a name that is</source>
        <translation>tallowin: el nombre de archivo dado a --save no es texto válido en la codificación de este sistema; usa un nombre que lo sea</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the codes are: %2</source>
        <translation>no existe el idioma &apos;%1&apos;; los códigos son: %2</translation>
    </message>
    <message>
        <source>--save needs a file name</source>
        <translation>--save necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>-%1 needs a value</source>
        <translation>-%1 necesita un valor</translation>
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
        <translation>Uso: tallowin [opciones]
Crea una tarjeta de cumpleaños: escribe los nombres y un mensaje, mira la
tarjeta y envíala.

Opciones:
%1

Idiomas de la tarjeta: %2

Sin --save, los nombres y el mensaje rellenan los campos de la primera página
de la ventana. Un texto omitido conserva lo que tenga su campo al abrirse la
ventana.

Opciones de la biblioteca gráfica, con uno o dos guiones:
%3

Los mensajes propios de la biblioteca gráfica están ocultos;
QT_LOGGING_RULES=&apos;*=true&apos; los muestra.

Estado de salida: 0 si todo ha ido bien, 1 si no se ha podido guardar la
tarjeta o abrir ninguna ventana, 2 si la línea de órdenes es incorrecta.
</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>la pantalla Wayland &quot;%1&quot; no responde</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>no se ha indicado ninguna pantalla X (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>la pantalla X &quot;%1&quot; no responde</translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation>no está definida ni WAYLAND_DISPLAY ni DISPLAY</translation>
    </message>
    <message>
        <source>tallowin: no display to open the window on: %1; start it from a desktop session</source>
        <translation>tallowin: no hay ninguna pantalla en la que abrir la ventana: %1; inicia el programa desde una sesión de escritorio</translation>
    </message>
    <message>
        <source>tallowin: no window system named &quot;%1&quot; is installed; the installed ones are: %2</source>
        <translation>tallowin: no hay instalado ningún sistema de ventanas llamado &quot;%1&quot;; los instalados son: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tallowin: cannot write to standard output: %1</source>
        <translation>tallowin: no se puede escribir en la salida estándar: %1</translation>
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
        <translation>el enlace lleva a la carpeta %1, que no existe</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>the link leads to %1, %2, not to a regular file</source>
        <translation>el enlace lleva a %1, %2, no a un archivo normal</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>es %1, no un archivo normal</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the file belongs to another user, and in %1 only they may replace it</source>
        <translation>el archivo pertenece a otro usuario, y en %1 solo ese usuario puede reemplazarlo</translation>
    </message>
    <message>
        <source>%1 is a link that another user put in a folder open to all, and it is not followed</source>
        <translation>%1 es un enlace que otro usuario puso en una carpeta abierta a todos, y no se sigue</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>ya hay una carpeta con ese nombre</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>the file system has no free inodes left for a new file</source>
        <translation>el sistema de archivos no tiene inodos libres para un archivo nuevo</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>no queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>your disk quota is exceeded</source>
        <translation>se ha superado tu cuota de disco</translation>
    </message>
    <message>
        <source>the file name is too long for the file system</source>
        <translation>el nombre de archivo es demasiado largo para el sistema de archivos</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>el sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>no se puede escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>the file is too large for the file system</source>
        <translation>el archivo es demasiado grande para el sistema de archivos</translation>
    </message>
    <message>
        <source>the links lead round in a circle</source>
        <translation>los enlaces forman un bucle</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>el dispositivo ha informado de un error de entrada/salida</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>This box takes at most %L1 characters; the rest was left out.</source>
        <translation>Este campo admite como máximo %L1 caracteres; el resto se ha descartado.</translation>
    </message>
</context>
<context>
    <name>TextsFit</name>
    <message>
        <source>the recipient&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>el nombre del destinatario es demasiado largo para caber entero en la tarjeta; se ha recortado</translation>
    </message>
    <message>
        <source>the sender&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>el nombre del remitente es demasiado largo para caber entero en la tarjeta; se ha recortado</translation>
    </message>
    <message>
        <source>the message is too long to show whole on the card; it is cut short</source>
        <translation>el mensaje es demasiado largo para caber entero en la tarjeta; se ha recortado</translation>
    </message>
    <message>
        <source>The recipient&apos;s name is too long to show whole on the card.</source>
        <translation>El nombre del destinatario es demasiado largo para caber entero en la tarjeta.</translation>
    </message>
    <message>
        <source>The sender&apos;s name is too long to show whole on the card.</source>
        <translation>El nombre del remitente es demasiado largo para caber entero en la tarjeta.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the sender&apos;s name are too long to show whole on the card.</source>
        <translation>Los nombres del destinatario y del remitente son demasiado largos para caber enteros en la tarjeta.</translation>
    </message>
    <message>
        <source>The message is too long to show whole on the card.</source>
        <translation>El mensaje es demasiado largo para caber entero en la tarjeta.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the message are too long to show whole on the card.</source>
        <translation>El nombre del destinatario y el mensaje son demasiado largos para caber enteros en la tarjeta.</translation>
    </message>
    <message>
        <source>The sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>El nombre del remitente y el mensaje son demasiado largos para caber enteros en la tarjeta.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name, the sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>El nombre del destinatario, el del remitente y el mensaje son demasiado largos para caber enteros en la tarjeta.</translation>
    </message>
    <message>
        <source>The card will show what fits, ended with “…”.</source>
        <translation>La tarjeta mostrará lo que quepa, terminado en «…».</translation>
    </message>
    <message>
        <source>Shorten It</source>
        <translation>Acortar</translation>
    </message>
    <message>
        <source>View Card As It Is</source>
        <translation>Ver la tarjeta así</translation>
    </message>
</context>
<context>
    <name>ToolkitOptions</name>
    <message>
        <source>the window system: wayland, xcb, offscreen, ...</source>
        <translation>sistema de ventanas: wayland, xcb, offscreen, ...</translation>
    </message>
    <message>
        <source>where to look for window system plugins</source>
        <translation>dónde buscar complementos del sistema de ventanas</translation>
    </message>
    <message>
        <source>the desktop theme to follow</source>
        <translation>el tema de escritorio que seguir</translation>
    </message>
    <message>
        <source>an extra input plugin to load</source>
        <translation>un complemento de entrada adicional que cargar</translation>
    </message>
    <message>
        <source>the X display to open the window on</source>
        <translation>la pantalla X en la que abrir la ventana</translation>
    </message>
    <message>
        <source>the window&apos;s size and place, as WIDTHxHEIGHT+X+Y</source>
        <translation>tamaño y posición de la ventana: ANCHOxALTO+X+Y</translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation>lo mismo, en X11</translation>
    </message>
    <message>
        <source>the window&apos;s title</source>
        <translation>el título de la ventana</translation>
    </message>
    <message>
        <source>the window&apos;s icon</source>
        <translation>el icono de la ventana</translation>
    </message>
    <message>
        <source>the application name the window system sees</source>
        <translation>nombre de aplicación que ve el sistema de ventanas</translation>
    </message>
    <message>
        <source>the widget style: fusion, windows, ...</source>
        <translation>el estilo de los controles: fusion, windows, ...</translation>
    </message>
    <message>
        <source>a style sheet to apply</source>
        <translation>una hoja de estilo que aplicar</translation>
    </message>
    <message>
        <source>lay the window out right to left</source>
        <translation>dispone la ventana de derecha a izquierda</translation>
    </message>
    <message>
        <source>restore the session with this identifier</source>
        <translation>restaura la sesión con este identificador</translation>
    </message>
    <message>
        <source>print how many widgets were left at the end</source>
        <translation>muestra cuántos controles quedaban al final</translation>
    </message>
    <message>
        <source>the QML debugger&apos;s port</source>
        <translation>el puerto del depurador de QML</translation>
    </message>
    <message>
        <source>never grab the mouse or the keyboard</source>
        <translation>nunca captura el ratón ni el teclado</translation>
    </message>
    <message>
        <source>grab even when run under a debugger</source>
        <translation>captura incluso si se ejecuta en un depurador</translation>
    </message>
    <message>
        <source>the X visual to use</source>
        <translation>el visual de X que usar</translation>
    </message>
</context>
<context>
    <name>frm_Birthday</name>
    <message>
        <source>Send it now</source>
        <translation>Enviar ahora</translation>
    </message>
    <message>
        <source>Click here to view Birthday Card now !</source>
        <translation>¡Haz clic aquí para ver la tarjeta!</translation>
    </message>
    <message>
        <source>View Card</source>
        <translation>Ver tarjeta</translation>
    </message>
    <message>
        <source>Receipient</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Please type in the Birthday Message ^_^</source>
        <translation>Escribe aquí tu mensaje de cumpleaños ^_^</translation>
    </message>
    <message>
        <source>Two turning stars</source>
        <translation>Dos estrellas que giran</translation>
    </message>
    <message>
        <source>Two champagne glasses and a rose</source>
        <translation>Dos copas de champán y una rosa</translation>
    </message>
    <message>
        <source>A cherub holding a heart</source>
        <translation>Un querubín con un corazón en las manos</translation>
    </message>
    <message>
        <source>A blue gift box</source>
        <translation>Una caja de regalo azul</translation>
    </message>
    <message>
        <source>A gift box that bursts open with a teddy bear</source>
        <translation>Una caja de regalo de la que sale de golpe un osito de peluche</translation>
    </message>
    <message>
        <source>A four-tier birthday cake</source>
        <translation>Una tarta de cumpleaños de cuatro pisos</translation>
    </message>
    <message>
        <source>Happy Birthday!!  Hope you have a great year and more to come before you...</source>
        <translation>¡Feliz cumpleaños! Que pases un año maravilloso y que cumplas muchos más.</translation>
    </message>
    <message>
        <source>The Card has been now sent to the receipient~~</source>
        <translation>¡La tarjeta ya se ha enviado a su destinatario!</translation>
    </message>
    <message>
        <source>Thank You !! © Glimmerdew</source>
        <translation>¡Muchas gracias! © Glimmerdew</translation>
    </message>
    <message>
        <source>A border of blue flowers</source>
        <translation>Una cenefa de flores azules</translation>
    </message>
    <message>
        <source>A small flower</source>
        <translation>Una florecita</translation>
    </message>
    <message>
        <source>A small heart</source>
        <translation>Un corazoncito</translation>
    </message>
    <message>
        <source>Please enter the following in order to create a birthday card to your loved one.</source>
        <translation>Rellena estos datos para crear una tarjeta de cumpleaños para un ser querido.</translation>
    </message>
    <message>
        <source>Enter text which you want appeared on the card :</source>
        <translation>Texto que aparecerá en la tarjeta:</translation>
    </message>
    <message>
        <source>Name of Sender :</source>
        <translation>Remitente:</translation>
    </message>
    <message>
        <source>Name of Receipient :</source>
        <translation>Destinatario:</translation>
    </message>
    <message>
        <source>Welcome to Glimmerdew !! </source>
        <translation>¡Te damos la bienvenida a Glimmerdew!</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
</context>
</TS>
