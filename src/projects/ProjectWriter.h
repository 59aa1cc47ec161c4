#pragma once
// Writes a project record as its file text, plain or compressed (see FramedGZipEncoder). The
// text is formatted, and compressed, piece by piece on the worker threads and written in
// order as it is ready, so a large project is never held whole as text. Runs on any thread
// (the save job's); reads only the record.

#include "projects/ProjectOutput.h"
#include "projects/ProjectRecord.h"

#include <stop_token>
#include <string>

namespace morvane {

class ProjectWriter {
public:
    /// False, with the reason, when the output fails, the text would pass
    /// ProjectFormat::maxTextBytes, or a stop is requested.
    static bool write(const ProjectRecord& record, bool compress, ProjectOutput& out, std::string* error,
                      std::stop_token stop = {});
    /// The file text in memory.
    static std::string toText(const ProjectRecord& record, bool compress);
};

}  // namespace morvane
