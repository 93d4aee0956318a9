<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AttachmentFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>a pasta %1 pertence a outro usuário</translation>
    </message>
    <message>
        <source>others may write in the folder %1</source>
        <translation>outros usuários podem gravar na pasta %1</translation>
    </message>
    <message>
        <source>%1 is a link, and links are not followed there</source>
        <translation>%1 é um link, e ali os links não são seguidos</translation>
    </message>
    <message>
        <source>the account has no home folder to keep a cache in</source>
        <translation>a conta não tem uma pasta pessoal onde guardar um cache</translation>
    </message>
</context>
<context>
    <name>CardDrag</name>
    <message>
        <source>The card was dragged as a still picture only.</source>
        <translation>O cartão foi arrastado apenas como imagem estática.</translation>
    </message>
    <message>
        <source>The animated card could not be written: %1.</source>
        <translation>Não foi possível gravar o cartão animado: %1.</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>não foi possível salvar %1: %2</translation>
    </message>
    <message>
        <source>a card is saved as %1</source>
        <translation>um cartão é salvo como %1</translation>
    </message>
    <message>
        <source>the file needs a name before its extension</source>
        <translation>o arquivo precisa de um nome antes da extensão</translation>
    </message>
</context>
<context>
    <name>CardFormat</name>
    <message>
        <source>Animated GIF image</source>
        <translation>Imagem GIF animada</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Imagem PNG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>.gif (animated), .png (still) or .pdf (one page)</source>
        <translation>.gif (animado), .png (estático) ou .pdf (uma página)</translation>
    </message>
</context>
<context>
    <name>CardHandover</name>
    <message>
        <source>Email Card…</source>
        <translation>Enviar cartão por e-mail…</translation>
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
        <translation>Novo cartão</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Salvar cartão como…</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>Copiar cartão</translation>
    </message>
    <message>
        <source>Print Card…</source>
        <translation>Imprimir cartão…</translation>
    </message>
    <message>
        <source>New Card: Ctrl+N. The Menu key opens the menu.</source>
        <translation>Novo cartão: Ctrl+N. A tecla Menu abre o menu.</translation>
    </message>
    <message>
        <source>. The Menu key opens the card&apos;s menu.</source>
        <translation>. A tecla Menu abre o menu do cartão.</translation>
    </message>
    <message>
        <source>Language of the Card</source>
        <translation>Idioma do cartão</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to save, copy, print or email the card, to edit its texts or to make a new card.</source>
        <translation>Clique com o botão direito ou pressione a tecla Menu para salvar, copiar, imprimir ou enviar o cartão por e-mail, editar os textos dele ou criar um novo cartão.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to make a new card.</source>
        <translation>Clique com o botão direito ou pressione a tecla Menu para criar um novo cartão.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to choose the language of the card.</source>
        <translation>Clique com o botão direito ou pressione a tecla Menu para escolher o idioma do cartão.</translation>
    </message>
    <message>
        <source>Save Card As</source>
        <translation>Salvar cartão como</translation>
    </message>
    <message>
        <source>Print Card</source>
        <translation>Imprimir cartão</translation>
    </message>
</context>
<context>
    <name>CardMailer</name>
    <message>
        <source>The card could not be made ready for mailing: %1.</source>
        <translation>Não foi possível preparar o cartão para envio por e-mail: %1.</translation>
    </message>
    <message>
        <source>The card was handed to your mail program.</source>
        <translation>O cartão foi entregue ao seu programa de e-mail.</translation>
    </message>
    <message>
        <source>If the new mail shows no card attached, save the card and attach it yourself.</source>
        <translation>Se o novo e-mail não mostrar o cartão anexado, salve o cartão e anexe-o manualmente.</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Salvar cartão como…</translation>
    </message>
    <message>
        <source>No mail program could be reached to send the card.</source>
        <translation>Não foi possível acessar nenhum programa de e-mail para enviar o cartão.</translation>
    </message>
    <message>
        <source>Save the card and attach it to a mail yourself.</source>
        <translation>Salve o cartão e anexe-o manualmente a um e-mail.</translation>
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
        <translation>Com carinho, %1</translation>
    </message>
    <message>
        <source>Birthday card</source>
        <translation>Cartão de aniversário</translation>
    </message>
    <message>
        <source>Birthday card for %1</source>
        <translation>Cartão de aniversário para %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the name of the recipient</source>
        <translation>o nome do destinatário</translation>
    </message>
    <message>
        <source>--to needs a name</source>
        <translation>--to precisa de um nome</translation>
    </message>
    <message>
        <source>your own name</source>
        <translation>o seu próprio nome</translation>
    </message>
    <message>
        <source>--from needs a name</source>
        <translation>--from precisa de um nome</translation>
    </message>
    <message>
        <source>the message on the card</source>
        <translation>a mensagem do cartão</translation>
    </message>
    <message>
        <source>--message needs a text</source>
        <translation>--message precisa de um texto</translation>
    </message>
    <message>
        <source>the language of the card&apos;s own words (the greeting,
the signature and the wish), one of the codes below;
without it, the window&apos;s language</source>
        <translation>o idioma dos textos fixos do cartão (a saudação,
a assinatura e os votos), um dos códigos abaixo;
sem esta opção, o idioma da janela</translation>
    </message>
    <message>
        <source>--language needs a code</source>
        <translation>--language precisa de um código</translation>
    </message>
    <message>
        <source>save the card to FILE and end, opening no window;
the extension picks the format: .gif (animated),
.png (still) or .pdf (one page)</source>
        <translation>salva o cartão em FILE e termina, sem janela;
a extensão define o formato: .gif (animado),
.png (estático) ou .pdf (uma página)</translation>
    </message>
    <message>
        <source>--save needs a file</source>
        <translation>--save precisa de um arquivo</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>mostra esta ajuda e termina</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>mostra a versão e termina</translation>
    </message>
    <message>
        <source>tallowin: %1; see &apos;tallowin --help&apos;</source>
        <translation>tallowin: %1; veja &apos;tallowin --help&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tallowin: the file name given to --save is not text in this system&apos;s encoding; give it a name that is</source>
        <translation>tallowin: o nome de arquivo passado a --save não é texto na codificação deste sistema; use um nome que seja</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the codes are: %2</source>
        <translation>não existe o idioma &apos;%1&apos;; os códigos são: %2</translation>
    </message>
    <message>
        <source>--save needs a file name</source>
        <translation>--save precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>-%1 needs a value</source>
        <translation>-%1 precisa de um valor</translation>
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
        <translation>Uso: tallowin [opções]
Cria um cartão de aniversário: digite os nomes e uma mensagem, veja o cartão
e envie-o.

Opções:
%1

Idiomas do cartão: %2

Sem --save, os nomes e a mensagem preenchem os campos da primeira página da
janela. Um texto omitido mantém o que o campo dele tiver quando a janela abrir.

Opções da biblioteca gráfica, com um ou dois hifens:
%3

As mensagens da própria biblioteca gráfica ficam ocultas;
QT_LOGGING_RULES=&apos;*=true&apos; as mostra.

Status de saída: 0 quando tudo deu certo, 1 quando não foi possível salvar o
cartão ou abrir uma janela, 2 quando a linha de comando está errada.
</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>o display Wayland &quot;%1&quot; não responde</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>nenhum display X foi indicado (DISPLAY não está definida)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>o display X &quot;%1&quot; não responde</translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation>nem WAYLAND_DISPLAY nem DISPLAY estão definidas</translation>
    </message>
    <message>
        <source>tallowin: no display to open the window on: %1; start it from a desktop session</source>
        <translation>tallowin: não há nenhum display em que abrir a janela: %1; inicie o programa a partir de uma sessão da área de trabalho</translation>
    </message>
    <message>
        <source>tallowin: no window system named &quot;%1&quot; is installed; the installed ones are: %2</source>
        <translation>tallowin: nenhum sistema de janelas chamado &quot;%1&quot; está instalado; os instalados são: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tallowin: cannot write to standard output: %1</source>
        <translation>tallowin: não foi possível gravar na saída padrão: %1</translation>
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
        <translation>o link leva à pasta %1, que não existe</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>a pasta %1 não existe</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>um pipe nomeado</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>the link leads to %1, %2, not to a regular file</source>
        <translation>o link leva a %1, %2, e não a um arquivo comum</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>é %1, e não um arquivo comum</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>the file belongs to another user, and in %1 only they may replace it</source>
        <translation>o arquivo pertence a outro usuário, e em %1 só esse usuário pode substituí-lo</translation>
    </message>
    <message>
        <source>%1 is a link that another user put in a folder open to all, and it is not followed</source>
        <translation>%1 é um link que outro usuário colocou numa pasta aberta a todos, e por isso não é seguido</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>já existe uma pasta com esse nome</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>the file system has no free inodes left for a new file</source>
        <translation>o sistema de arquivos não tem mais inodes livres para um novo arquivo</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>não há mais espaço no dispositivo</translation>
    </message>
    <message>
        <source>your disk quota is exceeded</source>
        <translation>sua cota de disco foi excedida</translation>
    </message>
    <message>
        <source>the file name is too long for the file system</source>
        <translation>o nome do arquivo é longo demais para o sistema de arquivos</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>o sistema de arquivos é somente leitura</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>não é possível gravar na pasta %1</translation>
    </message>
    <message>
        <source>the file is too large for the file system</source>
        <translation>o arquivo é grande demais para o sistema de arquivos</translation>
    </message>
    <message>
        <source>the links lead round in a circle</source>
        <translation>os links formam um ciclo</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>o dispositivo relatou um erro de entrada/saída</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>This box takes at most %L1 characters; the rest was left out.</source>
        <translation>Este campo aceita no máximo %L1 caracteres; o restante foi descartado.</translation>
    </message>
</context>
<context>
    <name>TextsFit</name>
    <message>
        <source>the recipient&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>o nome do destinatário é longo demais para caber inteiro no cartão; ele foi cortado</translation>
    </message>
    <message>
        <source>the sender&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>o nome do remetente é longo demais para caber inteiro no cartão; ele foi cortado</translation>
    </message>
    <message>
        <source>the message is too long to show whole on the card; it is cut short</source>
        <translation>a mensagem é longa demais para caber inteira no cartão; ela foi cortada</translation>
    </message>
    <message>
        <source>The recipient&apos;s name is too long to show whole on the card.</source>
        <translation>O nome do destinatário é longo demais para caber inteiro no cartão.</translation>
    </message>
    <message>
        <source>The sender&apos;s name is too long to show whole on the card.</source>
        <translation>O nome do remetente é longo demais para caber inteiro no cartão.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the sender&apos;s name are too long to show whole on the card.</source>
        <translation>Os nomes do destinatário e do remetente são longos demais para caber inteiros no cartão.</translation>
    </message>
    <message>
        <source>The message is too long to show whole on the card.</source>
        <translation>A mensagem é longa demais para caber inteira no cartão.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the message are too long to show whole on the card.</source>
        <translation>O nome do destinatário e a mensagem são longos demais para caber inteiros no cartão.</translation>
    </message>
    <message>
        <source>The sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>O nome do remetente e a mensagem são longos demais para caber inteiros no cartão.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name, the sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>O nome do destinatário, o do remetente e a mensagem são longos demais para caber inteiros no cartão.</translation>
    </message>
    <message>
        <source>The card will show what fits, ended with “…”.</source>
        <translation>O cartão vai mostrar o que couber, terminando com “…”.</translation>
    </message>
    <message>
        <source>Shorten It</source>
        <translation>Encurtar</translation>
    </message>
    <message>
        <source>View Card As It Is</source>
        <translation>Ver cartão assim mesmo</translation>
    </message>
</context>
<context>
    <name>ToolkitOptions</name>
    <message>
        <source>the window system: wayland, xcb, offscreen, ...</source>
        <translation>o sistema de janelas: wayland, xcb, offscreen, ...</translation>
    </message>
    <message>
        <source>where to look for window system plugins</source>
        <translation>onde procurar plugins do sistema de janelas</translation>
    </message>
    <message>
        <source>the desktop theme to follow</source>
        <translation>o tema da área de trabalho a seguir</translation>
    </message>
    <message>
        <source>an extra input plugin to load</source>
        <translation>um plugin de entrada extra a carregar</translation>
    </message>
    <message>
        <source>the X display to open the window on</source>
        <translation>o display X em que a janela será aberta</translation>
    </message>
    <message>
        <source>the window&apos;s size and place, as WIDTHxHEIGHT+X+Y</source>
        <translation>tamanho e posição da janela: LARGURAxALTURA+X+Y</translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation>o mesmo, no X11</translation>
    </message>
    <message>
        <source>the window&apos;s title</source>
        <translation>o título da janela</translation>
    </message>
    <message>
        <source>the window&apos;s icon</source>
        <translation>o ícone da janela</translation>
    </message>
    <message>
        <source>the application name the window system sees</source>
        <translation>o nome do aplicativo que o sistema de janelas vê</translation>
    </message>
    <message>
        <source>the widget style: fusion, windows, ...</source>
        <translation>o estilo dos widgets: fusion, windows, ...</translation>
    </message>
    <message>
        <source>a style sheet to apply</source>
        <translation>uma folha de estilos a aplicar</translation>
    </message>
    <message>
        <source>lay the window out right to left</source>
        <translation>dispõe a janela da direita para a esquerda</translation>
    </message>
    <message>
        <source>restore the session with this identifier</source>
        <translation>restaura a sessão com este identificador</translation>
    </message>
    <message>
        <source>print how many widgets were left at the end</source>
        <translation>mostra quantos widgets restaram no final</translation>
    </message>
    <message>
        <source>the QML debugger&apos;s port</source>
        <translation>a porta do depurador QML</translation>
    </message>
    <message>
        <source>never grab the mouse or the keyboard</source>
        <translation>nunca captura o mouse nem o teclado</translation>
    </message>
    <message>
        <source>grab even when run under a debugger</source>
        <translation>captura mesmo quando executado num depurador</translation>
    </message>
    <message>
        <source>the X visual to use</source>
        <translation>o visual X a usar</translation>
    </message>
</context>
<context>
    <name>frm_Birthday</name>
    <message>
        <source>Send it now</source>
        <translation>Enviar agora</translation>
    </message>
    <message>
        <source>Click here to view Birthday Card now !</source>
        <translation>Clique aqui para ver o cartão!</translation>
    </message>
    <message>
        <source>View Card</source>
        <translation>Ver cartão</translation>
    </message>
    <message>
        <source>Receipient</source>
        <translation>Destinatário</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Remetente</translation>
    </message>
    <message>
        <source>Please type in the Birthday Message ^_^</source>
        <translation>Digite aqui a mensagem de aniversário ^_^</translation>
    </message>
    <message>
        <source>Two turning stars</source>
        <translation>Duas estrelas girando</translation>
    </message>
    <message>
        <source>Two champagne glasses and a rose</source>
        <translation>Duas taças de champanhe e uma rosa</translation>
    </message>
    <message>
        <source>A cherub holding a heart</source>
        <translation>Um querubim segurando um coração</translation>
    </message>
    <message>
        <source>A blue gift box</source>
        <translation>Uma caixa de presente azul</translation>
    </message>
    <message>
        <source>A gift box that bursts open with a teddy bear</source>
        <translation>Uma caixa de presente que se abre e dela salta um ursinho de pelúcia</translation>
    </message>
    <message>
        <source>A four-tier birthday cake</source>
        <translation>Um bolo de aniversário de quatro andares</translation>
    </message>
    <message>
        <source>Happy Birthday!!  Hope you have a great year and more to come before you...</source>
        <translation>Feliz aniversário! Muitas felicidades e muitos anos de vida!</translation>
    </message>
    <message>
        <source>The Card has been now sent to the receipient~~</source>
        <translation>O cartão já foi enviado ao destinatário!</translation>
    </message>
    <message>
        <source>Thank You !! © Glimmerdew</source>
        <translation>Muito obrigado! © Glimmerdew</translation>
    </message>
    <message>
        <source>A border of blue flowers</source>
        <translation>Uma borda de flores azuis</translation>
    </message>
    <message>
        <source>A small flower</source>
        <translation>Uma florzinha</translation>
    </message>
    <message>
        <source>A small heart</source>
        <translation>Um coraçãozinho</translation>
    </message>
    <message>
        <source>Please enter the following in order to create a birthday card to your loved one.</source>
        <translation>Preencha os campos abaixo para criar um cartão de aniversário para quem você ama.</translation>
    </message>
    <message>
        <source>Enter text which you want appeared on the card :</source>
        <translation>Texto que vai aparecer no cartão:</translation>
    </message>
    <message>
        <source>Name of Sender :</source>
        <translation>Remetente:</translation>
    </message>
    <message>
        <source>Name of Receipient :</source>
        <translation>Destinatário:</translation>
    </message>
    <message>
        <source>Welcome to Glimmerdew !! </source>
        <translation>Boas-vindas ao Glimmerdew!</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Aniversário</translation>
    </message>
</context>
</TS>
