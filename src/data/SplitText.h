#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace data {

/// The pieces of `text` between each `separator`, empty pieces included ("a--b" gives three;
/// "" gives one empty piece), as the tables' joined id columns are read.
inline std::vector<std::string> SplitText(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace data
