<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AttachmentFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 bir klasör değil</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>%1 klasörü başka bir kullanıcıya ait</translation>
    </message>
    <message>
        <source>others may write in the folder %1</source>
        <translation>%1 klasörüne başkaları da yazabiliyor</translation>
    </message>
    <message>
        <source>%1 is a link, and links are not followed there</source>
        <translation>%1 bir bağlantı ve orada bağlantılar izlenmiyor</translation>
    </message>
    <message>
        <source>the account has no home folder to keep a cache in</source>
        <translation>hesabın, önbelleğin tutulabileceği bir ev klasörü yok</translation>
    </message>
</context>
<context>
    <name>CardDrag</name>
    <message>
        <source>The card was dragged as a still picture only.</source>
        <translation>Kart yalnızca hareketsiz bir resim olarak sürüklendi.</translation>
    </message>
    <message>
        <source>The animated card could not be written: %1.</source>
        <translation>Hareketli kart yazılamadı: %1.</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>%1 kaydedilemiyor: %2</translation>
    </message>
    <message>
        <source>a card is saved as %1</source>
        <translation>kart yalnızca şu biçimlerde kaydedilebilir: %1</translation>
    </message>
    <message>
        <source>the file needs a name before its extension</source>
        <translation>dosyanın uzantıdan önce bir adı olmalı</translation>
    </message>
</context>
<context>
    <name>CardFormat</name>
    <message>
        <source>Animated GIF image</source>
        <translation>Hareketli GIF resmi</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG resmi</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF belgesi</translation>
    </message>
    <message>
        <source>.gif (animated), .png (still) or .pdf (one page)</source>
        <translation>.gif (hareketli), .png (hareketsiz) veya .pdf (tek sayfa)</translation>
    </message>
</context>
<context>
    <name>CardHandover</name>
    <message>
        <source>Email Card…</source>
        <translation>Kartı E-postayla Gönder…</translation>
    </message>
</context>
<context>
    <name>CardKeeper</name>
    <message>
        <source>Edit Texts</source>
        <translation>Metinleri Düzenle</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Yeni Kart</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Kartı Farklı Kaydet…</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>Kartı Kopyala</translation>
    </message>
    <message>
        <source>Print Card…</source>
        <translation>Kartı Yazdır…</translation>
    </message>
    <message>
        <source>New Card: Ctrl+N. The Menu key opens the menu.</source>
        <translation>Yeni Kart: Ctrl+N. Menü tuşu menüyü açar.</translation>
    </message>
    <message>
        <source>. The Menu key opens the card&apos;s menu.</source>
        <translation>. Menü tuşu kartın menüsünü açar.</translation>
    </message>
    <message>
        <source>Language of the Card</source>
        <translation>Kartın Dili</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to save, copy, print or email the card, to edit its texts or to make a new card.</source>
        <translation>Kartı kaydetmek, kopyalamak, yazdırmak ya da e-postayla göndermek, metinlerini düzenlemek veya yeni bir kart yapmak için sağ tıklayın ya da Menü tuşuna basın.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to make a new card.</source>
        <translation>Yeni bir kart yapmak için sağ tıklayın ya da Menü tuşuna basın.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to choose the language of the card.</source>
        <translation>Kartın dilini seçmek için sağ tıklayın ya da Menü tuşuna basın.</translation>
    </message>
    <message>
        <source>Save Card As</source>
        <translation>Kartı Farklı Kaydet</translation>
    </message>
    <message>
        <source>Print Card</source>
        <translation>Kartı Yazdır</translation>
    </message>
</context>
<context>
    <name>CardMailer</name>
    <message>
        <source>The card could not be made ready for mailing: %1.</source>
        <translation>Kart e-postayla gönderilmeye hazırlanamadı: %1.</translation>
    </message>
    <message>
        <source>The card was handed to your mail program.</source>
        <translation>Kart e-posta programınıza iletildi.</translation>
    </message>
    <message>
        <source>If the new mail shows no card attached, save the card and attach it yourself.</source>
        <translation>Yeni e-postada ekli bir kart görünmüyorsa kartı kaydedip kendiniz ekleyin.</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Kartı Farklı Kaydet…</translation>
    </message>
    <message>
        <source>No mail program could be reached to send the card.</source>
        <translation>Kartı göndermek için hiçbir e-posta programına ulaşılamadı.</translation>
    </message>
    <message>
        <source>Save the card and attach it to a mail yourself.</source>
        <translation>Kartı kaydedip bir e-postaya kendiniz ekleyin.</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Dear %1</source>
        <translation>Sevgili %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Sevgilerle, %1</translation>
    </message>
    <message>
        <source>Birthday card</source>
        <translation>Doğum günü kartı</translation>
    </message>
    <message>
        <source>Birthday card for %1</source>
        <translation>%1 için doğum günü kartı</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the name of the recipient</source>
        <translation>alıcının adı</translation>
    </message>
    <message>
        <source>--to needs a name</source>
        <translation>--to bir ad gerektirir</translation>
    </message>
    <message>
        <source>your own name</source>
        <translation>kendi adınız</translation>
    </message>
    <message>
        <source>--from needs a name</source>
        <translation>--from bir ad gerektirir</translation>
    </message>
    <message>
        <source>the message on the card</source>
        <translation>karttaki mesaj</translation>
    </message>
    <message>
        <source>--message needs a text</source>
        <translation>--message bir metin gerektirir</translation>
    </message>
    <message>
        <source>the language of the card&apos;s own words (the greeting,
the signature and the wish), one of the codes below;
without it, the window&apos;s language</source>
        <translation>kartın kendi sözlerinin (hitap, imza ve dilek)
dili, aşağıdaki kodlardan biri; verilmezse
pencerenin dili</translation>
    </message>
    <message>
        <source>--language needs a code</source>
        <translation>--language bir kod gerektirir</translation>
    </message>
    <message>
        <source>save the card to FILE and end, opening no window;
the extension picks the format: .gif (animated),
.png (still) or .pdf (one page)</source>
        <translation>kartı FILE dosyasına kaydet ve pencere açmadan
çık; biçimi uzantı belirler: .gif (hareketli),
.png (hareketsiz) veya .pdf (tek sayfa)</translation>
    </message>
    <message>
        <source>--save needs a file</source>
        <translation>--save bir dosya gerektirir</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>bu yardımı göster ve çık</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>sürümü göster ve çık</translation>
    </message>
    <message>
        <source>tallowin: %1; see &apos;tallowin --help&apos;</source>
        <translation>tallowin: %1; bkz. &apos;tallowin --help&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>bilinmeyen seçenek &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>beklenmeyen argüman &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tallowin: the file name given to --save is not text in this system&apos;s encoding; give it a name that is</source>
        <translation>tallowin: --save için verilen dosya adı bu sistemin kodlamasında geçerli bir metin değil; bu kodlamaya uygun bir ad verin</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 değer almaz</translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the codes are: %2</source>
        <translation>&apos;%1&apos; diye bir dil yok; geçerli kodlar: %2</translation>
    </message>
    <message>
        <source>--save needs a file name</source>
        <translation>--save bir dosya adı gerektirir</translation>
    </message>
    <message>
        <source>-%1 needs a value</source>
        <translation>-%1 bir değer gerektirir</translation>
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
        <translation>Kullanım: tallowin [seçenekler]
Doğum günü kartı hazırlar: adları ve bir mesaj yazın, kartı görün, gönderin.

Seçenekler:
%1

Kartın dilleri: %2

--save verilmezse adlar ve mesaj, pencerenin ilk sayfasındaki kutulara yazılır.
Verilmeyen metnin kutusu, pencere açıldığındaki içeriğini korur.

Grafik kitaplığının seçenekleri, tek ya da çift tireyle:
%3

Grafik kitaplığının kendi iletileri gizlidir;
QT_LOGGING_RULES=&apos;*=true&apos; bunları gösterir.

Çıkış durumu: her şey yolunda gittiyse 0, kart kaydedilemediyse ya da pencere
açılamadıysa 1, komut satırı hatalıysa 2.
</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>Wayland ekranı &quot;%1&quot; yanıt vermiyor</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>bir X ekranı belirtilmemiş (DISPLAY ayarlanmamış)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>X ekranı &quot;%1&quot; yanıt vermiyor</translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation>ne WAYLAND_DISPLAY ne de DISPLAY ayarlanmış</translation>
    </message>
    <message>
        <source>tallowin: no display to open the window on: %1; start it from a desktop session</source>
        <translation>tallowin: pencerenin açılacağı bir ekran yok: %1; programı bir masaüstü oturumundan başlatın</translation>
    </message>
    <message>
        <source>tallowin: no window system named &quot;%1&quot; is installed; the installed ones are: %2</source>
        <translation>tallowin: &quot;%1&quot; adında bir pencere sistemi kurulu değil; kurulu olanlar: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tallowin: cannot write to standard output: %1</source>
        <translation>tallowin: standart çıktıya yazılamıyor: %1</translation>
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
        <translation>bağlantı, var olmayan %1 klasörünün içini gösteriyor</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>%1 klasörü yok</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 bir klasör değil</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>bir aygıt</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>adlandırılmış bir kanal</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>bir soket</translation>
    </message>
    <message>
        <source>the link leads to %1, %2, not to a regular file</source>
        <translation>bağlantı normal bir dosyayı değil, %1 (%2) hedefini gösteriyor</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>bu normal bir dosya değil, %1</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>dosya salt okunur</translation>
    </message>
    <message>
        <source>the file belongs to another user, and in %1 only they may replace it</source>
        <translation>dosya başka bir kullanıcıya ait ve %1 klasöründe onu yalnızca sahibi değiştirebilir</translation>
    </message>
    <message>
        <source>%1 is a link that another user put in a folder open to all, and it is not followed</source>
        <translation>%1, başka bir kullanıcının herkese açık bir klasöre koyduğu bir bağlantı; bu yüzden izlenmiyor</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>aynı adda bir klasör engel oluyor</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>the file system has no free inodes left for a new file</source>
        <translation>dosya sisteminde yeni bir dosya için boş inode kalmadı</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>aygıtta boş yer kalmadı</translation>
    </message>
    <message>
        <source>your disk quota is exceeded</source>
        <translation>disk kotanız aşıldı</translation>
    </message>
    <message>
        <source>the file name is too long for the file system</source>
        <translation>dosya adı bu dosya sistemi için çok uzun</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>dosya sistemi salt okunur</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>%1 klasörüne yazılamıyor</translation>
    </message>
    <message>
        <source>the file is too large for the file system</source>
        <translation>dosya, bu dosya sistemi için çok büyük</translation>
    </message>
    <message>
        <source>the links lead round in a circle</source>
        <translation>bağlantılar bir döngü oluşturuyor</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>aygıt bir giriş/çıkış hatası bildirdi</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>This box takes at most %L1 characters; the rest was left out.</source>
        <translation>Bu kutuya en fazla %L1 karakter sığar; gerisi alınmadı.</translation>
    </message>
</context>
<context>
    <name>TextsFit</name>
    <message>
        <source>the recipient&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>alıcının adı kartta tamamı gösterilemeyecek kadar uzun; kısaltıldı</translation>
    </message>
    <message>
        <source>the sender&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>gönderenin adı kartta tamamı gösterilemeyecek kadar uzun; kısaltıldı</translation>
    </message>
    <message>
        <source>the message is too long to show whole on the card; it is cut short</source>
        <translation>mesaj kartta tamamı gösterilemeyecek kadar uzun; kısaltıldı</translation>
    </message>
    <message>
        <source>The recipient&apos;s name is too long to show whole on the card.</source>
        <translation>Alıcının adı kartta tamamı gösterilemeyecek kadar uzun.</translation>
    </message>
    <message>
        <source>The sender&apos;s name is too long to show whole on the card.</source>
        <translation>Gönderenin adı kartta tamamı gösterilemeyecek kadar uzun.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the sender&apos;s name are too long to show whole on the card.</source>
        <translation>Alıcının ve gönderenin adları kartta tamamı gösterilemeyecek kadar uzun.</translation>
    </message>
    <message>
        <source>The message is too long to show whole on the card.</source>
        <translation>Mesaj kartta tamamı gösterilemeyecek kadar uzun.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Alıcının adı ve mesaj kartta tamamı gösterilemeyecek kadar uzun.</translation>
    </message>
    <message>
        <source>The sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Gönderenin adı ve mesaj kartta tamamı gösterilemeyecek kadar uzun.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name, the sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Alıcının adı, gönderenin adı ve mesaj kartta tamamı gösterilemeyecek kadar uzun.</translation>
    </message>
    <message>
        <source>The card will show what fits, ended with “…”.</source>
        <translation>Kartta sığan kısım gösterilecek, sonuna “…” konacak.</translation>
    </message>
    <message>
        <source>Shorten It</source>
        <translation>Kısalt</translation>
    </message>
    <message>
        <source>View Card As It Is</source>
        <translation>Olduğu Gibi Göster</translation>
    </message>
</context>
<context>
    <name>ToolkitOptions</name>
    <message>
        <source>the window system: wayland, xcb, offscreen, ...</source>
        <translation>pencere sistemi: wayland, xcb, offscreen, ...</translation>
    </message>
    <message>
        <source>where to look for window system plugins</source>
        <translation>pencere sistemi eklentilerinin aranacağı yer</translation>
    </message>
    <message>
        <source>the desktop theme to follow</source>
        <translation>izlenecek masaüstü teması</translation>
    </message>
    <message>
        <source>an extra input plugin to load</source>
        <translation>yüklenecek ek bir giriş eklentisi</translation>
    </message>
    <message>
        <source>the X display to open the window on</source>
        <translation>pencerenin açılacağı X ekranı</translation>
    </message>
    <message>
        <source>the window&apos;s size and place, as WIDTHxHEIGHT+X+Y</source>
        <translation>pencerenin boyutu ve yeri, WIDTHxHEIGHT+X+Y olarak</translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation>aynısı, X11 için</translation>
    </message>
    <message>
        <source>the window&apos;s title</source>
        <translation>pencerenin başlığı</translation>
    </message>
    <message>
        <source>the window&apos;s icon</source>
        <translation>pencerenin simgesi</translation>
    </message>
    <message>
        <source>the application name the window system sees</source>
        <translation>pencere sisteminin gördüğü uygulama adı</translation>
    </message>
    <message>
        <source>the widget style: fusion, windows, ...</source>
        <translation>arayüz bileşenlerinin stili: fusion, windows, ...</translation>
    </message>
    <message>
        <source>a style sheet to apply</source>
        <translation>uygulanacak bir stil sayfası</translation>
    </message>
    <message>
        <source>lay the window out right to left</source>
        <translation>pencereyi sağdan sola yerleştir</translation>
    </message>
    <message>
        <source>restore the session with this identifier</source>
        <translation>bu kimlikli oturumu geri yükle</translation>
    </message>
    <message>
        <source>print how many widgets were left at the end</source>
        <translation>sonda kaç bileşen kaldığını yazdır</translation>
    </message>
    <message>
        <source>the QML debugger&apos;s port</source>
        <translation>QML hata ayıklayıcısının bağlantı noktası</translation>
    </message>
    <message>
        <source>never grab the mouse or the keyboard</source>
        <translation>fareyi ya da klavyeyi asla yakalama</translation>
    </message>
    <message>
        <source>grab even when run under a debugger</source>
        <translation>hata ayıklayıcı altında da yakala</translation>
    </message>
    <message>
        <source>the X visual to use</source>
        <translation>kullanılacak X görseli (visual)</translation>
    </message>
</context>
<context>
    <name>frm_Birthday</name>
    <message>
        <source>Send it now</source>
        <translation>Şimdi Gönder</translation>
    </message>
    <message>
        <source>Click here to view Birthday Card now !</source>
        <translation>Doğum günü kartını görmek için tıklayın!</translation>
    </message>
    <message>
        <source>View Card</source>
        <translation>Kartı Göster</translation>
    </message>
    <message>
        <source>Receipient</source>
        <translation>Alıcı</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Gönderen</translation>
    </message>
    <message>
        <source>Please type in the Birthday Message ^_^</source>
        <translation>Doğum günü mesajınızı buraya yazın ^_^</translation>
    </message>
    <message>
        <source>Two turning stars</source>
        <translation>Dönen iki yıldız</translation>
    </message>
    <message>
        <source>Two champagne glasses and a rose</source>
        <translation>İki şampanya kadehi ve bir gül</translation>
    </message>
    <message>
        <source>A cherub holding a heart</source>
        <translation>Kalp tutan küçük bir melek</translation>
    </message>
    <message>
        <source>A blue gift box</source>
        <translation>Mavi bir hediye kutusu</translation>
    </message>
    <message>
        <source>A gift box that bursts open with a teddy bear</source>
        <translation>Açılınca içinden oyuncak ayı fırlayan bir hediye kutusu</translation>
    </message>
    <message>
        <source>A four-tier birthday cake</source>
        <translation>Dört katlı bir doğum günü pastası</translation>
    </message>
    <message>
        <source>Happy Birthday!!  Hope you have a great year and more to come before you...</source>
        <translation>İyi ki doğdun! Doğum günün kutlu olsun, nice mutlu yıllara!</translation>
    </message>
    <message>
        <source>The Card has been now sent to the receipient~~</source>
        <translation>Kart alıcıya gönderildi!</translation>
    </message>
    <message>
        <source>Thank You !! © Glimmerdew</source>
        <translation>Teşekkürler! © Glimmerdew</translation>
    </message>
    <message>
        <source>A border of blue flowers</source>
        <translation>Mavi çiçeklerden bir kenarlık</translation>
    </message>
    <message>
        <source>A small flower</source>
        <translation>Küçük bir çiçek</translation>
    </message>
    <message>
        <source>A small heart</source>
        <translation>Küçük bir kalp</translation>
    </message>
    <message>
        <source>Please enter the following in order to create a birthday card to your loved one.</source>
        <translation>Sevdiğiniz kişiye bir doğum günü kartı hazırlamak için aşağıdakileri doldurun.</translation>
    </message>
    <message>
        <source>Enter text which you want appeared on the card :</source>
        <translation>Kartta görünmesini istediğiniz metni yazın:</translation>
    </message>
    <message>
        <source>Name of Sender :</source>
        <translation>Gönderenin adı:</translation>
    </message>
    <message>
        <source>Name of Receipient :</source>
        <translation>Alıcının adı:</translation>
    </message>
    <message>
        <source>Welcome to Glimmerdew !! </source>
        <translation>Glimmerdew — Hoş geldiniz!</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Doğum Günü</translation>
    </message>
</context>
</TS>
