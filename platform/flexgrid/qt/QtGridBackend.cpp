/*
 * Backend factory: each FlexGrid built with this backend gets a QtGridPeer bound to it and its
 * container.
 */
#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/qt/QtGridPeer.h"

namespace flexgrid::backend {

std::unique_ptr<GridPeer> MakeGridPeer(FlexGrid& owner, ui::ContainerPeer& container)
{
    return std::make_unique<qt::QtGridPeer>(owner, container);
}

}  // namespace flexgrid::backend
