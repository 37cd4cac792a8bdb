#include "core/render/text/fontcache.h"
#include "core/render/text/textflags.h"
#include "core/render/text/textlayout.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Marked-up text, laid out in the built-in font into boxes of several sizes and alignments.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TF50::TString text(std::string(reinterpret_cast<const char*>(data), size));
    const TF50::TextFont font{TF50::kBuiltInFontName, 20, {1, 1, 1, 1}};
    using namespace TF50::TextFlag;
    const TF50::TextBox boxes[] = {
        {40, 30, 0}, {600, 400, kCenter | kVerticalCenter}, {300, 100, kRight | kBottom | kNoWrap}};
    for (const TF50::TextBox& box : boxes) {
        const TF50::TTextLayout layout(text, font, box);
        layout.GetLinesFrom(1.0f);
    }
    return 0;
}
