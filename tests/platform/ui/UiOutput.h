#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

#include <ostream>

// How the tests' checks show colours, rectangles and sizes when they fail.
namespace ui {
inline std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "Rgb(" << int(c.Red) << ", " << int(c.Green) << ", " << int(c.Blue) << ")";
}
inline std::ostream& operator<<(std::ostream& out, const PixelRect& r)
{
    return out << "{" << r.Left << ", " << r.Top << ", " << r.Width << " x " << r.Height << "}";
}
inline std::ostream& operator<<(std::ostream& out, const PixelSize& s)
{
    return out << "{" << s.Width << " x " << s.Height << "}";
}
}  // namespace ui
