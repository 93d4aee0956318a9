<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>AttachmentFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 אינו תיקייה</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>התיקייה %1 שייכת למשתמש אחר</translation>
    </message>
    <message>
        <source>others may write in the folder %1</source>
        <translation>משתמשים אחרים יכולים לכתוב בתיקייה %1</translation>
    </message>
    <message>
        <source>%1 is a link, and links are not followed there</source>
        <translation>%1 הוא קישור, ושם לא עוקבים אחרי קישורים</translation>
    </message>
    <message>
        <source>the account has no home folder to keep a cache in</source>
        <translation>לחשבון אין תיקיית בית שאפשר לשמור בה מטמון</translation>
    </message>
</context>
<context>
    <name>CardDrag</name>
    <message>
        <source>The card was dragged as a still picture only.</source>
        <translation>הכרטיס נגרר כתמונה סטטית בלבד.</translation>
    </message>
    <message>
        <source>The animated card could not be written: %1.</source>
        <translation>לא ניתן היה לכתוב את הכרטיס המונפש: %1.</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>לא ניתן לשמור את %1: %2</translation>
    </message>
    <message>
        <source>a card is saved as %1</source>
        <translation>כרטיס נשמר בתור %1</translation>
    </message>
    <message>
        <source>the file needs a name before its extension</source>
        <translation>לקובץ נדרש שם לפני הסיומת</translation>
    </message>
</context>
<context>
    <name>CardFormat</name>
    <message>
        <source>Animated GIF image</source>
        <translation>תמונת GIF מונפשת</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>תמונת PNG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>מסמך PDF</translation>
    </message>
    <message>
        <source>.gif (animated), .png (still) or .pdf (one page)</source>
        <translation>.gif (מונפש), .png (סטטי) או .pdf (עמוד אחד)</translation>
    </message>
</context>
<context>
    <name>CardHandover</name>
    <message>
        <source>Email Card…</source>
        <translation>שליחת הכרטיס בדוא״ל…</translation>
    </message>
</context>
<context>
    <name>CardKeeper</name>
    <message>
        <source>Edit Texts</source>
        <translation>עריכת הטקסטים</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>כרטיס חדש</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>שמירת הכרטיס בשם…</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>העתקת הכרטיס</translation>
    </message>
    <message>
        <source>Print Card…</source>
        <translation>הדפסת הכרטיס…</translation>
    </message>
    <message>
        <source>New Card: Ctrl+N. The Menu key opens the menu.</source>
        <translation>כרטיס חדש: Ctrl+N. מקש התפריט פותח את התפריט.</translation>
    </message>
    <message>
        <source>. The Menu key opens the card&apos;s menu.</source>
        <translation>. מקש התפריט פותח את תפריט הכרטיס.</translation>
    </message>
    <message>
        <source>Language of the Card</source>
        <translation>שפת הכרטיס</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to save, copy, print or email the card, to edit its texts or to make a new card.</source>
        <translation>לחצו לחיצה ימנית, או הקישו על מקש התפריט, כדי לשמור, להעתיק, להדפיס או לשלוח בדוא״ל את הכרטיס, לערוך את הטקסטים שלו או ליצור כרטיס חדש.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to make a new card.</source>
        <translation>לחצו לחיצה ימנית, או הקישו על מקש התפריט, כדי ליצור כרטיס חדש.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to choose the language of the card.</source>
        <translation>לחצו לחיצה ימנית, או הקישו על מקש התפריט, כדי לבחור את שפת הכרטיס.</translation>
    </message>
    <message>
        <source>Save Card As</source>
        <translation>שמירת הכרטיס בשם</translation>
    </message>
    <message>
        <source>Print Card</source>
        <translation>הדפסת הכרטיס</translation>
    </message>
</context>
<context>
    <name>CardMailer</name>
    <message>
        <source>The card could not be made ready for mailing: %1.</source>
        <translation>לא ניתן היה להכין את הכרטיס לשליחה בדוא״ל: %1.</translation>
    </message>
    <message>
        <source>The card was handed to your mail program.</source>
        <translation>הכרטיס הועבר לתוכנת הדוא״ל שלכם.</translation>
    </message>
    <message>
        <source>If the new mail shows no card attached, save the card and attach it yourself.</source>
        <translation>אם הכרטיס לא מופיע כקובץ מצורף בהודעה החדשה, שמרו את הכרטיס וצרפו אותו בעצמכם.</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>שמירת הכרטיס בשם…</translation>
    </message>
    <message>
        <source>No mail program could be reached to send the card.</source>
        <translation>לא נמצאה תוכנת דוא״ל זמינה לשליחת הכרטיס.</translation>
    </message>
    <message>
        <source>Save the card and attach it to a mail yourself.</source>
        <translation>שמרו את הכרטיס וצרפו אותו בעצמכם להודעת דוא״ל.</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Dear %1</source>
        <translation>ל%1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>באהבה, %1</translation>
    </message>
    <message>
        <source>Birthday card</source>
        <translation>כרטיס יום הולדת</translation>
    </message>
    <message>
        <source>Birthday card for %1</source>
        <translation>כרטיס יום הולדת ל%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the name of the recipient</source>
        <translation>שם הנמען</translation>
    </message>
    <message>
        <source>--to needs a name</source>
        <translation>האפשרות --to דורשת שם</translation>
    </message>
    <message>
        <source>your own name</source>
        <translation>השם שלכם</translation>
    </message>
    <message>
        <source>--from needs a name</source>
        <translation>האפשרות --from דורשת שם</translation>
    </message>
    <message>
        <source>the message on the card</source>
        <translation>ההודעה שעל הכרטיס</translation>
    </message>
    <message>
        <source>--message needs a text</source>
        <translation>האפשרות --message דורשת טקסט</translation>
    </message>
    <message>
        <source>the language of the card&apos;s own words (the greeting,
the signature and the wish), one of the codes below;
without it, the window&apos;s language</source>
        <translation>השפה של מילות הכרטיס עצמו (הפנייה, החתימה
והאיחול), אחד מהקודים שלהלן;
בלעדיה, שפת החלון</translation>
    </message>
    <message>
        <source>--language needs a code</source>
        <translation>האפשרות --language דורשת קוד</translation>
    </message>
    <message>
        <source>save the card to FILE and end, opening no window;
the extension picks the format: .gif (animated),
.png (still) or .pdf (one page)</source>
        <translation>שמירת הכרטיס ב-FILE וסיום, בלי לפתוח חלון;
הסיומת קובעת את התבנית: .gif (מונפש),
.png (סטטי) או .pdf (עמוד אחד)</translation>
    </message>
    <message>
        <source>--save needs a file</source>
        <translation>האפשרות --save דורשת קובץ</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>הצגת העזרה הזו וסיום</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>הצגת הגרסה וסיום</translation>
    </message>
    <message>
        <source>tallowin: %1; see &apos;tallowin --help&apos;</source>
        <translation>tallowin: %1; ראו &apos;tallowin --help&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>אפשרות לא מוכרת &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>ארגומנט לא צפוי &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tallowin: the file name given to --save is not text in this system&apos;s encoding; give it a name that is</source>
        <translation>tallowin: שם הקובץ שניתן לאפשרות --save אינו טקסט בקידוד של המערכת הזו; תנו לו שם בקידוד הזה</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>האפשרות %1 לא מקבלת ערך</translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the codes are: %2</source>
        <translation>אין שפה &apos;%1&apos;; הקודים הם: %2</translation>
    </message>
    <message>
        <source>--save needs a file name</source>
        <translation>האפשרות --save דורשת שם קובץ</translation>
    </message>
    <message>
        <source>-%1 needs a value</source>
        <translation>האפשרות -%1 דורשת ערך</translation>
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
        <translation>שימוש: tallowin [options]
יוצרת כרטיס יום הולדת: מקלידים שמות והודעה, צופים בכרטיס ושולחים אותו.

אפשרויות:
%1

שפות הכרטיס: %2

בלי --save, השמות וההודעה ממלאים את התיבות בעמוד הראשון של החלון.
בתיבה של טקסט שלא ניתן נשאר מה שהיה בה כשהחלון נפתח.

האפשרויות של ערכת הכלים, עם מקף אחד או שניים:
%3

ההודעות של ערכת הכלים עצמה מוסתרות; QT_LOGGING_RULES=&apos;*=true&apos; מציג אותן.

מצב יציאה: 0 כשהכול עבר בהצלחה, 1 כשלא ניתן היה לשמור את הכרטיס או
לפתוח חלון, 2 כששורת הפקודה שגויה.
</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>תצוגת Wayland &quot;%1&quot; אינה עונה</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>לא צוינה תצוגת X (המשתנה DISPLAY אינו מוגדר)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>תצוגת X &quot;%1&quot; אינה עונה</translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation>אף אחד מהמשתנים WAYLAND_DISPLAY ו-DISPLAY אינו מוגדר</translation>
    </message>
    <message>
        <source>tallowin: no display to open the window on: %1; start it from a desktop session</source>
        <translation>tallowin: אין תצוגה שבה אפשר לפתוח את החלון: %1; הריצו את התוכנית מתוך הפעלה של שולחן עבודה</translation>
    </message>
    <message>
        <source>tallowin: no window system named &quot;%1&quot; is installed; the installed ones are: %2</source>
        <translation>tallowin: לא מותקנת מערכת חלונות בשם &quot;%1&quot;; המערכות המותקנות הן: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tallowin: cannot write to standard output: %1</source>
        <translation>tallowin: לא ניתן לכתוב לפלט התקני: %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language read from the right, &quot;LTR&quot; for one read from the left.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>the link leads into the folder %1, which does not exist</source>
        <translation>הקישור מוביל לתוך התיקייה %1, שאינה קיימת</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>התיקייה %1 אינה קיימת</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 אינו תיקייה</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>התקן</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>צינור בעל שם</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>שקע</translation>
    </message>
    <message>
        <source>the link leads to %1, %2, not to a regular file</source>
        <translation>הקישור מוביל אל %1, שהוא %2, ולא לקובץ רגיל</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>זהו %1, לא קובץ רגיל</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>הקובץ לקריאה בלבד</translation>
    </message>
    <message>
        <source>the file belongs to another user, and in %1 only they may replace it</source>
        <translation>הקובץ שייך למשתמש אחר, ובתיקייה %1 רק הוא רשאי להחליף אותו</translation>
    </message>
    <message>
        <source>%1 is a link that another user put in a folder open to all, and it is not followed</source>
        <translation>%1 הוא קישור שמשתמש אחר הציב בתיקייה הפתוחה לכולם, ולכן לא עוקבים אחריו</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>כבר קיימת תיקייה בשם הזה</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>the file system has no free inodes left for a new file</source>
        <translation>במערכת הקבצים לא נותרו צומתי מידע (inodes) פנויים לקובץ חדש</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>לא נותר מקום פנוי בהתקן</translation>
    </message>
    <message>
        <source>your disk quota is exceeded</source>
        <translation>חרגתם ממכסת הדיסק שלכם</translation>
    </message>
    <message>
        <source>the file name is too long for the file system</source>
        <translation>שם הקובץ ארוך מדי עבור מערכת הקבצים</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>מערכת הקבצים לקריאה בלבד</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>אין אפשרות לכתוב בתיקייה %1</translation>
    </message>
    <message>
        <source>the file is too large for the file system</source>
        <translation>הקובץ גדול מדי עבור מערכת הקבצים</translation>
    </message>
    <message>
        <source>the links lead round in a circle</source>
        <translation>הקישורים מובילים במעגל סגור</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>ההתקן דיווח על שגיאת קלט/פלט</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>This box takes at most %L1 characters; the rest was left out.</source>
        <translation>התיבה הזו מקבלת לכל היותר %L1 תווים; השאר הושמט.</translation>
    </message>
</context>
<context>
    <name>TextsFit</name>
    <message>
        <source>the recipient&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>שם הנמען ארוך מכדי להופיע במלואו על הכרטיס; הוא קוצר</translation>
    </message>
    <message>
        <source>the sender&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>שם השולח ארוך מכדי להופיע במלואו על הכרטיס; הוא קוצר</translation>
    </message>
    <message>
        <source>the message is too long to show whole on the card; it is cut short</source>
        <translation>ההודעה ארוכה מכדי להופיע במלואה על הכרטיס; היא קוצרה</translation>
    </message>
    <message>
        <source>The recipient&apos;s name is too long to show whole on the card.</source>
        <translation>שם הנמען ארוך מכדי להופיע במלואו על הכרטיס.</translation>
    </message>
    <message>
        <source>The sender&apos;s name is too long to show whole on the card.</source>
        <translation>שם השולח ארוך מכדי להופיע במלואו על הכרטיס.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the sender&apos;s name are too long to show whole on the card.</source>
        <translation>שם הנמען ושם השולח ארוכים מכדי להופיע במלואם על הכרטיס.</translation>
    </message>
    <message>
        <source>The message is too long to show whole on the card.</source>
        <translation>ההודעה ארוכה מכדי להופיע במלואה על הכרטיס.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the message are too long to show whole on the card.</source>
        <translation>שם הנמען וההודעה ארוכים מכדי להופיע במלואם על הכרטיס.</translation>
    </message>
    <message>
        <source>The sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>שם השולח וההודעה ארוכים מכדי להופיע במלואם על הכרטיס.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name, the sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>שם הנמען, שם השולח וההודעה ארוכים מכדי להופיע במלואם על הכרטיס.</translation>
    </message>
    <message>
        <source>The card will show what fits, ended with “…”.</source>
        <translation>הכרטיס יציג את מה שנכנס בו, ובסופו &quot;…&quot;.</translation>
    </message>
    <message>
        <source>Shorten It</source>
        <translation>קיצור הטקסט</translation>
    </message>
    <message>
        <source>View Card As It Is</source>
        <translation>הצגת הכרטיס כמו שהוא</translation>
    </message>
</context>
<context>
    <name>ToolkitOptions</name>
    <message>
        <source>the window system: wayland, xcb, offscreen, ...</source>
        <translation>מערכת החלונות: wayland, xcb, offscreen, ...</translation>
    </message>
    <message>
        <source>where to look for window system plugins</source>
        <translation>היכן לחפש תוספים של מערכת החלונות</translation>
    </message>
    <message>
        <source>the desktop theme to follow</source>
        <translation>ערכת הנושא של שולחן העבודה שיש להשתמש בה</translation>
    </message>
    <message>
        <source>an extra input plugin to load</source>
        <translation>תוסף קלט נוסף לטעינה</translation>
    </message>
    <message>
        <source>the X display to open the window on</source>
        <translation>תצוגת ה-X שבה ייפתח החלון</translation>
    </message>
    <message>
        <source>the window&apos;s size and place, as WIDTHxHEIGHT+X+Y</source>
        <translation>גודל החלון ומיקומו, בתבנית WIDTHxHEIGHT+X+Y</translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation>אותו הדבר, ב-X11</translation>
    </message>
    <message>
        <source>the window&apos;s title</source>
        <translation>כותרת החלון</translation>
    </message>
    <message>
        <source>the window&apos;s icon</source>
        <translation>סמל החלון</translation>
    </message>
    <message>
        <source>the application name the window system sees</source>
        <translation>שם היישום כפי שמערכת החלונות רואה אותו</translation>
    </message>
    <message>
        <source>the widget style: fusion, windows, ...</source>
        <translation>סגנון הווידג׳טים: fusion, windows, ...</translation>
    </message>
    <message>
        <source>a style sheet to apply</source>
        <translation>גיליון סגנונות להחלה</translation>
    </message>
    <message>
        <source>lay the window out right to left</source>
        <translation>פריסת החלון מימין לשמאל</translation>
    </message>
    <message>
        <source>restore the session with this identifier</source>
        <translation>שחזור ההפעלה עם המזהה הזה</translation>
    </message>
    <message>
        <source>print how many widgets were left at the end</source>
        <translation>הדפסת מספר הווידג׳טים שנותרו בסוף</translation>
    </message>
    <message>
        <source>the QML debugger&apos;s port</source>
        <translation>הפורט של מנפה השגיאות של QML</translation>
    </message>
    <message>
        <source>never grab the mouse or the keyboard</source>
        <translation>לא לתפוס אף פעם את העכבר או את המקלדת</translation>
    </message>
    <message>
        <source>grab even when run under a debugger</source>
        <translation>לתפוס גם בהרצה תחת מנפה שגיאות</translation>
    </message>
    <message>
        <source>the X visual to use</source>
        <translation>ה-visual של X שבו יש להשתמש</translation>
    </message>
</context>
<context>
    <name>frm_Birthday</name>
    <message>
        <source>Send it now</source>
        <translation>שליחה עכשיו</translation>
    </message>
    <message>
        <source>Click here to view Birthday Card now !</source>
        <translation>לחצו כאן לצפייה בכרטיס יום ההולדת!</translation>
    </message>
    <message>
        <source>View Card</source>
        <translation>הצגת הכרטיס</translation>
    </message>
    <message>
        <source>Receipient</source>
        <translation>נמען</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>שולח</translation>
    </message>
    <message>
        <source>Please type in the Birthday Message ^_^</source>
        <translation>הקלידו כאן את ברכת יום ההולדת ^_^</translation>
    </message>
    <message>
        <source>Two turning stars</source>
        <translation>שני כוכבים מסתובבים</translation>
    </message>
    <message>
        <source>Two champagne glasses and a rose</source>
        <translation>שתי כוסות שמפניה וורד</translation>
    </message>
    <message>
        <source>A cherub holding a heart</source>
        <translation>מלאך קטן מחזיק לב</translation>
    </message>
    <message>
        <source>A blue gift box</source>
        <translation>קופסת מתנה כחולה</translation>
    </message>
    <message>
        <source>A gift box that bursts open with a teddy bear</source>
        <translation>קופסת מתנה שנפתחת בבת אחת ומתוכה קופץ דובי</translation>
    </message>
    <message>
        <source>A four-tier birthday cake</source>
        <translation>עוגת יום הולדת בת ארבע קומות</translation>
    </message>
    <message>
        <source>Happy Birthday!!  Hope you have a great year and more to come before you...</source>
        <translation>יום הולדת שמח!! שתהיה לך שנה נפלאה ומלאה באושר, ועד 120!</translation>
    </message>
    <message>
        <source>The Card has been now sent to the receipient~~</source>
        <translation>הכרטיס נשלח לנמען!</translation>
    </message>
    <message>
        <source>Thank You !! © Glimmerdew</source>
        <translation>תודה רבה!! © Glimmerdew</translation>
    </message>
    <message>
        <source>A border of blue flowers</source>
        <translation>מסגרת של פרחים כחולים</translation>
    </message>
    <message>
        <source>A small flower</source>
        <translation>פרח קטן</translation>
    </message>
    <message>
        <source>A small heart</source>
        <translation>לב קטן</translation>
    </message>
    <message>
        <source>Please enter the following in order to create a birthday card to your loved one.</source>
        <translation>מלאו את הפרטים הבאים כדי ליצור כרטיס יום הולדת לאדם יקר לכם.</translation>
    </message>
    <message>
        <source>Enter text which you want appeared on the card :</source>
        <translation>הקלידו את הטקסט שיופיע על הכרטיס:</translation>
    </message>
    <message>
        <source>Name of Sender :</source>
        <translation>שם השולח:</translation>
    </message>
    <message>
        <source>Name of Receipient :</source>
        <translation>שם הנמען:</translation>
    </message>
    <message>
        <source>Welcome to Glimmerdew !! </source>
        <translation>ברוכים הבאים ל-Glimmerdew!!</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>יום הולדת</translation>
    </message>
</context>
</TS>
