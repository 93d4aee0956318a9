<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>AttachmentFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>το %1 δεν είναι φάκελος</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>ο φάκελος %1 ανήκει σε άλλον χρήστη</translation>
    </message>
    <message>
        <source>others may write in the folder %1</source>
        <translation>στον φάκελο %1 μπορούν να γράφουν και άλλοι χρήστες</translation>
    </message>
    <message>
        <source>%1 is a link, and links are not followed there</source>
        <translation>το %1 είναι σύνδεσμος, και εκεί οι σύνδεσμοι δεν ακολουθούνται</translation>
    </message>
    <message>
        <source>the account has no home folder to keep a cache in</source>
        <translation>ο λογαριασμός δεν έχει προσωπικό φάκελο για την προσωρινή μνήμη</translation>
    </message>
</context>
<context>
    <name>CardDrag</name>
    <message>
        <source>The card was dragged as a still picture only.</source>
        <translation>Η κάρτα σύρθηκε μόνο ως στατική εικόνα.</translation>
    </message>
    <message>
        <source>The animated card could not be written: %1.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή της κινούμενης κάρτας: %1.</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>δεν είναι δυνατή η αποθήκευση του %1: %2</translation>
    </message>
    <message>
        <source>a card is saved as %1</source>
        <translation>η κάρτα αποθηκεύεται μόνο ως %1</translation>
    </message>
    <message>
        <source>the file needs a name before its extension</source>
        <translation>το αρχείο χρειάζεται όνομα πριν από την επέκταση</translation>
    </message>
</context>
<context>
    <name>CardFormat</name>
    <message>
        <source>Animated GIF image</source>
        <translation>Κινούμενη εικόνα GIF</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Εικόνα PNG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Έγγραφο PDF</translation>
    </message>
    <message>
        <source>.gif (animated), .png (still) or .pdf (one page)</source>
        <translation>.gif (κινούμενη), .png (στατική) ή .pdf (μία σελίδα)</translation>
    </message>
</context>
<context>
    <name>CardHandover</name>
    <message>
        <source>Email Card…</source>
        <translation>Αποστολή με email…</translation>
    </message>
</context>
<context>
    <name>CardKeeper</name>
    <message>
        <source>Edit Texts</source>
        <translation>Επεξεργασία κειμένων</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Νέα κάρτα</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Αποθήκευση κάρτας ως…</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>Αντιγραφή κάρτας</translation>
    </message>
    <message>
        <source>Print Card…</source>
        <translation>Εκτύπωση κάρτας…</translation>
    </message>
    <message>
        <source>New Card: Ctrl+N. The Menu key opens the menu.</source>
        <translation>Νέα κάρτα: Ctrl+N. Το πλήκτρο Μενού ανοίγει το μενού.</translation>
    </message>
    <message>
        <source>. The Menu key opens the card&apos;s menu.</source>
        <translation>. Το πλήκτρο Μενού ανοίγει το μενού της κάρτας.</translation>
    </message>
    <message>
        <source>Language of the Card</source>
        <translation>Γλώσσα της κάρτας</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to save, copy, print or email the card, to edit its texts or to make a new card.</source>
        <translation>Κάντε δεξί κλικ ή πατήστε το πλήκτρο Μενού για να αποθηκεύσετε, να αντιγράψετε, να εκτυπώσετε ή να στείλετε με email την κάρτα, να επεξεργαστείτε τα κείμενά της ή να φτιάξετε νέα κάρτα.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to make a new card.</source>
        <translation>Κάντε δεξί κλικ ή πατήστε το πλήκτρο Μενού για να φτιάξετε νέα κάρτα.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to choose the language of the card.</source>
        <translation>Κάντε δεξί κλικ ή πατήστε το πλήκτρο Μενού για να επιλέξετε τη γλώσσα της κάρτας.</translation>
    </message>
    <message>
        <source>Save Card As</source>
        <translation>Αποθήκευση κάρτας ως</translation>
    </message>
    <message>
        <source>Print Card</source>
        <translation>Εκτύπωση κάρτας</translation>
    </message>
</context>
<context>
    <name>CardMailer</name>
    <message>
        <source>The card could not be made ready for mailing: %1.</source>
        <translation>Δεν ήταν δυνατή η προετοιμασία της κάρτας για αποστολή: %1.</translation>
    </message>
    <message>
        <source>The card was handed to your mail program.</source>
        <translation>Η κάρτα παραδόθηκε στο πρόγραμμα αλληλογραφίας σας.</translation>
    </message>
    <message>
        <source>If the new mail shows no card attached, save the card and attach it yourself.</source>
        <translation>Αν το νέο μήνυμα δεν έχει συνημμένη την κάρτα, αποθηκεύστε την και επισυνάψτε τη χειροκίνητα.</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Αποθήκευση κάρτας ως…</translation>
    </message>
    <message>
        <source>No mail program could be reached to send the card.</source>
        <translation>Δεν ήταν δυνατή η επικοινωνία με κάποιο πρόγραμμα αλληλογραφίας για την αποστολή της κάρτας.</translation>
    </message>
    <message>
        <source>Save the card and attach it to a mail yourself.</source>
        <translation>Αποθηκεύστε την κάρτα και επισυνάψτε τη χειροκίνητα σε ένα μήνυμα.</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Dear %1</source>
        <translation>%1 μου,</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Με αγάπη, %1</translation>
    </message>
    <message>
        <source>Birthday card</source>
        <translation>Κάρτα γενεθλίων</translation>
    </message>
    <message>
        <source>Birthday card for %1</source>
        <translation>Κάρτα γενεθλίων — %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the name of the recipient</source>
        <translation>το όνομα του παραλήπτη</translation>
    </message>
    <message>
        <source>--to needs a name</source>
        <translation>το --to χρειάζεται όνομα</translation>
    </message>
    <message>
        <source>your own name</source>
        <translation>το δικό σας όνομα</translation>
    </message>
    <message>
        <source>--from needs a name</source>
        <translation>το --from χρειάζεται όνομα</translation>
    </message>
    <message>
        <source>the message on the card</source>
        <translation>το μήνυμα της κάρτας</translation>
    </message>
    <message>
        <source>--message needs a text</source>
        <translation>το --message χρειάζεται κείμενο</translation>
    </message>
    <message>
        <source>the language of the card&apos;s own words (the greeting,
the signature and the wish), one of the codes below;
without it, the window&apos;s language</source>
        <translation>η γλώσσα των λέξεων της κάρτας (προσφώνηση,
υπογραφή και ευχή), ένας από τους παρακάτω
κωδικούς· αλλιώς, η γλώσσα του παραθύρου</translation>
    </message>
    <message>
        <source>--language needs a code</source>
        <translation>το --language χρειάζεται κωδικό</translation>
    </message>
    <message>
        <source>save the card to FILE and end, opening no window;
the extension picks the format: .gif (animated),
.png (still) or .pdf (one page)</source>
        <translation>αποθήκευση της κάρτας στο FILE και έξοδος, χωρίς
παράθυρο· η επέκταση ορίζει τη μορφή: .gif
(κινούμενη), .png (στατική) ή .pdf (μία σελίδα)</translation>
    </message>
    <message>
        <source>--save needs a file</source>
        <translation>το --save χρειάζεται αρχείο</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>εμφάνιση αυτής της βοήθειας και έξοδος</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>εμφάνιση της έκδοσης και έξοδος</translation>
    </message>
    <message>
        <source>tallowin: %1; see &apos;tallowin --help&apos;</source>
        <translation>tallowin: %1· δείτε &apos;tallowin --help&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>άγνωστη επιλογή &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>απροσδόκητο όρισμα &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tallowin: the file name given to --save is not text in this system&apos;s encoding; give it a name that is</source>
        <translation>tallowin: το όνομα αρχείου που δόθηκε στο --save δεν είναι κείμενο στην κωδικοποίηση αυτού του συστήματος· δώστε ένα όνομα σε αυτήν την κωδικοποίηση</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>το %1 δεν δέχεται τιμή</translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the codes are: %2</source>
        <translation>δεν υπάρχει γλώσσα &apos;%1&apos;· οι κωδικοί είναι: %2</translation>
    </message>
    <message>
        <source>--save needs a file name</source>
        <translation>το --save χρειάζεται όνομα αρχείου</translation>
    </message>
    <message>
        <source>-%1 needs a value</source>
        <translation>το -%1 χρειάζεται τιμή</translation>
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
        <translation>Χρήση: tallowin [επιλογές]
Φτιάχνει κάρτα γενεθλίων: γράψτε τα ονόματα και ένα μήνυμα, δείτε την κάρτα,
στείλτε την.

Επιλογές:
%1

Γλώσσες της κάρτας: %2

Χωρίς το --save, τα ονόματα και το μήνυμα συμπληρώνουν τα πεδία της πρώτης
σελίδας του παραθύρου. Ένα κείμενο που παραλείπεται κρατά ό,τι έχει το πεδίο
του όταν ανοίγει το παράθυρο.

Οι επιλογές της βιβλιοθήκης γραφικών, με μία ή δύο παύλες:
%3

Τα μηνύματα της ίδιας της βιβλιοθήκης γραφικών είναι κρυφά·
το QT_LOGGING_RULES=&apos;*=true&apos; τα εμφανίζει.

Κατάσταση εξόδου: 0 όταν όλα πήγαν καλά, 1 όταν η κάρτα δεν αποθηκεύτηκε ή
δεν άνοιξε παράθυρο, 2 όταν η γραμμή εντολών είναι λανθασμένη.
</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>η οθόνη Wayland &quot;%1&quot; δεν αποκρίνεται</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>δεν ορίστηκε οθόνη X (το DISPLAY δεν έχει τιμή)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>η οθόνη X &quot;%1&quot; δεν αποκρίνεται</translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation>δεν έχει τιμή ούτε το WAYLAND_DISPLAY ούτε το DISPLAY</translation>
    </message>
    <message>
        <source>tallowin: no display to open the window on: %1; start it from a desktop session</source>
        <translation>tallowin: δεν υπάρχει οθόνη όπου να ανοίξει το παράθυρο: %1· εκκινήστε το πρόγραμμα μέσα από μια συνεδρία επιφάνειας εργασίας</translation>
    </message>
    <message>
        <source>tallowin: no window system named &quot;%1&quot; is installed; the installed ones are: %2</source>
        <translation>tallowin: δεν είναι εγκατεστημένο σύστημα παραθύρων με όνομα &quot;%1&quot;· τα εγκατεστημένα είναι: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tallowin: cannot write to standard output: %1</source>
        <translation>tallowin: αδυναμία εγγραφής στην τυπική έξοδο: %1</translation>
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
        <translation>ο σύνδεσμος οδηγεί στον φάκελο %1, ο οποίος δεν υπάρχει</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>ο φάκελος %1 δεν υπάρχει</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>το %1 δεν είναι φάκελος</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>συσκευή</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>επώνυμη σωλήνωση</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>υποδοχή (socket)</translation>
    </message>
    <message>
        <source>the link leads to %1, %2, not to a regular file</source>
        <translation>ο σύνδεσμος οδηγεί στο %1 (%2), όχι σε κανονικό αρχείο</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>είναι %1, όχι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>το αρχείο είναι μόνο για ανάγνωση</translation>
    </message>
    <message>
        <source>the file belongs to another user, and in %1 only they may replace it</source>
        <translation>το αρχείο ανήκει σε άλλον χρήστη, και στον φάκελο %1 μόνο ο κάτοχός του μπορεί να το αντικαταστήσει</translation>
    </message>
    <message>
        <source>%1 is a link that another user put in a folder open to all, and it is not followed</source>
        <translation>το %1 είναι σύνδεσμος που έβαλε άλλος χρήστης σε φάκελο ανοιχτό σε όλους, γι’ αυτό δεν ακολουθείται</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>υπάρχει ήδη φάκελος με αυτό το όνομα</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>the file system has no free inodes left for a new file</source>
        <translation>το σύστημα αρχείων δεν έχει πια ελεύθερα inode για νέο αρχείο</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>δεν υπάρχει ελεύθερος χώρος στη συσκευή</translation>
    </message>
    <message>
        <source>your disk quota is exceeded</source>
        <translation>ξεπεράσατε το όριο χώρου (quota) που σας αναλογεί στον δίσκο</translation>
    </message>
    <message>
        <source>the file name is too long for the file system</source>
        <translation>το όνομα αρχείου είναι πολύ μεγάλο για το σύστημα αρχείων</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>το σύστημα αρχείων είναι μόνο για ανάγνωση</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>δεν επιτρέπεται η εγγραφή στον φάκελο %1</translation>
    </message>
    <message>
        <source>the file is too large for the file system</source>
        <translation>το αρχείο είναι πολύ μεγάλο για το σύστημα αρχείων</translation>
    </message>
    <message>
        <source>the links lead round in a circle</source>
        <translation>οι σύνδεσμοι σχηματίζουν κύκλο</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>η συσκευή ανέφερε σφάλμα εισόδου/εξόδου</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>This box takes at most %L1 characters; the rest was left out.</source>
        <translation>Αυτό το πεδίο δέχεται έως %L1 χαρακτήρες· τα υπόλοιπα παραλείφθηκαν.</translation>
    </message>
</context>
<context>
    <name>TextsFit</name>
    <message>
        <source>the recipient&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>το όνομα του παραλήπτη είναι πολύ μεγάλο για να χωρέσει ολόκληρο στην κάρτα, γι’ αυτό περικόπτεται</translation>
    </message>
    <message>
        <source>the sender&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>το όνομα του αποστολέα είναι πολύ μεγάλο για να χωρέσει ολόκληρο στην κάρτα, γι’ αυτό περικόπτεται</translation>
    </message>
    <message>
        <source>the message is too long to show whole on the card; it is cut short</source>
        <translation>το μήνυμα είναι πολύ μεγάλο για να χωρέσει ολόκληρο στην κάρτα, γι’ αυτό περικόπτεται</translation>
    </message>
    <message>
        <source>The recipient&apos;s name is too long to show whole on the card.</source>
        <translation>Το όνομα του παραλήπτη είναι πολύ μεγάλο για να χωρέσει ολόκληρο στην κάρτα.</translation>
    </message>
    <message>
        <source>The sender&apos;s name is too long to show whole on the card.</source>
        <translation>Το όνομα του αποστολέα είναι πολύ μεγάλο για να χωρέσει ολόκληρο στην κάρτα.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the sender&apos;s name are too long to show whole on the card.</source>
        <translation>Τα ονόματα του παραλήπτη και του αποστολέα είναι πολύ μεγάλα για να χωρέσουν ολόκληρα στην κάρτα.</translation>
    </message>
    <message>
        <source>The message is too long to show whole on the card.</source>
        <translation>Το μήνυμα είναι πολύ μεγάλο για να χωρέσει ολόκληρο στην κάρτα.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Το όνομα του παραλήπτη και το μήνυμα είναι πολύ μεγάλα για να χωρέσουν ολόκληρα στην κάρτα.</translation>
    </message>
    <message>
        <source>The sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Το όνομα του αποστολέα και το μήνυμα είναι πολύ μεγάλα για να χωρέσουν ολόκληρα στην κάρτα.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name, the sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Το όνομα του παραλήπτη, το όνομα του αποστολέα και το μήνυμα είναι πολύ μεγάλα για να χωρέσουν ολόκληρα στην κάρτα.</translation>
    </message>
    <message>
        <source>The card will show what fits, ended with “…”.</source>
        <translation>Η κάρτα θα δείξει ό,τι χωράει, με «…» στο τέλος.</translation>
    </message>
    <message>
        <source>Shorten It</source>
        <translation>Διόρθωση</translation>
    </message>
    <message>
        <source>View Card As It Is</source>
        <translation>Προβολή ως έχει</translation>
    </message>
</context>
<context>
    <name>ToolkitOptions</name>
    <message>
        <source>the window system: wayland, xcb, offscreen, ...</source>
        <translation>το σύστημα παραθύρων: wayland, xcb, offscreen, ...</translation>
    </message>
    <message>
        <source>where to look for window system plugins</source>
        <translation>πού θα αναζητηθούν πρόσθετα συστήματος παραθύρων</translation>
    </message>
    <message>
        <source>the desktop theme to follow</source>
        <translation>το θέμα επιφάνειας εργασίας που θα ακολουθηθεί</translation>
    </message>
    <message>
        <source>an extra input plugin to load</source>
        <translation>ένα επιπλέον πρόσθετο εισόδου προς φόρτωση</translation>
    </message>
    <message>
        <source>the X display to open the window on</source>
        <translation>η οθόνη X όπου θα ανοίξει το παράθυρο</translation>
    </message>
    <message>
        <source>the window&apos;s size and place, as WIDTHxHEIGHT+X+Y</source>
        <translation>μέγεθος και θέση παραθύρου, ως WIDTHxHEIGHT+X+Y</translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation>το ίδιο, στο X11</translation>
    </message>
    <message>
        <source>the window&apos;s title</source>
        <translation>ο τίτλος του παραθύρου</translation>
    </message>
    <message>
        <source>the window&apos;s icon</source>
        <translation>το εικονίδιο του παραθύρου</translation>
    </message>
    <message>
        <source>the application name the window system sees</source>
        <translation>το όνομα εφαρμογής που βλέπει το σύστημα παραθύρων</translation>
    </message>
    <message>
        <source>the widget style: fusion, windows, ...</source>
        <translation>το στυλ γραφικών στοιχείων: fusion, windows, ...</translation>
    </message>
    <message>
        <source>a style sheet to apply</source>
        <translation>ένα φύλλο στυλ προς εφαρμογή</translation>
    </message>
    <message>
        <source>lay the window out right to left</source>
        <translation>διάταξη του παραθύρου από δεξιά προς τα αριστερά</translation>
    </message>
    <message>
        <source>restore the session with this identifier</source>
        <translation>επαναφορά της συνεδρίας με αυτό το αναγνωριστικό</translation>
    </message>
    <message>
        <source>print how many widgets were left at the end</source>
        <translation>εμφάνιση στο τέλος πόσα γραφικά στοιχεία έμειναν</translation>
    </message>
    <message>
        <source>the QML debugger&apos;s port</source>
        <translation>η θύρα του αποσφαλματωτή QML</translation>
    </message>
    <message>
        <source>never grab the mouse or the keyboard</source>
        <translation>καμία δέσμευση ποντικιού ή πληκτρολογίου</translation>
    </message>
    <message>
        <source>grab even when run under a debugger</source>
        <translation>δέσμευση ακόμη και υπό αποσφαλματωτή</translation>
    </message>
    <message>
        <source>the X visual to use</source>
        <translation>το X visual που θα χρησιμοποιηθεί</translation>
    </message>
</context>
<context>
    <name>frm_Birthday</name>
    <message>
        <source>Send it now</source>
        <translation>Αποστολή τώρα</translation>
    </message>
    <message>
        <source>Click here to view Birthday Card now !</source>
        <translation>Πατήστε εδώ για να δείτε την κάρτα!</translation>
    </message>
    <message>
        <source>View Card</source>
        <translation>Προβολή κάρτας</translation>
    </message>
    <message>
        <source>Receipient</source>
        <translation>Παραλήπτης</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Αποστολέας</translation>
    </message>
    <message>
        <source>Please type in the Birthday Message ^_^</source>
        <translation>Γράψτε εδώ το μήνυμά σας ^_^</translation>
    </message>
    <message>
        <source>Two turning stars</source>
        <translation>Δύο αστέρια που γυρίζουν</translation>
    </message>
    <message>
        <source>Two champagne glasses and a rose</source>
        <translation>Δύο ποτήρια σαμπάνιας και ένα τριαντάφυλλο</translation>
    </message>
    <message>
        <source>A cherub holding a heart</source>
        <translation>Ένα αγγελάκι που κρατά μια καρδιά</translation>
    </message>
    <message>
        <source>A blue gift box</source>
        <translation>Ένα μπλε κουτί δώρου</translation>
    </message>
    <message>
        <source>A gift box that bursts open with a teddy bear</source>
        <translation>Ένα κουτί δώρου που ανοίγει και πετάγεται ένα αρκουδάκι</translation>
    </message>
    <message>
        <source>A four-tier birthday cake</source>
        <translation>Μια τούρτα γενεθλίων τεσσάρων ορόφων</translation>
    </message>
    <message>
        <source>Happy Birthday!!  Hope you have a great year and more to come before you...</source>
        <translation>Χρόνια πολλά! Να τα εκατοστήσεις με υγεία, αγάπη και χαρά!</translation>
    </message>
    <message>
        <source>The Card has been now sent to the receipient~~</source>
        <translation>Η κάρτα στάλθηκε στον παραλήπτη!</translation>
    </message>
    <message>
        <source>Thank You !! © Glimmerdew</source>
        <translation>Ευχαριστούμε! © Glimmerdew</translation>
    </message>
    <message>
        <source>A border of blue flowers</source>
        <translation>Ένα περίγραμμα από μπλε λουλούδια</translation>
    </message>
    <message>
        <source>A small flower</source>
        <translation>Ένα μικρό λουλούδι</translation>
    </message>
    <message>
        <source>A small heart</source>
        <translation>Μια μικρή καρδιά</translation>
    </message>
    <message>
        <source>Please enter the following in order to create a birthday card to your loved one.</source>
        <translation>Συμπληρώστε τα παρακάτω για να φτιάξετε μια κάρτα γενεθλίων για ένα αγαπημένο σας πρόσωπο.</translation>
    </message>
    <message>
        <source>Enter text which you want appeared on the card :</source>
        <translation>Το κείμενο που θέλετε να γράφει η κάρτα:</translation>
    </message>
    <message>
        <source>Name of Sender :</source>
        <translation>Όνομα αποστολέα:</translation>
    </message>
    <message>
        <source>Name of Receipient :</source>
        <translation>Όνομα παραλήπτη:</translation>
    </message>
    <message>
        <source>Welcome to Glimmerdew !! </source>
        <translation>Καλώς ήρθατε στο Glimmerdew!</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Γενέθλια</translation>
    </message>
</context>
</TS>
