#include "src/data/DailogueData.h"

#include <nlohmann/json.hpp>

#include "engine/Text.h"
#include "src/core/Localize.h"
#include "src/core/Utility1.h"
#include "src/data/TableRow.h"

namespace data {

namespace {

template <class D>
auto SpeakerField(D& d, int line) -> decltype(&d.SpeakerID1) {
    decltype(&d.SpeakerID1) fields[] = {&d.SpeakerID1, &d.SpeakerID2, &d.SpeakerID3,
                                        &d.SpeakerID4, &d.SpeakerID5, &d.SpeakerID6};
    return (line >= 1 && line <= 6) ? fields[line - 1] : nullptr;
}

template <class D>
auto ContentField(D& d, int line) -> decltype(&d.mContent1) {
    decltype(&d.mContent1) fields[] = {&d.mContent1, &d.mContent2, &d.mContent3,
                                       &d.mContent4, &d.mContent5, &d.mContent6};
    return (line >= 1 && line <= 6) ? fields[line - 1] : nullptr;
}

}  // namespace

void DailogueData::SetData(const nlohmann::json& row) {
    ID = GetText(row, "ID");
    for (int line = 1; line <= 6; ++line) {
        const std::string n = std::to_string(line);
        *SpeakerField(*this, line) = GetText(row, "SpeakerID" + n);
        *ContentField(*this, line) = GetText(row, "Content" + n);
    }
}

const std::string& DailogueData::SpeakerID(int line) const {
    static const std::string none;
    const std::string* field = SpeakerField(*this, line);
    return field != nullptr ? *field : none;
}

std::string DailogueData::Content(int line) const {
    const std::string* field = ContentField(*this, line);
    return field != nullptr ? core::Localize(*field) : std::string();
}

std::vector<DailogueData::Line> DailogueData::Lines() const {
    std::vector<Line> lines;
    if (core::Utility1::StringIsValid(std::string_view(ID))) return lines;
    for (int line = 1; line <= 6; ++line) {
        const std::string& speaker = SpeakerID(line);
        if (core::Utility1::StringIsValid(std::string_view(speaker))) continue;
        std::string text = Content(line);
        if (core::Utility1::StringIsValid(std::string_view(text))) continue;
        lines.push_back(Line{speaker, std::move(text)});
    }
    return lines;
}

std::string DailogueData::ToString() const {
    std::string text = "ID=" + ID;
    for (int line = 1; line <= 6; ++line)
        text += engine::Format(" SpeakerID{0}={1} Content{0}={2}", line, SpeakerID(line), Content(line));
    return text;
}

}  // namespace data
