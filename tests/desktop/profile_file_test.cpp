#include "desktop/files/profile_file.h"

#include "scratch_folder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>

namespace desktop {
namespace {

using engine::SettingsStore;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* Name = "profile.txt";
constexpr const char* OldText = "Coins=200\nLevel=1\n";
constexpr const char* NewText = "Coins=1250\nLevel=2\n";
constexpr const char* DamagedText = "Coins=200\nLev\x01\xff";

/// Asked before each system call, by name. True makes that call fail.
using Fault = std::function<bool(std::string_view call)>;

template <class Result, class... Arguments>
void intercept(std::function<Result(Arguments...)>& call, std::string_view name, const Fault& fault) {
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
    intercept(calls.open, "open", fault);
    intercept(calls.read, "read", fault);
    intercept(calls.write, "write", fault);
    intercept(calls.fsync, "fsync", fault);
    intercept(calls.rename, "rename", fault);
    return calls;
}

void winLevel(SettingsStore& store) {
    store.setInteger("Coins", 1250);
    store.setInteger("Level", 2);
    store.flush();
}

void playOnce(const ScratchFolder& folder, const FileCalls& calls = {}) {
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
                 return false;
             }));
    return steps;
}

constexpr int StepsOfALoad = 5;

TEST(ProfileFile, PutsTheTextOnTheDiskBeforeItsNameAndTheNameBeforeReturning) {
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
        ProfileFile file(folder.path() / Name, callsWith([&](auto) { return step++ == failing; }));
        SettingsStore store(file);

        testing::internal::CaptureStderr();
        winLevel(store);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot save"));
        EXPECT_THAT(folder.read(Name), AnyOf(OldText, NewText));

        store.flush();
        EXPECT_EQ(step, failing + 1 + steps - StepsOfALoad);
        EXPECT_EQ(folder.read(Name), NewText);
        EXPECT_THAT(folder.names(), ElementsAre(Name));
    }
}

TEST(ProfileFile, AKillAtAnyStepLeavesTheWholeOldOrTheWholeNewProfile) {
    std::set<std::string> outcomes;
    for (int fatal = 0; fatal < std::ssize(stepsOfARun(OldText)); ++fatal) {
        SCOPED_TRACE(fatal);
        const ScratchFolder folder;
        folder.write(Name, OldText);
        int step = 0;
        const FileCalls calls = callsWith([&](auto) { return step++ == fatal && raise(SIGKILL) != 0; });
        EXPECT_EXIT(playOnce(folder, calls), testing::KilledBySignal(SIGKILL), "");
        outcomes.insert(folder.read(Name));

        playOnce(folder);
        EXPECT_EQ(folder.read(Name), NewText);
    }
    EXPECT_THAT(outcomes, testing::UnorderedElementsAre(OldText, NewText));
}

TEST(ProfileFile, NeverSavesOverAFileThatItCouldNotRead) {
    for (int failing = 0; failing < StepsOfALoad; ++failing) {
        const ScratchFolder folder;
        folder.write(Name, OldText);
        int step = 0;
        testing::internal::CaptureStderr();
        playOnce(folder, callsWith([&](auto) { return step++ == failing; }));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot read"));
        EXPECT_EQ(folder.read(Name), OldText);
    }
}

TEST(ProfileFile, ADamagedFileIsNotLostWhereverTheDiskBeginsToFail) {
    for (int failing = 0; failing < std::ssize(stepsOfARun(DamagedText)); ++failing) {
        for (const int failures : {1, 2, 1000}) {
            SCOPED_TRACE(testing::Message() << failures << " from step " << failing);
            const ScratchFolder folder;
            folder.write(Name, DamagedText);
            int step = -1;
            playOnce(folder, callsWith([&](auto) { return ++step >= failing && step < failing + failures; }));
            EXPECT_THAT((std::array{folder.read(Name), folder.read("profile.txt.damaged-1")}),
                        Contains(DamagedText));
        }
    }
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
    EXPECT_EQ(folder.read("profile.txt.damaged-1"), "first");
    EXPECT_EQ(folder.read("profile.txt.damaged-2"), "second");
}

} // namespace
} // namespace desktop
