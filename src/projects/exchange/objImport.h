#pragma once
// Reads an OBJ file into one mesh in our frame (ExchangeFrame's mirror, outward winding), scaled
// and then turned by the import rotation (Euler degrees). The file is streamed in blocks and
// never held whole. Read: "v" positions (further numbers such as colours are ignored), "f"
// faces of three or more corners as fans, each corner's position index before any "/",
// negative indices counted back from the last vertex read, and the first "o" name. Fields may
// be split by runs of blanks and tabs; "\r\n" ends lines as "\n" does; "#" starts a comment.
// A face naming a vertex that the file does not hold, or an index that is no number, is
// skipped and counted. A file that cannot be read, a vertex that is no number, or a file
// without any face is refused with the reason (std::runtime_error). Any thread.

#include "platform/base/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace morvane::MeshMethodes {

struct objImport {
    struct Result {
        /// The first object name, else the file name, without its last extension.
        std::string name;
        std::vector<Vector3> vertices;
        std::vector<std::uint32_t> triangles;
        /// Faces left out: too few corners, or an index outside the file's vertices.
        std::size_t skippedFaces = 0;
    };

    static Result FileToMesh(const std::filesystem::path& path, float importScale, Vector3 importRot);
};

}  // namespace morvane::MeshMethodes
