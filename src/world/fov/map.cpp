/*
 * Fills in and changes the grid; each setter silently ignores a position off the map, so a scan
 * may run past the edge.
 */
#include "world/fov/map.h"

#include <stdexcept>

namespace Game::Tools::FOV {

map::map(int width, int height) : MAP_WIDTH(width), MAP_HEIGHT(height) {
    if (width < 0 || height < 0)
        throw std::invalid_argument("A grid cannot have a negative size");
    // Widened before the multiplication, which could overflow in int.
    cells.resize(std::size_t(width) * height);
}

void map::initBlock(int x, int y, bool bBlock) {
    if (onMap(x, y))
        cells[index(x, y)].tile = bBlock ? cell::kWall : cell::kOpen;
}

void map::setSeen(int x, int y) {
    if (onMap(x, y))
        cells[index(x, y)].seen = cells[index(x, y)].remembered = true;
}

void map::setUnSeen(int x, int y) {
    if (onMap(x, y))
        cells[index(x, y)].seen = false;
}

} // namespace Game::Tools::FOV
