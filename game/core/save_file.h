// The save file on disk: atomic replacement with one backup, and loading that survives a broken
// or half-written file. Plain std::filesystem and POSIX on top of the engine's file handling (engine/file_io.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/core/player_data.h"

// The steps of one save, in the order they run.
enum class SaveStep {
    CreateFolder,  // create the file's folder and any missing parents
    OpenTemp,      // create <file>.tmp-<process id> next to the file, never through a link or an old file of that name
    WriteTemp,     // write the text into it
    SyncTemp,      // flush it to disk
    CloseTemp,
    LinkBackup,   // give the current <file> (if any) a second name and rename that over <file>.bak; <file> stays
    CopyBackup,   // only where the folder refuses hard links: copy the current <file> and rename the copy instead
    ReplaceFile,  // rename the temporary file over <file>
    SyncFolder,   // flush the folder, so the renames survive a power loss
};

// What a test hook makes of a step: run it, fail it as if the system call had failed (EIO),
// or stop dead before it as if the game had been killed (nothing is cleaned up).
enum class StepOutcome { Proceed, Fail, Crash };
using SaveStepHook = std::function<StepOutcome(SaveStep)>;

struct SaveWriteResult {
    bool ok;
    std::string error;
};

// Replaces `file` with `text` so that a crash at any moment leaves either the old or the new file in place
// at `file` (it is never missing once it exists), and the old one also as <file>.bak. On failure the old file stays as
// it was and the temporary file is removed; the error names the file and the system's reason. A failure of the last
// step (SyncFolder) is reported too, although the new file is already in place. Two processes may write the same file
// at once: each writes through temporary files of its own (file_io::TempFileFor), so each save lands whole. A text
// larger than kMaxSaveBytes is refused before anything is written: the game would refuse to read it back.
SaveWriteResult WriteSaveFileAtomic(const std::filesystem::path& file, const std::string& text,
                                    const SaveStepHook& hook = {});

// Far beyond any real save (about 10 KB and 0.3 KB per archived title); a larger file is treated as damaged.
constexpr std::uintmax_t kMaxSaveBytes = 64u << 20;

enum class LoadStatus {
    NoFile,
    Loaded,
    LoadedFromBackup,
    BrokenStartedNew,
    // The file (or, where it is missing or damaged, its backup) is there but the system refuses to read it: no
    // permission, an I/O error. It is not damaged: nothing is moved and nothing may be written over it.
    Unreadable,
};

struct SaveLoadResult {
    LoadStatus status;
    PlayerData data;                    // empty-constructed for NoFile, BrokenStartedNew and Unreadable
    std::string brokenMovedTo;          // where a broken `file` was moved, "" if none
    std::vector<std::string> warnings;  // values of the loaded file that could not be used
    std::string message;                // what happened, for the log
    std::string unreadable, reason;     // Unreadable: which file, and the system's message
};

// What a file read by ReadGuardedFile is, for its messages: "save", and what follows when it is lost
// ("a new game starts").
struct FileRole {
    std::string what;
    std::string lost;
};
// Reads the text of a file and keeps what it holds; returns why the text cannot be used, "" when it can.
using TextReader = std::function<std::string(const std::string& text)>;
struct GuardedRead {
    LoadStatus status;
    std::string brokenMovedTo;  // where a broken `file` was moved, "" if none
    std::string message;        // what happened, for the log
    std::string unreadable;     // Unreadable: the file the system refused to read
    std::string reason;         // Unreadable: the system's message ("Permission denied")
};
// Reads a file written by WriteSaveFileAtomic with the rules of the save below: `read` is given the file's
// text (which it parses with bounded_json::Parse, the depth limit of the save), then, if it refuses it or the file is
// missing, the backup's. A refused file (or one larger than
// kMaxSaveBytes, or a folder, named pipe or device in its place) is moved aside; an exception from `read` refuses
// the file too. A file the system will not read is left alone (Unreadable) and the backup is not tried.
GuardedRead ReadGuardedFile(const std::filesystem::path& file, const TextReader& read, const FileRole& role);

// Reads `file`. A file that is not a JSON object (or larger than kMaxSaveBytes) is moved aside as
// <file>.broken-<UTC yyyymmdd-hhmmss> and <file>.bak is tried instead; a broken backup is moved aside
// the same way. A missing `file` with a `.bak` present (a save interrupted between its renames)
// loads the backup. A leftover temporary file is ignored. Nothing is deleted.
SaveLoadResult ReadSaveFile(const std::filesystem::path& file);

// What ReadSaveFile would find, with nothing moved or changed: the menu's view of a slot. `status` is NoFile,
// Loaded, LoadedFromBackup (the file is missing or damaged and the backup is good), BrokenStartedNew when
// a file stands there but neither it nor its backup can be read, or Unreadable (`damaged` and `error` then name
// the file the system refused to read and why).
struct SavePeek {
    LoadStatus status = LoadStatus::NoFile;
    PlayerData data;                 // the record read, empty-constructed when none could be
    std::filesystem::path readFrom;  // the file it came from
    std::filesystem::path damaged;   // the first file that could not be read, if any
    std::string error;               // why it could not
};
SavePeek PeekSaveFile(const std::filesystem::path& file);

// The player gave up this game: removes `file`, its backup, this process's temporary files of them and those that
// writers no longer running left. Broken files moved aside are kept. Returns false if one could not be removed.
bool RemoveSaveAndBackup(const std::filesystem::path& file);
