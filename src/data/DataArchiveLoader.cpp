#include "src/data/DataArchiveLoader.h"

namespace data {

// The table and archive steps arrive with the table records and the archive file.
void DataArchiveLoader::LoadGameData() {}
void DataArchiveLoader::SaveArchiveToLocal() {}
void DataArchiveLoader::SaveArchiveBackupToLocal() {}
void DataArchiveLoader::SimLoadPlayerArchiveCloud() {}

}  // namespace data
