#include "../FirstWindow.h"

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

// The X server tells of every top-level window mapped on its screen: the first one after
// the start is the program's first window shown.
struct Display {
    Display() : Connection(xcb_connect(nullptr, nullptr))
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(Connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(Connection);
    }
    ~Display() { xcb_disconnect(Connection); }

    // Waits for the next map of a window until the deadline; false when none came.
    bool WaitForMap(Clock::time_point deadline) const
    {
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(Connection)) {
                const bool map = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
                std::free(event);
                if (map)
                    return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0 || xcb_connection_has_error(Connection))
                return false;
            pollfd fd{xcb_get_file_descriptor(Connection), POLLIN, 0};
            ::poll(&fd, 1, int(left));
        }
    }

    xcb_connection_t* Connection;
};
}  // namespace

std::optional<double> SecondsToFirstWindow(const std::string& command)
{
    static const Display display;
    std::vector<std::string> words;
    std::istringstream split(command);
    for (std::string word; split >> word;)
        words.push_back(word);
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    display.WaitForMap(Clock::now());  // what earlier programs left is not this one's
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return std::nullopt;
    std::optional<double> seconds;
    if (display.WaitForMap(start + std::chrono::seconds(10)))
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The screen redraws where the window was: the next program starts when that is done.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return seconds;
}
