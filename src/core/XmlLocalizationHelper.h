#pragma once
// The dictionary parser the game installs. A dictionary file is
//   <Dictionaries>
//     <Dictionary Language="English"> <String Key="..." Value="..."/> ... </Dictionary>
//     <Dictionary Language="ChineseSimplified"> ... </Dictionary>
//   </Dictionaries>
// and only the "Dictionary" elements of the manager's current language are read, in document
// order. Other elements, attributes and text are ignored; "|" in a value marks a line break.

#include <any>

#include "src/core/DefaultLocalizationHelper.h"

namespace core {

/// Parser of the XML dictionary format.
class XmlLocalizationHelper : public DefaultLocalizationHelper {
public:
    /// Adds the current language's strings of an XML text; false (with a warning) on a failure or a repeated key.
    bool ParseDictionary(const DictionaryData& data, const std::any& userData) override;
};

}  // namespace core
