/*
 * Counts a font file's faces through a throwaway FreeType probe and words an out-of-range face
 * number for the player.
 */
#include "font_faces.h"

#include "path_text.h"

namespace {

// "1 face, numbered 0" or "10 faces, numbered 0 to 9".
std::string faceCountText(long faces) {
    if (faces == 1) return "1 face, numbered 0";
    return std::to_string(faces) + " faces, numbered 0 to " + std::to_string(faces - 1);
}

}  // namespace

long fontFaceCount(FT_Library library, const FontBytes& file) {
    FT_Face probe = nullptr;
    // A negative face index makes FreeType only check the format and report num_faces.
    if (FT_New_Memory_Face(library, file.data(), static_cast<FT_Long>(file.size()), -1, &probe) != 0)
        return 0;
    const long count = probe->num_faces;
    FT_Done_Face(probe);
    return count;
}

std::optional<std::string> missingFaceProblem(const FontSource& source, long faces) {
    // With 0 faces no number passes, so an unreadable file also gets a message.
    if (source.faceIndex >= 0 && source.faceIndex < faces) return std::nullopt;
    return "font " + quoted(source.path) + " has " + faceCountText(faces) + "; there is no face " +
           std::to_string(source.faceIndex);
}
