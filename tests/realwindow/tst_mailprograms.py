#!/usr/bin/python3
"""In a real X window, as a person would: Email Card… on the card page hands
the card to the person's own mail program, the real one Debian ships, and
what its compose window received is read back from the draft it saves there.

Each row is one mail program on one kind of desktop, with a home of its own,
an offline account in it, the mail program made the mailto: default through
its own desktop entry, and a session bus of its own:
  GNOME  XDG_CURRENT_DESKTOP=GNOME; the real xdg-desktop-portal and its GTK
         back end on the bus
  KDE    XDG_CURRENT_DESKTOP=KDE; the mail program chosen in
         ~/.config/emaildefaults as well; no portal

The texts are those a mail address, a command line and a shell take apart:
the draft must hold them as typed, and the card the command line writes for
them, under a name that any mail program keeps whole.

    tst_mailprograms.py PROGRAM [ROW...]

ROW is a mail program and a desktop, as thunderbird/KDE; without, all rows.
A screenshot of each compose window goes to SCREENSHOT_DIR when that is set.
Run it inside with-xvfb.sh."""

import email
import email.header
import email.policy
import glob
import mailbox
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
import unicodedata
from dataclasses import dataclass, field
from typing import Callable

sys.dont_write_bytecode = True  # the modules of the other tests leave no cache in the source tree
import screens  # noqa: E402
import tst_handover  # noqa: E402
from screenreader import Atspi, TestFailure, Program, check, wait_until  # noqa: E402

RECIPIENT = 'Zoë & Σοφία, "Bo" #1 \\c'
SENDER = "Ben"
MESSAGE = "C:\\new\\temp + & % # 'q' \"d\", done"
TEXTS = ["--to", RECIPIENT, "--from", SENDER, "--message", MESSAGE]
SUBJECT = f"Birthday card for {RECIPIENT}"
BODY = f"{MESSAGE}\n\nFrom {SENDER}"
# What a file name must not hold to pass whole through mailto: addresses,
# Thunderbird's -compose list and the shell of xdg-email.
UNSAFE_IN_NAME = set("&#%,'\"\\")
ADDRESS = "ben@example.invalid"


# The offline accounts, one per mail program: enough that each opens its
# compose window at once and saves drafts into a folder of its profile.

def thunderbird_profile(environment):
    # Thunderbird picks a profile per installation: the one named for
    # /usr/lib/thunderbird's hash, locked, or else it makes an empty one and
    # shows its account wizard.
    root = os.path.join(environment["HOME"], ".thunderbird")
    os.makedirs(os.path.join(root, "test.default"))
    with open(os.path.join(root, "profiles.ini"), "w", encoding="utf-8") as ini:
        ini.write("[Profile0]\nName=default\nIsRelative=1\nPath=test.default\nDefault=1\n\n"
                  "[General]\nStartWithLastProfile=1\nVersion=2\n\n"
                  "[InstallFDC34C9F024745EB]\nDefault=test.default\nLocked=1\n")
    with open(os.path.join(root, "installs.ini"), "w", encoding="utf-8") as ini:
        ini.write("[FDC34C9F024745EB]\nDefault=test.default\nLocked=1\n")
    preferences = {
        # no first-run questions, pages or bars
        "mail.shell.checkDefaultClient": False, "mailnews.start_page.enabled": False,
        "mail.provider.enabled": False, "datareporting.policy.dataSubmissionPolicyBypassNotification": True,
        "toolkit.telemetry.reportingpolicy.firstRun": False, "mail.rights.version": 1,
        "mail.spellcheck.inline": False,
        # a POP3 account that never connects, its mail in Local Folders
        "mail.accountmanager.accounts": "account1,account2", "mail.accountmanager.defaultaccount": "account1",
        "mail.accountmanager.localfoldersserver": "server2",
        "mail.account.account1.identities": "id1", "mail.account.account1.server": "server1",
        "mail.account.account2.server": "server2",
        "mail.identity.id1.fullName": SENDER, "mail.identity.id1.useremail": ADDRESS,
        "mail.identity.id1.smtpServer": "smtp1", "mail.identity.id1.valid": True,
        # plain text as it is typed, without flowed lines
        "mail.identity.id1.compose_html": False, "mailnews.send_plaintext_flowed": False,
        "mail.server.server1.type": "pop3", "mail.server.server1.hostname": "127.0.0.1",
        "mail.server.server1.name": ADDRESS, "mail.server.server1.userName": "ben",
        "mail.server.server1.login_at_startup": False, "mail.server.server1.check_new_mail": False,
        "mail.server.server1.deferred_to_account": "account2",
        "mail.server.server2.type": "none", "mail.server.server2.hostname": "Local Folders",
        "mail.server.server2.name": "Local Folders", "mail.server.server2.userName": "nobody",
        "mail.smtpservers": "smtp1", "mail.smtp.defaultserver": "smtp1",
        "mail.smtpserver.smtp1.hostname": "127.0.0.1", "mail.smtpserver.smtp1.username": "ben",
    }
    with open(os.path.join(root, "test.default", "user.js"), "w", encoding="utf-8") as prefs:
        for name, value in preferences.items():
            shown = ("true" if value else "false") if isinstance(value, bool) else \
                str(value) if isinstance(value, int) else f'"{value}"'
            prefs.write(f'user_pref("{name}", {shown});\n')


def thunderbird_drafts(environment):
    """The drafts kept in the profile's mbox folders, those replaced by a
    later save marked as expunged; each as written, without the ">" the
    folder puts before a line that starts with "From "."""
    home = environment["HOME"]
    found = []
    for path in sorted(glob.glob(os.path.join(home, ".thunderbird", "test.default", "Mail", "*", "Drafts"))):
        box = mailbox.mbox(path, create=False)
        for key in box.keys():
            raw = re.sub(rb"(?m)^>(>*From )", rb"\1", box.get_bytes(key))
            status = email.message_from_bytes(raw).get("X-Mozilla-Status", "0")
            if not int(status, 16) & 0x0008:
                found.append(((path, key), raw))
    return found


def claws_profile(environment, folder=".claws-mail", settings="clawsrc"):
    # One account and one MH mailbox, ~/Mail; Claws Mail stops its composer
    # with an error when spell checking finds no dictionary for the language.
    home = environment["HOME"]
    os.makedirs(os.path.join(home, folder))
    with open(os.path.join(home, folder, "accountrc"), "w", encoding="utf-8") as accounts:
        accounts.write(f"[Account: 1]\naccount_name={SENDER}\nis_default=1\nname={SENDER}\naddress={ADDRESS}\n"
                       "protocol=0\nreceive_server=127.0.0.1\nsmtp_server=127.0.0.1\nuser_id=ben\n")
    folders = ["inbox", "sent", "queue", "trash", "draft"]
    with open(os.path.join(home, folder, "folderlist.xml"), "w", encoding="utf-8") as listing:
        listing.write('<?xml version="1.0" encoding="UTF-8"?>\n<folderlist>\n'
                      '  <folder type="mh" name="Mailbox" path="Mail" collapsed="0">\n')
        for name in folders:
            kind = "outbox" if name == "sent" else name
            listing.write(f'    <folderitem type="{kind}" name="{name}" path="{name}"/>\n')
        listing.write("  </folder>\n</folderlist>\n")
    for name in folders:
        os.makedirs(os.path.join(home, "Mail", name))
    if settings:
        with open(os.path.join(home, folder, settings), "w", encoding="utf-8") as rc:
            rc.write("[Common]\nenable_aspell=0\n")


def sylpheed_profile(environment):
    claws_profile(environment, folder=".sylpheed-2.0", settings=None)


def mh_drafts(environment):
    """The drafts in the MH folder ~/Mail/draft, one numbered file each."""
    folder = os.path.join(environment["HOME"], "Mail", "draft")
    found = []
    for name in sorted((n for n in os.listdir(folder) if n.isdigit()), key=int):
        path = os.path.join(folder, name)
        with open(path, "rb") as draft:
            found.append(((name, os.stat(path).st_mtime_ns), draft.read()))
    return found


def evolution_profile(environment):
    # An account that fetches nothing, its identity and a transport; the
    # folders "On This Computer" keep the drafts.
    sources = os.path.join(environment["XDG_CONFIG_HOME"], "evolution", "sources")
    os.makedirs(sources)
    files = {
        "ben-account": "[Data Source]\nDisplayName=Ben\nEnabled=true\nParent=\n\n"
                       "[Mail Account]\nBackendName=none\nIdentityUid=ben-identity\nNeedsInitialSetup=false\n",
        "ben-identity": f"[Data Source]\nDisplayName={SENDER}\nEnabled=true\nParent=ben-account\n\n"
                        f"[Mail Identity]\nAddress={ADDRESS}\nName={SENDER}\n\n"
                        "[Mail Submission]\nTransportUid=ben-transport\n",
        "ben-transport": "[Data Source]\nDisplayName=Ben\nEnabled=true\nParent=ben-account\n\n"
                         "[Mail Transport]\nBackendName=sendmail\n",
    }
    for name, text in files.items():
        with open(os.path.join(sources, name + ".source"), "w", encoding="utf-8") as source:
            source.write(text)


def evolution_drafts(environment):
    """The drafts in the local Maildir folder, oldest first; those replaced
    by a later save flagged as trashed."""
    found = []
    for part in ("new", "cur"):
        folder = os.path.join(environment["XDG_DATA_HOME"], "evolution", "mail", "local", ".Drafts", part)
        if not os.path.isdir(folder):
            continue
        for name in os.listdir(folder):
            path = os.path.join(folder, name)
            if "T" in name.partition(":2,")[2]:
                continue
            try:
                with open(path, "rb") as draft:
                    found.append(((name, os.stat(path).st_mtime_ns), draft.read()))
            except FileNotFoundError:  # moved from new to cur meanwhile
                continue
    return sorted(found, key=lambda entry: entry[0][1])


@dataclass
class MailProgram:
    name: str
    desktop_file: str
    write_profile: Callable
    drafts: Callable
    # Which visible window is the compose window: a test on the window's
    # class and role.
    is_composer: Callable
    bus_services: list = field(default_factory=list)


MAIL_PROGRAMS = [
    MailProgram("thunderbird", "thunderbird.desktop", thunderbird_profile, thunderbird_drafts,
                lambda props: props["role"] == "Msgcompose"),
    MailProgram("claws-mail", "claws-mail.desktop", claws_profile, mh_drafts,
                lambda props: props["role"] == "compose" and props["class"].startswith("claws-mail")),
    MailProgram("evolution", "org.gnome.Evolution.desktop", evolution_profile, evolution_drafts,
                lambda props: props["role"].startswith("EMsgComposer"),
                ["org.gnome.evolution.dataserver.Sources5", "org.gnome.evolution.dataserver.AddressBook10",
                 "org.gnome.evolution.dataserver.Calendar8", "org.gnome.evolution.dataserver.UserPrompter0"]),
    MailProgram("sylpheed", "sylpheed.desktop", sylpheed_profile, mh_drafts,
                lambda props: props["class"].startswith("compose") and "Sylpheed" in props["class"]),
]
DESKTOPS = ["GNOME", "KDE"]
ROW_TIME = 120  # seconds; the test's TIMEOUT allows this for each row


def prepare(folder, mail, desktop):
    """The row's session: tst_handover's bus and folders, without its
    stand-in mail program and its choices; a home whose ~/.config,
    ~/.local/share and ~/.cache are the XDG folders; the mail program's
    account, and the mail program the person's choice."""
    environment = tst_handover.prepare(folder, "portal" if desktop == "GNOME" else "no portal")
    config, data, cache = (environment[name] for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"))
    applications = os.path.join(data, "applications")
    for entry in os.listdir(applications) if os.path.isdir(applications) else []:
        os.remove(os.path.join(applications, entry))
    home = environment["HOME"]
    os.makedirs(os.path.join(home, ".local"), exist_ok=True)
    os.makedirs(cache, exist_ok=True)
    for folder_name, link in ((config, ".config"), (data, os.path.join(".local", "share")), (cache, ".cache")):
        os.symlink(folder_name, os.path.join(home, link))
    runtime = os.path.join(folder, "runtime")
    os.mkdir(runtime, 0o700)
    for name in mail.bus_services:
        os.symlink(f"/usr/share/dbus-1/services/{name}.service", os.path.join(folder, "services", f"{name}.service"))
    with open(os.path.join(config, "mimeapps.list"), "w", encoding="utf-8") as defaults:
        defaults.write(f"[Default Applications]\nx-scheme-handler/mailto={mail.desktop_file}\n")
    kde_choice = os.path.join(config, "emaildefaults")
    if os.path.exists(kde_choice):
        os.remove(kde_choice)
    for name in ("KDE_SESSION_VERSION", "KDE_FULL_SESSION", "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID",
                 "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_MESSAGES"):
        environment.pop(name, None)
    environment.update(XDG_CURRENT_DESKTOP=desktop, XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8")
    # Evolution's composer is a WebKit view, whose sandbox (bubblewrap) cannot
    # start inside a chroot, as a fresh test machine may be; the test's mail
    # stays in the row's own home.
    environment["WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS"] = "1"
    if desktop == "KDE":
        environment["KDE_SESSION_VERSION"] = "5"
        with open(kde_choice, "w", encoding="utf-8") as kde:
            kde.write(f"[Defaults]\nProfile=Default\n\n[PROFILE_Default]\nEmailClient={mail.desktop_file}\n")
    mail.write_profile(environment)
    return environment


# The row's processes: all that carry its home.

def proc_entries():
    return [int(entry) for entry in os.listdir("/proc") if entry.isdigit()]


def processes_with_home(home):
    marker = f"\0HOME={home}\0".encode()
    found = []
    for pid in proc_entries():
        try:
            with open(f"/proc/{pid}/environ", "rb") as environ:
                if marker in b"\0" + environ.read() and pid != os.getpid():
                    found.append(pid)
        except OSError:
            continue
    return found


def status_fields(pid):
    """State, parent, process group, ... of a process; None once it is gone."""
    try:
        with open(f"/proc/{pid}/stat", encoding="utf-8", errors="replace") as stat:
            return stat.read().rpartition(")")[2].split()
    except OSError:
        return None


def alive(pid):
    fields = status_fields(pid)
    return fields is not None and fields[0] != "Z"


def process_group(group):
    return [pid for pid in proc_entries() if (status_fields(pid) or [None] * 3)[2] == str(group)]


def command_of(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
            return cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
    except OSError:
        return "?"


def end_processes(pids, seconds=5.0):
    """Asks the processes to end, then kills those still running; answers
    those that outlived both."""
    for signal_number in (signal.SIGTERM, signal.SIGKILL):
        for pid in pids:
            try:
                os.kill(pid, signal_number)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and any(alive(pid) for pid in pids):
            time.sleep(0.05)
    return [pid for pid in pids if alive(pid)]


# The X display's windows.

def window_properties(window):
    shown = subprocess.run(["xprop", "-notype", "-id", window, "WM_CLASS", "WM_WINDOW_ROLE", "_NET_WM_PID"],
                           capture_output=True, text=True, timeout=15).stdout
    props = {"class": "", "role": "", "pid": 0}
    for line in shown.splitlines():
        name, _, value = line.partition(" = ")
        if name == "WM_CLASS":
            props["class"] = ".".join(re.findall(r'"([^"]*)"', value))
        elif name == "WM_WINDOW_ROLE":
            props["role"] = value.strip().strip('"')
        elif name == "_NET_WM_PID":
            props["pid"] = int(value)
    props["title"] = subprocess.run(["xdotool", "getwindowname", window], capture_output=True,
                                    text=True, timeout=15).stdout.strip()
    return props


def visible_windows():
    """The windows that show, each with its class, role, process and title."""
    def search():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", ".*"], capture_output=True,
                               text=True, timeout=15)
        # A search that meets a window as it closes ends with an X error
        # and lists nothing: it is asked again.
        if found.returncode != 0 and "X Error" in found.stderr:
            return None
        return [found.stdout.split()]
    return {window: window_properties(window) for window in wait_until(search, "the X display lists its windows")[0]}


def window_rectangle(window):
    place = dict(line.split("=") for line in subprocess.run(
        ["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True,
        check=True, timeout=15).stdout.split())
    return int(place["X"]), int(place["Y"]), int(place["WIDTH"]), int(place["HEIGHT"])


def is_drawn(window):
    """Whether the window shows more than a plain area: its controls and texts."""
    x, y, width, height = window_rectangle(window)
    shot = screens.X11Screen().screenshot().crop((x, y, x + width, y + height))
    colours = shot.getcolors(width * height)
    return colours is not None and len(colours) > 16


def activate(window):
    subprocess.run(["xdotool", "windowactivate", "--sync", window], timeout=15)
    wait_until(lambda: subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True,
                                      timeout=15).stdout.strip() == window, "the compose window has the focus")


# Reading the draft.

def clean_name(name):
    """A name as a mail program shows it: encoded words decoded (several
    mail programs put them in a quoted file name)."""
    if name and "=?" in name:
        return str(email.header.make_header(email.header.decode_header(name)))
    return name


def as_typed(text):
    """The body as typed: without the line ends and the blank lines after it
    that mail programs add."""
    lines = [line.rstrip() for line in text.replace("\r\n", "\n").split("\n")]
    while lines and not lines[-1]:
        lines.pop()
    return "\n".join(lines)


def read_draft(raw):
    """Subject, body and attachments (name, bytes) of a saved draft."""
    message = email.message_from_bytes(raw, policy=email.policy.default)
    body_part = message.get_body(preferencelist=("plain",))
    attachments = []
    for part in message.walk():
        if part.is_multipart() or part is body_part:
            continue
        name = part.get_filename()
        if name is not None or part.get_content_disposition() == "attachment" \
                or part.get_content_maintype() not in ("text", "multipart"):
            attachments.append((clean_name(name), part.get_payload(decode=True)))
    return {"subject": str(message.get("Subject", "")),
            "body": None if body_part is None else body_part.get_content(),
            "attachments": attachments}


def problems_with(draft, card):
    problems = []
    if draft["subject"] != SUBJECT:
        problems.append(f"the subject is {draft['subject']!r}, not {SUBJECT!r}")
    if draft["body"] is None:
        problems.append("the mail has no plain text")
    elif as_typed(draft["body"]) != BODY:
        problems.append(f"the text is {draft['body']!r}, not {BODY!r}")
    if len(draft["attachments"]) != 1:
        problems.append(f"the mail carries {len(draft['attachments'])} attachments: "
                        f"{[name for name, _ in draft['attachments']]}")
    for name, data in draft["attachments"][:1]:
        if not name or not name.startswith("Birthday card for") or not name.endswith(".gif"):
            problems.append(f"the attachment is named {name!r}")
        elif set(name) & UNSAFE_IN_NAME or any(unicodedata.category(c) == "Cc" for c in name):
            problems.append(f"the attachment's name {name!r} holds {sorted(set(name) & UNSAFE_IN_NAME)} "
                            "or control characters")
        if data != card:
            problems.append(f"the attachment's {len(data or b'')} bytes are not the card the command line writes "
                            f"({len(card)} bytes)")
    return problems


def description(draft):
    return (f"subject {draft['subject']!r}, body {draft['body']!r}, attachments "
            f"{[(name, len(data or b'')) for name, data in draft['attachments']]}")


# One row, inside its session bus.

def message_shown(program):
    """The texts of a message box of the program's, if one shows."""
    application = program.application
    for index in range(application.get_child_count() if application else 0):
        window = application.get_child_at_index(index)
        if window is not None and window.get_role() == Atspi.Role.ALERT \
                and window.get_state_set().contains(Atspi.StateType.SHOWING):
            return [child.get_name() for child in tst_handover.descendants(window)
                    if child.get_role() == Atspi.Role.LABEL]
    return None


def find_composer(mail, program, home):
    """The mail program's compose window once it shows; a message of the
    program's instead ends the wait."""
    row = set(processes_with_home(home))
    for window, props in visible_windows().items():
        if props["pid"] in row and mail.is_composer(props):
            return window, props
    shown = message_shown(program)
    check(shown is None, f"instead of a compose window the program shows a message: {shown}")
    return None


def newest_draft_after(mail, before, seconds):
    """The draft saved after the keys in `before`, read; None if none comes."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for key, raw in reversed(mail.drafts(os.environ)):
            if key not in before:
                return read_draft(raw)
        time.sleep(0.1)
    return None


def save_until_held(mail, window, card, seconds=20.0):
    """Saves the compose window as a draft, and again until the draft holds
    the mail expected: a composer may fill in its text after it shows.
    Answers the last draft and what is wrong with it, once saving again
    brings no new draft (Evolution saves nothing unchanged) or time is up."""
    deadline = time.monotonic() + seconds
    draft, problems = None, None
    while True:
        before = {key for key, _ in mail.drafts(os.environ)}
        activate(window)
        screens.X11Screen().key("ctrl+s")
        saved = newest_draft_after(mail, before, 20 if draft is None else 5)
        if saved is None:
            check(draft is not None, f"{mail.name} saved no draft")
            return draft, problems
        draft, problems = saved, problems_with(saved, card)
        if not problems or time.monotonic() > deadline:
            return draft, problems


def descendants(pid):
    """The processes started by this one and by those it started."""
    children = {}
    for entry in proc_entries():
        fields = status_fields(entry)
        if fields:
            children.setdefault(int(fields[1]), []).append(entry)
    found = []
    waiting = [pid]
    while waiting:
        started = children.get(waiting.pop(), [])
        found += started
        waiting += started
    return found


def end_mail_program(pid):
    """The mail program ends, with everything it started and all in its
    process group (unless that is the test's own)."""
    try:
        group = os.getpgid(pid)
    except ProcessLookupError:
        return []
    members = {pid, *descendants(pid)}
    if group != os.getpgrp():
        members.update(process_group(group))
    return end_processes(sorted(members))


def run_row(mail, desktop, executable, card):
    screen = screens.current_screen()
    program = Program(executable, TEXTS)
    composer = mail_process = None
    try:
        tst_handover.open_card_page(program)
        screen.key("ctrl+m")
        composer, props = wait_until(lambda: find_composer(mail, program, os.environ["HOME"]),
                                     f"the compose window of {mail.name} shows", seconds=45)
        mail_process = props["pid"]
        try:
            wait_until(lambda: is_drawn(composer), "the compose window is drawn")
            draft, problems = save_until_held(mail, composer, card)
            check(not problems, "; ".join(problems) + f"; the draft holds {description(draft)}")
        except TestFailure as failure:
            row = processes_with_home(os.environ["HOME"])
            raise TestFailure(f"{failure}; the mail program runs as {command_of(mail_process)!r}; the windows "
                              f"show {[p['title'] for p in visible_windows().values() if p['pid'] in row]}")
        # The card reached the mail: no message says it may not have. The
        # card stays on its page, and the program ends while the mail is
        # still being written.
        check(message_shown(program) is None, f"the program shows a message: {message_shown(program)}")
        wait_until(lambda: any(c.get_name() == "Send it now" for c in program.controls()), "the card stays")
        program.close_window(screen)
        shown = visible_windows()
        check(alive(mail_process) and composer in shown,
              f"the compose window of {mail.name} went with the program: the mail program "
              f"{'runs' if alive(mail_process) else 'ended'}, the windows show {[p['title'] for p in shown.values()]}")
    finally:
        if composer and os.environ.get("SCREENSHOT_DIR"):
            screen.screenshot().save(os.path.join(os.environ["SCREENSHOT_DIR"], f"{mail.name}-{desktop}.png"))
        left = end_mail_program(mail_process) if mail_process else []
        program.stop()
    check(not left, f"{mail.name} outlived being killed: {[command_of(pid) for pid in left]}")


def card_as_saved(executable):
    """The animated card the command line writes for the same texts."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "card.gif")
        subprocess.run([executable, *TEXTS, "--save", path], check=True, timeout=60)
        with open(path, "rb") as saved:
            return saved.read()


def run_inside(mail, desktop, executable, folder, card_path):
    """The row in its own session bus and process group; answers what went
    wrong, or None. Nothing of the row is left running after it: its process
    group ends, and whatever left the group, known by its home."""
    verdict = os.path.join(folder, "verdict")
    with open(os.path.join(folder, "log"), "wb") as log:
        inside = subprocess.Popen(["dbus-run-session", "--config-file", os.path.join(folder, "bus.conf"), "--",
                                   sys.executable, __file__, "--inside", mail.name, desktop, executable,
                                   card_path, verdict],
                                  env=prepare(folder, mail, desktop), start_new_session=True,
                                  stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
        try:
            status = inside.wait(timeout=ROW_TIME)
        except subprocess.TimeoutExpired:
            status = None
    left = end_processes(process_group(inside.pid), seconds=2) + \
        end_processes(processes_with_home(os.path.join(folder, "home")), seconds=2)
    inside.wait()
    if left:
        return f"processes outlived being killed: {[command_of(pid) for pid in left]}"
    if status == 0:
        return None
    if os.path.exists(verdict):
        with open(verdict, encoding="utf-8") as written:
            return written.read()
    with open(os.path.join(folder, "log"), encoding="utf-8", errors="replace") as log:
        tail = "".join(log.readlines()[-20:])
    return (f"no answer within {ROW_TIME} s" if status is None else f"ended with status {status}") + "\n" + tail


def main():
    if len(sys.argv) == 7 and sys.argv[1] == "--inside":
        _, _, name, desktop, executable, card_path, verdict = sys.argv
        with open(card_path, "rb") as saved:
            card = saved.read()
        try:
            run_row(next(m for m in MAIL_PROGRAMS if m.name == name), desktop, executable, card)
        except TestFailure as failure:
            with open(verdict, "w", encoding="utf-8") as written:
                written.write(str(failure))
            sys.exit(1)
        return
    if len(sys.argv) < 2 or not os.path.isfile(sys.argv[1]):
        sys.exit(__doc__)
    executable = os.path.abspath(sys.argv[1])
    rows = [(mail, desktop) for mail in MAIL_PROGRAMS for desktop in DESKTOPS
            if len(sys.argv) == 2 or f"{mail.name}/{desktop}" in sys.argv[2:]]
    if not rows:
        sys.exit(f"no row is named {sys.argv[2:]}")
    failed = []
    with tempfile.TemporaryDirectory() as shared:
        card_path = os.path.join(shared, "card.gif")
        with open(card_path, "wb") as card:
            card.write(card_as_saved(executable))
        for mail, desktop in rows:
            started = time.monotonic()
            with tempfile.TemporaryDirectory() as folder:
                problem = run_inside(mail, desktop, executable, folder, card_path)
            took = f"{time.monotonic() - started:.0f} s"
            if problem:
                failed.append(f"{mail.name}/{desktop}")
                print(f"FAIL (X11, {mail.name}/{desktop}, {took}): {problem}", flush=True)
            else:
                print(f"PASS (X11, {mail.name}/{desktop}, {took})", flush=True)
    if failed:
        sys.exit(f"FAIL (X11): {', '.join(failed)}")


if __name__ == "__main__":
    main()
