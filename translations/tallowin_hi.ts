<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>AttachmentFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 कोई फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>फ़ोल्डर %1 किसी दूसरे उपयोगकर्ता का है</translation>
    </message>
    <message>
        <source>others may write in the folder %1</source>
        <translation>फ़ोल्डर %1 में दूसरे लोग भी लिख सकते हैं</translation>
    </message>
    <message>
        <source>%1 is a link, and links are not followed there</source>
        <translation>%1 एक लिंक है, और वहाँ लिंकों का अनुसरण नहीं किया जाता</translation>
    </message>
    <message>
        <source>the account has no home folder to keep a cache in</source>
        <translation>इस खाते का कोई होम फ़ोल्डर नहीं है जिसमें कैश रखा जा सके</translation>
    </message>
</context>
<context>
    <name>CardDrag</name>
    <message>
        <source>The card was dragged as a still picture only.</source>
        <translation>कार्ड केवल स्थिर चित्र के रूप में खींचा गया।</translation>
    </message>
    <message>
        <source>The animated card could not be written: %1.</source>
        <translation>एनिमेटेड कार्ड लिखा नहीं जा सका: %1।</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>%1 सहेजा नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>a card is saved as %1</source>
        <translation>कार्ड %1 के रूप में सहेजा जाता है</translation>
    </message>
    <message>
        <source>the file needs a name before its extension</source>
        <translation>फ़ाइल के एक्सटेंशन से पहले उसका नाम होना चाहिए</translation>
    </message>
</context>
<context>
    <name>CardFormat</name>
    <message>
        <source>Animated GIF image</source>
        <translation>एनिमेटेड GIF चित्र</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG चित्र</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF दस्तावेज़</translation>
    </message>
    <message>
        <source>.gif (animated), .png (still) or .pdf (one page)</source>
        <translation>.gif (एनिमेटेड), .png (स्थिर) या .pdf (एक पृष्ठ)</translation>
    </message>
</context>
<context>
    <name>CardHandover</name>
    <message>
        <source>Email Card…</source>
        <translation>कार्ड ईमेल करें…</translation>
    </message>
</context>
<context>
    <name>CardKeeper</name>
    <message>
        <source>Edit Texts</source>
        <translation>पाठ संपादित करें</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>नया कार्ड</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>कार्ड इस रूप में सहेजें…</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>कार्ड कॉपी करें</translation>
    </message>
    <message>
        <source>Print Card…</source>
        <translation>कार्ड प्रिंट करें…</translation>
    </message>
    <message>
        <source>New Card: Ctrl+N. The Menu key opens the menu.</source>
        <translation>नया कार्ड: Ctrl+N। मेन्यू कुंजी मेन्यू खोलती है।</translation>
    </message>
    <message>
        <source>. The Menu key opens the card&apos;s menu.</source>
        <translation>। मेन्यू कुंजी कार्ड का मेन्यू खोलती है।</translation>
    </message>
    <message>
        <source>Language of the Card</source>
        <translation>कार्ड की भाषा</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to save, copy, print or email the card, to edit its texts or to make a new card.</source>
        <translation>कार्ड को सहेजने, कॉपी करने, प्रिंट करने या ईमेल करने, उसके पाठ संपादित करने या नया कार्ड बनाने के लिए दायाँ क्लिक करें, या मेन्यू कुंजी दबाएँ।</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to make a new card.</source>
        <translation>नया कार्ड बनाने के लिए दायाँ क्लिक करें, या मेन्यू कुंजी दबाएँ।</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to choose the language of the card.</source>
        <translation>कार्ड की भाषा चुनने के लिए दायाँ क्लिक करें, या मेन्यू कुंजी दबाएँ।</translation>
    </message>
    <message>
        <source>Save Card As</source>
        <translation>कार्ड इस रूप में सहेजें</translation>
    </message>
    <message>
        <source>Print Card</source>
        <translation>कार्ड प्रिंट करें</translation>
    </message>
</context>
<context>
    <name>CardMailer</name>
    <message>
        <source>The card could not be made ready for mailing: %1.</source>
        <translation>कार्ड को मेल के लिए तैयार नहीं किया जा सका: %1।</translation>
    </message>
    <message>
        <source>The card was handed to your mail program.</source>
        <translation>कार्ड आपके मेल प्रोग्राम को सौंप दिया गया।</translation>
    </message>
    <message>
        <source>If the new mail shows no card attached, save the card and attach it yourself.</source>
        <translation>अगर नए मेल में कार्ड संलग्न नहीं दिखता, तो कार्ड सहेजें और उसे ख़ुद संलग्न करें।</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>कार्ड इस रूप में सहेजें…</translation>
    </message>
    <message>
        <source>No mail program could be reached to send the card.</source>
        <translation>कार्ड भेजने के लिए किसी मेल प्रोग्राम से संपर्क नहीं हो सका।</translation>
    </message>
    <message>
        <source>Save the card and attach it to a mail yourself.</source>
        <translation>कार्ड सहेजें और उसे ख़ुद किसी मेल में संलग्न करें।</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Dear %1</source>
        <translation>प्रिय %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>सप्रेम, %1</translation>
    </message>
    <message>
        <source>Birthday card</source>
        <translation>जन्मदिन कार्ड</translation>
    </message>
    <message>
        <source>Birthday card for %1</source>
        <translation>%1 के लिए जन्मदिन कार्ड</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the name of the recipient</source>
        <translation>प्राप्तकर्ता का नाम</translation>
    </message>
    <message>
        <source>--to needs a name</source>
        <translation>--to के साथ एक नाम चाहिए</translation>
    </message>
    <message>
        <source>your own name</source>
        <translation>आपका अपना नाम</translation>
    </message>
    <message>
        <source>--from needs a name</source>
        <translation>--from के साथ एक नाम चाहिए</translation>
    </message>
    <message>
        <source>the message on the card</source>
        <translation>कार्ड पर लिखा संदेश</translation>
    </message>
    <message>
        <source>--message needs a text</source>
        <translation>--message के साथ एक पाठ चाहिए</translation>
    </message>
    <message>
        <source>the language of the card&apos;s own words (the greeting,
the signature and the wish), one of the codes below;
without it, the window&apos;s language</source>
        <translation>कार्ड के अपने शब्दों (संबोधन, हस्ताक्षर और
शुभकामना) की भाषा, नीचे दिए कोड में से एक;
इसके बिना, विंडो की भाषा</translation>
    </message>
    <message>
        <source>--language needs a code</source>
        <translation>--language के साथ एक कोड चाहिए</translation>
    </message>
    <message>
        <source>save the card to FILE and end, opening no window;
the extension picks the format: .gif (animated),
.png (still) or .pdf (one page)</source>
        <translation>कार्ड को FILE में सहेजें और बिना विंडो खोले
समाप्त करें; एक्सटेंशन से प्रारूप तय होता है:
.gif (एनिमेटेड), .png (स्थिर) या .pdf (एक पृष्ठ)</translation>
    </message>
    <message>
        <source>--save needs a file</source>
        <translation>--save के साथ एक फ़ाइल चाहिए</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>यह सहायता दिखाएँ और समाप्त करें</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>संस्करण दिखाएँ और समाप्त करें</translation>
    </message>
    <message>
        <source>tallowin: %1; see &apos;tallowin --help&apos;</source>
        <translation>tallowin: %1; &apos;tallowin --help&apos; देखें</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>अज्ञात विकल्प &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>अनपेक्षित तर्क &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tallowin: the file name given to --save is not text in this system&apos;s encoding; give it a name that is</source>
        <translation>tallowin: --save को दिया गया फ़ाइल नाम इस सिस्टम की एन्कोडिंग में पाठ नहीं है; उसे ऐसा नाम दें जो इस एन्कोडिंग में हो</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 कोई मान नहीं लेता</translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the codes are: %2</source>
        <translation>&apos;%1&apos; नाम की कोई भाषा नहीं है; कोड ये हैं: %2</translation>
    </message>
    <message>
        <source>--save needs a file name</source>
        <translation>--save के साथ एक फ़ाइल नाम चाहिए</translation>
    </message>
    <message>
        <source>-%1 needs a value</source>
        <translation>-%1 के साथ एक मान चाहिए</translation>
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
        <translation>उपयोग: tallowin [विकल्प]
जन्मदिन कार्ड बनाता है: नाम और संदेश लिखें, कार्ड देखें, उसे भेजें।

विकल्प:
%1

कार्ड की भाषाएँ: %2

--save के बिना, नाम और संदेश विंडो के पहले पृष्ठ के बॉक्स भरते हैं।
जो पाठ नहीं दिया गया, उसके बॉक्स में वही रहता है जो विंडो खुलने पर था।

टूलकिट के विकल्प, एक या दो डैश के साथ:
%3

टूलकिट के अपने संदेश छिपे रहते हैं; QT_LOGGING_RULES=&apos;*=true&apos; उन्हें दिखाता है।

निकास स्थिति: सब ठीक रहने पर 0, कार्ड सहेजा न जा सकने या कोई विंडो न खुल
सकने पर 1, कमांड लाइन ग़लत होने पर 2।
</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>Wayland डिस्प्ले &quot;%1&quot; जवाब नहीं दे रहा</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>किसी X डिस्प्ले का नाम नहीं दिया गया (DISPLAY सेट नहीं है)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>X डिस्प्ले &quot;%1&quot; जवाब नहीं दे रहा</translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation>न WAYLAND_DISPLAY सेट है, न DISPLAY</translation>
    </message>
    <message>
        <source>tallowin: no display to open the window on: %1; start it from a desktop session</source>
        <translation>tallowin: विंडो खोलने के लिए कोई डिस्प्ले नहीं है: %1; प्रोग्राम को किसी डेस्कटॉप सत्र से शुरू करें</translation>
    </message>
    <message>
        <source>tallowin: no window system named &quot;%1&quot; is installed; the installed ones are: %2</source>
        <translation>tallowin: &quot;%1&quot; नाम का कोई विंडो सिस्टम इंस्टॉल नहीं है; इंस्टॉल किए गए सिस्टम ये हैं: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tallowin: cannot write to standard output: %1</source>
        <translation>tallowin: मानक आउटपुट पर नहीं लिखा जा सकता: %1</translation>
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
        <translation>लिंक फ़ोल्डर %1 के भीतर ले जाता है, जो मौजूद नहीं है</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>फ़ोल्डर %1 मौजूद नहीं है</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 कोई फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>एक डिवाइस</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>एक नामित पाइप</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>एक सॉकेट</translation>
    </message>
    <message>
        <source>the link leads to %1, %2, not to a regular file</source>
        <translation>लिंक %1 पर ले जाता है, जो %2 है, कोई सामान्य फ़ाइल नहीं</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>यह %1 है, कोई सामान्य फ़ाइल नहीं</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>फ़ाइल केवल पढ़ने के लिए है</translation>
    </message>
    <message>
        <source>the file belongs to another user, and in %1 only they may replace it</source>
        <translation>फ़ाइल किसी दूसरे उपयोगकर्ता की है, और %1 में केवल वही उसे बदल सकता है</translation>
    </message>
    <message>
        <source>%1 is a link that another user put in a folder open to all, and it is not followed</source>
        <translation>%1 एक लिंक है जिसे किसी दूसरे उपयोगकर्ता ने सबके लिए खुले फ़ोल्डर में रखा है, इसलिए उसका अनुसरण नहीं किया जाता</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>इस नाम का एक फ़ोल्डर पहले से मौजूद है</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>the file system has no free inodes left for a new file</source>
        <translation>फ़ाइल सिस्टम में नई फ़ाइल के लिए कोई खाली inode नहीं बचा</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>डिवाइस पर कोई जगह नहीं बची</translation>
    </message>
    <message>
        <source>your disk quota is exceeded</source>
        <translation>आपका डिस्क कोटा पार हो गया है</translation>
    </message>
    <message>
        <source>the file name is too long for the file system</source>
        <translation>फ़ाइल नाम इस फ़ाइल सिस्टम के लिए बहुत लंबा है</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>फ़ाइल सिस्टम केवल पढ़ने के लिए है</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>फ़ोल्डर %1 में लिखा नहीं जा सकता</translation>
    </message>
    <message>
        <source>the file is too large for the file system</source>
        <translation>फ़ाइल इस फ़ाइल सिस्टम के लिए बहुत बड़ी है</translation>
    </message>
    <message>
        <source>the links lead round in a circle</source>
        <translation>लिंक घूम-फिरकर एक चक्र में ले जाते हैं</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>डिवाइस ने इनपुट/आउटपुट त्रुटि बताई</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>This box takes at most %L1 characters; the rest was left out.</source>
        <translation>इस बॉक्स में अधिकतम %L1 अक्षर आ सकते हैं; बाकी छोड़ दिए गए।</translation>
    </message>
</context>
<context>
    <name>TextsFit</name>
    <message>
        <source>the recipient&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>प्राप्तकर्ता का नाम कार्ड पर पूरा दिखाने के लिए बहुत लंबा है; उसे छोटा कर दिया गया है</translation>
    </message>
    <message>
        <source>the sender&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>प्रेषक का नाम कार्ड पर पूरा दिखाने के लिए बहुत लंबा है; उसे छोटा कर दिया गया है</translation>
    </message>
    <message>
        <source>the message is too long to show whole on the card; it is cut short</source>
        <translation>संदेश कार्ड पर पूरा दिखाने के लिए बहुत लंबा है; उसे छोटा कर दिया गया है</translation>
    </message>
    <message>
        <source>The recipient&apos;s name is too long to show whole on the card.</source>
        <translation>प्राप्तकर्ता का नाम कार्ड पर पूरा दिखाने के लिए बहुत लंबा है।</translation>
    </message>
    <message>
        <source>The sender&apos;s name is too long to show whole on the card.</source>
        <translation>प्रेषक का नाम कार्ड पर पूरा दिखाने के लिए बहुत लंबा है।</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the sender&apos;s name are too long to show whole on the card.</source>
        <translation>प्राप्तकर्ता का नाम और प्रेषक का नाम कार्ड पर पूरे दिखाने के लिए बहुत लंबे हैं।</translation>
    </message>
    <message>
        <source>The message is too long to show whole on the card.</source>
        <translation>संदेश कार्ड पर पूरा दिखाने के लिए बहुत लंबा है।</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the message are too long to show whole on the card.</source>
        <translation>प्राप्तकर्ता का नाम और संदेश कार्ड पर पूरे दिखाने के लिए बहुत लंबे हैं।</translation>
    </message>
    <message>
        <source>The sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>प्रेषक का नाम और संदेश कार्ड पर पूरे दिखाने के लिए बहुत लंबे हैं।</translation>
    </message>
    <message>
        <source>The recipient&apos;s name, the sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>प्राप्तकर्ता का नाम, प्रेषक का नाम और संदेश कार्ड पर पूरे दिखाने के लिए बहुत लंबे हैं।</translation>
    </message>
    <message>
        <source>The card will show what fits, ended with “…”.</source>
        <translation>कार्ड पर उतना ही दिखेगा जितना समा सके, और अंत में “…” होगा।</translation>
    </message>
    <message>
        <source>Shorten It</source>
        <translation>छोटा करें</translation>
    </message>
    <message>
        <source>View Card As It Is</source>
        <translation>कार्ड जैसा है वैसा देखें</translation>
    </message>
</context>
<context>
    <name>ToolkitOptions</name>
    <message>
        <source>the window system: wayland, xcb, offscreen, ...</source>
        <translation>विंडो सिस्टम: wayland, xcb, offscreen, ...</translation>
    </message>
    <message>
        <source>where to look for window system plugins</source>
        <translation>विंडो सिस्टम प्लगइन कहाँ खोजें</translation>
    </message>
    <message>
        <source>the desktop theme to follow</source>
        <translation>किस डेस्कटॉप थीम का पालन करें</translation>
    </message>
    <message>
        <source>an extra input plugin to load</source>
        <translation>लोड करने के लिए एक अतिरिक्त इनपुट प्लगइन</translation>
    </message>
    <message>
        <source>the X display to open the window on</source>
        <translation>वह X डिस्प्ले जिस पर विंडो खोलनी है</translation>
    </message>
    <message>
        <source>the window&apos;s size and place, as WIDTHxHEIGHT+X+Y</source>
        <translation>विंडो का आकार और स्थान, WIDTHxHEIGHT+X+Y के रूप में</translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation>यही, X11 पर</translation>
    </message>
    <message>
        <source>the window&apos;s title</source>
        <translation>विंडो का शीर्षक</translation>
    </message>
    <message>
        <source>the window&apos;s icon</source>
        <translation>विंडो का आइकन</translation>
    </message>
    <message>
        <source>the application name the window system sees</source>
        <translation>विंडो सिस्टम को दिखने वाला ऐप्लिकेशन का नाम</translation>
    </message>
    <message>
        <source>the widget style: fusion, windows, ...</source>
        <translation>विजेट शैली: fusion, windows, ...</translation>
    </message>
    <message>
        <source>a style sheet to apply</source>
        <translation>लागू करने के लिए एक स्टाइल शीट</translation>
    </message>
    <message>
        <source>lay the window out right to left</source>
        <translation>विंडो को दाएँ से बाएँ व्यवस्थित करें</translation>
    </message>
    <message>
        <source>restore the session with this identifier</source>
        <translation>इस पहचानकर्ता वाला सत्र बहाल करें</translation>
    </message>
    <message>
        <source>print how many widgets were left at the end</source>
        <translation>अंत में कितने विजेट बचे रहे, यह प्रिंट करें</translation>
    </message>
    <message>
        <source>the QML debugger&apos;s port</source>
        <translation>QML डीबगर का पोर्ट</translation>
    </message>
    <message>
        <source>never grab the mouse or the keyboard</source>
        <translation>माउस या कीबोर्ड को कभी ग्रैब न करें</translation>
    </message>
    <message>
        <source>grab even when run under a debugger</source>
        <translation>डीबगर के तहत चलने पर भी ग्रैब करें</translation>
    </message>
    <message>
        <source>the X visual to use</source>
        <translation>उपयोग करने के लिए X विज़ुअल</translation>
    </message>
</context>
<context>
    <name>frm_Birthday</name>
    <message>
        <source>Send it now</source>
        <translation>अभी भेजें</translation>
    </message>
    <message>
        <source>Click here to view Birthday Card now !</source>
        <translation>जन्मदिन कार्ड अभी देखने के लिए यहाँ क्लिक करें!</translation>
    </message>
    <message>
        <source>View Card</source>
        <translation>कार्ड देखें</translation>
    </message>
    <message>
        <source>Receipient</source>
        <translation>प्राप्तकर्ता</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>प्रेषक</translation>
    </message>
    <message>
        <source>Please type in the Birthday Message ^_^</source>
        <translation>कृपया जन्मदिन का संदेश यहाँ लिखें ^_^</translation>
    </message>
    <message>
        <source>Two turning stars</source>
        <translation>घूमते हुए दो तारे</translation>
    </message>
    <message>
        <source>Two champagne glasses and a rose</source>
        <translation>शैम्पेन के दो गिलास और एक गुलाब</translation>
    </message>
    <message>
        <source>A cherub holding a heart</source>
        <translation>दिल थामे एक नन्हा फ़रिश्ता</translation>
    </message>
    <message>
        <source>A blue gift box</source>
        <translation>एक नीला उपहार डिब्बा</translation>
    </message>
    <message>
        <source>A gift box that bursts open with a teddy bear</source>
        <translation>एक उपहार डिब्बा, जिसके खुलते ही उसमें से टेडी बियर निकल आता है</translation>
    </message>
    <message>
        <source>A four-tier birthday cake</source>
        <translation>चार मंज़िला जन्मदिन केक</translation>
    </message>
    <message>
        <source>Happy Birthday!!  Hope you have a great year and more to come before you...</source>
        <translation>जन्मदिन की हार्दिक शुभकामनाएँ!! आपका आने वाला हर साल खुशियों से भरा हो...</translation>
    </message>
    <message>
        <source>The Card has been now sent to the receipient~~</source>
        <translation>कार्ड प्राप्तकर्ता को भेज दिया गया है!</translation>
    </message>
    <message>
        <source>Thank You !! © Glimmerdew</source>
        <translation>धन्यवाद!! © Glimmerdew</translation>
    </message>
    <message>
        <source>A border of blue flowers</source>
        <translation>नीले फूलों का बॉर्डर</translation>
    </message>
    <message>
        <source>A small flower</source>
        <translation>एक छोटा फूल</translation>
    </message>
    <message>
        <source>A small heart</source>
        <translation>एक छोटा दिल</translation>
    </message>
    <message>
        <source>Please enter the following in order to create a birthday card to your loved one.</source>
        <translation>अपने प्रियजन के लिए जन्मदिन कार्ड बनाने हेतु कृपया नीचे दी गई जानकारी भरें।</translation>
    </message>
    <message>
        <source>Enter text which you want appeared on the card :</source>
        <translation>कार्ड पर दिखने वाला संदेश लिखें:</translation>
    </message>
    <message>
        <source>Name of Sender :</source>
        <translation>प्रेषक का नाम:</translation>
    </message>
    <message>
        <source>Name of Receipient :</source>
        <translation>प्राप्तकर्ता का नाम:</translation>
    </message>
    <message>
        <source>Welcome to Glimmerdew !! </source>
        <translation>Glimmerdew में आपका स्वागत है!!</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>जन्मदिन</translation>
    </message>
</context>
</TS>
