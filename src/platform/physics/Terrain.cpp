/*
 * Finds the ground's height below a position: the last patch to contain it wins, edges included,
 * and elsewhere the object's own height counts. A patch's y is the world's z.
 */
#include "platform/physics/Terrain.h"

namespace platform {

float Terrain::heightAt(Vec3 position) const {
    for (auto patch = patches.rbegin(); patch != patches.rend(); ++patch)
        if (position.x >= patch->min.x && position.x <= patch->max.x && position.z >= patch->min.y &&
            position.z <= patch->max.y)
            return patch->height;
    return object().position().y;
}

} // namespace platform
