<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>AttachmentFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 không phải là thư mục</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>thư mục %1 thuộc về người dùng khác</translation>
    </message>
    <message>
        <source>others may write in the folder %1</source>
        <translation>người khác có thể ghi vào thư mục %1</translation>
    </message>
    <message>
        <source>%1 is a link, and links are not followed there</source>
        <translation>%1 là một liên kết, và ở đó liên kết không được đi theo</translation>
    </message>
    <message>
        <source>the account has no home folder to keep a cache in</source>
        <translation>tài khoản không có thư mục nhà để lưu bộ nhớ đệm</translation>
    </message>
</context>
<context>
    <name>CardDrag</name>
    <message>
        <source>The card was dragged as a still picture only.</source>
        <translation>Thiệp chỉ được kéo dưới dạng ảnh tĩnh.</translation>
    </message>
    <message>
        <source>The animated card could not be written: %1.</source>
        <translation>Không thể ghi thiệp động: %1.</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>không thể lưu %1: %2</translation>
    </message>
    <message>
        <source>a card is saved as %1</source>
        <translation>thiệp được lưu dưới dạng %1</translation>
    </message>
    <message>
        <source>the file needs a name before its extension</source>
        <translation>tệp cần có tên trước phần mở rộng</translation>
    </message>
</context>
<context>
    <name>CardFormat</name>
    <message>
        <source>Animated GIF image</source>
        <translation>Ảnh GIF động</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Ảnh PNG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Tài liệu PDF</translation>
    </message>
    <message>
        <source>.gif (animated), .png (still) or .pdf (one page)</source>
        <translation>.gif (động), .png (tĩnh) hoặc .pdf (một trang)</translation>
    </message>
</context>
<context>
    <name>CardHandover</name>
    <message>
        <source>Email Card…</source>
        <translation>Gửi thiệp qua email…</translation>
    </message>
</context>
<context>
    <name>CardKeeper</name>
    <message>
        <source>Edit Texts</source>
        <translation>Sửa nội dung</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Thiệp mới</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Lưu thiệp thành…</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>Sao chép thiệp</translation>
    </message>
    <message>
        <source>Print Card…</source>
        <translation>In thiệp…</translation>
    </message>
    <message>
        <source>New Card: Ctrl+N. The Menu key opens the menu.</source>
        <translation>Thiệp mới: Ctrl+N. Phím Menu mở trình đơn.</translation>
    </message>
    <message>
        <source>. The Menu key opens the card&apos;s menu.</source>
        <translation>. Phím Menu mở trình đơn của thiệp.</translation>
    </message>
    <message>
        <source>Language of the Card</source>
        <translation>Ngôn ngữ của thiệp</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to save, copy, print or email the card, to edit its texts or to make a new card.</source>
        <translation>Nhấp chuột phải, hoặc nhấn phím Menu, để lưu, sao chép, in hoặc gửi thiệp qua email, để sửa nội dung thiệp hoặc để tạo thiệp mới.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to make a new card.</source>
        <translation>Nhấp chuột phải, hoặc nhấn phím Menu, để tạo thiệp mới.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to choose the language of the card.</source>
        <translation>Nhấp chuột phải, hoặc nhấn phím Menu, để chọn ngôn ngữ của thiệp.</translation>
    </message>
    <message>
        <source>Save Card As</source>
        <translation>Lưu thiệp thành</translation>
    </message>
    <message>
        <source>Print Card</source>
        <translation>In thiệp</translation>
    </message>
</context>
<context>
    <name>CardMailer</name>
    <message>
        <source>The card could not be made ready for mailing: %1.</source>
        <translation>Không thể chuẩn bị thiệp để gửi thư: %1.</translation>
    </message>
    <message>
        <source>The card was handed to your mail program.</source>
        <translation>Thiệp đã được chuyển cho chương trình thư của bạn.</translation>
    </message>
    <message>
        <source>If the new mail shows no card attached, save the card and attach it yourself.</source>
        <translation>Nếu thư mới không có thiệp đính kèm, hãy lưu thiệp rồi tự đính kèm vào thư.</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>Lưu thiệp thành…</translation>
    </message>
    <message>
        <source>No mail program could be reached to send the card.</source>
        <translation>Không liên lạc được với chương trình thư nào để gửi thiệp.</translation>
    </message>
    <message>
        <source>Save the card and attach it to a mail yourself.</source>
        <translation>Hãy lưu thiệp rồi tự đính kèm vào một thư.</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Dear %1</source>
        <translation>Thân gửi %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Thương mến, %1</translation>
    </message>
    <message>
        <source>Birthday card</source>
        <translation>Thiệp sinh nhật</translation>
    </message>
    <message>
        <source>Birthday card for %1</source>
        <translation>Thiệp sinh nhật tặng %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the name of the recipient</source>
        <translation>tên người nhận</translation>
    </message>
    <message>
        <source>--to needs a name</source>
        <translation>--to cần một tên</translation>
    </message>
    <message>
        <source>your own name</source>
        <translation>tên của chính bạn</translation>
    </message>
    <message>
        <source>--from needs a name</source>
        <translation>--from cần một tên</translation>
    </message>
    <message>
        <source>the message on the card</source>
        <translation>lời nhắn trên thiệp</translation>
    </message>
    <message>
        <source>--message needs a text</source>
        <translation>--message cần một đoạn văn bản</translation>
    </message>
    <message>
        <source>the language of the card&apos;s own words (the greeting,
the signature and the wish), one of the codes below;
without it, the window&apos;s language</source>
        <translation>ngôn ngữ cho chữ của chính tấm thiệp (lời chào,
chữ ký và lời chúc), một trong các mã dưới đây;
nếu bỏ qua thì dùng ngôn ngữ của cửa sổ</translation>
    </message>
    <message>
        <source>--language needs a code</source>
        <translation>--language cần một mã</translation>
    </message>
    <message>
        <source>save the card to FILE and end, opening no window;
the extension picks the format: .gif (animated),
.png (still) or .pdf (one page)</source>
        <translation>lưu thiệp vào FILE rồi kết thúc, không mở cửa sổ;
phần mở rộng quyết định định dạng: .gif (động),
.png (tĩnh) hoặc .pdf (một trang)</translation>
    </message>
    <message>
        <source>--save needs a file</source>
        <translation>--save cần một tệp</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>hiện trợ giúp này rồi kết thúc</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>hiện phiên bản rồi kết thúc</translation>
    </message>
    <message>
        <source>tallowin: %1; see &apos;tallowin --help&apos;</source>
        <translation>tallowin: %1; xem &apos;tallowin --help&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>tùy chọn không xác định &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>đối số không mong đợi &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tallowin: the file name given to --save is not text in this system&apos;s encoding; give it a name that is</source>
        <translation>tallowin: tên tệp đưa cho --save không phải là văn bản theo bảng mã của hệ thống này; hãy đặt một tên viết được bằng bảng mã đó</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 không nhận giá trị</translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the codes are: %2</source>
        <translation>không có ngôn ngữ &apos;%1&apos;; các mã là: %2</translation>
    </message>
    <message>
        <source>--save needs a file name</source>
        <translation>--save cần một tên tệp</translation>
    </message>
    <message>
        <source>-%1 needs a value</source>
        <translation>-%1 cần một giá trị</translation>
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
        <translation>Cách dùng: tallowin [tùy chọn]
Tạo thiệp sinh nhật: nhập các tên và một lời nhắn, xem thiệp, rồi gửi đi.

Tùy chọn:
%1

Ngôn ngữ của thiệp: %2

Khi không có --save, các tên và lời nhắn được điền vào các ô ở trang đầu
cửa sổ. Văn bản nào bỏ qua thì ô của nó giữ nguyên nội dung lúc mở.

Các tùy chọn của bộ công cụ, với một hoặc hai dấu gạch ngang:
%3

Thông báo riêng của bộ công cụ bị ẩn; QT_LOGGING_RULES=&apos;*=true&apos; sẽ hiện chúng.

Mã thoát: 0 khi mọi việc suôn sẻ, 1 khi không lưu được thiệp hoặc không mở
được cửa sổ, 2 khi dòng lệnh sai.
</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>màn hình Wayland &quot;%1&quot; không phản hồi</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>không có màn hình X nào được chỉ định (DISPLAY chưa được đặt)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>màn hình X &quot;%1&quot; không phản hồi</translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation>cả WAYLAND_DISPLAY lẫn DISPLAY đều chưa được đặt</translation>
    </message>
    <message>
        <source>tallowin: no display to open the window on: %1; start it from a desktop session</source>
        <translation>tallowin: không có màn hình nào để mở cửa sổ: %1; hãy khởi động chương trình từ một phiên màn hình nền</translation>
    </message>
    <message>
        <source>tallowin: no window system named &quot;%1&quot; is installed; the installed ones are: %2</source>
        <translation>tallowin: không có hệ thống cửa sổ nào tên &quot;%1&quot; được cài đặt; các hệ thống đã cài đặt là: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tallowin: cannot write to standard output: %1</source>
        <translation>tallowin: không thể ghi ra đầu ra chuẩn: %1</translation>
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
        <translation>liên kết dẫn vào thư mục %1, là thư mục không tồn tại</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>thư mục %1 không tồn tại</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 không phải là thư mục</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>một thiết bị</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>một ống có tên</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>một socket</translation>
    </message>
    <message>
        <source>the link leads to %1, %2, not to a regular file</source>
        <translation>liên kết dẫn tới %1, là %2, không phải một tệp thông thường</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>đó là %1, không phải một tệp thông thường</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>tệp ở chế độ chỉ đọc</translation>
    </message>
    <message>
        <source>the file belongs to another user, and in %1 only they may replace it</source>
        <translation>tệp thuộc về người dùng khác, và trong %1 chỉ người đó mới được thay thế nó</translation>
    </message>
    <message>
        <source>%1 is a link that another user put in a folder open to all, and it is not followed</source>
        <translation>%1 là một liên kết do người dùng khác đặt trong một thư mục mở cho mọi người, nên không được đi theo</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>đã có một thư mục trùng tên ở đó</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>the file system has no free inodes left for a new file</source>
        <translation>hệ thống tệp không còn inode trống cho tệp mới</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>thiết bị đã hết chỗ trống</translation>
    </message>
    <message>
        <source>your disk quota is exceeded</source>
        <translation>đã vượt quá hạn mức đĩa của bạn</translation>
    </message>
    <message>
        <source>the file name is too long for the file system</source>
        <translation>tên tệp quá dài đối với hệ thống tệp</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>hệ thống tệp ở chế độ chỉ đọc</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>không thể ghi vào thư mục %1</translation>
    </message>
    <message>
        <source>the file is too large for the file system</source>
        <translation>tệp quá lớn đối với hệ thống tệp</translation>
    </message>
    <message>
        <source>the links lead round in a circle</source>
        <translation>các liên kết dẫn vòng quanh thành một vòng lặp</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>thiết bị báo lỗi vào/ra</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>This box takes at most %L1 characters; the rest was left out.</source>
        <translation>Ô này chỉ nhận tối đa %L1 ký tự; phần còn lại đã bị bỏ đi.</translation>
    </message>
</context>
<context>
    <name>TextsFit</name>
    <message>
        <source>the recipient&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>tên người nhận quá dài để hiện đầy đủ trên thiệp; tên đã bị cắt bớt</translation>
    </message>
    <message>
        <source>the sender&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>tên người gửi quá dài để hiện đầy đủ trên thiệp; tên đã bị cắt bớt</translation>
    </message>
    <message>
        <source>the message is too long to show whole on the card; it is cut short</source>
        <translation>lời nhắn quá dài để hiện đầy đủ trên thiệp; lời nhắn đã bị cắt bớt</translation>
    </message>
    <message>
        <source>The recipient&apos;s name is too long to show whole on the card.</source>
        <translation>Tên người nhận quá dài để hiện đầy đủ trên thiệp.</translation>
    </message>
    <message>
        <source>The sender&apos;s name is too long to show whole on the card.</source>
        <translation>Tên người gửi quá dài để hiện đầy đủ trên thiệp.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the sender&apos;s name are too long to show whole on the card.</source>
        <translation>Tên người nhận và tên người gửi quá dài để hiện đầy đủ trên thiệp.</translation>
    </message>
    <message>
        <source>The message is too long to show whole on the card.</source>
        <translation>Lời nhắn quá dài để hiện đầy đủ trên thiệp.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Tên người nhận và lời nhắn quá dài để hiện đầy đủ trên thiệp.</translation>
    </message>
    <message>
        <source>The sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Tên người gửi và lời nhắn quá dài để hiện đầy đủ trên thiệp.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name, the sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>Tên người nhận, tên người gửi và lời nhắn quá dài để hiện đầy đủ trên thiệp.</translation>
    </message>
    <message>
        <source>The card will show what fits, ended with “…”.</source>
        <translation>Thiệp sẽ hiện phần vừa đủ chỗ, kết thúc bằng “…”.</translation>
    </message>
    <message>
        <source>Shorten It</source>
        <translation>Rút gọn</translation>
    </message>
    <message>
        <source>View Card As It Is</source>
        <translation>Xem thiệp như hiện tại</translation>
    </message>
</context>
<context>
    <name>ToolkitOptions</name>
    <message>
        <source>the window system: wayland, xcb, offscreen, ...</source>
        <translation>hệ thống cửa sổ: wayland, xcb, offscreen, ...</translation>
    </message>
    <message>
        <source>where to look for window system plugins</source>
        <translation>nơi tìm plugin của hệ thống cửa sổ</translation>
    </message>
    <message>
        <source>the desktop theme to follow</source>
        <translation>chủ đề màn hình nền cần theo</translation>
    </message>
    <message>
        <source>an extra input plugin to load</source>
        <translation>một plugin nhập liệu bổ sung cần nạp</translation>
    </message>
    <message>
        <source>the X display to open the window on</source>
        <translation>màn hình X để mở cửa sổ trên đó</translation>
    </message>
    <message>
        <source>the window&apos;s size and place, as WIDTHxHEIGHT+X+Y</source>
        <translation>kích thước và vị trí cửa sổ, dạng WIDTHxHEIGHT+X+Y</translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation>tương tự, trên X11</translation>
    </message>
    <message>
        <source>the window&apos;s title</source>
        <translation>tiêu đề cửa sổ</translation>
    </message>
    <message>
        <source>the window&apos;s icon</source>
        <translation>biểu tượng cửa sổ</translation>
    </message>
    <message>
        <source>the application name the window system sees</source>
        <translation>tên ứng dụng mà hệ thống cửa sổ nhìn thấy</translation>
    </message>
    <message>
        <source>the widget style: fusion, windows, ...</source>
        <translation>kiểu widget: fusion, windows, ...</translation>
    </message>
    <message>
        <source>a style sheet to apply</source>
        <translation>bảng kiểu (style sheet) cần áp dụng</translation>
    </message>
    <message>
        <source>lay the window out right to left</source>
        <translation>bố trí cửa sổ từ phải sang trái</translation>
    </message>
    <message>
        <source>restore the session with this identifier</source>
        <translation>khôi phục phiên có mã định danh này</translation>
    </message>
    <message>
        <source>print how many widgets were left at the end</source>
        <translation>in ra số widget còn sót lại khi kết thúc</translation>
    </message>
    <message>
        <source>the QML debugger&apos;s port</source>
        <translation>cổng của trình gỡ lỗi QML</translation>
    </message>
    <message>
        <source>never grab the mouse or the keyboard</source>
        <translation>không bao giờ chiếm giữ chuột hoặc bàn phím</translation>
    </message>
    <message>
        <source>grab even when run under a debugger</source>
        <translation>vẫn chiếm giữ kể cả khi chạy dưới trình gỡ lỗi</translation>
    </message>
    <message>
        <source>the X visual to use</source>
        <translation>X visual cần dùng</translation>
    </message>
</context>
<context>
    <name>frm_Birthday</name>
    <message>
        <source>Send it now</source>
        <translation>Gửi ngay</translation>
    </message>
    <message>
        <source>Click here to view Birthday Card now !</source>
        <translation>Nhấn vào đây để xem thiệp sinh nhật ngay!</translation>
    </message>
    <message>
        <source>View Card</source>
        <translation>Xem thiệp</translation>
    </message>
    <message>
        <source>Receipient</source>
        <translation>Người nhận</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Người gửi</translation>
    </message>
    <message>
        <source>Please type in the Birthday Message ^_^</source>
        <translation>Hãy nhập lời chúc sinh nhật vào đây ^_^</translation>
    </message>
    <message>
        <source>Two turning stars</source>
        <translation>Hai ngôi sao đang xoay</translation>
    </message>
    <message>
        <source>Two champagne glasses and a rose</source>
        <translation>Hai ly sâm panh và một bông hồng</translation>
    </message>
    <message>
        <source>A cherub holding a heart</source>
        <translation>Một thiên thần nhỏ ôm trái tim</translation>
    </message>
    <message>
        <source>A blue gift box</source>
        <translation>Một hộp quà màu xanh dương</translation>
    </message>
    <message>
        <source>A gift box that bursts open with a teddy bear</source>
        <translation>Một hộp quà bật mở, bên trong là chú gấu bông</translation>
    </message>
    <message>
        <source>A four-tier birthday cake</source>
        <translation>Một chiếc bánh sinh nhật bốn tầng</translation>
    </message>
    <message>
        <source>Happy Birthday!!  Hope you have a great year and more to come before you...</source>
        <translation>Chúc mừng sinh nhật!! Chúc bạn tuổi mới thật nhiều niềm vui và hạnh phúc...</translation>
    </message>
    <message>
        <source>The Card has been now sent to the receipient~~</source>
        <translation>Thiệp đã được gửi đến người nhận!</translation>
    </message>
    <message>
        <source>Thank You !! © Glimmerdew</source>
        <translation>Cảm ơn bạn!! © Glimmerdew</translation>
    </message>
    <message>
        <source>A border of blue flowers</source>
        <translation>Một đường viền hoa màu xanh dương</translation>
    </message>
    <message>
        <source>A small flower</source>
        <translation>Một bông hoa nhỏ</translation>
    </message>
    <message>
        <source>A small heart</source>
        <translation>Một trái tim nhỏ</translation>
    </message>
    <message>
        <source>Please enter the following in order to create a birthday card to your loved one.</source>
        <translation>Vui lòng nhập các thông tin sau để tạo thiệp sinh nhật gửi người thân yêu của bạn.</translation>
    </message>
    <message>
        <source>Enter text which you want appeared on the card :</source>
        <translation>Nhập nội dung bạn muốn ghi trên thiệp:</translation>
    </message>
    <message>
        <source>Name of Sender :</source>
        <translation>Tên người gửi:</translation>
    </message>
    <message>
        <source>Name of Receipient :</source>
        <translation>Tên người nhận:</translation>
    </message>
    <message>
        <source>Welcome to Glimmerdew !! </source>
        <translation>Chào mừng bạn đến với Glimmerdew!!</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Sinh nhật</translation>
    </message>
</context>
</TS>
