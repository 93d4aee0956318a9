<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AttachmentFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1은(는) 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>%1 폴더의 소유자가 다른 사용자입니다</translation>
    </message>
    <message>
        <source>others may write in the folder %1</source>
        <translation>다른 사용자도 %1 폴더에 쓸 수 있습니다</translation>
    </message>
    <message>
        <source>%1 is a link, and links are not followed there</source>
        <translation>%1은(는) 링크이며, 그곳에서는 링크를 따라가지 않습니다</translation>
    </message>
    <message>
        <source>the account has no home folder to keep a cache in</source>
        <translation>이 계정에는 캐시를 둘 홈 폴더가 없습니다</translation>
    </message>
</context>
<context>
    <name>CardDrag</name>
    <message>
        <source>The card was dragged as a still picture only.</source>
        <translation>카드를 정지 이미지로만 끌어다 놓았습니다.</translation>
    </message>
    <message>
        <source>The animated card could not be written: %1.</source>
        <translation>움직이는 카드를 만들지 못했습니다: %1.</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>%1을(를) 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>a card is saved as %1</source>
        <translation>카드는 %1 형식으로 저장됩니다</translation>
    </message>
    <message>
        <source>the file needs a name before its extension</source>
        <translation>확장자 앞에 파일 이름이 있어야 합니다</translation>
    </message>
</context>
<context>
    <name>CardFormat</name>
    <message>
        <source>Animated GIF image</source>
        <translation>애니메이션 GIF 이미지</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG 이미지</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF 문서</translation>
    </message>
    <message>
        <source>.gif (animated), .png (still) or .pdf (one page)</source>
        <translation>.gif(애니메이션), .png(정지 이미지) 또는 .pdf(한 페이지)</translation>
    </message>
</context>
<context>
    <name>CardHandover</name>
    <message>
        <source>Email Card…</source>
        <translation>카드를 이메일로 보내기…</translation>
    </message>
</context>
<context>
    <name>CardKeeper</name>
    <message>
        <source>Edit Texts</source>
        <translation>문구 편집</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>새 카드</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>카드를 다른 이름으로 저장…</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>카드 복사</translation>
    </message>
    <message>
        <source>Print Card…</source>
        <translation>카드 인쇄…</translation>
    </message>
    <message>
        <source>New Card: Ctrl+N. The Menu key opens the menu.</source>
        <translation>새 카드: Ctrl+N. 메뉴 키를 누르면 메뉴가 열립니다.</translation>
    </message>
    <message>
        <source>. The Menu key opens the card&apos;s menu.</source>
        <translation>. 메뉴 키를 누르면 카드 메뉴가 열립니다.</translation>
    </message>
    <message>
        <source>Language of the Card</source>
        <translation>카드 언어</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to save, copy, print or email the card, to edit its texts or to make a new card.</source>
        <translation>마우스 오른쪽 버튼을 누르거나 메뉴 키를 누르면 카드를 저장, 복사, 인쇄하거나 이메일로 보낼 수 있고, 문구를 편집하거나 새 카드를 만들 수도 있습니다.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to make a new card.</source>
        <translation>마우스 오른쪽 버튼을 누르거나 메뉴 키를 누르면 새 카드를 만들 수 있습니다.</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to choose the language of the card.</source>
        <translation>마우스 오른쪽 버튼을 누르거나 메뉴 키를 누르면 카드 언어를 고를 수 있습니다.</translation>
    </message>
    <message>
        <source>Save Card As</source>
        <translation>카드를 다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Print Card</source>
        <translation>카드 인쇄</translation>
    </message>
</context>
<context>
    <name>CardMailer</name>
    <message>
        <source>The card could not be made ready for mailing: %1.</source>
        <translation>카드를 메일로 보낼 준비를 하지 못했습니다: %1.</translation>
    </message>
    <message>
        <source>The card was handed to your mail program.</source>
        <translation>카드를 메일 프로그램에 넘겼습니다.</translation>
    </message>
    <message>
        <source>If the new mail shows no card attached, save the card and attach it yourself.</source>
        <translation>새 메일에 카드가 첨부되어 있지 않으면 카드를 저장해서 직접 첨부하세요.</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>카드를 다른 이름으로 저장…</translation>
    </message>
    <message>
        <source>No mail program could be reached to send the card.</source>
        <translation>카드를 보낼 메일 프로그램을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Save the card and attach it to a mail yourself.</source>
        <translation>카드를 저장해서 메일에 직접 첨부하세요.</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Dear %1</source>
        <translation>%1에게</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>%1 드림</translation>
    </message>
    <message>
        <source>Birthday card</source>
        <translation>생일 카드</translation>
    </message>
    <message>
        <source>Birthday card for %1</source>
        <translation>%1에게 보내는 생일 카드</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the name of the recipient</source>
        <translation>받는 사람 이름</translation>
    </message>
    <message>
        <source>--to needs a name</source>
        <translation>--to 옵션에는 이름이 필요합니다</translation>
    </message>
    <message>
        <source>your own name</source>
        <translation>내 이름</translation>
    </message>
    <message>
        <source>--from needs a name</source>
        <translation>--from 옵션에는 이름이 필요합니다</translation>
    </message>
    <message>
        <source>the message on the card</source>
        <translation>카드에 넣을 메시지</translation>
    </message>
    <message>
        <source>--message needs a text</source>
        <translation>--message 옵션에는 텍스트가 필요합니다</translation>
    </message>
    <message>
        <source>the language of the card&apos;s own words (the greeting,
the signature and the wish), one of the codes below;
without it, the window&apos;s language</source>
        <translation>카드 자체 문구(인사말, 서명, 축하 문구)의 언어.
아래 코드 중 하나를 지정합니다.
지정하지 않으면 창의 언어를 따릅니다</translation>
    </message>
    <message>
        <source>--language needs a code</source>
        <translation>--language 옵션에는 코드가 필요합니다</translation>
    </message>
    <message>
        <source>save the card to FILE and end, opening no window;
the extension picks the format: .gif (animated),
.png (still) or .pdf (one page)</source>
        <translation>창을 열지 않고 카드를 FILE에 저장한 뒤 끝냅니다.
형식은 확장자로 정해집니다: .gif(애니메이션),
.png(정지 이미지) 또는 .pdf(한 페이지)</translation>
    </message>
    <message>
        <source>--save needs a file</source>
        <translation>--save 옵션에는 파일이 필요합니다</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>이 도움말을 보여 주고 끝냅니다</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>버전을 보여 주고 끝냅니다</translation>
    </message>
    <message>
        <source>tallowin: %1; see &apos;tallowin --help&apos;</source>
        <translation>tallowin: %1. &apos;tallowin --help&apos;를 참고하세요</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>알 수 없는 옵션 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>예상하지 못한 인수 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tallowin: the file name given to --save is not text in this system&apos;s encoding; give it a name that is</source>
        <translation>tallowin: --save에 준 파일 이름이 이 시스템의 인코딩으로 된 텍스트가 아닙니다. 이 인코딩으로 된 이름을 지정하세요</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 옵션은 값을 받지 않습니다</translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the codes are: %2</source>
        <translation>&apos;%1&apos; 언어는 없습니다. 사용할 수 있는 코드: %2</translation>
    </message>
    <message>
        <source>--save needs a file name</source>
        <translation>--save 옵션에는 파일 이름이 필요합니다</translation>
    </message>
    <message>
        <source>-%1 needs a value</source>
        <translation>-%1 옵션에는 값이 필요합니다</translation>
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
        <translation>사용법: tallowin [옵션]
생일 카드를 만듭니다. 이름과 메시지를 입력하고, 카드를 보고, 보냅니다.

옵션:
%1

카드 언어: %2

--save가 없으면 이름과 메시지가 창 첫 페이지의 입력란에 들어갑니다.
주지 않은 텍스트는 창이 열릴 때 입력란에 있던 내용 그대로 남습니다.

툴킷 옵션(대시는 하나도 되고 둘도 됩니다):
%3

툴킷 자체의 메시지는 숨겨집니다. QT_LOGGING_RULES=&apos;*=true&apos;로 지정하면 보입니다.

종료 상태: 0은 모두 잘 되었을 때, 1은 카드를 저장하지 못했거나 창을
열지 못했을 때, 2는 명령줄이 잘못되었을 때입니다.
</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>Wayland 디스플레이 &quot;%1&quot;이(가) 응답하지 않습니다</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>X 디스플레이가 지정되지 않았습니다(DISPLAY가 설정되지 않음)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>X 디스플레이 &quot;%1&quot;이(가) 응답하지 않습니다</translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation>WAYLAND_DISPLAY와 DISPLAY가 모두 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>tallowin: no display to open the window on: %1; start it from a desktop session</source>
        <translation>tallowin: 창을 열 디스플레이가 없습니다: %1. 데스크톱 세션에서 실행하세요</translation>
    </message>
    <message>
        <source>tallowin: no window system named &quot;%1&quot; is installed; the installed ones are: %2</source>
        <translation>tallowin: 이름이 &quot;%1&quot;인 창 시스템이 설치되어 있지 않습니다. 설치된 창 시스템: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tallowin: cannot write to standard output: %1</source>
        <translation>tallowin: 표준 출력에 쓸 수 없습니다: %1</translation>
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
        <translation>링크가 가리키는 %1 폴더가 없습니다</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>%1 폴더가 없습니다</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1은(는) 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>이름 있는 파이프</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>소켓</translation>
    </message>
    <message>
        <source>the link leads to %1, %2, not to a regular file</source>
        <translation>링크가 가리키는 %1은(는) 일반 파일이 아니라 %2입니다</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>일반 파일이 아니라 %1입니다</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>파일이 읽기 전용입니다</translation>
    </message>
    <message>
        <source>the file belongs to another user, and in %1 only they may replace it</source>
        <translation>파일의 소유자가 다른 사용자이며, %1에서는 그 사용자만 파일을 바꿀 수 있습니다</translation>
    </message>
    <message>
        <source>%1 is a link that another user put in a folder open to all, and it is not followed</source>
        <translation>%1은(는) 다른 사용자가 누구나 쓸 수 있는 폴더에 둔 링크이므로 따라가지 않습니다</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>같은 이름의 폴더가 이미 있습니다</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>the file system has no free inodes left for a new file</source>
        <translation>파일 시스템에 새 파일을 만들 빈 아이노드가 남아 있지 않습니다</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>장치에 남은 공간이 없습니다</translation>
    </message>
    <message>
        <source>your disk quota is exceeded</source>
        <translation>디스크 할당량을 초과했습니다</translation>
    </message>
    <message>
        <source>the file name is too long for the file system</source>
        <translation>파일 이름이 이 파일 시스템에는 너무 깁니다</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>파일 시스템이 읽기 전용입니다</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>%1 폴더에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>the file is too large for the file system</source>
        <translation>파일이 이 파일 시스템에는 너무 큽니다</translation>
    </message>
    <message>
        <source>the links lead round in a circle</source>
        <translation>링크가 순환하고 있습니다</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>장치에서 입출력 오류가 발생했습니다</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>This box takes at most %L1 characters; the rest was left out.</source>
        <translation>이 칸에는 최대 %L1자까지 들어갑니다. 나머지는 빠졌습니다.</translation>
    </message>
</context>
<context>
    <name>TextsFit</name>
    <message>
        <source>the recipient&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>받는 사람 이름이 너무 길어 카드에 다 들어가지 않으므로 잘랐습니다</translation>
    </message>
    <message>
        <source>the sender&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>보내는 사람 이름이 너무 길어 카드에 다 들어가지 않으므로 잘랐습니다</translation>
    </message>
    <message>
        <source>the message is too long to show whole on the card; it is cut short</source>
        <translation>메시지가 너무 길어 카드에 다 들어가지 않으므로 잘랐습니다</translation>
    </message>
    <message>
        <source>The recipient&apos;s name is too long to show whole on the card.</source>
        <translation>받는 사람 이름이 너무 길어 카드에 다 들어가지 않습니다.</translation>
    </message>
    <message>
        <source>The sender&apos;s name is too long to show whole on the card.</source>
        <translation>보내는 사람 이름이 너무 길어 카드에 다 들어가지 않습니다.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the sender&apos;s name are too long to show whole on the card.</source>
        <translation>받는 사람 이름과 보내는 사람 이름이 너무 길어 카드에 다 들어가지 않습니다.</translation>
    </message>
    <message>
        <source>The message is too long to show whole on the card.</source>
        <translation>메시지가 너무 길어 카드에 다 들어가지 않습니다.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the message are too long to show whole on the card.</source>
        <translation>받는 사람 이름과 메시지가 너무 길어 카드에 다 들어가지 않습니다.</translation>
    </message>
    <message>
        <source>The sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>보내는 사람 이름과 메시지가 너무 길어 카드에 다 들어가지 않습니다.</translation>
    </message>
    <message>
        <source>The recipient&apos;s name, the sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>받는 사람 이름, 보내는 사람 이름, 메시지가 너무 길어 카드에 다 들어가지 않습니다.</translation>
    </message>
    <message>
        <source>The card will show what fits, ended with “…”.</source>
        <translation>카드에는 들어가는 만큼만 보이고, 끝에 “…”이 붙습니다.</translation>
    </message>
    <message>
        <source>Shorten It</source>
        <translation>줄이기</translation>
    </message>
    <message>
        <source>View Card As It Is</source>
        <translation>그대로 카드 보기</translation>
    </message>
</context>
<context>
    <name>ToolkitOptions</name>
    <message>
        <source>the window system: wayland, xcb, offscreen, ...</source>
        <translation>창 시스템: wayland, xcb, offscreen, ...</translation>
    </message>
    <message>
        <source>where to look for window system plugins</source>
        <translation>창 시스템 플러그인을 찾을 위치</translation>
    </message>
    <message>
        <source>the desktop theme to follow</source>
        <translation>따를 데스크톱 테마</translation>
    </message>
    <message>
        <source>an extra input plugin to load</source>
        <translation>추가로 불러올 입력 플러그인</translation>
    </message>
    <message>
        <source>the X display to open the window on</source>
        <translation>창을 열 X 디스플레이</translation>
    </message>
    <message>
        <source>the window&apos;s size and place, as WIDTHxHEIGHT+X+Y</source>
        <translation>창 크기와 위치(WIDTHxHEIGHT+X+Y 형식)</translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation>위와 같음(X11용)</translation>
    </message>
    <message>
        <source>the window&apos;s title</source>
        <translation>창 제목</translation>
    </message>
    <message>
        <source>the window&apos;s icon</source>
        <translation>창 아이콘</translation>
    </message>
    <message>
        <source>the application name the window system sees</source>
        <translation>창 시스템에 알릴 애플리케이션 이름</translation>
    </message>
    <message>
        <source>the widget style: fusion, windows, ...</source>
        <translation>위젯 스타일: fusion, windows, ...</translation>
    </message>
    <message>
        <source>a style sheet to apply</source>
        <translation>적용할 스타일시트</translation>
    </message>
    <message>
        <source>lay the window out right to left</source>
        <translation>창을 오른쪽에서 왼쪽으로 배치</translation>
    </message>
    <message>
        <source>restore the session with this identifier</source>
        <translation>이 식별자의 세션을 복원</translation>
    </message>
    <message>
        <source>print how many widgets were left at the end</source>
        <translation>끝날 때 남은 위젯 수를 출력</translation>
    </message>
    <message>
        <source>the QML debugger&apos;s port</source>
        <translation>QML 디버거 포트</translation>
    </message>
    <message>
        <source>never grab the mouse or the keyboard</source>
        <translation>마우스나 키보드를 독점하지 않음</translation>
    </message>
    <message>
        <source>grab even when run under a debugger</source>
        <translation>디버거에서 실행할 때도 독점함</translation>
    </message>
    <message>
        <source>the X visual to use</source>
        <translation>사용할 X 비주얼</translation>
    </message>
</context>
<context>
    <name>frm_Birthday</name>
    <message>
        <source>Send it now</source>
        <translation>지금 보내기</translation>
    </message>
    <message>
        <source>Click here to view Birthday Card now !</source>
        <translation>여기를 눌러 생일 카드를 확인하세요!</translation>
    </message>
    <message>
        <source>View Card</source>
        <translation>카드 보기</translation>
    </message>
    <message>
        <source>Receipient</source>
        <translation>받는 사람</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>보내는 사람</translation>
    </message>
    <message>
        <source>Please type in the Birthday Message ^_^</source>
        <translation>생일 축하 메시지를 입력해 주세요 ^_^</translation>
    </message>
    <message>
        <source>Two turning stars</source>
        <translation>빙글빙글 도는 별 두 개</translation>
    </message>
    <message>
        <source>Two champagne glasses and a rose</source>
        <translation>샴페인 잔 두 개와 장미 한 송이</translation>
    </message>
    <message>
        <source>A cherub holding a heart</source>
        <translation>하트를 안고 있는 아기 천사</translation>
    </message>
    <message>
        <source>A blue gift box</source>
        <translation>파란 선물 상자</translation>
    </message>
    <message>
        <source>A gift box that bursts open with a teddy bear</source>
        <translation>뚜껑이 열리며 곰 인형이 튀어나오는 선물 상자</translation>
    </message>
    <message>
        <source>A four-tier birthday cake</source>
        <translation>4단 생일 케이크</translation>
    </message>
    <message>
        <source>Happy Birthday!!  Hope you have a great year and more to come before you...</source>
        <translation>생일 축하해요! 올 한 해도, 앞으로도 늘 행복한 일만 가득하길 바라요.</translation>
    </message>
    <message>
        <source>The Card has been now sent to the receipient~~</source>
        <translation>받는 분께 카드를 보냈어요~</translation>
    </message>
    <message>
        <source>Thank You !! © Glimmerdew</source>
        <translation>감사합니다! © Glimmerdew</translation>
    </message>
    <message>
        <source>A border of blue flowers</source>
        <translation>파란 꽃 테두리</translation>
    </message>
    <message>
        <source>A small flower</source>
        <translation>작은 꽃</translation>
    </message>
    <message>
        <source>A small heart</source>
        <translation>작은 하트</translation>
    </message>
    <message>
        <source>Please enter the following in order to create a birthday card to your loved one.</source>
        <translation>사랑하는 사람에게 보낼 생일 카드를 만들려면 아래 항목을 입력하세요.</translation>
    </message>
    <message>
        <source>Enter text which you want appeared on the card :</source>
        <translation>카드에 넣을 문구를 입력하세요:</translation>
    </message>
    <message>
        <source>Name of Sender :</source>
        <translation>보내는 사람 이름:</translation>
    </message>
    <message>
        <source>Name of Receipient :</source>
        <translation>받는 사람 이름:</translation>
    </message>
    <message>
        <source>Welcome to Glimmerdew !! </source>
        <translation>Glimmerdew에 오신 것을 환영합니다!</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>생일</translation>
    </message>
</context>
</TS>
