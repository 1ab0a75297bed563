#pragma once

namespace ui {

// The platform's user interface for the life of the process: made once by main() (and by
// each test program) before any form, it sets up the window system, the program's fonts
// and its DPI awareness, and installs the real application services (sys::App()).
class Platform {
public:
    Platform(int& argc, char** argv);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
};

}  // namespace ui
