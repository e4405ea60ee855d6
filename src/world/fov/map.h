#pragma once

#include <vector>

namespace Game::Tools::FOV {

struct cell {
    static constexpr char kWall = '#';
    static constexpr char kOpen = '.';

    char tile = kOpen;
    bool seen = false;
    bool remembered = false;
};

// A grid of walls and open cells that keeps what is in sight and what ever was. Beyond its edge there is only wall,
// which cannot be changed or seen.
class map {
public:
    map() = default;
    // A negative size throws std::invalid_argument.
    map(int width, int height);

    int MAP_WIDTH = 0;
    int MAP_HEIGHT = 0;
    std::vector<cell> cells;

    bool onMap(int x, int y) const { return x >= 0 && x < MAP_WIDTH && y >= 0 && y < MAP_HEIGHT; }
    bool isSeen(int x, int y) const { return onMap(x, y) && cells[index(x, y)].seen; }
    bool isRemembered(int x, int y) const { return onMap(x, y) && cells[index(x, y)].remembered; }
    bool blockLOS(int x, int y) const { return !onMap(x, y) || cells[index(x, y)].tile == cell::kWall; }

    void initBlock(int x, int y, bool bBlock);
    void setSeen(int x, int y);
    void setUnSeen(int x, int y);

private:
    int index(int x, int y) const { return x + y * MAP_WIDTH; }
};

} // namespace Game::Tools::FOV
