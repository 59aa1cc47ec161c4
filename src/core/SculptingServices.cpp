/*
 * Holds the one shared service table, created on first use.
 */
#include "core/SculptingServices.h"

namespace morvane {

SculptingServices& SculptingServices::instance() {
    static SculptingServices services;
    return services;
}

}  // namespace morvane
