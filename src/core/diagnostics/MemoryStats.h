#pragma once
// The memory read-out: the process's resident memory in megabytes (" mb") and as a share of
// the machine's memory (" %", one decimal), refreshed every frame while enabled.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <string>

namespace morvane {

class UiText;

class MemoryStats final : public Cloneable<MemoryStats> {
public:
    Handle<UiText> text_tot_ram;
    Handle<UiText> text_gc_ram;

    /// The two read-outs for `usedBytes` of `systemBytes`.
    static std::string megabytesText(std::uint64_t usedBytes);
    static std::string shareText(std::uint64_t usedBytes, std::uint64_t systemBytes);

    void remapReferences(const CloneMap& map) override;

protected:
    void update() override;
};

}  // namespace morvane
