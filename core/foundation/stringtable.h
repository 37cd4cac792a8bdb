#pragma once

#include "core/foundation/tstring.h"

#include <string>
#include <unordered_map>

namespace TF50 {

/// The player's texts by label. A text may hold the placeholders "%1" to "%5".
///
/// String files are spreadsheet XML: in each Row, the first Cell is the label and the second the text.
class TStringTable {
public:
    /// The answer for a label that the table lacks.
    static constexpr const char* kMissing = "#####";

    /// Replaces the table with "strings.xml", overridden by the "string*.xml" files of "common:" and then by
    /// those of "user:".
    void Load();

    /// Adds the rows of one file, which replace earlier texts of the same labels.
    bool AddFile(const TString& fileName);

    /// The label's text with its placeholders filled in. An unknown label is logged and gives kMissing.
    TString GetString(const TString& label, const TString& argument1 = {}, const TString& argument2 = {},
                      const TString& argument3 = {}, const TString& argument4 = {},
                      const TString& argument5 = {}) const;

    bool Contains(const TString& label) const { return m_texts.contains(label.Str()); }

    /// Another name for GetString.
    template <typename... Texts>
    TString Lookup(const TString& label, const Texts&... arguments) const
    {
        return GetString(label, arguments...);
    }

private:
    std::unordered_map<std::string, std::string> m_texts;
};

} // namespace TF50
