#pragma once
// The JSON text of a project record cut into pieces that can be formatted independently and in
// any order, so that several threads can write one large project: the short structural parts
// are kept as ready text, and each large array is cut into ranges of elements. Concatenated in
// index order the pieces give the record's compact text, keys in declaration order.

#include "projects/ProjectRecord.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace morvane {

class ProjectTextPieces {
public:
    /// Elements per array piece, about half a megabyte of text each.
    static constexpr std::size_t kVerticesPerPiece = 10000;
    static constexpr std::size_t kColorsPerPiece = 12000;
    static constexpr std::size_t kNumbersPerPiece = 65536;

    /// The record must outlive the pieces and stay unchanged while they are formatted.
    explicit ProjectTextPieces(const ProjectRecord& record);

    std::size_t size() const { return pieces_.size(); }
    /// Appends the text of piece `index`. Safe to call from several threads at once.
    void format(std::size_t index, std::string& out) const;

private:
    enum class Kind : std::uint8_t { Text, Vertices, Triangles, Colors, Glossiness, Metalness };
    struct Piece {
        Kind kind = Kind::Text;
        std::uint32_t object = 0;
        std::size_t begin = 0;
        std::size_t end = 0;
        std::string text;
    };

    void addText(std::string text);
    void addArray(Kind kind, std::uint32_t object, std::size_t count, std::size_t perPiece);
    void addObject(std::uint32_t index, std::string& pending);

    const ProjectRecord& record_;
    std::vector<Piece> pieces_;
};

}  // namespace morvane
