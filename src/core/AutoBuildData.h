#pragma once
// The settings of one packaging run of the build pipeline. It travels with the game, but
// nothing reads it while the game runs; its one behaviour is a one-line text form for logs.

#include <string>

namespace core {

/// One packaging run: target, names, version, channel ids, manifest replacements, renames.
struct AutoBuildData {
    std::string Branch;            ///< Source branch.
    std::string Name;              ///< Build name.
    std::string AppName;           ///< Application name shown to players.
    int TargetPlatform = 0;        ///< Target platform number.
    std::string OutputFile;        ///< Package file written.
    std::string Folder;            ///< Output folder.
    int Valid = 0;                 ///< Whether the run is enabled (non-zero).
    std::string Icon;              ///< Icon asset.
    std::string PackageName;       ///< Application package id.
    std::string Version;           ///< Version name.
    int VersionCode = 100;         ///< Version code.
    std::string PackTimes;         ///< Packaging counter text.
    std::string Prefix;            ///< File name prefix.
    std::string DcAppID;           ///< Analytics application id.
    std::string ChannelId;         ///< Channel id.
    std::string EGameChannel;      ///< Operator store channel.
    std::string MSDKChannelID;     ///< Payment SDK channel id.
    std::string MainChId;          ///< Main channel id.
    std::string ClientChId;        ///< Client channel id.
    std::string ChannelName;       ///< Channel name.
    std::string ReplaceMetaKey;    ///< Manifest meta-data key to replace.
    std::string ReplaceMetaValue;  ///< Its new value.
    std::string ReplaceKey1;       ///< First manifest text to replace.
    std::string ReplaceValue1;     ///< Its replacement.
    std::string ReplaceKey2;       ///< Second manifest text to replace.
    std::string ReplaceValue2;     ///< Its replacement.
    std::string ReplaceKey3;       ///< Third manifest text to replace.
    std::string ReplaceValue3;     ///< Its replacement.
    std::string LaunchActivity;    ///< Activity started at launch.
    int ObfFakeMin = 10;           ///< Fewest fake members added by obfuscation.
    int ObfFakeMax = 20;           ///< Most fake members added by obfuscation.
    int ObfCharNum = 2;            ///< Characters in obfuscated names.
    int ObfCharStart = 65;         ///< First character code of obfuscated names.
    std::string MessFolder;        ///< Folder whose scripts are obfuscated.
    std::string RenamePath1;       ///< Folder of the first rename.
    std::string RenameFrom1;       ///< Name before the first rename.
    std::string RenameTo1;         ///< Name after the first rename.
    std::string Delete1;           ///< File deleted with the first rename.
    std::string RenamePath2;       ///< Folder of the second rename.
    std::string RenameFrom2;       ///< Name before the second rename.
    std::string RenameTo2;         ///< Name after the second rename.
    std::string Delete2;           ///< File deleted with the second rename.
    std::string RenamePath3;       ///< Folder of the third rename.
    std::string RenameFrom3;       ///< Name before the third rename.
    std::string RenameTo3;         ///< Name after the third rename.
    std::string Delete3;           ///< File deleted with the third rename.
    bool SelectBuild = false;      ///< Whether this run is selected for building.

    /// Every field as "Label=value", joined by blanks, in declaration order.
    std::string ToString() const;
};

}  // namespace core
