/*
 * Opens one face of one font file for drawing. The constructor checks, in this order, the path's
 * file type, an sfnt directory that is cut short, the file's bytes, FreeType starting, the face
 * count, the chosen face and a Unicode map. A constructor that throws gets no destructor call, so
 * each failing step frees by hand what was made before it. After that, each query asks the opened
 * face through FreeType.
 */
#include "font_face.h"

#include <system_error>

#include "file_kind.h"
#include "font_faces.h"
#include "path_text.h"
#include "sfnt_directory.h"
#include "text_error.h"
#include "tool_error.h"

namespace {

FT_Error openFace(FT_Library lib, const FontBytes& file, FT_Long index, FT_Face* face) {
    return FT_New_Memory_Face(lib, file.data(), static_cast<FT_Long>(file.size()), index, face);
}

}  // namespace

FontFace::FontFace(const FontSource& source) {
    std::error_code error;
    const auto type = std::filesystem::status(source.path, error).type();
    // A type that describeFileType names, such as a folder, ends here as BadInput. Any other type
    // that is not regular, such as a path that does not exist, falls to the not-found error below.
    if (auto kind = files::describeFileType(type)) {
        throw BadInput("font " + quoted(source.path) + " is " + *kind + ", not a font file");
    }
    if (type != std::filesystem::file_type::regular) {
        throw ToolError("font file " + quoted(source.path) + " not found");
    }
    if (auto why = sfntCutShort(source.path, source.faceIndex)) {
        throw ToolError("font " + quoted(source.path) + " is damaged (cut short?): " + *why);
    }
    // FontBytes reports a read failure as TextError. It is thrown again as ToolError so callers
    // catch one kind for unreadable fonts.
    try {
        file = std::make_unique<FontBytes>(source.path);
    } catch (const TextError& e) {
        throw ToolError(e.what());
    }
    if (FT_Init_FreeType(&lib) != 0) throw ToolError("FreeType failed to start");
    const long faces = fontFaceCount(lib, *file);
    // Zero faces means FreeType found no font in the bytes. The library has already started, so it
    // is freed here.
    if (faces == 0) {
        FT_Done_FreeType(lib);
        throw ToolError(quoted(source.path) + " is not a font FreeType can read (TTF, OTF or TTC)");
    }
    if (auto problem = missingFaceProblem(source, faces)) {
        FT_Done_FreeType(lib);
        throw BadInput(*problem);
    }
    if (openFace(lib, *file, source.faceIndex, &ftFace) != 0) {
        ftFace = nullptr;
        FT_Done_FreeType(lib);
        throw ToolError("font " + quoted(source.path) + " is damaged: FreeType cannot read its face " +
                        std::to_string(source.faceIndex));
    }
    if (FT_Select_Charmap(ftFace, FT_ENCODING_UNICODE) != 0) {
        FT_Done_Face(ftFace);
        FT_Done_FreeType(lib);
        throw ToolError("font " + quoted(source.path) + " has no Unicode character map");
    }
}

FontFace::~FontFace() {
    if (ftFace) FT_Done_Face(ftFace);
    FT_Done_FreeType(lib);
}

bool FontFace::has(CodePoint cp) const { return FT_Get_Char_Index(ftFace, cp) != 0; }

std::vector<CodePoint> FontFace::mappedCharacters() const {
    std::vector<CodePoint> characters;
    FT_UInt index = 0;
    // FT_Get_First_Char sets index to 0 when no character is mapped, so an empty map gives an
    // empty list.
    for (FT_ULong cp = FT_Get_First_Char(ftFace, &index); index != 0;
         cp = FT_Get_Next_Char(ftFace, cp, &index)) {
        characters.push_back(static_cast<CodePoint>(cp));
    }
    return characters;
}

std::string FontFace::name() const {
    std::string family = ftFace->family_name ? ftFace->family_name : "";
    std::string style = ftFace->style_name ? ftFace->style_name : "";
    // A family "Family" with style "Bold" gives "Family Bold". A face with no style gives the
    // family alone.
    return style.empty() ? family : family + " " + style;
}
