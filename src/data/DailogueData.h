#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

namespace data {

/// One story dialogue of "Datas/bin_dailogues": up to six lines played before the level `ID`.
class DailogueData {
public:
    /// Id of the level before which the dialogue plays; the key in the facade's dictionary.
    std::string ID;
    /// Speaker of line 1 (an id of the speaker table).
    std::string SpeakerID1;
    /// Localization key of line 1.
    std::string mContent1;
    /// Speaker of line 2.
    std::string SpeakerID2;
    /// Localization key of line 2.
    std::string mContent2;
    /// Speaker of line 3.
    std::string SpeakerID3;
    /// Localization key of line 3.
    std::string mContent3;
    /// Speaker of line 4.
    std::string SpeakerID4;
    /// Localization key of line 4.
    std::string mContent4;
    /// Speaker of line 5.
    std::string SpeakerID5;
    /// Localization key of line 5.
    std::string mContent5;
    /// Speaker of line 6.
    std::string SpeakerID6;
    /// Localization key of line 6.
    std::string mContent6;

    /// One line that the panel shows: the speaker id and the localized text.
    struct Line {
        /// Speaker id of the line.
        std::string speakerId;
        /// Localized text of the line.
        std::string text;
    };

    /// Reads one row ("Content1" … "Content6" into mContent1 … mContent6).
    void SetData(const nlohmann::json& row);
    /// Speaker id of line `line` (1 to 6); empty text for any other line.
    const std::string& SpeakerID(int line) const;
    /// Localized text of line `line` (1 to 6); empty text for any other line.
    std::string Content(int line) const;
    /// Localized text of line 1.
    std::string Content1() const { return Content(1); }
    /// Localized text of line 2.
    std::string Content2() const { return Content(2); }
    /// Localized text of line 3.
    std::string Content3() const { return Content(3); }
    /// Localized text of line 4.
    std::string Content4() const { return Content(4); }
    /// Localized text of line 5.
    std::string Content5() const { return Content(5); }
    /// Localized text of line 6.
    std::string Content6() const { return Content(6); }
    /// Store the raw localization key of line 1 … 6.
    void DBContent1(std::string key) { mContent1 = std::move(key); }
    void DBContent2(std::string key) { mContent2 = std::move(key); }
    void DBContent3(std::string key) { mContent3 = std::move(key); }
    void DBContent4(std::string key) { mContent4 = std::move(key); }
    void DBContent5(std::string key) { mContent5 = std::move(key); }
    void DBContent6(std::string key) { mContent6 = std::move(key); }
    /// The lines to show, in order 1 to 6: a line whose dialogue id, speaker id or localized text
    /// carries no value (empty, "null" or "0") is left out.
    std::vector<Line> Lines() const;
    /// "ID=" with the id, then each line's speaker and localized content with their labels.
    std::string ToString() const;
};

}  // namespace data
