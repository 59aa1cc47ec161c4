/*
 * Hands out one shared set of services, built on the first call.
 */
#include "core/GeneratorsServices.h"

namespace morvane {

GeneratorsServices& GeneratorsServices::instance() {
    static GeneratorsServices services;
    return services;
}

}  // namespace morvane
