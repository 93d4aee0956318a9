<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AttachmentFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>文件夹 %1 属于其他用户</translation>
    </message>
    <message>
        <source>others may write in the folder %1</source>
        <translation>其他用户可以写入文件夹 %1</translation>
    </message>
    <message>
        <source>%1 is a link, and links are not followed there</source>
        <translation>%1 是链接，而该处不跟随链接</translation>
    </message>
    <message>
        <source>the account has no home folder to keep a cache in</source>
        <translation>该账户没有可存放缓存的主文件夹</translation>
    </message>
</context>
<context>
    <name>CardDrag</name>
    <message>
        <source>The card was dragged as a still picture only.</source>
        <translation>贺卡仅以静态图片的形式拖出。</translation>
    </message>
    <message>
        <source>The animated card could not be written: %1.</source>
        <translation>无法写出动态贺卡：%1。</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>cannot save %1: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>a card is saved as %1</source>
        <translation>贺卡只能保存为 %1</translation>
    </message>
    <message>
        <source>the file needs a name before its extension</source>
        <translation>扩展名前面需要有文件名</translation>
    </message>
</context>
<context>
    <name>CardFormat</name>
    <message>
        <source>Animated GIF image</source>
        <translation>GIF 动态图像</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG 图像</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF 文档</translation>
    </message>
    <message>
        <source>.gif (animated), .png (still) or .pdf (one page)</source>
        <translation>.gif（动态）、.png（静态）或 .pdf（单页）</translation>
    </message>
</context>
<context>
    <name>CardHandover</name>
    <message>
        <source>Email Card…</source>
        <translation>通过邮件发送贺卡…</translation>
    </message>
</context>
<context>
    <name>CardKeeper</name>
    <message>
        <source>Edit Texts</source>
        <translation>编辑文字</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>新建贺卡</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>贺卡另存为…</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>复制贺卡</translation>
    </message>
    <message>
        <source>Print Card…</source>
        <translation>打印贺卡…</translation>
    </message>
    <message>
        <source>New Card: Ctrl+N. The Menu key opens the menu.</source>
        <translation>新建贺卡：Ctrl+N。按菜单键可打开菜单。</translation>
    </message>
    <message>
        <source>. The Menu key opens the card&apos;s menu.</source>
        <translation>。按菜单键可打开贺卡菜单。</translation>
    </message>
    <message>
        <source>Language of the Card</source>
        <translation>贺卡语言</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to save, copy, print or email the card, to edit its texts or to make a new card.</source>
        <translation>单击右键或按菜单键，可以保存、复制、打印贺卡或通过邮件发送贺卡，也可以编辑贺卡文字或新建贺卡。</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to make a new card.</source>
        <translation>单击右键或按菜单键，可以新建贺卡。</translation>
    </message>
    <message>
        <source>Right-click, or press the Menu key, to choose the language of the card.</source>
        <translation>单击右键或按菜单键，可以选择贺卡的语言。</translation>
    </message>
    <message>
        <source>Save Card As</source>
        <translation>贺卡另存为</translation>
    </message>
    <message>
        <source>Print Card</source>
        <translation>打印贺卡</translation>
    </message>
</context>
<context>
    <name>CardMailer</name>
    <message>
        <source>The card could not be made ready for mailing: %1.</source>
        <translation>无法准备好用于邮件发送的贺卡：%1。</translation>
    </message>
    <message>
        <source>The card was handed to your mail program.</source>
        <translation>贺卡已交给您的邮件程序。</translation>
    </message>
    <message>
        <source>If the new mail shows no card attached, save the card and attach it yourself.</source>
        <translation>如果新邮件中没有附上贺卡，请先保存贺卡，再自行添加为附件。</translation>
    </message>
    <message>
        <source>Save Card As…</source>
        <translation>贺卡另存为…</translation>
    </message>
    <message>
        <source>No mail program could be reached to send the card.</source>
        <translation>找不到可用来发送贺卡的邮件程序。</translation>
    </message>
    <message>
        <source>Save the card and attach it to a mail yourself.</source>
        <translation>请先保存贺卡，再自行将其添加为邮件附件。</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message>
        <source>Dear %1</source>
        <translation>亲爱的%1：</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>——%1</translation>
    </message>
    <message>
        <source>Birthday card</source>
        <translation>生日贺卡</translation>
    </message>
    <message>
        <source>Birthday card for %1</source>
        <translation>给%1的生日贺卡</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the name of the recipient</source>
        <translation>收件人的名字</translation>
    </message>
    <message>
        <source>--to needs a name</source>
        <translation>--to 需要一个名字</translation>
    </message>
    <message>
        <source>your own name</source>
        <translation>您自己的名字</translation>
    </message>
    <message>
        <source>--from needs a name</source>
        <translation>--from 需要一个名字</translation>
    </message>
    <message>
        <source>the message on the card</source>
        <translation>贺卡上的留言</translation>
    </message>
    <message>
        <source>--message needs a text</source>
        <translation>--message 需要一段文字</translation>
    </message>
    <message>
        <source>the language of the card&apos;s own words (the greeting,
the signature and the wish), one of the codes below;
without it, the window&apos;s language</source>
        <translation>贺卡自身文字（称呼、署名和祝福语）的语言，
取下列代码之一；
不指定时使用窗口的语言</translation>
    </message>
    <message>
        <source>--language needs a code</source>
        <translation>--language 需要一个代码</translation>
    </message>
    <message>
        <source>save the card to FILE and end, opening no window;
the extension picks the format: .gif (animated),
.png (still) or .pdf (one page)</source>
        <translation>将贺卡保存到 FILE 后结束，不打开窗口；
格式由扩展名决定：.gif（动态）、
.png（静态）或 .pdf（单页）</translation>
    </message>
    <message>
        <source>--save needs a file</source>
        <translation>--save 需要一个文件</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>显示版本并退出</translation>
    </message>
    <message>
        <source>tallowin: %1; see &apos;tallowin --help&apos;</source>
        <translation>tallowin: %1；请参阅 &apos;tallowin --help&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>多余的参数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>tallowin: the file name given to --save is not text in this system&apos;s encoding; give it a name that is</source>
        <translation>tallowin: 传给 --save 的文件名不是本系统编码的文本；请使用符合该编码的名字</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 不接受值</translation>
    </message>
    <message>
        <source>there is no language &apos;%1&apos;; the codes are: %2</source>
        <translation>没有语言 &apos;%1&apos;；可用的代码为：%2</translation>
    </message>
    <message>
        <source>--save needs a file name</source>
        <translation>--save 需要一个文件名</translation>
    </message>
    <message>
        <source>-%1 needs a value</source>
        <translation>-%1 需要一个值</translation>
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
        <translation>用法：tallowin [选项]
制作生日贺卡：输入名字和留言，查看贺卡，然后发送。

选项：
%1

贺卡的语言：%2

不带 --save 时，名字和留言会填入窗口第一页的输入框。
未给出的文字保留窗口打开时输入框中原有的内容。

工具包的选项（前面用一个或两个短横线均可）：
%3

工具包自身的消息默认隐藏；QT_LOGGING_RULES=&apos;*=true&apos; 可显示这些消息。

退出状态：0 表示一切正常；1 表示无法保存贺卡或无法打开窗口；
2 表示命令行有误。
</translation>
    </message>
</context>
<context>
    <name>DisplayProbe</name>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>Wayland 显示 &quot;%1&quot; 没有响应</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>未指定 X 显示（未设置 DISPLAY）</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>X 显示 &quot;%1&quot; 没有响应</translation>
    </message>
    <message>
        <source>neither WAYLAND_DISPLAY nor DISPLAY is set</source>
        <translation>WAYLAND_DISPLAY 和 DISPLAY 都未设置</translation>
    </message>
    <message>
        <source>tallowin: no display to open the window on: %1; start it from a desktop session</source>
        <translation>tallowin: 没有可以打开窗口的显示：%1；请在桌面会话中启动本程序</translation>
    </message>
    <message>
        <source>tallowin: no window system named &quot;%1&quot; is installed; the installed ones are: %2</source>
        <translation>tallowin: 未安装名为 &quot;%1&quot; 的窗口系统；已安装的有：%2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tallowin: cannot write to standard output: %1</source>
        <translation>tallowin: 无法写入标准输出：%1</translation>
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
        <translation>链接指向的文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>命名管道</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>the link leads to %1, %2, not to a regular file</source>
        <translation>链接指向的 %1 是%2，不是普通文件</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>它是%1，不是普通文件</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>该文件是只读的</translation>
    </message>
    <message>
        <source>the file belongs to another user, and in %1 only they may replace it</source>
        <translation>该文件属于其他用户，在 %1 中只有该用户才能替换它</translation>
    </message>
    <message>
        <source>%1 is a link that another user put in a folder open to all, and it is not followed</source>
        <translation>%1 是其他用户放在公共可写文件夹中的链接，不会跟随</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>已有同名的文件夹</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>the file system has no free inodes left for a new file</source>
        <translation>文件系统已没有可供新文件使用的 inode</translation>
    </message>
    <message>
        <source>no space is left on the device</source>
        <translation>设备上没有剩余空间</translation>
    </message>
    <message>
        <source>your disk quota is exceeded</source>
        <translation>已超出您的磁盘配额</translation>
    </message>
    <message>
        <source>the file name is too long for the file system</source>
        <translation>文件名对该文件系统来说太长</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>文件系统是只读的</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>无法写入文件夹 %1</translation>
    </message>
    <message>
        <source>the file is too large for the file system</source>
        <translation>文件对该文件系统来说太大</translation>
    </message>
    <message>
        <source>the links lead round in a circle</source>
        <translation>链接形成了循环</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>设备报告了输入/输出错误</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>This box takes at most %L1 characters; the rest was left out.</source>
        <translation>此框最多容纳 %L1 个字符；多出的部分已舍去。</translation>
    </message>
</context>
<context>
    <name>TextsFit</name>
    <message>
        <source>the recipient&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>收件人的名字太长，贺卡上无法完整显示；已截短</translation>
    </message>
    <message>
        <source>the sender&apos;s name is too long to show whole on the card; it is cut short</source>
        <translation>寄件人的名字太长，贺卡上无法完整显示；已截短</translation>
    </message>
    <message>
        <source>the message is too long to show whole on the card; it is cut short</source>
        <translation>留言太长，贺卡上无法完整显示；已截短</translation>
    </message>
    <message>
        <source>The recipient&apos;s name is too long to show whole on the card.</source>
        <translation>收件人的名字太长，贺卡上无法完整显示。</translation>
    </message>
    <message>
        <source>The sender&apos;s name is too long to show whole on the card.</source>
        <translation>寄件人的名字太长，贺卡上无法完整显示。</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the sender&apos;s name are too long to show whole on the card.</source>
        <translation>收件人和寄件人的名字太长，贺卡上无法完整显示。</translation>
    </message>
    <message>
        <source>The message is too long to show whole on the card.</source>
        <translation>留言太长，贺卡上无法完整显示。</translation>
    </message>
    <message>
        <source>The recipient&apos;s name and the message are too long to show whole on the card.</source>
        <translation>收件人的名字和留言太长，贺卡上无法完整显示。</translation>
    </message>
    <message>
        <source>The sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>寄件人的名字和留言太长，贺卡上无法完整显示。</translation>
    </message>
    <message>
        <source>The recipient&apos;s name, the sender&apos;s name and the message are too long to show whole on the card.</source>
        <translation>收件人的名字、寄件人的名字和留言太长，贺卡上无法完整显示。</translation>
    </message>
    <message>
        <source>The card will show what fits, ended with “…”.</source>
        <translation>贺卡将只显示放得下的部分，并以“…”结尾。</translation>
    </message>
    <message>
        <source>Shorten It</source>
        <translation>缩短文字</translation>
    </message>
    <message>
        <source>View Card As It Is</source>
        <translation>按原样查看贺卡</translation>
    </message>
</context>
<context>
    <name>ToolkitOptions</name>
    <message>
        <source>the window system: wayland, xcb, offscreen, ...</source>
        <translation>窗口系统：wayland, xcb, offscreen, ...</translation>
    </message>
    <message>
        <source>where to look for window system plugins</source>
        <translation>查找窗口系统插件的位置</translation>
    </message>
    <message>
        <source>the desktop theme to follow</source>
        <translation>要遵循的桌面主题</translation>
    </message>
    <message>
        <source>an extra input plugin to load</source>
        <translation>要额外加载的输入插件</translation>
    </message>
    <message>
        <source>the X display to open the window on</source>
        <translation>在哪个 X 显示上打开窗口</translation>
    </message>
    <message>
        <source>the window&apos;s size and place, as WIDTHxHEIGHT+X+Y</source>
        <translation>窗口的大小和位置，格式为 WIDTHxHEIGHT+X+Y</translation>
    </message>
    <message>
        <source>the same, on X11</source>
        <translation>同上，用于 X11</translation>
    </message>
    <message>
        <source>the window&apos;s title</source>
        <translation>窗口标题</translation>
    </message>
    <message>
        <source>the window&apos;s icon</source>
        <translation>窗口图标</translation>
    </message>
    <message>
        <source>the application name the window system sees</source>
        <translation>提供给窗口系统的应用程序名称</translation>
    </message>
    <message>
        <source>the widget style: fusion, windows, ...</source>
        <translation>控件样式：fusion, windows, ...</translation>
    </message>
    <message>
        <source>a style sheet to apply</source>
        <translation>要应用的样式表</translation>
    </message>
    <message>
        <source>lay the window out right to left</source>
        <translation>窗口采用从右到左的布局</translation>
    </message>
    <message>
        <source>restore the session with this identifier</source>
        <translation>恢复具有此标识符的会话</translation>
    </message>
    <message>
        <source>print how many widgets were left at the end</source>
        <translation>结束时打印剩余的控件数量</translation>
    </message>
    <message>
        <source>the QML debugger&apos;s port</source>
        <translation>QML 调试器的端口</translation>
    </message>
    <message>
        <source>never grab the mouse or the keyboard</source>
        <translation>从不独占鼠标或键盘</translation>
    </message>
    <message>
        <source>grab even when run under a debugger</source>
        <translation>即使在调试器下运行也独占</translation>
    </message>
    <message>
        <source>the X visual to use</source>
        <translation>要使用的 X visual</translation>
    </message>
</context>
<context>
    <name>frm_Birthday</name>
    <message>
        <source>Send it now</source>
        <translation>立即发送</translation>
    </message>
    <message>
        <source>Click here to view Birthday Card now !</source>
        <translation>点击这里查看生日贺卡！</translation>
    </message>
    <message>
        <source>View Card</source>
        <translation>查看贺卡</translation>
    </message>
    <message>
        <source>Receipient</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>寄件人</translation>
    </message>
    <message>
        <source>Please type in the Birthday Message ^_^</source>
        <translation>请在这里写下生日祝福 ^_^</translation>
    </message>
    <message>
        <source>Two turning stars</source>
        <translation>两颗旋转的星星</translation>
    </message>
    <message>
        <source>Two champagne glasses and a rose</source>
        <translation>两只香槟杯和一朵玫瑰</translation>
    </message>
    <message>
        <source>A cherub holding a heart</source>
        <translation>抱着爱心的小天使</translation>
    </message>
    <message>
        <source>A blue gift box</source>
        <translation>一个蓝色礼盒</translation>
    </message>
    <message>
        <source>A gift box that bursts open with a teddy bear</source>
        <translation>一个弹开后蹦出泰迪熊的礼盒</translation>
    </message>
    <message>
        <source>A four-tier birthday cake</source>
        <translation>一个四层生日蛋糕</translation>
    </message>
    <message>
        <source>Happy Birthday!!  Hope you have a great year and more to come before you...</source>
        <translation>祝你生日快乐！愿你新的一岁过得精彩又幸福，未来的每一年都更加美好！</translation>
    </message>
    <message>
        <source>The Card has been now sent to the receipient~~</source>
        <translation>贺卡已经发送给收件人啦～</translation>
    </message>
    <message>
        <source>Thank You !! © Glimmerdew</source>
        <translation>谢谢！© Glimmerdew</translation>
    </message>
    <message>
        <source>A border of blue flowers</source>
        <translation>蓝色花朵组成的花边</translation>
    </message>
    <message>
        <source>A small flower</source>
        <translation>一朵小花</translation>
    </message>
    <message>
        <source>A small heart</source>
        <translation>一颗小爱心</translation>
    </message>
    <message>
        <source>Please enter the following in order to create a birthday card to your loved one.</source>
        <translation>请填写以下内容，为您心爱的人制作一张生日贺卡。</translation>
    </message>
    <message>
        <source>Enter text which you want appeared on the card :</source>
        <translation>请输入想写在贺卡上的文字：</translation>
    </message>
    <message>
        <source>Name of Sender :</source>
        <translation>寄件人姓名：</translation>
    </message>
    <message>
        <source>Name of Receipient :</source>
        <translation>收件人姓名：</translation>
    </message>
    <message>
        <source>Welcome to Glimmerdew !! </source>
        <translation>欢迎来到 Glimmerdew！</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>生日</translation>
    </message>
</context>
</TS>
