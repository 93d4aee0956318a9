<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AttachmentFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>フォルダー %1 は別のユーザーのものです</translation>
    </message>
    <message>
        <source>others may write in the folder %1</source>
        <translation>フォルダー %1 には他のユーザーも書き込めます</translation>
    </message>
    <message>
        <source>%1 is a link, and links are not followed there</source>
        <translation>%1 はリンクで、そこではリンクをたどりません</translation>
    </message>
    <message>
        <source>the account has no home folder to keep a cache in</source>
        <translation>このアカウントにはキャッシュを置くホームフォルダーがありません</translation>
    </message>
</context>
<context>
    <name>CardDrag</name>
    <message>
        <source>The card was dragged as a still picture only.</source>
        <translation>カードは静止画としてのみドラッグされました。</translation>
    </message>
    <message>
        <source>The animated card could not be written: %1.</source>
        <translation>動くカードを書き出せませんでした: %1。</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>%1 を保存できません: %2</translation>
    </message>
    <message>
        <source>a card is saved as %1</source>
        <translation>カードの保存形式は %1 です</translation>
    </message>
    <message>
        <source>the file needs a name before its extension</source>
        <translation>拡張子の前にファイル名が必要です</translation>
    </message>
</context>
<context>
    <name>CardFormat</name>
    <message>
        <source>Animated GIF image</source>
        <translation>アニメーション GIF 画像</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG 画像</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF 文書</translation>
    </message>
    <message>
        <source>.gif (animated), .png (still) or .pdf (one page)</source>
        <translation>.gif (アニメーション)、.png (静止画)、.pdf (1 ページ) のいずれか</translation>
    </message>
</context>
<context>
    <name>CardHandover</name>
    <message>
        <source>Email Card…</source>
        <translation>カードをメールで送る…</translation>
    </message>
</context>
<context>
    <name>CardKeeper</name>
    <message>
        <source>Edit Texts</source>
        <translation>文章を編集</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>新しいカード</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>カードに名前を付けて保存…</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>カードをコピー</translation>
    </message>
    <message>
        <source>Print Card…</source>
        <translation>カードを印刷…</translation>
    </message>
    <message>
        <source>New Card: Ctrl+N. The Menu key opens the menu.</source>
        <translation>新しいカード: Ctrl+N。メニューキーでメニューが開きます。</translation>
    </message>
    <message>
        <source>. The Menu key opens the card&apos;s menu.</source>
        <translation>。メニューキーでカードのメニューが開きます。</translation>
    </message>
    <message>
        <source>Language of the Card</source>
        <translation>カードの言語</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to save, copy, print or email the card, to edit its texts or to make a new card.</source>
        <translation>右クリックするかメニューキーを押すと、カードの保存、コピー、印刷、メール送信、文章の編集、新しいカードの作成ができます。</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to make a new card.</source>
        <translation>右クリックするかメニューキーを押すと、新しいカードを作成できます。</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to choose the language of the card.</source>
        <translation>右クリックするかメニューキーを押すと、カードの言語を選べます。</translation>
    </message>
    <message>
        <source>Save Card As</source>
        <translation>カードに名前を付けて保存</translation>
    </message>
    <message>
        <source>Print Card</source>
        <translation>カードを印刷</translation>
    </message>
</context>
<context>
    <name>CardMailer</name>
    <message>
        <source>The card could not be made ready for mailing: %1.</source>
        <translation>カードをメールで送る準備ができませんでした: %1。</translation>
    </message>
    <message>
        <source>The card was handed to your mail program.</source>
        <translation>カードをメールソフトに渡しました。</translation>
    </message>
    <message>
        <source>If the new mail shows no card attached, save the card and attach it yourself.</source>
        <translation>新しいメールにカードが添付されていない場合は、カードを保存してご自分で添付してください。</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>カードに名前を付けて保存…</translation>
    </message>
    <message>
        <source>No mail program could be reached to send the card.</source>
        <translation>カードを送るメールソフトを呼び出せませんでした。</translation>
    </message>
    <message>
        <source>Save the card and attach it to a mail yourself.</source>
        <translation>カードを保存して、ご自分でメールに添付してください。</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Dear %1</source>
        <translation>%1さんへ</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>%1より</translation>
    </message>
    <message>
        <source>Birthday card</source>
        <translation>誕生日カード</translation>
    </message>
    <message>
        <source>Birthday card for %1</source>
        <translation>%1さんへの誕生日カード</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the name of the recipient</source>
        <translation>受け取る人の名前</translation>
    </message>
    <message>
        <source>--to needs a name</source>
        <translation>--to には名前が必要です</translation>
    </message>
    <message>
        <source>your own name</source>
        <translation>あなた自身の名前</translation>
    </message>
    <message>
        <source>--from needs a name</source>
        <translation>--from には名前が必要です</translation>
    </message>
    <message>
        <source>the message on the card</source>
        <translation>カードに書くメッセージ</translation>
    </message>
    <message>
        <source>--message needs a text</source>
        <translation>--message にはテキストが必要です</translation>
    </message>
    <message>
        <source>the language of the card&apos;s own words (the greeting,
the signature and the wish), one of the codes below;
without it, the window&apos;s language</source>
        <translation>カード自体の言葉 (宛名、署名、お祝いの言葉) の
言語。下のコードのいずれかを指定します。
省略するとウィンドウの言語になります</translation>
    </message>
    <message>
        <source>--language needs a code</source>
        <translation>--language にはコードが必要です</translation>
    </message>
    <message>
        <source>save the card to FILE and end, opening no window;
the extension picks the format: .gif (animated),
.png (still) or .pdf (one page)</source>
        <translation>ウィンドウを開かずにカードを FILE に保存して終了。
形式は拡張子で決まります: .gif (アニメーション)、
.png (静止画)、.pdf (1 ページ)</translation>
    </message>
    <message>
        <source>--save needs a file</source>
        <translation>--save にはファイルが必要です</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>このヘルプを表示して終了</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>バージョンを表示して終了</translation>
    </message>
    <message>
        <source>tallowin: %1; see &apos;tallowin --help&apos;</source>
        <translation>tallowin: %1 (詳しくは &apos;tallowin --help&apos; を参照)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tallowin: the file name given to --save is not text in this system&apos;s encoding; give it a name that is</source>
        <translation>tallowin: --save に指定したファイル名が、このシステムの文字コードのテキストではありません。この文字コードで書ける名前を指定してください</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 は値を取りません</translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the codes are: %2</source>
        <translation>言語 &apos;%1&apos; はありません。使えるコード: %2</translation>
    </message>
    <message>
        <source>--save needs a file name</source>
        <translation>--save にはファイル名が必要です</translation>
    </message>
    <message>
        <source>-%1 needs a value</source>
        <translation>-%1 には値が必要です</translation>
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
        <translation>使い方: tallowin [オプション]
誕生日カードを作ります。名前とメッセージを入力し、カードを見て、送ります。

オプション:
%1

カードの言語: %2

--save がなければ、名前とメッセージはウィンドウの最初のページの入力欄に
入ります。省いたテキストは、ウィンドウを開いたときの入力欄の内容のままです。

ツールキットのオプション (ダッシュは 1 つでも 2 つでも可):
%3

ツールキットのメッセージは非表示です。QT_LOGGING_RULES=&apos;*=true&apos; で表示されます。

終了ステータス: 0 は正常終了、1 はカードを保存できなかったかウィンドウを
開けなかった場合、2 はコマンドラインが正しくない場合です。
</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>Wayland ディスプレイ &quot;%1&quot; が応答しません</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>X ディスプレイが指定されていません (DISPLAY が未設定です)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>X ディスプレイ &quot;%1&quot; が応答しません</translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation>WAYLAND_DISPLAY も DISPLAY も設定されていません</translation>
    </message>
    <message>
        <source>tallowin: no display to open the window on: %1; start it from a desktop session</source>
        <translation>tallowin: ウィンドウを開くディスプレイがありません: %1。デスクトップセッションから起動してください</translation>
    </message>
    <message>
        <source>tallowin: no window system named &quot;%1&quot; is installed; the installed ones are: %2</source>
        <translation>tallowin: &quot;%1&quot; という名前のウィンドウシステムはインストールされていません。インストール済みのもの: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tallowin: cannot write to standard output: %1</source>
        <translation>tallowin: 標準出力に書き込めません: %1</translation>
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
        <translation>リンク先のフォルダー %1 が存在しません</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>フォルダー %1 が存在しません</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>名前付きパイプ</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>the link leads to %1, %2, not to a regular file</source>
        <translation>リンク先の %1 は通常のファイルではなく%2です</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>通常のファイルではなく%1です</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>ファイルが読み取り専用です</translation>
    </message>
    <message>
        <source>the file belongs to another user, and in %1 only they may replace it</source>
        <translation>ファイルは別のユーザーのもので、%1 ではそのユーザーしか置き換えられません</translation>
    </message>
    <message>
        <source>%1 is a link that another user put in a folder open to all, and it is not followed</source>
        <translation>%1 は誰でも書き込めるフォルダーに別のユーザーが置いたリンクのため、たどりません</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>同じ名前のフォルダーがあります</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>the file system has no free inodes left for a new file</source>
        <translation>ファイルシステムに新しいファイル用の空き inode が残っていません</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>デバイスに空き容量がありません</translation>
    </message>
    <message>
        <source>your disk quota is exceeded</source>
        <translation>ディスククォータを超えています</translation>
    </message>
    <message>
        <source>the file name is too long for the file system</source>
        <translation>ファイル名がこのファイルシステムには長すぎます</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>ファイルシステムが読み取り専用です</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>フォルダー %1 に書き込めません</translation>
    </message>
    <message>
        <source>the file is too large for the file system</source>
        <translation>ファイルがこのファイルシステムには大きすぎます</translation>
    </message>
    <message>
        <source>the links lead round in a circle</source>
        <translation>リンクが循環しています</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>デバイスが入出力エラーを報告しました</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>This box takes at most %L1 characters; the rest was left out.</source>
        <translation>この欄に入るのは %L1 文字までです。残りは省きました。</translation>
    </message>
</context>
<context>
    <name>TextsFit</name>
    <message>
        <source>the recipient&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>受け取る人の名前が長すぎてカードに収まらないため、途中で切りました</translation>
    </message>
    <message>
        <source>the sender&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>送る人の名前が長すぎてカードに収まらないため、途中で切りました</translation>
    </message>
    <message>
        <source>the message is too long to show whole on the card; it is cut short</source>
        <translation>メッセージが長すぎてカードに収まらないため、途中で切りました</translation>
    </message>
    <message>
        <source>The recipient&apos;s name is too long to show whole on the card.</source>
        <translation>受け取る人の名前が長すぎて、カードに全部は収まりません。</translation>
    </message>
    <message>
        <source>The sender&apos;s name is too long to show whole on the card.</source>
        <translation>送る人の名前が長すぎて、カードに全部は収まりません。</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the sender&apos;s name are too long to show whole on the card.</source>
        <translation>受け取る人と送る人の名前が長すぎて、カードに全部は収まりません。</translation>
    </message>
    <message>
        <source>The message is too long to show whole on the card.</source>
        <translation>メッセージが長すぎて、カードに全部は収まりません。</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the message are too long to show whole on the card.</source>
        <translation>受け取る人の名前とメッセージが長すぎて、カードに全部は収まりません。</translation>
    </message>
    <message>
        <source>The sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>送る人の名前とメッセージが長すぎて、カードに全部は収まりません。</translation>
    </message>
    <message>
        <source>The recipient&apos;s name, the sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>受け取る人の名前、送る人の名前、メッセージが長すぎて、カードに全部は収まりません。</translation>
    </message>
    <message>
        <source>The card will show what fits, ended with “…”.</source>
        <translation>カードには収まる分だけを表示し、最後に「…」を付けます。</translation>
    </message>
    <message>
        <source>Shorten It</source>
        <translation>短くする</translation>
    </message>
    <message>
        <source>View Card As It Is</source>
        <translation>このままカードを見る</translation>
    </message>
</context>
<context>
    <name>ToolkitOptions</name>
    <message>
        <source>the window system: wayland, xcb, offscreen, ...</source>
        <translation>ウィンドウシステム: wayland, xcb, offscreen, ...</translation>
    </message>
    <message>
        <source>where to look for window system plugins</source>
        <translation>ウィンドウシステムのプラグインを探す場所</translation>
    </message>
    <message>
        <source>the desktop theme to follow</source>
        <translation>従うデスクトップのテーマ</translation>
    </message>
    <message>
        <source>an extra input plugin to load</source>
        <translation>追加で読み込む入力プラグイン</translation>
    </message>
    <message>
        <source>the X display to open the window on</source>
        <translation>ウィンドウを開く X ディスプレイ</translation>
    </message>
    <message>
        <source>the window&apos;s size and place, as WIDTHxHEIGHT+X+Y</source>
        <translation>ウィンドウの大きさと位置 (WIDTHxHEIGHT+X+Y)</translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation>同上 (X11 用)</translation>
    </message>
    <message>
        <source>the window&apos;s title</source>
        <translation>ウィンドウのタイトル</translation>
    </message>
    <message>
        <source>the window&apos;s icon</source>
        <translation>ウィンドウのアイコン</translation>
    </message>
    <message>
        <source>the application name the window system sees</source>
        <translation>ウィンドウシステムに伝えるアプリケーション名</translation>
    </message>
    <message>
        <source>the widget style: fusion, windows, ...</source>
        <translation>ウィジェットのスタイル: fusion, windows, ...</translation>
    </message>
    <message>
        <source>a style sheet to apply</source>
        <translation>適用するスタイルシート</translation>
    </message>
    <message>
        <source>lay the window out right to left</source>
        <translation>ウィンドウを右から左に配置</translation>
    </message>
    <message>
        <source>restore the session with this identifier</source>
        <translation>この識別子のセッションを復元</translation>
    </message>
    <message>
        <source>print how many widgets were left at the end</source>
        <translation>終了時に残っていたウィジェットの数を表示</translation>
    </message>
    <message>
        <source>the QML debugger&apos;s port</source>
        <translation>QML デバッガーのポート</translation>
    </message>
    <message>
        <source>never grab the mouse or the keyboard</source>
        <translation>マウスやキーボードを独占しない</translation>
    </message>
    <message>
        <source>grab even when run under a debugger</source>
        <translation>デバッガーの下で実行中でも独占する</translation>
    </message>
    <message>
        <source>the X visual to use</source>
        <translation>使用する X ビジュアル</translation>
    </message>
</context>
<context>
    <name>frm_Birthday</name>
    <message>
        <source>Send it now</source>
        <translation>今すぐ送る</translation>
    </message>
    <message>
        <source>Click here to view Birthday Card now !</source>
        <translation>ここをクリックして誕生日カードを見よう！</translation>
    </message>
    <message>
        <source>View Card</source>
        <translation>カードを見る</translation>
    </message>
    <message>
        <source>Receipient</source>
        <translation>受取人</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>差出人</translation>
    </message>
    <message>
        <source>Please type in the Birthday Message ^_^</source>
        <translation>お誕生日のメッセージを入力してね (^_^)</translation>
    </message>
    <message>
        <source>Two turning stars</source>
        <translation>回転する2つの星</translation>
    </message>
    <message>
        <source>Two champagne glasses and a rose</source>
        <translation>2つのシャンパングラスとバラ</translation>
    </message>
    <message>
        <source>A cherub holding a heart</source>
        <translation>ハートを抱えた天使</translation>
    </message>
    <message>
        <source>A blue gift box</source>
        <translation>青いプレゼントの箱</translation>
    </message>
    <message>
        <source>A gift box that bursts open with a teddy bear</source>
        <translation>ふたが開いてテディベアが飛び出すプレゼントの箱</translation>
    </message>
    <message>
        <source>A four-tier birthday cake</source>
        <translation>4段のバースデーケーキ</translation>
    </message>
    <message>
        <source>Happy Birthday!!  Hope you have a great year and more to come before you...</source>
        <translation>お誕生日おめでとう！この一年も、その先もずっと、素敵な日々になりますように。</translation>
    </message>
    <message>
        <source>The Card has been now sent to the receipient~~</source>
        <translation>カードをお相手に送りました～</translation>
    </message>
    <message>
        <source>Thank You !! © Glimmerdew</source>
        <translation>ありがとうございました！ © Glimmerdew</translation>
    </message>
    <message>
        <source>A border of blue flowers</source>
        <translation>青い花の縁飾り</translation>
    </message>
    <message>
        <source>A small flower</source>
        <translation>小さな花</translation>
    </message>
    <message>
        <source>A small heart</source>
        <translation>小さなハート</translation>
    </message>
    <message>
        <source>Please enter the following in order to create a birthday card to your loved one.</source>
        <translation>大切な人への誕生日カードを作るために、以下を入力してください。</translation>
    </message>
    <message>
        <source>Enter text which you want appeared on the card :</source>
        <translation>カードに載せたい文章を入力してください：</translation>
    </message>
    <message>
        <source>Name of Sender :</source>
        <translation>あなたのお名前：</translation>
    </message>
    <message>
        <source>Name of Receipient :</source>
        <translation>贈る相手のお名前：</translation>
    </message>
    <message>
        <source>Welcome to Glimmerdew !! </source>
        <translation>Glimmerdew へようこそ！</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>誕生日</translation>
    </message>
</context>
</TS>
