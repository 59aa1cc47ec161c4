/*
 * Keeps one shared set of service entries, built on first use.
 */
#include "projects/ProjectsServices.h"

namespace morvane {

ProjectsServices& ProjectsServices::instance() {
    static ProjectsServices services;
    return services;
}

}  // namespace morvane
