#pragma once

#include <memory>
#include <string>
#include "src/core/OnMiss.h"

namespace data {

class MercData;

/// A mercenary at one star, made on demand from a mercenary-star id: the base id followed by
/// the star in exactly two decimal digits ("100101" is base "1001" at star 1).
class MercStarData {
public:
    /// The whole mercenary-star id.
    std::string MercID;
    /// The star, from the id's last two digits.
    int Star = 0;
    /// The id without its last two characters.
    std::string MercBaseID;
    /// The base record, shared with the facade's dictionary.
    std::shared_ptr<MercData> MercBaseData;

    /// A new record for `id`, or null when the id is too short, does not end in two digits or
    /// names no base mercenary (logged by the facade unless `onMiss` is Quiet).
    static std::shared_ptr<MercStarData> GetData(const std::string& id, core::OnMiss onMiss);
    /// The mercenary-star id of `baseId` at `star` (two digits); empty text for a star outside 0..99.
    static std::string MakeId(const std::string& baseId, int star);

    /// "MercID", "Star" and "MercBaseID" with their values, then the base record's text form.
    std::string ToString() const;
};

}  // namespace data
