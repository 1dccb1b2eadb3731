#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace data {

/// One random box of "Datas/bin_random_box": opening it yields one of its goods with equal chance.
class RandomBoxData {
public:
    /// Box id; the key in the facade's dictionary.
    std::string ID;
    /// Picks the info text: 1, 2, 3 give "TIP_BOX_INFO2" to "TIP_BOX_INFO4", others "TIP_BOX_INFO1".
    int BoxType = 1;
    /// Quality grade, for the item display colour.
    int Star = 1;
    /// Sprite name of the box.
    std::string Sprite;
    /// Item ids joined by "-".
    std::string GoodsID;
    /// Multiplier of the amount a prize grants.
    int Amount = 0;
    /// GoodsID split at every "-", empty pieces included, in order.
    std::vector<std::string> propIDs;
    /// Item id chosen by the last opening; read it right after ResolveRandomBoxItem.
    std::string OpenedGoodsID;

    /// Reads the six columns and splits GoodsID into propIDs.
    void SetData(const nlohmann::json& row);
    /// One entry of propIDs, uniformly; empty text with an error log when the list is empty.
    std::string RandomGoodsID() const;
    /// Opens the box: OpenedGoodsID = RandomGoodsID().
    void ResolveRandomBoxItem();
    /// The localized info text chosen by BoxType.
    std::string GetBoxInfo() const;
    /// All fields with their labels, for logging.
    std::string ToString() const;

    /// `text` split at every "-", keeping empty pieces ("" gives one empty piece).
    static std::vector<std::string> SplitGoods(const std::string& text);
};

}  // namespace data
