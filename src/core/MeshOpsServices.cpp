/*
 * Holds the one shared set of mesh-operation callbacks, built on first use.
 */
#include "core/MeshOpsServices.h"

namespace morvane {

MeshOpsServices& MeshOpsServices::instance() {
    static MeshOpsServices services;
    return services;
}

}  // namespace morvane
