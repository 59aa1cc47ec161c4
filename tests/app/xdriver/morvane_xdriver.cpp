// morvane_xdriver: small X11 helper the app tests use on their virtual display.
//   wait <window-name> <seconds>   waits until the window is mapped; prints its id
//   close <window-name>            asks the window to close, as a window manager's close button does
//   screenshot <file.png>          writes the whole screen as an RGB PNG
// Exit status 0 on success, 1 on failure (message on stderr), 2 on bad usage.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stb_image_write.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// Closes the connection on each way out of main; unique_ptr skips the call when opening failed and
// the pointer is null.
struct DisplayCloser {
    void operator()(Display* d) const { XCloseDisplay(d); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// Xlib allocates the property data, names and child lists it returns, and they must go back
// through XFree, not delete.
struct XFreer {
    void operator()(void* p) const { XFree(p); }
};

std::string windowName(Display* display, Window window) {
    // _NET_WM_NAME (UTF-8) first, as SDL sets both; WM_NAME otherwise.
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length 1024 counts 32-bit units, so at most 4096 bytes of the name are read.
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        // Owned before the type is checked, so the data is also freed when it is not UTF-8 and the
        // older name is tried instead.
        std::unique_ptr<unsigned char, XFreer> owned(data);
        if (type == utf8 && format == 8) return std::string(reinterpret_cast<char*>(data), count);
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        std::unique_ptr<char, XFreer> owned(name);
        return name;
    }
    return {};
}

// Searches depth first, the given window before its children, and returns the first match.
// IsViewable also requires all ancestors to be mapped; a window with the right name that is not
// viewable is passed over and its children are still searched.
std::optional<Window> findWindow(Display* display, Window parent, std::string_view name) {
    XWindowAttributes attributes;
    if (windowName(display, parent) == name && XGetWindowAttributes(display, parent, &attributes) &&
        attributes.map_state == IsViewable)
        return parent;
    Window root = 0, up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return std::nullopt;
    // Frees the list on the early return inside the loop too; a window without children gives a
    // null list and a count of 0.
    std::unique_ptr<Window, XFreer> owned(children);
    for (unsigned int i = 0; i < count; ++i)
        if (auto found = findWindow(display, children[i], name)) return found;
    return std::nullopt;
}

// Looks before it checks the clock, so even 0 seconds gives one full search. After that it
// searches again about every 50 ms until the deadline.
int waitForWindow(Display* display, std::string_view name, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        if (auto window = findWindow(display, DefaultRootWindow(display), name)) {
            std::printf("%lu\n", *window);
            return 0;
        }
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::fprintf(stderr, "morvane_xdriver: no window named \"%.*s\"\n", int(name.size()), name.data());
    return 1;
}

// Only sends the request: success means a matching window was found, not that it has closed.
int closeWindow(Display* display, std::string_view name) {
    const auto window = findWindow(display, DefaultRootWindow(display), name);
    if (!window) {
        std::fprintf(stderr, "morvane_xdriver: no window named \"%.*s\"\n", int(name.size()), name.data());
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = *window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 makes the receiver read the data as longs, which is why the atom and the time go
    // into data.l.
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(display, *window, False, NoEventMask, &event);
    // The program exits right after this, so the queued request is flushed and the server has
    // handled it before the connection closes.
    XSync(display, False);
    return 0;
}

// Scales one colour channel to 0..255 whatever its width. Mask 0xff00 on pixel 0x123456 gives
// shift 8, max 255 and 0x34, so 52; a 5-bit mask 0xf800 gives shift 11 and max 31, so a raw 16
// becomes 16 * 255 / 31 = 131.
int channel(unsigned long pixel, unsigned long mask) {
    // An empty mask has no set bit for the loop below to stop at.
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    const unsigned long max = mask >> shift;
    return int(((pixel & mask) >> shift) * 255 / max);
}

int screenshot(Display* display, const char* path) {
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes,
                              ZPixmap);
    if (!image) {
        std::fprintf(stderr, "morvane_xdriver: cannot read the screen\n");
        return 1;
    }
    std::vector<unsigned char> rgb(std::size_t(image->width) * std::size_t(image->height) * 3);
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // Rows are packed without padding, matching the stride of width * 3 given to the PNG
            // writer: on a 1280 pixel wide screen, pixel (2, 1) starts at byte (1280 + 2) * 3 =
            // 3846.
            unsigned char* out = &rgb[(std::size_t(y) * std::size_t(image->width) + std::size_t(x)) * 3];
            out[0] = static_cast<unsigned char>(channel(pixel, image->red_mask));
            out[1] = static_cast<unsigned char>(channel(pixel, image->green_mask));
            out[2] = static_cast<unsigned char>(channel(pixel, image->blue_mask));
        }
    const int ok = stbi_write_png(path, image->width, image->height, 3, rgb.data(), image->width * 3);
    // The pixels were copied into rgb, so the image can go before the result is checked, which
    // frees it on both paths.
    XDestroyImage(image);
    if (!ok) {
        std::fprintf(stderr, "morvane_xdriver: cannot write %s\n", path);
        return 1;
    }
    return 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: morvane_xdriver wait <window-name> <seconds>\n"
                 "       morvane_xdriver close <window-name>\n"
                 "       morvane_xdriver screenshot <file.png>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Each command needs at least one argument, so a shorter call gets the usage text without a
    // display being opened.
    if (argc < 3) return usage();
    const std::string_view command = argv[1];
    DisplayPtr display(XOpenDisplay(nullptr));
    // A null name means the DISPLAY variable decides; XDisplayName gives the name that was tried.
    if (!display) {
        std::fprintf(stderr, "morvane_xdriver: cannot open display \"%s\"\n", XDisplayName(nullptr));
        return 1;
    }
    if (command == "wait" && argc == 4) {
        const std::string_view text = argv[3];
        double seconds = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // The whole argument must be a number: "2.5" passes, while "5s" stops at the 's' and
        // counts as bad usage.
        if (error != std::errc() || end != text.data() + text.size()) return usage();
        return waitForWindow(display.get(), argv[2], seconds);
    }
    if (command == "close" && argc == 3) return closeWindow(display.get(), argv[2]);
    if (command == "screenshot" && argc == 3) return screenshot(display.get(), argv[2]);
    return usage();
}
