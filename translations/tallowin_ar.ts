<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AttachmentFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ليس مجلدًا</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>المجلد %1 يخص مستخدمًا آخر</translation>
    </message>
    <message>
        <source>others may write in the folder %1</source>
        <translation>يمكن لمستخدمين آخرين الكتابة في المجلد %1</translation>
    </message>
    <message>
        <source>%1 is a link, and links are not followed there</source>
        <translation>%1 رابط، والروابط لا تُتَّبع هناك</translation>
    </message>
    <message>
        <source>the account has no home folder to keep a cache in</source>
        <translation>ليس للحساب مجلد منزلي تُحفظ فيه ذاكرة التخزين المؤقت</translation>
    </message>
</context>
<context>
    <name>CardDrag</name>
    <message>
        <source>The card was dragged as a still picture only.</source>
        <translation>سُحبت البطاقة كصورة ثابتة فقط.</translation>
    </message>
    <message>
        <source>The animated card could not be written: %1.</source>
        <translation>تعذّرت كتابة البطاقة المتحركة: %1.</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>تعذّر حفظ %1: %2</translation>
    </message>
    <message>
        <source>a card is saved as %1</source>
        <translation>تُحفظ البطاقة بصيغة %1</translation>
    </message>
    <message>
        <source>the file needs a name before its extension</source>
        <translation>يحتاج الملف إلى اسم قبل امتداده</translation>
    </message>
</context>
<context>
    <name>CardFormat</name>
    <message>
        <source>Animated GIF image</source>
        <translation>صورة GIF متحركة</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>صورة PNG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>مستند PDF</translation>
    </message>
    <message>
        <source>.gif (animated), .png (still) or .pdf (one page)</source>
        <translation>.gif (متحركة) أو .png (ثابتة) أو .pdf (صفحة واحدة)</translation>
    </message>
</context>
<context>
    <name>CardHandover</name>
    <message>
        <source>Email Card…</source>
        <translation>إرسال البطاقة بالبريد…</translation>
    </message>
</context>
<context>
    <name>CardKeeper</name>
    <message>
        <source>Edit Texts</source>
        <translation>تعديل النصوص</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>بطاقة جديدة</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>حفظ البطاقة باسم…</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>نسخ البطاقة</translation>
    </message>
    <message>
        <source>Print Card…</source>
        <translation>طباعة البطاقة…</translation>
    </message>
    <message>
        <source>New Card: Ctrl+N. The Menu key opens the menu.</source>
        <translation>بطاقة جديدة: Ctrl+N. مفتاح القائمة يفتح القائمة.</translation>
    </message>
    <message>
        <source>. The Menu key opens the card&apos;s menu.</source>
        <translation>. مفتاح القائمة يفتح قائمة البطاقة.</translation>
    </message>
    <message>
        <source>Language of the Card</source>
        <translation>لغة البطاقة</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to save, copy, print or email the card, to edit its texts or to make a new card.</source>
        <translation>انقر بالزر الأيمن، أو اضغط مفتاح القائمة، لحفظ البطاقة أو نسخها أو طباعتها أو إرسالها بالبريد، أو لتعديل نصوصها، أو لإنشاء بطاقة جديدة.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to make a new card.</source>
        <translation>انقر بالزر الأيمن، أو اضغط مفتاح القائمة، لإنشاء بطاقة جديدة.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to choose the language of the card.</source>
        <translation>انقر بالزر الأيمن، أو اضغط مفتاح القائمة، لاختيار لغة البطاقة.</translation>
    </message>
    <message>
        <source>Save Card As</source>
        <translation>حفظ البطاقة باسم</translation>
    </message>
    <message>
        <source>Print Card</source>
        <translation>طباعة البطاقة</translation>
    </message>
</context>
<context>
    <name>CardMailer</name>
    <message>
        <source>The card could not be made ready for mailing: %1.</source>
        <translation>تعذّر تجهيز البطاقة للإرسال بالبريد: %1.</translation>
    </message>
    <message>
        <source>The card was handed to your mail program.</source>
        <translation>سُلِّمت البطاقة إلى برنامج البريد لديك.</translation>
    </message>
    <message>
        <source>If the new mail shows no card attached, save the card and attach it yourself.</source>
        <translation>إذا لم تظهر البطاقة مرفقةً بالرسالة الجديدة، فاحفظ البطاقة وأرفقها بنفسك.</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>حفظ البطاقة باسم…</translation>
    </message>
    <message>
        <source>No mail program could be reached to send the card.</source>
        <translation>تعذّر الوصول إلى أي برنامج بريد لإرسال البطاقة.</translation>
    </message>
    <message>
        <source>Save the card and attach it to a mail yourself.</source>
        <translation>احفظ البطاقة وأرفقها برسالة بريد بنفسك.</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Dear %1</source>
        <translation>إلى %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>مع المحبة، %1</translation>
    </message>
    <message>
        <source>Birthday card</source>
        <translation>بطاقة عيد ميلاد</translation>
    </message>
    <message>
        <source>Birthday card for %1</source>
        <translation>بطاقة عيد ميلاد %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the name of the recipient</source>
        <translation>اسم المستلم</translation>
    </message>
    <message>
        <source>--to needs a name</source>
        <translation>الخيار --to يحتاج إلى اسم</translation>
    </message>
    <message>
        <source>your own name</source>
        <translation>اسمك أنت</translation>
    </message>
    <message>
        <source>--from needs a name</source>
        <translation>الخيار --from يحتاج إلى اسم</translation>
    </message>
    <message>
        <source>the message on the card</source>
        <translation>الرسالة المكتوبة على البطاقة</translation>
    </message>
    <message>
        <source>--message needs a text</source>
        <translation>الخيار --message يحتاج إلى نص</translation>
    </message>
    <message>
        <source>the language of the card&apos;s own words (the greeting,
the signature and the wish), one of the codes below;
without it, the window&apos;s language</source>
        <translation>لغة عبارات البطاقة الثابتة (التحية والتوقيع
والأمنية)، وهي أحد الرموز المذكورة أدناه؛
وإن لم يُذكر فلغة النافذة</translation>
    </message>
    <message>
        <source>--language needs a code</source>
        <translation>الخيار --language يحتاج إلى رمز</translation>
    </message>
    <message>
        <source>save the card to FILE and end, opening no window;
the extension picks the format: .gif (animated),
.png (still) or .pdf (one page)</source>
        <translation>حفظ البطاقة في FILE والإنهاء دون فتح أي نافذة؛
الامتداد يحدد الصيغة: .gif (متحركة) أو
.png (ثابتة) أو .pdf (صفحة واحدة)</translation>
    </message>
    <message>
        <source>--save needs a file</source>
        <translation>الخيار --save يحتاج إلى ملف</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>عرض هذه المساعدة والإنهاء</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>عرض الإصدار والإنهاء</translation>
    </message>
    <message>
        <source>tallowin: %1; see &apos;tallowin --help&apos;</source>
        <translation>tallowin: %1؛ راجع &apos;tallowin --help&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>خيار غير معروف &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>وسيط غير متوقع &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tallowin: the file name given to --save is not text in this system&apos;s encoding; give it a name that is</source>
        <translation>tallowin: اسم الملف المعطى للخيار --save ليس نصًا بترميز هذا النظام؛ أعطه اسمًا بهذا الترميز</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>الخيار %1 لا يأخذ قيمة</translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the codes are: %2</source>
        <translation>لا توجد لغة &apos;%1&apos;؛ الرموز هي: %2</translation>
    </message>
    <message>
        <source>--save needs a file name</source>
        <translation>الخيار --save يحتاج إلى اسم ملف</translation>
    </message>
    <message>
        <source>-%1 needs a value</source>
        <translation>الخيار -%1 يحتاج إلى قيمة</translation>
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
        <translation>الاستخدام: tallowin [options]
يصنع بطاقة عيد ميلاد: اكتب الأسماء ورسالة، واعرض البطاقة، ثم أرسلها.

الخيارات:
%1

لغات البطاقة: %2

دون --save، تملأ الأسماء والرسالة خانات الصفحة الأولى من النافذة.
والنص غير المعطى تبقى خانته على ما كانت عليه عند فتح النافذة.

خيارات مجموعة الأدوات، بشرطة واحدة أو اثنتين:
%3

رسائل مجموعة الأدوات نفسها مخفية؛ يُظهرها QT_LOGGING_RULES=&apos;*=true&apos;.

حالة الخروج: 0 إذا سار كل شيء على ما يرام، و1 إذا تعذّر حفظ البطاقة أو
تعذّر فتح نافذة، و2 إذا كان سطر الأوامر خاطئًا.
</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>خادم العرض Wayland &quot;%1&quot; لا يستجيب</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>لم يُحدَّد أي خادم عرض X (المتغير DISPLAY غير مضبوط)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>خادم العرض X &quot;%1&quot; لا يستجيب</translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation>لم يُضبط WAYLAND_DISPLAY ولا DISPLAY</translation>
    </message>
    <message>
        <source>tallowin: no display to open the window on: %1; start it from a desktop session</source>
        <translation>tallowin: لا يوجد خادم عرض تُفتح عليه النافذة: %1؛ شغّل البرنامج من جلسة سطح مكتب</translation>
    </message>
    <message>
        <source>tallowin: no window system named &quot;%1&quot; is installed; the installed ones are: %2</source>
        <translation>tallowin: لا يوجد نظام نوافذ مثبَّت باسم &quot;%1&quot;؛ الأنظمة المثبَّتة هي: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tallowin: cannot write to standard output: %1</source>
        <translation>tallowin: تتعذّر الكتابة إلى المخرج القياسي: %1</translation>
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
        <translation>الرابط يؤدي إلى داخل المجلد %1، وهو غير موجود</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>المجلد %1 غير موجود</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ليس مجلدًا</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>جهاز</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>أنبوب مسمّى</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>مقبس</translation>
    </message>
    <message>
        <source>the link leads to %1, %2, not to a regular file</source>
        <translation>الرابط يؤدي إلى %1، وهو %2، وليس إلى ملف عادي</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>هو %1 وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>الملف للقراءة فقط</translation>
    </message>
    <message>
        <source>the file belongs to another user, and in %1 only they may replace it</source>
        <translation>الملف يخص مستخدمًا آخر، وفي %1 لا يحق استبداله إلا لصاحبه</translation>
    </message>
    <message>
        <source>%1 is a link that another user put in a folder open to all, and it is not followed</source>
        <translation>%1 رابط وضعه مستخدم آخر في مجلد مفتوح للجميع، ولذا لا يُتَّبع</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>يوجد مجلد بهذا الاسم نفسه</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>the file system has no free inodes left for a new file</source>
        <translation>لم تبقَ في نظام الملفات عُقد فهرسة (inodes) حرة لملف جديد</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>لم تبقَ مساحة فارغة على الجهاز</translation>
    </message>
    <message>
        <source>your disk quota is exceeded</source>
        <translation>تم تجاوز حصتك من مساحة القرص</translation>
    </message>
    <message>
        <source>the file name is too long for the file system</source>
        <translation>اسم الملف أطول مما يسمح به نظام الملفات</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>نظام الملفات للقراءة فقط</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>لا يمكن الكتابة في المجلد %1</translation>
    </message>
    <message>
        <source>the file is too large for the file system</source>
        <translation>الملف أكبر مما يسمح به نظام الملفات</translation>
    </message>
    <message>
        <source>the links lead round in a circle</source>
        <translation>الروابط تدور في حلقة مفرغة</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>أبلغ الجهاز عن خطأ في الإدخال/الإخراج</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>This box takes at most %L1 characters; the rest was left out.</source>
        <translation>أقصى عدد من الأحرف في هذه الخانة هو %L1؛ وقد حُذف الباقي.</translation>
    </message>
</context>
<context>
    <name>TextsFit</name>
    <message>
        <source>the recipient&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>اسم المستلم أطول من أن يظهر كاملًا على البطاقة؛ لذا اختُصر</translation>
    </message>
    <message>
        <source>the sender&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>اسم المرسل أطول من أن يظهر كاملًا على البطاقة؛ لذا اختُصر</translation>
    </message>
    <message>
        <source>the message is too long to show whole on the card; it is cut short</source>
        <translation>الرسالة أطول من أن تظهر كاملةً على البطاقة؛ لذا اختُصرت</translation>
    </message>
    <message>
        <source>The recipient&apos;s name is too long to show whole on the card.</source>
        <translation>اسم المستلم أطول من أن يظهر كاملًا على البطاقة.</translation>
    </message>
    <message>
        <source>The sender&apos;s name is too long to show whole on the card.</source>
        <translation>اسم المرسل أطول من أن يظهر كاملًا على البطاقة.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the sender&apos;s name are too long to show whole on the card.</source>
        <translation>اسم المستلم واسم المرسل أطول من أن يظهرا كاملَين على البطاقة.</translation>
    </message>
    <message>
        <source>The message is too long to show whole on the card.</source>
        <translation>الرسالة أطول من أن تظهر كاملةً على البطاقة.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the message are too long to show whole on the card.</source>
        <translation>اسم المستلم والرسالة أطول من أن يظهرا كاملَين على البطاقة.</translation>
    </message>
    <message>
        <source>The sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>اسم المرسل والرسالة أطول من أن يظهرا كاملَين على البطاقة.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name, the sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>اسم المستلم واسم المرسل والرسالة أطول من أن تظهر كاملةً على البطاقة.</translation>
    </message>
    <message>
        <source>The card will show what fits, ended with “…”.</source>
        <translation>ستعرض البطاقة ما يتسع له المكان، وفي آخره «…».</translation>
    </message>
    <message>
        <source>Shorten It</source>
        <translation>اختصار النص</translation>
    </message>
    <message>
        <source>View Card As It Is</source>
        <translation>عرض البطاقة كما هي</translation>
    </message>
</context>
<context>
    <name>ToolkitOptions</name>
    <message>
        <source>the window system: wayland, xcb, offscreen, ...</source>
        <translation>نظام النوافذ: wayland، xcb، offscreen، ...</translation>
    </message>
    <message>
        <source>where to look for window system plugins</source>
        <translation>أين يُبحث عن ملحقات نظام النوافذ</translation>
    </message>
    <message>
        <source>the desktop theme to follow</source>
        <translation>سمة سطح المكتب المتَّبعة</translation>
    </message>
    <message>
        <source>an extra input plugin to load</source>
        <translation>ملحق إدخال إضافي يُحمَّل</translation>
    </message>
    <message>
        <source>the X display to open the window on</source>
        <translation>خادم العرض X الذي تُفتح عليه النافذة</translation>
    </message>
    <message>
        <source>the window&apos;s size and place, as WIDTHxHEIGHT+X+Y</source>
        <translation>حجم النافذة وموضعها، بالصيغة WIDTHxHEIGHT+X+Y</translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation>مثله، على X11</translation>
    </message>
    <message>
        <source>the window&apos;s title</source>
        <translation>عنوان النافذة</translation>
    </message>
    <message>
        <source>the window&apos;s icon</source>
        <translation>أيقونة النافذة</translation>
    </message>
    <message>
        <source>the application name the window system sees</source>
        <translation>اسم التطبيق كما يراه نظام النوافذ</translation>
    </message>
    <message>
        <source>the widget style: fusion, windows, ...</source>
        <translation>نمط عناصر الواجهة: fusion، windows، ...</translation>
    </message>
    <message>
        <source>a style sheet to apply</source>
        <translation>ورقة أنماط تُطبَّق</translation>
    </message>
    <message>
        <source>lay the window out right to left</source>
        <translation>ترتيب النافذة من اليمين إلى اليسار</translation>
    </message>
    <message>
        <source>restore the session with this identifier</source>
        <translation>استعادة الجلسة ذات هذا المعرّف</translation>
    </message>
    <message>
        <source>print how many widgets were left at the end</source>
        <translation>طباعة عدد عناصر الواجهة الباقية عند الانتهاء</translation>
    </message>
    <message>
        <source>the QML debugger&apos;s port</source>
        <translation>منفذ مصحح أخطاء QML</translation>
    </message>
    <message>
        <source>never grab the mouse or the keyboard</source>
        <translation>عدم الاستحواذ على الفأرة أو لوحة المفاتيح أبدًا</translation>
    </message>
    <message>
        <source>grab even when run under a debugger</source>
        <translation>الاستحواذ حتى عند التشغيل تحت مصحح أخطاء</translation>
    </message>
    <message>
        <source>the X visual to use</source>
        <translation>نوع X visual المراد استخدامه</translation>
    </message>
</context>
<context>
    <name>frm_Birthday</name>
    <message>
        <source>Send it now</source>
        <translation>أرسِلها الآن</translation>
    </message>
    <message>
        <source>Click here to view Birthday Card now !</source>
        <translation>انقر هنا لعرض بطاقة عيد الميلاد الآن!</translation>
    </message>
    <message>
        <source>View Card</source>
        <translation>عرض البطاقة</translation>
    </message>
    <message>
        <source>Receipient</source>
        <translation>المستلم</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>المرسل</translation>
    </message>
    <message>
        <source>Please type in the Birthday Message ^_^</source>
        <translation>اكتب هنا رسالة عيد الميلاد ^_^</translation>
    </message>
    <message>
        <source>Two turning stars</source>
        <translation>نجمتان تدوران</translation>
    </message>
    <message>
        <source>Two champagne glasses and a rose</source>
        <translation>كأسا شمبانيا ووردة</translation>
    </message>
    <message>
        <source>A cherub holding a heart</source>
        <translation>ملاك صغير يحمل قلبًا</translation>
    </message>
    <message>
        <source>A blue gift box</source>
        <translation>علبة هدية زرقاء</translation>
    </message>
    <message>
        <source>A gift box that bursts open with a teddy bear</source>
        <translation>علبة هدية تنفتح فجأة ويخرج منها دبدوب</translation>
    </message>
    <message>
        <source>A four-tier birthday cake</source>
        <translation>كعكة عيد ميلاد من أربع طبقات</translation>
    </message>
    <message>
        <source>Happy Birthday!!  Hope you have a great year and more to come before you...</source>
        <translation>عيد ميلاد سعيد!! كل عام وأنت بخير، وعسى أن تكون أيامك القادمة أجمل...</translation>
    </message>
    <message>
        <source>The Card has been now sent to the receipient~~</source>
        <translation>تم إرسال البطاقة إلى المستلم!</translation>
    </message>
    <message>
        <source>Thank You !! © Glimmerdew</source>
        <translation>شكرًا لك!! © Glimmerdew</translation>
    </message>
    <message>
        <source>A border of blue flowers</source>
        <translation>إطار من الزهور الزرقاء</translation>
    </message>
    <message>
        <source>A small flower</source>
        <translation>زهرة صغيرة</translation>
    </message>
    <message>
        <source>A small heart</source>
        <translation>قلب صغير</translation>
    </message>
    <message>
        <source>Please enter the following in order to create a birthday card to your loved one.</source>
        <translation>يُرجى إدخال ما يلي لإنشاء بطاقة عيد ميلاد لشخص عزيز عليك.</translation>
    </message>
    <message>
        <source>Enter text which you want appeared on the card :</source>
        <translation>أدخل النص الذي سيظهر على البطاقة:</translation>
    </message>
    <message>
        <source>Name of Sender :</source>
        <translation>اسم المرسل:</translation>
    </message>
    <message>
        <source>Name of Receipient :</source>
        <translation>اسم المستلم:</translation>
    </message>
    <message>
        <source>Welcome to Glimmerdew !! </source>
        <translation>مرحبًا بك في Glimmerdew!!</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>عيد ميلاد</translation>
    </message>
</context>
</TS>
