/*
 * Removes the component's own object on request.
 */
#include "game/presentation/SelfDestruct.h"

#include "engine/core/Object.h"

namespace atlas {

void SelfDestruct::Die() { object().destroy(); }

}  // namespace atlas
