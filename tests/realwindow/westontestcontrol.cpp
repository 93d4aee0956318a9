// A weston module for the tests: a keyboard and a pointer on the headless
// output, and a pipe through which a test presses its keys, moves and presses
// the pointer and asks windows to close, as a person does with Enter, Ctrl+S,
// a right click, a drag, a window's close button or Alt+F4.
//
// The pipe is $XDG_RUNTIME_DIR/weston-test-control; each line is a command:
//   key CODE...     presses the keys with these evdev codes in turn, holding
//                   each, then lets them go in reverse (29 31 is Ctrl+S)
//   move X Y        moves the pointer to this point of the screen
//   press CODE      presses the pointer's button with this evdev code
//   release CODE    lets it go (272 is the left button, 273 the right)
//   close           asks every window to close
//   place X Y TITLE puts the window of this title with its top left corner
//                   at this point of the screen, where the compositor would
//                   have put it anywhere
extern "C" {
#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>

// Exported by libweston 10 for its backends, but not in its public headers.
void weston_seat_init(struct weston_seat *seat, struct weston_compositor *compositor, const char *name);
int weston_seat_init_keyboard(struct weston_seat *seat, struct xkb_keymap *keymap);
int weston_seat_init_pointer(struct weston_seat *seat);
void notify_key(struct weston_seat *seat, const struct timespec *time, uint32_t key, enum wl_keyboard_key_state state,
                enum weston_key_state_update update);
void notify_motion_absolute(struct weston_seat *seat, const struct timespec *time, double x, double y);
void notify_button(struct weston_seat *seat, const struct timespec *time, int32_t button,
                   enum wl_pointer_button_state state);
void notify_pointer_frame(struct weston_seat *seat);
}

#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

struct TestControl
{
    weston_compositor *compositor = nullptr;
    weston_seat seat{};
    bool hasPointer = false; // given at the first pointer command: a pointer draws its cursor over windows
    std::string path;
    std::string pending;
};

void closeEveryWindow(weston_compositor *compositor)
{
    weston_view *view = nullptr;
    wl_list_for_each(view, &compositor->view_list, link)
    {
        if (weston_desktop_surface *window = weston_surface_get_desktop_surface(view->surface))
            weston_desktop_surface_close(window);
    }
}

void placeWindow(weston_compositor *compositor, const std::string &words)
{
    std::istringstream in(words);
    float x = 0;
    float y = 0;
    std::string title;
    in >> x >> y >> std::ws;
    std::getline(in, title);
    weston_view *view = nullptr;
    wl_list_for_each(view, &compositor->view_list, link)
    {
        weston_desktop_surface *window = weston_surface_get_desktop_surface(view->surface);
        const char *shown = window ? weston_desktop_surface_get_title(window) : nullptr;
        if (shown && title == shown) {
            const weston_geometry frame = weston_desktop_surface_get_geometry(window);
            weston_view_set_position(view, x - float(frame.x), y - float(frame.y));
            weston_view_schedule_repaint(view);
        }
    }
}

void pressKeys(weston_seat *seat, const std::vector<uint32_t> &codes)
{
    timespec now{};
    weston_compositor_get_time(&now);
    for (uint32_t code : codes)
        notify_key(seat, &now, code, WL_KEYBOARD_KEY_STATE_PRESSED, STATE_UPDATE_AUTOMATIC);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        notify_key(seat, &now, *code, WL_KEYBOARD_KEY_STATE_RELEASED, STATE_UPDATE_AUTOMATIC);
}

std::vector<uint32_t> keyCodes(const std::string &words)
{
    std::vector<uint32_t> codes;
    std::istringstream stream(words);
    for (uint32_t code = 0; stream >> code;)
        codes.push_back(code);
    return codes;
}

void movePointer(weston_seat *seat, const std::string &place)
{
    std::istringstream stream(place);
    double x = 0, y = 0;
    if (!(stream >> x >> y))
        return;
    timespec now{};
    weston_compositor_get_time(&now);
    notify_motion_absolute(seat, &now, x, y);
    notify_pointer_frame(seat);
}

void pressButton(weston_seat *seat, const std::string &code, wl_pointer_button_state state)
{
    timespec now{};
    weston_compositor_get_time(&now);
    notify_button(seat, &now, std::atoi(code.c_str()), state);
    notify_pointer_frame(seat);
}

weston_seat *pointerOf(TestControl &control)
{
    if (!std::exchange(control.hasPointer, true))
        weston_seat_init_pointer(&control.seat);
    return &control.seat;
}

void run(TestControl &control, const std::string &command)
{
    if (command == "close")
        closeEveryWindow(control.compositor);
    else if (command.rfind("place ", 0) == 0)
        placeWindow(control.compositor, command.substr(6));
    else if (command.rfind("key ", 0) == 0)
        pressKeys(&control.seat, keyCodes(command.substr(4)));
    else if (command.rfind("move ", 0) == 0)
        movePointer(pointerOf(control), command.substr(5));
    else if (command.rfind("press ", 0) == 0)
        pressButton(pointerOf(control), command.substr(6), WL_POINTER_BUTTON_STATE_PRESSED);
    else if (command.rfind("release ", 0) == 0)
        pressButton(pointerOf(control), command.substr(8), WL_POINTER_BUTTON_STATE_RELEASED);
    else
        weston_log("test control: unknown command '%s'\n", command.c_str());
}

int readCommands(int fd, uint32_t, void *data)
{
    auto &control = *static_cast<TestControl *>(data);
    char buffer[256];
    ssize_t length = 0;
    while ((length = read(fd, buffer, sizeof buffer)) > 0)
        control.pending.append(buffer, size_t(length));
    for (size_t end = control.pending.find('\n'); end != std::string::npos; end = control.pending.find('\n')) {
        run(control, control.pending.substr(0, end));
        control.pending.erase(0, end + 1);
    }
    return 0;
}

} // namespace

extern "C" WL_EXPORT int wet_module_init(weston_compositor *compositor, int *, char *[])
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime)
        return -1;
    auto *control =
        new TestControl{.compositor = compositor, .path = std::string(runtime) + "/weston-test-control", .pending = {}};
    // Opened for writing too, so that the pipe stays open between writers.
    if (mkfifo(control->path.c_str(), 0600) != 0)
        return -1;
    const int fd = open(control->path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    weston_seat_init(&control->seat, compositor, "test");
    weston_seat_init_keyboard(&control->seat, nullptr);
    wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), fd, WL_EVENT_READABLE, readCommands,
                         control);
    weston_log("test control: reading commands from %s\n", control->path.c_str());
    return 0;
}
