#pragma once

namespace game {

class DataUI;

// Gives the holder its icons and button backgrounds.
void fillPictures(DataUI& pictures);

} // namespace game
