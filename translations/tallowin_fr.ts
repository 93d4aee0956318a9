<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AttachmentFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>le dossier %1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>others may write in the folder %1</source>
        <translation>d&apos;autres utilisateurs peuvent écrire dans le dossier %1</translation>
    </message>
    <message>
        <source>%1 is a link, and links are not followed there</source>
        <translation>%1 est un lien, et les liens n&apos;y sont pas suivis</translation>
    </message>
    <message>
        <source>the account has no home folder to keep a cache in</source>
        <translation>le compte n&apos;a pas de dossier personnel où garder un cache</translation>
    </message>
</context>
<context>
    <name>CardDrag</name>
    <message>
        <source>The card was dragged as a still picture only.</source>
        <translation>La carte a été glissée uniquement sous forme d&apos;image fixe.</translation>
    </message>
    <message>
        <source>The animated card could not be written: %1.</source>
        <translation>La carte animée n&apos;a pas pu être écrite&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>impossible d&apos;enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>a card is saved as %1</source>
        <translation>une carte s&apos;enregistre en %1</translation>
    </message>
    <message>
        <source>the file needs a name before its extension</source>
        <translation>le fichier doit avoir un nom avant son extension</translation>
    </message>
</context>
<context>
    <name>CardFormat</name>
    <message>
        <source>Animated GIF image</source>
        <translation>Image GIF animée</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <source>.gif (animated), .png (still) or .pdf (one page)</source>
        <translation>.gif (animée), .png (fixe) ou .pdf (une page)</translation>
    </message>
</context>
<context>
    <name>CardHandover</name>
    <message>
        <source>Email Card…</source>
        <translation>Envoyer la carte par courriel…</translation>
    </message>
</context>
<context>
    <name>CardKeeper</name>
    <message>
        <source>Edit Texts</source>
        <translation>Modifier les textes</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Nouvelle carte</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Enregistrer la carte sous…</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>Copier la carte</translation>
    </message>
    <message>
        <source>Print Card…</source>
        <translation>Imprimer la carte…</translation>
    </message>
    <message>
        <source>New Card: Ctrl+N. The Menu key opens the menu.</source>
        <translation>Nouvelle carte&#xa0;: Ctrl+N. La touche Menu ouvre le menu.</translation>
    </message>
    <message>
        <source>. The Menu key opens the card&apos;s menu.</source>
        <translation>. La touche Menu ouvre le menu de la carte.</translation>
    </message>
    <message>
        <source>Language of the Card</source>
        <translation>Langue de la carte</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to save, copy, print or email the card, to edit its texts or to make a new card.</source>
        <translation>Faites un clic droit ou appuyez sur la touche Menu pour enregistrer, copier, imprimer ou envoyer la carte par courriel, pour modifier ses textes ou pour créer une nouvelle carte.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to make a new card.</source>
        <translation>Faites un clic droit ou appuyez sur la touche Menu pour créer une nouvelle carte.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to choose the language of the card.</source>
        <translation>Faites un clic droit ou appuyez sur la touche Menu pour choisir la langue de la carte.</translation>
    </message>
    <message>
        <source>Save Card As</source>
        <translation>Enregistrer la carte sous</translation>
    </message>
    <message>
        <source>Print Card</source>
        <translation>Imprimer la carte</translation>
    </message>
</context>
<context>
    <name>CardMailer</name>
    <message>
        <source>The card could not be made ready for mailing: %1.</source>
        <translation>La carte n&apos;a pas pu être préparée pour l&apos;envoi&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The card was handed to your mail program.</source>
        <translation>La carte a été transmise à votre logiciel de messagerie.</translation>
    </message>
    <message>
        <source>If the new mail shows no card attached, save the card and attach it yourself.</source>
        <translation>Si la carte n&apos;apparaît pas en pièce jointe du nouveau courriel, enregistrez-la et joignez-la vous-même.</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Enregistrer la carte sous…</translation>
    </message>
    <message>
        <source>No mail program could be reached to send the card.</source>
        <translation>Aucun logiciel de messagerie n&apos;a pu être joint pour envoyer la carte.</translation>
    </message>
    <message>
        <source>Save the card and attach it to a mail yourself.</source>
        <translation>Enregistrez la carte et joignez-la vous-même à un courriel.</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Dear %1</source>
        <translation>Pour %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Grosses bises, %1</translation>
    </message>
    <message>
        <source>Birthday card</source>
        <translation>Carte d&apos;anniversaire</translation>
    </message>
    <message>
        <source>Birthday card for %1</source>
        <translation>Carte d&apos;anniversaire pour %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the name of the recipient</source>
        <translation>le nom du destinataire</translation>
    </message>
    <message>
        <source>--to needs a name</source>
        <translation>--to attend un nom</translation>
    </message>
    <message>
        <source>your own name</source>
        <translation>votre propre nom</translation>
    </message>
    <message>
        <source>--from needs a name</source>
        <translation>--from attend un nom</translation>
    </message>
    <message>
        <source>the message on the card</source>
        <translation>le message de la carte</translation>
    </message>
    <message>
        <source>--message needs a text</source>
        <translation>--message attend un texte</translation>
    </message>
    <message>
        <source>the language of the card&apos;s own words (the greeting,
the signature and the wish), one of the codes below;
without it, the window&apos;s language</source>
        <translation>la langue des mots fixes de la carte (salutation,
signature et vœu), l&apos;un des codes ci-dessous&#xa0;;
sans cette option, la langue de la fenêtre</translation>
    </message>
    <message>
        <source>--language needs a code</source>
        <translation>--language attend un code</translation>
    </message>
    <message>
        <source>save the card to FILE and end, opening no window;
the extension picks the format: .gif (animated),
.png (still) or .pdf (one page)</source>
        <translation>enregistrer la carte dans FILE et quitter, sans
ouvrir de fenêtre&#xa0;; l&apos;extension fixe le format&#xa0;:
.gif (animée), .png (fixe) ou .pdf (une page)</translation>
    </message>
    <message>
        <source>--save needs a file</source>
        <translation>--save attend un fichier</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>tallowin: %1; see &apos;tallowin --help&apos;</source>
        <translation>tallowin: %1&#xa0;; voir &apos;tallowin --help&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tallowin: the file name given to --save is not text in this system&apos;s encoding; give it a name that is</source>
        <translation>tallowin: le nom de fichier donné à --save n&apos;est pas du texte dans l&apos;encodage de ce système&#xa0;; choisissez un nom qui le soit</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 n&apos;accepte pas de valeur</translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the codes are: %2</source>
        <translation>il n&apos;y a pas de langue &apos;%1&apos;&#xa0;; les codes sont&#xa0;: %2</translation>
    </message>
    <message>
        <source>--save needs a file name</source>
        <translation>--save attend un nom de fichier</translation>
    </message>
    <message>
        <source>-%1 needs a value</source>
        <translation>-%1 attend une valeur</translation>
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
        <translation>Utilisation&#xa0;: tallowin [options]
Crée une carte d&apos;anniversaire&#xa0;: saisissez les noms et un message, affichez la
carte, envoyez-la.

Options&#xa0;:
%1

Langues de la carte&#xa0;: %2

Sans --save, les noms et le message remplissent les champs de la première
page de la fenêtre. Un texte omis garde ce que contient son champ à
l&apos;ouverture de la fenêtre.

Options de la boîte à outils graphique, avec un ou deux tirets&#xa0;:
%3

Les messages propres à la boîte à outils sont masqués&#xa0;;
QT_LOGGING_RULES=&apos;*=true&apos; les affiche.

Code de retour&#xa0;: 0 si tout s&apos;est bien passé, 1 si la carte n&apos;a pas pu être
enregistrée ou si aucune fenêtre n&apos;a pu s&apos;ouvrir, 2 si la ligne de commande
est incorrecte.
</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>l&apos;affichage Wayland &quot;%1&quot; ne répond pas</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>aucun affichage X n&apos;est indiqué (DISPLAY n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>l&apos;affichage X &quot;%1&quot; ne répond pas</translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation>ni WAYLAND_DISPLAY ni DISPLAY n&apos;est défini</translation>
    </message>
    <message>
        <source>tallowin: no display to open the window on: %1; start it from a desktop session</source>
        <translation>tallowin: aucun affichage où ouvrir la fenêtre&#xa0;: %1&#xa0;; lancez le programme depuis une session de bureau</translation>
    </message>
    <message>
        <source>tallowin: no window system named &quot;%1&quot; is installed; the installed ones are: %2</source>
        <translation>tallowin: aucun système de fenêtrage nommé &quot;%1&quot; n&apos;est installé&#xa0;; ceux qui le sont&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tallowin: cannot write to standard output: %1</source>
        <translation>tallowin: impossible d&apos;écrire sur la sortie standard&#xa0;: %1</translation>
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
        <translation>le lien mène au dossier %1, qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>the link leads to %1, %2, not to a regular file</source>
        <translation>le lien mène à %1, %2, et non à un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>c&apos;est %1, et non un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the file belongs to another user, and in %1 only they may replace it</source>
        <translation>le fichier appartient à un autre utilisateur, et dans %1 lui seul peut le remplacer</translation>
    </message>
    <message>
        <source>%1 is a link that another user put in a folder open to all, and it is not followed</source>
        <translation>%1 est un lien qu&apos;un autre utilisateur a placé dans un dossier ouvert à tous, et il n&apos;est pas suivi</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>un dossier du même nom occupe déjà la place</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>the file system has no free inodes left for a new file</source>
        <translation>le système de fichiers n&apos;a plus d&apos;inode libre pour un nouveau fichier</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>il ne reste plus d&apos;espace sur le périphérique</translation>
    </message>
    <message>
        <source>your disk quota is exceeded</source>
        <translation>votre quota de disque est dépassé</translation>
    </message>
    <message>
        <source>the file name is too long for the file system</source>
        <translation>le nom du fichier est trop long pour le système de fichiers</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>le système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>impossible d&apos;écrire dans le dossier %1</translation>
    </message>
    <message>
        <source>the file is too large for the file system</source>
        <translation>le fichier est trop volumineux pour le système de fichiers</translation>
    </message>
    <message>
        <source>the links lead round in a circle</source>
        <translation>les liens tournent en rond</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>le périphérique a signalé une erreur d&apos;entrée/sortie</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>This box takes at most %L1 characters; the rest was left out.</source>
        <translation>Ce champ accepte au plus %L1 caractères&#xa0;; le reste a été omis.</translation>
    </message>
</context>
<context>
    <name>TextsFit</name>
    <message>
        <source>the recipient&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>le nom du destinataire est trop long pour tenir en entier sur la carte&#xa0;; il est tronqué</translation>
    </message>
    <message>
        <source>the sender&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>le nom de l&apos;expéditeur est trop long pour tenir en entier sur la carte&#xa0;; il est tronqué</translation>
    </message>
    <message>
        <source>the message is too long to show whole on the card; it is cut short</source>
        <translation>le message est trop long pour tenir en entier sur la carte&#xa0;; il est tronqué</translation>
    </message>
    <message>
        <source>The recipient&apos;s name is too long to show whole on the card.</source>
        <translation>Le nom du destinataire est trop long pour tenir en entier sur la carte.</translation>
    </message>
    <message>
        <source>The sender&apos;s name is too long to show whole on the card.</source>
        <translation>Le nom de l&apos;expéditeur est trop long pour tenir en entier sur la carte.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the sender&apos;s name are too long to show whole on the card.</source>
        <translation>Le nom du destinataire et celui de l&apos;expéditeur sont trop longs pour tenir en entier sur la carte.</translation>
    </message>
    <message>
        <source>The message is too long to show whole on the card.</source>
        <translation>Le message est trop long pour tenir en entier sur la carte.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Le nom du destinataire et le message sont trop longs pour tenir en entier sur la carte.</translation>
    </message>
    <message>
        <source>The sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Le nom de l&apos;expéditeur et le message sont trop longs pour tenir en entier sur la carte.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name, the sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Le nom du destinataire, celui de l&apos;expéditeur et le message sont trop longs pour tenir en entier sur la carte.</translation>
    </message>
    <message>
        <source>The card will show what fits, ended with “…”.</source>
        <translation>La carte affichera ce qui tient, suivi de «&#xa0;…&#xa0;».</translation>
    </message>
    <message>
        <source>Shorten It</source>
        <translation>Raccourcir</translation>
    </message>
    <message>
        <source>View Card As It Is</source>
        <translation>Voir la carte telle quelle</translation>
    </message>
</context>
<context>
    <name>ToolkitOptions</name>
    <message>
        <source>the window system: wayland, xcb, offscreen, ...</source>
        <translation>système de fenêtrage&#xa0;: wayland, xcb, offscreen, ...</translation>
    </message>
    <message>
        <source>where to look for window system plugins</source>
        <translation>où chercher les greffons du système de fenêtrage</translation>
    </message>
    <message>
        <source>the desktop theme to follow</source>
        <translation>le thème de bureau à suivre</translation>
    </message>
    <message>
        <source>an extra input plugin to load</source>
        <translation>un greffon de saisie supplémentaire à charger</translation>
    </message>
    <message>
        <source>the X display to open the window on</source>
        <translation>l&apos;affichage X où ouvrir la fenêtre</translation>
    </message>
    <message>
        <source>the window&apos;s size and place, as WIDTHxHEIGHT+X+Y</source>
        <translation>taille et place de la fenêtre&#xa0;: WIDTHxHEIGHT+X+Y</translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation>idem, sous X11</translation>
    </message>
    <message>
        <source>the window&apos;s title</source>
        <translation>le titre de la fenêtre</translation>
    </message>
    <message>
        <source>the window&apos;s icon</source>
        <translation>l&apos;icône de la fenêtre</translation>
    </message>
    <message>
        <source>the application name the window system sees</source>
        <translation>nom de l&apos;application pour le système de fenêtrage</translation>
    </message>
    <message>
        <source>the widget style: fusion, windows, ...</source>
        <translation>style des widgets&#xa0;: fusion, windows, ...</translation>
    </message>
    <message>
        <source>a style sheet to apply</source>
        <translation>une feuille de style à appliquer</translation>
    </message>
    <message>
        <source>lay the window out right to left</source>
        <translation>disposer la fenêtre de droite à gauche</translation>
    </message>
    <message>
        <source>restore the session with this identifier</source>
        <translation>restaurer la session portant cet identifiant</translation>
    </message>
    <message>
        <source>print how many widgets were left at the end</source>
        <translation>afficher combien de widgets restaient à la fin</translation>
    </message>
    <message>
        <source>the QML debugger&apos;s port</source>
        <translation>le port du débogueur QML</translation>
    </message>
    <message>
        <source>never grab the mouse or the keyboard</source>
        <translation>ne jamais capturer la souris ni le clavier</translation>
    </message>
    <message>
        <source>grab even when run under a debugger</source>
        <translation>capturer même sous un débogueur</translation>
    </message>
    <message>
        <source>the X visual to use</source>
        <translation>le visuel X à utiliser</translation>
    </message>
</context>
<context>
    <name>frm_Birthday</name>
    <message>
        <source>Send it now</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Click here to view Birthday Card now !</source>
        <translation>Cliquez ici pour voir la carte d&apos;anniversaire&#xa0;!</translation>
    </message>
    <message>
        <source>View Card</source>
        <translation>Voir la carte</translation>
    </message>
    <message>
        <source>Receipient</source>
        <translation>Destinataire</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Expéditeur</translation>
    </message>
    <message>
        <source>Please type in the Birthday Message ^_^</source>
        <translation>Écrivez ici votre message d&apos;anniversaire ^_^</translation>
    </message>
    <message>
        <source>Two turning stars</source>
        <translation>Deux étoiles qui tournent</translation>
    </message>
    <message>
        <source>Two champagne glasses and a rose</source>
        <translation>Deux coupes de champagne et une rose</translation>
    </message>
    <message>
        <source>A cherub holding a heart</source>
        <translation>Un angelot qui tient un cœur</translation>
    </message>
    <message>
        <source>A blue gift box</source>
        <translation>Un paquet-cadeau bleu</translation>
    </message>
    <message>
        <source>A gift box that bursts open with a teddy bear</source>
        <translation>Un paquet-cadeau qui s&apos;ouvre d&apos;un coup sur un ours en peluche</translation>
    </message>
    <message>
        <source>A four-tier birthday cake</source>
        <translation>Un gâteau d&apos;anniversaire à quatre étages</translation>
    </message>
    <message>
        <source>Happy Birthday!!  Hope you have a great year and more to come before you...</source>
        <translation>Joyeux anniversaire&#xa0;! Que cette nouvelle année t&apos;apporte plein de bonheur&#xa0;!</translation>
    </message>
    <message>
        <source>The Card has been now sent to the receipient~~</source>
        <translation>La carte a bien été envoyée à son destinataire&#xa0;!</translation>
    </message>
    <message>
        <source>Thank You !! © Glimmerdew</source>
        <translation>Merci beaucoup&#xa0;! © Glimmerdew</translation>
    </message>
    <message>
        <source>A border of blue flowers</source>
        <translation>Une bordure de fleurs bleues</translation>
    </message>
    <message>
        <source>A small flower</source>
        <translation>Une petite fleur</translation>
    </message>
    <message>
        <source>A small heart</source>
        <translation>Un petit cœur</translation>
    </message>
    <message>
        <source>Please enter the following in order to create a birthday card to your loved one.</source>
        <translation>Remplissez les champs ci-dessous et créez une carte d&apos;anniversaire pour un être cher.</translation>
    </message>
    <message>
        <source>Enter text which you want appeared on the card :</source>
        <translation>Texte à faire figurer sur la carte&#xa0;:</translation>
    </message>
    <message>
        <source>Name of Sender :</source>
        <translation>Votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Name of Receipient :</source>
        <translation>Nom du destinataire&#xa0;:</translation>
    </message>
    <message>
        <source>Welcome to Glimmerdew !! </source>
        <translation>Bienvenue chez Glimmerdew&#xa0;!</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
</context>
</TS>
