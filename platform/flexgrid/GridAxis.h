#pragma once

#include <vector>

namespace flexgrid {

// One direction of the grid: its rows or its columns. Sizes are kept in twips as the
// program sets them and drawn in whole pixels; every position is in pixels from the top
// (or left) edge of the cell area. The first `Fixed()` entries never scroll; the others
// are shown from `first` on. Nothing here walks more entries than fit in the view, so a
// grid of ten thousand rows costs per step what a grid of ten does.
class GridAxis {
public:
    GridAxis(int count, int fixed, int defaultTwips);

    int Count() const { return int(sizes_.size()); }
    // New entries take the default size; the sizes of the remaining ones stay.
    void SetCount(int count);
    int Fixed() const { return fixed_; }
    void SetFixed(int fixed);

    int SizeTwips(int index) const;
    // A negative size gives the entry the default size again.
    void SetSizeTwips(int index, int twips);
    int DefaultTwips() const { return defaultTwips_; }
    void SetDefaultTwips(int twips) { defaultTwips_ = twips; }

    int Pixels(int index) const;
    int FixedPixels() const;

    // Pixel position of an entry when the scrolling part starts at `first`: fixed entries
    // from 0, the others after the fixed ones. Walks only from `first` (or the entry) on,
    // and stops at `limit`, returning it when the entry lies further.
    int Position(int index, int first, int limit) const;
    // The last `first` there is: the one that shows the last entry at the end of a view of
    // `extent` pixels (as much of the scrolling part as fits, never before Fixed()).
    int MaxFirst(int extent) const;
    // The last entry that starts inside a view of `extent` pixels; a partly shown entry
    // counts. Fixed() - 1 when no scrolling entry is shown.
    int LastInView(int first, int extent) const;
    // How many scrolling entries, from `first`, fit wholly into the view (at least 1).
    int WholeInView(int first, int extent) const;
    // The `first` that shows `index` whole, scrolling as little as possible.
    int FirstToShow(int index, int first, int extent) const;
    // The entry at a pixel position, clamped to the existing entries.
    int IndexAt(int pixel, int first) const;

private:
    std::vector<int> sizes_;  // twips; negative for the default size
    int fixed_;
    int defaultTwips_;
};

}  // namespace flexgrid
