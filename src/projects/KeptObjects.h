#pragma once
// The objects of a project that the loader does not rebuild (hair, particles, displacement
// planes, shadow boxes, arrays, metaballs and any kind unknown here). Their entries are kept
// exactly as they were read and every save of the whole scene writes them back after the
// scene's own objects, so opening and saving a project loses none of them. They belong to the
// scene they came with: clearing the scene (a new scene, another open) drops them, and an
// import adds its own. Entries never change once kept, so a save job may read them on its
// thread while the main thread goes on. Main thread only otherwise.

#include "projects/ProjectRecord.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace morvane {

class KeptObjects {
public:
    using Entry = std::shared_ptr<const ProjectObject>;

    void add(ProjectObject entry);
    void clear() { entries_.clear(); }
    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace morvane
