/*
 * Runs a SettingsStore on a ProfileFile in a ScratchFolder and makes single system calls fail, or
 * kills the process before them, to check that no profile is lost. A test passes a Fault to
 * callsWith, which asks it before each wrapped call; playOnce then loads, changes and saves the
 * profile. The faults count calls, so the tests depend on the exact sequence that stepsOfARun
 * records. Other tests check what the player and the log are told, partly under real folder
 * permissions.
 */
#include "desktop/files/profile_file.h"

#include "plain_user.h"
#include "scratch_folder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace desktop {
namespace {

using engine::SettingsStore;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* Name = "profile.txt";
constexpr const char* OldText = "Coins=200\nLevel=1\n";
constexpr const char* NewText = "Coins=1250\nLevel=2\n";
// The first line is readable and the second is not, so a load can save "Coins=200\n" but must keep
// the rest elsewhere.
constexpr const char* DamagedText = "Coins=200\nLev\x01\xff";

/// Asked before each system call, by name. True makes that call fail.
using Fault = std::function<bool(std::string_view call)>;

template <class Result, class... Arguments>
void intercept(std::function<Result(Arguments...)>& call, std::string_view name, const Fault& fault) {
    // Copies the present call into the wrapper before replacing it; a reference would make the
    // wrapper call itself. A fault looks like a failed system call, with errno set and -1
    // returned, and the real call is not made.
    call = [real = call, name, fault](Arguments... arguments) -> Result {
        if (fault(name)) {
            errno = EIO;
            return -1;
        }
        return real(arguments...);
    };
}

/// Reads and writes move a few bytes at a time, so that a fault can also strike in the middle of a file.
FileCalls callsWith(const Fault& fault) {
    static constexpr std::size_t FewBytes = 8;
    FileCalls calls{
        .read = [](int file, void* to, std::size_t size) { return read(file, to, std::min(size, FewBytes)); },
        .write = [](int file, const void* from,
                    std::size_t size) { return write(file, from, std::min(size, FewBytes)); },
    };
    // Each wrapper holds its own copy of the fault. The tests' lambdas capture their counter by
    // reference, so all five still count in one common sequence.
    intercept(calls.open, "open", fault);
    intercept(calls.read, "read", fault);
    intercept(calls.write, "write", fault);
    intercept(calls.fsync, "fsync", fault);
    intercept(calls.rename, "rename", fault);
    return calls;
}

// Turns OldText into NewText. The one flush at the end makes both values a single save.
void winLevel(SettingsStore& store) {
    store.setInteger("Coins", 1250);
    store.setInteger("Level", 2);
    store.flush();
}

void playOnce(const ScratchFolder& folder, const FileCalls& calls = {}) {
    // The store works on the file by reference, so the file is declared first and outlives it.
    ProfileFile file(folder.path() / Name, calls);
    SettingsStore store(file);
    winLevel(store);
}

std::vector<std::string> stepsOfARun(const char* profile) {
    const ScratchFolder folder;
    folder.write(Name, profile);
    std::vector<std::string> steps;
    playOnce(folder, callsWith([&](std::string_view call) {
                 steps.emplace_back(call);
                 // Nothing fails, so the list is that of an undisturbed run, and its size bounds
                 // the loops of the tests below.
                 return false;
             }));
    return steps;
}

// One open and four reads: the 18 bytes of OldText come as 8, 8 and 2, and a read of 0 bytes ends
// the file. Steps from 5 on belong to the save.
constexpr int StepsOfALoad = 5;

TEST(ProfileFile, PutsTheTextOnTheDiskBeforeItsNameAndTheNameBeforeReturning) {
    // After the load, the 19 bytes of NewText go out as 8, 8 and 3. The first fsync comes before
    // the rename, so the name never points to text that is not yet on the disk. The last open and
    // fsync are for the folder, which holds the new name.
    EXPECT_THAT(stepsOfARun(OldText), ElementsAre("open", "read", "read", "read", "read", "open", "write",
                                                  "write", "write", "fsync", "rename", "open", "fsync"));
}

TEST(ProfileFile, AFailureAtAnyStepOfAFlushLeavesAWholeProfileAndIsMadeGoodByTheNext) {
    const int steps = static_cast<int>(stepsOfARun(OldText).size());
    for (int failing = StepsOfALoad; failing < steps; ++failing) {
        SCOPED_TRACE(failing);
        const ScratchFolder folder;
        folder.write(Name, OldText);
        int step = 0;
        // Exactly one call fails. The counter runs on, so the flush after it meets no fault.
        ProfileFile file(folder.path() / Name, callsWith([&](auto) { return step++ == failing; }));
        SettingsStore store(file);

        testing::internal::CaptureStderr();
        winLevel(store);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot save"));
        // Up to the rename, step 10, the old text is still in place; if the folder's open or fsync
        // fails, the new one already is.
        EXPECT_THAT(folder.read(Name), AnyOf(OldText, NewText));

        store.flush();
        // The failed flush stops at its fault, after failing + 1 calls, and the next does the
        // whole save of 13 - 5 = 8 steps again. For failing = 5 that is 6 + 8 = 14.
        EXPECT_EQ(step, failing + 1 + steps - StepsOfALoad);
        EXPECT_EQ(folder.read(Name), NewText);
        EXPECT_THAT(folder.names(), ElementsAre(Name));
    }
}

TEST(ProfileFile, AKillAtAnyStepLeavesTheWholeOldOrTheWholeNewProfileAndNoDraftPastTheNextStart) {
    std::set<std::string> outcomes;
    for (int fatal = 0; fatal < std::ssize(stepsOfARun(OldText)); ++fatal) {
        SCOPED_TRACE(fatal);
        const ScratchFolder folder;
        folder.write(Name, OldText);
        int step = 0;
        // The kill comes before the call with that number is made. At all other steps the left
        // side is false, so the call goes ahead.
        const FileCalls calls = callsWith([&](auto) { return step++ == fatal && raise(SIGKILL) != 0; });
        // Runs in a child process, so the kill spares the test, while the files it leaves behind
        // are there to be looked at.
        EXPECT_EXIT(playOnce(folder, calls), testing::KilledBySignal(SIGKILL), "");
        const std::string left = folder.read(Name);
        outcomes.insert(left);

        // A kill between the draft's open and the rename leaves a draft beside the profile.
        ProfileFile(folder.path() / Name).removeDraft();
        EXPECT_THAT(folder.names(), ElementsAre(Name));
        EXPECT_EQ(folder.read(Name), left);
        playOnce(folder);
        EXPECT_EQ(folder.read(Name), NewText);
    }
    // Both texts must turn up, which shows that the kills fell on both sides of the rename.
    EXPECT_THAT(outcomes, testing::UnorderedElementsAre(OldText, NewText));
}

TEST(ProfileFile, NeverSavesOverAFileThatItCouldNotRead) {
    for (int failing = 0; failing < StepsOfALoad; ++failing) {
        const ScratchFolder folder;
        folder.write(Name, OldText);
        int step = 0;
        testing::internal::CaptureStderr();
        // Only one read step fails, so a save would succeed if it were tried. That the old text
        // stays shows that the store holds back.
        playOnce(folder, callsWith([&](auto) { return step++ == failing; }));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot read"));
        EXPECT_EQ(folder.read(Name), OldText);
    }
}

TEST(ProfileFile, ADamagedFileIsNotLostWhereverTheDiskBeginsToFail) {
    for (int failing = 0; failing < std::ssize(stepsOfARun(DamagedText)); ++failing) {
        // One fault, two in a row, or all calls from that step on. With failing = 3 and 2
        // failures, steps 3 and 4 fail.
        for (const int failures : {1, 2, 1000}) {
            SCOPED_TRACE(testing::Message() << failures << " from step " << failing);
            const ScratchFolder folder;
            folder.write(Name, DamagedText);
            int step = -1;
            // The step starts at -1 and is raised first, so within the condition it is the number
            // of the present call, from 0.
            playOnce(folder, callsWith([&](auto) { return ++step >= failing && step < failing + failures; }));
            // At least one of the two files must hold the damaged bytes; a file that does not
            // exist reads as empty.
            EXPECT_THAT((std::array{folder.read(Name), folder.read("profile.txt.damaged-1")}),
                        Contains(DamagedText));
        }
    }
}

/// As the purchases' store: nothing but the store itself saves before the run is killed.
TEST(ProfileFile, ADamagedFileIsCopiedOnceHoweverOftenARunIsKilled) {
    const ScratchFolder folder;
    folder.write(Name, DamagedText);
    constexpr int KilledRuns = 4;
    for (int run = 0; run < KilledRuns; ++run) {
        // The kill skips destructors and there is no flush, so only what the store's constructor
        // saved remains.
        EXPECT_EXIT(
            {
                ProfileFile file(folder.path() / Name);
                const SettingsStore store(file);
                raise(SIGKILL);
            },
            testing::KilledBySignal(SIGKILL), "");
    }
    // The first run copies the damaged text and saves its readable line at once. The three later
    // runs then load a sound profile and have nothing to copy.
    EXPECT_THAT(folder.names(), ElementsAre(Name, "profile.txt.damaged-1"));
    EXPECT_EQ(folder.read("profile.txt.damaged-1"), DamagedText);
    EXPECT_EQ(folder.read(Name), "Coins=200\n");
}

TEST(ProfileFile, StartsFromNothingAndKeepsEveryDamagedFile) {
    const ScratchFolder folder;
    playOnce(folder);
    EXPECT_THAT(folder.names(), ElementsAre(Name));

    for (const char* damage : {"first", "second"}) {
        folder.write(Name, damage);
        playOnce(folder);
    }
    EXPECT_EQ(folder.read(Name), NewText);
    // The second damaged text takes the next number and does not replace the first.
    EXPECT_EQ(folder.read("profile.txt.damaged-1"), "first");
    EXPECT_EQ(folder.read("profile.txt.damaged-2"), "second");
}

TEST(ProfileFile, TellsThePlayerWhySavesFailUntilOneWorksAndTheLogOnce) {
    struct Case {
        int error;
        const char* cause;
    };
    for (const Case& each :
         {Case{ENOSPC, "the disk is full"}, Case{EDQUOT, "the disk is full"},
          Case{EROFS, "the disk is read-only"}, Case{EACCES, "the game may not write in its folder"},
          Case{EIO, "the disk reports a fault"}, Case{ENAMETOOLONG, "file name too long"}}) {
        SCOPED_TRACE(each.cause);
        const ScratchFolder folder;
        folder.write(Name, OldText);
        bool failing = true;
        FileCalls calls;
        // The flag is captured by reference, so clearing it below lets the same store write again.
        calls.write = [&failing, error = each.error](int file, const void* from,
                                                     std::size_t size) -> ssize_t {
            if (failing) {
                errno = error;
                return -1;
            }
            return write(file, from, size);
        };
        ProfileFile file(folder.path() / Name, calls);
        SettingsStore store(file);
        int told = 0;
        store.watchSaves([&] { ++told; });

        testing::internal::CaptureStderr();
        winLevel(store);
        store.flush();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(store.saveFailure(), each.cause);
        // Two flushes fail for the same cause, yet the watcher is called once and one line is
        // logged.
        EXPECT_EQ(told, 1);
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_THAT(said, HasSubstr(std::system_category().message(each.error)));

        failing = false;
        store.flush();
        EXPECT_EQ(store.saveFailure(), "");
        // The watcher is called again when the failure ends, so that a shown message can be taken
        // away.
        EXPECT_EQ(told, 2);
        EXPECT_EQ(folder.read(Name), NewText);
    }
}

/// Prints `complaint` if `isTrue` is not.
bool expect(bool isTrue, const std::string& complaint) {
    // The check runs in a child process, from which only stderr and the exit code come back, so
    // expectations there must print and return.
    if (!isTrue) {
        std::fprintf(stderr, "%s\n", complaint.c_str());
    }
    return isTrue;
}

TEST(ProfileFile, ASaveWhereTheFolderCannotBeMadeNamesTheRealCause) {
    const ScratchFolder scratch;
    expectAsPlainUser(
        scratch.path(),
        [&] {
            // The folder can be listed and entered but not written, so making "vorlune" in it
            // fails.
            std::filesystem::permissions(scratch.path(), std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::owner_exec);
            ProfileFile file(scratch.path() / "vorlune" / Name);
            SettingsStore store(file);
            winLevel(store);
            return expect(store.saveFailure() == "the game may not write in its folder", store.saveFailure());
        },
        AllOf(HasSubstr("cannot make the folder"), HasSubstr("Permission denied"),
              Not(HasSubstr("No such"))));
    std::filesystem::permissions(scratch.path(), std::filesystem::perms::owner_all);
}

TEST(ProfileFile, SavesInAFolderThatCanBeWrittenButNotReadAndSaysOnceThatItCannotSyncIt) {
    const ScratchFolder scratch;
    const std::filesystem::path folder = scratch.path() / "vorlune";
    std::filesystem::create_directory(folder);
    scratch.write("vorlune/profile.txt", OldText);
    expectAsPlainUser(
        scratch.path(),
        [&] {
            // Files can be made and renamed in such a folder, but it cannot be opened for reading,
            // which syncing it needs.
            std::filesystem::permissions(folder, std::filesystem::perms::owner_write |
                                                     std::filesystem::perms::owner_exec);
            ProfileFile file(folder / Name);
            SettingsStore store(file);
            winLevel(store);
            store.setInteger("Coins", 1300);
            store.flush();
            return expect(store.saveFailure().empty(), "the save failed: " + store.saveFailure()) &&
                   expect(scratch.read("vorlune/profile.txt") == "Coins=1300\nLevel=2\n", "it was not saved");
        },
        AllOf(HasSubstr("power cut"),
              testing::ResultOf([](const std::string& said) { return std::ranges::count(said, '\n'); }, 1)));
    // Without these rights the ScratchFolder could not list the folder to delete it.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

} // namespace
} // namespace desktop
