/*
 * Runs the pieces of a record through a three-stage TBB pipeline: a serial stage hands out
 * indices, a parallel stage formats and, if asked, deflates them, and a serial stage writes the
 * results in index order. A failed write raises a shared flag that ends the first stage and makes
 * the last one skip pieces still under way. The compressed form is completed by the encoder's
 * finish once the pipeline has drained without a failure.
 */
#include "projects/ProjectWriter.h"

#include "platform/store/StoreError.h"
#include "projects/FramedGZipEncoder.h"
#include "projects/ProjectFormat.h"
#include "projects/ProjectTextPieces.h"

#include <tbb/info.h>
#include <tbb/parallel_pipeline.h>

#include <atomic>
#include <stdexcept>
#include <utility>

namespace morvane {
namespace {

// A formatted piece on its way to the output: its text (plain) or its deflated block.
struct Piece {
    std::string text;
    FramedGZipEncoder::Block block;
};

}  // namespace

bool ProjectWriter::write(const ProjectRecord& record, bool compress, ProjectOutput& out, std::string* error,
                          std::stop_token stop) {
    const ProjectTextPieces pieces(record);
    FramedGZipEncoder encoder(out);
    std::size_t next = 0;
    std::size_t plainBytes = 0;
    // The first and last stages may run at once: each keeps its own reason, the flag is shared.
    std::atomic<bool> failed = false;
    bool cancelled = false;
    std::string outputError;
    const auto input = [&](tbb::flow_control& control) -> std::size_t {
        // Asked once per piece, so pieces already handed out still reach the output after a stop
        // request.
        cancelled = stop.stop_requested();
        if (cancelled || failed.load() || next == pieces.size()) {
            control.stop();
            return 0;
        }
        return next++;
    };
    const auto format = [&](std::size_t index) {
        Piece piece;
        pieces.format(index, piece.text);
        // Moving the text out leaves only the deflated block to wait for its turn at the output.
        if (compress) piece.block = FramedGZipEncoder::deflateBlock(std::exchange(piece.text, {}));
        return piece;
    };
    const auto output = [&](const Piece& piece) {
        if (failed.load()) return;
        bool ok = true;
        if (compress) {
            ok = encoder.append(piece.block, &outputError);
        } else {
            // Counted before writing: the piece that would pass the limit is not written, though
            // earlier ones already are.
            plainBytes += piece.text.size();
            ok = plainBytes <= ProjectFormat::maxTextBytes ? out.write(piece.text, &outputError)
                                                            : setError(&outputError, "the project is too large to save");
        }
        if (!ok) failed = true;
    };
    // Enough pieces in flight to keep every worker busy while the output waits for the next.
    const std::size_t tokens = std::size_t(tbb::info::default_concurrency()) * 2;
    // An exception thrown in a stage comes out of parallel_pipeline here and becomes an ordinary
    // failure.
    try {
        tbb::parallel_pipeline(tokens,
                               tbb::make_filter<void, std::size_t>(tbb::filter_mode::serial_in_order, input) &
                                   tbb::make_filter<std::size_t, Piece>(tbb::filter_mode::parallel, format) &
                                   tbb::make_filter<Piece, void>(tbb::filter_mode::serial_in_order, output));
    } catch (const std::exception& e) {
        return setError(error, e.what());
    }
    // Cancellation is reported ahead of an output error when both occurred.
    if (cancelled) return setError(error, "the save was cancelled");
    if (!failed && compress && !encoder.finish(&outputError)) failed = true;
    if (failed) return setError(error, outputError);
    return true;
}

std::string ProjectWriter::toText(const ProjectRecord& record, bool compress) {
    ProjectTextOutput out;
    std::string error;
    if (!write(record, compress, out, &error)) throw std::runtime_error(error);
    return std::move(out.text);
}

}  // namespace morvane
