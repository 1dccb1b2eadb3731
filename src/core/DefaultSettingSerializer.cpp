/*
 * Ties version 0 of the settings format to DefaultSetting's own Serialize and Deserialize, which
 * define the layout after the header.
 */
#include "src/core/DefaultSettingSerializer.h"

namespace core {

DefaultSettingSerializer::DefaultSettingSerializer() {
    RegisterSerializeCallback(0, [](BinaryStream& stream, const DefaultSetting& data) { return data.Serialize(stream); });
    RegisterDeserializeCallback(0, [](BinaryStream& stream, DefaultSetting& data) { return data.Deserialize(stream); });
}

}  // namespace core
