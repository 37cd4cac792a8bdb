# Writes OUTPUT, a source file that defines Embedded::FUNCTION() to return the bytes of INPUT.

file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
file(WRITE ${OUTPUT} "#include <string_view>

namespace Embedded {

std::string_view ${FUNCTION}()
{
    static constexpr char kBytes[] = \"${escaped}\";
    return {kBytes, sizeof(kBytes) - 1};
}

} // namespace Embedded
")
