/*
 * Builds the one-line text of a packaging run. `ToString` passes each field with its label to an
 * `Add` overload, which appends to the same string, so the order of the calls is the order of the
 * output.
 */
#include "src/core/AutoBuildData.h"

#include <string_view>

namespace core {

namespace {

// The blank goes before an entry, not after it, so the line has none at either end: "Branch=main"
// then "Name=test" gives "Branch=main Name=test". An empty value still leaves its label, as in
// "Icon=". Values are not quoted, so one with blanks inside can't be split back reliably.
void Add(std::string& out, std::string_view label, std::string_view value) {
    if (!out.empty()) out += ' ';
    out += label;
    out += '=';
    out += value;
}

// The temporary string lives until the inner call returns, long enough for the view onto it.
void Add(std::string& out, std::string_view label, int value) { Add(out, label, std::to_string(value)); }

}  // namespace

// The list is kept by hand: a field added to the struct shows up here only with its own `Add`
// line.
std::string AutoBuildData::ToString() const {
    std::string out;
    Add(out, "Branch", Branch);
    Add(out, "Name", Name);
    Add(out, "AppName", AppName);
    Add(out, "TargetPlatform", TargetPlatform);
    Add(out, "OutputFile", OutputFile);
    Add(out, "Folder", Folder);
    Add(out, "Valid", Valid);
    Add(out, "Icon", Icon);
    Add(out, "PackageName", PackageName);
    Add(out, "Version", Version);
    Add(out, "VersionCode", VersionCode);
    Add(out, "PackTimes", PackTimes);
    Add(out, "Prefix", Prefix);
    Add(out, "DcAppID", DcAppID);
    Add(out, "ChannelId", ChannelId);
    Add(out, "EGameChannel", EGameChannel);
    Add(out, "MSDKChannelID", MSDKChannelID);
    Add(out, "MainChId", MainChId);
    Add(out, "ClientChId", ClientChId);
    Add(out, "ChannelName", ChannelName);
    Add(out, "ReplaceMetaKey", ReplaceMetaKey);
    Add(out, "ReplaceMetaValue", ReplaceMetaValue);
    Add(out, "ReplaceKey1", ReplaceKey1);
    Add(out, "ReplaceValue1", ReplaceValue1);
    Add(out, "ReplaceKey2", ReplaceKey2);
    Add(out, "ReplaceValue2", ReplaceValue2);
    Add(out, "ReplaceKey3", ReplaceKey3);
    Add(out, "ReplaceValue3", ReplaceValue3);
    Add(out, "LaunchActivity", LaunchActivity);
    Add(out, "ObfFakeMin", ObfFakeMin);
    Add(out, "ObfFakeMax", ObfFakeMax);
    Add(out, "ObfCharNum", ObfCharNum);
    Add(out, "ObfCharStart", ObfCharStart);
    Add(out, "MessFolder", MessFolder);
    Add(out, "RenamePath1", RenamePath1);
    Add(out, "RenameFrom1", RenameFrom1);
    Add(out, "RenameTo1", RenameTo1);
    Add(out, "Delete1", Delete1);
    Add(out, "RenamePath2", RenamePath2);
    Add(out, "RenameFrom2", RenameFrom2);
    Add(out, "RenameTo2", RenameTo2);
    Add(out, "Delete2", Delete2);
    Add(out, "RenamePath3", RenamePath3);
    Add(out, "RenameFrom3", RenameFrom3);
    Add(out, "RenameTo3", RenameTo3);
    Add(out, "Delete3", Delete3);
    // Passed as text because a plain bool would pick the int overload and print 1 or 0.
    Add(out, "SelectBuild", SelectBuild ? "True" : "False");
    return out;
}

}  // namespace core
