/*
 * Supplies the Win32 peer as the grid's platform peer, owned by the returned pointer.
 */
#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/win32/Win32GridPeer.h"

namespace flexgrid::backend {

std::unique_ptr<GridPeer> MakeGridPeer(FlexGrid& owner, ui::ContainerPeer& container)
{
    return std::make_unique<win32::Win32GridPeer>(owner, container);
}

}  // namespace flexgrid::backend
