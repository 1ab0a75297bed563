/*
 * Keeps each entry's size in twips, with -1 standing for the default size, and turns sizes into
 * whole pixels one entry at a time. All positions are sums of those pixel widths: fixed entries
 * count from 0, and scrolling entries start after FixedPixels() and run from `first` on. Position,
 * LastInView, WholeInView and IndexAt walk forward from `first`, and all but IndexAt stop at the
 * view's extent. MaxFirst and FirstToShow walk backward from an entry while the earlier entries
 * still fit.
 */
#include "platform/flexgrid/GridAxis.h"

#include "platform/ui/Scale.h"

#include <algorithm>
#include <cmath>

namespace flexgrid {

GridAxis::GridAxis(int count, int fixed, int defaultTwips)
    : sizes_(std::size_t(count), -1), fixed_(fixed), defaultTwips_(defaultTwips)
{
}

void GridAxis::SetCount(int count)
{
    // Existing entries keep their sizes; added ones get -1 and so follow the default.
    sizes_.resize(std::size_t(count), -1);
    // The fixed count never exceeds the new count.
    fixed_ = std::min(fixed_, count);
}

void GridAxis::SetFixed(int fixed)
{
    fixed_ = fixed;
}

int GridAxis::SizeTwips(int index) const
{
    const int size = sizes_[std::size_t(index)];
    // Because unset entries stay -1, a later SetDefaultTwips resizes all of them at once.
    return size < 0 ? defaultTwips_ : size;
}

void GridAxis::SetSizeTwips(int index, int twips)
{
    sizes_[std::size_t(index)] = twips < 0 ? -1 : twips;
}

int GridAxis::Pixels(int index) const
{
    // Each entry is rounded on its own, so a sum of Pixels can differ from the rounded total of
    // the twips.
    return int(std::lround(SizeTwips(index) / ui::TwipsPerPixel));
}

int GridAxis::FixedPixels() const
{
    int pixels = 0;
    for (int i = 0; i < fixed_; ++i)
        pixels += Pixels(i);
    return pixels;
}

int GridAxis::Position(int index, int first, int limit) const
{
    // Fixed entries do not scroll, so their position is the plain sum from 0.
    if (index < fixed_) {
        int pos = 0;
        for (int i = 0; i < index; ++i)
            pos += Pixels(i);
        return pos;
    }
    int pos = FixedPixels();
    if (index >= first) {
        // The walk stops once `limit` is passed, so an entry far below the view costs only a
        // view's worth of steps.
        for (int i = first; i < index && pos < limit; ++i)
            pos += Pixels(i);
        return std::min(pos, limit);
    }
    // Entries before `first` are scrolled out, so they get negative positions, stepping back from
    // the fixed part and capped at -limit.
    for (int i = index; i < first && pos > -limit; ++i)
        pos -= Pixels(i);
    return std::max(pos, -limit);
}

int GridAxis::MaxFirst(int extent) const
{
    // With no scrolling entries, `first` stays at Fixed().
    if (Count() <= fixed_)
        return fixed_;
    const int room = extent - FixedPixels();
    int first = Count() - 1;
    int used = Pixels(first);
    // The last entry always counts, even when it alone is wider than the room. For example, with
    // room 100 and last entries of 30, 40 and 50 pixels, 50+40=90 fits but adding 30 gives 120, so
    // the result is Count()-2.
    while (first - 1 >= fixed_ && used + Pixels(first - 1) <= room)
        used += Pixels(--first);
    return first;
}

int GridAxis::LastInView(int first, int extent) const
{
    int pos = FixedPixels();
    int i = first;
    while (i < Count() && pos < extent)
        pos += Pixels(i++);
    // `i` ends one past the last entry that started before the extent.
    return std::max(i, fixed_) - 1;
}

int GridAxis::WholeInView(int first, int extent) const
{
    int pos = FixedPixels();
    int whole = 0;
    for (int i = first; i < Count(); ++i) {
        pos += Pixels(i);
        if (pos > extent)
            break;
        ++whole;
    }
    // At least 1, so a page step still moves when one entry is taller than the view.
    return std::max(whole, 1);
}

int GridAxis::FirstToShow(int index, int first, int extent) const
{
    // Fixed entries are always in view.
    if (index < fixed_)
        return first;
    // An entry above the view becomes the new first.
    if (index < first)
        return index;
    const int start = Position(index, first, extent);
    // An entry already wholly inside the view needs no scrolling.
    if (start < extent && start + Pixels(index) <= extent)
        return first;
    const int room = extent - FixedPixels();
    int newFirst = index;
    int used = Pixels(index);
    // Makes `index` the last whole entry; max with `first` keeps this from scrolling backward.
    while (newFirst - 1 >= fixed_ && used + Pixels(newFirst - 1) <= room)
        used += Pixels(--newFirst);
    return std::max(newFirst, first);
}

int GridAxis::IndexAt(int pixel, int first) const
{
    int pos = 0;
    for (int i = 0; i < fixed_; ++i) {
        pos += Pixels(i);
        if (pixel < pos)
            return i;
    }
    // Past the edge of the view the walk goes on (as far as the pointer is), so a drag
    // beyond the edge names the entry there; past the last entry, the last one.
    for (int i = first; i < Count(); ++i) {
        pos += Pixels(i);
        if (pixel < pos)
            return i;
    }
    // A pixel past the last entry names the last one.
    return Count() - 1;
}

}  // namespace flexgrid
